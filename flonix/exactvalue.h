// The exact value a single holds, written out in full, and the float field's tooltip that
// describes a pattern: its exact value, its three fields and its class.
#pragma once

#include <cstdint>
#include <string>

namespace flonix {

// All decimal digits of a finite pattern's value in positional notation: "-" for a negative
// value, "0." before a fraction below 1, no point for an integer, no trailing zeros. Zeros give
// "0" and "-0"; infinities and NaNs give "".
std::u16string ExactDecimalText(std::uint32_t bits);

enum class ValueClass { Zero, Subnormal, Normal, Infinity, QuietNaN, SignallingNaN };

// A NaN is quiet when the fraction's top bit is set, signalling otherwise.
ValueClass ClassOf(std::uint32_t bits);

// Longest run of the exact value on one line of DescribeValue.
inline constexpr std::size_t kExactValueLineLength = 48;

// Three lines joined by "\n": "精确值：" with the exact value (or 正零, 负零, 正无穷大, 负无穷大,
// 非数（NaN）); "符号位：S，阶码：E（0xEE），尾数：0xFFFFFF"; "类别：" with the class. An exact
// value longer than kExactValueLineLength starts on the next line and is broken into lines of that
// length, so that the tooltip stays narrow.
std::u16string DescribeValue(std::uint32_t bits);

}  // namespace flonix
