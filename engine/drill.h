#pragma once

// The drill rule: what the result box shows after a click on a grid button.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace sumora::engine {

enum class Operation { Addition, Subtraction, Multiplication, Division };

// The main window's Mode: 1 gives answers, every other value figures them.
inline constexpr int kGiveAnswers = 1;
inline constexpr int kFigureAnswers = 0;

inline constexpr std::string_view kRight = "Right!";
inline constexpr std::string_view kTryAgain = "Try Again!";

// Give mode: the answer text of x op y, untrimmed. Figure mode: "Right!" when the trimmed
// guess equals the trimmed answer text, otherwise "Try Again!". No operation: the empty text.
// x is the left-hand operand (the grid row), y the right-hand one (the column).
std::string drillResult(int mode, std::optional<Operation> operation, std::int16_t x,
                        std::int16_t y, std::string_view guess);

}  // namespace sumora::engine
