#pragma once

// The layout of the About window, frmAbout.

#include <string_view>

#include "ui/toolkit/layout.h"

namespace sumora::about_window {

inline constexpr std::string_view kFormName = "frmAbout";

[[nodiscard]] toolkit::WindowSpec aboutLayout();

}  // namespace sumora::about_window
