// The log reader over texts of growing size: the time per byte of text stays flat (linear in
// the text), whatever the form, for a paste of megabytes.

#include <benchmark/benchmark.h>

#include <cstdint>
#include <random>
#include <string>

#include "platform/logbytes.h"

namespace {

const char kDigits[] = "0123456789abcdef";

std::u16string Repeated(const std::u16string& line, std::size_t size) {
    std::u16string text;
    text.reserve(size + line.size());
    while (text.size() < size) {
        text += line;
    }
    return text;
}

// hexdump -C lines with consecutive offsets, as one dump.
std::u16string HexdumpText(std::size_t size) {
    std::u16string text;
    std::mt19937 random(1);
    for (std::uint32_t offset = 0; text.size() < size; offset += 16) {
        for (int shift = 28; shift >= 0; shift -= 4) {
            text += char16_t(kDigits[(offset >> shift) & 0xF]);
        }
        text += u"  ";
        std::u16string column;
        for (int i = 0; i < 16; ++i) {
            const auto byte = std::uint8_t(random());
            text += {char16_t(kDigits[byte >> 4]), char16_t(kDigits[byte & 0xF]), u' '};
            text += i == 7 ? u" " : u"";
            column += byte >= 0x20 && byte < 0x7F ? char16_t(byte) : u'.';
        }
        text += u" |" + column + u"|\n";
    }
    return text;
}

void Read(benchmark::State& state, const std::u16string& text) {
    for (auto _ : state) {
        benchmark::DoNotOptimize(logbytes::ReadLogBytes(text));
    }
    state.SetBytesProcessed(std::int64_t(state.iterations()) * std::int64_t(text.size()));
}

void BM_Hexdump(benchmark::State& state) {
    Read(state, HexdumpText(std::size_t(state.range(0))));
}

// One line of spaced bytes, as a frame pasted whole.
void BM_SpacedLine(benchmark::State& state) {
    Read(state, Repeated(u"01 03 00 00 00 01 84 0a ", std::size_t(state.range(0))));
}

// Space bytes shown after wide gaps, where an ASCII column is looked for at every gap.
void BM_WideGaps(benchmark::State& state) {
    Read(state, Repeated(u"20  ", std::size_t(state.range(0))));
}

// Python's repr on one line.
void BM_Repr(benchmark::State& state) {
    Read(state, u"b'" + Repeated(u"\\x01\\x03AB\\r\\n", std::size_t(state.range(0))) + u"'");
}

}  // namespace

BENCHMARK(BM_Hexdump)->Range(1 << 16, 1 << 22)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SpacedLine)->Range(1 << 16, 1 << 22)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WideGaps)->Range(1 << 16, 1 << 22)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Repr)->Range(1 << 16, 1 << 22)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
