#include "ui/toolkit/win32/colours.h"

#include <commctrl.h>

#include <string>
#include <utility>

#include "ui/toolkit/contrast.h"
#include "ui/toolkit/win32/failure.h"
#include "ui/toolkit/win32/wide_text.h"

namespace sumora::toolkit::win32 {

namespace {

// The field as the window colours it, and the text where the EDIT control puts it, in the
// system's grey where that is readable on the field, else the colour nearest to it that is.
void paintDisabled(HWND box, HDC dc) {
    auto* const field = reinterpret_cast<HBRUSH>(SendMessageW(GetParent(box), WM_CTLCOLORSTATIC,
                                                              reinterpret_cast<WPARAM>(dc),
                                                              reinterpret_cast<LPARAM>(box)));
    RECT client{};
    GetClientRect(box, &client);
    FillRect(dc, &client, field);
    LOGBRUSH fieldColour{};
    GetObjectW(field, sizeof fieldColour, &fieldColour);
    SetTextColor(dc, readableOn(fieldColour.lbColor, GetSysColor(COLOR_GRAYTEXT),
                                GetSysColor(COLOR_WINDOWTEXT)));
    SetBkMode(dc, TRANSPARENT);
    const HGDIOBJ previous =
        SelectObject(dc, reinterpret_cast<HFONT>(SendMessageW(box, WM_GETFONT, 0, 0)));
    RECT text{};
    SendMessageW(box, EM_GETRECT, 0, reinterpret_cast<LPARAM>(&text));
    const auto style = GetWindowLongPtrW(box, GWL_STYLE);
    const UINT align = (style & ES_RIGHT) != 0    ? DT_RIGHT
                       : (style & ES_CENTER) != 0 ? DT_CENTER
                                                  : DT_LEFT;
    const std::wstring shown = windowText(box);
    DrawTextW(dc, shown.c_str(), static_cast<int>(shown.size()), &text,
              DT_SINGLELINE | DT_NOPREFIX | align);
    SelectObject(dc, previous);
}

LRESULT CALLBACK disabledPaint(HWND box, UINT message, WPARAM wParam, LPARAM lParam,
                               UINT_PTR /*id*/, DWORD_PTR /*data*/) {
    if (message == WM_PAINT && IsWindowEnabled(box) == FALSE) {
        PAINTSTRUCT painting{};
        paintDisabled(box, BeginPaint(box, &painting));
        EndPaint(box, &painting);
        return 0;
    }
    if (message == WM_NCDESTROY) {
        RemoveWindowSubclass(box, &disabledPaint, 0);
    }
    return DefSubclassProc(box, message, wParam, lParam);
}

}  // namespace

HBRUSH Colours::brush(Colour colour) {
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

LRESULT Colours::forControl(const ControlSpec& control, HDC dc, LRESULT standard) {
    if (control.foreground) {
        SetTextColor(dc, *control.foreground);
    }
    if (!control.background) {
        return standard;
    }
    SetBkMode(dc, OPAQUE);
    SetBkColor(dc, *control.background);
    return reinterpret_cast<LRESULT>(brush(*control.background));
}

bool drawDisabledTextReadably(HWND textBox) {
    return SetWindowSubclass(textBox, &disabledPaint, 0, 0) != FALSE;
}

}  // namespace sumora::toolkit::win32
