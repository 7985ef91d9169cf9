/*
 * Splits each 0xAARRGGBB number of the picture into bytes ordered red, green, blue, alpha, so
 * 0x80102030 becomes 0x10, 0x20, 0x30, 0x80 whatever the machine's byte order.
 */
#include "ui/toolkit/web/pictures.h"

#include "ui/toolkit/layout_pixels.h"

namespace sumora::toolkit::web {

std::vector<std::uint8_t> rgbaPixels(const IndexedImage& image) {
    std::vector<std::uint8_t> rgba;
    for (const std::uint32_t argb : argbPixels(image)) {
        rgba.insert(rgba.end(),
                    {static_cast<std::uint8_t>(argb >> 16U), static_cast<std::uint8_t>(argb >> 8U),
                     static_cast<std::uint8_t>(argb), static_cast<std::uint8_t>(argb >> 24U)});
    }
    return rgba;
}

}  // namespace sumora::toolkit::web
