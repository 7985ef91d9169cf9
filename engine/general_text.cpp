#include "engine/general_text.h"

#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <string_view>

namespace sumora::engine {

namespace {

constexpr int kGeneralDigits = 7;

// A float's exact value as a whole number in base 10^9, least significant limb first. A finite
// float is m * 2^e with m below 2^24 and e from -149 to 104: for e >= 0 the number m * 2^e has at
// most 39 digits; for e < 0 the value is m * 5^-e / 10^-e, and m * 5^149 has at most 112.
class ExactDecimal {
  public:
    static constexpr std::size_t kLimbs = 13;
    static constexpr int kLimbDigits = 9;
    static constexpr std::size_t kMaxDigits = kLimbs * kLimbDigits;

    explicit ExactDecimal(std::uint32_t value) noexcept {
        while (value != 0) {
            limbs_[used_++] = static_cast<std::uint32_t>(value % kBase);
            value = static_cast<std::uint32_t>(value / kBase);
        }
    }

    // Multiplies by 2^count or 5^count in steps whose product with a limb fits 64 bits.
    void timesPowerOf(std::uint32_t base, int count) noexcept {
        const int step = base == 2 ? 29 : 13;  // 2^29 and 5^13 are below 2^31
        while (count > 0) {
            const int now = count < step ? count : step;
            std::uint32_t factor = 1;
            for (int i = 0; i < now; ++i) {
                factor *= base;
            }
            times(factor);
            count -= now;
        }
    }

    // The decimal digits, most significant first, without leading zeros; returns how many.
    std::size_t digits(std::array<char, kMaxDigits>& out) const noexcept {
        std::size_t size = 0;
        for (std::size_t limb = used_; limb-- > 0;) {
            std::array<char, kLimbDigits> group{};
            std::uint32_t value = limbs_[limb];
            for (int i = kLimbDigits; i-- > 0;) {
                group[static_cast<std::size_t>(i)] = static_cast<char>('0' + value % 10);
                value /= 10;
            }
            for (const char digit : group) {
                if (size > 0 || digit != '0') {
                    out[size++] = digit;
                }
            }
        }
        return size;
    }

  private:
    static constexpr std::uint64_t kBase = 1'000'000'000;

    void times(std::uint32_t factor) noexcept {
        std::uint64_t carry = 0;
        for (std::size_t i = 0; i < used_; ++i) {
            const std::uint64_t product = limbs_[i] * static_cast<std::uint64_t>(factor) + carry;
            limbs_[i] = static_cast<std::uint32_t>(product % kBase);
            carry = product / kBase;
        }
        while (carry != 0 && used_ < kLimbs) {
            limbs_[used_++] = static_cast<std::uint32_t>(carry % kBase);
            carry /= kBase;
        }
    }

    std::array<std::uint32_t, kLimbs> limbs_{};
    std::size_t used_ = 0;
};

void append(GeneralText& text, std::string_view part) noexcept {
    for (const char c : part) {
        text.push(c);
    }
}

}  // namespace

GeneralText generalText(float value) noexcept {
    GeneralText text;
    if (std::signbit(value)) {
        text.push('-');
    }
    if (std::isnan(value)) {
        append(text, "nan");
        return text;
    }
    if (std::isinf(value)) {
        append(text, "inf");
        return text;
    }
    if (value == 0.0F) {
        text.push('0');
        return text;
    }

    constexpr std::uint32_t kFractionBits = 23;
    constexpr std::uint32_t kFractionMask = (1U << kFractionBits) - 1;
    constexpr int kExponentBias = 150;  // 127, and the 23 fraction bits as a whole number
    const auto bits = std::bit_cast<std::uint32_t>(value);
    const auto biased = static_cast<int>((bits >> kFractionBits) & 0xFFU);
    const std::uint32_t significand =
        (bits & kFractionMask) | (biased == 0 ? 0U : 1U << kFractionBits);
    const int binaryExponent = (biased == 0 ? 1 : biased) - kExponentBias;

    // The value is exact * 10^-scale.
    ExactDecimal exact(significand);
    int scale = 0;
    if (binaryExponent > 0) {
        exact.timesPowerOf(2, binaryExponent);
    } else {
        exact.timesPowerOf(5, -binaryExponent);
        scale = -binaryExponent;
    }
    std::array<char, ExactDecimal::kMaxDigits> all{};
    const std::size_t count = exact.digits(all);
    // The power of ten of the first digit.
    int exponent = static_cast<int>(count) - 1 - scale;

    // Rounded once to 7 digits, an exact half to the even neighbour.
    std::array<char, kGeneralDigits> kept{};
    for (std::size_t i = 0; i < kept.size(); ++i) {
        kept[i] = i < count ? all[i] : '0';
    }
    if (count > kept.size()) {
        const char next = all[kept.size()];
        bool beyond = false;
        for (std::size_t i = kept.size() + 1; i < count; ++i) {
            beyond = beyond || all[i] != '0';
        }
        const bool odd = ((kept.back() - '0') % 2) != 0;
        if (next > '5' || (next == '5' && (beyond || odd))) {
            std::size_t i = kept.size();
            while (i > 0 && kept[i - 1] == '9') {
                kept[--i] = '0';
            }
            if (i == 0) {  // 9999999 and above carry into the next power of ten
                kept.front() = '1';
                ++exponent;
            } else {
                ++kept[i - 1];
            }
        }
    }
    std::size_t used = kept.size();
    while (used > 1 && kept[used - 1] == '0') {
        --used;
    }
    const std::string_view digits(kept.data(), used);

    if (exponent < -4 || exponent >= kGeneralDigits) {
        text.push(digits.front());
        if (digits.size() > 1) {
            text.push('.');
            append(text, digits.substr(1));
        }
        text.push('e');
        text.push(exponent < 0 ? '-' : '+');
        const int magnitude = exponent < 0 ? -exponent : exponent;
        if (magnitude >= 10) {
            text.push(static_cast<char>('0' + magnitude / 10));
        } else {
            text.push('0');
        }
        text.push(static_cast<char>('0' + magnitude % 10));
        return text;
    }
    if (exponent < 0) {
        append(text, "0.");
        for (int zero = exponent + 1; zero < 0; ++zero) {
            text.push('0');
        }
        append(text, digits);
        return text;
    }
    const auto whole = static_cast<std::size_t>(exponent) + 1;
    for (std::size_t i = 0; i < whole; ++i) {
        text.push(i < digits.size() ? digits[i] : '0');
    }
    if (digits.size() > whole) {
        text.push('.');
        append(text, digits.substr(whole));
    }
    return text;
}

}  // namespace sumora::engine
