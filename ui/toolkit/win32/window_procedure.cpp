// The window class of the program's windows and their window procedure: each message it handles
// is one call to the window.

#include <array>
#include <exception>

#include "ui/toolkit/native_ids.h"
#include "ui/toolkit/win32/command_ids.h"
#include "ui/toolkit/win32/failure.h"
#include "ui/toolkit/win32/form_window.h"

namespace sumora::toolkit::win32 {

void FormWindow::registerClass() {
    WNDCLASSEXW windowClass{};
    windowClass.cbSize = sizeof windowClass;
    windowClass.lpfnWndProc = &FormWindow::windowProcedure;
    windowClass.hInstance = GetModuleHandleW(nullptr);
    windowClass.hCursor = LoadCursorW(nullptr, MAKEINTRESOURCEW(32512));  // IDC_ARROW
    windowClass.lpszClassName = kWindowClass.data();
    orFail(RegisterClassExW(&windowClass), "could not register the window class");
}

FormWindow* FormWindow::fromHandle(HWND handle) {
    std::array<wchar_t, kWindowClass.size() + 1> name{};
    if (handle == nullptr ||
        GetClassNameW(handle, name.data(), static_cast<int>(name.size())) == 0 ||
        kWindowClass != name.data()) {
        return nullptr;
    }
    return reinterpret_cast<FormWindow*>(GetWindowLongPtrW(handle, GWLP_USERDATA));
}

LRESULT CALLBACK FormWindow::windowProcedure(HWND window, UINT message, WPARAM wParam,
                                             LPARAM lParam) {
    // Nothing of the window's own comes before it exists (its object is set after creation).
    auto* self = reinterpret_cast<FormWindow*>(GetWindowLongPtrW(window, GWLP_USERDATA));
    if (self == nullptr) {
        return DefWindowProcW(window, message, wParam, lParam);
    }
    if (message == WM_NCDESTROY) {
        SetWindowLongPtrW(window, GWLP_USERDATA, 0);
        // The system is destroying the window: the handle only lets go of it.
        static_cast<void>(self->window_.release());
        return DefWindowProcW(window, message, wParam, lParam);
    }
    // Nothing may be thrown through the system's code that called this procedure.
    try {
        return self->handleMessage(message, wParam, lParam);
    } catch (const std::exception& error) {
        fail(error.what(), 0);
    }
}

LRESULT FormWindow::handleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_ERASEBKGND:
            return eraseBackground(reinterpret_cast<HDC>(wParam));
        case WM_CTLCOLORSTATIC:
        case WM_CTLCOLORBTN:
            return controlColours(message, wParam, lParam);
        case WM_SETCURSOR:
            return setPointer(wParam, lParam);
        case WM_COMMAND:
            return command(wParam, lParam);
        case WM_ACTIVATE:
            return activate(wParam);
        case WM_CLOSE:
            reportClose();
            return 0;
        case WM_DPICHANGED:
            return dpiChanged(wParam, lParam);
        default:
            return DefWindowProcW(handle(), message, wParam, lParam);
    }
}

LRESULT FormWindow::eraseBackground(HDC dc) {
    RECT client{};
    GetClientRect(handle(), &client);
    FillRect(dc, &client, colours_.brush(spec().background));
    return 1;
}

LRESULT FormWindow::controlColours(UINT message, WPARAM wParam, LPARAM lParam) {
    const LRESULT standard = DefWindowProcW(handle(), message, wParam, lParam);
    const std::optional<ControlId> id = idOf(controls_, reinterpret_cast<HWND>(lParam));
    return id ? colours_.forControl(controlSpec(*id), reinterpret_cast<HDC>(wParam), standard)
              : standard;
}

LRESULT FormWindow::setPointer(WPARAM wParam, LPARAM lParam) {
    const std::optional<ControlId> over = idOf(controls_, reinterpret_cast<HWND>(wParam));
    if (over && pointers_[*over] && LOWORD(lParam) == HTCLIENT) {
        SetCursor(pointers_[*over].get());
        return TRUE;
    }
    return DefWindowProcW(handle(), WM_SETCURSOR, wParam, lParam);
}

LRESULT FormWindow::command(WPARAM wParam, LPARAM lParam) {
    const int id = LOWORD(wParam);
    const int code = HIWORD(wParam);
    // The dialog manager's IDOK and IDCANCEL for Enter and Esc lie below both bases.
    if (lParam == 0 && code == 0 && id >= kMenuCommandBase &&
        id < menuCommand(spec().menu.size())) {
        reportMenu(static_cast<MenuId>(id - kMenuCommandBase));
    }
    if (lParam == 0 || id < kControlCommandBase || id >= controlCommand(controls_.size())) {
        return 0;
    }
    const auto control = static_cast<ControlId>(id - kControlCommandBase);
    const ControlKind kind = controlSpec(control).kind;
    const bool button = kind == ControlKind::CommandButton || kind == ControlKind::OptionButton;
    // The system put the focus there by itself (a press of the mouse): the core keeps it.
    if (code == (kind == ControlKind::TextBox ? EN_SETFOCUS : BN_SETFOCUS)) {
        noteFocus(control);
    }
    // BN_CLICKED and STN_CLICKED are both 0. A button with BS_NOTIFY and a label report the second
    // of two quick clicks as a double click, which neither takes the focus nor clicks by itself:
    // a click all the same.
    if (code == BN_CLICKED || (button && code == BN_DOUBLECLICKED) ||
        (kind == ControlKind::Label && code == STN_DBLCLK)) {
        if (button) {
            SetFocus(controls_[control]);
        }
        userClicked(control);
    }
    return 0;
}

LRESULT FormWindow::activate(WPARAM wParam) {
    // The core keeps and gives back the focus; the system's own way would leave it on the window.
    if (LOWORD(wParam) == WA_INACTIVE) {
        deactivated();
    } else if (HIWORD(wParam) == 0) {  // not minimised
        activated();
    }
    return 0;
}

LRESULT FormWindow::dpiChanged(WPARAM wParam, LPARAM lParam) {
    dpi_ = HIWORD(wParam);
    const auto* suggested = reinterpret_cast<const RECT*>(lParam);
    SetWindowPos(handle(), nullptr, suggested->left, suggested->top, 0, 0,
                 SWP_NOZORDER | SWP_NOACTIVATE | SWP_NOSIZE);
    applyDpi();
    return 0;
}

}  // namespace sumora::toolkit::win32
