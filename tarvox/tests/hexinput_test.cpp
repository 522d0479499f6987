#include "hexinput.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "test_support.h"

namespace tarvox {
namespace {

using test::Length;

template <typename Row>
std::string RowName(const testing::TestParamInfo<Row>& info) {
    return info.param.name;
}

// --- TrimmedLength -----------------------------------------------------------------------

struct TrimRow {
    const char* name;
    std::u16string typed;
    std::size_t trimmedLength;
};

class TrimmedLengthTest : public testing::TestWithParam<TrimRow> {};

TEST_P(TrimmedLengthTest, CountsUnitsBetweenOuterSpaces) {
    EXPECT_EQ(TrimmedLength(GetParam().typed), GetParam().trimmedLength);
}

// A paste is checked as the text box's text before and after it with the pasted text between.
TEST_P(TrimmedLengthTest, IsTheSameForTheTextInThreePieces) {
    const std::u16string_view typed = GetParam().typed;
    for (std::size_t from = 0; from <= typed.size(); ++from) {
        for (std::size_t to = from; to <= typed.size(); ++to) {
            EXPECT_EQ(TrimmedLengthOfJoined({typed.substr(0, from), typed.substr(from, to - from),
                                             typed.substr(to)}),
                      GetParam().trimmedLength)
                << "cut at " << from << " and " << to;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Rows, TrimmedLengthTest,
    testing::Values(TrimRow{"Empty", u"", 0}, TrimRow{"OnlySpaces", u"     ", 0},
                    TrimRow{"OuterSpaces", u"  01 03  ", 5}, TrimRow{"NoSpaces", u"0103", 4},
                    TrimRow{"TabsAreKept", u" \t01\t ", 4},
                    TrimRow{"NoBreakSpaceIsKept", u"\u00A001", 3},
                    TrimRow{"SurrogatePairCountsTwo", u" \U0001F600 ", 2}),
    RowName<TrimRow>);

// --- NormalizeHexInput -------------------------------------------------------------------

struct NormalizeRow {
    const char* name;
    std::u16string typed;
    std::u16string normalized;
};

class NormalizeHexInputTest : public testing::TestWithParam<NormalizeRow> {};

TEST_P(NormalizeHexInputTest, TrimsLowersAndDropsSpaces) {
    EXPECT_EQ(NormalizeHexInput(GetParam().typed), GetParam().normalized);
}

INSTANTIATE_TEST_SUITE_P(
    Rows, NormalizeHexInputTest,
    testing::Values(
        NormalizeRow{"Empty", u"", u""}, NormalizeRow{"OnlySpaces", u"    ", u""},
        NormalizeRow{"SpacedRequest", u"  01 03 00 00 00 01  ", u"010300000001"},
        NormalizeRow{"SpacesAnywhere", u"0 1  0   3", u"0103"},
        NormalizeRow{"SpaceInsideByte", u"0 1", u"01"}, NormalizeRow{"OddAfterSpaces", u"1 23", u"123"},
        NormalizeRow{"MixedCase", u"AbCd", u"abcd"},
        NormalizeRow{"WholeAlphabetLowered", u"ABCDEFGHIJKLMNOPQRSTUVWXYZ",
                     u"abcdefghijklmnopqrstuvwxyz"},
        // Only A-Z map, whatever the locale: no dotless i, no other scripts.
        NormalizeRow{"CapitalIBecomesAsciiI", u"FI", u"fi"},
        NormalizeRow{"NonAsciiLettersUnchanged", u"\u00C4\u0130\uFF21", u"\u00C4\u0130\uFF21"},
        NormalizeRow{"LeadingTabKept", u"\t01", u"\t01"},
        NormalizeRow{"InnerTabKept", u"0\t1", u"0\t1"},
        NormalizeRow{"NoBreakSpaceKept", u"01\u00A002", u"01\u00A002"},
        NormalizeRow{"HexPrefixKept", u"0X12", u"0x12"},
        NormalizeRow{"FullWidthDigitsKept", u" \uFF10\uFF11 ", u"\uFF10\uFF11"}),
    RowName<NormalizeRow>);

TEST(NormalizeHexInputLimits, LongestTrimmedTextKeepsEveryDigit) {
    // 32766 digits and one inner space: the longest trimmed text, with spaces outside it.
    std::u16string typed(100, u' ');
    typed += std::u16string(16383, u'A') + u" " + std::u16string(16383, u'b');
    typed += std::u16string(100, u' ');
    ASSERT_EQ(TrimmedLength(typed), kMaxTrimmedLength);
    const std::u16string normalized = NormalizeHexInput(typed);
    EXPECT_EQ(normalized, std::u16string(16383, u'a') + std::u16string(16383, u'b'));
}

// --- ValidateHexInput --------------------------------------------------------------------

struct ValidateRow {
    const char* name;
    std::u16string normalized;
    bool accepted;
};

class ValidateHexInputTest : public testing::TestWithParam<ValidateRow> {};

TEST_P(ValidateHexInputTest, AcceptsEvenRunsOfLowerHexDigits) {
    EXPECT_EQ(ValidateHexInput(GetParam().normalized), GetParam().accepted);
}

INSTANTIATE_TEST_SUITE_P(
    Rows, ValidateHexInputTest,
    testing::Values(
        ValidateRow{"Empty", u"", false}, ValidateRow{"OneByte", u"ff", true},
        ValidateRow{"ZeroByte", u"00", true}, ValidateRow{"SingleDigit", u"f", false},
        ValidateRow{"ThreeDigits", u"123", false},
        ValidateRow{"AllSixteenDigits", u"0123456789abcdef", true},
        ValidateRow{"LetterG", u"12g4", false}, ValidateRow{"HexPrefix", u"0x12", false},
        ValidateRow{"UpperCaseNotNormalised", u"AB", false},
        ValidateRow{"LeadingTab", u"\t01", false}, ValidateRow{"TrailingTab", u"01\t", false},
        ValidateRow{"Space", u"0 11", false},
        ValidateRow{"CharBelowZero", u"/0", false}, ValidateRow{"CharAfterNine", u":0", false},
        ValidateRow{"CharBeforeA", u"`0", false}, ValidateRow{"NulCharacter", std::u16string(2, u'\0'), false},
        ValidateRow{"FullWidthLetter", u"\uFF41\uFF42", false},
        ValidateRow{"LowByteLooksLikeDigit", u"\u01300", false},
        ValidateRow{"LowByteLooksLikeLetter", u"\u0161a", false}),
    RowName<ValidateRow>);

TEST(ValidateHexInputFullWidth, EveryFullWidthDigitRefusedAtEveryPosition) {
    for (char16_t fullWidth = u'\uFF10'; fullWidth <= u'\uFF19'; ++fullWidth) {
        for (std::size_t position = 0; position < 4; ++position) {
            std::u16string text = u"0123";
            text[position] = fullWidth;
            SCOPED_TRACE(testing::Message() << "digit U+" << std::hex << int{fullWidth}
                                            << " at position " << position);
            EXPECT_FALSE(ValidateHexInput(text));
        }
    }
}

TEST(ValidateHexInputTyped, TypedTextThroughNormalisation) {
    EXPECT_TRUE(ValidateHexInput(NormalizeHexInput(u"  01 03 00 00 00 01  ")));
    EXPECT_TRUE(ValidateHexInput(NormalizeHexInput(u"0 1")));
    EXPECT_FALSE(ValidateHexInput(NormalizeHexInput(u"1 23")));
    EXPECT_FALSE(ValidateHexInput(NormalizeHexInput(u"\t01")));
    EXPECT_TRUE(ValidateHexInput(NormalizeHexInput(u"FF")));
}

// --- DecodeHexBytes ----------------------------------------------------------------------

struct DecodeRow {
    const char* name;
    std::u16string normalized;
    std::vector<std::int16_t> bytes;
};

class DecodeHexBytesTest : public testing::TestWithParam<DecodeRow> {};

TEST_P(DecodeHexBytesTest, OneValuePerPairHighDigitFirst) {
    const std::u16string& text = GetParam().normalized;
    EXPECT_EQ(DecodeHexBytes(text, Length(text)), GetParam().bytes);
}

INSTANTIATE_TEST_SUITE_P(
    Rows, DecodeHexBytesTest,
    testing::Values(DecodeRow{"Ff", u"ff", {255}}, DecodeRow{"Zero", u"00", {0}},
                    DecodeRow{"LowDigitOnly", u"0a", {10}}, DecodeRow{"HighDigitOnly", u"a0", {160}},
                    DecodeRow{"AbCd", u"abcd", {171, 205}},
                    DecodeRow{"Request", u"010300000001", {1, 3, 0, 0, 0, 1}},
                    DecodeRow{"EveryDigitValue", u"0123456789abcdef", {0x01, 0x23, 0x45, 0x67, 0x89, 0xAB, 0xCD, 0xEF}}),
    RowName<DecodeRow>);

TEST(DecodeHexBytesTyped, SpacedAndMixedCaseInput) {
    const std::u16string spaced = NormalizeHexInput(u"  01 03 00 00 00 01  ");
    EXPECT_EQ(spaced, u"010300000001");
    EXPECT_EQ(DecodeHexBytes(spaced, Length(spaced)), (std::vector<std::int16_t>{1, 3, 0, 0, 0, 1}));
    const std::u16string upper = NormalizeHexInput(u"AbCd");
    EXPECT_EQ(DecodeHexBytes(upper, Length(upper)), (std::vector<std::int16_t>{171, 205}));
    const std::u16string split = NormalizeHexInput(u"0 1");
    EXPECT_EQ(DecodeHexBytes(split, Length(split)), (std::vector<std::int16_t>{1}));
}

TEST(DecodeHexBytesLimits, EveryByteValueRoundTrips) {
    test::Bytes all(256);
    for (std::size_t value = 0; value < all.size(); ++value) {
        all[value] = static_cast<std::uint8_t>(value);
    }
    const std::u16string text = test::HexText(all);
    const std::vector<std::int16_t> bytes = DecodeHexBytes(text, Length(text));
    ASSERT_EQ(bytes.size(), all.size());
    for (std::size_t value = 0; value < all.size(); ++value) {
        EXPECT_EQ(bytes[value], static_cast<std::int16_t>(value));
    }
}

TEST(DecodeHexBytesLimits, LongestAcceptableTextGives16383Bytes) {
    std::mt19937 generator(3);
    const test::Bytes frame = test::RandomBytes(generator, 16383);
    const std::u16string text = test::HexText(frame);
    ASSERT_EQ(text.size(), 32766u);
    ASSERT_TRUE(ValidateHexInput(text));
    const std::vector<std::int16_t> bytes = DecodeHexBytes(text, Length(text));
    ASSERT_EQ(bytes.size(), 16383u);
    EXPECT_EQ(bytes, std::vector<std::int16_t>(frame.begin(), frame.end()));
}

}  // namespace
}  // namespace tarvox
