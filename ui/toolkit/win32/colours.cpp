/*
 * Sets a control's text and background colours on its device context and supplies the background
 * brush from a cache keyed by colour.
 */
#include "ui/toolkit/win32/colours.h"

#include <utility>

#include "ui/toolkit/win32/failure.h"

namespace sumora::toolkit::win32 {

HBRUSH Colours::brush(Colour colour) {
    auto found = brushes_.find(colour);
    if (found == brushes_.end()) {
        BrushHandle made(orFail(CreateSolidBrush(colour), "could not create a brush"));
        found = brushes_.emplace(colour, std::move(made)).first;
    }
    // The next request for this colour gets the same handle, so a caller must not delete it.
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

}  // namespace sumora::toolkit::win32
