#include "calculation.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "hexinput.h"
#include "messages.h"
#include "test_support.h"

namespace tarvox {
namespace {

template <typename Row>
std::string RowName(const testing::TestParamInfo<Row>& info) {
    return info.param.name;
}

TEST(Messages, ExactTexts) {
    EXPECT_EQ(messages::kErrorTitle, u"错误");
    EXPECT_EQ(messages::kNoInput, u"没有代码输入");
    EXPECT_EQ(messages::kInputTooLong, u"输入的代码过长，最多32767个字符！");
    EXPECT_EQ(messages::kNotHexDigits, u"请输入完整的十六进制数字！");
    EXPECT_EQ(messages::kNotHexCharacters, u"请输入完整的十六进制字符！");
}

// --- The click flow ----------------------------------------------------------------------

struct FlowRow {
    const char* name;
    std::u16string typed;
    int chooserIndex;
    std::u16string_view message;  // empty: no message
    bool computed;
    std::int32_t value;
    CodeWidth width;
};

FlowRow RefusedWith(const char* name, std::u16string typed, int index, std::u16string_view message) {
    return {name, std::move(typed), index, message, false, 0, CodeWidth::FourDigits};
}
FlowRow Nothing(const char* name, std::u16string typed, int index) {
    return {name, std::move(typed), index, {}, false, 0, CodeWidth::FourDigits};
}
FlowRow Code(const char* name, std::u16string typed, int index, std::int32_t value, CodeWidth width) {
    return {name, std::move(typed), index, {}, true, value, width};
}

class CalculateTest : public testing::TestWithParam<FlowRow> {};

TEST_P(CalculateTest, FollowsTheClickFlow) {
    const FlowRow& row = GetParam();
    const Calculation result = Calculate(row.typed, row.chooserIndex);
    EXPECT_EQ(result.message, row.message);
    EXPECT_EQ(result.computed, row.computed);
    if (row.computed) {
        EXPECT_EQ(result.value, row.value);
        EXPECT_EQ(result.width, row.width);
    }
}

constexpr auto kFour = CodeWidth::FourDigits;
constexpr auto kTwo = CodeWidth::TwoDigits;
constexpr std::u16string_view kRequest = u"  01 03 00 00 00 01  ";

INSTANTIATE_TEST_SUITE_P(
    Codes, CalculateTest,
    testing::Values(Code("RequestModbusCrc", std::u16string(kRequest), 0, 0x0A84, kFour),
                    Code("RequestModbusLrc", std::u16string(kRequest), 1, 0xFB, kTwo),
                    Code("RequestCdt", std::u16string(kRequest), 2, 0x77, kTwo),
                    Code("RequestDnp3", std::u16string(kRequest), 3, 0x194C, kFour),
                    Code("UpperFfModbusCrc", u"FF", 0, 0x00FF, kFour),
                    Code("LowerFfModbusLrc", u"ff", 1, 0x01, kTwo),
                    Code("UpperFfCdt", u"FF", 2, 0x0C, kTwo),
                    Code("UpperFfDnp3", u"FF", 3, 0xEDCA, kFour),
                    Code("ZeroModbusLrc", u"00", 1, 0x00, kTwo),
                    Code("Byte24Cdt", u"24", 2, 0x03, kTwo),
                    Code("Byte08Dnp3", u"08", 3, 0x0076, kFour),
                    Code("SpaceInsideByte", u"0 1", 0, 0x807E, kFour)),
    RowName<FlowRow>);

INSTANTIATE_TEST_SUITE_P(
    Refusals, CalculateTest,
    testing::Values(RefusedWith("EmptyModbusCrc", u"", 0, messages::kNoInput),
                    RefusedWith("EmptyModbusLrc", u"", 1, messages::kNoInput),
                    RefusedWith("EmptyCdt", u"", 2, messages::kNoInput),
                    RefusedWith("EmptyDnp3", u"", 3, messages::kNoInput),
                    RefusedWith("OnlySpaces", u"     ", 1, messages::kNoInput),
                    // The empty test comes before the chooser is read.
                    RefusedWith("EmptyWithoutEntry", u"  ", -1, messages::kNoInput),
                    RefusedWith("OddModbusCrc", u"1 23", 0, messages::kNotHexDigits),
                    RefusedWith("OddModbusLrc", u"1 23", 1, messages::kNotHexCharacters),
                    RefusedWith("OddCdt", u"1 23", 2, messages::kNotHexDigits),
                    RefusedWith("OddDnp3", u"1 23", 3, messages::kNotHexDigits),
                    RefusedWith("LetterGModbusLrc", u"12g4", 1, messages::kNotHexCharacters),
                    RefusedWith("HexPrefixDnp3", u"0x12", 3, messages::kNotHexDigits),
                    RefusedWith("LeadingTabModbusCrc", u"\t01", 0, messages::kNotHexDigits),
                    RefusedWith("FullWidthDigitCdt", u"0\uFF11", 2, messages::kNotHexDigits),
                    RefusedWith("SingleDigitModbusLrc", u"f", 1, messages::kNotHexCharacters)),
    RowName<FlowRow>);

// Validation runs only once an entry is known; without one nothing happens at all.
INSTANTIATE_TEST_SUITE_P(
    NoEntry, CalculateTest,
    testing::Values(Nothing("BadTextNoEntry", u"zz", -1), Nothing("GoodTextNoEntry", u"01", -1),
                    Nothing("GoodTextIndexFour", u"01", 4),
                    Nothing("BadTextIndexFour", u"1 23", kCheckCodeKindCount)),
    RowName<FlowRow>);

// --- Length limit --------------------------------------------------------------------------

std::u16string Digits(std::size_t count) {
    std::u16string text;
    text.reserve(count);
    for (std::size_t i = 0; i < count; ++i) {
        text.push_back(u"0123456789ABCDEF"[i % 16]);
    }
    return text;
}

// The code of the 32766-digit text Digits(32766), computed by the bitwise forms.
std::int32_t ReferenceOfLongest(int index) {
    std::u16string hex = Digits(32766);
    test::Bytes bytes;
    for (std::size_t i = 0; i < hex.size(); i += 2) {
        const auto digit = [](char16_t c) { return c <= u'9' ? c - u'0' : c - u'A' + 10; };
        bytes.push_back(static_cast<std::uint8_t>(digit(hex[i]) * 16 + digit(hex[i + 1])));
    }
    switch (index) {
        case 0: return test::ReferenceModbusCrc16(bytes);
        case 1: return test::ReferenceLrc(bytes);
        case 2: return test::ReferenceCdtCrc8(bytes);
        default: return test::ReferenceDnp3Crc16(bytes);
    }
}

TEST(CalculateLength, TrimmedTextOf32768UnitsIsRefusedBeforeAnythingElse) {
    EXPECT_EQ(Calculate(Digits(32768), 0).message, messages::kInputTooLong);
    // Not the validation message, and not the silence of a missing entry.
    EXPECT_EQ(Calculate(std::u16string(32768, u'g'), 1).message, messages::kInputTooLong);
    EXPECT_EQ(Calculate(std::u16string(32768, u'g'), -1).message, messages::kInputTooLong);
    EXPECT_FALSE(Calculate(Digits(32768), 0).computed);
}

TEST(CalculateLength, InnerSpacesCountTowardsTheLimit) {
    const std::u16string longest = Digits(32766);
    const std::u16string oneSpace = u"01 " + longest.substr(2);
    const std::u16string twoSpaces = u"0 1 " + longest.substr(2);
    ASSERT_EQ(TrimmedLength(oneSpace), 32767u);
    ASSERT_EQ(TrimmedLength(twoSpaces), 32768u);
    EXPECT_TRUE(Calculate(oneSpace, 3).computed);
    EXPECT_EQ(Calculate(twoSpaces, 3).message, messages::kInputTooLong);
}

TEST(CalculateLength, OuterSpacesDoNotCount) {
    const std::u16string padded = std::u16string(40000, u' ') + u"FF" + std::u16string(40000, u' ');
    const Calculation result = Calculate(padded, 1);
    EXPECT_TRUE(result.message.empty());
    ASSERT_TRUE(result.computed);
    EXPECT_EQ(result.value, 0x01);
    EXPECT_EQ(Calculate(std::u16string(70000, u' '), 0).message, messages::kNoInput);
}

TEST(CalculateLength, OddTextOf32767DigitsGetsTheEntrysMessage) {
    EXPECT_EQ(Calculate(Digits(32767), 0).message, messages::kNotHexDigits);
    EXPECT_EQ(Calculate(Digits(32767), 1).message, messages::kNotHexCharacters);
}

TEST(CalculateLength, LongestAcceptableTextComputesEveryCode) {
    const std::u16string padded = u"   " + Digits(32766) + u"   ";
    for (int index = 0; index < kCheckCodeKindCount; ++index) {
        SCOPED_TRACE(testing::Message() << "entry " << index);
        const Calculation result = Calculate(padded, index);
        EXPECT_TRUE(result.message.empty());
        ASSERT_TRUE(result.computed);
        EXPECT_EQ(result.value, ReferenceOfLongest(index));
    }
}

// --- Code texts ----------------------------------------------------------------------------

struct TextRow {
    const char* name;
    std::int32_t value;
    std::u16string text;
};

class Code4TextTest : public testing::TestWithParam<TextRow> {};
class Code2TextTest : public testing::TestWithParam<TextRow> {};

TEST_P(Code4TextTest, UpperCaseWithZerosInFront) {
    EXPECT_EQ(Code4Text(GetParam().value), GetParam().text);
}
TEST_P(Code2TextTest, UpperCaseWithZeroInFront) {
    EXPECT_EQ(Code2Text(GetParam().value), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(
    Rows, Code4TextTest,
    testing::Values(TextRow{"Zero", 0, u"0000"}, TextRow{"Fifteen", 15, u"000F"},
                    TextRow{"Sixteen", 16, u"0010"}, TextRow{"Max8Bit", 255, u"00FF"},
                    TextRow{"Min9Bit", 256, u"0100"}, TextRow{"Max12Bit", 4095, u"0FFF"},
                    TextRow{"Min13Bit", 4096, u"1000"}, TextRow{"Max16Bit", 65535, u"FFFF"},
                    TextRow{"Request", 0x0A84, u"0A84"}, TextRow{"Dnp3Request", 0x194C, u"194C"},
                    // Never shortened: wider values keep all their digits.
                    TextRow{"WiderThan16Bits", 0x12345, u"12345"}),
    RowName<TextRow>);

INSTANTIATE_TEST_SUITE_P(
    Rows, Code2TextTest,
    testing::Values(TextRow{"Zero", 0, u"00"}, TextRow{"Five", 5, u"05"},
                    TextRow{"Fifteen", 15, u"0F"}, TextRow{"Sixteen", 16, u"10"},
                    TextRow{"Max8Bit", 255, u"FF"}, TextRow{"Lrc", 0xFB, u"FB"},
                    TextRow{"WiderThan8Bits", 0x1AB, u"1AB"}),
    RowName<TextRow>);

TEST(CodeTexts, EveryValueHasItsWidth) {
    for (std::int32_t value = 0; value <= 65535; ++value) {
        ASSERT_EQ(Code4Text(value).size(), 4u) << value;
    }
    for (std::int32_t value = 0; value <= 255; ++value) {
        ASSERT_EQ(Code2Text(value).size(), 2u) << value;
    }
}

}  // namespace
}  // namespace tarvox
