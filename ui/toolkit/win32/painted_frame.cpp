/*
 * Subclasses a group box so that its own procedure no longer sees WM_PAINT or WM_ERASEBKGND, while
 * other messages still pass on to it. Each paint fetches the parent's brush, the font and the
 * caption afresh, so no state is kept between paints. The drawing order matters: fill, then edge,
 * then the caption over the edge.
 */
#include "ui/toolkit/win32/painted_frame.h"

#include <commctrl.h>

#include <string>

#include "ui/toolkit/win32/dpi.h"
#include "ui/toolkit/win32/wide_text.h"

namespace sumora::toolkit::win32 {

namespace {

void paint(HWND frame, HDC dc) {
    // The parent may also set the text and background colours in dc while it answers, so this must
    // come before the caption is drawn.
    auto* const background = reinterpret_cast<HBRUSH>(
        SendMessageW(GetParent(frame), WM_CTLCOLORSTATIC, reinterpret_cast<WPARAM>(dc),
                     reinterpret_cast<LPARAM>(frame)));
    // Selected before GetTextMetricsW, which measures whichever font the dc holds.
    const HGDIOBJ previous =
        SelectObject(dc, reinterpret_cast<HFONT>(SendMessageW(frame, WM_GETFONT, 0, 0)));
    RECT client{};
    GetClientRect(frame, &client);
    FillRect(dc, &client, background != nullptr ? background : GetSysColorBrush(COLOR_BTNFACE));
    TEXTMETRICW metrics{};
    GetTextMetricsW(dc, &metrics);
    const std::wstring caption = windowText(frame);
    RECT border = client;
    // With a text height of 16 the top edge moves down 8 pixels, to run behind the middle of the
    // caption.
    border.top += caption.empty() ? 0 : metrics.tmHeight / 2;
    DrawEdge(dc, &border, EDGE_ETCHED, BF_RECT);
    if (!caption.empty()) {
        // One line on the top edge, a little in from the corner, on the background colour that
        // hides the line beneath it.
        const int inset = MulDiv(7, dpiForWindow(frame), kDefaultDpi);
        RECT text{client.left + inset, client.top, client.right - inset,
                  client.top + metrics.tmHeight};
        SetBkMode(dc, OPAQUE);
        DrawTextW(dc, caption.c_str(), static_cast<int>(caption.size()), &text, DT_SINGLELINE);
    }
    SelectObject(dc, previous);
}

LRESULT CALLBACK framePaint(HWND frame, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR /*id*/,
                            DWORD_PTR /*data*/) {
    switch (message) {
        case WM_ERASEBKGND:
            return 1;  // WM_PAINT fills it
        case WM_PAINT: {
            PAINTSTRUCT painting{};
            // BeginPaint also validates the update region; without it WM_PAINT would keep coming.
            paint(frame, BeginPaint(frame, &painting));
            EndPaint(frame, &painting);
            return 0;
        }
        case WM_NCDESTROY:
            // The procedure and id must match those given to SetWindowSubclass.
            RemoveWindowSubclass(frame, &framePaint, 0);
            break;
        default:
            break;
    }
    return DefSubclassProc(frame, message, wParam, lParam);
}

}  // namespace

bool paintFrameHere(HWND groupBox) {
    return SetWindowSubclass(groupBox, &framePaint, 0, 0) != FALSE;
}

}  // namespace sumora::toolkit::win32
