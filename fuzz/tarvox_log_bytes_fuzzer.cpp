// Bytes pasted out of a log (ReadLogBytes) on arbitrary text, and the result's tooltip
// (ResultToolTip) on the bytes it accepted: a frame's last bytes are spoken of only when certain.
//
// Input: one mode byte, then the pasted text. Mode bit 0: one unit per byte (Latin-1), else two
// bytes per UTF-16 unit. Mode bits 1-2: the chooser index for the tooltip.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "calculation.h"
#include "fuzz_support.h"
#include "hexinput.h"
#include "logbytes.h"
#include "receivedframe.h"
#include "wireorder.h"

namespace {

bool IsSeparator(char16_t c) {
    return c == u' ' || c == u'\t' || c == u',' || c == u':' || c == u';' || c == u'-' ||
           c == u'\r' || c == u'\n';
}

int DigitValue(char16_t c) {
    if (c >= u'0' && c <= u'9')
        return c - u'0';
    if (c >= u'a' && c <= u'f')
        return c - u'a' + 10;
    if (c >= u'A' && c <= u'F')
        return c - u'A' + 10;
    return -1;
}

// A piece as a byte, written independently of the program: try each of the three forms.
std::optional<int> Byte(std::u16string_view piece) {
    const auto digits = [](std::u16string_view d) -> std::optional<int> {
        if (d.empty() || d.size() > 2)
            return std::nullopt;
        int value = 0;
        for (const char16_t c : d) {
            if (DigitValue(c) < 0)
                return std::nullopt;
            value = value * 16 + DigitValue(c);
        }
        return value;
    };
    if (piece.size() >= 3 && piece.substr(0, 2) == u"0x")
        return digits(piece.substr(2));
    if (piece.size() >= 3 && piece.substr(0, 2) == u"0X")
        return digits(piece.substr(2));
    if (piece.size() >= 2 && (piece.back() == u'h' || piece.back() == u'H'))
        return digits(piece.substr(0, piece.size() - 1));
    return digits(piece);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0)
        return 0;
    const std::uint8_t mode = data[0];
    const std::u16string text =
        (mode & 1) ? fuzz::Latin1Units(data + 1, size - 1) : fuzz::Utf16Units(data + 1, size - 1);

    // The model: every piece between separators a byte, at least one of them.
    std::u16string expected;
    bool refused = false;
    for (std::size_t at = 0; at < text.size() && !refused;) {
        if (IsSeparator(text[at])) {
            ++at;
            continue;
        }
        std::size_t end = at;
        while (end < text.size() && !IsSeparator(text[end]))
            ++end;
        const std::optional<int> byte = Byte(std::u16string_view(text).substr(at, end - at));
        if (!byte) {
            refused = true;
            break;
        }
        if (!expected.empty())
            expected += u' ';
        expected += u"0123456789ABCDEF"[*byte / 16];
        expected += u"0123456789ABCDEF"[*byte % 16];
        at = end;
    }
    refused = refused || expected.empty();

    const tarvox::LogBytes pasted = tarvox::ReadLogBytes(text);
    const auto where = [&] { return "ReadLogBytes(" + fuzz::Describe(text.substr(0, 64)) + "): "; };
    FUZZ_CHECK(pasted.message.empty() == !refused,
               where() + "message " + fuzz::Describe(pasted.message));
    FUZZ_CHECK(refused ? pasted.bytes.empty() : pasted.bytes == expected,
               where() + "bytes " + fuzz::Describe(pasted.bytes.substr(0, 64)));
    if (refused || pasted.bytes.size() > tarvox::kMaxTrimmedLength)
        return 0;

    // What the paste inserts is a frame the click takes; its tooltip's check is consistent.
    const int index = (mode >> 1) & 3;
    const tarvox::Calculation result = tarvox::Calculate(pasted.bytes, index);
    FUZZ_CHECK(result.computed, where() + "the pasted bytes are refused by the click");
    const std::u16string toolTip = tarvox::ResultToolTip(result);
    const std::u16string wire = tarvox::WireOrderToolTip(result.value, result.width);
    FUZZ_CHECK(toolTip.substr(0, wire.size()) == wire, where() + "tooltip without the wire order");
    // A second line only where the frame ends in its two-byte code, and never "不一致".
    const bool endsInCode = tarvox::EndsInItsCode(result.normalized, result.kind);
    FUZZ_CHECK(!endsInCode || result.width == tarvox::CodeWidth::FourDigits,
               where() + "a one-byte code told as certain");
    FUZZ_CHECK((toolTip.size() > wire.size()) == endsInCode, where() + "second line differs");
    FUZZ_CHECK(toolTip.find(u"不一致") == std::u16string::npos, where() + "tooltip says 不一致");
    return 0;
}
