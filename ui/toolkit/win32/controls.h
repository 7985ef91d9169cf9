#pragma once

// The child windows of a window's controls: the system's BUTTON, EDIT and STATIC classes with the
// styles of each kind, and their stacking.

#include <windows.h>

#include <vector>

#include "ui/toolkit/layout.h"

namespace sumora::toolkit::win32 {

// The control's child window at no size, shown and enabled as the layout says, with the
// WM_COMMAND identifier controlCommand(id); an option button unchecked, as the window shows the
// core's choice. Child windows are destroyed with their parent. A failure ends the program with
// a message.
[[nodiscard]] HWND createControl(HWND window, const WindowSpec& spec, ControlId id);

// Puts the children in the core's stacking order (stacking_order.h). No control marks a group for
// the dialog manager: the core moves the focus for every arrow key (focus_walk.h).
void stackControls(const WindowSpec& spec, const std::vector<HWND>& controls);

}  // namespace sumora::toolkit::win32
