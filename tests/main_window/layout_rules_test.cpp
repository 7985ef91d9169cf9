// frmSumora's access keys and overlaps with no display: the toolkit core's rules on the window's
// real layout, the keys acting through the form's own handlers.

#include <gtest/gtest.h>

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "tests/main_window/recorded_main_window.h"
#include "tests/support/stacking_check.h"
#include "ui/main_window/main_window_layout.h"
#include "ui/toolkit/layout_check.h"

namespace sumora::tests {
namespace {

using Calls = std::vector<std::string>;

TEST(MainWindowAccessKeys, AltWithTheButtonsAndMenuTitlesLettersOnly) {
    struct Case {
        char32_t letter;
        bool alt;
        Calls window;
        Calls program;
    };
    // clang-format off
    const std::array<Case, 10> cases{{
        {U'x', true,  {"press cmdExit"},                     {"end"}},
        {U'X', true,  {"press cmdExit"},                     {"end"}},
        {U'c', true,  {"press cmdClear", "setText txtResult ", "setText txtYourGuess "}, {}},
        {U'm', true,  {"open mnuMode"},                      {}},
        {U'h', true,  {"open mnuHelp"},                      {}},
        // The items' letters act only inside their open menu.
        {U'g', true,  {},                                    {}},
        {U'a', true,  {},                                    {}},
        {U'f', true,  {},                                    {}},
        // Without Alt a letter is a letter, whatever has the focus.
        {U'x', false, {},                                    {}},
        {U'c', false, {},                                    {}},
    }};
    // clang-format on
    for (const bool figure : {false, true}) {
        for (const Case& c : cases) {
            RecordedMainWindow m;
            if (figure) {
                m.window.chooseMenu("mnuFigure");
                m.window.calls.clear();
            }
            const std::string what = std::string(c.alt ? "Alt+" : "") +
                                     static_cast<char>(c.letter) + (figure ? " figuring" : "");
            // Taken whatever it does: no control with the focus here takes typing.
            EXPECT_TRUE(m.window.key({.character = c.letter, .alt = c.alt})) << what;
            EXPECT_EQ(m.window.calls, c.window) << what;
            EXPECT_EQ(m.application.calls, c.program) << what;
        }
    }
}

TEST(MainWindowStacking, TheOptionButtonsLieOnTheFrameAndTheGuessLabelOnTheResultLabel) {
    expectInFront(main_window::mainWindowLayout(), {{"optAddition", "fraOper"},
                                                    {"optSubtract", "fraOper"},
                                                    {"optMult", "fraOper"},
                                                    {"optDiv", "fraOper"},
                                                    {"optDiv", "optSubtract"},
                                                    {"Label1", "lblResult"}});
}

TEST(MainWindowFrames, TheOptionButtonsAreDrawnOverTheOperationFrame) {
    const toolkit::WindowSpec main = main_window::mainWindowLayout();
    const auto id = [&main](std::string_view name) { return toolkit::controlId(main, name); };
    for (const char* option : {"optAddition", "optSubtract", "optMult", "optDiv"}) {
        EXPECT_EQ(toolkit::frameAround(main, id(option)), id("fraOper")) << option;
    }
    EXPECT_EQ(toolkit::frameAround(main, id("cmd1x1")), std::nullopt);
    EXPECT_EQ(toolkit::frameAround(main, id("Label1")), std::nullopt);
}

}  // namespace
}  // namespace sumora::tests
