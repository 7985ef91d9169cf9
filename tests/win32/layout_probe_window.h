#pragma once

// The window of layout_probe, for the layouts that the program's own windows leave untried: a
// label in a frame in a frame, and text boxes aligned right and centred. The driver names its
// controls from the same layout.

#include "ui/toolkit/layout.h"

namespace sumora::tests {

inline constexpr const char* kProbeTitle = "Layout probe";

inline toolkit::WindowSpec layoutProbeWindow() {
    using toolkit::Alignment;
    using toolkit::ControlKind;
    toolkit::WindowSpec spec{.name = "frmProbe",
                             .title = kProbeTitle,
                             .clientWidth = 3000,
                             .clientHeight = 2100,
                             .left = 1500,
                             .top = 1500,
                             .background = toolkit::rgb(192, 192, 192)};
    // clang-format off
    spec.controls = {
        {.kind = ControlKind::Frame, .name = "fraOuter", .caption = "Outer",
         .rect = {120, 120, 2700, 1200}, .tabPlace = 0},
        {.kind = ControlKind::Frame, .name = "fraInner", .caption = "Inner",
         .rect = {240, 240, 2000, 800}, .parent = "fraOuter", .tabPlace = 1},
        {.kind = ControlKind::Label, .name = "lblDeep", .caption = "Deep",
         .rect = {120, 300, 1200, 255}, .parent = "fraInner", .tabPlace = 2},
        {.kind = ControlKind::TextBox, .name = "txtRight", .rect = {120, 1440, 1300, 285},
         .alignment = Alignment::Right, .tabPlace = 3},
        {.kind = ControlKind::TextBox, .name = "txtCentre", .rect = {1560, 1440, 1300, 285},
         .alignment = Alignment::Center, .tabPlace = 4},
    };
    // clang-format on
    return spec;
}

}  // namespace sumora::tests
