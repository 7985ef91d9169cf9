#include "ui/main_window/main_window_layout.h"

#include <array>
#include <optional>
#include <stdexcept>
#include <string_view>
#include <vector>

#include "base/fail.h"
#include "ui/main_window/main_window_screens.h"
#include "ui/main_window/window_icon.h"
#include "ui/shared_look/shared_look.h"

namespace sumora::main_window {

namespace {

using toolkit::Alignment;
using toolkit::ControlKind;
using toolkit::ControlSpec;
using toolkit::MenuEntry;
using toolkit::Rect;
using toolkit::Stacking;
using toolkit::WindowSpec;

// The window opens with the first operation chosen: its title, its captions, its option button.
constexpr const OperationFace& kStartFace = kOperationFaces.front();

// A control's colours. std::nullopt: the toolkit's standard one for the kind (button face and
// text, edit field background and text).
struct Colours {
    std::optional<toolkit::Colour> background;
    std::optional<toolkit::Colour> foreground;
};

// The window's colour with white text, as the labels, the frame and the option buttons show.
constexpr Colours kOnWindow{shared_look::kBackground, shared_look::kText};
constexpr Colours kStandard{std::nullopt, std::nullopt};

// One row of the band above the grid.
struct BandRow {
    ControlKind kind;
    std::string_view name;
    std::string_view caption;
    Rect rect;  // Left, Top, Width, Height
    Colours colours;
};

std::vector<ControlSpec> topBand() {
    using enum ControlKind;
    // clang-format off
    constexpr std::array<BandRow, 11> kRows{{
        // kind         name            caption              Left  Top  Width Height  colours
        {Label,         "Label1",       "Enter your guess:", {120,  480, 735,  495},  kOnWindow},
        {TextBox,       "txtYourGuess", "",                  {960,  600, 1095, 285},  kStandard},
        {Label,         "lblResult",    "Result:",           {240,  960, 615,  255},  kOnWindow},
        {TextBox,       "txtResult",    "",                  {960,  960, 1095, 285},  kStandard},
        {CommandButton, "cmdExit",      "E&xit",             {2520, 480, 975,  375},  kStandard},
        {CommandButton, "cmdClear",     "&Clear",            {2520, 960, 975,  375},  kStandard},
        {Frame,         "fraOper",      "Operation",         {3600, 360, 2655, 975},  kOnWindow},
        {OptionButton,  "optAddition",  "Addition",          {3720, 600, 975,  255},  kOnWindow},
        {OptionButton,  "optMult",      "Multiplication",    {4920, 600, 1215, 255},  kOnWindow},
        {OptionButton,  "optSubtract",  "Subtraction",       {3720, 960, 1215, 255},  kOnWindow},
        {OptionButton,  "optDiv",       "Division",          {4920, 960, 1215, 255},  kOnWindow},
    }};
    // clang-format on
    std::vector<ControlSpec> controls;
    controls.reserve(kRows.size());
    for (const BandRow& row : kRows) {
        controls.push_back({.kind = row.kind,
                            .name = std::string(row.name),
                            .caption = std::string(row.caption),
                            .rect = row.rect,
                            .background = row.colours.background,
                            .foreground = row.colours.foreground});
    }
    return controls;
}

// The settings of the band that are not the toolkit's defaults, beyond the table above.
void setBandStartStates(WindowSpec& spec) {
    const auto control = [&spec](std::string_view name) -> ControlSpec& {
        return spec.controls[toolkit::controlId(spec, name)];
    };
    control("Label1").alignment = Alignment::Right;
    control("Label1").wordWrap = true;
    control("lblResult").font = shared_look::resultLabelFont();
    control("txtYourGuess").enabled = false;
    control("txtResult").enabled = false;
    control(kStartFace.option).chosen = true;
    // A text box is known by the label beside it.
    control("txtYourGuess").accessibleName = "Enter your guess:";
    control("txtResult").accessibleName = "Result:";
}

// cmdAxB at Left 240 + 720 (B - 1), Top 1440 + 480 (A - 1), 615 by 375; cmd1x5 alone is 630
// wide. Captions start with the symbol of the operation chosen at start. Added in row order.
void addGrid(std::vector<ControlSpec>& controls) {
    for (int row = 1; row <= kGridSize; ++row) {
        for (int column = 1; column <= kGridSize; ++column) {
            const int width = (row == 1 && column == 5) ? 630 : 615;
            controls.push_back(
                {.kind = ControlKind::CommandButton,
                 .name = gridButtonName(row, column),
                 .caption = exerciseCaption(row, kStartFace.symbol, column),
                 .rect = {240 + 720 * (column - 1), 1440 + 480 * (row - 1), width, 375}});
        }
    }
}

std::vector<MenuEntry> menus() {
    using enum toolkit::MenuEntryKind;
    constexpr bool kChecked = true;
    // clang-format off
    return {
        {Title,     "mnuMode",   "&Mode"},
        {Item,      "mnuGive",   "&Give Answer", kChecked},
        {Item,      "mnuFigure", "&Figure Answer"},
        {Separator, "mnuSep1",   "-"},
        {Item,      "mnuExit",   "E&xit"},
        {Title,     "mnuHelp",   "&Help"},
        {Item,      "mnuAbout",  "&About...."},
    };
    // clang-format on
}

// A run of grid buttons: rows from firstRow to lastRow, in each row the columns from
// firstColumn to lastColumn (downwards when lastColumn < firstColumn).
std::vector<std::string> gridRun(int firstRow, int lastRow, int firstColumn, int lastColumn) {
    const int step = lastColumn < firstColumn ? -1 : 1;
    std::vector<std::string> names;
    for (int row = firstRow; row <= lastRow; ++row) {
        for (int column = firstColumn; column != lastColumn + step; column += step) {
            names.push_back(gridButtonName(row, column));
        }
    }
    return names;
}

// The arrow keys move the focus across the grid by row and column.
std::vector<std::vector<std::string>> arrowGrid() {
    std::vector<std::vector<std::string>> rows;
    for (int row = 1; row <= kGridSize; ++row) {
        rows.push_back(gridRun(row, row, 1, kGridSize));
    }
    return rows;
}

struct TabRun {
    int firstPlace;
    std::vector<std::string> controls;
};

// The tab order, place by place. It is not row by row: the order in which the window was
// first drawn up shows through.
std::vector<TabRun> tabOrder() {
    // clang-format off
    return {
        {0,   {"txtResult"}},
        {1,   gridRun(1, 1, 1, 9)},
        {10,  gridRun(2, 2, 1, 9)},
        {19,  {"cmd3x1"}},
        {20,  {"optAddition", "optSubtract", "optMult"}},
        {23,  {"fraOper"}},
        {24,  {"optDiv"}},
        {25,  {"lblResult"}},
        {26,  {"cmdExit"}},
        {27,  gridRun(3, 3, 2, 9)},
        {35,  gridRun(1, 3, 10, 10)},
        {38,  gridRun(4, 4, 1, 10)},
        {48,  gridRun(5, 10, 1, 1)},
        {54,  gridRun(5, 5, 10, 2)},
        {63,  gridRun(6, 6, 10, 2)},
        {72,  gridRun(7, 7, 10, 2)},
        {81,  gridRun(8, 8, 10, 2)},
        {90,  gridRun(9, 9, 10, 2)},
        {99,  gridRun(10, 10, 10, 2)},
        {108, {"cmdClear"}},
        {109, {"txtYourGuess"}},
        {110, {"Label1"}},
    };
    // clang-format on
}

// Gives every control its place. Each run must start where the one before it ended, so that
// the table's place numbers can be trusted when it is read; that each control has one place of
// its own is the toolkit's check of every layout.
void assignTabPlaces(WindowSpec& spec) {
    int place = 0;
    for (const TabRun& run : tabOrder()) {
        if (run.firstPlace != place) {
            fail(std::logic_error("tab order of " + spec.name + ": place " +
                                  std::to_string(run.firstPlace) + " should be " +
                                  std::to_string(place)));
        }
        for (const std::string& name : run.controls) {
            spec.controls[toolkit::controlId(spec, name)].tabPlace = place++;
        }
    }
}

std::vector<Stacking> stacking() {
    // clang-format off
    return {
        {.front = "optAddition", .behind = "fraOper"},
        {.front = "optMult",     .behind = "fraOper"},
        {.front = "optSubtract", .behind = "fraOper"},
        {.front = "optDiv",      .behind = "fraOper"},
        {.front = "optDiv",      .behind = "optSubtract"},
        {.front = "Label1",      .behind = "lblResult"},
    };
    // clang-format on
}

}  // namespace

std::string gridButtonName(int row, int column) {
    return "cmd" + std::to_string(row) + "x" + std::to_string(column);
}

std::string exerciseCaption(int row, char symbol, int column) {
    std::string caption = std::to_string(row);
    caption += symbol;
    caption += std::to_string(column);
    return caption;
}

WindowSpec mainWindowLayout() {
    WindowSpec spec{
        .name = std::string(kFormName),
        .title = std::string(kStartFace.title),
        .clientWidth = 7545,
        .clientHeight = 6510,
        .left = 1245,
        .top = 1755,
        .background = shared_look::kBackground,
        .frame = toolkit::WindowFrame::Sizable,
        .icon = &windowIcon(),
        .menu = menus(),
        .controls = topBand(),
        .stacking = stacking(),
    };
    setBandStartStates(spec);
    addGrid(spec.controls);
    spec.arrowGrid = arrowGrid();
    assignTabPlaces(spec);
    spec.screens = mainWindowScreens();
    return spec;
}

}  // namespace sumora::main_window
