#pragma once

// The controls that the program paints itself, where the system's own painting ignores the
// colours that the window hands its controls (WM_CTLCOLORSTATIC): a frame, whose themed group box
// (and Wine's) draws its caption in a colour of its own, and a disabled text box, whose EDIT
// control draws the text in the system's grey, which the core's contrast rule (contrast.h) may
// not allow on the field.

#include <windows.h>

#include "ui/toolkit/layout.h"

namespace sumora::toolkit::win32 {

// Takes over the painting of a frame's group box, or of a text box's EDIT control while it is
// disabled; false when the system refuses.
[[nodiscard]] bool paintHere(HWND control, const ControlSpec& spec);

}  // namespace sumora::toolkit::win32
