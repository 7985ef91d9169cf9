// Looks into and drives Sumora's windows from another process under Wine, where they are not
// on any accessibility bus: finds a window by its title, lists its controls with their places
// and texts, clicks buttons, chooses menu commands, sets and reads texts, measures captions.
//
// Usage: sumora_driver COMMAND ARGS [; COMMAND ARGS ...]
//        sumora_driver --serve      one command a line on standard input, its arguments
//                                   separated by tabs, until the input ends
//   dump FORM TITLE                  the window, then one line per control in z-order
//   click FORM TITLE CONTROL         BM_CLICK, as a mouse click does
//   menu FORM TITLE ITEM             the menu command, as choosing the item does
//   settext FORM TITLE CONTROL TEXT  WM_SETTEXT
//   text FORM TITLE CONTROL          the text, as WM_GETTEXT gives it
//   focus FORM TITLE                 the control with the keyboard focus, or "-"
//   altchar TITLE CHARACTER          Alt+CHARACTER as the system queues it for the control with
//                                    the focus (for keys that the window manager takes itself)
//   count TITLE                      how many visible top-level windows have this title
//   sync                             returns once the program has handled all the input that
//                                    reached it before the command
//   texts TITLE                      the texts of a window's children, one JSON list (a
//                                    message box's words)
//   fit FORM TITLE                   every caption's extent in the control's own font, and
//                                    the room that the control leaves it
//   state                            the main window as the random walk and the conformance
//                                    table check it
//   watch FORM TITLE CONTROL         from now on counts the value changes that the control
//                                    reports to assistive technology (EVENT_OBJECT_VALUECHANGE)
//   changes N                        waits up to ten seconds for the count to reach N, then
//                                    gives the count
// FORM names the layout (frmSumora, frmAbout, or layout_probe's frmProbe) that gives the
// controls their names. Every
// command prints one line; a failing command prints "error: ...", and ends the driver with
// exit status 1 unless it serves.

#include <windows.h>

#include <array>
#include <chrono>
#include <cmath>
#include <iostream>
#include <map>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "tests/win32/layout_probe_window.h"
#include "ui/about_window/about_window_layout.h"
#include "ui/main_window/main_window_layout.h"
#include "ui/toolkit/win32/command_ids.h"
#include "ui/toolkit/win32/fonts.h"
#include "ui/toolkit/win32/wide_text.h"

namespace {

using sumora::toolkit::ControlKind;
using sumora::toolkit::ControlSpec;
using sumora::toolkit::WindowSpec;
using sumora::toolkit::win32::controlCommand;
using sumora::toolkit::win32::kControlCommandBase;
using sumora::toolkit::win32::menuCommand;
using sumora::toolkit::win32::narrow;
using sumora::toolkit::win32::widen;

const WindowSpec& layoutOf(const std::string& form) {
    static const std::map<std::string, WindowSpec> layouts{
        {std::string(sumora::main_window::kFormName), sumora::main_window::mainWindowLayout()},
        {std::string(sumora::about_window::kFormName), sumora::about_window::aboutLayout()},
        {"frmProbe", sumora::tests::layoutProbeWindow()},
    };
    return layouts.at(form);
}

HWND findWindow(const std::string& title) {
    const HWND window = FindWindowW(nullptr, widen(title).c_str());
    if (window == nullptr) {
        throw std::runtime_error("no window titled \"" + title + "\"");
    }
    return window;
}

HWND findControl(const std::string& form, const std::string& title, const std::string& name) {
    const HWND control = GetDlgItem(
        findWindow(title), controlCommand(sumora::toolkit::controlId(layoutOf(form), name)));
    if (control == nullptr) {
        throw std::runtime_error("no control " + name);
    }
    return control;
}

// WM_GETTEXT, since GetWindowText does not read another process's edit controls. Each message
// to another process is a round trip, so a short text takes one.
std::string textOf(HWND window) {
    std::array<wchar_t, 64> shortText{};
    const auto copied = SendMessageW(window, WM_GETTEXT, shortText.size(),
                                     reinterpret_cast<LPARAM>(shortText.data()));
    if (static_cast<std::size_t>(copied) + 1 < shortText.size()) {
        return narrow(std::wstring_view(shortText.data(), static_cast<std::size_t>(copied)));
    }
    const auto length = SendMessageW(window, WM_GETTEXTLENGTH, 0, 0);
    std::wstring text(static_cast<std::size_t>(length) + 1, L'\0');
    const auto all = SendMessageW(window, WM_GETTEXT, static_cast<WPARAM>(length + 1),
                                  reinterpret_cast<LPARAM>(text.data()));
    text.resize(static_cast<std::size_t>(all));
    return narrow(text);
}

// The text that the system keeps for a window that is not a text box, read without a message
// to the window's process.
std::string captionOf(HWND window) {
    std::array<wchar_t, 256> text{};
    const int length = GetWindowTextW(window, text.data(), static_cast<int>(text.size()));
    return narrow(std::wstring_view(text.data(), static_cast<std::size_t>(length)));
}

std::string className(HWND window) {
    std::array<wchar_t, 64> name{};
    GetClassNameW(window, name.data(), static_cast<int>(name.size()));
    return narrow(name.data());
}

// A JSON string.
std::string quoted(const std::string& text) {
    std::string out = "\"";
    for (const char c : text) {
        if (c == '"' || c == '\\') {
            out += '\\';
            out += c;
        } else if (static_cast<unsigned char>(c) < 0x20) {
            constexpr std::string_view kHex = "0123456789abcdef";
            const auto code = static_cast<unsigned char>(c);
            out += "\\u00";
            out += kHex[code / 16U];
            out += kHex[code % 16U];
        } else {
            out += c;
        }
    }
    return out + "\"";
}

std::string boolean(bool value) {
    return value ? "true" : "false";
}

std::string rectJson(const RECT& r) {
    return "[" + std::to_string(r.left) + "," + std::to_string(r.top) + "," +
           std::to_string(r.right - r.left) + "," + std::to_string(r.bottom - r.top) + "]";
}

// The window's controls, indexed as the layout lists them: one walk over the children, which
// under Wine is much quicker than looking each one up by its id.
std::vector<HWND> controlsOf(HWND window, const WindowSpec& spec) {
    std::vector<HWND> controls(spec.controls.size(), nullptr);
    for (HWND child = GetWindow(window, GW_CHILD); child != nullptr;
         child = GetWindow(child, GW_HWNDNEXT)) {
        const int index = GetDlgCtrlID(child) - kControlCommandBase;
        if (index >= 0 && static_cast<std::size_t>(index) < controls.size()) {
            controls[static_cast<std::size_t>(index)] = child;
        }
    }
    for (std::size_t id = 0; id < controls.size(); ++id) {
        if (controls[id] == nullptr) {
            throw std::runtime_error("no control " + spec.controls[id].name);
        }
    }
    return controls;
}

std::string nameOf(const WindowSpec& spec, HWND control) {
    const int index = GetDlgCtrlID(control) - kControlCommandBase;
    if (index < 0 || static_cast<std::size_t>(index) >= spec.controls.size()) {
        return "?";
    }
    return spec.controls[static_cast<std::size_t>(index)].name;
}

POINT clientOrigin(HWND window) {
    POINT origin{0, 0};
    ClientToScreen(window, &origin);
    return origin;
}

// A control's rectangle in its window's client coordinates.
RECT placeOf(HWND window, HWND control) {
    const POINT origin = clientOrigin(window);
    RECT r{};
    GetWindowRect(control, &r);
    OffsetRect(&r, -origin.x, -origin.y);
    return r;
}

std::string dump(const std::string& form, const std::string& title) {
    const WindowSpec& spec = layoutOf(form);
    const HWND window = findWindow(title);
    RECT outer{};
    GetWindowRect(window, &outer);
    RECT client{};
    GetClientRect(window, &client);
    const POINT origin = clientOrigin(window);
    OffsetRect(&client, origin.x, origin.y);
    const auto style = static_cast<unsigned long>(GetWindowLongPtrW(window, GWL_STYLE));
    const auto exStyle = static_cast<unsigned long>(GetWindowLongPtrW(window, GWL_EXSTYLE));
    std::string out = "{\"title\":" + quoted(textOf(window)) + ",\"frame\":" + rectJson(outer) +
                      ",\"client\":" + rectJson(client) + ",\"style\":" + std::to_string(style) +
                      ",\"exstyle\":" + std::to_string(exStyle) +
                      ",\"owned\":" + boolean(GetWindow(window, GW_OWNER) != nullptr) +
                      ",\"menu\":" + boolean(GetMenu(window) != nullptr) + ",\"controls\":[";
    bool first = true;
    for (HWND child = GetWindow(window, GW_CHILD); child != nullptr;
         child = GetWindow(child, GW_HWNDNEXT)) {
        const auto childStyle = static_cast<unsigned long>(GetWindowLongPtrW(child, GWL_STYLE));
        const auto childEx = static_cast<unsigned long>(GetWindowLongPtrW(child, GWL_EXSTYLE));
        const bool isButton = className(child) == "Button";
        out += std::string(first ? "" : ",") + "{\"name\":" + quoted(nameOf(spec, child)) +
               ",\"class\":" + quoted(className(child)) + ",\"text\":" + quoted(textOf(child)) +
               ",\"rect\":" + rectJson(placeOf(window, child)) +
               ",\"style\":" + std::to_string(childStyle) +
               ",\"exstyle\":" + std::to_string(childEx) +
               ",\"parent_is_window\":" + boolean(GetParent(child) == window) + ",\"checked\":" +
               boolean(isButton && SendMessageW(child, BM_GETCHECK, 0, 0) == BST_CHECKED) + "}";
        first = false;
    }
    return out + "]}";
}

GUITHREADINFO threadInfo(HWND window) {
    GUITHREADINFO info{};
    info.cbSize = sizeof info;
    if (GetGUIThreadInfo(GetWindowThreadProcessId(window, nullptr), &info) == FALSE) {
        throw std::runtime_error("no thread information for the window");
    }
    return info;
}

std::string focusOf(const std::string& form, HWND window) {
    const GUITHREADINFO info = threadInfo(window);
    if (info.hwndFocus == nullptr || GetParent(info.hwndFocus) != window) {
        return "-";
    }
    return nameOf(layoutOf(form), info.hwndFocus);
}

int countWindows(const std::string& title) {
    struct Search {
        std::wstring title;
        int count = 0;
    } search{widen(title)};
    EnumWindows(
        [](HWND window, LPARAM data) -> BOOL {
            auto* s = reinterpret_cast<Search*>(data);
            std::array<wchar_t, 256> text{};
            GetWindowTextW(window, text.data(), static_cast<int>(text.size()));
            if (IsWindowVisible(window) != FALSE && s->title == text.data()) {
                ++s->count;
            }
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&search));
    return search.count;
}

// The program's windows by their part rather than their title, which changes: the main window
// owns the About window.
struct ProgramWindows {
    HWND main = nullptr;
    HWND about = nullptr;
};

ProgramWindows programWindows() {
    ProgramWindows found;
    EnumWindows(
        [](HWND window, LPARAM data) -> BOOL {
            auto* windows = reinterpret_cast<ProgramWindows*>(data);
            if (className(window) == "SumoraForm") {
                (GetWindow(window, GW_OWNER) == nullptr ? windows->main : windows->about) = window;
            }
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&found));
    return found;
}

// Input reaches a window's thread as hardware messages, which it takes only when no message
// that was sent or posted to it is waiting, and a window is painted only when no input is
// waiting either. So once a region invalidated after the input has been painted, the input
// has been handled. The message sent first has the thread take in what the X server holds for
// it.
std::string sync(HWND window) {
    constexpr UINT kPatienceMs = 20000;
    DWORD_PTR ignored = 0;
    if (SendMessageTimeoutW(window, WM_NULL, 0, 0, SMTO_NORMAL, kPatienceMs, &ignored) == 0) {
        throw std::runtime_error("the window does not answer");
    }
    const RECT pixel{0, 0, 1, 1};
    InvalidateRect(window, &pixel, FALSE);
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(kPatienceMs);
    while (GetUpdateRect(window, nullptr, FALSE) != FALSE) {
        if (std::chrono::steady_clock::now() > deadline || IsWindow(window) == FALSE) {
            throw std::runtime_error("the window was not painted");
        }
        // Painting sends another process no message or event to wait on: the update region
        // is polled, a millisecond apart so as not to take a core from the program.
        Sleep(1);
    }
    return "ok";
}

// The dots per inch at which the window was built: its client area's width in pixels against
// the layout's width in twips.
int dpiOf(HWND window, const WindowSpec& spec) {
    RECT client{};
    GetClientRect(window, &client);
    return static_cast<int>(std::lround(client.right * 1440.0 / spec.clientWidth));
}

// The room that a control leaves its caption, by the standard look of each kind: a push
// button's border and focus frame, an option button's round box and the gap after it, the inset
// of a frame's caption. A label's text has the whole label.
SIZE roomFor(const ControlSpec& control, const RECT& place, int dpi) {
    const auto scaled = [dpi](int pixels) { return MulDiv(pixels, dpi, 96); };
    const LONG width = place.right - place.left;
    const LONG height = place.bottom - place.top;
    switch (control.kind) {
        case ControlKind::CommandButton:
            return {width - scaled(6), height - scaled(4)};
        case ControlKind::OptionButton:
            return {width - scaled(13 + 4), height};
        case ControlKind::Frame:
            return {width - 2 * scaled(7), height};
        case ControlKind::Label:
        case ControlKind::TextBox:
            break;
    }
    return {width, height};
}

std::string fit(const std::string& form, const std::string& title) {
    const WindowSpec& spec = layoutOf(form);
    const HWND window = findWindow(title);
    const int dpi = dpiOf(window, spec);
    const std::vector<HWND> controls = controlsOf(window, spec);
    const HDC dc = CreateCompatibleDC(nullptr);
    std::string out = "{\"dpi\":" + std::to_string(dpi) + ",\"captions\":[";
    bool first = true;
    for (sumora::toolkit::ControlId id = 0; id < spec.controls.size(); ++id) {
        const ControlSpec& control = spec.controls[id];
        const HWND child = controls[id];
        const std::wstring caption = widen(textOf(child));
        if (control.kind == ControlKind::TextBox || caption.empty()) {
            continue;
        }
        const RECT place = placeOf(window, child);
        const SIZE room = roomFor(control, place, dpi);
        sumora::toolkit::win32::WindowFonts fonts = sumora::toolkit::win32::windowFonts(dpi);
        const HGDIOBJ previous = SelectObject(dc, fonts.of(control.font).get());
        UINT flags = DT_CALCRECT;
        if (control.kind == ControlKind::Label) {
            flags |= DT_NOPREFIX | (control.wordWrap ? DT_WORDBREAK : DT_SINGLELINE);
        } else {
            flags |= DT_SINGLELINE;
        }
        // With DT_WORDBREAK a word wider than the room widens the rectangle, which then shows.
        RECT needed{0, 0, room.cx, 0};
        DrawTextW(dc, caption.c_str(), static_cast<int>(caption.size()), &needed, flags);
        SelectObject(dc, previous);
        out += std::string(first ? "" : ",") + "{\"name\":" + quoted(control.name) +
               ",\"text\":" + quoted(narrow(caption)) + ",\"needed\":[" +
               std::to_string(needed.right) + "," + std::to_string(needed.bottom) + "],\"room\":[" +
               std::to_string(room.cx) + "," + std::to_string(room.cy) + "]}";
        first = false;
    }
    DeleteDC(dc);
    return out + "]}";
}

std::string state() {
    const ProgramWindows windows = programWindows();
    if (windows.main == nullptr) {
        return "{\"running\":false}";
    }
    const WindowSpec& spec = layoutOf("frmSumora");
    const std::vector<HWND> controls = controlsOf(windows.main, spec);
    const auto control = [&](const std::string& name) {
        return controls[sumora::toolkit::controlId(spec, name)];
    };
    std::string checked;
    for (const char* option : {"optAddition", "optSubtract", "optMult", "optDiv"}) {
        if (SendMessageW(control(option), BM_GETCHECK, 0, 0) == BST_CHECKED) {
            checked += std::string(checked.empty() ? "" : ",") + quoted(option);
        }
    }
    std::string captions;
    for (int row = 1; row <= sumora::main_window::kGridSize; ++row) {
        for (int column = 1; column <= sumora::main_window::kGridSize; ++column) {
            captions +=
                std::string(captions.empty() ? "" : ",") +
                quoted(captionOf(control(sumora::main_window::gridButtonName(row, column))));
        }
    }
    const GUITHREADINFO info = threadInfo(windows.main);
    const bool aboutShown = windows.about != nullptr && IsWindowVisible(windows.about) != FALSE;
    // The program's window that is active in its thread, and the one that the system gives
    // the keyboard (the foreground window), each as its form's name or "-".
    const auto formOf = [&windows](HWND window) -> std::string {
        if (window != nullptr && window == windows.main) {
            return "frmSumora";
        }
        if (window != nullptr && window == windows.about) {
            return "frmAbout";
        }
        return "-";
    };
    const std::string active = formOf(info.hwndActive);
    const std::string foreground = formOf(GetForegroundWindow());
    std::string focus = "-";
    if (info.hwndFocus != nullptr && GetParent(info.hwndFocus) == windows.main) {
        focus = nameOf(spec, info.hwndFocus);
    } else if (info.hwndFocus != nullptr && GetParent(info.hwndFocus) == windows.about) {
        focus = nameOf(layoutOf("frmAbout"), info.hwndFocus);
    }
    RECT aboutFrame{};
    if (aboutShown) {
        GetWindowRect(windows.about, &aboutFrame);
    }
    const DWORD menuModes = GUI_INMENUMODE | GUI_POPUPMENUMODE | GUI_SYSTEMMENUMODE;
    return R"({"running":true,"title":)" + quoted(captionOf(windows.main)) + ",\"checked\":[" +
           checked + "],\"captions\":[" + captions +
           "],\"guess_enabled\":" + boolean(IsWindowEnabled(control("txtYourGuess")) != FALSE) +
           ",\"guess\":" + quoted(textOf(control("txtYourGuess"))) +
           ",\"result\":" + quoted(textOf(control("txtResult"))) + ",\"active\":" + quoted(active) +
           ",\"foreground\":" + quoted(foreground) + ",\"focus\":" + quoted(focus) +
           ",\"about\":" + boolean(aboutShown) + ",\"about_frame\":" + rectJson(aboutFrame) +
           ",\"menu_mode\":" + boolean((info.flags & menuModes) != 0) + "}";
}

// The control whose value changes are counted, and the count: the hook's callback runs on this
// thread, while it waits for messages.
struct ValueChanges {
    HWND control = nullptr;
    int count = 0;
    HWINEVENTHOOK hook = nullptr;
};
ValueChanges& valueChanges() {
    static ValueChanges changes;
    return changes;
}

void CALLBACK valueChanged(HWINEVENTHOOK /*hook*/, DWORD /*event*/, HWND window, LONG object,
                           LONG /*child*/, DWORD /*thread*/, DWORD /*time*/) {
    ValueChanges& changes = valueChanges();
    if (window == changes.control && object == OBJID_CLIENT) {
        ++changes.count;
    }
}

std::string watch(HWND control) {
    ValueChanges& changes = valueChanges();
    if (changes.hook == nullptr) {
        DWORD process = 0;
        GetWindowThreadProcessId(control, &process);
        changes.hook = SetWinEventHook(EVENT_OBJECT_VALUECHANGE, EVENT_OBJECT_VALUECHANGE, nullptr,
                                       &valueChanged, process, 0, WINEVENT_OUTOFCONTEXT);
        if (changes.hook == nullptr) {
            throw std::runtime_error("the value changes cannot be watched");
        }
    }
    changes.control = control;
    changes.count = 0;
    return "ok";
}

// The events come as messages to this thread: it takes them, blocked in between, until the count
// is reached or the time is up.
std::string changes(int wanted) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    ValueChanges& counted = valueChanges();
    while (counted.count < wanted) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
            deadline - std::chrono::steady_clock::now());
        if (left.count() <= 0) {
            break;
        }
        MsgWaitForMultipleObjects(0, nullptr, FALSE, static_cast<DWORD>(left.count()), QS_ALLINPUT);
        MSG message{};
        while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE) != FALSE) {
            DispatchMessageW(&message);
        }
    }
    return std::to_string(counted.count);
}

using Args = std::vector<std::string>;

std::string run(const Args& a) {
    const auto need = [&a](std::size_t n) {
        if (a.size() != n) {
            throw std::runtime_error("wrong number of arguments for " + a.at(0));
        }
    };
    const std::string& command = a.at(0);
    if (command == "dump") {
        need(3);
        return dump(a[1], a[2]);
    }
    if (command == "click") {
        need(4);
        SendMessageW(findControl(a[1], a[2], a[3]), BM_CLICK, 0, 0);
        return "ok";
    }
    if (command == "menu") {
        need(4);
        const auto item = sumora::toolkit::menuId(layoutOf(a[1]), a[3]);
        SendMessageW(findWindow(a[2]), WM_COMMAND, static_cast<WPARAM>(menuCommand(item)), 0);
        return "ok";
    }
    if (command == "settext") {
        need(5);
        const std::wstring text = widen(a[4]);
        SendMessageW(findControl(a[1], a[2], a[3]), WM_SETTEXT, 0,
                     reinterpret_cast<LPARAM>(text.c_str()));
        return "ok";
    }
    if (command == "text") {
        need(4);
        return quoted(textOf(findControl(a[1], a[2], a[3])));
    }
    if (command == "focus") {
        need(3);
        return focusOf(a[1], findWindow(a[2]));
    }
    if (command == "altchar") {
        need(3);
        const HWND window = findWindow(a[1]);
        const HWND focus = threadInfo(window).hwndFocus;
        // The context code's Alt bit, and a repeat count of one.
        constexpr LPARAM kAltDown = (LPARAM{1} << 29U) | 1;
        if (PostMessageW(focus != nullptr ? focus : window, WM_SYSCHAR, widen(a[2]).at(0),
                         kAltDown) == FALSE) {
            throw std::runtime_error("the key could not be queued");
        }
        return "ok";
    }
    if (command == "count") {
        need(2);
        return std::to_string(countWindows(a[1]));
    }
    if (command == "sync") {
        need(1);
        const HWND main = programWindows().main;
        if (main == nullptr) {
            throw std::runtime_error("the program has no window");
        }
        return sync(main);
    }
    if (command == "texts") {
        need(2);
        std::string texts;
        for (HWND child = GetWindow(findWindow(a[1]), GW_CHILD); child != nullptr;
             child = GetWindow(child, GW_HWNDNEXT)) {
            texts += std::string(texts.empty() ? "" : ",") + quoted(textOf(child));
        }
        return "[" + texts + "]";
    }
    if (command == "fit") {
        need(3);
        return fit(a[1], a[2]);
    }
    if (command == "state") {
        need(1);
        return state();
    }
    if (command == "watch") {
        need(4);
        return watch(findControl(a[1], a[2], a[3]));
    }
    if (command == "changes") {
        need(2);
        return changes(std::stoi(a[1]));
    }
    throw std::runtime_error("unknown command " + command);
}

// Runs one command and prints its one line; false when it failed.
bool runAndPrint(const Args& command) {
    try {
        if (command.empty()) {
            throw std::runtime_error("empty command");
        }
        std::cout << run(command) << '\n' << std::flush;
        return true;
    } catch (const std::exception& e) {
        std::cout << "error: " << e.what() << '\n' << std::flush;
        return false;
    }
}

Args splitAtTabs(const std::string& line) {
    Args args(1);
    for (const char c : line) {
        if (c == '\t') {
            args.emplace_back();
        } else if (c != '\r') {
            args.back() += c;
        }
    }
    return args;
}

}  // namespace

int main(int argc, char** argv) {
    const std::span<char*> all(argv, static_cast<std::size_t>(argc));
    const std::vector<std::string> arguments(all.begin() + 1, all.end());
    if (arguments == std::vector<std::string>{"--serve"}) {
        std::string line;
        while (std::getline(std::cin, line)) {
            runAndPrint(splitAtTabs(line));
        }
        return 0;
    }
    std::vector<Args> commands(1);
    for (const std::string& argument : arguments) {
        if (argument == ";") {
            commands.emplace_back();
        } else {
            commands.back().push_back(argument);
        }
    }
    for (const Args& command : commands) {
        if (!runAndPrint(command)) {
            return 1;
        }
    }
    return 0;
}
