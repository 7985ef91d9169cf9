#pragma once

// A frame drawn by the program: the etched border and the caption in the colours that the window
// hands its frames (WM_CTLCOLORSTATIC), with or without visual styles. A themed group box, and
// Wine's as well, draws its caption in a colour of its own.

#include <windows.h>

namespace sumora::toolkit::win32 {

// Takes over the drawing of the group box; false when the system refuses.
[[nodiscard]] bool paintFrameHere(HWND groupBox);

}  // namespace sumora::toolkit::win32
