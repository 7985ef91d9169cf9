#include "ui/toolkit/web/key_translation.h"

#include <algorithm>
#include <array>
#include <utility>

namespace sumora::toolkit::web {

namespace {

// clang-format off
constexpr std::array<std::pair<std::string_view, Key>, 14> kNamedKeys{{
    {"Tab", Key::Tab}, {"Enter", Key::Enter}, {"Escape", Key::Escape}, {" ", Key::Space},
    {"ArrowUp", Key::Up}, {"ArrowDown", Key::Down}, {"ArrowLeft", Key::Left},
    {"ArrowRight", Key::Right}, {"PageUp", Key::PageUp}, {"PageDown", Key::PageDown},
    {"Home", Key::Home}, {"End", Key::End}, {"F10", Key::F10}, {"Alt", Key::Alt},
}};
// A key that the browser cannot name (`key` "Unidentified") by its place: WebKitGTK reports
// Shift+Tab, which GTK turns into another key (ISO_Left_Tab), that way.
constexpr std::array<std::pair<std::string_view, Key>, 4> kUnnamedKeyPlaces{{
    {"Tab", Key::Tab}, {"Enter", Key::Enter}, {"Escape", Key::Escape}, {"Space", Key::Space},
}};
// Keys that make no stroke of their own.
constexpr std::array<std::string_view, 8> kNoStroke{
    "Shift", "Control", "AltGraph", "Meta", "OS", "Dead", "Process", "Unidentified",
};
// clang-format on

// The one character that UTF-8 `text` holds; 0 for none or more than one.
char32_t onlyCharacter(std::string_view text) {
    // An empty text has no front() to read, so it must leave here first.
    if (text.empty()) {
        return 0;
    }
    const auto lead = static_cast<unsigned char>(text.front());
    // The lead byte alone tells how long the sequence must be, and the text must have just that
    // size. So "F5" gives 0: its lead F asks for one byte and the text has two.
    const std::size_t length = lead < 0x80U ? 1 : (lead >= 0xF0U ? 4 : (lead >= 0xE0U ? 3 : 2));
    if (text.size() != length || (length == 1 && lead < 0x20U) || lead == 0x7FU) {
        return 0;
    }
    constexpr unsigned kContinuationBits = 6;
    constexpr unsigned kContinuationMask = 0x3FU;
    constexpr std::array<unsigned, 5> kLeadMask{0, 0x7FU, 0x1FU, 0x0FU, 0x07U};
    // The mask keeps the lead's payload bits, and each later byte adds six more. For é, bytes C3
    // A9, the lead gives 3, and 3 shifted by six with 0x29 added is 0xE9.
    char32_t character = lead & kLeadMask.at(length);
    for (std::size_t i = 1; i < length; ++i) {
        const auto next = static_cast<unsigned char>(text[i]);
        if ((next & 0xC0U) != 0x80U) {
            return 0;
        }
        character = (character << kContinuationBits) | (next & kContinuationMask);
    }
    return character;
}

// The letter (small) or digit of a key's place: "KeyQ" is q, "Digit7" is 7; 0 for other places.
char32_t placeCharacter(std::string_view code) {
    constexpr std::string_view kLetter = "Key";
    constexpr std::string_view kDigit = "Digit";
    // The exact length is checked first, so that longer codes starting with the same word are not
    // taken for a letter.
    if (code.size() == kLetter.size() + 1 && code.starts_with(kLetter) && code.back() >= 'A' &&
        code.back() <= 'Z') {
        return U'a' + static_cast<char32_t>(code.back() - 'A');
    }
    if (code.size() == kDigit.size() + 1 && code.starts_with(kDigit) && code.back() >= '0' &&
        code.back() <= '9') {
        return U'0' + static_cast<char32_t>(code.back() - '0');
    }
    return 0;
}

bool isAsciiLetterOrDigit(char32_t c) {
    return (c >= U'a' && c <= U'z') || (c >= U'A' && c <= U'Z') || (c >= U'0' && c <= U'9');
}

}  // namespace

std::optional<KeyStroke> keyStroke(const BrowserKey& event) {
    if (event.composing || event.key.empty() || (event.released && event.key != "Alt")) {
        return std::nullopt;
    }
    KeyStroke result{.shift = event.shift,
                     .control = event.control || event.meta,
                     .alt = event.alt,
                     .released = event.released};
    if (event.key == "Unidentified") {
        const auto* const placed =
            std::find_if(kUnnamedKeyPlaces.begin(), kUnnamedKeyPlaces.end(),
                         [&event](const auto& entry) { return entry.first == event.code; });
        if (placed == kUnnamedKeyPlaces.end()) {
            return std::nullopt;
        }
        result.key = placed->second;
        return result;
    }
    if (std::find(kNoStroke.begin(), kNoStroke.end(), event.key) != kNoStroke.end()) {
        return std::nullopt;
    }
    const auto* const named =
        std::find_if(kNamedKeys.begin(), kNamedKeys.end(),
                     [&event](const auto& entry) { return entry.first == event.key; });
    if (named != kNamedKeys.end()) {
        result.key = named->second;
        return result;
    }
    char32_t character = onlyCharacter(event.key);
    if (event.alt && !isAsciiLetterOrDigit(character)) {
        // Where Alt changes what a key types, the key's own letter or digit is the access key.
        if (const char32_t placed = placeCharacter(event.code); placed != 0) {
            character = placed;
        }
    }
    if (character != 0) {
        result.key = Key::Character;
        result.character = character;
    }
    return result;
}

}  // namespace sumora::toolkit::web
