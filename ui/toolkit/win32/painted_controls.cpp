/*
 * Takes over the painting of group boxes and disabled text boxes by subclassing them, and leaves
 * their other messages to the system. On WM_PAINT, prepare asks the parent for colours, selects
 * the control's font and fills the background; then the painter for the control's kind draws on
 * that canvas. The paint handler puts the old font back before it ends the painting.
 */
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
void paintFrame(HWND frame, HDC dc, const Canvas& canvas) {
    TEXTMETRICW metrics{};
    GetTextMetricsW(dc, &metrics);
    const std::wstring caption = windowText(frame);
    RECT border = canvas.client;
    // With a text height of 16 the border starts 8 pixels down, level with the middle of the
    // caption. Without a caption it starts at the top.
    border.top += caption.empty() ? 0 : metrics.tmHeight / 2;
    DrawEdge(dc, &border, EDGE_ETCHED, BF_RECT);
    // 7 pixels at 96 DPI, 14 at 192.
    const int inset = MulDiv(7, dpiForWindow(frame), kDefaultDpi);
    RECT text{canvas.client.left + inset, canvas.client.top, canvas.client.right - inset,
              canvas.client.top + metrics.tmHeight};
    SetBkMode(dc, OPAQUE);
    // Without DT_NOPREFIX, an & in the caption marks the access key and is not drawn itself.
    DrawTextW(dc, caption.c_str(), static_cast<int>(caption.size()), &text, DT_SINGLELINE);
}

// The text where the EDIT control puts it, in the system's grey where that is readable on the
// field, else in the colour nearest to it that is.
void paintDisabledText(HWND box, HDC dc, const Canvas& canvas) {
    LOGBRUSH field{};
    // Reads the colour back out of the brush, so the text is matched to the field actually
    // painted.
    GetObjectW(canvas.background, sizeof field, &field);
    const StateColours colours = stateColours({.disabledField = field.lbColor,
                                               .disabledText = GetSysColor(COLOR_GRAYTEXT),
                                               .text = GetSysColor(COLOR_WINDOWTEXT),
                                               .highlight = GetSysColor(COLOR_HIGHLIGHT),
                                               .highlightText = GetSysColor(COLOR_HIGHLIGHTTEXT)});
    // Replaces whatever text colour the parent set during prepare.
    SetTextColor(dc, colours.disabledText);
    SetBkMode(dc, TRANSPARENT);
    RECT text{};
    SendMessageW(box, EM_GETRECT, 0, reinterpret_cast<LPARAM>(&text));
    const auto style = GetWindowLongPtrW(box, GWL_STYLE);
    // ES_LEFT is 0 and has no bit to test, so left is what remains.
    const UINT align = (style & ES_RIGHT) != 0    ? DT_RIGHT
                       : (style & ES_CENTER) != 0 ? DT_CENTER
                                                  : DT_LEFT;
    const std::wstring shown = windowText(box);
    // DT_NOPREFIX keeps typed text as it is: "A&B" shows its ampersand.
    DrawTextW(dc, shown.c_str(), static_cast<int>(shown.size()), &text,
              DT_SINGLELINE | DT_NOPREFIX | align);
}

// The values serve as subclass ids and come back to paintedHere as kind.
enum class Painted : UINT_PTR { Frame, DisabledText };

LRESULT CALLBACK paintedHere(HWND control, UINT message, WPARAM wParam, LPARAM lParam,
                             UINT_PTR kind, DWORD_PTR /*data*/) {
    // Whether a text box is enabled is asked at each message, so once enabled it paints itself
    // again without the subclass being removed.
    const bool frame = kind == static_cast<UINT_PTR>(Painted::Frame);
    if (message == WM_NCDESTROY) {
        // The subclass has to go before the window does. The message still continues to
        // DefSubclassProc, so the control can clean up.
        RemoveWindowSubclass(control, &paintedHere, kind);
    } else if (frame || IsWindowEnabled(control) == FALSE) {
        if (message == WM_ERASEBKGND) {
            return 1;  // WM_PAINT fills it
        }
        if (message == WM_PAINT) {
            PAINTSTRUCT painting{};
            const HDC dc = BeginPaint(control, &painting);
            const Canvas canvas = prepare(control, dc);
            (frame ? paintFrame : paintDisabledText)(control, dc, canvas);
            // The font belongs to the window and must not stay selected in a dc that is given
            // back.
            SelectObject(dc, canvas.previousFont);
            EndPaint(control, &painting);
            return 0;
        }
    }
    return DefSubclassProc(control, message, wParam, lParam);
}

}  // namespace

// A repeated call for the same control does not stack a second subclass, as procedure and id are
// the same. False means the control keeps its own painting.
bool paintFrameHere(HWND groupBox) {
    return SetWindowSubclass(groupBox, &paintedHere, static_cast<UINT_PTR>(Painted::Frame), 0) !=
           FALSE;
}

bool paintDisabledTextHere(HWND textBox) {
    return SetWindowSubclass(textBox, &paintedHere, static_cast<UINT_PTR>(Painted::DisabledText),
                             0) != FALSE;
}

}  // namespace sumora::toolkit::win32
