#include "singlevalue.h"

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <limits>
#include <string>

#include "conversion.h"
#include "utf8_text.h"

namespace flonix {
namespace {

using test_support::Utf8;

// Signalling NaNs are the patterns a float copy through an x87 register would change.
constexpr std::uint32_t kPatterns[] = {
    0x7F800001,  // signalling NaN, smallest payload
    0x7FBFFFFF,  // signalling NaN, largest payload
    0xFF800001,  // negative signalling NaN
    0x7FC00000,  // quiet NaN
    0xFFC00000,  // the indefinite NaN
    0x80000000,  // negative zero
    0x00000001,  // smallest subnormal
    0x40490FDB,  // pi
};

TEST(SingleValue, KeepsThePatternThroughCopies) {
    for (const std::uint32_t bits : kPatterns) {
        SCOPED_TRACE(testing::Message() << std::hex << bits);
        const SingleValue value = SingleValue::FromBits(bits);
        const SingleValue copy = value;
        SingleValue assigned;
        assigned = copy;
        EXPECT_EQ(assigned.bits(), bits);
        EXPECT_EQ(std::bit_cast<std::uint32_t>(assigned), bits);
    }
}

TEST(SingleValue, StoresAndComparesLikeAFloat) {
    EXPECT_EQ(SingleValue().bits(), 0u);
    const SingleValue stored = 2.5f;
    EXPECT_EQ(stored.bits(), 0x40200000u);
    EXPECT_TRUE(stored == 2.5f);
    EXPECT_FALSE(stored == 2.0f);
    EXPECT_TRUE(SingleValue::FromBits(0x80000000) == 0.0f);  // -0 equals 0 as floats do
    EXPECT_FALSE(SingleValue::FromBits(0x7FC00000) == std::numeric_limits<float>::quiet_NaN());
}

struct FormatCase {
    std::uint32_t bits;
    std::u16string_view text;
};

TEST(FormatFloatBits, FormatsThePatternAsFormatFloatTextDoes) {
    const FormatCase cases[] = {
        {0x7F800001, u"1.#QNAN"}, {0x7FBFFFFF, u"1.#QNAN"},     {0xFF800001, u"-1.#QNAN"},
        {0xFFC00000, u"-1.#IND"}, {0x7F800000, u"1.#INF"},      {0x80000000, u"0"},
        {0x40490FDB, u"3.14159"}, {0x00000001, u"1.4013e-045"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << std::hex << c.bits);
        EXPECT_EQ(Utf8(FormatFloatBits(c.bits)), Utf8(c.text));
    }
}

}  // namespace
}  // namespace flonix
