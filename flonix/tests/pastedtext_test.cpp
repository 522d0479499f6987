#include "pastedtext.h"

#include <gtest/gtest.h>

#include <string>

namespace flonix {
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
        PasteRow{"NoBreak", u"40490FDB", u"40490FDB"},
        PasteRow{"TrailingLineFeed", u"40490FDB\n", u"40490FDB"},
        PasteRow{"TrailingCrLf", u"40490FDB\r\n", u"40490FDB"},
        PasteRow{"TrailingCarriageReturn", u"40490FDB\r", u"40490FDB"},
        PasteRow{"BreakInTheMiddle", u"4049\n0FDB", u"4049"},
        PasteRow{"FirstOfSeveralBreaks", u"3.14\r\n2.71\n", u"3.14"},
        PasteRow{"LeadingBreak", u"\n40490FDB", u""}, PasteRow{"OnlyABreak", u"\r\n", u""},
        PasteRow{"Empty", u"", u""},
        // Only CR and LF end a line; other separators and tabs stay for the checks to refuse.
        PasteRow{"TabIsKept", u"3.14\t", u"3.14\t"},
        PasteRow{"UnicodeLineSeparatorIsKept", u"3.14\u2028", u"3.14\u2028"}),
    [](const testing::TestParamInfo<PasteRow>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace flonix
