#include "receivedframe.h"

#include <bit>
#include <cstdint>
#include <vector>

#include "wireorder.h"

namespace tarvox {

namespace {

std::vector<unsigned> Bytes(std::u16string_view normalized) {
    const auto digit = [](char16_t c) { return static_cast<unsigned>(c <= u'9' ? c - u'0' : c - u'a' + 10); };
    std::vector<unsigned> bytes;
    for (std::size_t i = 0; i + 1 < normalized.size(); i += 2) {
        bytes.push_back(digit(normalized[i]) * 16 + digit(normalized[i + 1]));
    }
    return bytes;
}

// The code's bytes in the order they are sent: ModBus RTU and DNP3 send the low byte first.
std::vector<unsigned> WireBytes(std::int32_t code, CodeWidth width) {
    const auto bits = static_cast<std::uint32_t>(code);
    if (width == CodeWidth::FourDigits) {
        return {bits & 0xFF, (bits >> 8) & 0xFF};
    }
    return {bits & 0xFF};
}

// One fault of transmission or byte order, rather than bytes that were never a code.
bool LooksLikeDamagedCode(const std::vector<unsigned>& found, const std::vector<unsigned>& expected) {
    if (found.size() == 1) {
        return std::popcount(found[0] ^ expected[0]) == 1;
    }
    const bool oneByteWrong = (found[0] == expected[0]) != (found[1] == expected[1]);
    const bool swapped = found[0] == expected[1] && found[1] == expected[0];
    return oneByteWrong || swapped;
}

std::u16string Decimal(std::size_t count) {
    std::u16string reversed;
    do {
        reversed.push_back(static_cast<char16_t>(u'0' + count % 10));
        count /= 10;
    } while (count != 0);
    return {reversed.rbegin(), reversed.rend()};
}

}  // namespace

std::optional<TrailingCodeCheck> CheckTrailingCode(std::u16string_view normalized,
                                                   CheckCodeKind kind) {
    const CodeWidth width = WidthOf(kind);
    TrailingCodeCheck check;
    check.codeBytes = width == CodeWidth::FourDigits ? 2 : 1;
    const std::size_t bytes = normalized.size() / 2;
    if (bytes <= check.codeBytes) {
        return std::nullopt;
    }
    check.dataBytes = bytes - check.codeBytes;
    const std::u16string_view data = normalized.substr(0, 2 * check.dataBytes);
    const std::u16string_view found = normalized.substr(2 * check.dataBytes);
    const std::int32_t code = CodeOf(kind, data);
    const std::vector<unsigned> foundBytes = Bytes(found);
    const std::vector<unsigned> expectedBytes = WireBytes(code, width);
    check.matches = foundBytes == expectedBytes;
    if (!check.matches && !LooksLikeDamagedCode(foundBytes, expectedBytes)) {
        return std::nullopt;
    }
    check.found = SpacedBytesText(found);
    check.expected = WireOrderText(code, width);
    return check;
}

std::u16string TrailingCodeText(const TrailingCodeCheck& check) {
    std::u16string text = u"末尾 " + Decimal(check.codeBytes) + u" 字节 " + check.found + u" 与前 "
        + Decimal(check.dataBytes) + u" 字节的校验码";
    if (check.matches) {
        return text + u"一致";
    }
    return text + u"不一致，应为 " + check.expected;
}

std::u16string ResultToolTip(const Calculation& calculation) {
    std::u16string text = WireOrderToolTip(calculation.value, calculation.width);
    if (const auto check = CheckTrailingCode(calculation.normalized, calculation.kind)) {
        text += u'\n';
        text += TrailingCodeText(*check);
    }
    return text;
}

}  // namespace tarvox
