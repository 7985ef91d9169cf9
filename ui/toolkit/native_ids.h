#pragma once

// A backend keeps its native controls (widgets, window handles) in a table by ControlId; a native
// event names the native control, and the core wants its id.

#include <algorithm>
#include <optional>
#include <vector>

#include "ui/toolkit/layout.h"

namespace sumora::toolkit {

// The id of `native` in `natives`; nothing for one that is no control of the window (the window
// itself, another window's control, none).
template <typename Native, typename Named>
[[nodiscard]] std::optional<ControlId> idOf(const std::vector<Native>& natives,
                                            const Named& native) {
    const auto found = std::find(natives.begin(), natives.end(), native);
    if (found == natives.end()) {
        return std::nullopt;
    }
    return static_cast<ControlId>(found - natives.begin());
}

}  // namespace sumora::toolkit
