/*
 * Tests drillResult in both of its modes: one returns the answer text, the other judges a guess
 * against it. Expectations come from the oracle for the whole exercise grid, and from literal
 * texts for chosen examples and for operands outside the grid. Two small helpers fix the mode, and
 * a third turns the oracle's answer into the guess a user would type. Further tests cover unusual
 * mode values, a missing operation, 16-bit wrapping and division by zero.
 */
#include "engine/drill.h"

#include <gtest/gtest.h>

#include <array>
#include <climits>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "tests/engine/oracle.h"

namespace sumora::engine {
namespace {

using oracle::allExercises;
using oracle::caption;
using oracle::Exercise;

constexpr auto kAdd = Operation::Addition;
constexpr auto kSub = Operation::Subtraction;
constexpr auto kMul = Operation::Multiplication;
constexpr auto kDiv = Operation::Division;

// The guess is optional because this mode ignores it; tests pass one only to show that it changes
// nothing.
std::string giveAnswer(const Exercise& e, std::string_view guess = {}) {
    return drillResult(kGiveAnswers, e.operation, e.x, e.y, guess);
}

std::string figureAnswer(const Exercise& e, std::string_view guess) {
    return drillResult(kFigureAnswers, e.operation, e.x, e.y, guess);
}

// The right guess: the oracle's answer text without the space in front of it.
std::string rightGuess(const Exercise& e) {
    // Only the space is dropped, as a minus belongs to the guess: \" 7\" becomes \"7\" while
    // \"-9\" stays whole. front() needs a text that is not empty.
    const std::string text = oracle::answer(e);
    return text.front() == ' ' ? text.substr(1) : text;
}

TEST(GiveAnswers, EveryExerciseMatchesTheOracle) {
    for (const Exercise& e : allExercises()) {
        // The oracle sets this when a quotient lies exactly halfway between two roundings. The
        // test requires that no exercise does, so the expected texts do not depend on how ties are
        // rounded.
        bool tie = false;
        const std::string expected = oracle::answer(e, tie);
        EXPECT_FALSE(tie) << caption(e) << " would need a tie rule";
        const std::string right = rightGuess(e);
        // The guess box has no effect in this mode.
        for (const std::string_view guess : {std::string_view{}, std::string_view{"7"},
                                             std::string_view{right}, std::string_view{"x"}}) {
            EXPECT_EQ(giveAnswer(e, guess), expected) << caption(e) << " guess \"" << guess << '"';
        }
    }
}

// Literal texts are checked against both the drill and the oracle, so a mistake that the two share
// would still show here.
TEST(GiveAnswers, WorkedExamples) {
    struct Case {
        Exercise exercise;
        std::string_view text;
    };
    const std::array cases = {
        Case{{kAdd, 3, 4}, " 7"},         Case{{kSub, 1, 10}, "-9"},
        Case{{kSub, 5, 5}, " 0"},         Case{{kMul, 10, 10}, " 100"},
        Case{{kDiv, 6, 3}, " 2"},         Case{{kDiv, 1, 2}, " .5"},
        Case{{kDiv, 2, 3}, " .6666667"},  Case{{kDiv, 1, 10}, " .1"},
        Case{{kDiv, 10, 3}, " 3.333333"}, Case{{kDiv, 1, 7}, " .1428571"},
        Case{{kDiv, 10, 7}, " 1.428571"}, Case{{kDiv, 9, 8}, " 1.125"},
        Case{{kDiv, 7, 4}, " 1.75"},      Case{{kDiv, 10, 1}, " 10"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(giveAnswer(c.exercise), c.text) << caption(c.exercise);
        EXPECT_EQ(oracle::answer(c.exercise), c.text) << "oracle, " << caption(c.exercise);
    }
}

TEST(FigureAnswers, TrimmedAnswerWithSpacesAroundIsRight) {
    for (const Exercise& e : allExercises()) {
        const std::string right = rightGuess(e);
        // The variants put spaces before, after and on both sides, in unequal numbers, and all
        // must count as the same guess.
        for (const std::string& guess : {right, " " + right, "   " + right + "  ", right + " "}) {
            EXPECT_EQ(figureAnswer(e, guess), "Right!") << caption(e) << " \"" << guess << '"';
        }
    }
}

// Each variant differs from the right text after spaces are trimmed, even where its numeric value
// is equal, as with \"07\" for \"7\". Doubling the text also fails for zero, since \"00\" is not
// \"0\".
TEST(FigureAnswers, NearMissesAreWrongForEveryExercise) {
    for (const Exercise& e : allExercises()) {
        const std::string right = rightGuess(e);
        for (const std::string& guess :
             {std::string{}, "0" + right, "+" + right, right + "0", right + ".0", "\t" + right,
              right + "\t", " \t" + right + " ", right + "\n", right + right}) {
            EXPECT_EQ(figureAnswer(e, guess), "Try Again!") << caption(e) << " \"" << guess << '"';
        }
    }
}

// Pins the verdicts for guesses a person might type. For 2/3 only \".6666667\" is right: the
// cut-off \".6666666\", the shorter \".67\" and the form with a leading zero are all wrong.
TEST(FigureAnswers, GuessesJudgedAsText) {
    struct Case {
        Exercise exercise;
        std::string_view guess;
        std::string_view verdict;
    };
    const std::array cases = {
        Case{{kAdd, 3, 4}, "7", "Right!"},
        Case{{kAdd, 3, 4}, " 7", "Right!"},
        Case{{kAdd, 3, 4}, "7   ", "Right!"},
        Case{{kAdd, 3, 4}, "07", "Try Again!"},
        Case{{kAdd, 3, 4}, "7.0", "Try Again!"},
        Case{{kAdd, 3, 4}, "+7", "Try Again!"},
        Case{{kAdd, 3, 4}, "seven", "Try Again!"},
        Case{{kAdd, 3, 4}, "", "Try Again!"},
        Case{{kAdd, 3, 4}, "   ", "Try Again!"},
        Case{{kAdd, 3, 4}, "\t7", "Try Again!"},
        Case{{kAdd, 3, 4}, "7\t", "Try Again!"},
        Case{{kAdd, 3, 4}, "7 7", "Try Again!"},
        Case{{kSub, 1, 10}, "-9", "Right!"},
        Case{{kSub, 1, 10}, "- 9", "Try Again!"},
        Case{{kSub, 1, 10}, "9", "Try Again!"},
        Case{{kSub, 4, 4}, " 0 ", "Right!"},
        Case{{kSub, 4, 4}, "-0", "Try Again!"},
        Case{{kSub, 4, 4}, "00", "Try Again!"},
        Case{{kDiv, 1, 2}, ".5", "Right!"},
        Case{{kDiv, 1, 2}, "0.5", "Try Again!"},
        Case{{kDiv, 1, 2}, ".50", "Try Again!"},
        Case{{kDiv, 1, 2}, "1/2", "Try Again!"},
        Case{{kDiv, 1, 2}, ",5", "Try Again!"},
        Case{{kDiv, 2, 3}, ".6666667", "Right!"},
        Case{{kDiv, 2, 3}, ".6666666", "Try Again!"},
        Case{{kDiv, 2, 3}, ".67", "Try Again!"},
        Case{{kDiv, 2, 3}, "0.6666667", "Try Again!"},
        Case{{kDiv, 4, 2}, "2", "Right!"},
        Case{{kDiv, 4, 2}, "2.0", "Try Again!"},
        Case{{kDiv, 1, 7}, ".1428572", "Try Again!"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(figureAnswer(c.exercise, c.guess), c.verdict)
            << caption(c.exercise) << " \"" << c.guess << '"';
    }
}

TEST(Mode, OnlyOneGivesAnswersEveryOtherValueFigures) {
    const Exercise e{kAdd, 3, 4};
    // The same guess of \"7\" goes in here and in the loop below, so the differing results come
    // from the mode alone.
    EXPECT_EQ(drillResult(1, e.operation, e.x, e.y, "7"), " 7");
    // Includes both ends of int, so a mode that is neither of the two named ones must still judge
    // the guess.
    for (const int mode : {0, 2, -1, 10, INT_MIN, INT_MAX}) {
        EXPECT_EQ(drillResult(mode, e.operation, e.x, e.y, "7"), "Right!") << mode;
        EXPECT_EQ(drillResult(mode, e.operation, e.x, e.y, " 8"), "Try Again!") << mode;
        EXPECT_EQ(drillResult(mode, e.operation, e.x, e.y, ""), "Try Again!") << mode;
    }
}

// Without an operation there is nothing to judge, so even a guess that would fit some operation
// gets no verdict: \"7\" is the sum of 3 and 4, and \" .5\" is the quotient of 1 and 2.
TEST(NoOperation, GivesTheEmptyTextInBothModes) {
    for (const int mode : {kGiveAnswers, kFigureAnswers, 2, -1}) {
        for (const std::string_view guess : {"", "7", " 7", "Right!", " .5"}) {
            EXPECT_EQ(drillResult(mode, std::nullopt, 3, 4, guess), "")
                << "mode " << mode << " guess \"" << guess << '"';
            EXPECT_EQ(drillResult(mode, std::nullopt, 1, 2, guess), "")
                << "mode " << mode << " guess \"" << guess << '"';
        }
    }
}

// Operands the grid never passes. Sums, differences and products wrap modulo 2^16; a division
// by zero gives the IEEE results; a quotient of negative zero is written " 0".
TEST(OutsideTheGrid, DefinedTextsForOverflowAndDivisionByZero) {
    struct Case {
        Exercise exercise;
        std::string_view text;
    };
    // 300 * 300 is 90000, and 90000 - 65536 gives 24464. Quotients do not wrap, as they are not
    // 16-bit integers: -32768 / -1 is written \" 32768\", while the product of the same operands
    // comes out as \"-32768\".
    const std::array cases = {
        Case{{kAdd, 32767, 1}, "-32768"},  Case{{kSub, -32768, 1}, " 32767"},
        Case{{kMul, 300, 300}, " 24464"},  Case{{kMul, -32768, -1}, "-32768"},
        Case{{kMul, 256, 256}, " 0"},      Case{{kAdd, -32768, -32768}, " 0"},
        Case{{kSub, 0, -32768}, "-32768"}, Case{{kAdd, 0, 0}, " 0"},
        Case{{kDiv, 5, 0}, " inf"},        Case{{kDiv, -5, 0}, "-inf"},
        Case{{kDiv, 0, 0}, " nan"},        Case{{kDiv, 0, -3}, " 0"},
        Case{{kDiv, -1, 2}, "-.5"},        Case{{kDiv, -32768, -1}, " 32768"},
        Case{{kDiv, 32767, 1}, " 32767"},  Case{{kDiv, -10, 4}, "-2.5"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(giveAnswer(c.exercise), c.text) << caption(c.exercise);
        std::string_view right = c.text;
        // Moves the start of the view past the sign place, so \" inf\" is judged as the guess
        // \"inf\"; the literal itself is untouched.
        right.remove_prefix(right.front() == ' ' ? 1 : 0);
        EXPECT_EQ(figureAnswer(c.exercise, right), "Right!") << caption(c.exercise);
        EXPECT_EQ(figureAnswer(c.exercise, "x"), "Try Again!") << caption(c.exercise);
    }
}

// Every operation over the ends of the 16-bit range: the integer results wrap exactly as the
// oracle's 64-bit arithmetic reduced modulo 2^16, and every text is judged consistently.
// Under the sanitizers this also shows that no pair of operands is undefined behaviour.
TEST(OutsideTheGrid, ExtremeOperandsWrapAndStayConsistent) {
    // 181 and 182 straddle the point where products leave the range: 181 * 181 is 32761 and fits,
    // but 181 * 182 is 32942 and wraps to -32594.
    constexpr std::array<std::int16_t, 10> kOperands = {
        INT16_MIN, INT16_MIN + 1, -181, -1, 0, 1, 2, 181, 182, INT16_MAX};
    for (const Operation operation : oracle::kOperations) {
        for (const std::int16_t x : kOperands) {
            for (const std::int16_t y : kOperands) {
                const Exercise e{operation, x, y};
                const std::string text = giveAnswer(e);
                // A sign place and at least one character must be there. The assertion ends the
                // test before front() could be used on an empty text.
                ASSERT_GE(text.size(), 2U) << caption(e);
                if (operation != kDiv) {
                    // The 64-bit operand widens the whole expression, so even -32768 * -32768 is
                    // exact before it is reduced.
                    const std::int64_t wide = operation == kAdd   ? std::int64_t{x} + y
                                              : operation == kSub ? std::int64_t{x} - y
                                                                  : std::int64_t{x} * y;
                    // The remainder takes the sign of the dividend in C++, so 65536 is added
                    // before reducing again. For -32768 - 1 the steps are -32769, then 32767,
                    // which is the wrapped result.
                    std::int64_t wrapped = ((wide % 65536) + 65536) % 65536;
                    // The upper half of the range stands for negative numbers: 32768 becomes
                    // -32768 and 65535 becomes -1.
                    if (wrapped >= 32768) {
                        wrapped -= 65536;
                    }
                    EXPECT_EQ(text, oracle::integerAnswer(wrapped)) << caption(e);
                }
                // A view into text, which therefore has to stay alive and unchanged until both
                // verdicts are in.
                const std::string_view right =
                    std::string_view{text}.substr(text.front() == ' ' ? 1 : 0);
                EXPECT_EQ(figureAnswer(e, right), "Right!") << caption(e);
                // The extra zero makes the guess one character longer than the right text, so it
                // is wrong for every result, including \"inf\" and \"nan\".
                EXPECT_EQ(figureAnswer(e, std::string("0").append(right)), "Try Again!")
                    << caption(e);
            }
        }
    }
}

}  // namespace
}  // namespace sumora::engine
