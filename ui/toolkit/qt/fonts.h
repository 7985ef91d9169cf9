#pragma once

// Fonts of the layouts as QFonts, chosen by the toolkit's font rule: one QFont per distinct font,
// whatever the number of controls that use it.

#include <QFont>

#include "ui/toolkit/chosen_fonts.h"

namespace sumora::toolkit::qt {

// The toolkit's default user-interface font: DejaVu Sans (Debian's standard face) at 7 points,
// semi-condensed, so that every caption of the program's layouts fits its control at 96 DPI
// ("10+10" in a 41 by 25 pixel button, "Multiplication" beside a radio indicator in 81 pixels,
// "A Division of Tarnwell Services" in 129, "Enter your guess:" in two lines of 49 pixels).
// fontconfig picks the condensed face where fonts-dejavu-extra is installed; with the core
// fonts alone Qt narrows the regular face to the same width.
[[nodiscard]] QFont defaultFont();

using FontCache = ChosenFonts<QFont>;

// The layouts' fonts as the core chooses them. A face the system lacks ("MS Sans Serif" on Linux)
// would otherwise be fontconfig's substitute, the desktop's preferred sans-serif face in its
// regular width, which makes "Result:" 45 pixels wide in its 41-pixel label.
[[nodiscard]] FontCache fontCache();

}  // namespace sumora::toolkit::qt
