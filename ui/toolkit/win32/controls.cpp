#include "ui/toolkit/win32/controls.h"

#include <uxtheme.h>

#include "ui/toolkit/stacking_order.h"
#include "ui/toolkit/win32/command_ids.h"
#include "ui/toolkit/win32/failure.h"
#include "ui/toolkit/win32/painted_controls.h"
#include "ui/toolkit/win32/wide_text.h"

namespace sumora::toolkit::win32 {

namespace {

struct ControlClass {
    const wchar_t* name;
    DWORD style;
    DWORD exStyle;
};

ControlClass controlClass(const ControlSpec& c) {
    switch (c.kind) {
        case ControlKind::CommandButton:
            // No default push button: the core gives Enter to the focused one. BS_NOTIFY: the
            // button reports the focus it takes (BN_SETFOCUS), and a double click as one.
            return {L"BUTTON", BS_PUSHBUTTON | BS_NOTIFY | WS_TABSTOP, 0};
        case ControlKind::OptionButton:
            // Not an automatic one: the window checks the option that the core chose.
            return {L"BUTTON", BS_RADIOBUTTON | BS_NOTIFY, 0};
        case ControlKind::TextBox: {
            const auto align = byAlignment<DWORD>(c.alignment, ES_LEFT, ES_RIGHT, ES_CENTER);
            return {L"EDIT", align | ES_AUTOHSCROLL | WS_TABSTOP, WS_EX_CLIENTEDGE};
        }
        case ControlKind::Frame:
            return {L"BUTTON", BS_GROUPBOX, 0};
        case ControlKind::Label:
            break;
    }
    const DWORD left = c.wordWrap ? SS_LEFT : SS_LEFTNOWORDWRAP;
    // A label shows its caption as it is: an "&" in it is an "&", not an access key.
    return {L"STATIC",
            byAlignment<DWORD>(c.alignment, left, SS_RIGHT, SS_CENTER) | SS_NOTIFY | SS_NOPREFIX,
            0};
}

// What a kind needs once it exists; false when the system refuses it.
bool finish(HWND child, const ControlSpec& c) {
    switch (c.kind) {
        case ControlKind::OptionButton:
            // Windows reports a click when an unchecked option merely gets the focus; only a
            // click, the space bar or the core's press may choose one.
            SendMessageW(child, BM_SETDONTCLICK, TRUE, 0);
            // A themed option button draws its caption in the theme's colour; without a theme it
            // takes the colours that the window hands it. Wine reports an error for the empty
            // names and drops the theme all the same, so the outcome shows only on the screen.
            if (c.foreground || c.background) {
                static_cast<void>(SetWindowTheme(child, L"", L""));
            }
            return true;
        case ControlKind::TextBox:
            SendMessageW(child, EM_SETLIMITTEXT, 0, 0);
            [[fallthrough]];
        case ControlKind::Frame:
            return paintHere(child, c);
        case ControlKind::CommandButton:
        case ControlKind::Label:
            break;
    }
    return true;
}

}  // namespace

HWND createControl(HWND window, const WindowSpec& spec, ControlId id) {
    const ControlSpec& c = spec.controls.at(id);
    const ControlClass cls = controlClass(c);
    const DWORD style = WS_CHILD | WS_CLIPSIBLINGS | cls.style | (c.visible ? WS_VISIBLE : 0) |
                        (c.enabled ? 0 : WS_DISABLED);
    const HWND child =
        CreateWindowExW(cls.exStyle, cls.name, widen(c.caption).c_str(), style, 0, 0, 0, 0, window,
                        reinterpret_cast<HMENU>(static_cast<INT_PTR>(controlCommand(id))),
                        GetModuleHandleW(nullptr), nullptr);
    if (child == nullptr || !finish(child, c)) {
        failWithLastError("could not create the control " + c.name + " of " + spec.name);
    }
    return child;
}

void stackControls(const WindowSpec& spec, const std::vector<HWND>& controls) {
    // Each one brought to the top, from the back to the front: the last is the frontmost.
    for (const ControlId id : stackingOrder(spec)) {
        SetWindowPos(controls[id], HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    }
}

}  // namespace sumora::toolkit::win32
