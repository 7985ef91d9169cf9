#pragma once

// The checks that every window's layout passes before any backend builds it, and where a control
// lies on its window. A layout that fails is a programming error: it is reported by the window's
// name and the control's or menu entry's name, the same on every backend.

#include <optional>
#include <vector>

#include "ui/toolkit/layout.h"

namespace sumora::toolkit {

// Throws std::invalid_argument for two controls or menu entries of one name, a parent that is no
// control of the window or lies inside the control itself, a menu item or separator before any
// title, option buttons of which not exactly one is marked chosen, tab places that are not 0 to
// n - 1 each once, and stacking pairs or an arrow grid that
// name unknown controls, join different parents or close a cycle; and a screen layout that fails
// checkScreenLayouts (screen_layouts.h).
void checkLayout(const WindowSpec& spec);

// The frame that the control lies in; nothing for a control on the client area. For a checked
// layout.
[[nodiscard]] std::optional<ControlId> parentOf(const WindowSpec& spec, ControlId control);

// Every control once, each after the frames that hold it and otherwise in the table's order: the
// order in which a backend builds controls that are children of their frames. For a checked
// layout.
[[nodiscard]] std::vector<ControlId> parentsFirst(const WindowSpec& spec);

// The frame that the control lies in as the user sees it: its parent frame, or else a frame of
// the same parent that the stacking puts behind the control and whose rectangle holds the
// control's whole (option buttons drawn over a frame without being its children). Nothing for a
// control on the bare client area. For a checked layout.
[[nodiscard]] std::optional<ControlId> frameAround(const WindowSpec& spec, ControlId control);

// The control's rectangle measured from the client area's top-left corner, through frames at any
// depth. For a checked layout.
[[nodiscard]] Rect placeOnWindow(const WindowSpec& spec, ControlId control);

}  // namespace sumora::toolkit
