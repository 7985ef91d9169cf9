// Which layout of the program's main window each screen shows: the desktop's window wherever a
// desktop browser draws it at its natural size or a touch screen draws its text 12 pixels high or
// more, the phone's layouts elsewhere, upright or on its side as the screen is; and where the
// page then draws a phone's layout.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "ui/main_window/main_window_layout.h"
#include "ui/toolkit/web/desktop_fit.h"

namespace sumora::toolkit::web {
namespace {

// The desktop's default font, 7 points.
constexpr double kOwnText = 7.0 * 96 / 72;

TEST(ScreenChoice, EachScreenShowsTheLayoutItCanBeReadAndTappedOn) {
    const WindowSpec main = main_window::mainWindowLayout();
    struct Case {
        double width;
        double height;
        bool touch;
        std::size_t layout;  // 0: the desktop's, 1: upright, 2: on its side
    };
    // clang-format off
    const std::vector<Case> cases{
        {1280, 800,  false, 0},
        {900,  800,  false, 0},
        {521,  491,  false, 0},  // the desktop window just at its natural size, centred
        {520,  491,  false, 0},  // a little smaller: its text still the largest of the three
        {740,  360,  false, 2},  // a low desktop browser gets a layout too
        {500,  900,  false, 1},
        {360,  740,  true,  1},
        {390,  844,  true,  1},
        {412,  915,  true,  1},
        {740,  360,  true,  2},
        {844,  390,  true,  2},
        {915,  412,  true,  2},
        {768,  1024, true,  0},  // a tablet: captions 13.9 pixels high
        {1024, 768,  true,  0},
        {600,  960,  true,  1},  // a small tablet, whose captions would be 10.7 pixels
        {320,  568,  true,  1},
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
        EXPECT_EQ(chooseScreen(main, {.width = c.width, .height = c.height}, c.touch, kOwnText),
                  c.layout);
    }
}

TEST(ScreenChoice, APhonesLayoutIsCentredAndFillsThePhoneLessItsMargins) {
    const WindowSpec main = main_window::mainWindowLayout();
    const std::vector<LayoutSize> sizes = layoutSizes(main, kOwnText);
    ASSERT_EQ(sizes.size(), 3U);
    EXPECT_DOUBLE_EQ(sizes[0].frame.width, 505);
    EXPECT_DOUBLE_EQ(sizes[0].frame.height, 475);
    EXPECT_DOUBLE_EQ(sizes[1].frame.width, 344);
    EXPECT_DOUBLE_EQ(sizes[1].frame.height, 724);
    EXPECT_DOUBLE_EQ(sizes[2].frame.width, 724);
    EXPECT_DOUBLE_EQ(sizes[2].frame.height, 344);
    EXPECT_DOUBLE_EQ(sizes[1].textPixels, 12);
    // Upright on 360 by 740: its natural size, 8 pixels free round it.
    const FrameRect upright{.left = 0, .top = 0, .width = 344, .height = 724};
    EXPECT_EQ(centredFit(upright, {.width = 360, .height = 740}),
              (DesktopFit{.scale = 1, .left = 8, .top = 8}));
    // Larger on a larger phone, the narrower way decides; centred the other.
    const DesktopFit larger = centredFit(upright, {.width = 412, .height = 915});
    EXPECT_DOUBLE_EQ(larger.scale, 396.0 / 344);
    EXPECT_DOUBLE_EQ(larger.left, 8);
    EXPECT_DOUBLE_EQ(larger.top, std::round((915 - larger.scale * 724) / 2));
    // Smaller where the phone is smaller than the layout.
    EXPECT_LT(centredFit(upright, {.width = 320, .height = 568}).scale, 1);
}

}  // namespace
}  // namespace sumora::toolkit::web
