#pragma once

// frmSumora laid out anew for a phone, upright and on its side: the same controls at places and
// sizes that a finger can tap and an eye can read, and room for a touch screen's keypad beside
// the grid, so that typing a guess hides no exercise.

#include <vector>

#include "ui/toolkit/layout.h"

namespace sumora::main_window {

// The default font on these layouts: 9 points, 12 CSS pixels.
inline constexpr double kScreenFontPoints = 9.0;

[[nodiscard]] std::vector<toolkit::ScreenLayout> mainWindowScreens();

}  // namespace sumora::main_window
