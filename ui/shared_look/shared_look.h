#pragma once

// The look that the main window and the About window share: the colour behind both windows and
// their labels, frames and option buttons, the text on it, and the two labels that set a font
// of their own. Everything else uses the toolkit's standard colours and default font.

#include "ui/toolkit/layout.h"

namespace sumora::shared_look {

// Red 128, green 64, blue 64: a dark brownish red.
inline constexpr toolkit::Colour kBackground = 0x00404080;
// White.
inline constexpr toolkit::Colour kText = 0x00FFFFFF;

// The main window's "Result:" label.
[[nodiscard]] toolkit::Font resultLabelFont();
// The About window's link: smaller, and underlined.
[[nodiscard]] toolkit::Font linkFont();

}  // namespace sumora::shared_look
