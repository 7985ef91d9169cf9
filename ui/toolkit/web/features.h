#pragma once

// What the page makes of the contract, feature by feature.

#include <array>

#include "ui/toolkit/backend_features.h"

namespace sumora::toolkit::web {

// clang-format off
inline constexpr std::array kFeatures{
    FeatureSupport{Feature::PlacesAndSizes,  Support::Yes,    "edges at 96 CSS pixels per inch, the windows scaled to fit the viewport"},
    FeatureSupport{Feature::WindowPlace,     Support::Yes,    "in the page; moved by its title bar"},
    FeatureSupport{Feature::Colours,         Support::Yes,    "each element's style"},
    FeatureSupport{Feature::StateColours,    Support::Yes,    "disabled text and the highlight from the core's table"},
    FeatureSupport{Feature::Fonts,           Support::Yes,    "the core's choice; by default DejaVu Sans 7 points"},
    FeatureSupport{Feature::TextAlignment,   Support::Yes,    "text-align"},
    FeatureSupport{Feature::WordWrap,        Support::Yes,    "white-space"},
    FeatureSupport{Feature::AccessibleNames, Support::Yes,    "the elements' names"},
    FeatureSupport{Feature::ReadOut,         Support::Yes,    "a live region, for the same text again too"},
    FeatureSupport{Feature::Pictures,        Support::Yes,    "the icon and the cursors as images from the layout's pictures"},
    FeatureSupport{Feature::Stacking,        Support::Yes,    "the order of the siblings"},
    FeatureSupport{Feature::Frames,          Support::Yes,    "the controls as elements inside their frame's element"},
    FeatureSupport{Feature::LabelClicks,     Support::Yes,    "click events; the title bar's close box"},
    FeatureSupport{Feature::MenuCheckMarks,  Support::Yes,    "drawn where the core says"},
    FeatureSupport{Feature::DrawnMenus,      Support::Yes,    "drawn by the page; their keys the core's menu walk"},
    FeatureSupport{Feature::Keys,            Support::Partly, "every key the page is given; the browser keeps a few for itself"},
    FeatureSupport{Feature::Focus,           Support::Yes,    "the core's; the page reports a focus the browser moved"},
    FeatureSupport{Feature::Activation,      Support::Yes,    "the core's desktop is the window manager"},
    FeatureSupport{Feature::ToolFrame,       Support::Yes,    "a title bar alone"},
    FeatureSupport{Feature::Owner,           Support::Yes,    "a layer in front of the owner's"},
    FeatureSupport{Feature::ScreenLayouts,   Support::Yes,    "the same elements moved, resized and their fonts sized anew, so every state stays; a keypad on a touch screen"},
};
// clang-format on

}  // namespace sumora::toolkit::web
