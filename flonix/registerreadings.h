// The hex field's tooltip: what the pattern reads as where it comes out of a register dump,
// as a float in each of the four byte orders, as a 32-bit integer and as two 16-bit registers.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace flonix {

// Seven lines joined by "\n":
//   "ABCD：3.14159", "BADC：…", "CDAB：…", "DCBA：…" (the float text of the pattern read in
//   that byte order), "32 位无符号整数：1078530011", "32 位有符号整数：1078530011",
//   "16 位寄存器（高字在前）：16457 4059".
std::u16string RegisterReadings(std::uint32_t bits);

// RegisterReadings of a hex field text (0 to 8 hex digits of either case, "" is 0); "" for any
// other text, which has no pattern.
std::u16string HexFieldToolTip(std::u16string_view hexText);

}  // namespace flonix
