#include "ui/toolkit/win32/form_window.h"

#include <optional>
#include <utility>

#include "ui/toolkit/access_keys.h"
#include "ui/toolkit/layout_pixels.h"
#include "ui/toolkit/native_ids.h"
#include "ui/toolkit/win32/controls.h"
#include "ui/toolkit/win32/dpi.h"
#include "ui/toolkit/win32/failure.h"
#include "ui/toolkit/win32/key_stroke.h"
#include "ui/toolkit/win32/menu_bar.h"
#include "ui/toolkit/win32/pictures.h"
#include "ui/toolkit/win32/wide_text.h"

namespace sumora::toolkit::win32 {

namespace {

// The result is used both to create the window and, through style_, to compute its outer size in
// applyDpi. The two must agree, or the computed frame would not fit the real one.
DWORD windowStyle(WindowFrame frame) {
    return frame == WindowFrame::TitleOnlyTool ? WS_OVERLAPPED | WS_CAPTION : WS_OVERLAPPEDWINDOW;
}

DWORD windowExStyle(WindowFrame frame) {
    return frame == WindowFrame::TitleOnlyTool ? WS_EX_TOOLWINDOW : 0;
}

}  // namespace

FormWindow::FormWindow(WindowSpec spec, HWND owner, WindowEvents& events)
    : BuiltWindow(std::move(spec), events), menu_(makeMenuBar(this->spec()).release()) {
    const WindowSpec& layout = this->spec();
    const HWND window =
        orFail(CreateWindowExW(windowExStyle(layout.frame), kWindowClass.data(),
                               widen(layout.title).c_str(), windowStyle(layout.frame), 0, 0, 0, 0,
                               owner, menu_, GetModuleHandleW(nullptr), nullptr),
               "could not create the window " + layout.name);
    window_.reset(window);
    // From here on the window procedure hands the window's messages to this object.
    SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
    dpi_ = dpiForWindow(window);
    createIcons();
    for (ControlId id = 0; id < layout.controls.size(); ++id) {
        controls_.push_back(createControl(handle(), layout, id));
        const PointerImage* pointer = layout.controls[id].pointer;
        pointers_.push_back(pointer != nullptr ? mousePointer(*pointer) : IconHandle{});
    }
    stackControls(layout, controls_);
    if (const std::optional<ControlId> chosen = chosenOption()) {
        showChosen(*chosen);
    }
    applyDpi();
    const PixelRect place = windowPixels(layout, dpi_);
    SetWindowPos(handle(), nullptr, place.x, place.y, 0, 0,
                 SWP_NOZORDER | SWP_NOACTIVATE | SWP_NOSIZE);
}

void FormWindow::createIcons() {
    const WindowSpec& layout = spec();
    if (layout.icon != nullptr) {
        bigIcon_ =
            windowIcon(*layout.icon, GetSystemMetrics(SM_CXICON), GetSystemMetrics(SM_CYICON));
        smallIcon_ =
            windowIcon(*layout.icon, GetSystemMetrics(SM_CXSMICON), GetSystemMetrics(SM_CYSMICON));
        SendMessageW(handle(), WM_SETICON, ICON_BIG, reinterpret_cast<LPARAM>(bigIcon_.get()));
        SendMessageW(handle(), WM_SETICON, ICON_SMALL, reinterpret_cast<LPARAM>(smallIcon_.get()));
    }
}

void FormWindow::applyDpi() {
    const WindowSpec& layout = spec();
    const auto [x, y, width, height] = windowPixels(layout, dpi_);
    const RECT frame = windowRectForClient(width, height, windowStyle(layout.frame),
                                           windowExStyle(layout.frame), menu_ != nullptr, dpi_);
    SetWindowPos(handle(), nullptr, 0, 0, frame.right - frame.left, frame.bottom - frame.top,
                 SWP_NOZORDER | SWP_NOACTIVATE | SWP_NOMOVE);
    // A menu bar that wraps onto a second line takes from the client area: give it back.
    RECT client{};
    RECT outer{};
    GetClientRect(handle(), &client);
    GetWindowRect(handle(), &outer);
    if (client.right != width || client.bottom != height) {
        SetWindowPos(handle(), nullptr, 0, 0, outer.right - outer.left + width - client.right,
                     outer.bottom - outer.top + height - client.bottom,
                     SWP_NOZORDER | SWP_NOACTIVATE | SWP_NOMOVE);
    }
    // The old fonts go once every control has its new one.
    WindowFonts fonts = windowFonts(dpi_);
    for (ControlId id = 0; id < controls_.size(); ++id) {
        const PixelRect p = pixelsOnWindow(layout, id, dpi_);
        MoveWindow(controls_[id], p.x, p.y, p.width, p.height, FALSE);
        SendMessageW(controls_[id], WM_SETFONT,
                     reinterpret_cast<WPARAM>(fonts.of(layout.controls[id].font).get()), FALSE);
    }
    fonts_ = std::move(fonts);
    InvalidateRect(handle(), nullptr, TRUE);
}

void FormWindow::showChosen(ControlId option) {
    for (ControlId id = 0; id < controls_.size(); ++id) {
        // The kind is tested because a check box would obey BM_SETCHECK as well. All option
        // buttons of the window form one group.
        if (controlSpec(id).kind == ControlKind::OptionButton) {
            const bool chosen = id == option;
            SendMessageW(controls_[id], BM_SETCHECK, chosen ? BST_CHECKED : BST_UNCHECKED, 0);
        }
    }
}

void FormWindow::setTitle(std::string_view title) {
    SetWindowTextW(handle(), widen(title).c_str());
}

// EnableWindow does not move the keyboard focus off a control that it disables. An id outside the
// layout throws std::out_of_range from at().
void FormWindow::showEnabled(ControlId id, bool enabled) {
    EnableWindow(controls_.at(id), enabled ? TRUE : FALSE);
}

// The text is unused, as the event carries no text: a listener asks the control for its value.
void FormWindow::announce(ControlId id, std::string_view /*text*/) {
    // The EDIT control tells of a changed text itself, but not of the same text set again.
    NotifyWinEvent(EVENT_OBJECT_VALUECHANGE, controls_.at(id), OBJID_CLIENT, CHILDID_SELF);
}

void FormWindow::setVisible(bool visible) {
    if (!visible) {
        ShowWindow(handle(), SW_HIDE);
        setShown(false);
        return;
    }
    const bool first = !shownBefore() && GetWindow(handle(), GW_OWNER) == nullptr;
    ShowWindow(handle(), first ? SW_SHOWDEFAULT : SW_SHOW);
    if (first) {
        UpdateWindow(handle());
    }
    setShown(true);
    SetForegroundWindow(handle());
}

NativeHandle FormWindow::nativeHandle() const {
    return reinterpret_cast<NativeHandle>(handle());
}

void FormWindow::showCaption(ControlId id, std::string_view caption) {
    SetWindowTextW(controls_.at(id), widen(caption).c_str());
}

std::string FormWindow::typedText(ControlId id) const {
    return narrow(windowText(controls_.at(id)));
}

void FormWindow::showText(ControlId id, std::string_view text) {
    SetWindowTextW(controls_.at(id), widen(text).c_str());
}

void FormWindow::showChecked(MenuId item, bool checked) {
    showMenuCheck(menu_, item, checked);
}

bool FormWindow::keyMessage(const MSG& message) {
    const std::optional<KeyStroke> stroke = keyStroke(message);
    const std::optional<ControlId> to = idOf(controls_, message.hwnd);
    // A key goes to the focused control: where the system has the focus, the core has it too.
    if (stroke && to) {
        noteFocus(*to);
    }
    return stroke && key(*stroke);
}

void FormWindow::showFocus(ControlId id, FocusReason reason, bool selectText) {
    SetFocus(controls_[id]);
    // From 0 to -1 selects the whole text.
    if (selectText) {
        SendMessageW(controls_[id], EM_SETSEL, 0, -1);
    }
    // Moved by the keyboard: the focus is shown from now on.
    if (reason != FocusReason::First && reason != FocusReason::Activation) {
        SendMessageW(handle(), WM_CHANGEUISTATE, MAKEWPARAM(UIS_CLEAR, UISF_HIDEFOCUS), 0);
    }
}

void FormWindow::selectMenuBar() {
    // The system's menu mode with no letter: the first title marked, its menu not dropped.
    orFail(PostMessageW(handle(), WM_SYSCOMMAND, SC_KEYMENU, 0), "could not select the menu bar");
}

// A caption without an access key gives 0, which marks the bar without opening a menu, just as
// selectMenuBar does.
void FormWindow::openMenu(MenuId title) {
    // As the window opens a menu for its own Alt+letter.
    const char32_t key = accessKey(spec().menu.at(title).caption).value_or(0);
    SendMessageW(handle(), WM_SYSCOMMAND, SC_KEYMENU, static_cast<LPARAM>(key));
}

}  // namespace sumora::toolkit::win32
