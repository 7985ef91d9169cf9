#pragma once

// The pointer shown over the About window's link: drawn in hand_pointer.txt and generated from
// it at build time.

#include "ui/toolkit/images.h"

namespace sumora::about_window {

const toolkit::PointerImage& handPointer();

}  // namespace sumora::about_window
