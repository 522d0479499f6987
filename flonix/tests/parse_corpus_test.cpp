// ParseFloatText against a public corpus of decimal texts with their correctly rounded double
// patterns. The expectation comes from the double column and our reading rules: subnormal
// doubles read as zero, a zero is accepted only when the text starts with "0", and the single
// is rounded from the double.
#include "conversion.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <limits>
#include <regex>
#include <string>

namespace flonix {
namespace {

const std::filesystem::path kCorpusDir = FLONIX_PARSE_CORPUS_DIR;

std::optional<std::uint32_t> ExpectedBits(const std::string& text, std::uint64_t doubleBits) {
    double value = std::bit_cast<double>(doubleBits);
    if (std::fabs(value) < std::numeric_limits<double>::min()) value = 0.0;
    if (value == 0.0) {
        if (text.front() != '0') return std::nullopt;
        return 0u;
    }
    // Halfway between the largest finite single and 2^128 and beyond, the single is infinite.
    if (std::fabs(value) >= 0x1.ffffffp127) value = std::copysign(INFINITY, value);
    return std::bit_cast<std::uint32_t>(static_cast<float>(value));
}

class ParseCorpus : public ::testing::TestWithParam<const char*> {};

TEST_P(ParseCorpus, ReadsEveryTextOfOurSyntaxAsItsDoubleRoundedToSingle) {
    // The reader's own syntax; texts outside it (inf, nan, hex forms, ...) are not ours to check.
    static const std::regex ourSyntax(R"([+-]?(\d+\.?\d*|\.\d+)([eEdD][+-]?\d+)?)");
    std::ifstream file(kCorpusDir / GetParam());
    ASSERT_TRUE(file) << GetParam();
    int checked = 0;
    std::string line;
    while (std::getline(file, line)) {
        if (line.size() < 32) continue;
        const std::string text = line.substr(31);
        if (text.size() > kMaxFloatTextLength || !std::regex_match(text, ourSyntax)) continue;
        const auto expected = ExpectedBits(text, std::stoull(line.substr(14, 16), nullptr, 16));
        const auto actual = ParseFloatText(std::u16string(text.begin(), text.end()));
        SCOPED_TRACE(text);
        ASSERT_EQ(actual.has_value(), expected.has_value());
        if (actual) {
            EXPECT_EQ(std::bit_cast<std::uint32_t>(*actual), *expected);
        }
        ++checked;
    }
    EXPECT_GT(checked, 0);
}

INSTANTIATE_TEST_SUITE_P(Files, ParseCorpus,
                         ::testing::Values("freetype-2-7.txt", "google-wuffs.txt",
                                           "lemire-fast-float.txt", "more-test-cases.txt",
                                           "tencent-rapidjson.txt"));

}  // namespace
}  // namespace flonix
