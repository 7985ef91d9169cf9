#pragma once

// The one text form in which the drill writes answers: a space before a value of zero or more,
// "-" before a negative one, then the digits; "." as the decimal point whatever the locale.

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace sumora::engine {

// An answer text held in place, so that judging a guess needs no heap. The longest text,
// such as "-3.402823e+38" for a float far outside the drill, fits with room to spare.
class AnswerText {
  public:
    static constexpr std::size_t kCapacity = 24;

    [[nodiscard]] std::string_view view() const noexcept { return {chars_.data(), size_}; }
    [[nodiscard]] std::string str() const { return std::string(view()); }

    // The writers below never reach the capacity; a character beyond it would be dropped.
    void push(char c) noexcept {
        if (size_ < kCapacity) {
            chars_[size_++] = c;
        }
    }
    void append(std::string_view text) noexcept {
        for (const char c : text) {
            push(c);
        }
    }

  private:
    std::array<char, kCapacity> chars_{};
    std::size_t size_ = 0;
};

// " 7", " 0", "-9", " 100".
AnswerText integerAnswer(std::int16_t value) noexcept;

// The single-precision value rounded once to 7 significant digits, in plain positional form
// without trailing zeros or a "0" before the point: " .5", " .6666667", " 3.333333", " 2".
AnswerText quotientAnswer(float value) noexcept;

// The same texts as std::string.
std::string integerText(std::int16_t value);
std::string quotientText(float value);

// Removes the spaces (code 32 only) at both ends; tabs and other characters stay.
std::string_view trimSpaces(std::string_view text);

// Same length and the same character at every position: no case folding, no numbers.
bool sameText(std::string_view a, std::string_view b);

}  // namespace sumora::engine
