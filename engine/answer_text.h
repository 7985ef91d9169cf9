#pragma once

// The one text form in which the drill writes answers: a space before a value of zero or more,
// "-" before a negative one, then the digits; "." as the decimal point whatever the locale.

#include <cstdint>
#include <string>
#include <string_view>

namespace sumora::engine {

// " 7", " 0", "-9", " 100".
std::string integerText(std::int16_t value);

// The single-precision value rounded once to 7 significant digits, in plain positional form
// without trailing zeros or a "0" before the point: " .5", " .6666667", " 3.333333", " 2".
std::string quotientText(float value);

// Removes the spaces (code 32 only) at both ends; tabs and other characters stay.
std::string_view trimSpaces(std::string_view text);

// Same length and the same character at every position: no case folding, no numbers.
bool sameText(std::string_view a, std::string_view b);

}  // namespace sumora::engine
