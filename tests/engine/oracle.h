#pragma once

// A second, independent way of writing the drill's answer texts, for checking the engine.
// It uses nothing but integer arithmetic: digits by division and remainder, and the quotient
// rounded from the exact fraction x / y, never from a float or a formatting routine.

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/drill.h"

namespace sumora::engine::oracle {

inline constexpr std::array kOperations = {Operation::Addition, Operation::Subtraction,
                                           Operation::Multiplication, Operation::Division};

struct Exercise {
    Operation operation;
    std::int16_t x;
    std::int16_t y;
};

// The 400 exercises of the grid: four operations, rows and columns 1 to 10.
inline std::vector<Exercise> allExercises() {
    std::vector<Exercise> exercises;
    for (const Operation operation : kOperations) {
        for (std::int16_t x = 1; x <= 10; ++x) {
            for (std::int16_t y = 1; y <= 10; ++y) {
                exercises.push_back({operation, x, y});
            }
        }
    }
    return exercises;
}

inline std::string decimalDigits(std::int64_t magnitude) {
    std::string digits;
    do {
        digits.insert(digits.begin(), static_cast<char>('0' + magnitude % 10));
        magnitude /= 10;
    } while (magnitude > 0);
    return digits;
}

inline std::string integerAnswer(std::int64_t value) {
    std::string text(1, value < 0 ? '-' : ' ');
    text += decimalDigits(value < 0 ? -value : value);
    return text;
}

inline std::int64_t powerOfTen(int exponent) {
    std::int64_t power = 1;
    for (int i = 0; i < exponent; ++i) {
        power *= 10;
    }
    return power;
}

// x / y for positive x and y, rounded to 7 significant digits in plain positional form.
// Sets `tie` when the fraction lies exactly halfway between two 7-digit numbers.
inline std::string quotientAnswer(std::int64_t x, std::int64_t y, bool& tie) {
    constexpr int kDigits = 7;
    // The decimal exponent e of the leading digit: 10^e <= x / y < 10^(e + 1).
    int exponent = 0;
    while (x >= y * powerOfTen(exponent + 1)) {
        ++exponent;
    }
    while (x * powerOfTen(-exponent) < y) {
        --exponent;
    }
    // scaled = x / y * 10^(6 - e), which lies in [10^6, 10^7).
    const int shift = kDigits - 1 - exponent;
    const std::int64_t numerator = shift >= 0 ? x * powerOfTen(shift) : x;
    const std::int64_t denominator = shift >= 0 ? y : y * powerOfTen(-shift);
    std::int64_t scaled = numerator / denominator;
    const std::int64_t remainder = numerator % denominator;
    tie = 2 * remainder == denominator;
    if (2 * remainder > denominator) {
        ++scaled;
    }
    if (scaled == powerOfTen(kDigits)) {
        scaled /= 10;
        ++exponent;
    }
    const std::string digits = decimalDigits(scaled);
    std::string whole;
    std::string fraction;
    if (exponent >= kDigits - 1) {
        whole = digits + std::string(static_cast<std::size_t>(exponent - (kDigits - 1)), '0');
    } else if (exponent >= 0) {
        const std::size_t wholeDigits = static_cast<std::size_t>(exponent) + 1;
        whole = digits.substr(0, wholeDigits);
        fraction = digits.substr(wholeDigits);
    } else {
        fraction = std::string(static_cast<std::size_t>(-exponent - 1), '0') + digits;
    }
    while (!fraction.empty() && fraction.back() == '0') {
        fraction.pop_back();
    }
    return " " + whole + (fraction.empty() ? "" : "." + fraction);
}

inline std::string answer(const Exercise& exercise, bool& tie) {
    tie = false;
    const std::int64_t x = exercise.x;
    const std::int64_t y = exercise.y;
    switch (exercise.operation) {
        case Operation::Addition:
            return integerAnswer(x + y);
        case Operation::Subtraction:
            return integerAnswer(x - y);
        case Operation::Multiplication:
            return integerAnswer(x * y);
        case Operation::Division:
            return quotientAnswer(x, y, tie);
    }
    return {};
}

inline std::string answer(const Exercise& exercise) {
    bool tie = false;
    return answer(exercise, tie);
}

inline const char* symbol(Operation operation) {
    switch (operation) {
        case Operation::Addition:
            return "+";
        case Operation::Subtraction:
            return "-";
        case Operation::Multiplication:
            return "x";
        case Operation::Division:
            return "/";
    }
    return "?";
}

// "3/7" in failure messages.
inline std::string caption(const Exercise& exercise) {
    return std::to_string(exercise.x) + symbol(exercise.operation) + std::to_string(exercise.y);
}

}  // namespace sumora::engine::oracle
