#include "receivedframe.h"

#include "wireorder.h"

namespace tarvox {

namespace {

// The normalised text holds only 0-9 and a-f; pairs go out upper case, one space apart.
std::u16string SpacedUpperBytes(std::u16string_view normalized) {
    std::u16string text;
    for (std::size_t i = 0; i < normalized.size(); ++i) {
        if (i != 0 && i % 2 == 0) {
            text.push_back(u' ');
        }
        const char16_t c = normalized[i];
        text.push_back(c >= u'a' && c <= u'f' ? static_cast<char16_t>(c - u'a' + u'A') : c);
    }
    return text;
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
    check.found = SpacedUpperBytes(normalized.substr(2 * check.dataBytes));
    check.expected = WireOrderText(CodeOf(kind, data), width);
    check.matches = check.found == check.expected;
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
