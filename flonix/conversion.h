// Text forms of a 32-bit IEEE 754 single-precision value: the hex text of its bit pattern and
// the decimal float text. Pure functions; results do not depend on the locale or C runtime.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace flonix {

// Longest float text that is read; the rest of a longer text is ignored.
inline constexpr std::size_t kMaxFloatTextLength = 31;

// Hex digits (either case), most significant first, leading zeros implied; "" is 0.
// Fails on any other character. More than 8 digits leave the value of the last 8.
std::optional<std::uint32_t> HexTextToBits(std::u16string_view text);

// Upper-case hex digits without leading zeros; the pattern 0 gives "".
std::u16string BitsToHexText(std::uint32_t bits);

// Six significant digits, halves away from zero, three-digit signed exponents ("1e+006"),
// "1.#INF", "-1.#INF", "1.#QNAN", "-1.#QNAN" and "-1.#IND" for the special values.
std::u16string FormatFloatText(float value);
// FormatFloatText of the value with this pattern, without passing it through a float, so that a
// signalling NaN stays one wherever floats go through x87 registers.
std::u16string FormatFloatBits(std::uint32_t bits);

// A decimal number with optional sign, point and e/E/d/D exponent, with spaces or tabs around
// it. A zero is accepted only when written with a leading "0". Only the first 31 UTF-16 units
// are read.
std::optional<float> ParseFloatText(std::u16string_view text);  // at most 31 UTF-16 units

}  // namespace flonix
