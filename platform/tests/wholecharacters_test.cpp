#include "platform/wholecharacters.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace platform {
namespace {

// U+1F600 takes the two units D83D DE00.
const std::u16string kEmoji = u"\U0001F600";

struct CutRow {
    const char* name;
    std::u16string text;
    std::size_t room;
    std::size_t fitting;
};

class FittingLengthTest : public testing::TestWithParam<CutRow> {};

TEST_P(FittingLengthTest, KeepsWholeCharactersWithinTheRoom) {
    EXPECT_EQ(FittingLength(GetParam().text, GetParam().room), GetParam().fitting);
}

INSTANTIATE_TEST_SUITE_P(
    Rows, FittingLengthTest,
    testing::Values(
        CutRow{"AllFits", u"1234", 8, 4}, CutRow{"CutAtTheRoom", u"123456789", 8, 8},
        CutRow{"NoRoom", u"12", 0, 0}, CutRow{"EmptyText", u"", 3, 0},
        CutRow{"PairFitsExactly", u"1234567" + kEmoji, 9, 9},
        CutRow{"PairWouldBeSplit", u"1234567" + kEmoji, 8, 7},
        CutRow{"PairAfterTheRoom", u"12345678" + kEmoji, 8, 8},
        CutRow{"OnlyAPairNoRoomForIt", kEmoji, 1, 0},
        CutRow{"TwoPairsOneFits", kEmoji + kEmoji, 3, 2},
        CutRow{"SecondHalfAloneIsKept", std::u16string(1, u'\xDE00') + u"1", 1, 1},
        CutRow{"FirstHalfAloneAtTheCut", std::u16string(1, u'\xD83D') + u"1", 1, 0}),
    [](const testing::TestParamInfo<CutRow>& info) { return std::string(info.param.name); });

// Every cut of text with pairs anywhere: never more than the room, never ending in half a
// pair, and only one unit short of the room when that unit would split a pair.
TEST(FittingLength, NeverEndsInsideAPair) {
    const std::u16string text = u"a" + kEmoji + kEmoji + u"bc" + kEmoji + u"d";
    for (std::size_t room = 0; room <= text.size() + 1; ++room) {
        const std::size_t fitting = FittingLength(text, room);
        const std::size_t most = std::min(room, text.size());
        EXPECT_TRUE(fitting == most || fitting + 1 == most) << room;
        EXPECT_FALSE(EndsInHalfPair(text.substr(0, fitting), fitting)) << room;
        EXPECT_EQ(fitting + 1 == most, EndsInHalfPair(text.substr(0, most), most)) << room;
    }
}

TEST(EndsInHalfPair, LooksAtTheUnitBeforeThePositionAndTheOneAfter) {
    const std::u16string pair = u"1" + kEmoji + u"2";
    EXPECT_FALSE(EndsInHalfPair(pair, 0));
    EXPECT_FALSE(EndsInHalfPair(pair, 1));
    // Between the halves, with the second half still there: a caret, not a cut.
    EXPECT_FALSE(EndsInHalfPair(pair, 2));
    EXPECT_FALSE(EndsInHalfPair(pair, 3));
    EXPECT_FALSE(EndsInHalfPair(pair, 4));
    // Appended rather than prepended to a temporary, which MinGW's GCC 12 at -O3 takes for an
    // overlapping copy (-Wrestrict).
    std::u16string firstHalf(u"1");
    firstHalf += kEmoji.front();
    EXPECT_TRUE(EndsInHalfPair(firstHalf, 2));
    EXPECT_TRUE(EndsInHalfPair(firstHalf + u"2", 2));
    EXPECT_FALSE(EndsInHalfPair(pair, 9));
}

}  // namespace
}  // namespace platform
