#pragma once

// Owners for the Windows handles the backend creates: each frees its handle exactly once, when
// it goes, so none can be copied; moving hands the handle on.

#include <windows.h>

#include <memory>
#include <type_traits>

namespace sumora::toolkit::win32 {

// How each kind of handle is freed.
struct Free {
    void operator()(HWND h) const { DestroyWindow(h); }
    void operator()(HGDIOBJ h) const { DeleteObject(h); }  // fonts, brushes and bitmaps
    void operator()(HMENU h) const { DestroyMenu(h); }
    // Icons and cursors made by CreateIconIndirect or loaded without LR_SHARED: DestroyIcon frees
    // both kinds.
    void operator()(HICON h) const { DestroyIcon(h); }
    void operator()(HDC h) const { ReleaseDC(nullptr, h); }  // only the screen's
};

template <typename Handle>
using UniqueHandle = std::unique_ptr<std::remove_pointer_t<Handle>, Free>;

using WindowHandle = UniqueHandle<HWND>;
using FontHandle = UniqueHandle<HFONT>;
using BrushHandle = UniqueHandle<HBRUSH>;
using BitmapHandle = UniqueHandle<HBITMAP>;
using MenuHandle = UniqueHandle<HMENU>;
using IconHandle = UniqueHandle<HICON>;
using ScreenDc = UniqueHandle<HDC>;

}  // namespace sumora::toolkit::win32
