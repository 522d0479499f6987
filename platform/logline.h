// One line of a pasted log or dump, read on its own; logbytes.cpp joins the lines into a frame.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace logbytes {

// The offset in front of a dump line, as printed: its digits, whether a colon followed them, and
// the bases they can be read in (od prints octal or decimal ones, the others hex): BaseBit.
struct DumpOffset {
    std::u16string_view digits;
    bool colon = false;
    unsigned bases = 0;
};

inline constexpr unsigned BaseBit(unsigned base) {
    return base == 8 ? 1u : base == 10 ? 2u : 4u;
}

// The offset's value in one base, nothing when a digit does not fit the base or it overflows.
std::optional<std::uint64_t> OffsetValue(std::u16string_view digits, unsigned base);

struct LineReading {
    enum class Kind {
        Blank,        // nothing on it, or a line that carries no bytes by its form (C's "_len = 8;")
        FrameBreak,   // "--", a C array's "};": what follows is another frame
        Repeat,       // "*" of hexdump and od: the line before repeats up to the next offset
        Bytes,        // bytes, perhaps none (a header line, a log line's prefix alone)
        Refused,
    };
    Kind kind = Kind::Blank;
    std::vector<std::uint8_t> bytes;
    // The line begins a frame of its own: a header, a log line with a time or direction marker, a
    // Python repr or list, a libmodbus line, a ModBus ASCII frame.
    bool startsFrame = false;
    // A header's byte count of the frame that follows (socat's length=, tshark's "(8 bytes)").
    std::optional<std::size_t> expectedLength;
    std::u16string_view lengthField;
    // A dump line: its offset; little-endian words whose last one may hold a padding 00.
    std::optional<DumpOffset> offset;
    std::u16string_view paddedWord;
    // A line of one word of hex digits: perhaps a dump's closing offset, read so in context.
    std::u16string_view lone;
    std::u16string message;
};

LineReading ReadLine(std::u16string_view line);

// A message that names a piece: “piece” and why.
std::u16string Quoted(std::u16string_view piece, std::u16string_view why);
std::u16string NotAByte(std::u16string_view piece);

}  // namespace logbytes
