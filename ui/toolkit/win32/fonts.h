#pragma once

// The fonts of the controls: the layout's own where it gives one, else the backend's default.

#include "ui/toolkit/layout.h"
#include "ui/toolkit/win32/handles.h"

namespace sumora::toolkit::win32 {

// Tahoma, the face of Windows' dialogs, which Wine ships too, at 6.5 points (9 pixels at 96 DPI,
// 17 at 192): the size at which every caption of the program's layouts fits its control, with
// room to spare at every common DPI. The classic 8 point dialog font, which the layouts' sizes
// suggest, is wider than "By Orvel Software" and "A Division of Tarnwell Services" allow.
inline const Font kDefaultFont{.face = "Tahoma", .points = 6.5, .weight = 400, .charset = 0};

// The font that a control is drawn in.
[[nodiscard]] const Font& fontOf(const ControlSpec& control);

// The font at a DPI, its height rounded to the nearest pixel; a failure ends the program with a
// message.
[[nodiscard]] FontHandle makeFont(const Font& font, int dpi);

}  // namespace sumora::toolkit::win32
