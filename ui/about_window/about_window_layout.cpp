#include "ui/about_window/about_window_layout.h"

#include <string>
#include <utility>

#include "ui/about_window/about_window_screens.h"
#include "ui/about_window/hand_pointer.h"
#include "ui/about_window/site_address.h"
#include "ui/shared_look/shared_look.h"

namespace sumora::about_window {

namespace {

using toolkit::Colour;
using toolkit::ControlKind;
using toolkit::ControlSpec;
using toolkit::Rect;

using shared_look::kBackground;
using shared_look::kText;

constexpr Colour kLinkColour = 0x0000C0C0;  // red 192, green 192: a dark yellow

ControlSpec control(ControlKind kind, std::string name, std::string caption, Rect rect,
                    int tabPlace) {
    ControlSpec spec;
    spec.kind = kind;
    spec.name = std::move(name);
    spec.caption = std::move(caption);
    spec.rect = rect;
    spec.tabPlace = tabPlace;
    return spec;
}

// A captionless frame: only its border, on the window's colour.
ControlSpec frame(std::string name, Rect rect, int tabPlace) {
    ControlSpec spec = control(ControlKind::Frame, std::move(name), "", rect, tabPlace);
    spec.background = kBackground;
    return spec;
}

// A one-line, left-aligned label inside fraAbout, on the window's colour.
ControlSpec label(std::string name, std::string caption, Rect rect, Colour text, int tabPlace) {
    ControlSpec spec =
        control(ControlKind::Label, std::move(name), std::move(caption), rect, tabPlace);
    spec.parent = "fraAbout";
    spec.background = kBackground;
    spec.foreground = text;
    return spec;
}

}  // namespace

toolkit::WindowSpec aboutLayout() {
    toolkit::WindowSpec spec;
    spec.name = std::string(kFormName);
    spec.title = "About Sumora";
    spec.clientWidth = 3180;
    spec.clientHeight = 2100;
    spec.left = 3270;  // on the screen, not relative to the main window
    spec.top = 3540;
    spec.background = kBackground;
    spec.frame = toolkit::WindowFrame::TitleOnlyTool;
    spec.icon = nullptr;

    // Places in twips from the parent's top-left corner: the client area for the button and
    // the frame, the frame's rectangle for the labels. The tab places only order the controls;
    // "&Ok!" is the one control that takes the focus.
    ControlSpec link =
        label("lblURL", std::string(kSiteAddress), {240, 960, 2535, 255}, kLinkColour, 6);
    link.font = shared_look::linkFont();
    link.pointer = &handPointer();

    // clang-format off
    spec.controls = {
        control(ControlKind::CommandButton, "cmdAboutClose", "&Ok!", {2040, 1680, 975, 375}, 0),
        frame("fraAbout", {120, 120, 2895, 1455}, 1),
        label("lblSumora",   "Sumora",                          {360,  240, 1215, 255}, kText, 2),
        label("lblVersion",  "Version 1.01",                    {1680, 240, 975,  255}, kText, 3),
        label("lblBy",       "By Orvel Software",               {960,  480, 1215, 255}, kText, 4),
        label("lblDivision", "A Division of Tarnwell Services", {600,  720, 1935, 255}, kText, 5),
        std::move(link),
    };
    // clang-format on

    // Each line of labels overlaps the line above by 15 twips, and the lower line lies in
    // front. The labels lie in front of fraAbout as its children.
    // clang-format off
    spec.stacking = {
        {.front = "lblBy",       .behind = "lblSumora"},
        {.front = "lblBy",       .behind = "lblVersion"},
        {.front = "lblDivision", .behind = "lblBy"},
        {.front = "lblURL",      .behind = "lblDivision"},
    };
    // clang-format on
    spec.screens = aboutScreens();
    return spec;
}

}  // namespace sumora::about_window
