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

inline void destroyWindow(HWND h) {
    DestroyWindow(h);
}
inline void deleteFont(HFONT h) {
    DeleteObject(h);
}
inline void deleteBrush(HBRUSH h) {
    DeleteObject(h);
}
inline void deleteBitmap(HBITMAP h) {
    DeleteObject(h);
}
inline void destroyMenu(HMENU h) {
    DestroyMenu(h);
}
inline void destroyIcon(HICON h) {
    DestroyIcon(h);
}
inline void releaseScreenDc(HDC h) {
    ReleaseDC(nullptr, h);
}

using WindowHandle = UniqueHandle<HWND, destroyWindow>;
using FontHandle = UniqueHandle<HFONT, deleteFont>;
using BrushHandle = UniqueHandle<HBRUSH, deleteBrush>;
using BitmapHandle = UniqueHandle<HBITMAP, deleteBitmap>;
using MenuHandle = UniqueHandle<HMENU, destroyMenu>;
// Icons and cursors made by CreateIconIndirect or loaded without LR_SHARED; DestroyIcon frees
// both kinds.
using IconHandle = UniqueHandle<HICON, destroyIcon>;
using ScreenDc = UniqueHandle<HDC, releaseScreenDc>;

}  // namespace sumora::toolkit::win32
