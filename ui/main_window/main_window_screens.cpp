#include "ui/main_window/main_window_screens.h"

#include <array>
#include <string>
#include <string_view>

#include "ui/main_window/main_window_layout.h"

namespace sumora::main_window {

namespace {

using toolkit::Rect;
using toolkit::ScreenLayout;
using toolkit::ScreenShape;

// The fonts of the controls that have their own grow as the default font does from the
// desktop's 7 points.
constexpr double kFontScale = kScreenFontPoints / 7.0;

struct BandPlace {
    std::string_view name;
    Rect rect;  // Left, Top, Width, Height in twips
};

// Where the grid lies: cmdAxB at Left = left + pitchX (B - 1), Top = top + pitchY (A - 1),
// width by height; the tenth column, whose captions ("10+10") are the widest, is wider.
struct GridPlace {
    int left;
    int top;
    int pitchX;
    int pitchY;
    int width;
    int lastWidth;
    int height;
};

struct Screen {
    ScreenShape shape = ScreenShape::Upright;
    int clientWidth = 0;
    int clientHeight = 0;
    std::array<BandPlace, 11> band{};
    GridPlace grid{};
    Rect keypad{};
    int keypadColumns = 0;
};

// clang-format off
// Upright, for a phone 360 pixels wide: the band in three rows above the grid, the keypad below
// it. Controls 44 pixels high, grid buttons 32 by 34.
constexpr Screen kUpright{
    ScreenShape::Upright, 5130, 9990,
    {{
        // name          Left  Top   Width Height
        {"Label1",       {60,  60,   1560, 660}},
        {"txtYourGuess", {1680, 60,  1740, 660}},
        {"cmdExit",      {3480, 60,  1590, 660}},
        {"lblResult",    {60,  780,  1560, 660}},
        {"txtResult",    {1680, 780, 1740, 660}},
        {"cmdClear",     {3480, 780, 1590, 660}},
        {"fraOper",      {60,  1500, 5010, 1500}},
        {"optAddition",  {180, 1800, 2370, 540}},
        {"optMult",      {2610, 1800, 2370, 540}},
        {"optSubtract",  {180, 2400, 2370, 540}},
        {"optDiv",       {2610, 2400, 2370, 540}},
    }},
    // left top   pitchX pitchY width lastWidth height
    {30,  3090, 495,   540,   480,  630,      510},
    {60, 8550, 5010, 1380}, 7,
};

// On its side, for a phone 360 pixels high: the grid on the left, the band and the keypad on the
// right. Controls 40 and 32 pixels high, grid buttons 40 by 26.
constexpr Screen kOnItsSide{
    ScreenShape::OnItsSide, 10830, 4290,
    {{
        // name          Left  Top   Width Height
        {"Label1",       {6420, 30,   1380, 600}},
        {"txtYourGuess", {7860, 30,   1350, 600}},
        {"cmdExit",      {9270, 30,   1500, 600}},
        {"lblResult",    {6420, 690,  1380, 600}},
        {"txtResult",    {7860, 690,  1350, 600}},
        {"cmdClear",     {9270, 690,  1500, 600}},
        {"fraOper",      {6420, 1350, 4350, 1260}},
        {"optAddition",  {6540, 1590, 2040, 480}},
        {"optMult",      {8640, 1590, 2040, 480}},
        {"optSubtract",  {6540, 2100, 2040, 480}},
        {"optDiv",       {8640, 2100, 2040, 480}},
    }},
    // left top pitchX pitchY width lastWidth height
    {30,  30,  630,   420,   600,  600,      390},
    {6420, 2700, 4350, 1530}, 7,
};
// clang-format on

ScreenLayout laidOut(const Screen& screen) {
    ScreenLayout layout{.shape = screen.shape,
                        .clientWidth = screen.clientWidth,
                        .clientHeight = screen.clientHeight,
                        .fontPoints = kScreenFontPoints,
                        .fontScale = kFontScale,
                        .keypad = screen.keypad,
                        .keypadColumns = screen.keypadColumns};
    for (const BandPlace& place : screen.band) {
        layout.places.push_back({.name = std::string(place.name), .rect = place.rect});
    }
    const GridPlace& grid = screen.grid;
    for (int row = 1; row <= kGridSize; ++row) {
        for (int column = 1; column <= kGridSize; ++column) {
            layout.places.push_back(
                {.name = gridButtonName(row, column),
                 .rect = {.left = grid.left + grid.pitchX * (column - 1),
                          .top = grid.top + grid.pitchY * (row - 1),
                          .width = column == kGridSize ? grid.lastWidth : grid.width,
                          .height = grid.height}});
        }
    }
    return layout;
}

}  // namespace

std::vector<ScreenLayout> mainWindowScreens() {
    return {laidOut(kUpright), laidOut(kOnItsSide)};
}

}  // namespace sumora::main_window
