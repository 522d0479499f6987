#include "pastedtext.h"

#include <gtest/gtest.h>

#include <string>

namespace tarvox {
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
        PasteRow{"NoBreak", u"01 03 00 00 00 01", u"01 03 00 00 00 01"},
        PasteRow{"TrailingLineFeed", u"01 03 00 00 00 01\n", u"01 03 00 00 00 01"},
        PasteRow{"TrailingCrLf", u"01 03 00 00 00 01\r\n", u"01 03 00 00 00 01"},
        PasteRow{"TrailingCarriageReturn", u"01 03 00 00 00 01\r", u"01 03 00 00 00 01"},
        PasteRow{"BreakInTheMiddle", u"01 03\n00 00 00 01", u"01 03"},
        PasteRow{"FirstOfSeveralBreaks", u"01\r\n03\n00", u"01"},
        PasteRow{"LeadingBreak", u"\n01 03 00 00 00 01", u""}, PasteRow{"OnlyABreak", u"\r\n", u""},
        PasteRow{"Empty", u"", u""},
        // Only CR and LF end a line; other separators and tabs stay for the checks to refuse.
        PasteRow{"TabIsKept", u"01\t03", u"01\t03"},
        PasteRow{"UnicodeLineSeparatorIsKept", u"01\u202803", u"01\u202803"}),
    [](const testing::TestParamInfo<PasteRow>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace tarvox
