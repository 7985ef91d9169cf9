#include "engine/answer_text.h"

#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <memory>

#include "engine/general_text.h"

namespace sumora::engine {

namespace {

constexpr int kSignificantDigits = 7;

// Quotients from kPositionalLow up to kPositionalHigh are rounded and written by hand below;
// generalText writes the same texts but several times slower. Beyond 1e6 a value can round up
// to an eighth digit, where the general format switches to exponent form, so that end is left
// to generalText.
constexpr double kPositionalLow = 1e-4;
constexpr double kPositionalHigh = 1e6;
// Comparing a float with the double nearest to 1e-4 decides like comparing it with 1e-4
// itself, because no float equals that double.
static_assert(static_cast<double>(static_cast<float>(kPositionalLow)) != kPositionalLow);

// Writes a magnitude from kPositionalLow to kPositionalHigh, rounded once to 7 significant
// digits, in plain positional form without trailing zeros or a "0" before the point.
void writePositional(double magnitude, AnswerText& text) {
    // Scale by ten until 7 digits stand before the point. Each step is exact: a float's 24-bit
    // significand times 5^10 still fits the 53 bits of a double.
    double scaled = magnitude;
    int shift = 0;
    while (scaled < 1e6) {
        scaled *= 10.0;
        ++shift;
    }
    auto digits = static_cast<std::uint32_t>(scaled);
    const double rest = scaled - static_cast<double>(digits);  // exact as well
    // Round to nearest; an exact half goes to the even neighbour (no drill quotient has one).
    if (rest > 0.5 || (rest == 0.5 && digits % 2 == 1)) {
        ++digits;
    }
    if (digits == 10'000'000U) {  // 9999999.5 and above carry into an eighth digit
        digits = 1'000'000U;
        --shift;
    }
    // digits now lies in [10^6, 10^7): exactly 7 figures.
    std::array<char, kSignificantDigits> figures{};
    std::to_chars(figures.data(), std::to_address(figures.end()), digits);
    const std::string_view all(figures.data(), figures.size());

    // The value is all x 10^-shift: `whole` of its digits stand before the point (at most 7,
    // since the magnitude is below 1e6; zero or fewer for a value below 1).
    const int whole = kSignificantDigits - shift;
    const std::size_t before = whole > 0 ? static_cast<std::size_t>(whole) : 0;
    std::size_t used = all.size();
    while (used > before && all[used - 1] == '0') {
        --used;
    }
    if (whole <= 0) {
        text.push('.');
        for (int zero = whole; zero < 0; ++zero) {
            text.push('0');
        }
        text.append(all.substr(0, used));
        return;
    }
    text.append(all.substr(0, before));
    if (used > before) {
        text.push('.');
        text.append(all.substr(before, used - before));
    }
}

}  // namespace

AnswerText integerAnswer(std::int16_t value) noexcept {
    AnswerText text;
    text.push(value < 0 ? '-' : ' ');
    // The magnitude of -32768 needs the wider type.
    const int magnitude = value < 0 ? -static_cast<int>(value) : static_cast<int>(value);
    std::array<char, 8> buffer{};
    const auto written = std::to_chars(buffer.data(), std::to_address(buffer.end()), magnitude);
    text.append({buffer.data(), static_cast<std::size_t>(written.ptr - buffer.data())});
    return text;
}

AnswerText quotientAnswer(float value) noexcept {
    AnswerText text;
    const double magnitude = std::fabs(static_cast<double>(value));
    if (magnitude >= kPositionalLow && magnitude < kPositionalHigh) {
        text.push(value < 0.0F ? '-' : ' ');
        writePositional(magnitude, text);
        return text;
    }
    if (value == 0.0F) {
        text.append(" 0");  // a negative zero too
        return text;
    }
    // Far outside the drill, and infinities and NaN: the C library's general format with 7
    // significant digits, which uses exponent form from 1e7 up and below 1e-4 and writes
    // infinities and NaN as "inf" and "nan".
    const GeneralText general = generalText(value);
    std::string_view digits = general.view();
    const bool negative = !digits.empty() && digits.front() == '-';
    if (negative) {
        digits.remove_prefix(1);
    }
    // No "0" before the point: a value that rounds up to 1e-4 is written ".0001".
    if (digits.size() > 1 && digits[0] == '0' && digits[1] == '.') {
        digits.remove_prefix(1);
    }
    text.push(negative ? '-' : ' ');
    text.append(digits);
    return text;
}

std::string integerText(std::int16_t value) {
    return integerAnswer(value).str();
}

std::string quotientText(float value) {
    return quotientAnswer(value).str();
}

std::string_view trimSpaces(std::string_view text) {
    const auto first = text.find_first_not_of(' ');
    if (first == std::string_view::npos) {
        return {};
    }
    const auto last = text.find_last_not_of(' ');
    return text.substr(first, last - first + 1);
}

bool sameText(std::string_view a, std::string_view b) {
    return a == b;
}

}  // namespace sumora::engine
