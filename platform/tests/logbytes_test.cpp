#include "platform/logbytes.h"
#include "utf8text.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <random>
#include <string>
#include <vector>

namespace logbytes {
namespace {

std::u16string Ascii(const std::string& text) {
    return std::u16string(text.begin(), text.end());
}

std::string Hex(std::uint8_t byte, const char* digits = "0123456789ABCDEF") {
    return {digits[byte >> 4], digits[byte & 0xF]};
}

// What a reading shows: the bytes spaced, or the message.
std::u16string Shown(const Reading& reading) {
    return reading.message.empty() ? SpacedHex(reading.bytes) : reading.message;
}

struct Row {
    const char* name;
    std::u16string pasted;
    std::u16string_view shown;  // the bytes spaced, or the message
};

// What the real-tool fixtures do not show: the faults of the old readers, separators of other
// scripts, texts that read two ways, and the limits of pieces and messages.
TEST(ReadLogBytes, ReadsOrRefusesWithTheReason) {
    const Row rows[] = {
        // A time, a date or an offset in front is no byte.
        {"TimeBeforeBytes", u"12:30:45 01 03 00 00 00 01", u"01 03 00 00 00 01"},
        {"ShortTimeBeforeBytes", u"10:15 01 03 00 00 00 01", u"01 03 00 00 00 01"},
        {"OffsetLabel", u"00: 01 03", u"01 03"},
        {"DateTimeDirection", u"2026-12-17 08:10:00 TX 01 03", u"01 03"},
        {"LabelGluedToBytes", u"TX:01 03", u"01 03"},
        // Readable two ways: refused.
        {"TimeOrBytes", u"01:03:00", u"“01:03:00”可能是时间或日期，也可能是字节，未粘贴。"},
        {"DateOrBytes", u"17-12-26", u"“17-12-26”可能是时间或日期，也可能是字节，未粘贴。"},
        {"ColonsAfterATime", u"12:30:45 01:03", u"“01:03”不是十六进制字节，未粘贴。"},
        {"WordsWithoutOffset", u"0301 0000 0100",
         u"“0301”是多字节一组的数，不知其字节顺序，未粘贴。"},
        {"WideNumberPrefixed", u"0x0103", u"“0x0103”是多字节一组的数，不知其字节顺序，未粘贴。"},
        {"DecimalOrHex", u"1 3 0 12", u"“12”可能是十进制数，也可能是十六进制字节，未粘贴。"},
        {"OneNumberInBrackets", u"[10]", u"“[10]”可能是十进制数，也可能是十六进制字节，未粘贴。"},
        {"ReprOfHexLetters", u"b'AB'", u"“b'AB'”可能是十六进制数字，也可能是字符，未粘贴。"},
        {"ColumnOrBytes", u"41 42  AB", u"“AB”可能是字符列，也可能是字节，未粘贴。"},
        {"PaddedLastWord", u"0000000 0201 0000",
         u"“0000”的 00 可能只是补齐的，不知报文是否含这个字节，未粘贴。"},
        // One grammar for both programs: one-digit 0x pieces, commas, h suffixes.
        {"PythonHexJoin", u"0x3f 0x80 0x0 0x0", u"3F 80 00 00"},
        {"Commas", u"40,49,0F,DB", u"40 49 0F DB"},
        {"Suffixes", u"40h 49h 0Fh DBh", u"40 49 0F DB"},
        {"EverySeparator", u"01,03;00-00\t00 01", u"01 03 00 00 00 01"},
        {"OneDigit", u"f", u"0F"},
        {"UnspacedRun", u"010300000001840a", u"01 03 00 00 00 01 84 0A"},
        // Separators of other scripts.
        {"NoBreakSpace", u"01\u00A084", u"01 84"},
        {"ZeroWidthSpace", u"01\u200B84", u"01 84"},
        {"FullWidthSpaceAndCommas", u"01\u300003\uFF0C00\u300100", u"01 03 00 00"},
        // Words and numbers that are no bytes.
        {"UnknownLabel", u"count: 10", u"“count”不是十六进制字节，未粘贴。"},
        {"LogLineWithoutBytes", u"16:25:26 DEBUG transaction:134 Running transaction 1",
         u"“Running”不是十六进制字节，未粘贴。"},
        {"ThreeDigits", u"01 0x123", u"“0x123”不是十六进制字节，未粘贴。"},
        {"PrefixAndSuffix", u"0x01h", u"“0x01h”不是十六进制字节，未粘贴。"},
        {"PrefixAlone", u"01 0x", u"“0x”不是十六进制字节，未粘贴。"},
        {"PrefixInside", u"40490x0FDB", u"“40490x0FDB”不是十六进制字节，未粘贴。"},
        {"OddRun", u"0103000", u"“0103000”的十六进制位数是奇数，未粘贴。"},
        {"DecimalOutOfRange", u"[1, 300]", u"“300”不是 0 到 255 的十进制数，未粘贴。"},
        {"Sign", u"-1", u"“-1”不是十六进制字节，未粘贴。"},
        {"FullWidthDigits", u"０１ 03", u"“０１”不是十六进制字节，未粘贴。"},
        // Several frames.
        {"RequestAndResponse", u"TX: 01 03 00 00 00 01\nRX: 01 03 02 00 2A", kSeveralFrames},
        {"DumpsRestarting", u"0000  01 03\n\n0000  01 04", kSeveralFrames},
        {"LinesJoinWithoutMarkers", u"01 03\r\n00 00\r00 01\n", u"01 03 00 00 00 01"},
        {"TsharkHeaderAndDump",
         u"Frame (3 bytes):\n0000  01 03 00                                          ...\n",
         u"01 03 00"},
        {"TsharkHeaderCounted", u"Frame (4 bytes):\n0000  01 03 00   ...",
         u"“(4 bytes):”与其后的 3 个字节不符，未粘贴。"},
        {"SocatLengthChecked", u"> 2026/12/17 16:26:34.000877528  length=3 from=0 to=2\n 01 03",
         u"“length=3”与其后的 2 个字节不符，未粘贴。"},
        // The limits of a message.
        {"LongPieceCut", u"01 ABCDEFGHIJKLMNOPQRSTUVWXYZ",
         u"“ABCDEFGHIJKLMNOP…”不是十六进制字节，未粘贴。"},
        {"CutBeforeSurrogatePair", u"012345678901234\U0001F600x",
         u"“012345678901234…”不是十六进制字节，未粘贴。"},
        {"RepeatWithoutLines", u"*", u"“*”代表省略的重复行，这里看不出省略了几行，未粘贴。"},
        {"RepeatTooLong", u"00000000  00 00\n*\n7ffffff0  00",
         u"“*”展开后太长，未粘贴。"},
        {"Empty", u"", kNoBytes},
        {"SeparatorsOnly", u" ,\r\n", kNoBytes},
        {"TimeAlone", u"12:30:45.123", kNoBytes},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_TRUE(Shown(ReadLogBytes(row.pasted)) == row.shown)
            << ToUtf8(Shown(ReadLogBytes(row.pasted)));
    }
}

// The longest frame Tarvox's text box reads, one byte a line as a C array's lines give it.
TEST(ReadLogBytes, JoinsTheLinesOfALongFrame) {
    std::u16string pasted;
    std::vector<std::uint8_t> expected;
    for (int i = 0; i < 16383; ++i) {
        const auto byte = std::uint8_t(i * 7);
        pasted += u"0x" + Ascii(Hex(byte)) + u",\n";
        expected.push_back(byte);
    }
    const Reading reading = ReadLogBytes(pasted);
    EXPECT_EQ(reading.message, u"");
    EXPECT_EQ(reading.bytes, expected);
}

TEST(SingleHexNumber, TakesOneNumberAsItStands) {
    EXPECT_EQ(SingleHexNumber(u" 0X3f80 ", 8), u"3f80");
    EXPECT_EQ(SingleHexNumber(u"40490FDB", 8), u"40490FDB");
    EXPECT_EQ(SingleHexNumber(u"0x0", 8), u"0");
    EXPECT_EQ(SingleHexNumber(u"123456789", 8), u"");
    EXPECT_EQ(SingleHexNumber(u"3f 80", 8), u"");
    EXPECT_EQ(SingleHexNumber(u"0x", 8), u"");
    EXPECT_EQ(SingleHexNumber(u"", 8), u"");
}

// Random frames rendered as the tools and languages print them read back exactly.
struct Form {
    const char* name;
    std::size_t shortest;  // below it the form reads two ways (a time, a date, a word)
    std::function<std::string(const std::vector<std::uint8_t>&)> render;
};

// open, text and close appended (GCC 12's -O3 warns of an overlap in "x" + std::string).
std::string Around(const char* open, const std::string& text, const char* close = "") {
    std::string out(open);
    out += text;
    out += close;
    return out;
}

std::string Joined(const std::vector<std::uint8_t>& bytes, const std::string& separator,
                   const std::function<std::string(std::uint8_t)>& piece) {
    std::string out;
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        out += (i ? separator : "") + piece(bytes[i]);
    }
    return out;
}

std::string PythonRepr(const std::vector<std::uint8_t>& bytes) {
    std::string out = "b'";
    for (const std::uint8_t b : bytes) {
        if (b == '\\' || b == '\'') {
            out += std::string("\\") + char(b);
        } else if (b == '\n' || b == '\r' || b == '\t') {
            out += b == '\n' ? "\\n" : b == '\r' ? "\\r" : "\\t";
        } else if (b >= 0x20 && b < 0x7F) {
            out += char(b);
        } else {
            out += "\\x";
            out += Hex(b, "0123456789abcdef");
        }
    }
    return out + "'";
}

TEST(ReadLogBytes, RandomFramesInEveryPlainFormReadBack) {
    const auto upper = [](std::uint8_t b) { return Hex(b); };
    const auto lower = [](std::uint8_t b) { return Hex(b, "0123456789abcdef"); };
    const auto pythonHex = [](std::uint8_t b) {
        std::string digits = Hex(b, "0123456789abcdef");
        return Around("0x", digits[0] == '0' ? digits.substr(1) : digits);
    };
    const Form forms[] = {
        {"spaced", 1, [&](auto& b) { return Joined(b, " ", upper); }},
        {"spacedLower", 1, [&](auto& b) { return Joined(b, " ", lower); }},
        {"commas", 1, [&](auto& b) { return Joined(b, ", ", upper); }},
        {"dashes", 4, [&](auto& b) { return Joined(b, "-", upper); }},
        {"colons", 4, [&](auto& b) { return Joined(b, ":", lower); }},
        {"unspaced", 1, [&](auto& b) { return Joined(b, "", lower); }},
        {"prefixed", 1, [&](auto& b) { return Joined(b, " ", [](std::uint8_t x) { return Around("0x", Hex(x)); }); }},
        {"pythonHexJoin", 1, [&](auto& b) { return Joined(b, " ", pythonHex); }},
        {"suffixed", 1, [&](auto& b) { return Joined(b, " ", [](std::uint8_t x) { return Hex(x) + "h"; }); }},
        {"cArray", 1, [&](auto& b) { return Around("{", Joined(b, ", ", [](std::uint8_t x) { return Around("0x", Hex(x)); }), "};"); }},
        {"libmodbusSent", 2, [&](auto& b) { return Joined(b, "", [](std::uint8_t x) { return Around("[", Hex(x), "]"); }); }},
        {"libmodbusReceived", 1, [&](auto& b) { return Joined(b, "", [](std::uint8_t x) { return Around("<", Hex(x), ">"); }); }},
        {"modbusAscii", 1, [&](auto& b) { return Around(":", Joined(b, "", upper)); }},
        {"decimalList", 2, [&](auto& b) { return Around("[", Joined(b, ", ", [](std::uint8_t x) { return std::to_string(x); }), "]"); }},
        {"hexlify", 1, [&](auto& b) { return Around("b'", Joined(b, "", lower), "'"); }},
        {"repr", 1, [&](auto& b) { return PythonRepr(b); }},
        {"monitor", 1, [&](auto& b) { return Around("12:30:45.123 RX: ", Joined(b, " ", upper)); }},
        {"logger", 1, [&](auto& b) { return Around("2026-12-17 16:25:26,323 DEBUG transaction:327 RECV: ", Joined(b, " ", pythonHex)); }},
    };
    std::mt19937 random(20261217);
    for (const Form& form : forms) {
        SCOPED_TRACE(form.name);
        for (int i = 0; i < 300; ++i) {
            std::vector<std::uint8_t> bytes(form.shortest + random() % 40);
            for (std::uint8_t& b : bytes) {
                b = std::uint8_t(random());
            }
            const std::string text = form.render(bytes);
            // A repr of hex digits alone is hexlify's; that form has its own row above.
            if (std::string(form.name) == "repr" &&
                text.find_first_not_of("0123456789abcdefABCDEF", 2) == text.size() - 1) {
                continue;
            }
            const Reading reading = ReadLogBytes(Ascii(text));
            ASSERT_EQ(ToUtf8(reading.message), "") << text;
            ASSERT_EQ(reading.bytes, bytes) << text;
        }
    }
}

}  // namespace
}  // namespace logbytes
