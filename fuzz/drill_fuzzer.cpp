// Feeds the drill rule every mode, operation (or none), operand pair and arbitrary guess bytes,
// and checks the verdict: "Right!" exactly when the guess and the answer text are equal once
// the spaces at both ends are gone, "Try Again!" otherwise.

#include <fuzzer/FuzzedDataProvider.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <iostream>
#include <limits>
#include <optional>
#include <string>
#include <string_view>

#include "engine/answer_text.h"
#include "engine/drill.h"

namespace {

using sumora::engine::Operation;

// Trimming written again here, character by character, so the check does not lean on the
// engine's own trimSpaces.
std::string_view stripSpaces(std::string_view text) {
    while (!text.empty() && text.front() == ' ') {
        text.remove_prefix(1);
    }
    while (!text.empty() && text.back() == ' ') {
        text.remove_suffix(1);
    }
    return text;
}

// The answer text from the value, computed here: 16-bit results wrap, a quotient is the
// single-precision division with IEEE results for a zero divisor.
std::string expectedAnswer(Operation operation, std::int16_t x, std::int16_t y) {
    const int wide = x;
    switch (operation) {
        case Operation::Addition:
            return sumora::engine::integerText(static_cast<std::int16_t>(wide + y));
        case Operation::Subtraction:
            return sumora::engine::integerText(static_cast<std::int16_t>(wide - y));
        case Operation::Multiplication:
            return sumora::engine::integerText(static_cast<std::int16_t>(wide * y));
        case Operation::Division:
            break;
    }
    float quotient = 0.0F;
    if (y != 0) {
        quotient = static_cast<float>(x) / static_cast<float>(y);
    } else if (x == 0) {
        quotient = std::numeric_limits<float>::quiet_NaN();
    } else {
        quotient = x > 0 ? std::numeric_limits<float>::infinity()
                         : -std::numeric_limits<float>::infinity();
    }
    return sumora::engine::quotientText(quotient);
}

void require(bool holds, std::string_view what, int mode, int operation, std::int16_t x,
             std::int16_t y, std::string_view guess, std::string_view result) {
    if (holds) {
        return;
    }
    std::cerr << "property broken: " << what << "\n  mode " << mode << " operation " << operation
              << " x " << x << " y " << y << " guess \"" << guess << "\" result \"" << result
              << "\"\n";
    std::abort();
}

}  // namespace

// The entry point's name is fixed by libFuzzer.
// NOLINTNEXTLINE(readability-identifier-naming)
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzedDataProvider input(data, size);
    const int mode = input.ConsumeIntegral<int>();
    // 0 to 3 pick an operation, 4 stands for no option button set.
    const int choice = input.ConsumeIntegralInRange(0, 4);
    const auto x = input.ConsumeIntegral<std::int16_t>();
    const auto y = input.ConsumeIntegral<std::int16_t>();
    const std::string guess = input.ConsumeRemainingBytesAsString();

    const std::optional<Operation> operation =
        choice < 4 ? std::optional{static_cast<Operation>(choice)} : std::nullopt;
    const std::string result = sumora::engine::drillResult(mode, operation, x, y, guess);
    const auto check = [&](bool holds, std::string_view what) {
        require(holds, what, mode, choice, x, y, guess, result);
    };

    if (!operation) {
        check(result.empty(), "no operation gives the empty text");
        return 0;
    }
    const std::string answer = expectedAnswer(*operation, x, y);
    check(answer.size() >= 2 && (answer.front() == ' ' || answer.front() == '-') &&
              answer.back() != ' ',
          "an answer text is a space or minus sign, then the value");
    if (mode == sumora::engine::kGiveAnswers) {
        check(result == answer, "give mode returns the answer text, whatever the guess");
        return 0;
    }
    const bool equal = stripSpaces(guess) == stripSpaces(answer);
    check(result == (equal ? "Right!" : "Try Again!"), "figure mode judges the trimmed texts");
    // The right guess with spaces around it must win in every figure mode too.
    const std::string right = "  " + std::string(stripSpaces(answer)) + " ";
    check(sumora::engine::drillResult(mode, operation, x, y, right) == "Right!",
          "the trimmed answer with spaces around it is right");
    return 0;
}
