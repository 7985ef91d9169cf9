#include "engine/drill.h"

#include <limits>
#include <stdexcept>

#include "base/fail.h"
#include "engine/answer_text.h"

namespace sumora::engine {

namespace {

// Sums, differences and products are 16-bit values. Outside the drill's operands they can
// overflow; the result then wraps modulo 2^16, which the conversion defines in C++20.
std::int16_t wrapped(int wide) {
    return static_cast<std::int16_t>(wide);
}

// The quotient in single precision. The grid never divides by zero; a Y of 0 follows IEEE 754
// explicitly (" inf", "-inf", " nan") rather than leaving it to the compiler.
float quotient(std::int16_t x, std::int16_t y) {
    if (y == 0) {
        if (x == 0) {
            return std::numeric_limits<float>::quiet_NaN();
        }
        return x > 0 ? std::numeric_limits<float>::infinity()
                     : -std::numeric_limits<float>::infinity();
    }
    return static_cast<float>(x) / static_cast<float>(y);
}

// Every operation has its case and there is no default, so the compiler names this switch when
// an operation is added.
AnswerText answerText(Operation operation, std::int16_t x, std::int16_t y) {
    switch (operation) {
        case Operation::Addition:
            return integerAnswer(wrapped(x + y));
        case Operation::Subtraction:
            return integerAnswer(wrapped(x - y));
        case Operation::Multiplication:
            return integerAnswer(wrapped(x * y));
        case Operation::Division:
            return quotientAnswer(quotient(x, y));
    }
    // Only a value cast from outside the enumeration gets here.
    fail(std::invalid_argument("drillResult: an operation outside the enumeration"));
}

}  // namespace

std::string drillResult(int mode, std::optional<Operation> operation, std::int16_t x,
                        std::int16_t y, std::string_view guess) {
    if (!operation) {
        return {};
    }
    // The answer is built in place; what is returned (13 characters at most) fits a string's
    // short-text buffer, so a call needs no heap.
    const AnswerText answer = answerText(*operation, x, y);
    if (mode == kGiveAnswers) {
        return answer.str();
    }
    const bool right = sameText(trimSpaces(guess), trimSpaces(answer.view()));
    return std::string(right ? kRight : kTryAgain);
}

}  // namespace sumora::engine
