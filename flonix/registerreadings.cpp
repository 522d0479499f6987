#include "registerreadings.h"

#include <utility>

#include "byteorder.h"
#include "conversion.h"

namespace flonix {

namespace {

constexpr std::size_t kPatternDigits = 8;

std::u16string Decimal(std::uint32_t value) {
    std::u16string reversed;
    do {
        reversed.push_back(static_cast<char16_t>(u'0' + value % 10));
        value /= 10;
    } while (value != 0);
    return {reversed.rbegin(), reversed.rend()};
}

// Two's complement, without converting an out-of-range value to a signed type.
std::u16string SignedDecimal(std::uint32_t bits) {
    if ((bits >> 31) == 0) {
        return Decimal(bits);
    }
    // Appended rather than prepended: GCC 12 warns (-Wrestrict) on a literal + string in Release.
    std::u16string text = u"-";
    text += Decimal(~bits + 1);
    return text;
}

}  // namespace

std::u16string RegisterReadings(std::uint32_t bits) {
    std::u16string text;
    for (const auto& [order, name] :
         {std::pair(ByteOrder::ABCD, u"ABCD"), std::pair(ByteOrder::BADC, u"BADC"),
          std::pair(ByteOrder::CDAB, u"CDAB"), std::pair(ByteOrder::DCBA, u"DCBA")}) {
        // By the pattern, so that a signalling NaN is shown as the pattern holds it.
        text += name;
        text += u"：";
        text += FormatFloatBits(ReorderBytes(bits, order));
        text += u'\n';
    }
    text += u"32 位无符号整数：" + Decimal(bits) + u'\n';
    text += u"32 位有符号整数：" + SignedDecimal(bits) + u'\n';
    text += u"16 位寄存器（高字在前）：" + Decimal(bits >> 16) + u' ' + Decimal(bits & 0xFFFF);
    return text;
}

std::u16string HexFieldToolTip(std::u16string_view hexText) {
    // HexTextToBits keeps the last 8 digits of a longer text; the field holds at most 8.
    if (hexText.size() > kPatternDigits) {
        return {};
    }
    const std::optional<std::uint32_t> bits = HexTextToBits(hexText);
    return bits ? RegisterReadings(*bits) : std::u16string();
}

}  // namespace flonix
