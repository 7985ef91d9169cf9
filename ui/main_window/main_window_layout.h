#pragma once

// The layout of frmSumora, the game window: its properties, menus, the eleven controls of the
// band above the grid, the hundred grid buttons, the tab order and the stacking.

#include <cstdint>
#include <string>

#include "ui/toolkit/layout.h"

namespace sumora::main_window {

inline constexpr std::int16_t kGridSize = 10;

// "cmd3x7" for row 3, column 7.
std::string gridButtonName(int row, int column);

toolkit::WindowSpec mainWindowLayout();

}  // namespace sumora::main_window
