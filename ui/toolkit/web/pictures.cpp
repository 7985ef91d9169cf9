#include "ui/toolkit/web/pictures.h"

#include <cstddef>

namespace sumora::toolkit::web {

std::vector<std::uint8_t> rgbaPixels(const IndexedImage& image) {
    std::vector<std::uint8_t> rgba;
    rgba.reserve(image.pixels.size() * 4);
    for (const std::uint8_t index : image.pixels) {
        if (index == IndexedImage::kTransparent || index >= image.palette.size()) {
            rgba.insert(rgba.end(), {0, 0, 0, 0});
            continue;
        }
        const std::uint32_t colour = image.palette[index];
        rgba.insert(rgba.end(), {static_cast<std::uint8_t>(colour >> 16U),
                                 static_cast<std::uint8_t>(colour >> 8U),
                                 static_cast<std::uint8_t>(colour), 0xFF});
    }
    return rgba;
}

}  // namespace sumora::toolkit::web
