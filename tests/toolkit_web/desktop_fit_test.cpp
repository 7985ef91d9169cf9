// How large the page draws its windows for a viewport, and where a dragged window may go: phone
// and tablet screens both ways round, a desktop browser at the window's natural size.
#include "ui/toolkit/web/desktop_fit.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <vector>

#include "ui/toolkit/screen_layouts.h"

namespace sumora::toolkit::web {
namespace {

// The main window's frame as the page lays it out: 505 by 475 pixels at (83, 117).
constexpr FrameRect kMain{.left = 83, .top = 117, .width = 505, .height = 475};

struct Shown {
    double left;
    double top;
    double right;
    double bottom;
};

Shown shown(const DesktopFit& fit, const FrameRect& frame) {
    return {fit.left + fit.scale * frame.left, fit.top + fit.scale * frame.top,
            fit.left + fit.scale * (frame.left + frame.width),
            fit.top + fit.scale * (frame.top + frame.height)};
}

TEST(DesktopFit, ADesktopBrowserWhereTheWindowFitsKeepsItsNaturalSizeAndPlace) {
    EXPECT_EQ(fitDesktop(kMain, {.width = 900, .height = 800}, false), DesktopFit{});
    EXPECT_EQ(fitDesktop(kMain, {.width = 1920, .height = 1080}, false), DesktopFit{});
    // Just room for the window and the margin in its place.
    EXPECT_EQ(fitDesktop(kMain, {.width = 83 + 505 + 8, .height = 117 + 475 + 8}, false),
              DesktopFit{});
    // A touch screen as large grows it.
    EXPECT_DOUBLE_EQ(fitDesktop(kMain, {.width = 900, .height = 800}, true).scale, 784.0 / 475);
}

// The reach is what the build writes into the page as where its start-up window shows: at that
// viewport a desktop leaves the window as it is, a pixel less either way it does not.
TEST(DesktopFit, TheNaturalReachIsTheLeastViewportThatLeavesTheWindowAsItIs) {
    // clang-format off
    const std::array<FrameRect, 3> frames{{
        kMain,
        {.left = 0,   .top = 0,   .width = 214, .height = 150},
        {.left = 258, .top = 266, .width = 214, .height = 150},
    }};
    // clang-format on
    for (const FrameRect& frame : frames) {
        const Viewport reach{.width = naturalReach(frame.left, frame.width),
                             .height = naturalReach(frame.top, frame.height)};
        EXPECT_EQ(fitDesktop(frame, reach, false), DesktopFit{}) << frame.left;
        EXPECT_NE(fitDesktop(frame, {.width = reach.width - 1, .height = reach.height}, false),
                  DesktopFit{})
            << frame.left;
        EXPECT_NE(fitDesktop(frame, {.width = reach.width, .height = reach.height - 1}, false),
                  DesktopFit{})
            << frame.left;
    }
    // The main window's, as the page's media query names it: (width >= 596px), (height >= 600px).
    EXPECT_DOUBLE_EQ(naturalReach(kMain.left, kMain.width), 596);
    EXPECT_DOUBLE_EQ(naturalReach(kMain.top, kMain.height), 600);
}

TEST(DesktopFit, EveryScreenShowsTheWholeWindowAsLargeAsItFits) {
    struct Case {
        Viewport viewport;
        bool mayGrow = false;
        double scale = 0.0;
    };
    // clang-format off
    const std::array<Case, 7> cases{{
        {{.width = 360,  .height = 740},  true,  344.0 / 505},  // a phone upright: the width
        {{.width = 740,  .height = 360},  true,  344.0 / 475},  // on its side: the height
        {{.width = 768,  .height = 1024}, true,  752.0 / 505},  // a tablet upright, larger
        {{.width = 1024, .height = 768},  true,  752.0 / 475},  // on its side
        {{.width = 400,  .height = 900},  false, 384.0 / 505},  // a desktop: smaller only
        {{.width = 600,  .height = 500},  false, 1.0},          // natural, moved to show whole
        {{.width = 1000, .height = 500},  false, 1.0},
    }};
    // clang-format on
    for (const Case& c : cases) {
        const DesktopFit fit = fitDesktop(kMain, c.viewport, c.mayGrow);
        EXPECT_DOUBLE_EQ(fit.scale, c.scale) << c.viewport.width << "x" << c.viewport.height;
        const Shown window = shown(fit, kMain);
        // Centred on whole pixels, the margin free on every side.
        EXPECT_DOUBLE_EQ(window.left, std::round(window.left));
        EXPECT_DOUBLE_EQ(window.top, std::round(window.top));
        EXPECT_NEAR(window.left, c.viewport.width - window.right, 1.0);
        EXPECT_NEAR(window.top, c.viewport.height - window.bottom, 1.0);
        EXPECT_GE(std::min(window.left, window.top), kFitMargin - 0.5);
        if (c.scale != 1.0) {
            // As large as fits: one way round, only the margins are left.
            EXPECT_NEAR(std::min(c.viewport.width - (window.right - window.left),
                                 c.viewport.height - (window.bottom - window.top)),
                        2 * kFitMargin, 1e-9);
        }
    }
}

TEST(DesktopFit, AWindowsTitleBarStaysOnTheScreenWhereverItIsDragged) {
    constexpr double kWidth = 214;
    constexpr double kTitle = 20;
    struct Case {
        DesktopFit fit;
        Viewport viewport;
        PagePoint wanted;
        PagePoint placed;
    };
    const DesktopFit phone = fitDesktop(kMain, {.width = 360, .height = 740}, true);
    const double phoneLeft = -phone.left / phone.scale;
    const double phoneRight = (360 - phone.left) / phone.scale;
    const double phoneBottom = (740 - phone.top) / phone.scale;
    // clang-format off
    const std::array<Case, 7> cases{{
        {{}, {.width = 900, .height = 800}, {.left = 258, .top = 266}, {.left = 258, .top = 266}},
        {{}, {.width = 900, .height = 800}, {.left = -50, .top = -9},  {.left = 0,   .top = 0}},
        {{}, {.width = 900, .height = 800}, {.left = 800, .top = 900}, {.left = 686, .top = 780}},
        // A window wider than the screen keeps its left edge on it.
        {{}, {.width = 150, .height = 800}, {.left = 40,  .top = 10},  {.left = 0,   .top = 10}},
        {phone, {.width = 360, .height = 740}, {.left = -400, .top = 2000},
         {.left = phoneLeft, .top = phoneBottom - kTitle}},
        {phone, {.width = 360, .height = 740}, {.left = 900, .top = 300},
         {.left = phoneRight - kWidth, .top = 300}},
        {phone, {.width = 360, .height = 740}, {.left = 100, .top = 300},
         {.left = 100, .top = 300}},
    }};
    // clang-format on
    for (const Case& c : cases) {
        const PagePoint placed = reachablePlace(c.wanted, kWidth, kTitle, c.fit, c.viewport);
        EXPECT_DOUBLE_EQ(placed.left, c.placed.left) << c.wanted.left << ", " << c.wanted.top;
        EXPECT_DOUBLE_EQ(placed.top, c.placed.top) << c.wanted.left << ", " << c.wanted.top;
    }
}

// A touch screen that keeps the desktop's window has its keypad in the room the fit leaves: below
// the window upright, at its side on its side, every key on the screen and off the window.
TEST(DesktopFit, TheKeypadLiesBesideTheWindowWhereTheScreenHasRoom) {
    struct Case {
        Viewport viewport;
        FrameRect fitted;
        std::optional<ScreenKeypad> keypad;
    };
    // clang-format off
    const std::array<Case, 5> cases{{
        // A tablet upright: 213 pixels below the window, the keys at their largest.
        {{.width = 768, .height = 1024}, {.left = 8, .top = 229, .width = 752, .height = 566},
         ScreenKeypad{.left = 204, .top = 803, .key = 48, .columns = 7}},
        // On its side: 96 pixels at the right, two keys of 46 and the gap.
        {{.width = 1024, .height = 768}, {.left = 112, .top = 8, .width = 800, .height = 752},
         ScreenKeypad{.left = 920, .top = 211, .key = 46, .columns = 2}},
        // 76 pixels below: two rows of 36.
        {{.width = 600, .height = 700}, {.left = 8, .top = 8, .width = 584, .height = 600},
         ScreenKeypad{.left = 162, .top = 616, .key = 36, .columns = 7}},
        // Room on both sides alike: below, kept on the screen though the window is narrower.
        {{.width = 400, .height = 800}, {.left = 0, .top = 0, .width = 100, .height = 400},
         ScreenKeypad{.left = 8, .top = 408, .key = 48, .columns = 7}},
        // No room for keys of 24 anywhere.
        {{.width = 600, .height = 600}, {.left = 8, .top = 8, .width = 584, .height = 584},
         std::nullopt},
    }};
    // clang-format on
    for (const Case& c : cases) {
        const std::optional<ScreenKeypad> keypad = keypadBeside(c.viewport, c.fitted);
        EXPECT_EQ(keypad, c.keypad) << c.viewport.width << " x " << c.viewport.height;
        if (!keypad) {
            continue;
        }
        const std::vector<FrameRect> keys = screenKeypadKeys(*keypad);
        EXPECT_EQ(keys.size(), kKeypadKeys.size());
        for (const FrameRect& key : keys) {
            EXPECT_GE(key.left, kFitMargin);
            EXPECT_GE(key.top, kFitMargin);
            EXPECT_LE(key.left + key.width, c.viewport.width - kFitMargin);
            EXPECT_LE(key.top + key.height, c.viewport.height - kFitMargin);
            const bool offWindow = key.left >= c.fitted.left + c.fitted.width + kFitMargin ||
                                   key.top >= c.fitted.top + c.fitted.height + kFitMargin;
            EXPECT_TRUE(offWindow) << key.left << ", " << key.top;
        }
    }
    // The keys in rows of the keypad's columns, the gap between them.
    const std::vector<FrameRect> keys =
        screenKeypadKeys({.left = 920, .top = 211, .key = 46, .columns = 2});
    EXPECT_DOUBLE_EQ(keys[1].left, 970);
    EXPECT_DOUBLE_EQ(keys[1].top, 211);
    EXPECT_DOUBLE_EQ(keys[12].left, 920);
    EXPECT_DOUBLE_EQ(keys[12].top, 511);
}

}  // namespace
}  // namespace sumora::toolkit::web
