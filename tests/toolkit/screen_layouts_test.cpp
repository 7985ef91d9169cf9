// A window's further layouts for narrow screens: what each one changes of the window and what it
// keeps, the checks that refuse a screen layout, which layout a screen shows, and the keypad's
// keys and typing.
#include "ui/toolkit/screen_layouts.h"

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "ui/toolkit/layout_check.h"

namespace sumora::toolkit {
namespace {

// A frame with two options in it, a text box, a button and a label that overlaps the button by
// the stacking's leave; and one screen layout of it, upright, with a keypad at its foot.
WindowSpec twoWays() {
    using enum ControlKind;
    WindowSpec spec{.name = "frmTwo", .clientWidth = 6000, .clientHeight = 1500};
    // clang-format off
    spec.controls = {
        {.kind = Frame,         .name = "fraPick", .caption = "&Pick", .rect = {0, 0, 3000, 1500},
         .tabPlace = 0},
        {.kind = OptionButton,  .name = "optOne",  .caption = "&One",  .rect = {100, 300, 1000, 300},
         .parent = "fraPick",   .chosen = true, .tabPlace = 1},
        {.kind = OptionButton,  .name = "optTwo",  .caption = "T&wo",  .rect = {100, 700, 1000, 300},
         .parent = "fraPick",   .tabPlace = 2},
        {.kind = TextBox,       .name = "txtSay",  .rect = {3100, 0, 1500, 300}, .tabPlace = 3},
        {.kind = CommandButton, .name = "cmdGo",   .caption = "&Go",   .rect = {3100, 400, 900, 400},
         .font = Font{.face = "Own", .points = 10.0}, .tabPlace = 4},
        {.kind = Label,         .name = "lblNote", .caption = "Note",  .rect = {3900, 400, 900, 400},
         .tabPlace = 5},
    };
    // clang-format on
    spec.menu = {{.kind = MenuEntryKind::Title, .name = "mnuFile", .caption = "&File"}};
    spec.stacking = {{.front = "lblNote", .behind = "cmdGo"}};
    // clang-format off
    spec.screens = {{
        .shape = ScreenShape::Upright, .clientWidth = 3000, .clientHeight = 6000,
        .left = 15, .top = 30, .fontPoints = 9.0, .fontScale = 1.5,
        .places = {
            {.name = "fraPick", .rect = {0, 0, 3000, 2000}},
            {.name = "optOne",  .rect = {100, 300, 2800, 600}},
            {.name = "optTwo",  .rect = {100, 1000, 2800, 600}},
            {.name = "txtSay",  .rect = {0, 2100, 3000, 600}},
            {.name = "cmdGo",   .rect = {0, 2800, 1400, 600}},
            {.name = "lblNote", .rect = {1500, 2800, 1500, 600}},
        },
        .keypad = {0, 3500, 3000, 2400}, .keypadColumns = 4,
    }};
    // clang-format on
    return spec;
}

ControlPlace& placed(WindowSpec& spec, std::string_view name) {
    for (ControlPlace& place : spec.screens.at(0).places) {
        if (place.name == name) {
            return place;
        }
    }
    throw std::out_of_range(std::string(name));
}

TEST(ScreenLayouts, ALayoutOnTheScreenChangesPlacesSizesAndFontsOnly) {
    const WindowSpec spec = twoWays();
    ASSERT_NO_THROW(checkLayout(spec));
    const WindowSpec laid = onScreen(spec, spec.screens[0]);
    EXPECT_EQ(laid.clientWidth, 3000);
    EXPECT_EQ(laid.clientHeight, 6000);
    EXPECT_EQ(laid.left, 15);
    EXPECT_EQ(laid.top, 30);
    EXPECT_TRUE(laid.screens.empty());
    ASSERT_EQ(laid.controls.size(), spec.controls.size());
    for (std::size_t id = 0; id < spec.controls.size(); ++id) {
        const ControlSpec& own = spec.controls[id];
        const ControlSpec& there = laid.controls[id];
        SCOPED_TRACE(own.name);
        EXPECT_EQ(there.rect, spec.screens[0].places[id].rect);
        EXPECT_EQ(there.name, own.name);
        EXPECT_EQ(there.kind, own.kind);
        EXPECT_EQ(there.caption, own.caption);
        EXPECT_EQ(there.parent, own.parent);
        EXPECT_EQ(there.tabPlace, own.tabPlace);
        EXPECT_EQ(there.chosen, own.chosen);
        EXPECT_EQ(there.font.has_value(), own.font.has_value());
    }
    // A font of the control's own grows by the layout's scale; its face and style stay.
    const ControlSpec& go = laid.controls[controlId(laid, "cmdGo")];
    ASSERT_TRUE(go.font.has_value());
    EXPECT_EQ(go.font.value_or(Font{}).face, "Own");
    EXPECT_DOUBLE_EQ(go.font.value_or(Font{}).points, 15.0);
    EXPECT_EQ(laid.menu.size(), spec.menu.size());
    EXPECT_EQ(laid.stacking.size(), spec.stacking.size());
}

struct ScreenFault {
    std::string_view what;
    std::function<void(WindowSpec&)> make;
    std::string_view message;
};

TEST(ScreenLayouts, EachFaultIsAnErrorNamingTheWindowTheShapeAndTheControl) {
    const std::vector<ScreenFault> faults{
        {"a control placed twice", [](WindowSpec& s) { placed(s, "lblNote").name = "cmdGo"; },
         "layout of frmTwo upright: it places cmdGo twice"},
        {"an unknown control", [](WindowSpec& s) { placed(s, "lblNote").name = "lblNone"; },
         "layout of frmTwo upright: it places lblNone, which the window does not have"},
        {"a control left out", [](WindowSpec& s) { s.screens[0].places.pop_back(); },
         "layout of frmTwo upright: it does not place lblNote"},
        {"no client area", [](WindowSpec& s) { s.screens[0].clientHeight = 0; },
         "layout of frmTwo upright: its client area and fonts must have a size"},
        {"no font size", [](WindowSpec& s) { s.screens[0].fontPoints = 0.0; },
         "layout of frmTwo upright: its client area and fonts must have a size"},
        {"past the client area", [](WindowSpec& s) { placed(s, "txtSay").rect.width = 3001; },
         "layout of frmTwo upright: txtSay lies outside what holds it"},
        {"past its frame", [](WindowSpec& s) { placed(s, "optTwo").rect.top = 1500; },
         "layout of frmTwo upright: optTwo lies outside what holds it"},
        {"two controls over each other", [](WindowSpec& s) { placed(s, "txtSay").rect.top = 2500; },
         "layout of frmTwo upright: txtSay and cmdGo overlap"},
        {"two options over each other", [](WindowSpec& s) { placed(s, "optTwo").rect.top = 800; },
         "layout of frmTwo upright: optOne and optTwo overlap"},
        {"the keypad past the client area",
         [](WindowSpec& s) { s.screens[0].keypad.height = 2600; },
         "layout of frmTwo upright: its keypad lies outside the client area"},
        {"the keypad over a control", [](WindowSpec& s) { s.screens[0].keypad.top = 3300; },
         "layout of frmTwo upright: its keypad lies over cmdGo"},
        {"the layout's own checks too",
         [](WindowSpec& s) { s.stacking.push_back({.front = "cmdGo", .behind = "lblNote"}); },
         "the stacking pairs of frmTwo form a cycle"},
    };
    for (const ScreenFault& fault : faults) {
        SCOPED_TRACE(fault.what);
        WindowSpec spec = twoWays();
        fault.make(spec);
        try {
            checkLayout(spec);
            ADD_FAILURE() << "no error";
        } catch (const std::invalid_argument& error) {
            EXPECT_EQ(std::string(error.what()), fault.message);
        }
    }
    // Overlapping where the stacking says which lies in front is the layout's own leave.
    WindowSpec overlapping = twoWays();
    placed(overlapping, "lblNote").rect.left = 1300;
    EXPECT_NO_THROW(checkLayout(overlapping));
}

TEST(ScreenLayouts, AControlStaysInTheFrameThatHoldsItOnTheDesktop) {
    WindowSpec spec = twoWays();
    // Drawn over the frame without being its child: on the screen layout it must stay over it.
    spec.controls[controlId(spec, "txtSay")].rect = {3100, 0, 1500, 300};
    spec.controls.push_back({.kind = ControlKind::Label,
                             .name = "lblOver",
                             .rect = {100, 1100, 500, 300},
                             .tabPlace = 6});
    spec.stacking.push_back({.front = "lblOver", .behind = "fraPick"});
    spec.screens[0].places.push_back({.name = "lblOver", .rect = {100, 1700, 500, 250}});
    EXPECT_NO_THROW(checkLayout(spec));
    placed(spec, "lblOver").rect = {100, 5950, 500, 50};
    spec.screens[0].keypadColumns = 0;
    try {
        checkLayout(spec);
        ADD_FAILURE() << "no error";
    } catch (const std::invalid_argument& error) {
        EXPECT_EQ(std::string(error.what()),
                  "layout of frmTwo upright: lblOver lies in another frame");
    }
}

TEST(ScreenLayouts, TheScaleAtWhichAFrameFillsTheScreen) {
    EXPECT_DOUBLE_EQ(roomScale({.width = 344, .height = 724}, {.width = 360, .height = 740}, 8),
                     1.0);
    EXPECT_DOUBLE_EQ(roomScale({.width = 100, .height = 50}, {.width = 416, .height = 116}, 8),
                     2.0);
    EXPECT_DOUBLE_EQ(roomScale({.width = 100, .height = 50}, {.width = 10, .height = 10}, 8), 0.0);
    EXPECT_DOUBLE_EQ(roomScale({.width = 0, .height = 50}, {.width = 100, .height = 100}, 8), 0.0);
}

TEST(ScreenLayouts, TheScreenShowsItsOwnLayoutWhereTheWindowsIsTooSmallToRead) {
    // The window's own, wide, with 9-pixel text; one upright and one on its side, 12 pixels.
    const std::vector<LayoutSize> layouts{
        {.frame = {.width = 500, .height = 500}, .textPixels = 9.0},
        {.frame = {.width = 300, .height = 600}, .textPixels = 12.0},
        {.frame = {.width = 600, .height = 300}, .textPixels = 12.0},
    };
    struct Case {
        AreaSize screen;
        double legible;
        std::size_t chosen;
    };
    // clang-format off
    const std::vector<Case> cases{
        {{516, 516},   9.0,  0},  // its own, just at its natural size
        {{1000, 1000}, 12.0, 0},  // its own, drawn large enough to read
        {{516, 515},   9.0,  2},  // a pixel less, and the wide one shows its text larger
        {{515, 516},   9.0,  1},  // or the tall one
        {{316, 616},   9.0,  1},  // upright
        {{616, 316},   9.0,  2},  // on its side
        {{616, 616},   12.0, 1},  // its own's text 10.8 pixels high, the upright one's 12
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.screen.width) + "x" + std::to_string(c.screen.height));
        EXPECT_EQ(chooseLayout(layouts, c.screen, 8, c.legible), c.chosen);
    }
    EXPECT_EQ(chooseLayout(std::span(layouts).first(1), {316, 616}, 8, 9.0), 0U);
    // Of equals, the first.
    const std::vector<LayoutSize> twins{layouts[0], layouts[1], layouts[1]};
    EXPECT_EQ(chooseLayout(twins, {316, 616}, 8, 9.0), 1U);
}

TEST(ScreenLayouts, TheKeypadsKeysShareItsPlaceInRowsAndColumns) {
    const ScreenLayout screen = twoWays().screens[0];
    const std::vector<Rect> keys = keypadKeyRects(screen);
    ASSERT_EQ(keys.size(), kKeypadKeys.size());
    // Four columns of 765 less a 60 gap; four rows (13 keys) of 615 less the gap.
    EXPECT_EQ(keys[0], (Rect{0, 3500, 705, 555}));
    EXPECT_EQ(keys[3], (Rect{2295, 3500, 705, 555}));
    EXPECT_EQ(keys[4], (Rect{0, 4115, 705, 555}));
    EXPECT_EQ(keys[12], (Rect{0, 5345, 705, 555}));
    for (const Rect& key : keys) {
        EXPECT_LE(key.left + key.width, screen.keypad.left + screen.keypad.width);
        EXPECT_LE(key.top + key.height, screen.keypad.top + screen.keypad.height);
    }
    ScreenLayout none = screen;
    none.keypadColumns = 0;
    EXPECT_TRUE(keypadKeyRects(none).empty());
}

TEST(ScreenLayouts, TheKeypadTypesAsATextBoxTakesAKeyAtItsCaret) {
    const auto key = [](std::string_view caption) {
        for (const KeypadKey& k : kKeypadKeys) {
            if (k.caption == caption) {
                return k;
            }
        }
        throw std::out_of_range(std::string(caption));
    };
    const KeypadKey del = kKeypadKeys.back();
    ASSERT_EQ(del.action, KeypadAction::Delete);
    struct Case {
        std::string_view before, selected, after;
        KeypadKey key;
        std::string_view text;
        std::size_t caret;
    };
    // clang-format off
    const std::vector<Case> cases{
        {"",    "",   "",   key("7"), "7",    1},
        {"-",   "",   "",   key("."), "-.",   2},
        {"1",   "",   "5",  key("-"), "1-5",  2},   // at the caret, not at the end
        {"1",   "23", "4",  key("0"), "104",  2},   // over the selection
        {"12",  "",   "3",  del,      "13",   1},   // the character before the caret
        {"1",   "23", "4",  del,      "14",   1},   // the selection alone
        {"",    "",   "9",  del,      "9",    0},   // nothing before the caret
        {"7\xC3\xA9", "", "", del,    "7",    1},   // a whole character, not a byte
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.before) + "|" + std::string(c.selected) + "|" +
                     std::string(c.after) + " " + std::string(c.key.name));
        const TypedText typed = typeOnKeypad(c.before, c.selected, c.after, c.key);
        EXPECT_EQ(typed.text, c.text);
        EXPECT_EQ(typed.caret, c.caret);
    }
    // What an answer can hold, and Delete: every key once.
    std::string typable;
    for (const KeypadKey& k : kKeypadKeys) {
        if (k.action == KeypadAction::Type) {
            typable += k.character;
        }
    }
    EXPECT_EQ(typable, "1234567890-.");
}

}  // namespace
}  // namespace sumora::toolkit
