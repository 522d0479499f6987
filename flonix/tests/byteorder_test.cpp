#include "byteorder.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <random>
#include <string>

#include "utf8_text.h"

namespace flonix {
namespace {

using test_support::Utf8;

constexpr ByteOrder kOrders[] = {ByteOrder::ABCD, ByteOrder::BADC, ByteOrder::CDAB,
                                 ByteOrder::DCBA};

const char* Name(ByteOrder order) {
    switch (order) {
        case ByteOrder::ABCD:
            return "ABCD";
        case ByteOrder::BADC:
            return "BADC";
        case ByteOrder::CDAB:
            return "CDAB";
        case ByteOrder::DCBA:
            return "DCBA";
    }
    return "?";
}

// Each row: the pattern in the orders ABCD, BADC, CDAB, DCBA.
struct ReorderCase {
    const char* name;
    std::uint32_t inOrder[4];
};

TEST(ReorderBytes, MovesEachByteToItsPlace) {
    const ReorderCase cases[] = {
        {"Pi", {0x40490FDB, 0x4940DB0F, 0x0FDB4049, 0xDB0F4940}},
        {"DistinctBytes", {0x11223344, 0x22114433, 0x33441122, 0x44332211}},
        {"LowByteOnly", {0x000000FF, 0x0000FF00, 0x00FF0000, 0xFF000000}},
        {"HighByteOnly", {0xFF000000, 0x00FF0000, 0x0000FF00, 0x000000FF}},
        {"Zero", {0x00000000, 0x00000000, 0x00000000, 0x00000000}},
        {"AllOnes", {0xFFFFFFFF, 0xFFFFFFFF, 0xFFFFFFFF, 0xFFFFFFFF}},
    };
    for (const auto& c : cases) {
        for (int i = 0; i < 4; ++i) {
            SCOPED_TRACE(std::string(c.name) + " " + Name(kOrders[i]));
            EXPECT_EQ(ReorderBytes(c.inOrder[0], kOrders[i]), c.inOrder[i]);
        }
    }
}

TEST(ReorderBytes, EachOrderIsItsOwnInverse) {
    std::mt19937 generator(32);
    for (int round = 0; round < 1000; ++round) {
        const std::uint32_t bits = generator();
        for (const ByteOrder order : kOrders) {
            SCOPED_TRACE(testing::Message() << std::hex << bits << " " << Name(order));
            EXPECT_EQ(ReorderBytes(ReorderBytes(bits, order), order), bits);
        }
    }
}

struct HexCase {
    const char* name;
    std::u16string_view text;
    ByteOrder order;
    std::optional<std::u16string_view> reordered;
};

TEST(ReorderedHexText, WritesAllEightDigitsOrRefusesTheText) {
    const HexCase cases[] = {
        {"PiAsTyped", u"40490FDB", ByteOrder::ABCD, u"40490FDB"},
        {"PiByteSwap", u"40490FDB", ByteOrder::BADC, u"4940DB0F"},
        {"PiWordSwap", u"40490FDB", ByteOrder::CDAB, u"0FDB4049"},
        {"PiReversed", u"40490FDB", ByteOrder::DCBA, u"DB0F4940"},
        {"LowerCase", u"40490fdb", ByteOrder::DCBA, u"DB0F4940"},
        {"ShortAsTyped", u"1", ByteOrder::ABCD, u"00000001"},
        {"ShortReversed", u"1", ByteOrder::DCBA, u"01000000"},
        {"ShortByteSwap", u"abc", ByteOrder::BADC, u"0000BC0A"},
        {"ShortWordSwap", u"12345", ByteOrder::CDAB, u"23450001"},
        {"EmptyReversed", u"", ByteOrder::DCBA, u"00000000"},
        {"EmptyAsTyped", u"", ByteOrder::ABCD, u"00000000"},
        {"LetterG", u"12G4", ByteOrder::DCBA, std::nullopt},
        {"LeadingSpace", u" 1", ByteOrder::BADC, std::nullopt},
        {"HexPrefix", u"0x10", ByteOrder::CDAB, std::nullopt},
        {"NineDigits", u"123456789", ByteOrder::DCBA, std::nullopt},
        {"NineDigitsAsTyped", u"000000001", ByteOrder::ABCD, std::nullopt},
        {"FullWidthDigit", u"\uFF11", ByteOrder::ABCD, std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto reordered = ReorderedHexText(c.text, c.order);
        ASSERT_EQ(reordered.has_value(), c.reordered.has_value());
        if (reordered) {
            EXPECT_EQ(Utf8(*reordered), Utf8(*c.reordered));
        }
    }
}

}  // namespace
}  // namespace flonix
