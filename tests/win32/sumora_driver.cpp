// Looks into and drives Sumora's windows from another process under Wine, where they are not
// on any accessibility bus: finds a window by its title, lists its controls with their places
// and texts, clicks buttons, chooses menu commands, sets and reads texts.
//
// Usage: sumora_driver COMMAND ARGS [; COMMAND ARGS ...]
//   dump FORM TITLE                  the window, then one line per control in z-order
//   click FORM TITLE CONTROL         BM_CLICK, as a mouse click does
//   menu FORM TITLE ITEM             the menu command, as choosing the item does
//   settext FORM TITLE CONTROL TEXT  WM_SETTEXT
//   text FORM TITLE CONTROL          the text, as WM_GETTEXT gives it
//   focus FORM TITLE                 the control with the keyboard focus, or "-"
//   count TITLE                      how many visible top-level windows have this title
// FORM names the layout (frmSumora or frmAbout) that gives the controls their names. Every
// command prints one line; a failing command prints "error: ..." and the driver exits with 1.

#include <windows.h>

#include <cstdio>
#include <functional>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "ui/about_window/about_window_layout.h"
#include "ui/main_window/main_window_layout.h"
#include "ui/toolkit/win32/command_ids.h"
#include "ui/toolkit/win32/wide_text.h"

namespace {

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

// WM_GETTEXT, since GetWindowText does not read another process's edit controls.
std::string textOf(HWND window) {
    const auto length = SendMessageW(window, WM_GETTEXTLENGTH, 0, 0);
    std::wstring text(static_cast<std::size_t>(length) + 1, L'\0');
    const auto copied = SendMessageW(window, WM_GETTEXT, static_cast<WPARAM>(length + 1),
                                     reinterpret_cast<LPARAM>(text.data()));
    text.resize(static_cast<std::size_t>(copied));
    return narrow(text);
}

std::string className(HWND window) {
    wchar_t name[64] = {};
    GetClassNameW(window, name, 64);
    return narrow(name);
}

// A JSON string.
std::string quoted(const std::string& text) {
    std::string out = "\"";
    for (const char c : text) {
        if (c == '"' || c == '\\') {
            out += '\\';
        }
        out += c;
    }
    return out + "\"";
}

std::string rectJson(const RECT& r) {
    return "[" + std::to_string(r.left) + "," + std::to_string(r.top) + "," +
           std::to_string(r.right - r.left) + "," + std::to_string(r.bottom - r.top) + "]";
}

std::string nameOf(const WindowSpec& spec, HWND control) {
    const int index = GetDlgCtrlID(control) - kControlCommandBase;
    if (index < 0 || static_cast<std::size_t>(index) >= spec.controls.size()) {
        return "?";
    }
    return spec.controls[static_cast<std::size_t>(index)].name;
}

std::string dump(const std::string& form, const std::string& title) {
    const WindowSpec& spec = layoutOf(form);
    const HWND window = findWindow(title);
    RECT outer{};
    GetWindowRect(window, &outer);
    RECT client{};
    GetClientRect(window, &client);
    POINT origin{0, 0};
    ClientToScreen(window, &origin);
    OffsetRect(&client, origin.x, origin.y);
    const auto style = static_cast<unsigned long>(GetWindowLongPtrW(window, GWL_STYLE));
    const auto exStyle = static_cast<unsigned long>(GetWindowLongPtrW(window, GWL_EXSTYLE));
    std::string out = "{\"title\":" + quoted(textOf(window)) + ",\"frame\":" + rectJson(outer) +
                      ",\"client\":" + rectJson(client) + ",\"style\":" + std::to_string(style) +
                      ",\"exstyle\":" + std::to_string(exStyle) +
                      ",\"owned\":" + (GetWindow(window, GW_OWNER) ? "true" : "false") +
                      ",\"menu\":" + (GetMenu(window) ? "true" : "false") + ",\"controls\":[";
    bool first = true;
    for (HWND child = GetWindow(window, GW_CHILD); child != nullptr;
         child = GetWindow(child, GW_HWNDNEXT)) {
        RECT r{};
        GetWindowRect(child, &r);
        OffsetRect(&r, -origin.x, -origin.y);
        const auto childStyle = static_cast<unsigned long>(GetWindowLongPtrW(child, GWL_STYLE));
        const auto childEx = static_cast<unsigned long>(GetWindowLongPtrW(child, GWL_EXSTYLE));
        const bool isButton = className(child) == "Button";
        out +=
            std::string(first ? "" : ",") + "{\"name\":" + quoted(nameOf(spec, child)) +
            ",\"class\":" + quoted(className(child)) + ",\"text\":" + quoted(textOf(child)) +
            ",\"rect\":" + rectJson(r) + ",\"style\":" + std::to_string(childStyle) +
            ",\"exstyle\":" + std::to_string(childEx) +
            ",\"parent_is_window\":" + (GetParent(child) == window ? "true" : "false") +
            ",\"checked\":" +
            (isButton && SendMessageW(child, BM_GETCHECK, 0, 0) == BST_CHECKED ? "true" : "false") +
            "}";
        first = false;
    }
    return out + "]}";
}

std::string focusOf(const std::string& form, const std::string& title) {
    const HWND window = findWindow(title);
    GUITHREADINFO info{};
    info.cbSize = sizeof info;
    if (GetGUIThreadInfo(GetWindowThreadProcessId(window, nullptr), &info) == FALSE ||
        info.hwndFocus == nullptr || GetParent(info.hwndFocus) != window) {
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
            wchar_t text[256] = {};
            GetWindowTextW(window, text, 256);
            if (IsWindowVisible(window) && s->title == text) {
                ++s->count;
            }
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&search));
    return search.count;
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
        return focusOf(a[1], a[2]);
    }
    if (command == "count") {
        need(2);
        return std::to_string(countWindows(a[1]));
    }
    throw std::runtime_error("unknown command " + command);
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<Args> commands(1);
    for (int i = 1; i < argc; ++i) {
        if (std::string(argv[i]) == ";") {
            commands.emplace_back();
        } else {
            commands.back().emplace_back(argv[i]);
        }
    }
    for (const Args& command : commands) {
        try {
            if (command.empty()) {
                throw std::runtime_error("empty command");
            }
            std::printf("%s\n", run(command).c_str());
        } catch (const std::exception& e) {
            std::printf("error: %s\n", e.what());
            return 1;
        }
    }
    return 0;
}
