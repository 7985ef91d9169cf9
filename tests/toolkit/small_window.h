#pragma once

// A small window for the toolkit core's tests, with one of each thing that the keyboard rules
// treat apart, so that the core is tested on a layout of its own and not on the program's
// windows. Its tab places run out of the layout's order:
//
//   places 0 to 3    lblNote, cmdA1, cmdA2, cmdB1
//   places 4 to 8    fraPick, optOne, optTwo (both in the frame), txtGuess, cmdGo
//   places 9 to 13   cmdA3, cmdA4, cmdB2, cmdB3, cmdB4
//   places 14 to 17  cmdOff, cmdSalt, cmdGet, lblEnd
//
// cmdA1 to cmdB4 form an arrow grid of two rows of four. Menus: "&File" with "&Open", "&Save", a
// separator and "E&xit"; "&Help" with "&About".

#include <array>
#include <string>
#include <string_view>

#include "ui/toolkit/layout.h"

namespace sumora::tests {

inline toolkit::WindowSpec smallWindow() {
    using toolkit::ControlKind;
    using toolkit::MenuEntryKind;
    struct Row {
        ControlKind kind;
        std::string_view name;
        std::string_view caption;
        std::string_view parent;
        int place;
    };
    using enum ControlKind;
    // clang-format off
    constexpr std::array<Row, 18> kRows{{
        // kind         name        caption             parent     place
        {CommandButton, "cmdA1",    "A1",               "",        1},
        {CommandButton, "cmdA2",    "A2",               "",        2},
        {CommandButton, "cmdA3",    "A3",               "",        9},
        {CommandButton, "cmdA4",    "A4",               "",        10},
        {CommandButton, "cmdB1",    "B1",               "",        3},
        {CommandButton, "cmdB2",    "B2",               "",        11},
        {CommandButton, "cmdB3",    "B3",               "",        12},
        {CommandButton, "cmdB4",    "B4",               "",        13},
        {Label,         "lblNote",  "&Note",            "",        0},
        {Frame,         "fraPick",  "&Pick",            "",        4},
        {OptionButton,  "optOne",   "&One",             "fraPick", 5},
        {OptionButton,  "optTwo",   "T&wo",             "fraPick", 6},
        // A text box's text is no caption: its "&" marks nothing.
        {TextBox,       "txtGuess", "&Text",            "",        7},
        // Listed before cmdGo but placed after it: the tab places decide between their "G"s.
        {CommandButton, "cmdGet",   "&Get",             "",        16},
        {CommandButton, "cmdGo",    "&Go",              "",        8},
        {CommandButton, "cmdOff",   "O&ff",             "",        14},
        {CommandButton, "cmdSalt",  "Salt && &Vinegar", "",        15},
        {Label,         "lblEnd",   "End",              "",        17},
    }};
    // clang-format on
    toolkit::WindowSpec spec;
    spec.name = "frmSmall";
    for (const Row& row : kRows) {
        spec.controls.push_back({.kind = row.kind,
                                 .name = std::string(row.name),
                                 .caption = std::string(row.caption),
                                 .parent = std::string(row.parent),
                                 .tabPlace = row.place});
    }
    using enum MenuEntryKind;
    // clang-format off
    spec.menu = {
        {Title,     "mnuFile",  "&File"},
        {Item,      "mnuOpen",  "&Open"},
        {Item,      "mnuSave",  "&Save"},
        {Separator, "mnuSep",   "-"},
        {Item,      "mnuExit",  "E&xit"},
        {Title,     "mnuHelp",  "&Help"},
        {Item,      "mnuAbout", "&About"},
    };
    // clang-format on
    spec.arrowGrid = {{"cmdA1", "cmdA2", "cmdA3", "cmdA4"}, {"cmdB1", "cmdB2", "cmdB3", "cmdB4"}};
    return spec;
}

}  // namespace sumora::tests
