#include "exchange.h"

#include <gtest/gtest.h>

#include <bit>
#include <new>
#include <string>
#include <vector>

#include "utf8_text.h"

namespace flonix {
namespace {

using test_support::Utf8;

const char* Name(Field field) { return field == Field::Hex ? "hex" : "float"; }

// A dialog without a window: two field texts, the hex field's limit, and a log of what the
// converter asked for, one readable line per request.
class RecordingView : public ConverterView {
public:
    std::u16string hexText;
    std::u16string floatText;
    int hexLimit = -1;
    std::vector<std::string> log;

    std::u16string FieldText(Field field) const override {
        return field == Field::Hex ? hexText : floatText;
    }
    void SetFieldText(Field field, std::u16string_view text) override {
        // Like an edit field, the hex field cuts a longer text to its limit.
        std::u16string stored(text);
        if (field == Field::Hex && hexLimit >= 0 && stored.size() > std::size_t(hexLimit)) {
            stored.resize(hexLimit);
        }
        (field == Field::Hex ? hexText : floatText) = stored;
        log.push_back(std::string("set ") + Name(field) + " " + Utf8(text));
    }
    void SetHexFieldLimit(int maxCharacters) override { hexLimit = maxCharacters; }
    void ShowMessage(std::u16string_view text, MessageIcon icon) override {
        log.push_back("message " + Utf8(text) + (icon == MessageIcon::Exclamation ? " (!)" : ""));
    }
    void FocusAndSelectAll(Field field) override {
        log.push_back(std::string("focus ") + Name(field));
    }
};

using Log = std::vector<std::string>;

class ConverterTest : public ::testing::Test {
protected:
    RecordingView view;
    Converter converter{view};

    // The dialog as it opens: members written to the fields.
    void SetUp() override {
        converter.WriteFields();
        view.log.clear();
    }
    void Type(std::u16string_view hex, std::u16string_view number) {
        view.hexText = hex;
        view.floatText = number;
    }
    std::uint32_t HeldBits() const { return std::bit_cast<std::uint32_t>(converter.m_floatValue); }
};

TEST_F(ConverterTest, OpensWithAnEmptyHexFieldAndZero) {
    EXPECT_EQ(view.hexText, u"");
    EXPECT_EQ(view.floatText, u"0");
    EXPECT_EQ(view.hexLimit, kHexFieldLimit);
}

struct HexToFloatCase {
    std::u16string_view hex;
    std::uint32_t bits;
    std::u16string_view shown;
};

TEST_F(ConverterTest, HexToFloatStoresThePatternAndKeepsTheTypedHex) {
    const HexToFloatCase cases[] = {
        {u"3F800000", 0x3F800000, u"1"},        {u"3f800000", 0x3F800000, u"1"},
        {u"40490FDB", 0x40490FDB, u"3.14159"},  {u"1", 0x00000001, u"1.4013e-045"},
        {u"", 0x00000000, u"0"},                {u"80000000", 0x80000000, u"0"},
        {u"7F800001", 0x7F800001, u"1.#QNAN"},  {u"FFFFFFFF", 0xFFFFFFFF, u"-1.#QNAN"},
        {u"FFC00000", 0xFFC00000, u"-1.#IND"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(Utf8(c.hex));
        Type(c.hex, u"0");
        converter.OnHexToFloat();
        EXPECT_EQ(HeldBits(), c.bits);  // NaN payloads and negative zero survive
        EXPECT_EQ(view.hexText, c.hex);
        EXPECT_EQ(view.floatText, c.shown);
    }
}

TEST_F(ConverterTest, HexToFloatRefusesANonDigitAndWritesNothing) {
    for (const std::u16string_view hex : {u"12G4", u"0x10", u" 1", u"-1"}) {
        SCOPED_TRACE(Utf8(hex));
        Type(hex, u"2.5");
        view.log.clear();
        converter.OnHexToFloat();
        EXPECT_EQ(view.log, Log{"message 十六进制数输入错误!"});  // no icon
        EXPECT_EQ(view.hexText, hex);
        EXPECT_EQ(view.floatText, u"2.5");
        EXPECT_EQ(converter.m_hexText, hex);  // what the read stored stays
        EXPECT_EQ(converter.m_floatValue, 2.5f);
    }
}

struct FloatToHexCase {
    std::u16string_view typed;
    std::u16string_view hex;
    std::u16string_view shown;
};

TEST_F(ConverterTest, FloatToHexWritesThePatternAndTheValuesOwnText) {
    const FloatToHexCase cases[] = {
        {u"0.1", u"3DCCCCCD", u"0.1"},          {u"3.14159", u"40490FD0", u"3.14159"},
        {u"-2.5", u"C0200000", u"-2.5"},        {u" 2 ", u"40000000", u"2"},
        {u"1d2", u"42C80000", u"100"},          {u"0.1e-400", u"", u"0"},
        {u"-1e-46", u"80000000", u"0"},         {u"7.1e-46", u"1", u"1.4013e-045"},
        {u"1e39", u"7F800000", u"1.#INF"},      {u"16777217", u"4B800000", u"1.67772e+007"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(Utf8(c.typed));
        Type(u"", c.typed);
        converter.OnFloatToHex();
        EXPECT_EQ(view.hexText, c.hex);
        EXPECT_EQ(view.floatText, c.shown);
    }
}

TEST_F(ConverterTest, FloatToHexAfterARefusedNumberConvertsTheValueStillHeld) {
    for (const std::u16string_view typed : {u"-0", u"", u"abc", u"1,5", u"inf", u"1e-400"}) {
        SCOPED_TRACE(Utf8(typed));
        converter.m_floatValue = SingleValue(1.0f);
        Type(u"ABC", typed);
        view.log.clear();
        converter.OnFloatToHex();
        EXPECT_EQ(view.log, (Log{"message 请键入一个数。 (!)", "focus float", "set hex 3F800000",
                                 "set float 1"}));
    }
}

TEST_F(ConverterTest, AFieldThatAlreadyShowsTheTextIsLeftUntouched) {
    Type(u"3F800000", u"1");
    converter.OnHexToFloat();
    EXPECT_EQ(view.log, Log{});
    converter.OnFloatToHex();
    EXPECT_EQ(view.log, Log{});
}

TEST_F(ConverterTest, ReadRefusesAHexTextOverTheLimitWithoutReadingTheNumber) {
    view.hexLimit = -1;  // only text set before the limit can be this long
    Type(u"123456789", u"2");
    EXPECT_FALSE(converter.ReadFields());
    EXPECT_EQ(view.log, (Log{"message “请填入不多于8个的字符。” (!)", "focus hex"}));
    EXPECT_EQ(converter.m_hexText, u"123456789");
    EXPECT_EQ(converter.m_floatValue, 0.0f);
}

TEST_F(ConverterTest, ReadPassesOnlyTheFirst31CharactersOfTheNumber) {
    Type(u"", u"1" + std::u16string(31, u'0'));
    EXPECT_TRUE(converter.ReadFields());
    EXPECT_EQ(HeldBits(), 0x7149F2CAu);
}

TEST_F(ConverterTest, ReadReportsRunningOutOfMemory) {
    class StarvedView : public RecordingView {
        std::u16string FieldText(Field) const override { throw std::bad_alloc(); }
    } starved;
    Converter starvedConverter(starved);
    EXPECT_FALSE(starvedConverter.ReadFields());
    EXPECT_EQ(starved.log, Log{"message 内存不足。 (!)"});
}

TEST_F(ConverterTest, FloatToHexRightAfterOpeningLeavesBothFields) {
    converter.OnFloatToHex();
    EXPECT_EQ(view.hexText, u"");
    EXPECT_EQ(view.floatText, u"0");
    EXPECT_EQ(view.log, Log{});
}

TEST_F(ConverterTest, InfinityShownIsRefusedOnReadButConvertedFromTheHeldValue) {
    Type(u"7F800000", u"0");
    converter.OnHexToFloat();
    EXPECT_EQ(view.floatText, u"1.#INF");
    view.log.clear();
    converter.OnFloatToHex();
    EXPECT_EQ(view.log, (Log{"message 请键入一个数。 (!)", "focus float"}));
    EXPECT_EQ(view.hexText, u"7F800000");
    EXPECT_EQ(view.floatText, u"1.#INF");
}

TEST_F(ConverterTest, UpAfterDownGivesTheNearestSingleToTheShownText) {
    Type(u"40490FDB", u"0");
    converter.OnHexToFloat();
    EXPECT_EQ(view.floatText, u"3.14159");
    converter.OnFloatToHex();
    EXPECT_EQ(view.hexText, u"40490FD0");
}

TEST_F(ConverterTest, DownGoesOnAfterARefusedNumber) {
    Type(u"3F800000", u"abc");
    view.log.clear();
    converter.OnHexToFloat();
    EXPECT_EQ(view.log, (Log{"message 请键入一个数。 (!)", "focus float", "set float 1"}));
    EXPECT_EQ(view.floatText, u"1");
}

}  // namespace
}  // namespace flonix
