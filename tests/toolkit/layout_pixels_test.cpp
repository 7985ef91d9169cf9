// The layout in a screen's pixels, as every backend draws it: the window's place and size, each
// control's rectangle from its parent, a frame it is drawn over or the client area, the pictures'
// pixels, what a backend writes for an alignment, and a native control's id.
#include "ui/toolkit/layout_pixels.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "ui/toolkit/native_ids.h"

namespace sumora::toolkit {
namespace {

std::array<int, 4> edges(const PixelRect& r) {
    return {r.x, r.y, r.width, r.height};
}

// A button in a frame, and an option button drawn over the frame without being its child.
WindowSpec framed() {
    using enum ControlKind;
    WindowSpec spec{
        .name = "frmPixels", .clientWidth = 4500, .clientHeight = 3015, .left = 1500, .top = 3000};
    // clang-format off
    spec.controls = {
        {.kind = Frame,         .name = "fraOuter", .rect = {100, 200, 3000, 2000}, .tabPlace = 0},
        {.kind = CommandButton, .name = "cmdIn",    .rect = {23, 37, 300, 200},
         .parent = "fraOuter",  .tabPlace = 1},
        {.kind = OptionButton,  .name = "optOver",  .rect = {200, 300, 500, 200},
         .chosen = true,        .tabPlace = 2},
    };
    // clang-format on
    spec.stacking = {{.front = "optOver", .behind = "fraOuter"}};
    return spec;
}

TEST(LayoutPixels, TheWindowsPlaceAndClientAreaAtTheScreensDpi) {
    const WindowSpec spec = framed();
    EXPECT_EQ(edges(windowPixels(spec, 96)), (std::array{100, 200, 300, 201}));
    EXPECT_EQ(edges(windowPixels(spec, 144)), (std::array{150, 300, 450, 302}));
}

TEST(LayoutPixels, AControlFromItsHoldersCornerEdgeByEdge) {
    const WindowSpec spec = framed();
    const ControlId frame = controlId(spec, "fraOuter");
    const ControlId button = controlId(spec, "cmdIn");
    const ControlId option = controlId(spec, "optOver");
    // In its parent: its own twips converted.
    EXPECT_EQ(edges(controlPixels(spec, button, frame, 96)), (std::array{2, 2, 20, 14}));
    // On the window: the edges of its place there, so that it meets its neighbours there.
    EXPECT_EQ(edges(pixelsOnWindow(spec, button, 96)), (std::array{8, 16, 20, 13}));
    // Drawn over a frame of its parent: on the same pixels, measured from the frame's corner.
    EXPECT_EQ(edges(controlPixels(spec, option, std::nullopt, 96)), (std::array{13, 20, 34, 13}));
    EXPECT_EQ(edges(controlPixels(spec, option, frame, 96)), (std::array{6, 7, 34, 13}));
    EXPECT_EQ(edges(controlPixels(spec, frame, std::nullopt, 144)), (std::array{10, 20, 300, 200}));
}

TEST(LayoutPixels, APicturesPixelsAreOpaquePaletteColoursOrFullyTransparent) {
    constexpr std::uint8_t kClear = IndexedImage::kTransparent;
    // Five of six pixels given; index 20 lies outside the palette.
    const std::array<std::uint8_t, 5> indices{0, kClear, 1, 0, 20};
    IndexedImage image{.width = 3, .height = 2, .pixels = indices};
    image.palette[0] = 0x00112233;
    image.palette[1] = 0x00000000;
    EXPECT_EQ(argbPixels(image),
              (std::vector<std::uint32_t>{0xFF112233, 0, 0xFF000000, 0xFF112233, 0, 0}));
}

TEST(LayoutPixels, APicturesMaskSetsABitForEachTransparentPixelInPaddedRows) {
    constexpr std::uint8_t kClear = IndexedImage::kTransparent;
    // Three rows of nine: the left and right edge of the first, the middle of the second, and
    // the whole third row (the last pixels left out of the data) transparent.
    // clang-format off
    const std::array<std::uint8_t, 22> indices{
        kClear, 0, 0, 0, 0, 0, 0, 0, kClear,
        0, 0, 0, 0, kClear, 0, 0, 0, 0,
        kClear, kClear, 20, kClear};
    // clang-format on
    const IndexedImage image{.width = 9, .height = 3, .pixels = indices};
    EXPECT_EQ(transparencyMask(image, 16),
              (std::vector<std::uint8_t>{0x80, 0x80, 0x08, 0, 0xFF, 0x80}));
    EXPECT_EQ(transparencyMask(image, 32),
              (std::vector<std::uint8_t>{0x80, 0x80, 0, 0, 0x08, 0, 0, 0, 0xFF, 0x80, 0, 0}));
}

TEST(LayoutPixels, EachAlignmentPicksItsOwnValue) {
    EXPECT_EQ(byAlignment(Alignment::Left, 'l', 'r', 'c'), 'l');
    EXPECT_EQ(byAlignment(Alignment::Right, 'l', 'r', 'c'), 'r');
    EXPECT_EQ(byAlignment(Alignment::Center, 'l', 'r', 'c'), 'c');
}

TEST(NativeIds, ANativeControlsIdIsItsPlaceInTheTable) {
    const std::vector<int> natives{7, 9, 11};
    EXPECT_EQ(idOf(natives, 9), ControlId{1});
    EXPECT_EQ(idOf(natives, 7), ControlId{0});
    EXPECT_EQ(idOf(natives, 5), std::nullopt);
}

}  // namespace
}  // namespace sumora::toolkit
