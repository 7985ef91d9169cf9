#pragma once

// A small project whose two windows use every feature of the toolkit's layouts, and forms that
// record the events they receive.

#include <string>
#include <string_view>
#include <vector>

#include "ui/about_window/about_window_layout.h"
#include "ui/toolkit/project.h"

namespace sumora::toolkit::qt::testing {

inline constexpr Colour kBrown = 0x00404080;
inline constexpr Colour kWhite = 0x00FFFFFF;
inline constexpr Colour kYellow = 0x0000C0C0;

// Tab places of frmTest, in order:
//   0 txtResult (disabled), 1 cmdOne, 2 optAlpha, 3 fraGroup, 4 optBeta, 5 txtGuess (disabled),
//   6 cmdTool, 7 lblResult, 8-13 the arrow grid cmdG11..cmdG23 (cmdG12 disabled), 14 cmdHidden
//   (invisible), 15 lblGuess, 16 fraPlain, 17 lblLink (a child of fraPlain).
WindowSpec testLayout();
// The second window is the program's own title-only window, the About window: its one button,
// "&Ok!" (cmdAboutClose), hides it; a click anywhere in it is logged.
inline constexpr std::string_view kToolForm = about_window::kFormName;

const PointerImage& testPointer();
const IndexedImage& testIcon();

// Everything the forms heard, in order: "bind", "load visible=0", "click cmdOne",
// "menu mnuFigure", "tool click cmdAboutClose".
struct EventLog {
    std::vector<std::string> events;
};

// frmTest's handlers: cmdTool shows the second window, mnuExit ends the program, lblLink asks the
// shell to open kLinkAddress; every event is logged.
inline constexpr const char* kLinkAddress = "https://sumora.example/link";

ProjectDescription testProject(EventLog& log);

}  // namespace sumora::toolkit::qt::testing
