// Where the focus goes as a window becomes active again, and which window becomes active as
// another hides.
#include "ui/toolkit/activation.h"

#include <gtest/gtest.h>

#include <array>
#include <optional>

namespace sumora::toolkit {
namespace {

// Runs two activation rules as plain functions, with no window built: one picks how the focus
// returns from the last focused control and an availability check, the other answers from two
// flags whether the startup window becomes active.
TEST(Activation, TheFocusGoesBackWhereItWasIfItCan) {
    struct Case {
        std::optional<ControlId> last;
        bool lastAvailable = false;
        ActivationFocus focus = ActivationFocus::Restore;
    };
    // Id 0 is a real control and is restored like id 3; only nullopt leads to the first place.
    const std::array<Case, 4> cases{{
        {3, true, ActivationFocus::Restore},
        {3, false, ActivationFocus::TabOn},
        {0, true, ActivationFocus::Restore},
        {std::nullopt, true, ActivationFocus::FirstPlace},
    }};
    for (const Case& c : cases) {
        const ControlId last = c.last.value_or(0);
        const bool lastAvailable = c.lastAvailable;
        // Only the last control can be refused: for {3, false}, id 3 is unavailable and 4 is not.
        const Available available = [last, lastAvailable](ControlId id) {
            return id != last || lastAvailable;
        };
        EXPECT_EQ(activationFocus(c.last, available), c.focus)
            << c.last.value_or(99) << " " << c.lastAvailable;
    }
}

TEST(Activation, HidingAnotherWindowActivatesTheStartupWindow) {
    EXPECT_TRUE(startupActivatesOnHide(false, true));
    EXPECT_FALSE(startupActivatesOnHide(false, false)) << "the program is ending";
    EXPECT_FALSE(startupActivatesOnHide(true, true));
}

}  // namespace
}  // namespace sumora::toolkit
