#pragma once

// Where the keyboard focus goes in a window: Tab and Shift+Tab over the layout's tab places, and
// the arrow keys across its arrow grid. Which controls are enabled and shown at the moment only
// the backend knows; it answers through an Available function.

#include <functional>
#include <optional>
#include <vector>

#include "ui/toolkit/layout.h"

namespace sumora::toolkit {

// True while the control is enabled and shown.
using Available = std::function<bool(ControlId)>;

enum class TabDirection { Forward, Backward };
enum class Arrow { Up, Down, Left, Right };

// Labels and frames never take the focus; the other kinds do while they are available. Every
// option button is a place of its own.
[[nodiscard]] bool takesFocus(ControlKind kind);

class FocusWalk {
  public:
    // Throws std::invalid_argument for an arrow grid that names an unknown control.
    explicit FocusWalk(const WindowSpec& spec);

    // The next place after `from` (the previous one, going backward) that can take the focus,
    // wrapping at both ends; from nothing, the first (the last) such place. Nothing when no
    // place can take the focus.
    [[nodiscard]] std::optional<ControlId> tab(std::optional<ControlId> from,
                                               TabDirection direction,
                                               const Available& available) const;
    [[nodiscard]] std::optional<ControlId> first(const Available& available) const;
    // Every control in the order of its tab place.
    [[nodiscard]] const std::vector<ControlId>& places() const { return places_; }

    // The neighbour of `from` in the arrow's direction across the grid, passing over controls that
    // cannot take the focus; `from` itself at the grid's edge, where the focus stays. Nothing when
    // `from` is not in the grid: the key is then left to the platform's controls.
    [[nodiscard]] std::optional<ControlId> arrow(ControlId from, Arrow arrow,
                                                 const Available& available) const;

    // The option button after `from` in the window's one option group (before it, going
    // backward), in the order of the tab places, wrapping at both ends and passing over those
    // that cannot take the focus; `from` itself when no other can. Nothing when `from` is no
    // option button.
    [[nodiscard]] std::optional<ControlId> option(ControlId from, TabDirection direction,
                                                  const Available& available) const;

  private:
    [[nodiscard]] bool canTakeFocus(ControlId id, const Available& available) const;

    std::vector<ControlKind> kinds_;
    std::vector<ControlId> places_;   // ids in the order of their tab places
    std::vector<ControlId> options_;  // the option buttons, in the order of their tab places
    std::vector<std::vector<ControlId>> grid_;
};

}  // namespace sumora::toolkit
