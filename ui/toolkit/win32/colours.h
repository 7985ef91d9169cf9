#pragma once

// The layout's colours: the window's background and each control's text and background, which
// the controls ask their window for (WM_CTLCOLOR...).

#include <map>

#include "ui/toolkit/layout.h"
#include "ui/toolkit/win32/handles.h"

namespace sumora::toolkit::win32 {

class Colours {
  public:
    // A solid brush of the colour, made once; a failure ends the program with a message.
    [[nodiscard]] HBRUSH brush(Colour colour);
    // Sets the control's colours on its device context; returns the brush of its background, or
    // `standard`, the system's, where the layout keeps the standard one.
    LRESULT forControl(const ControlSpec& control, HDC dc, LRESULT standard);

  private:
    std::map<Colour, BrushHandle> brushes_;
};

}  // namespace sumora::toolkit::win32
