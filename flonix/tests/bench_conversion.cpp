// FormatFloatText and ParseFloatText beside the standard library's general routines, each over
// the same fixed mix of values.
#include <benchmark/benchmark.h>

#include <array>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>
#include <vector>

#include "conversion.h"

namespace {

// Fixed patterns across the whole range: small, large, subnormal, integral and negative.
std::vector<float> MixedValues() {
    std::vector<float> values = {1.0f, 3.14159265f, -2.5f, 0.1f, 123.456f, 1e-5f, 999999.5f,
                                 16777216.0f, 3.4028235e38f, 1.17549435e-38f, 1e-45f, -0.001f};
    std::mt19937 random(42);
    while (values.size() < 256) {
        const float value = std::bit_cast<float>(static_cast<std::uint32_t>(random()));
        if (std::isfinite(value)) values.push_back(value);
    }
    return values;
}

const std::vector<float>& Values() {
    static const std::vector<float> values = MixedValues();
    return values;
}

// The same values as the texts the dialog would read back.
const std::vector<std::string>& Texts() {
    static const std::vector<std::string> texts = [] {
        std::vector<std::string> result;
        for (float value : Values()) {
            char buffer[32];
            std::snprintf(buffer, sizeof buffer, "%.6g", static_cast<double>(value));
            result.emplace_back(buffer);
        }
        return result;
    }();
    return texts;
}

const std::vector<std::u16string>& WideTexts() {
    static const std::vector<std::u16string> texts = [] {
        std::vector<std::u16string> result;
        for (const auto& text : Texts()) result.emplace_back(text.begin(), text.end());
        return result;
    }();
    return texts;
}

void BM_FormatFloatText(benchmark::State& state) {
    for (auto _ : state) {
        for (float value : Values()) benchmark::DoNotOptimize(flonix::FormatFloatText(value));
    }
    state.SetItemsProcessed(state.iterations() * Values().size());
}
BENCHMARK(BM_FormatFloatText);

void BM_SnprintfG6(benchmark::State& state) {
    char buffer[32];
    for (auto _ : state) {
        for (float value : Values()) {
            benchmark::DoNotOptimize(
                std::snprintf(buffer, sizeof buffer, "%.6g", static_cast<double>(value)));
        }
    }
    state.SetItemsProcessed(state.iterations() * Values().size());
}
BENCHMARK(BM_SnprintfG6);

void BM_ToCharsGeneral6(benchmark::State& state) {
    char buffer[32];
    for (auto _ : state) {
        for (float value : Values()) {
            benchmark::DoNotOptimize(
                std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::general, 6));
        }
    }
    state.SetItemsProcessed(state.iterations() * Values().size());
}
BENCHMARK(BM_ToCharsGeneral6);

void BM_ParseFloatText(benchmark::State& state) {
    for (auto _ : state) {
        for (const auto& text : WideTexts()) benchmark::DoNotOptimize(flonix::ParseFloatText(text));
    }
    state.SetItemsProcessed(state.iterations() * WideTexts().size());
}
BENCHMARK(BM_ParseFloatText);

void BM_Strtof(benchmark::State& state) {
    for (auto _ : state) {
        for (const auto& text : Texts()) benchmark::DoNotOptimize(std::strtof(text.c_str(), nullptr));
    }
    state.SetItemsProcessed(state.iterations() * Texts().size());
}
BENCHMARK(BM_Strtof);

void BM_FromCharsFloat(benchmark::State& state) {
    for (auto _ : state) {
        for (const auto& text : Texts()) {
            float value;
            benchmark::DoNotOptimize(std::from_chars(text.data(), text.data() + text.size(), value));
            benchmark::DoNotOptimize(value);
        }
    }
    state.SetItemsProcessed(state.iterations() * Texts().size());
}
BENCHMARK(BM_FromCharsFloat);

}  // namespace

BENCHMARK_MAIN();
