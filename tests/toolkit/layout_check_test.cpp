// The checks every layout passes before a backend builds it, and where a control lies on its
// window through frames at any depth.
#include "ui/toolkit/layout_check.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace sumora::toolkit {
namespace {

// A frame inside a frame, a button in the inner one, and a menu: a layout that passes.
WindowSpec nested() {
    using enum ControlKind;
    // Four controls hold tab places 0 to 3 with no gap, and the two frames give cmdDeep a chain of
    // two parents. The fault table and the expected places and build orders below are worked out
    // from these exact values, so a change here shifts them too.
    WindowSpec spec{.name = "frmNest"};
    // clang-format off
    spec.controls = {
        {.kind = Frame,         .name = "fraOuter", .rect = {100, 200, 3000, 2000}, .tabPlace = 0},
        {.kind = Frame,         .name = "fraInner", .rect = {50, 70, 1000, 900},
         .parent = "fraOuter",  .tabPlace = 1},
        {.kind = CommandButton, .name = "cmdDeep",  .rect = {10, 20, 300, 200},
         .parent = "fraInner",  .tabPlace = 2},
        {.kind = Label,         .name = "lblTop",   .rect = {5, 6, 7, 8},       .tabPlace = 3},
    };
    // The title has to come first, since an item standing before any title is one of the faults
    // tested below.
    spec.menu = {
        {.kind = MenuEntryKind::Title, .name = "mnuFile", .caption = "&File"},
        {.kind = MenuEntryKind::Item,  .name = "mnuQuit", .caption = "&Quit"},
    };
    // clang-format on
    return spec;
}

// The reference points into spec.controls, so it holds only until that vector grows or is
// reordered. The callers here use it within one statement.
ControlSpec& named(WindowSpec& spec, std::string_view name) {
    return spec.controls[controlId(spec, name)];
}

// The unchanged layout has to pass, or an error in the fault table could come from the base layout
// and not from the change made to it. A window with no controls and no menu passes as well.
TEST(LayoutCheck, ASoundLayoutPasses) {
    EXPECT_NO_THROW(checkLayout(nested()));
    EXPECT_NO_THROW(checkLayout(WindowSpec{.name = "frmEmpty"}));
}

// One way to break a layout: make changes a fresh copy of nested(), so no fault carries over into
// the next.
struct Fault {
    std::string_view what;
    std::function<void(WindowSpec&)> make;
    std::string_view message;  // the whole error
};

TEST(LayoutCheck, EachFaultIsAnErrorNamingTheWindowAndTheControl) {
    // The tab range in the messages follows from the number of controls: four controls allow
    // places 0 to 3, so 4 and -1 are both outside.
    const std::vector<Fault> faults{
        {"a name used twice", [](WindowSpec& s) { named(s, "lblTop").name = "cmdDeep"; },
         "layout of frmNest: two controls are named cmdDeep"},
        {"a menu name used twice", [](WindowSpec& s) { s.menu[1].name = "mnuFile"; },
         "layout of frmNest: two menu entries are named mnuFile"},
        {"an unknown parent", [](WindowSpec& s) { named(s, "lblTop").parent = "fraNone"; },
         "layout of frmNest: control lblTop lies in fraNone, which is no control of the window"},
        {"a control in itself", [](WindowSpec& s) { named(s, "lblTop").parent = "lblTop"; },
         "layout of frmNest: control lblTop lies inside itself"},
        {"two frames in each other",
         [](WindowSpec& s) { named(s, "fraOuter").parent = "fraInner"; },
         "layout of frmNest: control fraOuter lies inside itself"},
        {"a menu item before any title", [](WindowSpec& s) { std::swap(s.menu[0], s.menu[1]); },
         "layout of frmNest: menu entry mnuQuit comes before any menu title"},
        {"a separator before any title",
         [](WindowSpec& s) {
             s.menu.insert(s.menu.begin(), {.kind = MenuEntryKind::Separator, .name = "mnuSep"});
         },
         "layout of frmNest: menu entry mnuSep comes before any menu title"},
        {"a tab place given twice", [](WindowSpec& s) { named(s, "lblTop").tabPlace = 1; },
         "layout of frmNest: controls fraInner and lblTop share tab place 1"},
        {"a tab place past the end", [](WindowSpec& s) { named(s, "lblTop").tabPlace = 4; },
         "layout of frmNest: control lblTop has tab place 4, outside 0 to 3"},
        {"a negative tab place", [](WindowSpec& s) { named(s, "fraOuter").tabPlace = -1; },
         "layout of frmNest: control fraOuter has tab place -1, outside 0 to 3"},
        {"stacking of an unknown control",
         [](WindowSpec& s) { s.stacking = {{.front = "lblTop", .behind = "lblGone"}}; },
         "the stacking of frmNest names no control lblGone"},
        {"a stacking cycle",
         [](WindowSpec& s) {
             // Each pair is possible alone; only together do they put both controls in front of
             // each other.
             s.stacking = {{.front = "lblTop", .behind = "fraOuter"},
                           {.front = "fraOuter", .behind = "lblTop"}};
         },
         "the stacking pairs of frmNest form a cycle"},
        {"option buttons of which none starts chosen",
         [](WindowSpec& s) {
             // Tab place 4 is the next free one after 0 to 3, which leaves the missing chosen mark
             // as the only fault.
             s.controls.push_back(
                 {.kind = ControlKind::OptionButton, .name = "optA", .tabPlace = 4});
         },
         "layout of frmNest: no option button is marked chosen"},
        {"option buttons of which two start chosen",
         [](WindowSpec& s) {
             for (const char* name : {"optA", "optB"}) {
                 // The size is read before the control is added, so optA gets tab place 4 and optB
                 // 5, and the tab places stay sound.
                 s.controls.push_back({.kind = ControlKind::OptionButton,
                                       .name = name,
                                       .chosen = true,
                                       .tabPlace = static_cast<int>(s.controls.size())});
             }
         },
         "layout of frmNest: option buttons optA and optB are both marked chosen"},
        {"an arrow grid of an unknown control",
         [](WindowSpec& s) {
             s.arrowGrid = {{"cmdDeep", "cmdGone"}};
         },
         "the arrow grid of frmNest names no control cmdGone"},
    };
    for (const Fault& fault : faults) {
        WindowSpec spec = nested();
        fault.make(spec);
        try {
            checkLayout(spec);
            // Reached only when checkLayout returns without throwing. An exception of another type
            // is not caught here and fails the test by itself.
            ADD_FAILURE() << fault.what << " passed";
        } catch (const std::invalid_argument& error) {
            EXPECT_EQ(std::string(error.what()), fault.message) << fault.what;
        }
    }
}

TEST(LayoutCheck, APlaceOnTheWindowAddsEveryFrameAroundTheControl) {
    const WindowSpec spec = nested();
    // Across 10 + 50 + 100 = 160 and down 20 + 70 + 200 = 290; the width and height stay the
    // control's own.
    EXPECT_EQ(placeOnWindow(spec, controlId(spec, "cmdDeep")), (Rect{160, 290, 300, 200}));
    EXPECT_EQ(placeOnWindow(spec, controlId(spec, "fraInner")), (Rect{150, 270, 1000, 900}));
    EXPECT_EQ(placeOnWindow(spec, controlId(spec, "lblTop")), (Rect{5, 6, 7, 8}));
    EXPECT_EQ(parentOf(spec, controlId(spec, "cmdDeep")), controlId(spec, "fraInner"));
    // A control that names no parent lies directly on the window, which is an empty result and not
    // an error.
    EXPECT_EQ(parentOf(spec, controlId(spec, "fraOuter")), std::nullopt);
}

TEST(LayoutCheck, ControlsAreBuiltAfterTheFramesThatHoldThem) {
    // Turns the build order from ids into names, because an id is an index into the table and
    // means another control once the table is reordered.
    const auto names = [](const WindowSpec& spec) {
        std::vector<std::string> order;
        for (const ControlId id : parentsFirst(spec)) {
            order.push_back(spec.controls[id].name);
        }
        return order;
    };
    WindowSpec spec = nested();
    EXPECT_EQ(names(spec), (std::vector<std::string>{"fraOuter", "fraInner", "cmdDeep", "lblTop"}));
    // The outer frame last in the table: built before the frame and button inside it.
    std::reverse(spec.controls.begin(), spec.controls.end());
    // lblTop has no parent and keeps its first place, so frames are not simply moved to the front.
    // cmdDeep, now second in the table, waits for fraOuter and then fraInner.
    EXPECT_EQ(names(spec), (std::vector<std::string>{"lblTop", "fraOuter", "fraInner", "cmdDeep"}));
    std::swap(spec.controls[0], spec.controls[1]);  // cmdDeep, lblTop, fraInner, fraOuter
    // With cmdDeep first in the table, its whole chain of frames is placed ahead of it, and lblTop
    // follows although it needed no frame.
    EXPECT_EQ(names(spec), (std::vector<std::string>{"fraOuter", "fraInner", "cmdDeep", "lblTop"}));
}

TEST(LayoutCheck, AControlLiesInItsParentOrInAFrameThatItIsDrawnOverWhole) {
    WindowSpec spec = nested();
    // Spans 200 to 700 across and 300 to 500 down, wholly within fraOuter's 100 to 3100 and 200 to
    // 2200. It is the one marked chosen, as a layout with option buttons needs exactly one.
    spec.controls.push_back({.kind = ControlKind::OptionButton,
                             .name = "optOver",
                             .rect = {200, 300, 500, 200},
                             .chosen = true,
                             .tabPlace = 4});
    // Starts inside fraOuter but ends at 2900 + 500 = 3400, past the frame's right edge at 3100.
    spec.controls.push_back({.kind = ControlKind::OptionButton,
                             .name = "optAcross",
                             .rect = {2900, 300, 500, 200},
                             .tabPlace = 5});
    // Both buttons are stacked in front of the same frame and neither names a parent, so only
    // their rectangles can make the answers differ.
    spec.stacking = {{.front = "optOver", .behind = "fraOuter"},
                     {.front = "optAcross", .behind = "fraOuter"}};
    // Throws, and so fails the test, if the added buttons or pairs make the layout unsound.
    checkLayout(spec);
    const auto around = [&spec](std::string_view name) {
        const std::optional<ControlId> frame = frameAround(spec, controlId(spec, name));
        return frame ? spec.controls[*frame].name : "(none)";
    };
    // The named parent is the answer, the inner frame and not the outer one around it, with no
    // stacking pair needed.
    EXPECT_EQ(around("cmdDeep"), "fraInner");
    EXPECT_EQ(around("optOver"), "fraOuter");
    EXPECT_EQ(around("optAcross"), "(none)") << "it reaches out of the frame";
    EXPECT_EQ(around("lblTop"), "(none)") << "it lies in front of no frame";
    EXPECT_EQ(around("fraOuter"), "(none)");
}

}  // namespace
}  // namespace sumora::toolkit
