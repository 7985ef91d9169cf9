#include "ui/about_window/about_window_screens.h"

#include <string>

namespace sumora::about_window {

namespace {

using toolkit::ScreenLayout;
using toolkit::ScreenShape;

// As the main window's layouts for a phone: a default font of 9 points, the link's own font
// grown as much from the desktop's 7.
constexpr double kFontPoints = 9.0;
constexpr double kFontScale = kFontPoints / 7.0;

// The same window on both: only its place over the main window differs.
ScreenLayout laidOut(ScreenShape shape, int left, int top) {
    // clang-format off
    return {
        .shape = shape, .clientWidth = 4500, .clientHeight = 3270, .left = left, .top = top,
        .fontPoints = kFontPoints, .fontScale = kFontScale,
        .places = {
            // Left and Top of the labels from the frame's corner, as the window's own layout.
            {.name = "cmdAboutClose", .rect = {2880, 2490, 1500, 660}},
            {.name = "fraAbout",      .rect = {120,  120,  4260, 2250}},
            {.name = "lblSumora",     .rect = {240,  180,  1650, 360}},
            {.name = "lblVersion",    .rect = {2100, 180,  1920, 360}},
            {.name = "lblBy",         .rect = {240,  660,  3780, 360}},
            {.name = "lblDivision",   .rect = {240,  1140, 3780, 360}},
            {.name = "lblURL",        .rect = {240,  1620, 3780, 420}},
        },
    };
    // clang-format on
}

}  // namespace

std::vector<ScreenLayout> aboutScreens() {
    // Over the middle of the main window as each layout of it lies (frmSumora at 0, 0).
    return {laidOut(ScreenShape::Upright, 315, 3600), laidOut(ScreenShape::OnItsSide, 3165, 720)};
}

}  // namespace sumora::about_window
