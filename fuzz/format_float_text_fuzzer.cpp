// FormatFloatText on the 4-byte patterns of the input (every one, not only the first), compared
// with the slow exact-expansion formatter of the unit tests, and read back by ParseFloatText.

#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <string>

#include "conversion.h"
#include "fuzz_support.h"
#include "reference_format.h"

namespace {

std::string Hex(std::uint32_t bits) {
    char text[16];
    std::snprintf(text, sizeof text, "%08X", static_cast<unsigned>(bits));
    return text;
}

void CheckPattern(std::uint32_t bits) {
    const float value = std::bit_cast<float>(bits);
    const std::u16string text = flonix::FormatFloatText(value);
    const std::u16string expected = flonix::reference::ReferenceFormatFloatText(value);
    FUZZ_CHECK(text == expected, "FormatFloatText(" + Hex(bits) + ") gives " +
                                     fuzz::Describe(text) + ", the exact expansion " +
                                     fuzz::Describe(expected));
    if (!std::isfinite(value))
        return;
    // Six digits identify a single closely enough that its text reads back to the same text.
    const std::optional<float> reread = flonix::ParseFloatText(text);
    FUZZ_CHECK(
        reread && flonix::FormatFloatText(*reread) == text,
        "the text " + fuzz::Describe(text) + " of " + Hex(bits) + " does not read back to itself");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::ByteReader reader(data, size);
    do {
        CheckPattern(reader.Word());
    } while (!reader.AtEnd());
    return 0;
}
