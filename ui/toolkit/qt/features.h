#pragma once

// What the Qt backend makes of the contract, feature by feature.

#include <array>

#include "ui/toolkit/backend_features.h"

namespace sumora::toolkit::qt {

// clang-format off
inline constexpr std::array kFeatures{
    FeatureSupport{Feature::PlacesAndSizes,  Support::Yes,    "edges through the screen's logical DPI"},
    FeatureSupport{Feature::WindowPlace,     Support::Partly, "where the platform lets a program place its windows: not on Wayland"},
    FeatureSupport{Feature::Colours,         Support::Yes,    "the palette of each widget"},
    FeatureSupport{Feature::StateColours,    Support::Yes,    "disabled text, and the highlight of menus and text, in the palette"},
    FeatureSupport{Feature::Fonts,           Support::Yes,    "the core's choice; by default DejaVu Sans 7 points"},
    FeatureSupport{Feature::TextAlignment,   Support::Yes,    "the widgets' alignment"},
    FeatureSupport{Feature::WordWrap,        Support::Yes,    "labels"},
    FeatureSupport{Feature::AccessibleNames, Support::Yes,    "the widgets' accessible names"},
    FeatureSupport{Feature::ReadOut,         Support::Yes,    "the line edit's text update event, for the same text again too"},
    FeatureSupport{Feature::Pictures,        Support::Yes,    "window icon and cursors from the layout's pictures"},
    FeatureSupport{Feature::Stacking,        Support::Yes,    "the order of the siblings"},
    FeatureSupport{Feature::Frames,          Support::Yes,    "group boxes as parents"},
    FeatureSupport{Feature::LabelClicks,     Support::Yes,    "mouse releases on labels; the close event"},
    FeatureSupport{Feature::MenuCheckMarks,  Support::Yes,    "a checkable action only where the core puts a mark"},
    FeatureSupport{Feature::DrawnMenus,      Support::No,     "Qt's own menus; the marked title of the selected bar is drawn by a style"},
    FeatureSupport{Feature::Keys,            Support::Yes,    "every key through an event filter; asked ahead whether a key is a shortcut, the core claims its own"},
    FeatureSupport{Feature::Focus,           Support::Yes,    "Qt reports where it put the focus; the core's moves by setFocus"},
    FeatureSupport{Feature::Activation,      Support::No,     "the window manager's; Qt reports it"},
    FeatureSupport{Feature::ToolFrame,       Support::Yes,    "a tool window with a title alone"},
    FeatureSupport{Feature::Owner,           Support::Partly, "X11: WM_TRANSIENT_FOR, off the task bar; Wayland: the transient parent; offscreen: nothing"},
    FeatureSupport{Feature::ScreenLayouts,   Support::No,     "a desktop's screen: the window as its layout draws it"},
};
// clang-format on

}  // namespace sumora::toolkit::qt
