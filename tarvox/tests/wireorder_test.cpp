#include "wireorder.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <string>
#include <tuple>

#include "calculation.h"
#include "checkcodes.h"
#include "test_support.h"

namespace tarvox {
namespace {

template <typename Row>
std::string RowName(const testing::TestParamInfo<Row>& info) {
    return info.param.name;
}

constexpr auto kFour = CodeWidth::FourDigits;
constexpr auto kTwo = CodeWidth::TwoDigits;

// --- The published request through every entry ---------------------------------------------

struct RequestRow {
    const char* name;
    CheckCodeKind kind;
    std::int32_t value;
    std::u16string code;
    std::u16string wire;
    std::u16string toolTip;
    std::u16string frame;  // empty: not offered
};

class RequestTest : public testing::TestWithParam<RequestRow> {};

TEST_P(RequestTest, GivesTheCopyTextsAndToolTip) {
    const RequestRow& row = GetParam();
    const Calculation result = Calculate(u"  01 03 00 00 00 01  ", static_cast<int>(row.kind));
    ASSERT_TRUE(result.computed);
    EXPECT_EQ(result.value, row.value);
    EXPECT_EQ(result.kind, row.kind);
    EXPECT_EQ(result.normalized, u"010300000001");
    EXPECT_EQ(WireOrderToolTip(result.value, result.width), row.toolTip);
    EXPECT_EQ(OffersFullFrame(row.kind), !row.frame.empty());
    const CopyTexts texts = CopyTextsOf(result);
    EXPECT_EQ(texts.code, row.code);
    EXPECT_EQ(texts.wire, row.wire);
    EXPECT_EQ(texts.frame, row.frame);
}

INSTANTIATE_TEST_SUITE_P(
    Entries, RequestTest,
    testing::Values(RequestRow{"ModbusCrc", CheckCodeKind::ModbusCrc, 0x0A84, u"0A84", u"84 0A",
                               u"发送顺序（低位在前）：84 0A", u"01 03 00 00 00 01 84 0A"},
                    RequestRow{"ModbusLrc", CheckCodeKind::ModbusLrc, 0xFB, u"FB", u"FB",
                               u"发送顺序：FB", u"01 03 00 00 00 01 FB"},
                    RequestRow{"Cdt", CheckCodeKind::CdtCrc, 0x77, u"77", u"77", u"发送顺序：77",
                               u""},
                    RequestRow{"Dnp3", CheckCodeKind::Dnp3Crc, 0x194C, u"194C", u"4C 19",
                               u"发送顺序（低位在前）：4C 19", u""}),
    RowName<RequestRow>);

// --- Leading zeros ---------------------------------------------------------------------------

struct WireRow {
    const char* name;
    std::int32_t value;
    CodeWidth width;
    std::u16string wire;
    std::u16string toolTip;
};

class WireOrderTest : public testing::TestWithParam<WireRow> {};

TEST_P(WireOrderTest, KeepsEveryByteTwoDigitsWide) {
    const WireRow& row = GetParam();
    EXPECT_EQ(WireOrderText(row.value, row.width), row.wire);
    EXPECT_EQ(WireOrderToolTip(row.value, row.width), row.toolTip);
}

INSTANTIATE_TEST_SUITE_P(
    Rows, WireOrderTest,
    testing::Values(
        WireRow{"FourZero", 0x0000, kFour, u"00 00", u"发送顺序（低位在前）：00 00"},
        WireRow{"FourBelow16", 0x000F, kFour, u"0F 00", u"发送顺序（低位在前）：0F 00"},
        WireRow{"FourBelow256", 0x00AB, kFour, u"AB 00", u"发送顺序（低位在前）：AB 00"},
        WireRow{"FourHighOnly", 0x0F00, kFour, u"00 0F", u"发送顺序（低位在前）：00 0F"},
        WireRow{"FourMax", 0xFFFF, kFour, u"FF FF", u"发送顺序（低位在前）：FF FF"},
        WireRow{"FourMixed", 0x1234, kFour, u"34 12", u"发送顺序（低位在前）：34 12"},
        WireRow{"TwoZero", 0x00, kTwo, u"00", u"发送顺序：00"},
        WireRow{"TwoBelow16", 0x05, kTwo, u"05", u"发送顺序：05"},
        WireRow{"TwoMax", 0xFF, kTwo, u"FF", u"发送顺序：FF"}),
    RowName<WireRow>);

// --- Frames ----------------------------------------------------------------------------------

struct FrameRow {
    const char* name;
    std::u16string typed;
    CheckCodeKind kind;
    std::u16string frame;
};

class FrameTest : public testing::TestWithParam<FrameRow> {};

TEST_P(FrameTest, IsTheTypedBytesInUpperCaseFollowedByTheWireOrder) {
    const FrameRow& row = GetParam();
    const Calculation result = Calculate(row.typed, static_cast<int>(row.kind));
    ASSERT_TRUE(result.computed);
    EXPECT_EQ(FrameWithCodeText(result.normalized, result.value, result.width), row.frame);
    EXPECT_EQ(CopyTextsOf(result).frame, row.frame);
}

INSTANTIATE_TEST_SUITE_P(
    Rows, FrameTest,
    testing::Values(FrameRow{"CrcOneByte", u"FF", CheckCodeKind::ModbusCrc, u"FF FF 00"},
                    FrameRow{"LrcOneByte", u"ff", CheckCodeKind::ModbusLrc, u"FF 01"},
                    FrameRow{"LrcZero", u"00", CheckCodeKind::ModbusLrc, u"00 00"},
                    FrameRow{"MixedCaseAndSpaces", u" aB c D ", CheckCodeKind::ModbusCrc,
                             u"AB CD BF 15"},
                    FrameRow{"SpaceInsideByte", u"0 1", CheckCodeKind::ModbusCrc, u"01 7E 80"}),
    RowName<FrameRow>);

// --- The copy items for whole frames -----------------------------------------------------------

struct CopyRow {
    const char* name;
    std::u16string typed;
    CheckCodeKind kind;
    std::u16string frameItem;  // empty: no whole frame offered
    std::u16string frame;
    std::u16string asciiItem;  // empty: no ModBus ASCII frame offered
    std::u16string ascii;
};

class CopyItemTest : public testing::TestWithParam<CopyRow> {};

TEST_P(CopyItemTest, SaysWhatItCopies) {
    const CopyRow& row = GetParam();
    const Calculation result = Calculate(row.typed, static_cast<int>(row.kind));
    ASSERT_TRUE(result.computed);
    const CopyTexts texts = CopyTextsOf(result);
    EXPECT_EQ(texts.frameItem, row.frameItem);
    EXPECT_EQ(texts.frame, row.frame);
    EXPECT_EQ(texts.asciiItem, row.asciiItem);
    EXPECT_EQ(texts.ascii, row.ascii);
}

INSTANTIATE_TEST_SUITE_P(
    Rows, CopyItemTest,
    testing::Values(
        CopyRow{"CrcRequest", u"01 03 00 00 00 01", CheckCodeKind::ModbusCrc, u"复制完整报文(&F)",
                u"01 03 00 00 00 01 84 0A", u"", u""},
        // Already ending in its CRC, which is certain: copied as it is, without a second code.
        CopyRow{"CrcEndsInItsCode", u"010300000001840a", CheckCodeKind::ModbusCrc,
                u"复制完整报文(&F)", u"01 03 00 00 00 01 84 0A", u"", u""},
        // A wrong last byte is no code either: the CRC over all the bytes follows them.
        CopyRow{"CrcLastByteWrong", u"01 03 00 00 00 01 84 0B", CheckCodeKind::ModbusCrc,
                u"复制完整报文(&F)", u"01 03 00 00 00 01 84 0B C1 C0", u"", u""},
        CopyRow{"LrcRequest", u"01 03 00 00 00 01", CheckCodeKind::ModbusLrc,
                u"复制报文字节（附加 LRC FB）(&L)", u"01 03 00 00 00 01 FB",
                u"复制 ASCII 报文（附加 LRC FB）(&A)", u":010300000001FB\r\n"},
        // A last byte that is the LRC of the bytes before it may be chance: the LRC is
        // appended, and the items name the 00 they append.
        CopyRow{"LrcEndsInItsLrc", u"01 03 00 00 00 01 FB", CheckCodeKind::ModbusLrc,
                u"复制报文字节（附加 LRC 00）(&L)", u"01 03 00 00 00 01 FB 00",
                u"复制 ASCII 报文（附加 LRC 00）(&A)", u":010300000001FB00\r\n"},
        CopyRow{"Cdt", u"01 03 00 00 00 01", CheckCodeKind::CdtCrc, u"", u"", u"", u""},
        CopyRow{"Dnp3", u"05 64 05 C0 01 00 00 04 E9 21", CheckCodeKind::Dnp3Crc, u"", u"", u"", u""}),
    RowName<CopyRow>);

// Random ModBus RTU frames typed with their CRC: the whole frame copied is the frame typed.
TEST(CopyTextsOf, NeverAppendsASecondCrc) {
    std::mt19937 generator(84);
    for (int round = 0; round < 1000; ++round) {
        test::Bytes bytes = test::RandomBytes(generator, 1 + generator() % 32);
        const std::int32_t crc = test::ReferenceModbusCrc16(bytes);
        bytes.push_back(static_cast<std::uint8_t>(crc & 0xFF));
        bytes.push_back(static_cast<std::uint8_t>(crc >> 8));
        const Calculation result =
            Calculate(test::HexText(bytes), static_cast<int>(CheckCodeKind::ModbusCrc));
        ASSERT_TRUE(result.computed);
        EXPECT_EQ(CopyTextsOf(result).frame, SpacedBytesText(test::HexText(bytes)));
    }
}

// Bytes of a frame text ("01 03 84 0A") as a normalised text ("0103840a").
std::u16string Normalised(std::u16string_view frame) {
    std::u16string text;
    for (const char16_t c : frame) {
        if (c != u' ')
            text.push_back(c >= u'A' && c <= u'F' ? c - u'A' + u'a' : c);
    }
    return text;
}

// A receiver runs the CRC over the frame with its code as sent and gets zero; the LRC of a
// frame with its LRC is zero as well. Both hold only when the code's bytes are in wire order.
TEST(FrameWithCodeText, ChecksToZeroAtTheReceiver) {
    std::mt19937 generator(20240611);
    for (int round = 0; round < 200; ++round) {
        const test::Bytes bytes = test::RandomBytes(generator, 1 + generator() % 64);
        SCOPED_TRACE(testing::Message() << "round " << round);
        const std::u16string normalized = test::HexText(bytes);
        const std::int16_t length = test::Length(normalized);

        const std::u16string crcFrame =
            Normalised(FrameWithCodeText(normalized, ModbusCrc16(normalized, length), kFour));
        EXPECT_EQ(ModbusCrc16(crcFrame, test::Length(crcFrame)), 0);

        const std::u16string lrcFrame =
            Normalised(FrameWithCodeText(normalized, ModbusLrc(normalized, length), kTwo));
        EXPECT_EQ(ModbusLrc(lrcFrame, test::Length(lrcFrame)), 0);
    }
}

TEST(FrameWithCodeText, TakesTheLongestInput) {
    std::u16string typed;
    std::u16string expected;
    for (std::size_t i = 0; i < 16383; ++i) {
        const char16_t high = u"0123456789abcdef"[i % 16];
        const char16_t low = u"0123456789abcdef"[i / 16 % 16];
        typed += {high, low};
        expected += {u"0123456789ABCDEF"[i % 16], u"0123456789ABCDEF"[i / 16 % 16], u' '};
    }
    const Calculation result = Calculate(typed, static_cast<int>(CheckCodeKind::ModbusCrc));
    ASSERT_TRUE(result.computed);
    expected += WireOrderText(result.value, result.width);
    EXPECT_EQ(FrameWithCodeText(result.normalized, result.value, result.width), expected);
}

// --- ModBus ASCII frames ----------------------------------------------------------------------

TEST(AsciiFrame, IsOfferedForTheLrcOnly) {
    for (const auto& [typed, index, ascii] :
         {std::tuple<std::u16string_view, int, std::u16string_view>{
              u"01 03 00 00 00 01", 1, u":010300000001FB\r\n"},
          {u" aB c D ", 1, u":ABCD88\r\n"},
          {u"00", 1, u":0000\r\n"},
          {u"01 03 00 00 00 01", 0, u""},
          {u"01 03 00 00 00 01", 2, u""},
          {u"01 03 00 00 00 01", 3, u""}}) {
        SCOPED_TRACE(testing::Message() << "index " << index);
        const Calculation result = Calculate(typed, index);
        ASSERT_TRUE(result.computed);
        EXPECT_EQ(OffersAsciiFrame(result.kind), !ascii.empty());
        EXPECT_EQ(CopyTextsOf(result).ascii, ascii);
    }
}

// A ModBus ASCII receiver adds every byte of the frame, the LRC included, and gets zero.
TEST(AsciiFrame, SumsToZeroAtTheReceiver) {
    std::mt19937 generator(7);
    for (int round = 0; round < 200; ++round) {
        const test::Bytes bytes = test::RandomBytes(generator, 1 + generator() % 64);
        SCOPED_TRACE(testing::Message() << "round " << round);
        const std::u16string normalized = test::HexText(bytes);
        const std::u16string frame =
            AsciiFrameText(normalized, ModbusLrc(normalized, test::Length(normalized)));
        ASSERT_EQ(frame.size(), normalized.size() + 5);
        EXPECT_EQ(frame.front(), u':');
        EXPECT_EQ(frame.substr(frame.size() - 2), u"\r\n");
        const std::u16string pairs = Normalised(frame.substr(1, frame.size() - 3));
        EXPECT_EQ(ModbusLrc(pairs, test::Length(pairs)), 0);
        EXPECT_EQ(pairs.substr(0, normalized.size()), normalized);
    }
}

// --- What the result carries for the menu ----------------------------------------------------

TEST(CalculationForCopying, CarriesTheTextAndEntryOnlyWhenComputed) {
    const Calculation computed = Calculate(u"AB cd", static_cast<int>(CheckCodeKind::CdtCrc));
    ASSERT_TRUE(computed.computed);
    EXPECT_EQ(computed.normalized, u"abcd");
    EXPECT_EQ(computed.kind, CheckCodeKind::CdtCrc);

    for (const auto& [typed, index] :
         {std::pair<std::u16string_view, int>{u"", 0}, {u"1 23", 3}, {u"01", -1}}) {
        SCOPED_TRACE(testing::Message() << "index " << index);
        const Calculation refused = Calculate(typed, index);
        EXPECT_FALSE(refused.computed);
        EXPECT_TRUE(refused.normalized.empty());
    }
}

}  // namespace
}  // namespace tarvox
