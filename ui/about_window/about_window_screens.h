#pragma once

// frmAbout laid out anew for a phone, upright and on its side, beside the main window's layouts
// for it: its texts at 12 pixels and more, its button and link large enough to tap.

#include <vector>

#include "ui/toolkit/layout.h"

namespace sumora::about_window {

[[nodiscard]] std::vector<toolkit::ScreenLayout> aboutScreens();

}  // namespace sumora::about_window
