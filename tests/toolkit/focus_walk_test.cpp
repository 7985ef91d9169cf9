// The focus walk with no display, on a small window of its own: Tab and Shift+Tab over the tab
// places, passing over what cannot take the focus, and the arrow keys across a grid.
#include "ui/toolkit/focus_walk.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "tests/toolkit/small_window.h"

namespace sumora::toolkit {
namespace {

using tests::smallWindow;

class SmallWindowWalk : public ::testing::Test {
  protected:
    // Every control but those named, as the backend would answer for disabled or hidden ones.
    [[nodiscard]] Available allBut(std::set<std::string> unavailable) const {
        return [this, unavailable = std::move(unavailable)](ControlId id) {
            return !unavailable.contains(spec_.controls[id].name);
        };
    }
    [[nodiscard]] std::string name(std::optional<ControlId> id) const {
        return id ? spec_.controls[*id].name : "(nothing)";
    }
    [[nodiscard]] ControlId id(const std::string& name) const { return controlId(spec_, name); }

    const WindowSpec spec_ = smallWindow();
    const FocusWalk walk_{spec_};
};

TEST_F(SmallWindowWalk, TabStopsInPlaceOrderAtButtonsOptionsAndEnabledTextBoxesOnly) {
    struct Case {
        const char* what;
        std::set<std::string> unavailable;
        std::vector<std::string> stops;
    };
    // Labels and the frame are never stops; each option button is a stop of its own.
    const std::array<Case, 2> cases{{
        {"text box disabled",
         {"txtGuess"},
         {"cmdA1", "cmdA2", "cmdB1", "optOne", "optTwo", "cmdGo", "cmdA3", "cmdA4", "cmdB2",
          "cmdB3", "cmdB4", "cmdOff", "cmdSalt", "cmdGet"}},
        {"text box enabled, two buttons disabled or hidden",
         {"cmdA2", "cmdB4"},
         {"cmdA1", "cmdB1", "optOne", "optTwo", "txtGuess", "cmdGo", "cmdA3", "cmdA4", "cmdB2",
          "cmdB3", "cmdOff", "cmdSalt", "cmdGet"}},
    }};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const Available available = allBut(c.unavailable);
        EXPECT_EQ(name(walk_.first(available)), c.stops.front());
        // From nothing, Tab finds the first stop and Shift+Tab the last.
        EXPECT_EQ(name(walk_.tab(std::nullopt, TabDirection::Forward, available)), c.stops.front());
        EXPECT_EQ(name(walk_.tab(std::nullopt, TabDirection::Backward, available)), c.stops.back());

        // Once around each way, wrapping at both ends.
        std::vector<std::string> forward;
        std::vector<std::string> backward;
        std::optional<ControlId> ahead = id(c.stops.back());
        std::optional<ControlId> behind = id(c.stops.front());
        for (std::size_t step = 0; step < c.stops.size(); ++step) {
            ahead = walk_.tab(ahead, TabDirection::Forward, available);
            forward.push_back(name(ahead));
            behind = walk_.tab(behind, TabDirection::Backward, available);
            backward.push_back(name(behind));
        }
        EXPECT_EQ(forward, c.stops);
        std::vector<std::string> reversed = c.stops;
        std::reverse(reversed.begin(), reversed.end());
        EXPECT_EQ(backward, reversed);
    }
}

TEST_F(SmallWindowWalk, FromAPlaceThatCannotTakeTheFocusTabGoesOnFromThatPlace) {
    const Available available = allBut({"txtGuess"});
    EXPECT_EQ(name(walk_.tab(id("fraPick"), TabDirection::Forward, available)), "optOne");
    EXPECT_EQ(name(walk_.tab(id("txtGuess"), TabDirection::Backward, available)), "optTwo");
    EXPECT_EQ(name(walk_.tab(id("lblEnd"), TabDirection::Forward, available)), "cmdA1");
}

TEST_F(SmallWindowWalk, FindsNothingWhenNoPlaceCanTakeTheFocus) {
    const Available none = [](ControlId) { return false; };
    EXPECT_EQ(walk_.first(none), std::nullopt);
    EXPECT_EQ(walk_.tab(id("cmdGo"), TabDirection::Forward, none), std::nullopt);
    EXPECT_EQ(walk_.tab(id("cmdGo"), TabDirection::Backward, none), std::nullopt);
}

TEST_F(SmallWindowWalk, ArrowsMoveToTheNeighbourPassOverWhatCannotTakeTheFocusAndStopAtTheEdge) {
    const Available available = allBut({"cmdA2", "cmdA3"});
    struct Move {
        const char* from;
        Arrow arrow;
        const char* to;
    };
    using enum Arrow;
    const std::array<Move, 12> moves{{
        {"cmdA1", Left, "cmdA1"},   // the edges: the focus stays
        {"cmdA1", Up, "cmdA1"},     //
        {"cmdB4", Right, "cmdB4"},  //
        {"cmdB4", Down, "cmdB4"},   //
        {"cmdA1", Down, "cmdB1"},
        {"cmdB1", Right, "cmdB2"},
        {"cmdB3", Left, "cmdB2"},
        {"cmdB4", Up, "cmdA4"},
        {"cmdA1", Right, "cmdA4"},  // over cmdA2 and cmdA3
        {"cmdA4", Left, "cmdA1"},   //
        {"cmdB2", Up, "cmdB2"},     // nothing beyond cmdA2 to go to
        {"cmdA2", Down, "cmdB2"},   // from a control that has just become unavailable
    }};
    for (const Move& m : moves) {
        EXPECT_EQ(name(walk_.arrow(id(m.from), m.arrow, available)), m.to)
            << m.from << " arrow " << static_cast<int>(m.arrow);
    }
    // Outside the grid the key is not the grid's.
    for (const char* outside : {"cmdGo", "optOne", "txtGuess", "lblNote"}) {
        EXPECT_EQ(walk_.arrow(id(outside), Down, available), std::nullopt) << outside;
    }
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
