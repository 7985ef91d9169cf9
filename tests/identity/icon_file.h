#pragma once

// Reads a Windows .ico or .cur file that holds one 4-bit image, so that tests can hold its bytes
// against the picture the program uses.

#include <array>
#include <cstdint>
#include <filesystem>
#include <vector>

namespace sumora::tests {

struct IconFile {
    std::vector<std::uint8_t> bytes;

    // Little-endian fields at a byte offset.
    [[nodiscard]] unsigned word(std::size_t offset) const;
    [[nodiscard]] unsigned dword(std::size_t offset) const;
    [[nodiscard]] std::int32_t signedDword(std::size_t offset) const;

    // Offsets of the one image and of its parts, from the directory entry and the image header.
    [[nodiscard]] std::size_t imageOffset() const { return dword(18); }
    [[nodiscard]] std::size_t paletteOffset() const { return imageOffset() + 40; }
    [[nodiscard]] std::size_t xorOffset() const { return paletteOffset() + std::size_t{16} * 4; }
    [[nodiscard]] std::size_t andOffset() const { return xorOffset() + std::size_t{32} * 16; }

    // The palette entry as 0x00RRGGBB.
    [[nodiscard]] std::uint32_t paletteColour(int index) const;
    // Pixel (x, y), counted from the top-left: its 4-bit index and whether its mask bit is set.
    [[nodiscard]] int xorIndex(int x, int y) const;
    [[nodiscard]] bool maskBit(int x, int y) const;
};

IconFile readIconFile(const std::filesystem::path& path);

}  // namespace sumora::tests
