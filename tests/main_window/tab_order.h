#pragma once

// frmSumora's tab order as the window is meant to have it, written out here once for every test
// that walks it, and not read back from the layout. It is not row by row: the order in which the
// window was first drawn up shows through.

#include <algorithm>
#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace sumora::tests {

// Places 0 to 110, one line for each run.
// clang-format off
inline constexpr auto kMainWindowTabOrder = std::to_array<std::string_view>({
    "txtResult",
    "cmd1x1", "cmd1x2", "cmd1x3", "cmd1x4", "cmd1x5", "cmd1x6", "cmd1x7", "cmd1x8", "cmd1x9",
    "cmd2x1", "cmd2x2", "cmd2x3", "cmd2x4", "cmd2x5", "cmd2x6", "cmd2x7", "cmd2x8", "cmd2x9",
    "cmd3x1",
    "optAddition", "optSubtract", "optMult",
    "fraOper",
    "optDiv",
    "lblResult",
    "cmdExit",
    "cmd3x2", "cmd3x3", "cmd3x4", "cmd3x5", "cmd3x6", "cmd3x7", "cmd3x8", "cmd3x9",
    "cmd1x10", "cmd2x10", "cmd3x10",
    "cmd4x1", "cmd4x2", "cmd4x3", "cmd4x4", "cmd4x5", "cmd4x6", "cmd4x7", "cmd4x8", "cmd4x9",
        "cmd4x10",
    "cmd5x1", "cmd6x1", "cmd7x1", "cmd8x1", "cmd9x1", "cmd10x1",
    "cmd5x10", "cmd5x9", "cmd5x8", "cmd5x7", "cmd5x6", "cmd5x5", "cmd5x4", "cmd5x3", "cmd5x2",
    "cmd6x10", "cmd6x9", "cmd6x8", "cmd6x7", "cmd6x6", "cmd6x5", "cmd6x4", "cmd6x3", "cmd6x2",
    "cmd7x10", "cmd7x9", "cmd7x8", "cmd7x7", "cmd7x6", "cmd7x5", "cmd7x4", "cmd7x3", "cmd7x2",
    "cmd8x10", "cmd8x9", "cmd8x8", "cmd8x7", "cmd8x6", "cmd8x5", "cmd8x4", "cmd8x3", "cmd8x2",
    "cmd9x10", "cmd9x9", "cmd9x8", "cmd9x7", "cmd9x6", "cmd9x5", "cmd9x4", "cmd9x3", "cmd9x2",
    "cmd10x10", "cmd10x9", "cmd10x8", "cmd10x7", "cmd10x6", "cmd10x5", "cmd10x4", "cmd10x3",
        "cmd10x2",
    "cmdClear",
    "txtYourGuess",
    "Label1",
});
// clang-format on
static_assert(kMainWindowTabOrder.size() == 111, "every control of the window has one place");

// The places at which Tab stops, in order: never the labels or the frame, nor the result box,
// which is always disabled; the guess box only in figure mode, where it is enabled.
inline std::vector<std::string> mainWindowTabStops(bool figureMode) {
    std::vector<std::string> stops(kMainWindowTabOrder.begin(), kMainWindowTabOrder.end());
    std::erase_if(stops, [figureMode](const std::string& name) {
        return name == "txtResult" || name == "fraOper" || name == "lblResult" ||
               name == "Label1" || (name == "txtYourGuess" && !figureMode);
    });
    return stops;
}

}  // namespace sumora::tests
