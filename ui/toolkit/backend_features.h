#pragma once

// What a backend makes of the contract, feature by feature, as data: each backend lists every
// feature once with how far its platform carries it and how, the core acts on the rows that
// change a decision (a backend that draws its own menus gets the core's whole menu walk), and
// the tests read the lists (every feature listed, a limit always explained).

#include <cstddef>
#include <span>
#include <string_view>

namespace sumora::toolkit {

enum class Feature {
    PlacesAndSizes,   // twips on the screen
    WindowPlace,      // the window's own place on the screen
    Colours,          // the window's and each control's colours
    StateColours,     // disabled text and highlight from the core's table
    Fonts,            // the core's choice of face and size
    TextAlignment,    // a text box's and a label's alignment
    WordWrap,         // a label's word wrap
    AccessibleNames,  // the core's names, read by assistive technology
    ReadOut,          // a written result read out, also the same text again
    Pictures,         // the window icon and the pointer images
    Stacking,         // the core's order among siblings
    Frames,           // controls inside frames, at any depth
    LabelClicks,      // a click on a label, and the title bar's close box
    MenuCheckMarks,   // a check mark only where the core says
    DrawnMenus,       // the backend draws its menus, and the core walks them all the way
    Keys,             // every key decided by the core: Tab, arrows, Enter, access keys
    Focus,            // the core's focus, and a text box's selection as the core says
    Activation,       // the core's desktop says which window is active
    ToolFrame,        // a title-only frame for a window without a system menu
    Owner,            // an owned window above its owner and off the task bar
    ScreenLayouts,    // a window's further layouts for narrow screens, and their keypad
};
inline constexpr std::size_t kFeatureCount = static_cast<std::size_t>(Feature::ScreenLayouts) + 1;

enum class Support {
    Yes,     // as the contract asks
    Partly,  // with a limit, which `how` names
    No,      // not at all, and `how` says why; the core does without it
};

struct FeatureSupport {
    Feature feature;
    Support support;
    std::string_view how;  // how the platform does it, or its limit
};

using BackendFeatures = std::span<const FeatureSupport>;

// The row of the feature; a list without it is a programming error (base/fail.h).
[[nodiscard]] const FeatureSupport& supportOf(BackendFeatures features, Feature feature);
[[nodiscard]] inline bool supports(BackendFeatures features, Feature feature) {
    return supportOf(features, feature).support != Support::No;
}

// Why the list is not complete and sound: a feature missing or listed twice, a limit without its
// reason. Empty when it is.
[[nodiscard]] std::string_view featureListFault(BackendFeatures features);

}  // namespace sumora::toolkit
