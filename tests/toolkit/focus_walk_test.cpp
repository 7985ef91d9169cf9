// The focus walk with no display: Tab and Shift+Tab over both windows in both modes, written out
// here from the windows' tab tables, and the arrow keys across the grid.
#include "ui/toolkit/focus_walk.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "ui/about_window/about_window_layout.h"
#include "ui/main_window/main_window_layout.h"

namespace sumora::toolkit {
namespace {

std::string cmd(int row, int column) {
    return "cmd" + std::to_string(row) + "x" + std::to_string(column);
}

// frmSumora's places 0 to 110, run by run as its tab table gives them.
std::vector<std::string> mainWindowPlaces() {
    std::vector<std::string> places{"txtResult"};
    const auto rowRun = [&places](int row, int from, int to) {
        const int step = to < from ? -1 : 1;
        for (int column = from; column != to + step; column += step) {
            places.push_back(cmd(row, column));
        }
    };
    rowRun(1, 1, 9);
    rowRun(2, 1, 9);
    places.emplace_back("cmd3x1");
    places.insert(places.end(), {"optAddition", "optSubtract", "optMult", "fraOper", "optDiv",
                                 "lblResult", "cmdExit"});
    rowRun(3, 2, 9);
    places.insert(places.end(), {"cmd1x10", "cmd2x10", "cmd3x10"});
    rowRun(4, 1, 10);
    for (int row = 5; row <= 10; ++row) {
        places.push_back(cmd(row, 1));
    }
    for (int row = 5; row <= 10; ++row) {
        rowRun(row, 10, 2);
    }
    places.insert(places.end(), {"cmdClear", "txtYourGuess", "Label1"});
    return places;
}

// The places that Tab stops at: not the labels, the frame or a disabled text box.
std::vector<std::string> mainWindowStops(bool figureMode) {
    std::vector<std::string> stops = mainWindowPlaces();
    std::erase_if(stops, [figureMode](const std::string& name) {
        return name == "txtResult" || name == "fraOper" || name == "lblResult" ||
               name == "Label1" || (name == "txtYourGuess" && !figureMode);
    });
    return stops;
}

class MainWindowWalk : public ::testing::TestWithParam<bool> {
  protected:
    [[nodiscard]] static bool figureMode() { return GetParam(); }
    // The text boxes as the window has them: the result box always disabled, the guess box
    // enabled in figure mode only.
    [[nodiscard]] Available available() const {
        return [this](ControlId id) {
            return id != controlId(spec_, "txtResult") &&
                   (figureMode() || id != controlId(spec_, "txtYourGuess"));
        };
    }
    [[nodiscard]] std::string name(std::optional<ControlId> id) const {
        return id ? spec_.controls[*id].name : "(nothing)";
    }
    [[nodiscard]] std::optional<ControlId> tab(const std::string& from,
                                               TabDirection direction) const {
        return walk_.tab(controlId(spec_, from), direction, available());
    }

    const WindowSpec spec_ = main_window::mainWindowLayout();
    const FocusWalk walk_{spec_};
};

TEST_P(MainWindowWalk, TabStopsAtEveryPlaceThatTakesTheFocusAndWraps) {
    const std::vector<std::string> stops = mainWindowStops(figureMode());
    ASSERT_EQ(stops.size(), figureMode() ? 107U : 106U);
    EXPECT_EQ(name(walk_.first(available())), "cmd1x1");
    std::optional<ControlId> at = walk_.first(available());
    for (std::size_t step = 1; step <= stops.size(); ++step) {
        at = walk_.tab(at, TabDirection::Forward, available());
        ASSERT_EQ(name(at), stops[step % stops.size()]) << "after " << step << " Tabs";
    }
}

TEST_P(MainWindowWalk, ShiftTabWalksTheSameStopsBackward) {
    std::vector<std::string> stops = mainWindowStops(figureMode());
    std::reverse(stops.begin(), stops.end());
    std::optional<ControlId> at = controlId(spec_, "cmd1x1");
    std::vector<std::string> seen;
    for (std::size_t step = 0; step < stops.size(); ++step) {
        at = walk_.tab(at, TabDirection::Backward, available());
        seen.push_back(name(at));
    }
    EXPECT_EQ(seen, stops);  // around to cmd1x1 again
}

TEST_P(MainWindowWalk, TheGuessBoxFollowsClearOnlyInFigureMode) {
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
        {"txtYourGuess", Forward, "cmd1x1", "cmd1x1"},
        {"cmd1x1", Backward, "cmdClear", "txtYourGuess"},
    }};
    for (const Step& s : steps) {
        EXPECT_EQ(name(tab(s.from, s.direction)), figureMode() ? s.figure : s.give)
            << s.from << (s.direction == Forward ? " Tab" : " Shift+Tab");
    }
}

INSTANTIATE_TEST_SUITE_P(BothModes, MainWindowWalk, ::testing::Values(false, true),
                         [](const ::testing::TestParamInfo<bool>& mode) {
                             return mode.param ? "Figure" : "Give";
                         });

TEST(AboutWindowWalk, OkIsTheOnlyStop) {
    const WindowSpec spec = about_window::aboutLayout();
    const FocusWalk walk(spec);
    const Available all = [](ControlId) { return true; };
    const ControlId ok = controlId(spec, "cmdAboutClose");
    EXPECT_EQ(walk.first(all), ok);
    EXPECT_EQ(walk.tab(ok, TabDirection::Forward, all), ok);
    EXPECT_EQ(walk.tab(ok, TabDirection::Backward, all), ok);
}

TEST(FocusWalk, PassesOverDisabledAndHiddenControlsAndFindsNothingWhenNoneCan) {
    WindowSpec spec;
    spec.name = "frmSmall";
    const std::array<const char*, 3> names{"cmdA", "cmdB", "cmdC"};
    for (std::size_t i = 0; i < names.size(); ++i) {
        spec.controls.push_back({.kind = ControlKind::CommandButton,
                                 .name = names.at(i),
                                 .tabPlace = 2 - static_cast<int>(i)});
    }
    const FocusWalk walk(spec);
    // Places: cmdC 0, cmdB 1, cmdA 2; cmdB is unavailable (disabled or hidden alike).
    const ControlId cmdB = controlId(spec, "cmdB");
    const Available notB = [cmdB](ControlId id) { return id != cmdB; };
    EXPECT_EQ(walk.tab(controlId(spec, "cmdC"), TabDirection::Forward, notB),
              controlId(spec, "cmdA"));
    EXPECT_EQ(walk.tab(controlId(spec, "cmdA"), TabDirection::Backward, notB),
              controlId(spec, "cmdC"));
    const Available none = [](ControlId) { return false; };
    EXPECT_EQ(walk.first(none), std::nullopt);
    EXPECT_EQ(walk.tab(controlId(spec, "cmdA"), TabDirection::Forward, none), std::nullopt);
}

TEST(ArrowGrid, MovesToTheNeighbourPassingOverWhatCannotTakeTheFocusAndStopsAtTheEdge) {
    const WindowSpec spec = main_window::mainWindowLayout();
    const FocusWalk walk(spec);
    const std::set<std::string> unavailable{"cmd2x2", "cmd3x2"};
    const Available available = [&](ControlId id) {
        return !unavailable.contains(spec.controls[id].name);
    };
    struct Move {
        const char* from;
        Arrow arrow;
        const char* to;
    };
    using enum Arrow;
    const std::array<Move, 10> moves{{
        {"cmd1x1", Left, "cmd1x1"},
        {"cmd1x1", Up, "cmd1x1"},
        {"cmd1x1", Right, "cmd1x2"},
        {"cmd1x1", Down, "cmd2x1"},
        {"cmd2x1", Right, "cmd2x3"},  // over the unavailable cmd2x2
        {"cmd1x2", Down, "cmd4x2"},   // over cmd2x2 and cmd3x2
        {"cmd10x10", Down, "cmd10x10"},
        {"cmd10x10", Right, "cmd10x10"},
        {"cmd5x7", Up, "cmd4x7"},
        {"cmd5x7", Left, "cmd5x6"},
    }};
    for (const Move& m : moves) {
        const std::optional<ControlId> to = walk.arrow(controlId(spec, m.from), m.arrow, available);
        ASSERT_TRUE(to.has_value()) << m.from;
        EXPECT_EQ(spec.controls[*to].name, m.to) << m.from;
    }
    // Outside the grid the key is not the grid's.
    EXPECT_EQ(walk.arrow(controlId(spec, "cmdExit"), Down, available), std::nullopt);
    EXPECT_EQ(walk.arrow(controlId(spec, "optAddition"), Right, available), std::nullopt);
}

TEST(ArrowGrid, AnUnknownNameIsALayoutError) {
    WindowSpec spec;
    spec.name = "frmSmall";
    spec.controls = {{.kind = ControlKind::CommandButton, .name = "cmdA"}};
    spec.arrowGrid = {{"cmdA", "cmdB"}};
    EXPECT_THROW(FocusWalk{spec}, std::invalid_argument);
}

}  // namespace
}  // namespace sumora::toolkit
