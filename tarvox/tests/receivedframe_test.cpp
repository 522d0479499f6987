#include "receivedframe.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <string>

#include "calculation.h"
#include "hexinput.h"
#include "test_support.h"
#include "wireorder.h"

namespace tarvox {
namespace {

template <typename Row>
std::string RowName(const testing::TestParamInfo<Row>& info) {
    return info.param.name;
}

// --- A received frame through every entry -----------------------------------------------

struct ReceivedRow {
    const char* name;
    std::u16string typed;
    CheckCodeKind kind;
    std::u16string toolTip;  // the whole tooltip after the click
};

class ReceivedFrameTest : public testing::TestWithParam<ReceivedRow> {};

TEST_P(ReceivedFrameTest, ResultToolTipSaysWhetherTheLastBytesAreTheCode) {
    const ReceivedRow& row = GetParam();
    const Calculation result = Calculate(row.typed, static_cast<int>(row.kind));
    ASSERT_TRUE(result.computed);
    EXPECT_EQ(ResultToolTip(result), row.toolTip);
}

constexpr auto kCrc = CheckCodeKind::ModbusCrc;
constexpr auto kLrc = CheckCodeKind::ModbusLrc;
constexpr auto kCdt = CheckCodeKind::CdtCrc;
constexpr auto kDnp3 = CheckCodeKind::Dnp3Crc;

INSTANTIATE_TEST_SUITE_P(
    Entries, ReceivedFrameTest,
    testing::Values(
        ReceivedRow{"CrcMatches", u"01 03 00 00 00 01 84 0A", kCrc,
                    u"发送顺序（低位在前）：00 00\n末尾 2 字节 84 0A 与前 6 字节的校验码一致"},
        ReceivedRow{"CrcLastByteWrong", u"01 03 00 00 00 01 84 0B", kCrc,
                    u"发送顺序（低位在前）：C1 C0\n"
                    u"末尾 2 字节 84 0B 与前 6 字节的校验码不一致，应为 84 0A"},
        // The code as the window shows it, high byte first, is not the code as sent.
        ReceivedRow{"CrcHighByteFirst", u"010300000001 0a84", kCrc,
                    u"发送顺序（低位在前）：E5 C4\n"
                    u"末尾 2 字节 0A 84 与前 6 字节的校验码不一致，应为 84 0A"},
        ReceivedRow{"LrcMatches", u"01 03 00 00 00 01 FB", kLrc,
                    u"发送顺序：00\n末尾 1 字节 FB 与前 6 字节的校验码一致"},
        ReceivedRow{"LrcWrong", u"01 03 00 00 00 01 fa", kLrc,
                    u"发送顺序：01\n末尾 1 字节 FA 与前 6 字节的校验码不一致，应为 FB"},
        ReceivedRow{"CdtMatches", u"01 03 00 00 00 01 77", kCdt,
                    u"发送顺序：0C\n末尾 1 字节 77 与前 6 字节的校验码一致"},
        ReceivedRow{"Dnp3MatchesLowByteFirst", u"01 03 00 00 00 01 4C 19", kDnp3,
                    u"发送顺序（低位在前）：3A 99\n末尾 2 字节 4C 19 与前 6 字节的校验码一致"},
        ReceivedRow{"Dnp3HighByteFirst", u"01 03 00 00 00 01 19 4C", kDnp3,
                    u"发送顺序（低位在前）：AE 7F\n"
                    u"末尾 2 字节 19 4C 与前 6 字节的校验码不一致，应为 4C 19"},
        // Typed without a code, to compute one: the last bytes are no code, and nothing is said.
        ReceivedRow{"CrcWithoutCode", u"01 03 00 00 00 01", kCrc, u"发送顺序（低位在前）：84 0A"},
        ReceivedRow{"LrcWithoutCode", u"01 03 00 00 00 01", kLrc, u"发送顺序：FB"},
        ReceivedRow{"CdtWithoutCode", u"01 03 00 00 00 01", kCdt, u"发送顺序：77"},
        ReceivedRow{"Dnp3WithoutCode", u"01 03 00 00 00 01", kDnp3, u"发送顺序（低位在前）：4C 19"},
        // More than one fault is no longer told apart from bytes that were never a code.
        ReceivedRow{"CrcBothBytesWrong", u"01 03 00 00 00 01 85 0B", kCrc,
                    u"发送顺序（低位在前）：C0 50"},
        ReceivedRow{"LrcTwoBitsWrong", u"01 03 00 00 00 01 F8", kLrc, u"发送顺序：03"},
        // Too short to hold a code after at least one byte: the wire order only.
        ReceivedRow{"CrcTwoBytes", u"84 0A", kCrc, u"发送顺序（低位在前）：E2 B7"},
        ReceivedRow{"Dnp3OneByte", u"08", kDnp3, u"发送顺序（低位在前）：76 00"},
        ReceivedRow{"LrcOneByte", u"FB", kLrc, u"发送顺序：05"},
        ReceivedRow{"LrcTwoBytes", u"01 FF", kLrc,
                    u"发送顺序：00\n末尾 1 字节 FF 与前 1 字节的校验码一致"}),
    RowName<ReceivedRow>);

// --- The check itself --------------------------------------------------------------------

TEST(CheckTrailingCode, NamesTheBytesAndTheCodeExpected) {
    const auto check = CheckTrailingCode(u"0103000000018400", kCrc);
    ASSERT_TRUE(check.has_value());
    EXPECT_EQ(check->codeBytes, 2u);
    EXPECT_EQ(check->dataBytes, 6u);
    EXPECT_EQ(check->found, u"84 00");
    EXPECT_EQ(check->expected, u"84 0A");
    EXPECT_FALSE(check->matches);
    EXPECT_EQ(TrailingCodeText(*check), u"末尾 2 字节 84 00 与前 6 字节的校验码不一致，应为 84 0A");
}

constexpr CheckCodeKind kKinds[] = {kCrc, kLrc, kCdt, kDnp3};

// Random frames sent with their code in wire order check out. After one flipped bit none
// does: a bit of the code is reported with the code expected, a bit of the data at most so.
TEST(CheckTrailingCode, AcceptsSentFramesAndCatchesEverySingleBitError) {
    std::mt19937 generator(20261217);
    for (const CheckCodeKind kind : kKinds) {
        for (int round = 0; round < 40; ++round) {
            const test::Bytes data = test::RandomBytes(generator, 1 + generator() % 24);
            const std::u16string dataText = test::HexText(data);
            const std::u16string code = WireOrderText(CodeOf(kind, dataText), WidthOf(kind));
            std::u16string frame = NormalizeHexInput(dataText + code);
            SCOPED_TRACE(testing::Message() << "kind " << static_cast<int>(kind) << " round "
                                            << round);
            const auto sent = CheckTrailingCode(frame, kind);
            ASSERT_TRUE(sent.has_value());
            EXPECT_TRUE(sent->matches);
            EXPECT_EQ(sent->dataBytes, data.size());
            EXPECT_EQ(sent->found, code);

            const std::size_t bit = generator() % (frame.size() * 4);
            const std::size_t digit = bit / 4;
            const auto value = std::u16string_view(u"0123456789abcdef").find(frame[digit]);
            frame[digit] = u"0123456789abcdef"[value ^ (std::size_t{1} << (bit % 4))];
            const auto flipped = CheckTrailingCode(frame, kind);
            if (digit >= dataText.size()) {
                ASSERT_TRUE(flipped.has_value()) << "bit " << bit;
                EXPECT_FALSE(flipped->matches);
                EXPECT_EQ(flipped->expected, code);
            } else if (flipped.has_value()) {
                EXPECT_FALSE(flipped->matches) << "bit " << bit;
            }
        }
    }
}

TEST(CheckTrailingCode, TakesTheLongestInput) {
    std::mt19937 generator(32766);
    const test::Bytes data = test::RandomBytes(generator, 16381);
    const std::u16string dataText = test::HexText(data);
    const std::u16string frame = NormalizeHexInput(
        dataText + WireOrderText(CodeOf(kCrc, dataText), CodeWidth::FourDigits));
    ASSERT_EQ(frame.size(), 32766u);
    const auto check = CheckTrailingCode(frame, kCrc);
    ASSERT_TRUE(check.has_value());
    EXPECT_TRUE(check->matches);
    EXPECT_EQ(check->dataBytes, 16381u);
}

}  // namespace
}  // namespace tarvox
