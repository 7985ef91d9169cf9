#include "engine/general_text.h"

#include <gtest/gtest.h>

#include <array>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/answer_text.h"

namespace sumora::engine {
namespace {

// The standard library's general format with 7 significant digits: what generalText replaces.
std::string libraryText(float value) {
    std::array<char, 64> buffer{};
    const auto written = std::to_chars(buffer.data(), std::to_address(buffer.end()), value,
                                       std::chars_format::general, 7);
    return {buffer.data(), written.ptr};
}

// The answer text as the engine wrote it with the library: sign, then the general format
// without a "0" before the point.
std::string libraryAnswer(float value) {
    if (value == 0.0F) {
        return " 0";
    }
    std::string digits = libraryText(value);
    const bool negative = digits.front() == '-';
    if (negative) {
        digits.erase(0, 1);
    }
    if (digits.size() > 1 && digits[0] == '0' && digits[1] == '.') {
        digits.erase(0, 1);
    }
    return (negative ? "-" : " ") + digits;
}

// Every quotient that operands from -100 to 100 give (the grid's rows and columns are 1 to 10),
// every 16381st bit pattern of the 2^32 (every sign, exponent, subnormals, infinities and NaNs),
// and the floats beside each power of ten and beside the halfway points where rounding to 7
// digits turns, from the smallest subnormal to the largest float.
std::vector<float> sample() {
    std::vector<float> values;
    for (int x = -100; x <= 100; ++x) {
        for (int y = -100; y <= 100; ++y) {
            if (y != 0) {
                values.push_back(static_cast<float>(x) / static_cast<float>(y));
            }
        }
    }
    for (std::uint64_t bits = 0; bits <= 0xFFFF'FFFFU; bits += 16381) {
        values.push_back(std::bit_cast<float>(static_cast<std::uint32_t>(bits)));
    }
    const std::array<double, 5> turns = {1.0, 1.0000005, 1.2345675, 4.9999995, 9.9999995};
    for (int exponent = -46; exponent <= 39; ++exponent) {
        for (const double turn : turns) {
            const auto near = static_cast<float>(turn * std::pow(10.0, exponent));
            float below = near;
            float above = near;
            for (int step = 0; step < 3; ++step) {
                below = std::nextafter(below, 0.0F);
                above = std::nextafter(above, std::numeric_limits<float>::infinity());
                values.insert(values.end(), {below, above, -below, -above});
            }
            values.insert(values.end(), {near, -near});
        }
    }
    return values;
}

TEST(GeneralText, WritesWhatTheLibraryWritesOverTheDrillsQuotientsAndAWideSample) {
    int differences = 0;
    for (const float value : sample()) {
        const std::string expected = libraryText(value);
        const GeneralText general = generalText(value);
        const std::string_view written = general.view();
        if (written != expected && ++differences <= 20) {
            ADD_FAILURE() << "bits 0x" << std::hex << std::bit_cast<std::uint32_t>(value)
                          << ": library " << expected << ", generalText " << written;
        }
        const std::string answer = quotientText(value);
        if (answer != libraryAnswer(value) && ++differences <= 20) {
            ADD_FAILURE() << "bits 0x" << std::hex << std::bit_cast<std::uint32_t>(value)
                          << ": quotientText " << answer << ", with the library "
                          << libraryAnswer(value);
        }
    }
    EXPECT_EQ(differences, 0);
}

TEST(GeneralText, EndsOfTheFormat) {
    struct Case {
        float value;
        std::string_view text;
    };
    const std::array cases = {
        Case{1e7F, "1e+07"},
        Case{9999999.0F, "9999999"},
        Case{9999999.5F, "1e+07"},  // an exact half goes to the even neighbour, up here
        Case{1e-4F, "0.0001"},      // the float nearest rounds to it
        Case{9.9999e-5F, "9.9999e-05"},
        Case{std::numeric_limits<float>::max(), "3.402823e+38"},
        Case{-std::numeric_limits<float>::max(), "-3.402823e+38"},
        Case{std::numeric_limits<float>::min(), "1.175494e-38"},
        Case{std::numeric_limits<float>::denorm_min(), "1.401298e-45"},
        Case{0.00048828125F, "0.0004882812"},  // exactly ...8125: the even 2 stays
        Case{-0.0F, "-0"},
        Case{std::numeric_limits<float>::infinity(), "inf"},
        Case{-std::numeric_limits<float>::infinity(), "-inf"},
        Case{std::numeric_limits<float>::quiet_NaN(), "nan"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(generalText(c.value).view(), c.text) << c.text;
    }
}

}  // namespace
}  // namespace sumora::engine
