/*
 * Tests how a hex text is read as a 32-bit pattern and shown as a seven-line tooltip. The tooltip
 * gives the pattern as a float in the byte orders ABCD, BADC, CDAB and DCBA, as unsigned and
 * signed 32-bit integers, and as two 16-bit registers, high word first. A table pins the whole
 * tooltip for each case: short texts read as if padded with leading zeros, and texts that are
 * refused give an empty tooltip. A second test checks RegisterReadings directly at the signed and
 * unsigned limits.
 */
#include "registerreadings.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "utf8_text.h"

namespace flonix {
namespace {

using test_support::Utf8;

// name labels the case in failure traces; toolTip is the exact expected text, empty when the hex
// text must be refused.
struct ReadingsCase {
    const char* name;
    std::u16string_view hexText;
    std::u16string_view toolTip;
};

TEST(HexFieldToolTip, ReadsThePatternAsARegisterDumpShowsIt) {
    // For example, "3F80" is read as 0x00003F80, so ABCD gives a tiny denormal, CDAB swaps the
    // words and gives 1, and the registers read "0 16256".
    const ReadingsCase cases[] = {
        {"Pi", u"40490FDB",
         u"ABCD：3.14159\nBADC：789937\nCDAB：2.16198e-029\nDCBA：-4.03315e+016\n"
         u"32 位无符号整数：1078530011\n32 位有符号整数：1078530011\n"
         u"16 位寄存器（高字在前）：16457 4059"},
        {"OneLowerCase", u"3f800000",
         u"ABCD：1\nBADC：-5.78564e-039\nCDAB：2.27795e-041\nDCBA：4.6006e-041\n"
         u"32 位无符号整数：1065353216\n32 位有符号整数：1065353216\n"
         u"16 位寄存器（高字在前）：16256 0"},
        // The float one sent word-swapped: the register dump reads it as CDAB.
        {"LeadingZerosImplied", u"3F80",
         u"ABCD：2.27795e-041\nBADC：4.6006e-041\nCDAB：1\nDCBA：-5.78564e-039\n"
         u"32 位无符号整数：16256\n32 位有符号整数：16256\n"
         u"16 位寄存器（高字在前）：0 16256"},
        {"NegativeZero", u"80000000",
         u"ABCD：0\nBADC：1.17549e-038\nCDAB：4.59177e-041\nDCBA：1.79366e-043\n"
         u"32 位无符号整数：2147483648\n32 位有符号整数：-2147483648\n"
         u"16 位寄存器（高字在前）：32768 0"},
        {"AllOnes", u"FFFFFFFF",
         u"ABCD：-1.#QNAN\nBADC：-1.#QNAN\nCDAB：-1.#QNAN\nDCBA：-1.#QNAN\n"
         u"32 位无符号整数：4294967295\n32 位有符号整数：-1\n"
         u"16 位寄存器（高字在前）：65535 65535"},
        {"SignallingNaN", u"7F800001",
         u"ABCD：1.#QNAN\nBADC：-1.16635e-038\nCDAB：1.37574e-040\nDCBA：2.36021e-038\n"
         u"32 位无符号整数：2139095041\n32 位有符号整数：2139095041\n"
         u"16 位寄存器（高字在前）：32640 1"},
        {"Empty", u"",
         u"ABCD：0\nBADC：0\nCDAB：0\nDCBA：0\n"
         u"32 位无符号整数：0\n32 位有符号整数：0\n"
         u"16 位寄存器（高字在前）：0 0"},
        {"NotHex", u"12G4", u""},
        {"Prefix", u"0x10", u""},
        {"Blank", u" 1", u""},
        {"NineDigits", u"123456789", u""},
    };
    for (const auto& c : cases) {
        // EXPECT_EQ does not stop the loop, so the trace names which case failed.
        SCOPED_TRACE(c.name);
        // Comparing as UTF-8 makes gtest print the labels readably instead of as escaped UTF-16
        // units.
        EXPECT_EQ(Utf8(HexFieldToolTip(c.hexText)), Utf8(c.toolTip));
    }
}

// 0x80000000 and 0x7FFFFFFF sit on either side of the signed reading's sign change; 0x7FFFFFFF
// splits into 32767 and 65535, high word first.
TEST(RegisterReadings, SignedAndUnsignedAtTheirLimits) {
    const std::u16string smallest = RegisterReadings(0x80000000u);
    EXPECT_NE(smallest.find(u"32 位有符号整数：-2147483648\n"), std::u16string::npos);
    const std::u16string largest = RegisterReadings(0x7FFFFFFFu);
    EXPECT_NE(largest.find(u"32 位有符号整数：2147483647\n"), std::u16string::npos);
    EXPECT_NE(largest.find(u"16 位寄存器（高字在前）：32767 65535"), std::u16string::npos);
}

}  // namespace
}  // namespace flonix
