// The converter's report of the value held after each write, and the pattern it holds through
// "↓" and "↑" for the signalling NaNs that a float copy on x87 would quiet.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "exchange.h"
#include "utf8_text.h"

namespace flonix {
namespace {

using test_support::Utf8;

// A dialog without a window that notes each FloatValueWritten call with the text the float
// field showed at that moment.
class TooltipView : public ConverterView {
public:
    struct Call {
        std::uint32_t bits;
        std::string floatText;
        bool operator==(const Call&) const = default;
    };

    std::u16string hexText;
    std::u16string floatText;
    std::vector<Call> calls;

    std::u16string FieldText(Field field) const override {
        return field == Field::Hex ? hexText : floatText;
    }
    void SetFieldText(Field field, std::u16string_view text) override {
        (field == Field::Hex ? hexText : floatText) = text;
    }
    void SetHexFieldLimit(int) override {}
    void ShowMessage(std::u16string_view, MessageIcon) override {}
    void FocusAndSelectAll(Field) override {}
    void FloatValueWritten(std::uint32_t bits) override {
        calls.push_back({bits, Utf8(floatText)});
    }
};

void PrintTo(const TooltipView::Call& call, std::ostream* os) {
    *os << std::hex << call.bits << " \"" << call.floatText << '"';
}

using Calls = std::vector<TooltipView::Call>;

class ValueHeldTest : public ::testing::Test {
protected:
    TooltipView view;
    Converter converter{view};

    void Type(std::u16string_view hex, std::u16string_view number) {
        view.hexText = hex;
        view.floatText = number;
    }
};

TEST_F(ValueHeldTest, OpeningReportsZero) {
    converter.WriteFields();
    EXPECT_EQ(view.calls, (Calls{{0x00000000, "0"}}));
}

enum class Command { Down, Up };

struct CommandCase {
    const char* name;
    std::u16string_view hex;
    std::u16string_view number;
    Command command;
    Calls calls;
};

TEST_F(ValueHeldTest, EachCommandThatWritesReportsOnceAfterTheFields) {
    const CommandCase cases[] = {
        {"DownSignallingNaN", u"7F800001", u"0", Command::Down, {{0x7F800001, "1.#QNAN"}}},
        {"DownNegativeZero", u"80000000", u"0", Command::Down, {{0x80000000, "0"}}},
        {"DownAfterARefusedNumber", u"40490FDB", u"abc", Command::Down, {{0x40490FDB, "3.14159"}}},
        {"DownOnFieldsAlreadyShown", u"3F800000", u"1", Command::Down, {{0x3F800000, "1"}}},
        {"DownRefusedHex", u"12G4", u"2.5", Command::Down, {}},
        {"UpNumber", u"", u"2.5", Command::Up, {{0x40200000, "2.5"}}},
        {"UpRefusedNumber", u"", u"abc", Command::Up, {{0x00000000, "0"}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        converter.m_floatValue = SingleValue(0.0f);
        Type(c.hex, c.number);
        view.calls.clear();
        if (c.command == Command::Down) {
            converter.OnHexToFloat();
        } else {
            converter.OnFloatToHex();
        }
        EXPECT_EQ(view.calls, c.calls);
    }
}

// "↑" after "↓" on a signalling NaN: the float field's "1.#QNAN" is refused, so the value held
// is converted back, and it must still be the pattern typed.
TEST_F(ValueHeldTest, SignallingNaNsSurviveDownAndUp) {
    for (const std::u16string_view hex : {u"7F800001", u"7FBFFFFF", u"FF800001", u"FFA00000"}) {
        SCOPED_TRACE(Utf8(hex));
        Type(hex, u"0");
        view.calls.clear();
        converter.OnHexToFloat();
        converter.OnFloatToHex();
        const std::uint32_t bits = std::stoul(Utf8(hex), nullptr, 16);
        EXPECT_EQ(converter.m_floatValue.bits(), bits);
        EXPECT_EQ(Utf8(view.hexText), Utf8(hex));
        ASSERT_EQ(view.calls.size(), 2u);
        EXPECT_EQ(view.calls[0].bits, bits);
        EXPECT_EQ(view.calls[1].bits, bits);
    }
}

}  // namespace
}  // namespace flonix
