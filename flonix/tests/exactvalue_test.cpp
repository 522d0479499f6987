#include "exactvalue.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <string>

#include "reference_format.h"
#include "utf8_text.h"

namespace flonix {
namespace {

using test_support::Utf8;

// The exact value laid out from the reference's base-10^9 expansion.
std::string ReferenceExactText(std::uint32_t bits) {
    const std::uint32_t exponentField = (bits >> 23) & 0xFF;
    const std::uint32_t fraction = bits & 0x7FFFFF;
    const std::uint32_t m = exponentField == 0 ? fraction : (fraction | 0x800000);
    const int e = exponentField == 0 ? -149 : static_cast<int>(exponentField) - 150;
    const auto [digits, point] = reference::ExactExpansion(m, e);
    const auto size = static_cast<int>(digits.size());
    std::string text;
    if (point <= 0) {
        text = "0." + std::string(-point, '0') + digits;
    } else if (point >= size) {
        text = digits + std::string(point - size, '0');
    } else {
        text = digits.substr(0, point) + "." + digits.substr(point);
    }
    text = reference::StripFraction(text);
    return (bits >> 31 ? "-" : "") + text;
}

struct TextCase {
    const char* name;
    std::uint32_t bits;
    std::u16string_view text;
};

TEST(ExactDecimalText, WritesEveryDigit) {
    const TextCase cases[] = {
        {"Pi", 0x40490FDB, u"3.1415927410125732421875"},
        {"One", 0x3F800000, u"1"},
        {"MinusOne", 0xBF800000, u"-1"},
        {"Half", 0x3F000000, u"0.5"},
        {"OneTenth", 0x3DCCCCCD, u"0.100000001490116119384765625"},
        {"TwoTo24PlusTwo", 0x4B800001, u"16777218"},
        {"LargestFinite", 0x7F7FFFFF, u"340282346638528859811704183484516925440"},
        {"SmallestNormal", 0x00800000,
         u"0.000000000000000000000000000000000000011754943508222875079687365372222456778186655567"
         u"720875215087517062784172594547271728515625"},
        {"SmallestSubnormal", 0x00000001,
         u"0.000000000000000000000000000000000000000000001401298464324817070923729583289916131280"
         u"26194187651577175706828388979108268586060148663818836212158203125"},
        {"Zero", 0x00000000, u"0"},
        {"NegativeZero", 0x80000000, u"-0"},
        {"Infinity", 0x7F800000, u""},
        {"QuietNaN", 0x7FC00000, u""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Utf8(ExactDecimalText(c.bits)), Utf8(c.text));
    }
}

TEST(ExactDecimalText, MatchesTheReferenceOnTheEdges) {
    const std::uint32_t edges[] = {
        0x7F7FFFFF,  // largest finite
        0x00800000,  // smallest normal
        0x007FFFFF,  // largest subnormal
        0x00000001,  // smallest subnormal
        0x3F800000,  // one
        0x80000000,  // negative zero
        0x3F7FFFFF,  // largest below one
        0x4B7FFFFF,  // largest with a fraction
        0x4B800000,  // smallest with an exponent above the fraction's
    };
    for (const std::uint32_t magnitude : edges) {
        for (const std::uint32_t bits : {magnitude, magnitude ^ 0x80000000u}) {
            SCOPED_TRACE(testing::Message() << std::hex << bits);
            EXPECT_EQ(Utf8(ExactDecimalText(bits)), ReferenceExactText(bits));
        }
    }
}

TEST(ExactDecimalText, MatchesTheReferenceOnRandomPatterns) {
    std::mt19937 generator(149);
    for (int round = 0; round < 5000; ++round) {
        const std::uint32_t bits = generator();
        if (((bits >> 23) & 0xFF) == 0xFF)
            continue;
        SCOPED_TRACE(testing::Message() << std::hex << bits);
        ASSERT_EQ(Utf8(ExactDecimalText(bits)), ReferenceExactText(bits));
    }
}

struct ClassCase {
    const char* name;
    std::uint32_t bits;
    ValueClass valueClass;
};

TEST(ClassOf, TellsTheClassFromTheFields) {
    const ClassCase cases[] = {
        {"Zero", 0x00000000, ValueClass::Zero},
        {"NegativeZero", 0x80000000, ValueClass::Zero},
        {"SmallestSubnormal", 0x00000001, ValueClass::Subnormal},
        {"LargestNegativeSubnormal", 0x807FFFFF, ValueClass::Subnormal},
        {"SmallestNormal", 0x00800000, ValueClass::Normal},
        {"LargestFinite", 0x7F7FFFFF, ValueClass::Normal},
        {"Infinity", 0x7F800000, ValueClass::Infinity},
        {"NegativeInfinity", 0xFF800000, ValueClass::Infinity},
        {"QuietNaN", 0x7FC00000, ValueClass::QuietNaN},
        {"AllOnes", 0xFFFFFFFF, ValueClass::QuietNaN},
        {"SignallingNaN", 0x7F800001, ValueClass::SignallingNaN},
        {"LargestSignallingNaN", 0x7FBFFFFF, ValueClass::SignallingNaN},
        {"NegativeSignallingNaN", 0xFF800001, ValueClass::SignallingNaN},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(ClassOf(c.bits), c.valueClass);
    }
}

struct DescriptionCase {
    const char* name;
    std::uint32_t bits;
    std::u16string_view text;
};

TEST(DescribeValue, GivesValueFieldsAndClass) {
    const DescriptionCase cases[] = {
        {"Normal", 0x40490FDB,
         u"精确值：3.1415927410125732421875\n"
         u"符号位：0，阶码：128（0x80），尾数：0x490FDB\n"
         u"类别：规格化数"},
        {"Subnormal", 0x807FFFFF,
         u"精确值：\n"
         u"-0.000000000000000000000000000000000000011754942\n"
         u"106924410754870294448492873488270524287458933338\n"
         u"571745305715888704756189042655023513361811637878\n"
         u"41796875\n"
         u"符号位：1，阶码：0（0x00），尾数：0x7FFFFF\n"
         u"类别：非规格化数"},
        {"Zero", 0x00000000,
         u"精确值：正零\n"
         u"符号位：0，阶码：0（0x00），尾数：0x000000\n"
         u"类别：零"},
        {"NegativeZero", 0x80000000,
         u"精确值：负零\n"
         u"符号位：1，阶码：0（0x00），尾数：0x000000\n"
         u"类别：零"},
        {"Infinity", 0x7F800000,
         u"精确值：正无穷大\n"
         u"符号位：0，阶码：255（0xFF），尾数：0x000000\n"
         u"类别：无穷大"},
        {"NegativeInfinity", 0xFF800000,
         u"精确值：负无穷大\n"
         u"符号位：1，阶码：255（0xFF），尾数：0x000000\n"
         u"类别：无穷大"},
        {"QuietNaN", 0x7FC00000,
         u"精确值：非数（NaN）\n"
         u"符号位：0，阶码：255（0xFF），尾数：0x400000\n"
         u"类别：静默 NaN"},
        {"SignallingNaN", 0xFF800001,
         u"精确值：非数（NaN）\n"
         u"符号位：1，阶码：255（0xFF），尾数：0x000001\n"
         u"类别：信号 NaN"},
        {"LargestFiniteOnOneLine", 0x7F7FFFFF,
         u"精确值：340282346638528859811704183484516925440\n"
         u"符号位：0，阶码：254（0xFE），尾数：0x7FFFFF\n"
         u"类别：规格化数"},
        {"FortyEightCharactersOnOneLine", 0x345125BF,
         u"精确值：0.0000001947837375837480067275464534759521484375\n"
         u"符号位：0，阶码：104（0x68），尾数：0x5125BF\n"
         u"类别：规格化数"},
        {"FortyNineCharactersWrapped", 0x332EBA1A,
         u"精确值：\n"
         u"0.0000000406817903808587288949638605117797851562\n"
         u"5\n"
         u"符号位：0，阶码：102（0x66），尾数：0x2EBA1A\n"
         u"类别：规格化数"},
        {"TwoFullLines", 0x1C3C9CCD,
         u"精确值：\n"
         u"0.0000000000000000000006240664232380513161356853\n"
         u"970023091104923906868862104602158069610595703125\n"
         u"符号位：0，阶码：56（0x38），尾数：0x3C9CCD\n"
         u"类别：规格化数"},
        {"SmallestSubnormalWrapped", 0x00000001,
         u"精确值：\n"
         u"0.0000000000000000000000000000000000000000000014\n"
         u"012984643248170709237295832899161312802619418765\n"
         u"157717570682838897910826858606014866381883621215\n"
         u"8203125\n"
         u"符号位：0，阶码：0（0x00），尾数：0x000001\n"
         u"类别：非规格化数"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Utf8(DescribeValue(c.bits)), Utf8(c.text));
    }
}

}  // namespace
}  // namespace flonix
