/*
 * Checks the text functions behind the drill's answers against literal expectations: how quotients
 * and integers are written, how spaces are trimmed from a guess and how two texts are compared.
 * The number texts start with a sign place, a space or a minus, while trimming and comparing treat
 * their input as plain characters. The last check joins the two, trimming a guess before comparing
 * it.
 */
#include "engine/answer_text.h"

#include <gtest/gtest.h>

#include <array>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <string>
#include <string_view>

namespace sumora::engine {
namespace {

// The quotient texts without their leading space: row x, column y.
constexpr std::array<std::array<std::string_view, 10>, 10> kQuotientTable = {{
    {"1", ".5", ".3333333", ".25", ".2", ".1666667", ".1428571", ".125", ".1111111", ".1"},
    {"2", "1", ".6666667", ".5", ".4", ".3333333", ".2857143", ".25", ".2222222", ".2"},
    {"3", "1.5", "1", ".75", ".6", ".5", ".4285714", ".375", ".3333333", ".3"},
    {"4", "2", "1.333333", "1", ".8", ".6666667", ".5714286", ".5", ".4444444", ".4"},
    {"5", "2.5", "1.666667", "1.25", "1", ".8333333", ".7142857", ".625", ".5555556", ".5"},
    {"6", "3", "2", "1.5", "1.2", "1", ".8571429", ".75", ".6666667", ".6"},
    {"7", "3.5", "2.333333", "1.75", "1.4", "1.166667", "1", ".875", ".7777778", ".7"},
    {"8", "4", "2.666667", "2", "1.6", "1.333333", "1.142857", "1", ".8888889", ".8"},
    {"9", "4.5", "3", "2.25", "1.8", "1.5", "1.285714", "1.125", "1", ".9"},
    {"10", "5", "3.333333", "2.5", "2", "1.666667", "1.428571", "1.25", "1.111111", "1"},
}};

// Covers all 100 pairs of operands from 1 to 10. The table shows seven significant digits rather
// than seven decimals: 2/3 is \".6666667\" but 4/3 is \"1.333333\", as the digit before the point
// counts too.
TEST(QuotientText, EveryGridQuotientMatchesItsHandWrittenText) {
    for (std::size_t x = 1; x <= 10; ++x) {
        for (std::size_t y = 1; y <= 10; ++y) {
            // Both operands are converted before dividing. An integer division would turn 1/2 into
            // 0.
            const float value = static_cast<float>(x) / static_cast<float>(y);
            // The table leaves out the sign place. A space is right for every entry, because no
            // grid quotient is negative.
            std::string expected(" ");
            expected += kQuotientTable.at(x - 1).at(y - 1);
            EXPECT_EQ(quotientText(value), expected) << x << "/" << y;
        }
    }
}

TEST(QuotientText, ValuesOutsideTheGrid) {
    struct Case {
        float value;
        std::string_view text;
    };
    // The expected texts carry their sign place, and NaN gets a space like a positive number.
    // 999999.94 keeps one decimal because six digits already stand before the point.
    const std::array cases = {
        Case{0.0F, " 0"},
        Case{-0.0F, " 0"},  // never "-0"
        Case{-0.5F, "-.5"},
        Case{-2.0F, "-2"},
        Case{32768.0F, " 32768"},
        Case{-123456.7F, "-123456.7"},
        Case{999999.94F, " 999999.9"},
        Case{1e-4F, " .0001"},                 // the float just below 1e-4 rounds up to it
        Case{0.00048828125F, " .0004882812"},  // an exact half goes to the even digit
        // Far outside the drill the general exponent form takes over.
        Case{1e7F, " 1e+07"},
        Case{1e-5F, " 1e-05"},
        Case{std::numeric_limits<float>::infinity(), " inf"},
        Case{-std::numeric_limits<float>::infinity(), "-inf"},
        Case{std::numeric_limits<float>::quiet_NaN(), " nan"},
    };
    for (const Case& c : cases) {
        // Comparing texts lets the NaN case work like the others, as NaN never equals itself as a
        // number.
        EXPECT_EQ(quotientText(c.value), c.text) << c.value;
    }
}

// -32768 has no positive counterpart in 16 bits, so code that negates the value within that type
// before writing its digits would fail at this end of the range.
TEST(IntegerText, SignDigitsAndRangeEnds) {
    struct Case {
        std::int16_t value;
        std::string_view text;
    };
    const std::array cases = {
        Case{0, " 0"},     Case{7, " 7"},   Case{-1, "-1"},        Case{-9, "-9"},
        Case{100, " 100"}, Case{20, " 20"}, Case{32767, " 32767"}, Case{-32768, "-32768"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(integerText(c.value), c.text) << c.value;
    }
}

// Trimming stops at the first character that is not a space, so \" \\t7 \" loses its outer spaces
// but keeps the tab. Inner spaces stay, and a text of spaces alone becomes empty.
TEST(TrimSpaces, RemovesOnlySpacesAtBothEnds) {
    struct Case {
        std::string_view text;
        std::string_view trimmed;
    };
    const std::array cases = {
        Case{" .5", ".5"},
        Case{"  .5 ", ".5"},
        Case{"", ""},
        Case{"    ", ""},
        Case{"-9", "-9"},
        Case{"7   ", "7"},
        Case{"\t7", "\t7"},
        Case{"7\t", "7\t"},
        Case{" \t7 ", "\t7"},
        Case{"1 2", "1 2"},
        Case{" 1  2 ", "1  2"},
        Case{"\n.5 ", "\n.5"},
        Case{"\xA0"
             "7",
             "\xA0"
             "7"},  // only code 32 counts as a space
    };
    for (const Case& c : cases) {
        EXPECT_EQ(trimSpaces(c.text), c.trimmed) << '"' << c.text << '"';
    }
}

// Equality is of characters, not of numeric value: \".5\" and \"0.5\" differ, as do \"7\" and \"7
// \".
TEST(SameText, ComparesCharacterByCharacter) {
    struct Case {
        std::string_view a;
        std::string_view b;
        bool same;
    };
    const std::array cases = {
        Case{".5", ".5", true},   Case{"", "", true},          Case{".5", "0.5", false},
        Case{"7", "07", false},   Case{"7", "7 ", false},      Case{"7", "7.0", false},
        Case{"a", "A", false},    Case{"7", "", false},        Case{".5", ".50", false},
        Case{"-9", "- 9", false}, Case{"1.25", "1.52", false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(sameText(c.a, c.b), c.same) << '"' << c.a << "\" vs \"" << c.b << '"';
        // The swapped call shows that the order of the arguments does not matter, for instance
        // when one text is a prefix of the other.
        EXPECT_EQ(sameText(c.b, c.a), c.same) << '"' << c.b << "\" vs \"" << c.a << '"';
    }
    // sameText alone rejects \"7 \" against \"7\", so the caller has to trim first.
    EXPECT_TRUE(sameText(trimSpaces("7 "), "7"));
}

}  // namespace
}  // namespace sumora::engine
