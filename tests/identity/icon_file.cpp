/*
 * Loads the whole file into memory once and then answers each question by indexing those bytes; no
 * header is parsed in advance. Wider fields are built up from word(), and the pixel lookups start
 * from offsets that go back to the directory entry through dword(). Every byte is read with at(),
 * so a file that is too short throws std::out_of_range.
 */
#include "tests/identity/icon_file.h"

#include <fstream>
#include <iterator>
#include <stdexcept>

namespace sumora::tests {

unsigned IconFile::word(std::size_t offset) const {
    return static_cast<unsigned>(bytes.at(offset) | (bytes.at(offset + 1) << 8U));
}

unsigned IconFile::dword(std::size_t offset) const {
    return word(offset) | (word(offset + 2) << 16U);
}

std::int32_t IconFile::signedDword(std::size_t offset) const {
    return static_cast<std::int32_t>(dword(offset));
}

std::uint32_t IconFile::paletteColour(int index) const {
    const std::size_t at = paletteOffset() + static_cast<std::size_t>(index) * 4;
    // Stored blue, green, red, reserved.
    return (std::uint32_t{bytes.at(at + 2)} << 16U) | (std::uint32_t{bytes.at(at + 1)} << 8U) |
           std::uint32_t{bytes.at(at)};
}

// Both bitmaps are stored bottom row first: 16 bytes a row for the 4-bit one, 4 for the mask.
int IconFile::xorIndex(int x, int y) const {
    const auto row = static_cast<std::size_t>(31 - y);
    const std::uint8_t pair = bytes.at(xorOffset() + row * 16 + static_cast<std::size_t>(x / 2));
    // The left pixel of a pair is the high half: x = 4 and x = 5 share byte 2.
    const unsigned index = x % 2 == 0 ? pair >> 4U : pair & 0x0FU;
    return static_cast<int>(index);
}

bool IconFile::maskBit(int x, int y) const {
    const auto row = static_cast<std::size_t>(31 - y);
    const std::uint8_t eight = bytes.at(andOffset() + row * 4 + static_cast<std::size_t>(x / 8));
    // The leftmost pixel is the top bit: x = 10 reads byte 1 and shifts it by 5.
    return ((eight >> static_cast<unsigned>(7 - x % 8)) & 1U) != 0;
}

IconFile readIconFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        throw std::runtime_error("cannot open " + path.string());
    }
    return IconFile{{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()}};
}

}  // namespace sumora::tests
