// Shared by the fuzz targets: turning the fuzzer's bytes into UTF-16 text, reading structured
// inputs, and stopping with a readable report when an invariant fails.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

namespace fuzz {

// Every two bytes are one UTF-16 unit, low byte first; an odd last byte is dropped. Lone
// surrogates, NUL and every other unit value come out as they are.
inline std::u16string Utf16Units(const std::uint8_t* data, std::size_t size) {
    std::u16string text(size / 2, u'\0');
    for (std::size_t i = 0; i < text.size(); ++i) {
        text[i] = static_cast<char16_t>(data[2 * i] | data[2 * i + 1] << 8);
    }
    return text;
}

// One unit per byte: Latin-1 text, which keeps ASCII inputs easy for the fuzzer to mutate.
inline std::u16string Latin1Units(const std::uint8_t* data, std::size_t size) {
    return std::u16string(data, data + size);
}

// Reads an input front to back; past the end every read gives 0.
class ByteReader {
public:
    ByteReader(const std::uint8_t* data, std::size_t size) : m_data(data), m_size(size) {}

    bool AtEnd() const { return m_position >= m_size; }
    std::uint8_t Byte() { return AtEnd() ? 0 : m_data[m_position++]; }
    char16_t Unit() {
        const std::uint8_t low = Byte();
        return static_cast<char16_t>(low | Byte() << 8);
    }
    std::uint32_t Word() {
        std::uint32_t word = 0;
        for (int i = 0; i < 4; ++i)
            word |= std::uint32_t{Byte()} << (8 * i);
        return word;
    }

private:
    const std::uint8_t* m_data;
    std::size_t m_size;
    std::size_t m_position = 0;
};

// The text with every unit outside printable ASCII written as \uXXXX, in quotes.
inline std::string Describe(std::u16string_view text) {
    std::string out = "\"";
    for (const char16_t c : text) {
        if (c >= 0x20 && c < 0x7F && c != u'"' && c != u'\\') {
            out += static_cast<char>(c);
        } else {
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\u%04X", static_cast<unsigned>(c));
            out += escaped;
        }
    }
    return out + "\" (" + std::to_string(text.size()) + " units)";
}

// Reports a broken invariant and aborts, which libFuzzer records as a crash with its input.
[[noreturn]] inline void Fail(const std::string& what) {
    std::fprintf(stderr, "\nINVARIANT BROKEN: %s\n", what.c_str());
    std::abort();
}

}  // namespace fuzz

// The report is only built when the condition fails, so checks stay cheap in the hot path.
#define FUZZ_CHECK(condition, report) \
    do {                              \
        if (!(condition))             \
            ::fuzz::Fail(report);     \
    } while (false)
