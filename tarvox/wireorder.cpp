#include "wireorder.h"

#include "hexdigits.h"
#include "receivedframe.h"

namespace tarvox {

namespace {

void AppendByte(std::u16string& text, std::uint32_t byte) {
    text.push_back(kUpperHexDigits[(byte >> 4) & 0xF]);
    text.push_back(kUpperHexDigits[byte & 0xF]);
}

// The normalised text holds only 0-9 and a-f.
char16_t UpperDigit(char16_t c) {
    return c >= u'a' && c <= u'f' ? c - u'a' + u'A' : c;
}

void AppendWireOrder(std::u16string& text, std::int32_t value, CodeWidth width) {
    const auto bits = static_cast<std::uint32_t>(value);
    AppendByte(text, bits & 0xFF);
    if (width == CodeWidth::FourDigits) {
        text.push_back(u' ');
        AppendByte(text, (bits >> 8) & 0xFF);
    }
}

std::size_t WireOrderLength(CodeWidth width) {
    return width == CodeWidth::FourDigits ? 5 : 2;
}

}  // namespace

std::u16string WireOrderText(std::int32_t value, CodeWidth width) {
    std::u16string text;
    AppendWireOrder(text, value, width);
    return text;
}

std::u16string WireOrderToolTip(std::int32_t value, CodeWidth width) {
    const std::u16string_view label =
        width == CodeWidth::FourDigits ? u"发送顺序（低位在前）：" : u"发送顺序：";
    std::u16string text(label);
    AppendWireOrder(text, value, width);
    return text;
}

bool OffersFullFrame(CheckCodeKind kind) {
    return kind == CheckCodeKind::ModbusCrc || kind == CheckCodeKind::ModbusLrc;
}

std::u16string SpacedBytesText(std::u16string_view normalized) {
    std::u16string text;
    for (std::size_t i = 0; i + 1 < normalized.size(); i += 2) {
        if (i != 0) {
            text.push_back(u' ');
        }
        text.push_back(UpperDigit(normalized[i]));
        text.push_back(UpperDigit(normalized[i + 1]));
    }
    return text;
}

std::u16string FrameWithCodeText(std::u16string_view normalized, std::int32_t value,
                                 CodeWidth width) {
    const std::size_t bytes = normalized.size() / 2;
    std::u16string text;
    text.reserve(bytes * 3 + WireOrderLength(width));
    for (std::size_t i = 0; i + 1 < normalized.size(); i += 2) {
        text.push_back(UpperDigit(normalized[i]));
        text.push_back(UpperDigit(normalized[i + 1]));
        text.push_back(u' ');
    }
    AppendWireOrder(text, value, width);
    return text;
}

bool OffersAsciiFrame(CheckCodeKind kind) {
    return kind == CheckCodeKind::ModbusLrc;
}

std::u16string AsciiFrameText(std::u16string_view normalized, std::int32_t lrc) {
    std::u16string text;
    text.reserve(normalized.size() + 5);
    text.push_back(u':');
    for (const char16_t c : normalized) {
        text.push_back(UpperDigit(c));
    }
    AppendByte(text, static_cast<std::uint32_t>(lrc));
    text += u"\r\n";
    return text;
}

std::u16string CopyBytesWithLrcItem(std::int32_t lrc) {
    return u"复制报文字节（附加 LRC " + WireOrderText(lrc, CodeWidth::TwoDigits) + u"）(&L)";
}

std::u16string CopyAsciiFrameItem(std::int32_t lrc) {
    return u"复制 ASCII 报文（附加 LRC " + WireOrderText(lrc, CodeWidth::TwoDigits) + u"）(&A)";
}

CopyTexts CopyTextsOf(const Calculation& calculation) {
    const std::int32_t value = calculation.value;
    const CodeWidth width = calculation.width;
    CopyTexts texts;
    texts.code = width == CodeWidth::FourDigits ? Code4Text(value) : Code2Text(value);
    texts.wire = WireOrderText(value, width);
    if (calculation.kind == CheckCodeKind::ModbusCrc) {
        texts.frame = EndsInItsCode(calculation.normalized, calculation.kind)
            ? SpacedBytesText(calculation.normalized)
            : FrameWithCodeText(calculation.normalized, value, width);
        texts.frameItem = copy_menu::kCopyFrame;
    } else if (calculation.kind == CheckCodeKind::ModbusLrc) {
        texts.frame = FrameWithCodeText(calculation.normalized, value, width);
        texts.frameItem = CopyBytesWithLrcItem(value);
    }
    if (OffersAsciiFrame(calculation.kind)) {
        texts.ascii = AsciiFrameText(calculation.normalized, value);
        texts.asciiItem = CopyAsciiFrameItem(value);
    }
    return texts;
}

}  // namespace tarvox
