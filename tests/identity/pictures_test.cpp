// The window icon and the hand pointer: the pictures the program hands to the toolkit, and the
// Windows .ico and .cur files made from the same text.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <set>

#include "tests/identity/icon_file.h"
#include "ui/about_window/about_window_layout.h"
#include "ui/about_window/hand_pointer.h"
#include "ui/main_window/main_window_layout.h"
#include "ui/main_window/window_icon.h"

namespace sumora::tests {
namespace {

using toolkit::IndexedImage;

// The standard 16-colour palette, 0x00RRGGBB.
constexpr std::array<std::uint32_t, 16> kStandardPalette{
    0x000000, 0x800000, 0x008000, 0x808000, 0x000080, 0x800080, 0x008080, 0xC0C0C0,
    0x808080, 0xFF0000, 0x00FF00, 0xFFFF00, 0x0000FF, 0xFF00FF, 0x00FFFF, 0xFFFFFF};

constexpr std::uint32_t kRed = 0xFF0000;
constexpr std::uint32_t kMagenta = 0xFF00FF;
constexpr std::uint32_t kGreen = 0x00FF00;
constexpr std::uint32_t kYellow = 0xFFFF00;
constexpr std::uint32_t kBlue = 0x0000FF;
constexpr std::uint32_t kWhite = 0xFFFFFF;
constexpr std::uint32_t kGrey = 0x808080;
constexpr std::uint32_t kSilver = 0xC0C0C0;
constexpr std::uint32_t kBlack = 0x000000;
constexpr std::uint32_t kNavy = 0x000080;

struct Box {
    int left;
    int right;
    int top;
    int bottom;

    [[nodiscard]] bool contains(int x, int y) const {
        return x >= left && x <= right && y >= top && y <= bottom;
    }
    friend bool operator==(const Box&, const Box&) = default;
};

struct Digit {
    int digit;
    std::uint32_t colour;
    Box box;
};

// Each digit's colour and the box its strokes fill, edge to edge (inclusive columns and rows).
constexpr std::array<Digit, 5> kDigits{{
    {1, kRed, {4, 6, 2, 10}},
    {5, kMagenta, {24, 28, 2, 10}},
    {2, kGreen, {14, 18, 10, 18}},
    {4, kYellow, {4, 8, 20, 28}},
    {3, kBlue, {24, 28, 20, 28}},
}};

std::uint8_t pixel(const IndexedImage& image, int x, int y) {
    return image.pixels[(static_cast<std::size_t>(y) * static_cast<std::size_t>(image.width)) +
                        static_cast<std::size_t>(x)];
}

bool opaque(const IndexedImage& image, int x, int y) {
    return pixel(image, x, y) != IndexedImage::kTransparent;
}

std::uint32_t colour(const IndexedImage& image, int x, int y) {
    return image.palette.at(pixel(image, x, y));
}

// The smallest box around the pixels for which `wanted` holds; left > right when there are none.
template <typename Predicate>
Box boundingBox(const IndexedImage& image, Predicate wanted) {
    Box box{image.width, -1, image.height, -1};
    for (int y = 0; y < image.height; ++y) {
        for (int x = 0; x < image.width; ++x) {
            if (wanted(x, y)) {
                box = {std::min(box.left, x), std::max(box.right, x), std::min(box.top, y),
                       std::max(box.bottom, y)};
            }
        }
    }
    return box;
}

TEST(WindowIcon, IsA32By32PictureInTheStandardPalette) {
    const IndexedImage& icon = main_window::windowIcon();
    EXPECT_EQ(icon.width, 32);
    EXPECT_EQ(icon.height, 32);
    EXPECT_EQ(icon.pixels.size(), 32U * 32U);
    EXPECT_EQ(icon.palette, kStandardPalette);
}

TEST(WindowIcon, EveryOpaquePixelLiesInTheBoxOfADigitOfItsColour) {
    const IndexedImage& icon = main_window::windowIcon();
    for (int y = 0; y < 32; ++y) {
        for (int x = 0; x < 32; ++x) {
            if (!opaque(icon, x, y)) {
                continue;
            }
            const bool placed = std::any_of(kDigits.begin(), kDigits.end(), [&](const Digit& d) {
                return d.box.contains(x, y) && d.colour == colour(icon, x, y);
            });
            EXPECT_TRUE(placed) << "pixel " << x << "," << y << " colour " << std::hex
                                << colour(icon, x, y);
        }
    }
}

TEST(WindowIcon, EachDigitFillsItsBoxFromEdgeToEdge) {
    const IndexedImage& icon = main_window::windowIcon();
    for (const Digit& d : kDigits) {
        const Box drawn = boundingBox(icon, [&](int x, int y) {
            return d.box.contains(x, y) && opaque(icon, x, y) && colour(icon, x, y) == d.colour;
        });
        EXPECT_EQ(drawn, d.box) << "digit " << d.digit;
    }
}

TEST(WindowIcon, TheOneIsAStrokeInColumnSixWithItsFlagInRowThree) {
    const IndexedImage& icon = main_window::windowIcon();
    for (int y = 2; y <= 10; ++y) {
        EXPECT_TRUE(opaque(icon, 6, y) && colour(icon, 6, y) == kRed) << "row " << y;
    }
    for (int y = 2; y <= 10; ++y) {
        for (const int x : {4, 5}) {
            EXPECT_EQ(opaque(icon, x, y), y == 3) << "pixel " << x << "," << y;
        }
    }
}

// An image whose transparent pixels are black in the 4-bit bitmap and set in the mask shows the
// screen unchanged; an opaque pixel has its mask bit clear and its palette index in the bitmap.
void expectImageMatches(const IconFile& file, const IndexedImage& image) {
    const std::size_t at = file.imageOffset();
    EXPECT_EQ(file.dword(at), 40U);  // BITMAPINFOHEADER
    EXPECT_EQ(file.signedDword(at + 4), 32);
    EXPECT_EQ(file.signedDword(at + 8), 64);  // the 4-bit bitmap and the mask, stacked
    EXPECT_EQ(file.word(at + 12), 1U);        // planes
    EXPECT_EQ(file.word(at + 14), 4U);        // bits per pixel
    EXPECT_EQ(file.dword(at + 16), 0U);       // uncompressed
    for (int i = 0; i < 16; ++i) {
        EXPECT_EQ(file.paletteColour(i), kStandardPalette.at(static_cast<std::size_t>(i)))
            << "palette entry " << i;
    }
    for (int y = 0; y < 32; ++y) {
        for (int x = 0; x < 32; ++x) {
            const bool transparent = !opaque(image, x, y);
            EXPECT_EQ(file.maskBit(x, y), transparent) << "mask at " << x << "," << y;
            EXPECT_EQ(file.xorIndex(x, y), transparent ? 0 : pixel(image, x, y))
                << "pixel " << x << "," << y;
        }
    }
}

TEST(WindowIconFile, HoldsOne744ByteImageOfTheIcon) {
    const IconFile file = readIconFile(SUMORA_WINDOW_ICON_ICO);
    ASSERT_EQ(file.bytes.size(), 6U + 16U + 744U);
    EXPECT_EQ(file.word(0), 0U);  // reserved
    EXPECT_EQ(file.word(2), 1U);  // an icon
    EXPECT_EQ(file.word(4), 1U);  // one image
    EXPECT_EQ(file.bytes[6], 32);
    EXPECT_EQ(file.bytes[7], 32);
    EXPECT_EQ(file.bytes[8], 16);  // colours
    EXPECT_EQ(file.bytes[9], 0);
    EXPECT_EQ(file.word(10), 1U);  // planes
    EXPECT_EQ(file.word(12), 4U);  // bits per pixel
    EXPECT_EQ(file.dword(14), 744U);
    EXPECT_EQ(file.dword(18), 22U);
    expectImageMatches(file, main_window::windowIcon());
}

TEST(HandPointer, IsA32By32PictureWithItsHotSpotAtTheFingerTip) {
    const toolkit::PointerImage& hand = about_window::handPointer();
    EXPECT_EQ(hand.image.width, 32);
    EXPECT_EQ(hand.image.height, 32);
    EXPECT_EQ(hand.image.pixels.size(), 32U * 32U);
    EXPECT_EQ(hand.image.palette, kStandardPalette);
    EXPECT_EQ(hand.hotX, 12);
    EXPECT_EQ(hand.hotY, 1);
    // The tip is the topmost pixel of the hand.
    EXPECT_TRUE(opaque(hand.image, 12, 1));
    EXPECT_FALSE(opaque(hand.image, 12, 0));
}

TEST(HandPointer, UsesItsSixColoursWithinItsSpanAndTheCuffWithinItsBox) {
    const IndexedImage& hand = about_window::handPointer().image;
    std::set<std::uint32_t> used;
    for (int y = 0; y < 32; ++y) {
        for (int x = 0; x < 32; ++x) {
            if (opaque(hand, x, y)) {
                used.insert(colour(hand, x, y));
            }
        }
    }
    EXPECT_EQ(used, (std::set{kWhite, kGrey, kSilver, kBlack, kNavy, kBlue}));

    EXPECT_EQ(boundingBox(hand, [&](int x, int y) { return opaque(hand, x, y); }),
              (Box{5, 23, 1, 29}));
    const Box cuff{11, 21, 24, 29};
    const auto isCuff = [&](int x, int y) {
        return opaque(hand, x, y) && (colour(hand, x, y) == kNavy || colour(hand, x, y) == kBlue);
    };
    EXPECT_EQ(boundingBox(hand, isCuff), cuff);
    // The cuff is all the picture has in its rows.
    EXPECT_EQ(boundingBox(hand, [&](int x, int y) { return y >= 24 && opaque(hand, x, y); }), cuff);
}

TEST(HandPointerFile, HoldsTheHandWithItsHotSpotAndNoInvertingPixel) {
    const IconFile file = readIconFile(SUMORA_HAND_POINTER_CUR);
    ASSERT_EQ(file.bytes.size(), 6U + 16U + 744U);
    EXPECT_EQ(file.word(2), 2U);  // a cursor
    EXPECT_EQ(file.word(4), 1U);
    EXPECT_EQ(file.bytes[6], 32);
    EXPECT_EQ(file.bytes[7], 32);
    EXPECT_EQ(file.word(10), 12U);  // hot spot
    EXPECT_EQ(file.word(12), 1U);
    EXPECT_EQ(file.dword(14), 744U);
    EXPECT_EQ(file.dword(18), 22U);
    // A set mask bit over a non-zero index would invert the screen.
    expectImageMatches(file, about_window::handPointer().image);
}

// The layouts hand these pictures to the toolkit: the icon to the main window only, the hand to
// the link label only.
TEST(Pictures, TheLayoutsUseThemWhereTheyBelong) {
    EXPECT_EQ(main_window::mainWindowLayout().icon, &main_window::windowIcon());
    const toolkit::WindowSpec about = about_window::aboutLayout();
    EXPECT_EQ(about.icon, nullptr);
    for (const toolkit::ControlSpec& control : about.controls) {
        EXPECT_EQ(control.pointer,
                  control.name == "lblURL" ? &about_window::handPointer() : nullptr)
            << control.name;
    }
    for (const toolkit::ControlSpec& control : main_window::mainWindowLayout().controls) {
        EXPECT_EQ(control.pointer, nullptr) << control.name;
    }
}

}  // namespace
}  // namespace sumora::tests
