#include "singlevalue.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>
#include <type_traits>

#include "conversion.h"
#include "utf8_text.h"

namespace flonix {
namespace {

using test_support::Utf8;

// A float copy can change the pattern (an x87 register quiets a signalling NaN), so a
// SingleValue turns into a float, or a float into one, only when the code asks for it by name:
// `float f = value;` or `value = f;` does not compile.
static_assert(!std::is_convertible_v<SingleValue, float>);
static_assert(!std::is_convertible_v<float, SingleValue>);
static_assert(!std::is_assignable_v<SingleValue&, float>);
static_assert(!std::is_assignable_v<float&, SingleValue>);

TEST(SingleValue, StoresAndComparesLikeAFloat) {
    EXPECT_EQ(SingleValue().bits(), 0u);
    const SingleValue stored(2.5f);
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
