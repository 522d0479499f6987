// Checks over all 2^32 bit patterns, spread over every core. Minutes in a Release build; run
// with scripts/exhaustive.
#include "conversion.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <bit>
#include <charconv>
#include <cstdint>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "reference_format.h"

namespace flonix {
namespace {

// Runs check on every pattern in parallel; returns the first few failing patterns.
std::vector<std::uint32_t> FailingPatterns(const std::function<bool(std::uint32_t)>& check) {
    constexpr std::uint64_t kPatterns = std::uint64_t{1} << 32;
    constexpr std::uint64_t kChunk = std::uint64_t{1} << 20;
    std::atomic<std::uint64_t> nextChunk{0};
    std::mutex failuresMutex;
    std::vector<std::uint32_t> failures;
    auto worker = [&] {
        for (std::uint64_t start; (start = nextChunk.fetch_add(kChunk)) < kPatterns;) {
            for (std::uint64_t bits = start; bits < start + kChunk; ++bits) {
                if (check(static_cast<std::uint32_t>(bits))) continue;
                std::lock_guard lock(failuresMutex);
                if (failures.size() < 10) failures.push_back(static_cast<std::uint32_t>(bits));
            }
        }
    };
    std::vector<std::jthread> threads(std::max(1u, std::thread::hardware_concurrency()));
    for (auto& thread : threads) thread = std::jthread(worker);
    threads.clear();
    std::sort(failures.begin(), failures.end());
    return failures;
}

TEST(Exhaustive, HexTextRoundTripsEveryPattern) {
    EXPECT_EQ(FailingPatterns([](std::uint32_t bits) {
                  return HexTextToBits(BitsToHexText(bits)) == bits;
              }),
              std::vector<std::uint32_t>{});
}

TEST(Exhaustive, FormatMatchesTheExactExpansionReferenceForEveryPattern) {
    EXPECT_EQ(FailingPatterns([](std::uint32_t bits) {
                  const float value = std::bit_cast<float>(bits);
                  return FormatFloatText(value) == reference::ReferenceFormatFloatText(value);
              }),
              std::vector<std::uint32_t>{});
}

// Nine significant digits identify every single; reading them back must give the pattern.
TEST(Exhaustive, NineDigitTextReadsBackToEveryFinitePattern) {
    EXPECT_EQ(FailingPatterns([](std::uint32_t bits) {
                  const float value = std::bit_cast<float>(bits);
                  if ((bits & 0x7F800000) == 0x7F800000 || bits == 0x80000000) return true;
                  char text[32];
                  const auto end =
                      std::to_chars(text, text + sizeof text, value, std::chars_format::scientific, 8).ptr;
                  const auto read = ParseFloatText(std::u16string(text, end));
                  return read && std::bit_cast<std::uint32_t>(*read) == bits;
              }),
              std::vector<std::uint32_t>{});
}

}  // namespace
}  // namespace flonix
