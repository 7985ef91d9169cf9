#pragma once

// The layout of frmSumora, the game window: its properties, menus, the eleven controls of the
// band above the grid, the hundred grid buttons, the tab order and the stacking.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/drill.h"
#include "ui/toolkit/layout.h"

namespace sumora::main_window {

inline constexpr std::string_view kFormName = "frmSumora";

inline constexpr std::int16_t kGridSize = 10;

// What the window shows for an operation: the option button that chooses it, the window's
// title and the symbol in the grid's captions.
struct OperationFace {
    engine::Operation operation;
    std::string_view option;
    std::string_view title;
    char symbol;
};

// In the order in which Calculate reads the option group. The first is chosen at start.
inline constexpr std::array<OperationFace, 4> kOperationFaces{{
    {engine::Operation::Addition, "optAddition", "Sumora - Addition", '+'},
    {engine::Operation::Subtraction, "optSubtract", "Sumora - Subtraction", '-'},
    {engine::Operation::Multiplication, "optMult", "Sumora - Multiplication", 'x'},
    {engine::Operation::Division, "optDiv", "Sumora - Division", '/'},
}};

// "cmd3x7" for row 3, column 7.
std::string gridButtonName(int row, int column);

// The caption of that button: the row, the operation's symbol and the column run together,
// "3x7".
std::string exerciseCaption(int row, char symbol, int column);

toolkit::WindowSpec mainWindowLayout();

}  // namespace sumora::main_window
