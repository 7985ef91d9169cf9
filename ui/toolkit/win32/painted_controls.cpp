#include "ui/toolkit/win32/painted_controls.h"

#include <commctrl.h>

#include <string>

#include "ui/toolkit/state_colours.h"
#include "ui/toolkit/win32/dpi.h"
#include "ui/toolkit/win32/wide_text.h"

namespace sumora::toolkit::win32 {

namespace {

// The background brush that the window hands the control, selected with the control's font.
struct Canvas {
    // Borrowed from the parent or the system, so nothing here frees it.
    HBRUSH background;
    HGDIOBJ previousFont;
    RECT client;
};

// Sends the parent the message that a static control would send, with the real dc, so text colours
// the parent sets there hold for the drawing that follows.
Canvas prepare(HWND control, HDC dc) {
    Canvas canvas{};
    canvas.background = reinterpret_cast<HBRUSH>(SendMessageW(GetParent(control), WM_CTLCOLORSTATIC,
                                                              reinterpret_cast<WPARAM>(dc),
                                                              reinterpret_cast<LPARAM>(control)));
    if (canvas.background == nullptr) {
        canvas.background = GetSysColorBrush(COLOR_BTNFACE);
    }
    canvas.previousFont =
        SelectObject(dc, reinterpret_cast<HFONT>(SendMessageW(control, WM_GETFONT, 0, 0)));
    GetClientRect(control, &canvas.client);
    // Covers the whole client area, because paintedHere answers WM_ERASEBKGND without erasing.
    FillRect(dc, &canvas.client, canvas.background);
    return canvas;
}

// The etched border, and the caption on its top edge a little in from the corner, on the
// background colour that hides the line beneath it.
void paintFrame(HWND frame, HDC dc, const Canvas& canvas, UINT /*align*/) {
    TEXTMETRICW metrics{};
    GetTextMetricsW(dc, &metrics);
    const std::wstring caption = windowText(frame);
    RECT border = canvas.client;
    border.top += caption.empty() ? 0 : metrics.tmHeight / 2;
    DrawEdge(dc, &border, EDGE_ETCHED, BF_RECT);
    const int inset = MulDiv(7, dpiForWindow(frame), kDefaultDpi);
    RECT text{canvas.client.left + inset, canvas.client.top, canvas.client.right - inset,
              canvas.client.top + metrics.tmHeight};
    SetBkMode(dc, OPAQUE);
    DrawTextW(dc, caption.c_str(), static_cast<int>(caption.size()), &text, DT_SINGLELINE);
}

// The text where the EDIT control puts it (`align`: DT_LEFT, DT_RIGHT or DT_CENTER), in the
// system's grey where that is readable on the field, else in the colour nearest to it that is.
void paintDisabledText(HWND box, HDC dc, const Canvas& canvas, UINT align) {
    LOGBRUSH field{};
    GetObjectW(canvas.background, sizeof field, &field);
    // The highlight is the system's here (menus, selected text): only the text's colour is asked.
    SetTextColor(dc, stateColours({.disabledField = field.lbColor,
                                   .disabledText = GetSysColor(COLOR_GRAYTEXT),
                                   .text = GetSysColor(COLOR_WINDOWTEXT)})
                         .disabledText);
    SetBkMode(dc, TRANSPARENT);
    RECT text{};
    SendMessageW(box, EM_GETRECT, 0, reinterpret_cast<LPARAM>(&text));
    const std::wstring shown = windowText(box);
    DrawTextW(dc, shown.c_str(), static_cast<int>(shown.size()), &text,
              DT_SINGLELINE | DT_NOPREFIX | align);
}

// The subclass of a control painted here, by its kind, with the alignment of its text.
LRESULT CALLBACK paintedHere(HWND control, UINT message, WPARAM wParam, LPARAM lParam,
                             UINT_PTR kind, DWORD_PTR align) {
    const bool frame = kind == static_cast<UINT_PTR>(ControlKind::Frame);
    if (message == WM_NCDESTROY) {
        RemoveWindowSubclass(control, &paintedHere, kind);
    } else if (frame || IsWindowEnabled(control) == FALSE) {
        if (message == WM_ERASEBKGND) {
            return 1;  // WM_PAINT fills it
        }
        if (message == WM_PAINT) {
            PAINTSTRUCT painting{};
            const HDC dc = BeginPaint(control, &painting);
            const Canvas canvas = prepare(control, dc);
            (frame ? paintFrame : paintDisabledText)(control, dc, canvas, static_cast<UINT>(align));
            SelectObject(dc, canvas.previousFont);
            EndPaint(control, &painting);
            return 0;
        }
    }
    return DefSubclassProc(control, message, wParam, lParam);
}

}  // namespace

bool paintHere(HWND control, const ControlSpec& spec) {
    const UINT align = byAlignment<UINT>(spec.alignment, DT_LEFT, DT_RIGHT, DT_CENTER);
    return SetWindowSubclass(control, &paintedHere, static_cast<UINT_PTR>(spec.kind), align) !=
           FALSE;
}

}  // namespace sumora::toolkit::win32
