// frmSumora's Tab walk with no display: the toolkit core's keyboard rules on the window's real
// layout, with the guess box enabled and disabled by the form's own mode handlers.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "tests/main_window/recorded_main_window.h"
#include "tests/main_window/tab_order.h"

namespace sumora::tests {
namespace {

using toolkit::TabDirection;

TEST(MainWindowTabOrder, TheLayoutGivesEveryControlItsPlace) {
    RecordedMainWindow m;
    const toolkit::WindowSpec& spec = m.window.layout();
    ASSERT_EQ(spec.controls.size(), kMainWindowTabOrder.size());
    for (std::size_t place = 0; place < kMainWindowTabOrder.size(); ++place) {
        EXPECT_EQ(spec.controls[m.window.id(kMainWindowTabOrder[place])].tabPlace,
                  static_cast<int>(place))
            << kMainWindowTabOrder[place];
    }
}

// The window as the user finds it, in give mode or, after Mode > Figure Answer, in figure mode.
class MainWindowTabWalk : public ::testing::TestWithParam<bool> {
  protected:
    MainWindowTabWalk() {
        if (figureMode()) {
            m_.window.chooseMenu("mnuFigure");
        }
    }
    [[nodiscard]] static bool figureMode() { return GetParam(); }

    RecordedMainWindow m_;
};

TEST_P(MainWindowTabWalk, TabStopsAtEveryPlaceThatTakesTheFocusAndWraps) {
    const std::vector<std::string> stops = mainWindowTabStops(figureMode());
    ASSERT_EQ(stops.size(), figureMode() ? 107U : 106U);
    ASSERT_EQ(m_.window.focusName(), "cmd1x1") << "the first stop has the focus at start";
    for (std::size_t step = 1; step <= stops.size(); ++step) {
        ASSERT_TRUE(m_.window.tab());
        ASSERT_EQ(m_.window.focusName(), stops[step % stops.size()]) << "after " << step << " Tabs";
    }
}

TEST_P(MainWindowTabWalk, ShiftTabWalksTheSameStopsBackward) {
    std::vector<std::string> stops = mainWindowTabStops(figureMode());
    std::reverse(stops.begin(), stops.end());
    std::vector<std::string> seen;
    for (std::size_t step = 0; step < stops.size(); ++step) {
        m_.window.tab(TabDirection::Backward);
        seen.push_back(m_.window.focusName());
    }
    EXPECT_EQ(seen, stops);  // around to cmd1x1 again
}

TEST_P(MainWindowTabWalk, TheGuessBoxFollowsClearOnlyInFigureMode) {
    // The option buttons are places of their own, and the frame and labels are passed over.
    struct Step {
        const char* from;
        TabDirection direction;
        const char* give;
        const char* figure;
    };
    using enum TabDirection;
    const std::array<Step, 8> steps{{
        {"cmd3x1", Forward, "optAddition", "optAddition"},
        {"optAddition", Forward, "optSubtract", "optSubtract"},
        {"optMult", Forward, "optDiv", "optDiv"},
        {"optDiv", Forward, "cmdExit", "cmdExit"},
        {"cmdExit", Backward, "optDiv", "optDiv"},
        {"cmdClear", Forward, "cmd1x1", "txtYourGuess"},
        {"cmd1x1", Backward, "cmdClear", "txtYourGuess"},
        {"cmd10x2", Forward, "cmdClear", "cmdClear"},
    }};
    for (const Step& s : steps) {
        m_.window.focus(s.from);
        m_.window.tab(s.direction);
        EXPECT_EQ(m_.window.focusName(), figureMode() ? s.figure : s.give)
            << s.from << (s.direction == Forward ? " Tab" : " Shift+Tab");
    }
    if (figureMode()) {
        m_.window.focus("txtYourGuess");
        m_.window.tab();
        EXPECT_EQ(m_.window.focusName(), "cmd1x1");
    }
}

INSTANTIATE_TEST_SUITE_P(BothModes, MainWindowTabWalk, ::testing::Values(false, true),
                         [](const ::testing::TestParamInfo<bool>& mode) {
                             return mode.param ? "Figure" : "Give";
                         });

}  // namespace
}  // namespace sumora::tests
