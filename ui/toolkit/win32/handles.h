#pragma once

// Owners for the Windows handles the backend creates. Each frees its handle exactly once, so
// none can be copied; moving hands the handle on.

#include <windows.h>

#include <utility>

namespace sumora::toolkit::win32 {

template <typename Handle, auto Free>
class UniqueHandle {
  public:
    UniqueHandle() = default;
    explicit UniqueHandle(Handle handle) : handle_(handle) {}
    UniqueHandle(const UniqueHandle&) = delete;
    UniqueHandle& operator=(const UniqueHandle&) = delete;
    UniqueHandle(UniqueHandle&& other) noexcept : handle_(std::exchange(other.handle_, nullptr)) {}
    UniqueHandle& operator=(UniqueHandle&& other) noexcept {
        if (this != &other) {
            reset(std::exchange(other.handle_, nullptr));
        }
        return *this;
    }
    ~UniqueHandle() { reset(); }

    [[nodiscard]] Handle get() const { return handle_; }
    explicit operator bool() const { return handle_ != nullptr; }

    void reset(Handle handle = nullptr) {
        if (handle_ != nullptr) {
            Free(handle_);
        }
        handle_ = handle;
    }
    // Gives the handle up to its new owner (a window that destroys it with itself).
    Handle release() { return std::exchange(handle_, nullptr); }

  private:
    Handle handle_ = nullptr;
};

// How each kind of handle is freed.
struct Free {
    static void window(HWND h) { DestroyWindow(h); }
    static void gdiObject(HGDIOBJ h) { DeleteObject(h); }
    static void menu(HMENU h) { DestroyMenu(h); }
    static void icon(HICON h) { DestroyIcon(h); }
    static void screenDc(HDC h) { ReleaseDC(nullptr, h); }
};

using WindowHandle = UniqueHandle<HWND, &Free::window>;
using FontHandle = UniqueHandle<HFONT, &Free::gdiObject>;
using BrushHandle = UniqueHandle<HBRUSH, &Free::gdiObject>;
using BitmapHandle = UniqueHandle<HBITMAP, &Free::gdiObject>;
using MenuHandle = UniqueHandle<HMENU, &Free::menu>;
// Icons and cursors made by CreateIconIndirect or loaded without LR_SHARED; DestroyIcon frees
// both kinds.
using IconHandle = UniqueHandle<HICON, &Free::icon>;
using ScreenDc = UniqueHandle<HDC, &Free::screenDc>;

}  // namespace sumora::toolkit::win32
