// Byte orders in which devices send a 32-bit single. With the pattern's bytes named A B C D
// from most to least significant, ABCD is the pattern as the hex field shows it.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace flonix {

enum class ByteOrder {
    ABCD,  // as typed
    BADC,  // byte swap: the bytes inside each 16-bit word swapped
    CDAB,  // word swap: the two 16-bit words swapped
    DCBA,  // all four bytes reversed
};

// The menu's texts for the three orders that change the pattern. Their mnemonics follow the
// standard edit items' form ("复制(&C)") and use none of their letters (U, R, T, C, P).
inline constexpr std::u16string_view kByteSwapText = u"字节交换 BADC(&B)";
inline constexpr std::u16string_view kWordSwapText = u"字交换 CDAB(&W)";
inline constexpr std::u16string_view kReverseText = u"倒序 DCBA(&D)";

// The pattern with its bytes in the given order. Each order is its own inverse.
std::uint32_t ReorderBytes(std::uint32_t bits, ByteOrder order);

// The reordered pattern of a hex field text (0 to 8 hex digits of either case, leading zeros
// implied, "" is 0) as all 8 upper-case digits; nothing for any other text.
std::optional<std::u16string> ReorderedHexText(std::u16string_view hexText, ByteOrder order);

}  // namespace flonix
