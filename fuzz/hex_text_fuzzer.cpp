// HexTextToBits on arbitrary UTF-16 text against a plain reference, and BitsToHexText on the
// patterns it gives and on raw 4-byte patterns, through the round trip back to the bits.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "conversion.h"
#include "fuzz_support.h"

namespace {

constexpr std::u16string_view kLowerDigits = u"0123456789abcdef";
constexpr std::u16string_view kUpperDigits = u"0123456789ABCDEF";

// Digit values looked up by position in the two digit strings, modulo 2^32 like the field.
std::optional<std::uint32_t> ReferenceBits(std::u16string_view text) {
    std::uint32_t bits = 0;
    for (const char16_t c : text) {
        std::size_t value = kLowerDigits.find(c);
        if (value == std::u16string_view::npos)
            value = kUpperDigits.find(c);
        if (value == std::u16string_view::npos)
            return std::nullopt;
        bits = bits * 16 + static_cast<std::uint32_t>(value);
    }
    return bits;
}

// Upper-case, without leading zeros: how the program writes a pattern.
std::u16string CanonicalHex(std::u16string_view digits) {
    std::u16string text;
    for (const char16_t c : digits) {
        if (text.empty() && c == u'0')
            continue;
        const std::size_t lower = kLowerDigits.find(c);
        text += lower == std::u16string_view::npos ? c : kUpperDigits[lower];
    }
    return text;
}

std::string Hex(std::optional<std::uint32_t> bits) {
    if (!bits)
        return "failure";
    char text[16];
    std::snprintf(text, sizeof text, "%08X", static_cast<unsigned>(*bits));
    return text;
}

void CheckWrittenText(std::uint32_t bits) {
    const std::u16string text = flonix::BitsToHexText(bits);
    FUZZ_CHECK(text.size() <= 8 && text == CanonicalHex(text) && (text.empty() == (bits == 0)),
               "BitsToHexText(" + Hex(bits) + ") gives " + fuzz::Describe(text));
    FUZZ_CHECK(flonix::HexTextToBits(text) == bits,
               "BitsToHexText(" + Hex(bits) + ") = " + fuzz::Describe(text) + " reads back as " +
                   Hex(flonix::HexTextToBits(text)));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::u16string text = fuzz::Utf16Units(data, size);
    const std::optional<std::uint32_t> bits = flonix::HexTextToBits(text);
    const std::optional<std::uint32_t> reference = ReferenceBits(text);
    FUZZ_CHECK(bits == reference, "HexTextToBits(" + fuzz::Describe(text) + ") gives " + Hex(bits) +
                                      ", the reference " + Hex(reference));
    if (bits) {
        CheckWrittenText(*bits);
        if (text.size() <= 8) {
            FUZZ_CHECK(flonix::BitsToHexText(*bits) == CanonicalHex(text),
                       "BitsToHexText(HexTextToBits(" + fuzz::Describe(text) + ")) gives " +
                           fuzz::Describe(flonix::BitsToHexText(*bits)));
        }
    }
    fuzz::ByteReader reader(data, size);
    CheckWrittenText(reader.Word());
    return 0;
}
