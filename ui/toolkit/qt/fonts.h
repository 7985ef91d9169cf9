#pragma once

// Fonts of the layouts as QFonts: one QFont per distinct font, whatever the number of controls
// that use it.

#include <QFont>
#include <utility>
#include <vector>

#include "ui/toolkit/layout.h"

namespace sumora::toolkit::qt {

// The toolkit's default user-interface font: DejaVu Sans (Debian's standard face) at 7 points,
// semi-condensed, so that every caption of the program's layouts fits its control at 96 DPI
// ("10+10" in a 41 by 25 pixel button, "Multiplication" beside a radio indicator in 81 pixels,
// "A Division of Tarnwell Services" in 129, "Enter your guess:" in two lines of 49 pixels).
// fontconfig picks the condensed face where fonts-dejavu-extra is installed; with the core
// fonts alone Qt narrows the regular face to the same width.
QFont defaultFont();

class FontCache {
  public:
    // A face that the system lacks ("MS Sans Serif" on Linux) is drawn in the default font's
    // face and width, at the layout's size, weight and style; a face that it has, in its own
    // width. fontconfig's substitute would be the desktop's preferred sans-serif face, whichever
    // that is; DejaVu Sans in its regular width makes "Result:" 45 pixels wide in its 41-pixel
    // label.
    const QFont& font(const Font& spec);

  private:
    std::vector<std::pair<Font, QFont>> fonts_;
};

}  // namespace sumora::toolkit::qt
