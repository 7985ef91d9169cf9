#pragma once

// Dots per inch of a window, and window sizes for a client area at that DPI. The per-monitor
// functions exist from Windows 10 1607 on; older systems get the system DPI.

#include <windows.h>

namespace sumora::toolkit::win32 {

inline constexpr int kDefaultDpi = 96;

int dpiForWindow(HWND window);

// The window rectangle, with the menu bar when hasMenu, whose client area is width by height.
RECT windowRectForClient(int width, int height, DWORD style, DWORD exStyle, bool hasMenu, int dpi);

}  // namespace sumora::toolkit::win32
