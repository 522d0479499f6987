// ParseFloatText on arbitrary UTF-16 text: lone surrogates, NUL, every kind of white space,
// short and over-long texts. Compared with a reference reader built on the C library's strtod
// (this process runs in the "C" locale), and checked for the round trip through
// FormatFloatText.

#include <bit>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>

#include "conversion.h"
#include "fuzz_support.h"

namespace {

bool IsDigit(char16_t c) {
    return c >= u'0' && c <= u'9';
}

std::size_t SkipDigits(std::u16string_view text, std::size_t pos) {
    while (pos < text.size() && IsDigit(text[pos]))
        ++pos;
    return pos;
}

// The reading rules written out plainly: spaces and tabs, then the other white space, then the
// longest [+-]?(digits[.digits]|.digits)([eEdD][+-]?digits)? prefix, read by strtod.
std::optional<float> ReferenceParse(std::u16string_view text) {
    if (text.size() > 31)
        text = text.substr(0, 31);
    std::size_t pos = 0;
    while (pos < text.size() && (text[pos] == u' ' || text[pos] == u'\t'))
        ++pos;
    const bool firstIsZero = pos < text.size() && text[pos] == u'0';
    while (pos < text.size() &&
           std::u16string_view(u" \t\n\v\f\r").find(text[pos]) != std::u16string_view::npos) {
        ++pos;
    }

    std::string ascii;
    std::size_t end = pos;
    if (end < text.size() && (text[end] == u'+' || text[end] == u'-'))
        ascii += static_cast<char>(text[end++]);
    const std::size_t integerEnd = SkipDigits(text, end);
    std::size_t mantissaEnd = integerEnd;
    if (mantissaEnd < text.size() && text[mantissaEnd] == u'.')
        mantissaEnd = SkipDigits(text, mantissaEnd + 1);
    const bool hasDigits = integerEnd > end || mantissaEnd > integerEnd + 1;
    double value = 0.0;
    if (hasDigits) {
        ascii.append(text.begin() + static_cast<std::ptrdiff_t>(end),
                     text.begin() + static_cast<std::ptrdiff_t>(mantissaEnd));
        end = mantissaEnd;
        if (end < text.size() &&
            std::u16string_view(u"eEdD").find(text[end]) != std::u16string_view::npos) {
            std::size_t digits = end + 1;
            if (digits < text.size() && (text[digits] == u'+' || text[digits] == u'-'))
                ++digits;
            const std::size_t exponentEnd = SkipDigits(text, digits);
            if (exponentEnd > digits) {
                ascii += 'e';
                ascii.append(text.begin() + static_cast<std::ptrdiff_t>(end + 1),
                             text.begin() + static_cast<std::ptrdiff_t>(exponentEnd));
                end = exponentEnd;
            }
        }
        value = std::strtod(ascii.c_str(), nullptr);
        if (std::fabs(value) < DBL_MIN)
            value = 0.0;  // a subnormal double reads as zero
    } else {
        end = pos;
    }
    if (value == 0.0 && !firstIsZero)
        return std::nullopt;
    while (end < text.size() && (text[end] == u' ' || text[end] == u'\t'))
        ++end;
    if (end != text.size())
        return std::nullopt;
    if (std::fabs(value) >= 0x1.ffffffp127)
        return value < 0 ? -INFINITY : INFINITY;
    return static_cast<float>(value);
}

std::string Bits(std::optional<float> value) {
    if (!value)
        return "rejected";
    char text[16];
    std::snprintf(text, sizeof text, "%08X",
                  static_cast<unsigned>(std::bit_cast<std::uint32_t>(*value)));
    return text;
}

bool SameResult(std::optional<float> a, std::optional<float> b) {
    return a.has_value() == b.has_value() &&
           (!a || std::bit_cast<std::uint32_t>(*a) == std::bit_cast<std::uint32_t>(*b));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::u16string text = fuzz::Utf16Units(data, size);
    const std::u16string_view first31 =
        std::u16string_view(text).substr(0, flonix::kMaxFloatTextLength);

    const std::optional<float> parsed = flonix::ParseFloatText(first31);
    const std::optional<float> reference = ReferenceParse(first31);
    FUZZ_CHECK(SameResult(parsed, reference), "ParseFloatText(" + fuzz::Describe(first31) +
                                                  ") gives " + Bits(parsed) +
                                                  ", the reference reader " + Bits(reference));

    const std::optional<float> whole = flonix::ParseFloatText(text);
    FUZZ_CHECK(SameResult(whole, parsed), "ParseFloatText(" + fuzz::Describe(text) +
                                              ") reads more than the first 31 units: " +
                                              Bits(whole) + " instead of " + Bits(parsed));

    if (!parsed || !std::isfinite(*parsed))
        return 0;
    // The value's own text is short, accepted, and reads back to a value with the same text.
    const std::u16string formatted = flonix::FormatFloatText(*parsed);
    FUZZ_CHECK(!formatted.empty() && formatted.size() <= 13,
               "FormatFloatText(" + Bits(parsed) + ") gives " + fuzz::Describe(formatted));
    const std::optional<float> reread = flonix::ParseFloatText(formatted);
    FUZZ_CHECK(reread && flonix::FormatFloatText(*reread) == formatted,
               "the text " + fuzz::Describe(formatted) + " of " + Bits(parsed) +
                   " does not read back to itself: " + Bits(reread));
    return 0;
}
