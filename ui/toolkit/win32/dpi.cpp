/*
 * Looks up user32's per-monitor functions once, at run time, and falls back to the older calls
 * where they are absent or fail, so the program also loads on a system without them.
 */
#include "ui/toolkit/win32/dpi.h"

#include "ui/toolkit/win32/handles.h"

namespace sumora::toolkit::win32 {

namespace {

template <typename Function>
Function user32Function(const char* name) {
    const HMODULE user32 = GetModuleHandleW(L"user32.dll");
    if (user32 == nullptr) {
        return nullptr;
    }
    // GetProcAddress returns a generic function pointer; the caller names its real type.
    return reinterpret_cast<Function>(reinterpret_cast<void*>(GetProcAddress(user32, name)));
}

}  // namespace

int dpiForWindow(HWND window) {
    static const auto getDpiForWindow = user32Function<UINT(WINAPI*)(HWND)>("GetDpiForWindow");
    if (getDpiForWindow != nullptr) {
        const UINT dpi = getDpiForWindow(window);
        if (dpi != 0) {
            return static_cast<int>(dpi);
        }
    }
    const ScreenDc screen(GetDC(nullptr));
    const int dpi = GetDeviceCaps(screen.get(), LOGPIXELSY);
    return dpi > 0 ? dpi : kDefaultDpi;
}

RECT windowRectForClient(int width, int height, DWORD style, DWORD exStyle, bool hasMenu, int dpi) {
    static const auto adjustForDpi =
        user32Function<BOOL(WINAPI*)(LPRECT, DWORD, BOOL, DWORD, UINT)>("AdjustWindowRectExForDpi");
    RECT rect{0, 0, width, height};
    const BOOL menu = hasMenu ? TRUE : FALSE;
    if (adjustForDpi == nullptr ||
        adjustForDpi(&rect, style, menu, exStyle, static_cast<UINT>(dpi)) == FALSE) {
        // The failed call may have changed the rectangle, so the fallback starts from the client
        // size again; it takes no account of dpi.
        rect = RECT{0, 0, width, height};
        AdjustWindowRectEx(&rect, style, menu, exStyle);
    }
    // The client area's corner is the origin, so left and top are normally negative and the
    // window's width is right minus left.
    return rect;
}

}  // namespace sumora::toolkit::win32
