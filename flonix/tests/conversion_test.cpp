#include "conversion.h"

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <optional>
#include <random>
#include <string>

#include "reference_format.h"

#include "utf8_text.h"

namespace flonix {
namespace {

using namespace std::string_view_literals;

using test_support::Utf8;

// ---- Hex text ---------------------------------------------------------------------------

struct HexCase {
    std::u16string_view text;
    std::optional<std::uint32_t> bits;
};

TEST(HexTextToBits, ReadsDigitsOfEitherCaseAndRefusesEverythingElse) {
    const HexCase cases[] = {
        {u"", 0u},
        {u"1", 1u},
        {u"abc", 0xABCu},
        {u"3f800000", 0x3F800000u},
        {u"3F800000", 0x3F800000u},
        {u"FFFFFFFF", 0xFFFFFFFFu},
        {u"00000001", 1u},
        {u"123456789", 0x23456789u},  // more than 8 digits keep the last 8
        {u"12G4", std::nullopt},
        {u"0x10", std::nullopt},
        {u" 1", std::nullopt},
        {u"1 ", std::nullopt},
        {u"-1", std::nullopt},
        {u"+1", std::nullopt},
        {u"\uFF11", std::nullopt},  // full-width digit one
        {u"a\0"sv, std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(Utf8(c.text));
        EXPECT_EQ(HexTextToBits(c.text), c.bits);
    }
}

TEST(BitsToHexText, WritesUpperCaseWithoutLeadingZeros) {
    const std::pair<std::uint32_t, std::u16string_view> cases[] = {
        {0x00000000u, u""},          {0x00000001u, u"1"},
        {0x00800000u, u"800000"},    {0x3F800000u, u"3F800000"},
        {0xFFFFFFFFu, u"FFFFFFFF"},  {0x0000ABCDu, u"ABCD"},
        {0x10000000u, u"10000000"},  {0x80000000u, u"80000000"},
    };
    for (const auto& [bits, text] : cases) {
        SCOPED_TRACE(bits);
        EXPECT_EQ(BitsToHexText(bits), text);
    }
}

// ---- Float text, formatting ---------------------------------------------------------------

struct FormatCase {
    std::uint32_t bits;
    std::u16string_view text;
};

TEST(FormatFloatText, FollowsTheTextRulesToTheCharacter) {
    const FormatCase cases[] = {
        {0x3F800000, u"1"},
        {0x40490FDB, u"3.14159"},
        {0xC0490FDB, u"-3.14159"},
        {0x3DCCCCCD, u"0.1"},
        {0x42F6E979, u"123.456"},
        {0x3F820000, u"1.01563"},       // 1.015625: a tie at the 7th digit goes up
        {0x4996B428, u"1.23457e+006"},  // 1234565: a tie goes up
        {0x49742450, u"1.00001e+006"},
        {0x497423F8, u"1e+006"},  // 999999.5: the carry moves into the exponent form
        {0x47C34F80, u"99999"},
        {0x48742400, u"250000"},
        {0x4B800000, u"1.67772e+007"},
        {0x3F7FFFF8, u"1"},  // 0.99999952...
        {0x3F7FFFF0, u"0.999999"},
        {0x38D1B717, u"0.0001"},  // 9.9999997e-5 rounds to exponent -4: fixed form
        {0x3727C5AC, u"1e-005"},
        {0x7F7FFFFF, u"3.40282e+038"},
        {0x00800000, u"1.17549e-038"},
        {0x00000001, u"1.4013e-045"},
        {0x00000ABC, u"3.85077e-042"},
        {0xC2C80000, u"-100"},
        {0x3A83126F, u"0.001"},
        {0x00000000, u"0"},
        {0x80000000, u"0"},  // negative zero shows no sign
        {0x7F800000, u"1.#INF"},
        {0xFF800000, u"-1.#INF"},
        {0x7FC00000, u"1.#QNAN"},
        {0xFFC00000, u"-1.#IND"},
        {0x7F800001, u"1.#QNAN"},  // signalling NaNs show as quiet ones
        {0xFF800001, u"-1.#QNAN"},
        {0xFFFFFFFF, u"-1.#QNAN"},
        {0xFFC00001, u"-1.#QNAN"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << std::hex << c.bits);
        EXPECT_EQ(FormatFloatText(std::bit_cast<float>(c.bits)), c.text);
    }
}

// The 17-digit step rounds half up; a later tie-to-even step would differ here.
TEST(FormatFloatText, RoundsTheSeventeenthDigitHalfUpBeforeTheSixth) {
    // 1023.99993896484375 = 16777215 * 2^-14: the 18th digit is the final 5.
    EXPECT_EQ(FormatFloatText(std::bit_cast<float>(0x447FFFFFu)), u"1024");
    EXPECT_EQ(reference::ReferenceFormatFloatText(std::bit_cast<float>(0x447FFFFFu)), u"1024");
}

// Every exponent's first and last patterns, plus random ones, against the literal reference.
TEST(FormatFloatText, MatchesTheExactExpansionReferenceOnASample) {
    std::mt19937 random(20261216);
    auto check = [](std::uint32_t bits) {
        const float value = std::bit_cast<float>(bits);
        const std::u16string expected = reference::ReferenceFormatFloatText(value);
        const std::u16string actual = FormatFloatText(value);
        if (actual != expected) {
            ADD_FAILURE() << std::hex << bits << ": " << Utf8(actual) << " != " << Utf8(expected);
            return false;
        }
        return true;
    };
    int failures = 0;
    for (std::uint32_t sign = 0; sign < 2; ++sign) {
        for (std::uint32_t exponent = 0; exponent < 256; ++exponent) {
            const std::uint32_t base = sign << 31 | exponent << 23;
            for (std::uint32_t fraction : {0x000000u, 0x000001u, 0x400000u, 0x7FFFFEu, 0x7FFFFFu}) {
                failures += !check(base | fraction);
            }
        }
    }
    for (int i = 0; i < 300'000 && failures < 10; ++i) failures += !check(random());
}

// ---- Float text, reading ------------------------------------------------------------------

struct ParseCase {
    std::u16string_view text;
    std::uint32_t bits;
};

TEST(ParseFloatText, ReadsNumbersAndRoundsThroughDouble) {
    const ParseCase cases[] = {
        {u"0.1", 0x3DCCCCCD},
        {u"3.14159", 0x40490FD0},
        {u"-2.5", 0xC0200000},
        {u" 2 ", 0x40000000},
        {u"\t2\t", 0x40000000},
        {u".5", 0x3F000000},
        {u"5.", 0x40A00000},
        {u"+5", 0x40A00000},
        {u"1d2", 0x42C80000},
        {u"1D2", 0x42C80000},
        {u"1.5E+2", 0x43160000},
        {u"1e-2", 0x3C23D70A},
        {u"0", 0x00000000},
        {u"00", 0x00000000},
        {u"0.", 0x00000000},
        {u"0e7", 0x00000000},
        {u"1e-50", 0x00000000},
        {u"2.3e-308", 0x00000000},
        {u"0.1e-400", 0x00000000},  // reads as zero but starts with "0"
        {u"-1e-46", 0x80000000},
        {u"1e-45", 0x00000001},
        {u"7e-46", 0x00000000},
        {u"7.1e-46", 0x00000001},
        {u"16777217", 0x4B800000},
        {u"16777217.000000001", 0x4B800000},  // the double 16777217 is a tie between singles
        {u"3.4028235e38", 0x7F7FFFFF},
        {u"3.40282357e38", 0x7F800000},
        {u"1e39", 0x7F800000},
        {u"1e309", 0x7F800000},
        {u"-1e39", 0xFF800000},
        {u"1e99999999999999999999", 0x7F800000},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(Utf8(c.text));
        const auto value = ParseFloatText(c.text);
        ASSERT_TRUE(value.has_value());
        EXPECT_EQ(std::bit_cast<std::uint32_t>(*value), c.bits);
    }
}

TEST(ParseFloatText, ReadsOnlyTheFirst31Units) {
    const std::u16string oneAndZeros = u"1" + std::u16string(31, u'0');
    EXPECT_EQ(std::bit_cast<std::uint32_t>(ParseFloatText(oneAndZeros).value()), 0x7149F2CAu);
    const std::u16string zerosAndOne = std::u16string(31, u'0') + u"1";
    EXPECT_EQ(std::bit_cast<std::uint32_t>(ParseFloatText(zerosAndOne).value()), 0u);
    EXPECT_FALSE(ParseFloatText(std::u16string(31, u' ') + u"1").has_value());
}

TEST(ParseFloatText, RefusesWhatIsNotANumberAndZerosNotStartingWithZero) {
    const std::u16string_view refused[] = {
        u"-0", u"+0", u".0", u"-0.0", u"", u"   ", u"\t", u"abc", u"1e", u"1e+", u"1ex",
        u"1,5", u"1 2", u"0x10", u"inf", u"-inf", u"nan", u"infinity", u"1e-400", u"1e-310",
        u"1.#INF", u"-1.#IND", u"1.#QNAN", u"+", u"-", u".", u"e5", u"1..2", u"1.2.3",
        u"\n0",       // other white space is passed over by the reader but is no "0"
        u"5\n",       // only spaces and tabs may follow
        u"\uFF15",    // full-width five
        u"5\0"sv,     // NUL is a character like any other
        u"\xD800" u"5",  // a lone surrogate
    };
    for (const auto text : refused) {
        SCOPED_TRACE(Utf8(text));
        EXPECT_FALSE(ParseFloatText(text).has_value());
    }
}

TEST(ParseFloatText, PassesOverLeadingWhiteSpaceOfEveryKindBeforeTheNumber) {
    for (const std::u16string_view text : {u"\n5", u" \r\n\v\f5", u"\t 5 \t"}) {
        SCOPED_TRACE(Utf8(text));
        EXPECT_EQ(ParseFloatText(text), 5.0f);
    }
}

}  // namespace
}  // namespace flonix
