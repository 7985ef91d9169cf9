#pragma once

// The fonts of the controls, chosen by the toolkit core's rule (font_choice.h) against the faces
// that the system has.

#include "ui/toolkit/chosen_fonts.h"
#include "ui/toolkit/win32/handles.h"

namespace sumora::toolkit::win32 {

// Tahoma, the face of Windows' dialogs, which Wine ships too, at 6.5 points (9 pixels at 96 DPI,
// 17 at 192): the size at which every caption of the program's layouts fits its control, with
// room to spare at every common DPI. The classic 8 point dialog font, which the layouts' sizes
// suggest, is wider than "By Orvel Software" and "A Division of Tarnwell Services" allow. It is
// drawn at its own width, so a face the system lacks needs nothing beyond taking its place.
[[nodiscard]] Font defaultFont();

using WindowFonts = ChosenFonts<FontHandle>;

// The fonts of one window's controls at one DPI, each made once, its height rounded to the nearest
// pixel; a failure ends the program with a message.
[[nodiscard]] WindowFonts windowFonts(int dpi);

}  // namespace sumora::toolkit::win32
