#include "platform/firstlineofpaste.h"

#include <gtest/gtest.h>

#include <string>

namespace platform {
namespace {

struct PasteRow {
    const char* name;
    std::u16string pasted;
    std::u16string inserted;
};

class FirstLineOfPasteTest : public testing::TestWithParam<PasteRow> {};

TEST_P(FirstLineOfPasteTest, KeepsTheTextBeforeTheFirstLineBreak) {
    EXPECT_EQ(FirstLineOfPaste(GetParam().pasted), GetParam().inserted);
}

INSTANTIATE_TEST_SUITE_P(
    Rows, FirstLineOfPasteTest,
    testing::Values(
        // A hexadecimal bit pattern or a number, as typed into a value field.
        PasteRow{"ValueNoBreak", u"40490FDB", u"40490FDB"},
        PasteRow{"ValueTrailingLineFeed", u"40490FDB\n", u"40490FDB"},
        PasteRow{"ValueTrailingCrLf", u"40490FDB\r\n", u"40490FDB"},
        PasteRow{"ValueTrailingCarriageReturn", u"40490FDB\r", u"40490FDB"},
        PasteRow{"ValueBreakInTheMiddle", u"4049\n0FDB", u"4049"},
        PasteRow{"ValueFirstOfSeveralBreaks", u"3.14\r\n2.71\n", u"3.14"},
        PasteRow{"ValueLeadingBreak", u"\n40490FDB", u""},
        PasteRow{"ValueOnlyABreak", u"\r\n", u""}, PasteRow{"ValueEmpty", u"", u""},
        // Only CR and LF end a line; other separators and tabs stay for the checks to refuse.
        PasteRow{"ValueTabIsKept", u"3.14\t", u"3.14\t"},
        PasteRow{"ValueUnicodeLineSeparatorIsKept", u"3.14\u2028", u"3.14\u2028"},
        // A frame of hex bytes separated by spaces, as typed into a text box.
        PasteRow{"FrameNoBreak", u"01 03 00 00 00 01", u"01 03 00 00 00 01"},
        PasteRow{"FrameTrailingLineFeed", u"01 03 00 00 00 01\n", u"01 03 00 00 00 01"},
        PasteRow{"FrameTrailingCrLf", u"01 03 00 00 00 01\r\n", u"01 03 00 00 00 01"},
        PasteRow{"FrameTrailingCarriageReturn", u"01 03 00 00 00 01\r", u"01 03 00 00 00 01"},
        PasteRow{"FrameBreakInTheMiddle", u"01 03\n00 00 00 01", u"01 03"},
        PasteRow{"FrameFirstOfSeveralBreaks", u"01\r\n03\n00", u"01"},
        PasteRow{"FrameLeadingBreak", u"\n01 03 00 00 00 01", u""},
        PasteRow{"FrameOnlyABreak", u"\r\n", u""}, PasteRow{"FrameEmpty", u"", u""},
        // Tabs and other separators stay here too.
        PasteRow{"FrameTabIsKept", u"01\t03", u"01\t03"},
        PasteRow{"FrameUnicodeLineSeparatorIsKept", u"01\u202803", u"01\u202803"}),
    [](const testing::TestParamInfo<PasteRow>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace platform
