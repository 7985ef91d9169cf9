#pragma once

// The main window's icon, which is also the program's icon: drawn in window_icon.txt and
// generated from it at build time.

#include "ui/toolkit/images.h"

namespace sumora::main_window {

const toolkit::IndexedImage& windowIcon();

}  // namespace sumora::main_window
