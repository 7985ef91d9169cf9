// The stacking order with no display: both windows' overlaps as their layouts fix them, and the
// layout errors that stop a window from being built.
#include "ui/toolkit/stacking_order.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <stdexcept>
#include <string>
#include <vector>

#include "ui/about_window/about_window_layout.h"
#include "ui/main_window/main_window_layout.h"

namespace sumora::toolkit {
namespace {

struct Overlap {
    const char* front;
    const char* behind;
};

// The position of each control from the back (0) to the front.
std::vector<std::size_t> depths(const WindowSpec& spec) {
    const std::vector<ControlId> order = stackingOrder(spec);
    std::vector<std::size_t> depth(spec.controls.size());
    for (std::size_t i = 0; i < order.size(); ++i) {
        depth.at(order[i]) = i;
    }
    return depth;
}

void expectInFront(const WindowSpec& spec, const std::vector<Overlap>& overlaps) {
    const std::vector<ControlId> order = stackingOrder(spec);
    std::vector<ControlId> sorted = order;
    std::sort(sorted.begin(), sorted.end());
    ASSERT_EQ(sorted.size(), spec.controls.size());
    EXPECT_TRUE(std::adjacent_find(sorted.begin(), sorted.end()) == sorted.end())
        << "every control once";
    const std::vector<std::size_t> depth = depths(spec);
    for (const Overlap& o : overlaps) {
        EXPECT_GT(depth[controlId(spec, o.front)], depth[controlId(spec, o.behind)])
            << o.front << " in front of " << o.behind;
    }
}

TEST(StackingOrder, MainWindow) {
    expectInFront(main_window::mainWindowLayout(), {{"optAddition", "fraOper"},
                                                    {"optSubtract", "fraOper"},
                                                    {"optMult", "fraOper"},
                                                    {"optDiv", "fraOper"},
                                                    {"optDiv", "optSubtract"},
                                                    {"Label1", "lblResult"}});
}

TEST(StackingOrder, AboutWindowEachLowerLineInFrontOfTheLineAbove) {
    expectInFront(about_window::aboutLayout(), {{"lblBy", "lblSumora"},
                                                {"lblBy", "lblVersion"},
                                                {"lblDivision", "lblBy"},
                                                {"lblURL", "lblDivision"},
                                                {"lblSumora", "fraAbout"},
                                                {"lblVersion", "fraAbout"},
                                                {"lblBy", "fraAbout"},
                                                {"lblDivision", "fraAbout"},
                                                {"lblURL", "fraAbout"}});
}

TEST(StackingOrder, WherePairsLeaveAChoiceTheLayoutsOrderHolds) {
    WindowSpec spec;
    spec.name = "frmSmall";
    for (const char* name : {"lblA", "lblB", "lblC", "lblD"}) {
        spec.controls.push_back({.kind = ControlKind::Label, .name = name});
    }
    spec.stacking = {{.front = "lblA", .behind = "lblC"}};
    EXPECT_EQ(stackingOrder(spec), (std::vector<ControlId>{1, 2, 0, 3}));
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
