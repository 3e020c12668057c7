// The golden battles play frame for frame as tests/golden/battles.txt recorded them. A change that
// alters a battle shows here by the runs it alters; if it is meant, `make golden` rewrites the
// fixture and the commit message says why.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "support/battle_harness.h"
#include "tools/runs/golden.h"

#ifndef QUELVAR_SOURCE_DIR
#define QUELVAR_SOURCE_DIR "."
#endif

namespace {

#if defined(__SANITIZE_ADDRESS__)
constexpr bool SANITIZED = true;
#else
constexpr bool SANITIZED = false;
#endif

std::map<std::string, runs::GoldenLine> ReadFixture(const std::filesystem::path& path) {
    std::map<std::string, runs::GoldenLine> lines;
    std::ifstream in(path);
    std::string text;
    while (std::getline(in, text)) {
        runs::GoldenLine line;
        if (runs::ParseGoldenLine(text, &line)) lines[line.name] = line;
    }
    return lines;
}

// The line's run: "play-kub-dov" is the playback of the recording "rec-kub-dov".
std::string RunOfLine(const std::string& name) {
    return name.rfind("play-", 0) == 0 ? "rec-" + name.substr(5) : name;
}

// Plays every golden run of `kind` (in the sanitizer build, its share of them) and returns one
// paragraph per line that differs from the fixture, is missing from it, or is in it with no run.
std::string Differences(runs::GoldenKind kind) {
    const std::filesystem::path fixturePath =
        std::filesystem::path(QUELVAR_SOURCE_DIR) / runs::GOLDEN_FIXTURE;
    const std::map<std::string, runs::GoldenLine> fixture = ReadFixture(fixturePath);
    if (fixture.empty()) return "no golden lines could be read from " + fixturePath.string() + "\n";
    const std::string dataDir = harness::GameDataDir();
    if (dataDir.empty()) return "the stand-in game data is missing (build the game_data target)\n";

    const std::filesystem::path startDir = std::filesystem::current_path();
    std::filesystem::current_path(dataDir);
    std::string report;
    std::set<std::string> known;
    for (const runs::GoldenRun& run : runs::GoldenRuns()) {
        if (run.kind != kind) continue;
        known.insert(run.name);
        if (SANITIZED && !run.sanitizerShare) continue;
        const std::vector<runs::GoldenLine> lines = runs::PlayGoldenRun(run);
        if (lines.empty()) report += run.name + ": could not be played (see the messages above)\n";
        // A record played back is the battle it recorded, frame for frame.
        if (lines.size() == 2 && lines[0].digest != lines[1].digest) {
            report += lines[1].name + ": the playback differs from its recording\n";
        }
        for (const runs::GoldenLine& now : lines) {
            const auto recorded = fixture.find(now.name);
            if (recorded == fixture.end()) {
                report +=
                    now.name + ": not in the fixture; it plays as\n    " + runs::GoldenLineText(now) + "\n";
            } else if (now.digest != recorded->second.digest || now.result != recorded->second.result) {
                report += now.name + ": plays differently from the fixture\n    fixture: " +
                          runs::GoldenLineText(recorded->second) +
                          "\n    now:     " + runs::GoldenLineText(now) + "\n";
            }
        }
    }
    std::filesystem::current_path(startDir);
    for (const auto& [name, line] : fixture) {
        const bool ofKind =
            (name.rfind("rec-", 0) == 0 || name.rfind("play-", 0) == 0) == (kind == runs::GOLDEN_RECORDING);
        if (ofKind && known.count(RunOfLine(name)) == 0)
            report += name + ": in the fixture but no such run is played\n";
    }
    return report;
}

constexpr const char* HOW_TO_REWRITE =
    "If the change is meant to alter these battles, rewrite the fixture with `make golden` and say "
    "why in the commit message.";

TEST(GoldenBattlesTest, ComputerMatchesPlayAsTheFixtureRecords) {
    const std::string report = Differences(runs::GOLDEN_CPU_MATCH);
    EXPECT_TRUE(report.empty()) << "Golden computer matches that differ:\n" << report << HOW_TO_REWRITE;
}

TEST(GoldenBattlesTest, RecordingsAndTheirPlaybacksPlayAsTheFixtureRecords) {
    const std::string report = Differences(runs::GOLDEN_RECORDING);
    EXPECT_TRUE(report.empty()) << "Golden recordings that differ:\n" << report << HOW_TO_REWRITE;
}

}  // namespace
