#pragma once

// Small 16-colour pictures (the window icon, the link's hand pointer), kept as static data
// that is generated at build time from readable text sources.

#include <array>
#include <cstdint>
#include <span>

namespace sumora::toolkit {

// 16 colours, one palette index a pixel, row by row from the top-left pixel; kTransparent marks
// a pixel that shows what lies beneath.
struct IndexedImage {
    static constexpr std::uint8_t kTransparent = 0xFF;

    int width = 0;
    int height = 0;
    std::array<std::uint32_t, 16> palette{};  // 0x00RRGGBB
    // The braces keep the compiler's missing-initializer warning quiet where a picture leaves
    // this out.
    std::span<const std::uint8_t> pixels{};  // NOLINT(readability-redundant-member-init)
    // The group icon resource that carries the same picture in a Windows executable; 0: none.
    int resourceId = 0;
};

struct PointerImage {
    IndexedImage image;
    int hotX = 0;
    int hotY = 0;
    // The group cursor resource that carries the same pointer in a Windows executable; 0: none.
    int resourceId = 0;
};

}  // namespace sumora::toolkit
