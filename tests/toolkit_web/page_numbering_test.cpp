// The page's module of kinds and flags as the build writes it from page_numbering.h: every
// enumerator of the header with the program's own value, and nothing more, so that the page hands
// the program the numbers it means.
#include "ui/toolkit/web/page_numbering.h"

#include <gtest/gtest.h>

#include <array>
#include <cstddef>
#include <cstdint>
#include <fstream>
#include <map>
#include <regex>
#include <sstream>
#include <string>
#include <type_traits>

namespace sumora::toolkit::web::page {
namespace {

// The module's exported objects, each enumerator's name with its value.
using ModuleNumbering = std::map<std::string, std::map<std::string, std::int64_t>>;

// Reads the whole file into one string and searches it with two patterns, the outer for each
// exported object and the inner for the entries between its braces. A file that cannot be opened
// gives an empty map rather than an error, and both tests then fail on what they look up or count.
ModuleNumbering readModule(const std::string& path) {
    std::ifstream file(path);
    std::stringstream text;
    text << file.rdbuf();
    const std::string module = text.str();
    // The spacing is part of the pattern: an object written with other spaces around its braces is
    // not found. The class [^}] also matches line breaks, so the entries may run over several
    // lines.
    const std::regex object(R"(export const (\w+) = Object\.freeze\(\{ ([^}]*) \}\);)");
    // Takes unsigned decimal digits only. An entry such as "A: -1" does not match and would be
    // missing from the count.
    const std::regex entry(R"((\w+): (\d+))");
    ModuleNumbering found;
    for (std::sregex_iterator it(module.begin(), module.end(), object), end; it != end; ++it) {
        // A named copy, because the inner iterator keeps pointing into the string it searches.
        const std::string entries = (*it)[2].str();
        auto& values = found[(*it)[1].str()];
        // The default-constructed end serves both loops, as it marks the end of any search.
        for (std::sregex_iterator at(entries.begin(), entries.end(), entry); at != end; ++at) {
            values[(*at)[1].str()] = std::stoll((*at)[2].str());
        }
    }
    return found;
}

// One row of the expected table: the object's name, the entry's name and the number the program
// gives it.
struct Numbered {
    const char* enumeration;
    const char* name;
    std::int64_t value;
};

// The braces refuse a narrowing conversion, so an enumeration whose underlying type does not fit
// std::int64_t fails to compile.
template <typename Enum>
constexpr Numbered numbered(const char* enumeration, const char* name, const Enum value) {
    return {enumeration, name, static_cast<std::underlying_type_t<Enum>>(value)};
}

// Compares in two steps: the total number of entries, then each expected entry by name and value.
// As the table's rows are all different, equal totals with every row found leave no room for an
// extra entry in the module.
TEST(PageNumbering, ThePagesModuleHoldsEveryNumberOfTheProgramAndNoOther) {
    // clang-format off
    const std::array expected{
        numbered("ElementKind", "Label",         ElementKind::Label),
        numbered("ElementKind", "TextBox",       ElementKind::TextBox),
        numbered("ElementKind", "CommandButton", ElementKind::CommandButton),
        numbered("ElementKind", "OptionButton",  ElementKind::OptionButton),
        numbered("ElementKind", "Frame",         ElementKind::Frame),
        numbered("WindowKind",  "Sizable",       WindowKind::Sizable),
        numbered("WindowKind",  "TitleOnly",     WindowKind::TitleOnly),
        numbered("MenuKind",    "Title",         MenuKind::Title),
        numbered("MenuKind",    "Item",          MenuKind::Item),
        numbered("MenuKind",    "Separator",     MenuKind::Separator),
        numbered("MenuKind",    "CheckItem",     MenuKind::CheckItem),
        numbered("LookFlag",    "AlignRight",    LookFlag::AlignRight),
        numbered("LookFlag",    "AlignCenter",   LookFlag::AlignCenter),
        numbered("LookFlag",    "WordWrap",      LookFlag::WordWrap),
        numbered("LookFlag",    "Hidden",        LookFlag::Hidden),
        numbered("FontFlag",    "Italic",        FontFlag::Italic),
        numbered("FontFlag",    "Underline",     FontFlag::Underline),
        numbered("FontFlag",    "Strikeout",     FontFlag::Strikeout),
        numbered("FontFlag",    "DefaultWidth",  FontFlag::DefaultWidth),
        numbered("KeyFlag",     "Shift",         KeyFlag::Shift),
        numbered("KeyFlag",     "Control",       KeyFlag::Control),
        numbered("KeyFlag",     "Alt",           KeyFlag::Alt),
        numbered("KeyFlag",     "Meta",          KeyFlag::Meta),
        numbered("KeyFlag",     "Repeat",        KeyFlag::Repeat),
        numbered("KeyFlag",     "Composing",     KeyFlag::Composing),
        numbered("KeyFlag",     "Released",      KeyFlag::Released),
        numbered("PointerType", "Mouse",         PointerType::Mouse),
        numbered("PointerType", "Touch",         PointerType::Touch),
        numbered("PointerType", "Pen",           PointerType::Pen),
    };
    // clang-format on
    const ModuleNumbering module = readModule(SUMORA_PAGE_NUMBERING_MODULE);
    std::size_t entries = 0;
    for (const auto& [enumeration, values] : module) {
        entries += values.size();
    }
    // An enumerator that this table does not know yet fails here until it is added.
    EXPECT_EQ(entries, expected.size());
    for (const Numbered& number : expected) {
        const auto values = module.find(number.enumeration);
        // ASSERT rather than EXPECT, since the lines below dereference the iterator and must not
        // run on end().
        ASSERT_NE(values, module.end()) << number.enumeration;
        const auto value = values->second.find(number.name);
        ASSERT_NE(value, values->second.end()) << number.enumeration << "." << number.name;
        EXPECT_EQ(value->second, number.value) << number.enumeration << "." << number.name;
    }
}

// The flags are packed into one number, on both sides: each of a set must be a bit of its own.
TEST(PageNumbering, EachFlagIsABitOfItsOwn) {
    const ModuleNumbering module = readModule(SUMORA_PAGE_NUMBERING_MODULE);
    for (const char* flags : {"LookFlag", "FontFlag", "KeyFlag"}) {
        const auto values = module.find(flags);
        ASSERT_NE(values, module.end()) << flags;
        // Starts afresh for each set, so different sets may use the same bits.
        std::int64_t seen = 0;
        for (const auto& [name, bit] : values->second) {
            // A power of two shares no bit with the number below it: 4 & 3 is 0, but 6 & 5 is 4.
            // Zero would pass that check too, hence bit > 0.
            EXPECT_TRUE(bit > 0 && (bit & (bit - 1)) == 0) << flags << "." << name << " = " << bit;
            EXPECT_EQ(seen & bit, 0) << flags << "." << name << " shares a bit";
            // Gathers the bits met so far: after 1 and 2 it is 3, and a second 2 would give 3 & 2
            // = 2 above.
            seen |= bit;
        }
    }
}

}  // namespace
}  // namespace sumora::toolkit::web::page
