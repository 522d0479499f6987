// The log reader against lines the real tools printed (data/logbytes/, made by
// data/make-log-fixtures.py): no case read wrong, and at least 90 % of the cases that carry one
// frame read right.

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "platform/logbytes.h"
#include "utf8text.h"

namespace logbytes {
namespace {

struct Case {
    std::string command;
    std::string expect;  // "bytes: 01 03", "refused" or "several frames"
    std::vector<std::string> lines;
};

std::vector<Case> ReadFixture(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    std::vector<Case> cases;
    std::string line;
    while (std::getline(file, line)) {
        if (line.rfind("#> cmd: ", 0) == 0) {
            cases.push_back({line.substr(8), {}, {}});
        } else if (line.rfind("#> ", 0) == 0 && !cases.empty()) {
            cases.back().expect = line.substr(3);
        } else if (!cases.empty()) {
            cases.back().lines.push_back(line);
        }
    }
    return cases;
}

struct Tally {
    int cases = 0;
    int lines = 0;
    int withBytes = 0;
    int readRight = 0;
    int refusedBytes = 0;
    int withoutBytes = 0;
    int refusedRightly = 0;
    int readWrong = 0;
};

TEST(LogFixtures, NoLineReadWrongAndNineInTenRead) {
    const std::filesystem::path dir(LOGBYTES_FIXTURE_DIR);
    std::map<std::string, Tally> tallies;
    for (const auto& entry : std::filesystem::directory_iterator(dir)) {
        if (entry.path().extension() != ".txt") {
            continue;
        }
        Tally& tally = tallies[entry.path().stem().string()];
        for (const Case& c : ReadFixture(entry.path())) {
            std::string text;
            for (const std::string& line : c.lines) {
                text += line + "\n";
            }
            const Reading reading = ReadLogBytes(FromUtf8(text));
            const std::string got = reading.message.empty()
                                        ? "bytes: " + ToUtf8(SpacedHex(reading.bytes))
                                        : ToUtf8(reading.message);
            ++tally.cases;
            tally.lines += int(c.lines.size());
            const bool wantsBytes = c.expect.rfind("bytes: ", 0) == 0;
            bool wrong = false;
            if (wantsBytes) {
                ++tally.withBytes;
                if (got == c.expect) {
                    ++tally.readRight;
                } else if (reading.message.empty()) {
                    wrong = true;
                } else {
                    ++tally.refusedBytes;
                    std::printf("refused  %s: %s\n  %s\n", entry.path().stem().string().c_str(),
                                c.command.c_str(), got.c_str());
                }
            } else {
                ++tally.withoutBytes;
                const bool several = c.expect == "several frames";
                if (reading.message.empty() ||
                    (several && reading.message != kSeveralFrames)) {
                    wrong = reading.message.empty();
                    if (!wrong) {
                        std::printf("other message  %s: %s\n  %s\n",
                                    entry.path().stem().string().c_str(), c.command.c_str(),
                                    got.c_str());
                    }
                } else {
                    ++tally.refusedRightly;
                }
            }
            if (wrong) {
                ++tally.readWrong;
                ADD_FAILURE() << entry.path().filename() << ": " << c.command << "\n  expected "
                              << c.expect << "\n  read     " << got << "\n  first line "
                              << (c.lines.empty() ? "" : c.lines.front());
            }
        }
    }
    ASSERT_FALSE(tallies.empty()) << "no fixtures in " << dir;
    Tally all;
    std::printf("%-12s %6s %6s %10s %10s %8s %12s %8s %10s\n", "tool", "cases", "lines",
                "with bytes", "read right", "refused", "no bytes", "refused", "read wrong");
    const auto row = [](const std::string& name, const Tally& t) {
        std::printf("%-12s %6d %6d %10d %10d %8d %12d %8d %10d\n", name.c_str(), t.cases, t.lines,
                    t.withBytes, t.readRight, t.refusedBytes, t.withoutBytes, t.refusedRightly,
                    t.readWrong);
    };
    for (const auto& [name, t] : tallies) {
        row(name, t);
        all.cases += t.cases;
        all.lines += t.lines;
        all.withBytes += t.withBytes;
        all.readRight += t.readRight;
        all.refusedBytes += t.refusedBytes;
        all.withoutBytes += t.withoutBytes;
        all.refusedRightly += t.refusedRightly;
        all.readWrong += t.readWrong;
    }
    row("all", all);
    const double share = 100.0 * all.readRight / all.withBytes;
    std::printf("read right: %.1f %% of the cases that carry a frame\n", share);
    EXPECT_EQ(all.readWrong, 0);
    EXPECT_GE(share, 90.0);
    EXPECT_EQ(all.refusedRightly, all.withoutBytes) << "a case without one frame got another message";
}

}  // namespace
}  // namespace logbytes
