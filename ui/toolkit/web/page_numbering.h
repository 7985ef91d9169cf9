#pragma once

// The numbers that the program and the page's script hand each other for kinds and flags, written
// here once: the build writes the page's module page_numbering.js from this file
// (tools/page_numbering.py), each enumeration under its own name with its enumerators' values, and
// the page's modules import them from there. The tool reads each enumeration in the shape
// `enum class <Name> : std::int32_t or std::uint32_t { ... };`, every enumerator either implicit
// (counting from 0) or set to a decimal number, and fails the build on one that it cannot read.

#include <cstdint>
#include <type_traits>

namespace sumora::toolkit::web::page {

// How an element is made.
enum class ElementKind : std::int32_t { Label, TextBox, CommandButton, OptionButton, Frame };
enum class WindowKind : std::int32_t { Sizable, TitleOnly };
// A CheckItem carries a check mark, shown or not; an Item never does.
enum class MenuKind : std::int32_t { Title, Item, Separator, CheckItem };

// What pressed the pointer, as the pointerDown export takes it.
enum class PointerType : std::int32_t { Mouse, Touch, Pen };

// An element's look (ElementLook) as the bits of one number.
enum class LookFlag : std::uint32_t { AlignRight = 1, AlignCenter = 2, WordWrap = 4, Hidden = 8 };
// A font's style (CssFont) as the bits of one number.
enum class FontFlag : std::uint32_t { Italic = 1, Underline = 2, Strikeout = 4, DefaultWidth = 8 };
// A key event's modifiers and state (BrowserKey) as the bits of one number.
enum class KeyFlag : std::uint32_t {
    Shift = 1,
    Control = 2,
    Alt = 4,
    Meta = 8,
    Repeat = 16,
    Composing = 32,
    Released = 64
};

// A flag's bit where it is set, 0 where not.
template <typename Flag>
constexpr std::underlying_type_t<Flag> bitIf(const bool set, const Flag flag) {
    return set ? static_cast<std::underlying_type_t<Flag>>(flag) : 0U;
}

// Whether the flag's bit is set in `bits`.
template <typename Flag>
constexpr bool hasFlag(const std::underlying_type_t<Flag> bits, const Flag flag) {
    return (bits & static_cast<std::underlying_type_t<Flag>>(flag)) != 0U;
}

}  // namespace sumora::toolkit::web::page
