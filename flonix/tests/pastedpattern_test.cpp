#include "pastedpattern.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "utf8_text.h"

namespace flonix {
namespace {

using test_support::Utf8;

struct PasteCase {
    const char* name;
    std::u16string_view pasted;
    std::optional<std::u16string_view> pattern;
};

TEST(PatternFromPaste, TakesTheFirstLineWithoutSpacesAndPrefixes) {
    const PasteCase cases[] = {
        {"BytesWithPrefixes", u"0x40 0x49 0x0F 0xDB", u"40490FDB"},
        {"SpacedBytes", u"40 49 0F DB", u"40490FDB"},
        {"OnePrefix", u"0x40490FDB", u"40490FDB"},
        {"UpperPrefixLowerDigits", u"0X40490fdb", u"40490fdb"},
        {"TabsAndSpacesAround", u"\t 0x3F 80 00 00 \t", u"3F800000"},
        {"FirstLineOnly", u"40490FDB\r\n0x3F800000\n", u"40490FDB"},
        {"OneDigit", u"1", u"1"},
        {"Zero", u"0x0", u"0"},
        {"Empty", u"", std::nullopt},
        {"BlanksOnly", u"  \t ", std::nullopt},
        {"EmptyFirstLine", u"\n40490FDB", std::nullopt},
        {"NineDigits", u"40 49 0F DB 00", std::nullopt},
        {"PrefixAlone", u"0x", std::nullopt},
        {"PrefixInside", u"40490x0FDB", std::nullopt},
        {"Commas", u"0x40, 0x49, 0x0F, 0xDB", std::nullopt},
        {"Sign", u"-40490FDB", std::nullopt},
        {"Word", u"value 40490FDB", std::nullopt},
        {"FullWidthDigits", u"４０４９", std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::optional<std::u16string> pattern = PatternFromPaste(c.pasted);
        ASSERT_EQ(pattern.has_value(), c.pattern.has_value());
        if (pattern) {
            EXPECT_EQ(Utf8(*pattern), Utf8(*c.pattern));
        }
    }
}

}  // namespace
}  // namespace flonix
