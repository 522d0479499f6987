#include "byteorder.h"

#include "conversion.h"
#include "hexdigits.h"

namespace flonix {

namespace {
constexpr std::size_t kPatternDigits = 8;
}  // namespace

std::uint32_t ReorderBytes(std::uint32_t bits, ByteOrder order) {
    switch (order) {
        case ByteOrder::ABCD:
            return bits;
        case ByteOrder::BADC:
            return (bits & 0xFF00FF00u) >> 8 | (bits & 0x00FF00FFu) << 8;
        case ByteOrder::CDAB:
            return bits >> 16 | bits << 16;
        case ByteOrder::DCBA:
            return bits >> 24 | (bits >> 8 & 0x0000FF00u) | (bits << 8 & 0x00FF0000u) | bits << 24;
    }
    return bits;
}

std::optional<std::u16string> ReorderedHexText(std::u16string_view hexText, ByteOrder order) {
    // HexTextToBits keeps the last 8 digits of a longer text; the field holds at most 8.
    if (hexText.size() > kPatternDigits)
        return std::nullopt;
    const auto bits = HexTextToBits(hexText);
    if (!bits)
        return std::nullopt;
    const std::uint32_t reordered = ReorderBytes(*bits, order);
    std::u16string text(kPatternDigits, u'0');
    for (std::size_t i = 0; i < kPatternDigits; ++i) {
        text[kPatternDigits - 1 - i] = kUpperHexDigits[(reordered >> (4 * i)) & 0xF];
    }
    return text;
}

}  // namespace flonix
