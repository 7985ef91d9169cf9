#pragma once

// What the Windows backend makes of the contract, feature by feature.

#include <array>

#include "ui/toolkit/backend_features.h"

namespace sumora::toolkit::win32 {

// clang-format off
inline constexpr std::array kFeatures{
    FeatureSupport{Feature::PlacesAndSizes,  Support::Yes,    "twips at each window's own DPI, again when the DPI changes; controls in frames lie on the window at the frame's offset, so that their messages come to the window"},
    FeatureSupport{Feature::WindowPlace,     Support::Yes,    "the window's rectangle from its client area"},
    FeatureSupport{Feature::Colours,         Support::Yes,    "the window's background, each control's text and background"},
    FeatureSupport{Feature::StateColours,    Support::Partly, "a disabled text box's text is drawn here from the core's table, as the EDIT control would draw it in the system's grey; menus and selected text keep the system's highlight, which a program cannot set for its own windows alone"},
    FeatureSupport{Feature::Fonts,           Support::Yes,    "the layout's, else Tahoma 6.5 points; a face the system lacks in Tahoma at the layout's size"},
    FeatureSupport{Feature::TextAlignment,   Support::Yes,    "ES_LEFT, ES_RIGHT, ES_CENTER; SS_LEFT, SS_RIGHT, SS_CENTER"},
    FeatureSupport{Feature::WordWrap,        Support::Partly, "a label aligned left wraps or not (SS_LEFTNOWORDWRAP); one aligned right or centred always wraps, as STATIC has no other way"},
    FeatureSupport{Feature::AccessibleNames, Support::Partly, "a caption names its control; a text box's name from the layout is not given, since the system names an EDIT by the label before it in the window order, and Wine 8 answers the annotation that would name it with E_NOTIMPL"},
    FeatureSupport{Feature::ReadOut,         Support::Yes,    "EVENT_OBJECT_VALUECHANGE for each answer, even a repeated one"},
    FeatureSupport{Feature::Pictures,        Support::Yes,    "per control, from a resource or drawn from the layout"},
    FeatureSupport{Feature::Stacking,        Support::Yes,    "the core's order as the order of the children"},
    FeatureSupport{Feature::Frames,          Support::Yes,    "group boxes, with their controls as the window's children"},
    FeatureSupport{Feature::LabelClicks,     Support::Yes,    "SS_NOTIFY labels; WM_CLOSE"},
    FeatureSupport{Feature::MenuCheckMarks,  Support::Yes,    "MF_CHECKED only beside a checked item"},
    FeatureSupport{Feature::DrawnMenus,      Support::No,     "the system's menus; the selected bar by the system's menu mode (SC_KEYMENU)"},
    FeatureSupport{Feature::Keys,            Support::Yes,    "every key from the message loop, with Alt only for access keys, nothing a default button; a menu title's through SC_KEYMENU"},
    FeatureSupport{Feature::Focus,           Support::Yes,    "kept by the core, told of every move the system makes (the control a key comes to, BN_SETFOCUS, EN_SETFOCUS); the core's moves by SetFocus, a text box's text selected as it says"},
    FeatureSupport{Feature::Activation,      Support::No,     "the system's; WM_ACTIVATE reports it"},
    FeatureSupport{Feature::ToolFrame,       Support::Yes,    "WS_CAPTION without a system menu, WS_EX_TOOLWINDOW"},
    FeatureSupport{Feature::Owner,           Support::Yes,    "an owned window stays above its owner and out of the task bar"},
    FeatureSupport{Feature::ScreenLayouts,   Support::No,     "a desktop's screen: the window as its layout draws it"},
};
// clang-format on

}  // namespace sumora::toolkit::win32
