#include "ui/toolkit/win32/form_window.h"

#include <commctrl.h>
#include <uxtheme.h>

#include <algorithm>
#include <array>
#include <exception>
#include <string>
#include <string_view>
#include <utility>

#include "ui/toolkit/stacking_order.h"
#include "ui/toolkit/twips.h"
#include "ui/toolkit/win32/command_ids.h"
#include "ui/toolkit/win32/dpi.h"
#include "ui/toolkit/win32/failure.h"
#include "ui/toolkit/win32/fonts.h"
#include "ui/toolkit/win32/pictures.h"
#include "ui/toolkit/win32/wide_text.h"

namespace sumora::toolkit::win32 {

namespace {

constexpr std::wstring_view kClassName = L"SumoraForm";
// WM_DPICHANGED, in case the headers predate it.
constexpr UINT kDpiChanged = 0x02E0;
// The context code of a key message: set while Alt is held down.
constexpr LPARAM kAltDown = LPARAM{1} << 29U;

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
    // A label shows its caption as it is: an "&" in it is an "&", not an access key.
    return {L"STATIC", align | SS_NOTIFY | SS_NOPREFIX, 0};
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

// A picture that the executable carries as a resource is loaded from there; one it does not
// carry (a test program's) is drawn from the layout's data.
IconHandle loadIcon(const IndexedImage& image, int width, int height) {
    IconHandle icon;
    if (image.resourceId != 0) {
        icon.reset(static_cast<HICON>(LoadImageW(instance(), MAKEINTRESOURCEW(image.resourceId),
                                                 IMAGE_ICON, width, height, 0)));
    }
    if (!icon) {
        icon = makeIcon(image);
    }
    if (!icon) {
        failWithLastError("could not make the window icon");
    }
    return icon;
}

IconHandle loadPointer(const PointerImage& pointer) {
    IconHandle cursor;
    if (pointer.resourceId != 0) {
        cursor.reset(static_cast<HICON>(LoadImageW(instance(), MAKEINTRESOURCEW(pointer.resourceId),
                                                   IMAGE_CURSOR, 0, 0, LR_DEFAULTSIZE)));
    }
    if (!cursor) {
        cursor = makePointer(pointer);
    }
    if (!cursor) {
        failWithLastError("could not make a mouse pointer");
    }
    return cursor;
}

std::wstring windowText(HWND window) {
    const int length = GetWindowTextLengthW(window);
    std::wstring text(static_cast<std::size_t>(length) + 1, L'\0');
    const int copied = GetWindowTextW(window, text.data(), length + 1);
    text.resize(static_cast<std::size_t>(copied));
    return text;
}

std::optional<Arrow> toArrow(WPARAM key) {
    switch (key) {
        case VK_UP:
            return Arrow::Up;
        case VK_DOWN:
            return Arrow::Down;
        case VK_LEFT:
            return Arrow::Left;
        case VK_RIGHT:
            return Arrow::Right;
        default:
            return std::nullopt;
    }
}

bool held(int key) {
    return GetKeyState(key) < 0;
}

// A frame drawn by the program: the etched border and the caption in the colours that the
// window hands its frames (WM_CTLCOLORSTATIC), with or without visual styles. A themed group
// box, and Wine's as well, draws its caption in a colour of its own.
LRESULT CALLBACK paintedFrame(HWND frame, UINT message, WPARAM wParam, LPARAM lParam,
                              UINT_PTR /*id*/, DWORD_PTR /*data*/) {
    switch (message) {
        case WM_ERASEBKGND:
            return 1;  // WM_PAINT fills it
        case WM_PAINT: {
            PAINTSTRUCT paint{};
            const HDC dc = BeginPaint(frame, &paint);
            auto* const background = reinterpret_cast<HBRUSH>(
                SendMessageW(GetParent(frame), WM_CTLCOLORSTATIC, reinterpret_cast<WPARAM>(dc),
                             reinterpret_cast<LPARAM>(frame)));
            auto* const font = reinterpret_cast<HFONT>(SendMessageW(frame, WM_GETFONT, 0, 0));
            const HGDIOBJ previous = SelectObject(dc, font);
            RECT client{};
            GetClientRect(frame, &client);
            FillRect(dc, &client,
                     background != nullptr ? background : GetSysColorBrush(COLOR_BTNFACE));
            TEXTMETRICW metrics{};
            GetTextMetricsW(dc, &metrics);
            const std::wstring caption = windowText(frame);
            RECT border = client;
            if (!caption.empty()) {
                border.top += metrics.tmHeight / 2;
            }
            DrawEdge(dc, &border, EDGE_ETCHED, BF_RECT);
            if (!caption.empty()) {
                // The caption sits on the top edge, a little in from the corner, on the
                // background colour that hides the line beneath it.
                const int inset = MulDiv(7, dpiForWindow(frame), kDefaultDpi);
                RECT text{client.left + inset, client.top, client.right - inset,
                          client.top + metrics.tmHeight};
                SetBkMode(dc, OPAQUE);
                // One line, at the rectangle's left and top.
                DrawTextW(dc, caption.c_str(), static_cast<int>(caption.size()), &text,
                          DT_SINGLELINE);
            }
            SelectObject(dc, previous);
            EndPaint(frame, &paint);
            return 0;
        }
        case WM_NCDESTROY:
            RemoveWindowSubclass(frame, &paintedFrame, 0);
            break;
        default:
            break;
    }
    return DefSubclassProc(frame, message, wParam, lParam);
}

}  // namespace

void FormWindow::registerClass() {
    WNDCLASSEXW windowClass{};
    windowClass.cbSize = sizeof windowClass;
    windowClass.lpfnWndProc = &FormWindow::windowProcedure;
    windowClass.hInstance = instance();
    windowClass.hCursor = LoadCursorW(nullptr, MAKEINTRESOURCEW(32512));  // IDC_ARROW
    windowClass.lpszClassName = kClassName.data();
    if (RegisterClassExW(&windowClass) == 0) {
        failWithLastError("could not register the window class");
    }
}

FormWindow* FormWindow::fromHandle(HWND handle) {
    std::array<wchar_t, kClassName.size() + 1> name{};
    if (handle == nullptr ||
        GetClassNameW(handle, name.data(), static_cast<int>(name.size())) == 0 ||
        kClassName != name.data()) {
        return nullptr;
    }
    return reinterpret_cast<FormWindow*>(GetWindowLongPtrW(handle, GWLP_USERDATA));
}

FormWindow::FormWindow(WindowSpec spec, HWND owner, WindowEvents& events)
    : spec_(std::move(spec)),
      keyboard_(spec_),
      events_(events),
      style_(windowStyle(spec_.frame)),
      exStyle_(windowExStyle(spec_.frame)),
      controlFonts_(spec_.controls.size()),
      pointers_(spec_.controls.size()),
      controls_(spec_.controls.size(), nullptr) {
    createMenu();
    // The window procedure takes the handle into window_ at WM_NCCREATE.
    const HWND created = CreateWindowExW(exStyle_, kClassName.data(), widen(spec_.title).c_str(),
                                         style_, 0, 0, 0, 0, owner, menu_.get(), instance(), this);
    if (created == nullptr) {
        failWithLastError("could not create the window " + spec_.name);
    }
    dpi_ = dpiForWindow(window_.get());
    createIcons();
    createControls();
    applyStacking();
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
    if (!menu_) {
        failWithLastError("could not create the menu bar of " + spec_.name);
    }
    // Popups belong to the bar once appended, and go with it.
    HMENU current = menu_.get();
    for (MenuId id = 0; id < spec_.menu.size(); ++id) {
        const MenuEntry& entry = spec_.menu[id];
        const std::wstring caption = widen(entry.caption);
        BOOL appended = FALSE;
        switch (entry.kind) {
            case MenuEntryKind::Title:
                current = CreatePopupMenu();
                if (current != nullptr) {
                    appended = AppendMenuW(menu_.get(), MF_POPUP | MF_STRING,
                                           reinterpret_cast<UINT_PTR>(current), caption.c_str());
                }
                break;
            case MenuEntryKind::Separator:
                appended = AppendMenuW(current, MF_SEPARATOR, 0, nullptr);
                break;
            case MenuEntryKind::Item:
                appended =
                    AppendMenuW(current, MF_STRING | (entry.checked ? MF_CHECKED : MF_UNCHECKED),
                                static_cast<UINT_PTR>(menuCommand(id)), caption.c_str());
                break;
        }
        if (appended == FALSE) {
            failWithLastError("could not add the menu entry " + entry.name + " of " + spec_.name);
        }
    }
}

void FormWindow::createIcons() {
    if (spec_.icon != nullptr) {
        bigIcon_ = loadIcon(*spec_.icon, GetSystemMetrics(SM_CXICON), GetSystemMetrics(SM_CYICON));
        smallIcon_ =
            loadIcon(*spec_.icon, GetSystemMetrics(SM_CXSMICON), GetSystemMetrics(SM_CYSMICON));
        SendMessageW(window_.get(), WM_SETICON, ICON_BIG, reinterpret_cast<LPARAM>(bigIcon_.get()));
        SendMessageW(window_.get(), WM_SETICON, ICON_SMALL,
                     reinterpret_cast<LPARAM>(smallIcon_.get()));
    }
    for (ControlId id = 0; id < spec_.controls.size(); ++id) {
        if (spec_.controls[id].pointer != nullptr) {
            pointers_[id] = loadPointer(*spec_.controls[id].pointer);
        }
    }
}

void FormWindow::createControls() {
    for (ControlId id = 0; id < spec_.controls.size(); ++id) {
        const ControlSpec& c = spec_.controls[id];
        const ControlClass cls = controlClass(c);
        DWORD style = WS_CHILD | WS_CLIPSIBLINGS | cls.style;
        if (c.visible) {
            style |= WS_VISIBLE;
        }
        if (!c.enabled) {
            style |= WS_DISABLED;
        }
        const HWND child = CreateWindowExW(
            cls.exStyle, cls.name, widen(c.caption).c_str(), style, 0, 0, 0, 0, window_.get(),
            reinterpret_cast<HMENU>(static_cast<INT_PTR>(controlCommand(id))), instance(), nullptr);
        if (child == nullptr) {
            failWithLastError("could not create the control " + c.name + " of " + spec_.name);
        }
        controls_[id] = child;
        switch (c.kind) {
            case ControlKind::OptionButton:
                if (c.chosen && !chosen_) {
                    chosen_ = id;
                    SendMessageW(child, BM_SETCHECK, BST_CHECKED, 0);
                }
                // A themed option button draws its caption in the theme's colour; without a
                // theme it takes the colours that the window hands it.
                if (c.foreground || c.background) {
                    SetWindowTheme(child, L"", L"");
                }
                break;
            case ControlKind::TextBox:
                SendMessageW(child, EM_SETLIMITTEXT, 0, 0);
                break;
            case ControlKind::Frame:
                if (SetWindowSubclass(child, &paintedFrame, 0, 0) == FALSE) {
                    fail("could not take over the drawing of the frame " + c.name, 0);
                }
                break;
            case ControlKind::CommandButton:
            case ControlKind::Label:
                break;
        }
    }
}

void FormWindow::applyStacking() {
    // A window lists its children from the front to the back.
    const std::vector<ControlId> backToFront = stackingOrder(spec_);
    HWND above = HWND_TOP;
    bool afterOption = false;
    const std::vector<ControlId> frontToBack(backToFront.rbegin(), backToFront.rend());
    for (const ControlId id : frontToBack) {
        const HWND child = controls_[id];
        SetWindowPos(child, above, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
        above = child;
        // Each control starts a group of its own but for option buttons that follow one another:
        // the dialog manager's arrow keys then move within a run of option buttons only.
        const bool option = spec_.controls[id].kind == ControlKind::OptionButton;
        auto style = static_cast<DWORD>(GetWindowLongPtrW(child, GWL_STYLE));
        style = option && afterOption ? style & ~DWORD{WS_GROUP} : style | WS_GROUP;
        SetWindowLongPtrW(child, GWL_STYLE, static_cast<LONG_PTR>(style));
        afterOption = option;
    }
}

void FormWindow::applyDpi() {
    const int width = twipsToPixels(spec_.clientWidth, dpi_);
    const int height = twipsToPixels(spec_.clientHeight, dpi_);
    const RECT frame =
        windowRectForClient(width, height, style_, exStyle_, static_cast<bool>(menu_), dpi_);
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

    defaultFont_ = makeFont(kDefaultFont, dpi_);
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

std::optional<ControlId> FormWindow::idOf(HWND child) const {
    const auto found = std::find(controls_.begin(), controls_.end(), child);
    if (child == nullptr || found == controls_.end()) {
        return std::nullopt;
    }
    return static_cast<ControlId>(found - controls_.begin());
}

bool FormWindow::available(ControlId id) const {
    const HWND child = controls_[id];
    const auto style = static_cast<DWORD>(GetWindowLongPtrW(child, GWL_STYLE));
    return (style & WS_VISIBLE) != 0 && IsWindowEnabled(child) != FALSE;
}

std::optional<ControlId> FormWindow::focused() const {
    return idOf(GetFocus());
}

HBRUSH FormWindow::brush(Colour colour) {
    auto found = brushes_.find(colour);
    if (found == brushes_.end()) {
        BrushHandle made(CreateSolidBrush(colour));
        if (!made) {
            failWithLastError("could not create a brush");
        }
        found = brushes_.emplace(colour, std::move(made)).first;
    }
    return found->second.get();
}

LRESULT FormWindow::controlColours(UINT message, WPARAM wParam, LPARAM lParam) {
    LRESULT result = DefWindowProcW(window_.get(), message, wParam, lParam);
    const std::optional<ControlId> id = idOf(reinterpret_cast<HWND>(lParam));
    if (!id) {
        return result;
    }
    const ControlSpec& c = spec_.controls[*id];
    auto* const dc = reinterpret_cast<HDC>(wParam);
    if (c.foreground) {
        SetTextColor(dc, *c.foreground);
    }
    if (c.background) {
        SetBkMode(dc, OPAQUE);
        SetBkColor(dc, *c.background);
        result = reinterpret_cast<LRESULT>(brush(*c.background));
    }
    return result;
}

void FormWindow::moveFocus(ControlId id, FocusReason reason) {
    SetFocus(controls_[id]);
    if (reason == FocusReason::First) {
        return;
    }
    // Reached by the keyboard, as the dialog manager does it: a text box's text selected, and
    // the focus shown from now on.
    if (spec_.controls[id].kind == ControlKind::TextBox) {
        SendMessageW(controls_[id], EM_SETSEL, 0, -1);
    }
    SendMessageW(window_.get(), WM_CHANGEUISTATE, MAKEWPARAM(UIS_CLEAR, UISF_HIDEFOCUS), 0);
}

void FormWindow::press(ControlId id) {
    if (spec_.controls[id].kind == ControlKind::OptionButton) {
        // Chosen as by a click, which gives it the focus too.
        SendMessageW(controls_[id], BM_CLICK, 0, 0);
        return;
    }
    SendMessageW(window_.get(), WM_COMMAND, MAKEWPARAM(controlCommand(id), BN_CLICKED),
                 reinterpret_cast<LPARAM>(controls_[id]));
}

void FormWindow::openMenu(MenuId /*title*/, char32_t key) {
    // As the window opens a menu for its own Alt+letter.
    SendMessageW(window_.get(), WM_SYSCOMMAND, SC_KEYMENU, static_cast<LPARAM>(key));
}

void FormWindow::restoreFocus() {
    const std::optional<ControlId> kept = idOf(focus_);
    if (kept && available(*kept)) {
        SetFocus(focus_);
        return;
    }
    keyboard_.focusFirst(*this);
}

bool FormWindow::keyMessage(const MSG& message) {
    switch (message.message) {
        case WM_KEYDOWN: {
            if (message.wParam == VK_TAB && !held(VK_CONTROL) && !held(VK_MENU)) {
                keyboard_.tab(held(VK_SHIFT) ? TabDirection::Backward : TabDirection::Forward,
                              *this);
                return true;
            }
            const std::optional<Arrow> arrow = toArrow(message.wParam);
            // Outside the grid an arrow key is the control's own.
            return arrow && !held(VK_SHIFT) && !held(VK_CONTROL) && keyboard_.arrow(*arrow, *this);
        }
        case WM_SYSCHAR:
            if (message.wParam == L' ') {
                return false;  // Alt+Space opens the system menu
            }
            // Alt+character, or a character typed while no control has the focus; nothing
            // happens when it is no access key.
            keyboard_.accessKey({.character = static_cast<char32_t>(message.wParam),
                                 .alt = (message.lParam & kAltDown) != 0,
                                 .control = held(VK_CONTROL)},
                                *this);
            return true;
        case WM_CHAR: {
            // Only a text box takes characters; on any other control a character is nothing,
            // where the dialog manager would take it for an access key.
            const std::optional<ControlId> focus = focused();
            return !focus || spec_.controls[*focus].kind != ControlKind::TextBox;
        }
        default:
            return false;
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
    // Nothing may be thrown through the system's code that called this procedure.
    try {
        return self->handleMessage(message, wParam, lParam);
    } catch (const std::exception& error) {
        fail(error.what(), 0);
    }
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
            const std::optional<ControlId> over = idOf(reinterpret_cast<HWND>(wParam));
            if (over && pointers_[*over] && LOWORD(lParam) == HTCLIENT) {
                SetCursor(pointers_[*over].get());
                return TRUE;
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
            const ControlKind kind = spec_.controls[control].kind;
            if (kind == ControlKind::OptionButton && code == BN_CLICKED) {
                // Heard once, when the button has become the chosen one: an option button also
                // reports a click when it merely gets the focus.
                if (chosen_ == control ||
                    SendMessageW(controls_[control], BM_GETCHECK, 0, 0) != BST_CHECKED) {
                    return 0;
                }
                chosen_ = control;
                for (ControlId other = 0; other < controls_.size(); ++other) {
                    if (other != control &&
                        spec_.controls[other].kind == ControlKind::OptionButton) {
                        SendMessageW(controls_[other], BM_SETCHECK, BST_UNCHECKED, 0);
                    }
                }
                events_.clicked(control);
                return 0;
            }
            // BN_CLICKED and STN_CLICKED are both 0. A label reports the second of two quick
            // clicks as a double click, which is a click all the same.
            if (code == BN_CLICKED || (code == STN_DBLCLK && kind == ControlKind::Label)) {
                events_.clicked(control);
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
                if (focus != nullptr && IsChild(self, focus) != FALSE) {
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
    keyboard_.setCaption(id, caption);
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
    // The window without owner is the program's first: it shows as the process was asked to
    // show its first window (normal, minimised, maximised).
    const bool first = !shown_ && GetWindow(window_.get(), GW_OWNER) == nullptr;
    ShowWindow(window_.get(), first ? SW_SHOWDEFAULT : SW_SHOW);
    if (first) {
        UpdateWindow(window_.get());
    }
    shown_ = true;
    SetForegroundWindow(window_.get());
}

NativeHandle FormWindow::nativeHandle() const {
    return reinterpret_cast<NativeHandle>(window_.get());
}

}  // namespace sumora::toolkit::win32
