// The bytes of one frame copied out of a log or a dump, as the tools that engineers use print
// them: spaced, comma- or dash-separated hex with or without 0x/h, C arrays, hexdump -C, xxd, od,
// tshark hex dumps, libmodbus [01][03] and <01><03> lines, pymodbus debug lines, socat -x, Python
// reprs and decimal lists, serial-monitor lines with times, dates and direction markers, ModBus
// ASCII frames. Times, dates, offsets, ASCII columns, header fields and decimal numbers are never
// read as bytes; a text that can be read two ways, or that holds several frames, is refused with
// a message that says why and names the piece as the user sees it.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace logbytes {

inline constexpr std::u16string_view kNoBytes = u"剪贴板中没有十六进制字节。";
inline constexpr std::u16string_view kSeveralFrames = u"剪贴板中有多个报文，未粘贴。请只复制一个报文。";

struct Reading {
    // The frame's bytes, when there is no message.
    std::vector<std::uint8_t> bytes;
    // Not empty: why the text was refused.
    std::u16string message;
};

// Reads the whole text, every line; linear in time and memory.
Reading ReadLogBytes(std::u16string_view text);

// "01 03 00 00 00 01": upper-case pairs one space apart.
std::u16string SpacedHex(std::span<const std::uint8_t> bytes);

// The text as one hex number of 1 to max digits with an optional 0x/0X in front, blanks around:
// its digits as they stand; empty when the text is anything else.
std::u16string_view SingleHexNumber(std::u16string_view text, std::size_t maxDigits);

// A count as the messages write it.
std::u16string DecimalText(std::size_t number);

// The message's quoted form of a piece: cut after 16 units, never inside a surrogate pair.
std::u16string NamedPiece(std::u16string_view piece);

}  // namespace logbytes
