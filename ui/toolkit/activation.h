#pragma once

// What happens to the windows and their focus as they become active, for a backend that is its
// own window manager (the page): a window made active again gives the focus back to the control
// that had it if that control can still take it, else on as Tab takes it from there, else to the
// first place; and a window other than the start-up window that hides hands the activation to
// the start-up window.

#include <optional>

#include "ui/toolkit/focus_walk.h"
#include "ui/toolkit/layout.h"

namespace sumora::toolkit {

// Where the focus goes when a window becomes active.
enum class ActivationFocus {
    Restore,     // back to the control that had it when the window was last active
    TabOn,       // on as Tab takes it from that control, which can no longer take it
    FirstPlace,  // to the first place that can take it: the window never had a focus control
};

// `last`: the control that had the window's focus, if one had.
[[nodiscard]] ActivationFocus activationFocus(std::optional<ControlId> last,
                                              const Available& available);

// Whether the start-up window becomes active as a window hides: when the hidden window is
// another one and the start-up window is shown.
[[nodiscard]] constexpr bool startupActivatesOnHide(bool hiddenIsStartup, bool startupShown) {
    return !hiddenIsStartup && startupShown;
}

}  // namespace sumora::toolkit
