/*
 * Converts a window's layout from twips to screen pixels, and its indexed pictures to ARGB pixels
 * and one-bit masks. Rectangles are computed afresh from the spec and the dpi, with no state kept
 * between calls. The mask is built from the result of argbPixels, so both agree on which pixels
 * are transparent.
 */
#include "ui/toolkit/layout_pixels.h"

#include <cstddef>

#include "ui/toolkit/layout_check.h"

namespace sumora::toolkit {

namespace {

PixelRect toPixels(const Rect& r, int dpi) {
    return twipsToPixels(r.left, r.top, r.width, r.height, dpi);
}

}  // namespace

PixelRect windowPixels(const WindowSpec& spec, int dpi) {
    return {.x = twipsToPixels(spec.left, dpi),
            .y = twipsToPixels(spec.top, dpi),
            .width = twipsToPixels(spec.clientWidth, dpi),
            .height = twipsToPixels(spec.clientHeight, dpi)};
}

PixelRect controlPixels(const WindowSpec& spec, ControlId control, std::optional<ControlId> holder,
                        int dpi) {
    PixelRect r = toPixels(spec.controls.at(control).rect, dpi);
    if (holder && holder != parentOf(spec, control)) {
        // Drawn over a frame of its own parent: in the frame, on the same pixels.
        const Rect& frame = spec.controls.at(*holder).rect;
        // Both edges are converted before subtracting, so the control lands on the pixels it would
        // have in their common parent; converting the difference in twips could round one pixel
        // away.
        r.x -= twipsToPixels(frame.left, dpi);
        r.y -= twipsToPixels(frame.top, dpi);
    }
    return r;
}

PixelRect pixelsOnWindow(const WindowSpec& spec, ControlId control, int dpi) {
    return toPixels(placeOnWindow(spec, control), dpi);
}

std::vector<std::uint32_t> argbPixels(const IndexedImage& image) {
    const auto count =
        static_cast<std::size_t>(image.width) * static_cast<std::size_t>(image.height);
    std::vector<std::uint32_t> argb(count, 0);
    // A picture with fewer pixels than width times height leaves the rest at 0.
    for (std::size_t at = 0; at < count && at < image.pixels.size(); ++at) {
        const std::uint8_t index = image.pixels[at];
        if (index != IndexedImage::kTransparent && index < image.palette.size()) {
            // The alpha byte keeps a black palette entry, 0xFF000000, distinct from the 0 that
            // transparencyMask looks for.
            argb[at] = 0xFF000000U | image.palette[index];
        }
    }
    return argb;
}

std::vector<std::uint8_t> transparencyMask(const IndexedImage& image, int rowBits) {
    const auto width = static_cast<std::size_t>(image.width);
    const auto bits = static_cast<std::size_t>(rowBits);
    // Bytes in a row: 17 pixels at 16 row bits round up to 32 bits, so 4 bytes.
    const std::size_t stride = (width + bits - 1) / bits * bits / 8;
    const std::vector<std::uint32_t> argb = argbPixels(image);
    std::vector<std::uint8_t> mask(stride * static_cast<std::size_t>(image.height), 0);
    for (std::size_t at = 0; at < argb.size(); ++at) {
        if (argb[at] == 0) {
            const std::size_t x = at % width;
            // Pixel 10 of a row sets 0x20 in the row's second byte.
            mask[at / width * stride + x / 8] |= static_cast<std::uint8_t>(0x80U >> (x % 8));
        }
    }
    return mask;
}

}  // namespace sumora::toolkit
