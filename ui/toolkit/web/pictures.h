#pragma once

// The layouts' 16-colour pictures as the RGBA pixels that the page draws.

#include <cstdint>
#include <vector>

#include "ui/toolkit/images.h"

namespace sumora::toolkit::web {

// Four bytes a pixel, row by row; a transparent pixel has alpha 0.
[[nodiscard]] std::vector<std::uint8_t> rgbaPixels(const IndexedImage& image);

}  // namespace sumora::toolkit::web
