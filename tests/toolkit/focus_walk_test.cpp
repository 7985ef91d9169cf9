// The focus walk with no display: Tab and Shift+Tab passing over what cannot take the focus, and
// the arrow keys across a grid.
#include "ui/toolkit/focus_walk.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "ui/main_window/main_window_layout.h"

namespace sumora::toolkit {
namespace {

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
