// The stacking order with no display: how the layout's pairs and frames decide it, and the
// layout errors that stop a window from being built.
#include "ui/toolkit/stacking_order.h"

#include <gtest/gtest.h>

#include <array>
#include <stdexcept>
#include <string>
#include <vector>

namespace sumora::toolkit {
namespace {

TEST(StackingOrder, WherePairsLeaveAChoiceTheLayoutsOrderHolds) {
    WindowSpec spec;
    spec.name = "frmSmall";
    for (const char* name : {"lblA", "lblB", "lblC", "lblD"}) {
        spec.controls.push_back({.kind = ControlKind::Label, .name = name});
    }
    spec.stacking = {{.front = "lblA", .behind = "lblC"}};
    EXPECT_EQ(stackingOrder(spec), (std::vector<ControlId>{1, 2, 0, 3}));
}

TEST(StackingOrder, EachControlLiesInFrontOfTheFrameItLiesIn) {
    // The option buttons come before their frame in the layout, and optB is paired in front of
    // optA.
    WindowSpec spec;
    spec.name = "frmSmall";
    spec.controls = {{.kind = ControlKind::OptionButton, .name = "optA", .parent = "fraGroup"},
                     {.kind = ControlKind::Label, .name = "lblNote"},
                     {.kind = ControlKind::OptionButton, .name = "optB", .parent = "fraGroup"},
                     {.kind = ControlKind::Frame, .name = "fraGroup"}};
    spec.stacking = {{.front = "optB", .behind = "optA"}};
    EXPECT_EQ(stackingOrder(spec), (std::vector<ControlId>{1, 3, 0, 2}));
}

WindowSpec threeLabels(std::vector<Stacking> stacking) {
    WindowSpec spec;
    spec.name = "frmBad";
    spec.controls = {{.kind = ControlKind::Frame, .name = "fraA"},
                     {.kind = ControlKind::Label, .name = "lblB"},
                     {.kind = ControlKind::Label, .name = "lblC"},
                     {.kind = ControlKind::Label, .name = "lblInFrame", .parent = "fraA"}};
    spec.stacking = std::move(stacking);
    return spec;
}

TEST(StackingOrder, ACycleAnUnknownNameOrPartnersOfDifferentParentsAreLayoutErrors) {
    const std::array<std::vector<Stacking>, 4> bad{{
        {{"lblB", "lblC"}, {"lblC", "lblB"}},
        {{"lblB", "lblC"}, {"lblC", "fraA"}, {"fraA", "lblB"}},
        {{"lblB", "lblNowhere"}},
        {{"lblInFrame", "lblB"}},
    }};
    for (const auto& pairs : bad) {
        EXPECT_THROW(static_cast<void>(stackingOrder(threeLabels(pairs))), std::invalid_argument)
            << pairs.front().front << " / " << pairs.front().behind;
    }
    // A child in front of its own frame is what the frame gives it already.
    EXPECT_NO_THROW(static_cast<void>(stackingOrder(threeLabels({{"lblB", "lblC"}}))));
}

}  // namespace
}  // namespace sumora::toolkit
