#pragma once

// A float written as the C library's "%.7g" writes it in the "C" locale: its exact value rounded
// once, half to even, to 7 significant digits; positional from 1e-4 up to below 1e7, exponent
// form outside ("1e+07", "1.5e-05"); trailing zeros dropped; "-" before a negative value, also
// before -0 and a negative NaN; "inf" and "nan". Written with integer arithmetic only, so that
// the program carries none of the standard library's floating-point formatting, whose tables
// alone would be half of the browser's module.

#include <array>
#include <cstddef>
#include <string_view>

namespace sumora::engine {

// The text held in place; "-1.234567e-38", the longest, needs 13 characters.
class GeneralText {
  public:
    static constexpr std::size_t kCapacity = 16;

    [[nodiscard]] std::string_view view() const noexcept { return {chars_.data(), size_}; }

    void push(char c) noexcept {
        if (size_ < kCapacity) {
            chars_[size_++] = c;
        }
    }

  private:
    std::array<char, kCapacity> chars_{};
    std::size_t size_ = 0;
};

GeneralText generalText(float value) noexcept;

}  // namespace sumora::engine
