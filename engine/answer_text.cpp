#include "engine/answer_text.h"

#include <array>
#include <charconv>
#include <system_error>

namespace sumora::engine {

std::string integerText(std::int16_t value) {
    // Room for the sign and five digits: "-32768".
    std::array<char, 8> buffer{};
    const auto [end, error] = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
    if (error != std::errc{}) {
        return {};
    }
    std::string text(buffer.data(), end);
    if (value >= 0) {
        text.insert(text.begin(), ' ');
    }
    return text;
}

std::string quotientText(float value) {
    if (value == 0.0F) {
        value = 0.0F;  // a negative zero is written " 0" as well
    }
    // std::to_chars reads no locale. The general format with precision 7 rounds the float's
    // exact value once to 7 significant digits and drops trailing zeros; it only falls back to
    // exponent form outside the drill's range. Infinities and NaN come out as "inf" and "nan".
    constexpr int kSignificantDigits = 7;
    std::array<char, 32> buffer{};
    const auto [end, error] = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value,
                                            std::chars_format::general, kSignificantDigits);
    if (error != std::errc{}) {
        return {};
    }
    std::string_view digits(buffer.data(), static_cast<std::size_t>(end - buffer.data()));
    const bool negative = !digits.empty() && digits.front() == '-';
    if (negative) {
        digits.remove_prefix(1);
    }
    // No "0" before the point: "0.5" is written ".5".
    if (digits.size() > 1 && digits[0] == '0' && digits[1] == '.') {
        digits.remove_prefix(1);
    }
    std::string text(1, negative ? '-' : ' ');
    text.append(digits);
    return text;
}

std::string_view trimSpaces(std::string_view text) {
    const auto first = text.find_first_not_of(' ');
    if (first == std::string_view::npos) {
        return {};
    }
    const auto last = text.find_last_not_of(' ');
    return text.substr(first, last - first + 1);
}

bool sameText(std::string_view a, std::string_view b) { return a == b; }

}  // namespace sumora::engine
