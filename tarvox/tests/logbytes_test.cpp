#include "logbytes.h"

#include <gtest/gtest.h>

#include <string>

namespace tarvox {
namespace {

template <typename Row>
std::string RowName(const testing::TestParamInfo<Row>& info) {
    return info.param.name;
}

struct LogRow {
    const char* name;
    std::u16string pasted;
    std::u16string bytes;    // when taken
    std::u16string message;  // when refused
};

LogRow Takes(const char* name, std::u16string pasted, std::u16string bytes) {
    return {name, std::move(pasted), std::move(bytes), {}};
}
LogRow Refuses(const char* name, std::u16string pasted, std::u16string message) {
    return {name, std::move(pasted), {}, std::move(message)};
}

class ReadLogBytesTest : public testing::TestWithParam<LogRow> {};

TEST_P(ReadLogBytesTest, TakesEveryByteOrRefusesTheWholeText) {
    const LogRow& row = GetParam();
    const LogBytes result = ReadLogBytes(row.pasted);
    EXPECT_EQ(result.bytes, row.bytes);
    EXPECT_EQ(result.message, row.message);
}

INSTANTIATE_TEST_SUITE_P(
    Rows, ReadLogBytesTest,
    testing::Values(
        Takes("Spaced", u"01 03 00 00 00 01", u"01 03 00 00 00 01"),
        Takes("EveryForm", u"01 0x03 0X0 00h 00H 1", u"01 03 00 00 00 01"),
        Takes("EverySeparator", u"01,03:00;00-00\t01", u"01 03 00 00 00 01"),
        Takes("AllLinesAnyBreak", u"01 03\r\n00 00\r00\n01\n", u"01 03 00 00 00 01"),
        Takes("RunsOfSeparators", u" ,, 0xab ;; \t-cdH-- ", u"AB CD"),
        Takes("OneByte", u"f", u"0F"),
        // A colon splits a time into bytes; nothing tells them apart.
        Takes("TimeOfDay", u"12:30:45", u"12 30 45"),
        Refuses("TimestampYear", u"2026-12-17 08:10:00 01 03",
                u"“2026”不是十六进制字节，未粘贴。"),
        Refuses("Word", u"TX: 01 03 00 00 00 01", u"“TX”不是十六进制字节，未粘贴。"),
        Refuses("WordOnSecondLine", u"01 03\nrecv 00 01", u"“recv”不是十六进制字节，未粘贴。"),
        Refuses("ThreeDigits", u"01 0x123", u"“0x123”不是十六进制字节，未粘贴。"),
        Refuses("PrefixAndSuffix", u"0x01h", u"“0x01h”不是十六进制字节，未粘贴。"),
        Refuses("PrefixAlone", u"01 0x", u"“0x”不是十六进制字节，未粘贴。"),
        Refuses("SuffixAlone", u"01 h", u"“h”不是十六进制字节，未粘贴。"),
        Refuses("RunWithoutSeparators", u"010300000001", u"“010300000001”不是十六进制字节，未粘贴。"),
        Refuses("FullWidthDigits", u"０１ 03", u"“０１”不是十六进制字节，未粘贴。"),
        Refuses("OtherWhiteSpace", u"01\u00A003", u"“01\u00A003”不是十六进制字节，未粘贴。"),
        Refuses("LongPieceCut", u"01 ABCDEFGHIJKLMNOPQRSTUVWXYZ",
                u"“ABCDEFGHIJKLMNOP…”不是十六进制字节，未粘贴。"),
        // The cut leaves a surrogate pair whole.
        Refuses("CutBeforeSurrogatePair", u"012345678901234\U0001F600x",
                u"“012345678901234…”不是十六进制字节，未粘贴。"),
        Refuses("Empty", u"", u"剪贴板中没有十六进制字节。"),
        Refuses("SeparatorsOnly", u" ,\r\n-", u"剪贴板中没有十六进制字节。")),
    RowName<LogRow>);

TEST(ReadLogBytes, TakesTheLongestFrameTheWindowReads) {
    std::u16string pasted;
    std::u16string expected;
    for (int i = 0; i < 16383; ++i) {
        const char16_t high = u"0123456789abcdef"[i % 16];
        const char16_t low = u"0123456789abcdef"[i / 16 % 16];
        pasted += {u'0', u'x', high, low, u',', u'\n'};
        if (i != 0) {
            expected += u' ';
        }
        expected += {u"0123456789ABCDEF"[i % 16], u"0123456789ABCDEF"[i / 16 % 16]};
    }
    const LogBytes result = ReadLogBytes(pasted);
    EXPECT_TRUE(result.message.empty());
    EXPECT_EQ(result.bytes, expected);
}

}  // namespace
}  // namespace tarvox
