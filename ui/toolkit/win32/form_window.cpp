#include "ui/toolkit/win32/form_window.h"

#include <uxtheme.h>

#include <algorithm>
#include <cmath>
#include <cwchar>
#include <utility>

#include "app/resource_ids.h"
#include "ui/toolkit/twips.h"
#include "ui/toolkit/win32/command_ids.h"
#include "ui/toolkit/win32/creation_order.h"
#include "ui/toolkit/win32/dpi.h"
#include "ui/toolkit/win32/pictures.h"
#include "ui/toolkit/win32/wide_text.h"

namespace sumora::toolkit::win32 {

namespace {

constexpr wchar_t kClassName[] = L"SumoraForm";
// WM_DPICHANGED, in case the headers predate it.
constexpr UINT kDpiChanged = 0x02E0;

HINSTANCE instance() {
    return GetModuleHandleW(nullptr);
}

DWORD windowStyle(WindowFrame frame) {
    switch (frame) {
        case WindowFrame::TitleOnlyTool:
            return WS_OVERLAPPED | WS_CAPTION;
        case WindowFrame::Sizable:
            break;
    }
    return WS_OVERLAPPEDWINDOW;
}

DWORD windowExStyle(WindowFrame frame) {
    return frame == WindowFrame::TitleOnlyTool ? WS_EX_TOOLWINDOW : 0;
}

struct ControlClass {
    const wchar_t* name;
    DWORD style;
    DWORD exStyle;
};

ControlClass controlClass(const ControlSpec& c) {
    switch (c.kind) {
        case ControlKind::CommandButton:
            return {L"BUTTON", BS_PUSHBUTTON | WS_TABSTOP, 0};
        case ControlKind::OptionButton:
            // The button sets WS_TABSTOP on itself while it is checked.
            return {L"BUTTON", BS_AUTORADIOBUTTON, 0};
        case ControlKind::TextBox:
            return {L"EDIT", ES_LEFT | ES_AUTOHSCROLL | WS_TABSTOP, WS_EX_CLIENTEDGE};
        case ControlKind::Frame:
            return {L"BUTTON", BS_GROUPBOX, 0};
        case ControlKind::Label:
            break;
    }
    DWORD align = SS_LEFT;
    if (c.alignment == Alignment::Right) {
        align = SS_RIGHT;
    } else if (c.alignment == Alignment::Center) {
        align = SS_CENTER;
    } else if (!c.wordWrap) {
        align = SS_LEFTNOWORDWRAP;
    }
    return {L"STATIC", align | SS_NOTIFY, 0};
}

// A frame's controls are created on the window itself, at the frame's offset: a control whose
// parent is a group box would send its notifications and WM_CTLCOLOR messages to the group box.
Rect placeOnWindow(const WindowSpec& spec, const ControlSpec& c) {
    Rect rect = c.rect;
    if (!c.parent.empty()) {
        const Rect& frame = spec.controls[controlId(spec, c.parent)].rect;
        rect.left += frame.left;
        rect.top += frame.top;
    }
    return rect;
}

FontHandle makeFont(const Font& font, int dpi) {
    LOGFONTW log{};
    log.lfHeight = -static_cast<LONG>(std::lround(font.points * dpi / 72.0));
    log.lfWeight = font.weight;
    log.lfItalic = font.italic ? TRUE : FALSE;
    log.lfUnderline = font.underline ? TRUE : FALSE;
    log.lfStrikeOut = font.strikeout ? TRUE : FALSE;
    log.lfCharSet = static_cast<BYTE>(font.charset);
    log.lfQuality = DEFAULT_QUALITY;
    const std::wstring face = widen(font.face);
    std::wcsncpy(log.lfFaceName, face.c_str(), LF_FACESIZE - 1);
    return FontHandle(CreateFontIndirectW(&log));
}

// The standard GUI font, scaled from the 96 DPI at which the stock object is made.
FontHandle makeDefaultFont(int dpi) {
    LOGFONTW log{};
    GetObjectW(GetStockObject(DEFAULT_GUI_FONT), sizeof log, &log);
    log.lfHeight = MulDiv(log.lfHeight, dpi, kDefaultDpi);
    return FontHandle(CreateFontIndirectW(&log));
}

// The executable's own pictures: the program icon is the window icon of the layout that has
// one, the hand pointer the pointer of the control that has one. Without the resources (a test
// program) the pictures are drawn from the layout's data.
IconHandle loadProgramIcon(int systemMetricX, int systemMetricY) {
    return IconHandle(static_cast<HICON>(
        LoadImageW(instance(), MAKEINTRESOURCEW(SUMORA_PROGRAM_ICON), IMAGE_ICON,
                   GetSystemMetrics(systemMetricX), GetSystemMetrics(systemMetricY), 0)));
}

IconHandle loadHandPointer() {
    return IconHandle(static_cast<HICON>(LoadImageW(
        instance(), MAKEINTRESOURCEW(SUMORA_HAND_POINTER), IMAGE_CURSOR, 0, 0, LR_DEFAULTSIZE)));
}

std::wstring windowText(HWND window) {
    const int length = GetWindowTextLengthW(window);
    std::wstring text(static_cast<std::size_t>(length) + 1, L'\0');
    const int copied = GetWindowTextW(window, text.data(), length + 1);
    text.resize(static_cast<std::size_t>(copied));
    return text;
}

}  // namespace

void FormWindow::registerClass() {
    WNDCLASSEXW windowClass{};
    windowClass.cbSize = sizeof windowClass;
    windowClass.lpfnWndProc = &FormWindow::windowProcedure;
    windowClass.hInstance = instance();
    windowClass.hCursor = LoadCursorW(nullptr, MAKEINTRESOURCEW(32512));  // IDC_ARROW
    windowClass.lpszClassName = kClassName;
    RegisterClassExW(&windowClass);
}

FormWindow::FormWindow(WindowSpec spec, HWND owner, FormEvents& events)
    : spec_(std::move(spec)),
      events_(events),
      style_(windowStyle(spec_.frame)),
      exStyle_(windowExStyle(spec_.frame)),
      controlFonts_(spec_.controls.size()),
      pointers_(spec_.controls.size()),
      controls_(spec_.controls.size(), nullptr) {
    createMenu();
    // The window procedure takes the handle into window_ at WM_NCCREATE.
    CreateWindowExW(exStyle_, kClassName, widen(spec_.title).c_str(), style_, 0, 0, 0, 0, owner,
                    menu_.get(), instance(), this);
    dpi_ = dpiForWindow(window_.get());
    createIcons();
    createControls();
    for (const auto& row : spec_.arrowGrid) {
        std::vector<HWND>& handles = arrowGrid_.emplace_back();
        for (const std::string& name : row) {
            handles.push_back(controls_[controlId(spec_, name)]);
        }
    }
    applyDpi();
    SetWindowPos(window_.get(), nullptr, twipsToPixels(spec_.left, dpi_),
                 twipsToPixels(spec_.top, dpi_), 0, 0, SWP_NOZORDER | SWP_NOACTIVATE | SWP_NOSIZE);
}

FormWindow::~FormWindow() {
    // The menu has its own owner; a window would destroy its menu with itself.
    if (window_) {
        SetMenu(window_.get(), nullptr);
    }
}

void FormWindow::createMenu() {
    if (spec_.menu.empty()) {
        return;
    }
    menu_.reset(CreateMenu());
    // Popups belong to the bar once appended, and go with it.
    HMENU current = menu_.get();
    for (MenuId id = 0; id < spec_.menu.size(); ++id) {
        const MenuEntry& entry = spec_.menu[id];
        const std::wstring caption = widen(entry.caption);
        switch (entry.kind) {
            case MenuEntryKind::Title:
                current = CreatePopupMenu();
                AppendMenuW(menu_.get(), MF_POPUP | MF_STRING, reinterpret_cast<UINT_PTR>(current),
                            caption.c_str());
                break;
            case MenuEntryKind::Separator:
                AppendMenuW(current, MF_SEPARATOR, 0, nullptr);
                break;
            case MenuEntryKind::Item:
                AppendMenuW(current, MF_STRING | (entry.checked ? MF_CHECKED : MF_UNCHECKED),
                            static_cast<UINT_PTR>(menuCommand(id)), caption.c_str());
                break;
        }
    }
}

void FormWindow::createIcons() {
    if (spec_.icon != nullptr) {
        bigIcon_ = loadProgramIcon(SM_CXICON, SM_CYICON);
        smallIcon_ = loadProgramIcon(SM_CXSMICON, SM_CYSMICON);
        if (!bigIcon_) {
            bigIcon_ = makeIcon(*spec_.icon);
        }
        if (!smallIcon_) {
            smallIcon_ = makeIcon(*spec_.icon);
        }
        SendMessageW(window_.get(), WM_SETICON, ICON_BIG, reinterpret_cast<LPARAM>(bigIcon_.get()));
        SendMessageW(window_.get(), WM_SETICON, ICON_SMALL,
                     reinterpret_cast<LPARAM>(smallIcon_.get()));
    }
    for (ControlId id = 0; id < spec_.controls.size(); ++id) {
        if (spec_.controls[id].pointer != nullptr) {
            pointers_[id] = loadHandPointer();
            if (!pointers_[id]) {
                pointers_[id] = makePointer(*spec_.controls[id].pointer);
            }
        }
    }
}

void FormWindow::createControls() {
    bool optionGroupStarted = false;
    bool anyOptionChosen = false;
    HWND previous = nullptr;
    for (const ControlId id : creationOrder(spec_)) {
        const ControlSpec& c = spec_.controls[id];
        const ControlClass cls = controlClass(c);
        DWORD style = WS_CHILD | WS_CLIPSIBLINGS | cls.style;
        // Every control but an option button after the first starts a group of its own, so
        // the option buttons are one group and the arrow keys do not wander off it.
        if (c.kind != ControlKind::OptionButton || !optionGroupStarted) {
            style |= WS_GROUP;
        }
        if (c.visible) {
            style |= WS_VISIBLE;
        }
        if (!c.enabled) {
            style |= WS_DISABLED;
        }
        HWND child = CreateWindowExW(
            cls.exStyle, cls.name, widen(c.caption).c_str(), style, 0, 0, 0, 0, window_.get(),
            reinterpret_cast<HMENU>(static_cast<INT_PTR>(controlCommand(id))), instance(), nullptr);
        controls_[id] = child;
        // Creation order is the z-order; set it explicitly all the same.
        SetWindowPos(child, previous == nullptr ? HWND_TOP : previous, 0, 0, 0, 0,
                     SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
        previous = child;

        if (c.kind == ControlKind::OptionButton) {
            optionGroupStarted = true;
            if (c.chosen) {
                anyOptionChosen = true;
                SendMessageW(child, BM_SETCHECK, BST_CHECKED, 0);
            }
        }
        if (c.kind == ControlKind::TextBox) {
            SendMessageW(child, EM_SETLIMITTEXT, 0, 0);
        }
        // Themed option buttons and frames draw their text in the theme's colour.
        if ((c.kind == ControlKind::OptionButton || c.kind == ControlKind::Frame) && c.foreground) {
            SetWindowTheme(child, L"", L"");
        }
    }
    if (optionGroupStarted && !anyOptionChosen) {
        for (const ControlId id : creationOrder(spec_)) {
            if (spec_.controls[id].kind == ControlKind::OptionButton) {
                const HWND first = controls_[id];
                SetWindowLongPtrW(first, GWL_STYLE,
                                  GetWindowLongPtrW(first, GWL_STYLE) | WS_TABSTOP);
                break;
            }
        }
    }
}

void FormWindow::applyDpi() {
    const int width = twipsToPixels(spec_.clientWidth, dpi_);
    const int height = twipsToPixels(spec_.clientHeight, dpi_);
    const RECT frame =
        windowRectForClient(width, height, style_, exStyle_, menu_ ? true : false, dpi_);
    SetWindowPos(window_.get(), nullptr, 0, 0, frame.right - frame.left, frame.bottom - frame.top,
                 SWP_NOZORDER | SWP_NOACTIVATE | SWP_NOMOVE);
    // A menu bar that wraps onto a second line takes from the client area: give it back.
    RECT client{};
    GetClientRect(window_.get(), &client);
    if (client.right != width || client.bottom != height) {
        RECT outer{};
        GetWindowRect(window_.get(), &outer);
        SetWindowPos(window_.get(), nullptr, 0, 0, outer.right - outer.left + width - client.right,
                     outer.bottom - outer.top + height - client.bottom,
                     SWP_NOZORDER | SWP_NOACTIVATE | SWP_NOMOVE);
    }

    defaultFont_ = makeDefaultFont(dpi_);
    for (ControlId id = 0; id < spec_.controls.size(); ++id) {
        const ControlSpec& c = spec_.controls[id];
        const Rect r = placeOnWindow(spec_, c);
        const PixelRect p = twipsToPixels(r.left, r.top, r.width, r.height, dpi_);
        MoveWindow(controls_[id], p.x, p.y, p.width, p.height, FALSE);
        controlFonts_[id] = c.font ? makeFont(*c.font, dpi_) : FontHandle();
        const HFONT font = controlFonts_[id] ? controlFonts_[id].get() : defaultFont_.get();
        SendMessageW(controls_[id], WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
    }
    InvalidateRect(window_.get(), nullptr, TRUE);
}

const ControlSpec* FormWindow::specOf(HWND child) const {
    for (ControlId id = 0; id < controls_.size(); ++id) {
        if (controls_[id] == child) {
            return &spec_.controls[id];
        }
    }
    return nullptr;
}

HBRUSH FormWindow::brush(Colour colour) {
    auto found = brushes_.find(colour);
    if (found == brushes_.end()) {
        found = brushes_.emplace(colour, BrushHandle(CreateSolidBrush(colour))).first;
    }
    return found->second.get();
}

LRESULT FormWindow::controlColours(UINT message, WPARAM wParam, LPARAM lParam) {
    LRESULT result = DefWindowProcW(window_.get(), message, wParam, lParam);
    const ControlSpec* c = specOf(reinterpret_cast<HWND>(lParam));
    if (c == nullptr) {
        return result;
    }
    const auto dc = reinterpret_cast<HDC>(wParam);
    if (c->foreground) {
        SetTextColor(dc, *c->foreground);
    }
    if (c->background) {
        SetBkMode(dc, OPAQUE);
        SetBkColor(dc, *c->background);
        result = reinterpret_cast<LRESULT>(brush(*c->background));
    }
    return result;
}

void FormWindow::restoreFocus() {
    if (focus_ == nullptr || !IsWindowEnabled(focus_) || !IsWindowVisible(focus_)) {
        focus_ = GetNextDlgTabItem(window_.get(), nullptr, FALSE);
    }
    if (focus_ != nullptr) {
        SetFocus(focus_);
    }
}

LRESULT CALLBACK FormWindow::windowProcedure(HWND window, UINT message, WPARAM wParam,
                                             LPARAM lParam) {
    if (message == WM_NCCREATE) {
        const auto* create = reinterpret_cast<const CREATESTRUCTW*>(lParam);
        auto* self = static_cast<FormWindow*>(create->lpCreateParams);
        self->window_.reset(window);
        SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(self));
    }
    auto* self = reinterpret_cast<FormWindow*>(GetWindowLongPtrW(window, GWLP_USERDATA));
    if (self == nullptr) {
        return DefWindowProcW(window, message, wParam, lParam);
    }
    if (message == WM_NCDESTROY) {
        SetWindowLongPtrW(window, GWLP_USERDATA, 0);
        self->window_.release();
        return DefWindowProcW(window, message, wParam, lParam);
    }
    return self->handleMessage(message, wParam, lParam);
}

LRESULT FormWindow::handleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    const HWND self = window_.get();
    switch (message) {
        case WM_ERASEBKGND: {
            RECT client{};
            GetClientRect(self, &client);
            FillRect(reinterpret_cast<HDC>(wParam), &client, brush(spec_.background));
            return 1;
        }
        case WM_CTLCOLORSTATIC:
        case WM_CTLCOLORBTN:
            return controlColours(message, wParam, lParam);
        case WM_SETCURSOR: {
            const auto over = reinterpret_cast<HWND>(wParam);
            for (ControlId id = 0; id < controls_.size(); ++id) {
                if (controls_[id] == over && pointers_[id] && LOWORD(lParam) == HTCLIENT) {
                    SetCursor(pointers_[id].get());
                    return TRUE;
                }
            }
            break;
        }
        case WM_COMMAND: {
            const int id = LOWORD(wParam);
            const int code = HIWORD(wParam);
            if (lParam == 0 && code == 0 && id >= kMenuCommandBase &&
                id < menuCommand(spec_.menu.size())) {
                events_.menuChosen(static_cast<MenuId>(id - kMenuCommandBase));
                return 0;
            }
            if (lParam == 0 || id < kControlCommandBase || id >= controlCommand(controls_.size())) {
                return 0;
            }
            const auto control = static_cast<ControlId>(id - kControlCommandBase);
            // BN_CLICKED and STN_CLICKED are both 0. A label reports the second of two quick
            // clicks as a double click, which is a click all the same.
            if (code == BN_CLICKED ||
                (code == STN_DBLCLK && spec_.controls[control].kind == ControlKind::Label)) {
                events_.controlClicked(control);
            }
            return 0;
        }
        case DM_GETDEFID: {
            // No default button: Enter presses the focused push button and nothing else.
            const HWND focus = GetFocus();
            if (focus != nullptr && GetParent(focus) == self &&
                (SendMessageW(focus, WM_GETDLGCODE, 0, 0) & DLGC_UNDEFPUSHBUTTON) != 0) {
                return MAKELRESULT(GetDlgCtrlID(focus), DC_HASDEFID);
            }
            return 0;
        }
        case WM_ACTIVATE:
            if (LOWORD(wParam) == WA_INACTIVE) {
                const HWND focus = GetFocus();
                if (focus != nullptr && IsChild(self, focus)) {
                    focus_ = focus;
                }
            } else if (HIWORD(wParam) == 0) {
                restoreFocus();
            }
            return 0;
        case WM_CLOSE:
            events_.closeRequested();
            return 0;
        case kDpiChanged: {
            dpi_ = HIWORD(wParam);
            const auto* suggested = reinterpret_cast<const RECT*>(lParam);
            SetWindowPos(self, nullptr, suggested->left, suggested->top, 0, 0,
                         SWP_NOZORDER | SWP_NOACTIVATE | SWP_NOSIZE);
            applyDpi();
            return 0;
        }
        default:
            break;
    }
    return DefWindowProcW(self, message, wParam, lParam);
}

void FormWindow::setTitle(std::string_view title) {
    SetWindowTextW(window_.get(), widen(title).c_str());
}

void FormWindow::setCaption(ControlId id, std::string_view caption) {
    SetWindowTextW(control(id), widen(caption).c_str());
}

std::string FormWindow::text(ControlId id) const {
    return narrow(windowText(control(id)));
}

void FormWindow::setText(ControlId id, std::string_view text) {
    SetWindowTextW(control(id), widen(text).c_str());
}

void FormWindow::setEnabled(ControlId id, bool enabled) {
    EnableWindow(control(id), enabled ? TRUE : FALSE);
}

bool FormWindow::value(ControlId id) const {
    return spec_.controls.at(id).kind == ControlKind::OptionButton &&
           SendMessageW(control(id), BM_GETCHECK, 0, 0) == BST_CHECKED;
}

void FormWindow::setChecked(MenuId item, bool checked) {
    CheckMenuItem(menu_.get(), static_cast<UINT>(menuCommand(item)),
                  MF_BYCOMMAND | (checked ? MF_CHECKED : MF_UNCHECKED));
}

void FormWindow::setVisible(bool visible) {
    if (!visible) {
        ShowWindow(window_.get(), SW_HIDE);
        return;
    }
    ShowWindow(window_.get(), SW_SHOW);
    SetForegroundWindow(window_.get());
}

bool FormWindow::arrowKey(HWND focus, WPARAM key) {
    const int down = key == VK_DOWN ? 1 : (key == VK_UP ? -1 : 0);
    const int right = key == VK_RIGHT ? 1 : (key == VK_LEFT ? -1 : 0);
    if (down == 0 && right == 0) {
        return false;
    }
    for (std::size_t row = 0; row < arrowGrid_.size(); ++row) {
        const auto& cells = arrowGrid_[row];
        const auto found = std::find(cells.begin(), cells.end(), focus);
        if (found == cells.end()) {
            continue;
        }
        auto r = static_cast<std::ptrdiff_t>(row);
        auto c = found - cells.begin();
        // Pass over what cannot take the focus; at the grid's edge the focus stays.
        while (true) {
            r += down;
            c += right;
            if (r < 0 || r >= static_cast<std::ptrdiff_t>(arrowGrid_.size()) || c < 0 ||
                c >= static_cast<std::ptrdiff_t>(arrowGrid_[static_cast<std::size_t>(r)].size())) {
                return true;
            }
            const HWND next = arrowGrid_[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)];
            if (IsWindowEnabled(next) != FALSE && IsWindowVisible(next) != FALSE) {
                SetFocus(next);
                return true;
            }
        }
    }
    return false;
}

void FormWindow::showFirst() {
    ShowWindow(window_.get(), SW_SHOWDEFAULT);
    UpdateWindow(window_.get());
}

NativeHandle FormWindow::nativeHandle() const {
    return reinterpret_cast<NativeHandle>(window_.get());
}

}  // namespace sumora::toolkit::win32
