#pragma once

// The layout in the pixels of a screen, as every backend draws it: the window's place and size,
// each control's rectangle, and the pictures' pixels. Places and sizes go through twipsToPixels
// (twips.h), edge by edge.

#include <cstdint>
#include <optional>
#include <vector>

#include "ui/toolkit/images.h"
#include "ui/toolkit/layout.h"
#include "ui/toolkit/twips.h"

namespace sumora::toolkit {

// x and y: the window's place from the screen's top-left corner; width and height: its client
// area's size.
[[nodiscard]] PixelRect windowPixels(const WindowSpec& spec, int dpi);

// The control's rectangle measured from the corner of `holder`: its parent (nothing for the client
// area), or a frame of the same parent that the control is drawn over (frameAround). For a checked
// layout.
[[nodiscard]] PixelRect controlPixels(const WindowSpec& spec, ControlId control,
                                      std::optional<ControlId> holder, int dpi);

// The control's rectangle measured from the client area's corner, through frames at any depth
// (placeOnWindow). For a checked layout.
[[nodiscard]] PixelRect pixelsOnWindow(const WindowSpec& spec, ControlId control, int dpi);

// The picture's pixels as 0xAARRGGBB, row by row: a transparent pixel (or one that the picture
// leaves out, or whose index lies outside its palette) is 0, every other one its palette colour,
// opaque.
[[nodiscard]] std::vector<std::uint32_t> argbPixels(const IndexedImage& image);

// Where the picture is transparent (a pixel that argbPixels gives as 0), one bit a pixel, the
// highest bit of a byte first, row by row, each row padded with clear bits to a multiple of
// `rowBits` (8, 16, 32): the mask of a platform's monochrome bitmap.
[[nodiscard]] std::vector<std::uint8_t> transparencyMask(const IndexedImage& image, int rowBits);

}  // namespace sumora::toolkit
