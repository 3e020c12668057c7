// The golden battles play frame for frame as tests/golden/battles.txt recorded them. A change that
// alters a battle shows here by the runs it alters; if it is meant, `make golden` rewrites the
// fixture and the commit message says why. Together they run every routine of the fighters that a
// match can reach (tests/golden/visits.txt keeps what each run visits).
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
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

std::filesystem::path SourcePath(const char* path) {
    return std::filesystem::path(QUELVAR_SOURCE_DIR) / path;
}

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

// What each run visits, by run name.
std::map<std::string, runs::GoldenVisits> ReadVisits() {
    std::map<std::string, runs::GoldenVisits> visits;
    std::ifstream in(SourcePath(runs::GOLDEN_VISITS_FIXTURE));
    std::string text;
    while (std::getline(in, text)) runs::ParseGoldenVisitsLine(text, &visits);
    return visits;
}

// The line's run: "play-kub-dov" is the playback of the recording "rec-kub-dov".
std::string RunOfLine(const std::string& name) {
    return name.rfind("play-", 0) == 0 ? "rec-" + name.substr(5) : name;
}

// The runs each test plays: the computer matches, the recordings, and the runs aimed at the
// fighters' moves (drills, spars, knock-outs, the gauge match).
enum RunGroup { CPU_MATCHES, RECORDINGS, AIMED_RUNS };

RunGroup GroupOf(runs::GoldenKind kind) {
    switch (kind) {
        case runs::GOLDEN_CPU_MATCH:
            return CPU_MATCHES;
        case runs::GOLDEN_RECORDING:
            return RECORDINGS;
        default:
            return AIMED_RUNS;
    }
}

// A fixture line whose run is gone belongs to the group its name says.
RunGroup GroupOfName(const std::string& name) {
    if (name.rfind("rec-", 0) == 0 || name.rfind("play-", 0) == 0) return RECORDINGS;
    if (name.rfind("mirror-", 0) == 0 || name.rfind("pair-", 0) == 0) return CPU_MATCHES;
    return AIMED_RUNS;
}

std::string IdList(const runs::ActionIds& ids) {
    std::string text;
    for (int32_t id = 1; id < ACTION_ID_LIMIT; ++id) {
        if (ids.test(id)) text += " " + std::to_string(id);
    }
    return text;
}

// "drill-kub: kub visits 12 13 no more; kub now visits 14", per fighter, or nothing.
std::string VisitDifferences(const std::string& run, const runs::GoldenVisits& kept,
                             const runs::GoldenVisits& now) {
    std::string report;
    std::set<std::string> codes;
    for (const auto& [code, ids] : kept) codes.insert(code);
    for (const auto& [code, ids] : now) codes.insert(code);
    for (const std::string& code : codes) {
        const auto was = kept.find(code);
        const auto is = now.find(code);
        const runs::ActionIds before = was == kept.end() ? runs::ActionIds{} : was->second;
        const runs::ActionIds after = is == now.end() ? runs::ActionIds{} : is->second;
        if ((before & ~after).any()) report += "; " + code + " visits" + IdList(before & ~after) + " no more";
        if ((after & ~before).any()) report += "; " + code + " now visits" + IdList(after & ~before);
    }
    return report.empty()
               ? ""
               : run + ": other actions than " + runs::GOLDEN_VISITS_FIXTURE + " keeps" + report + "\n";
}

// Plays every golden run of the group (in the sanitizer build, its share of them) and returns one
// paragraph per line that differs from the fixture, is missing from it, or is in it with no run,
// and per run whose visits differ from the visits the fixture keeps.
std::string Differences(RunGroup group) {
    const std::filesystem::path fixturePath = SourcePath(runs::GOLDEN_FIXTURE);
    const std::map<std::string, runs::GoldenLine> fixture = ReadFixture(fixturePath);
    if (fixture.empty()) return "no golden lines could be read from " + fixturePath.string() + "\n";
    const std::map<std::string, runs::GoldenVisits> keptVisits = ReadVisits();
    const std::string dataDir = harness::GameDataDir();
    if (dataDir.empty()) return "the stand-in game data is missing (build the game_data target)\n";

    const std::filesystem::path startDir = std::filesystem::current_path();
    std::filesystem::current_path(dataDir);
    std::string report;
    std::set<std::string> known;
    for (const runs::GoldenRun& run : runs::GoldenRuns()) {
        known.insert(run.name);
        if (GroupOf(run.kind) != group || (SANITIZED && !run.sanitizerShare)) continue;
        runs::GoldenVisits visits;
        const std::vector<runs::GoldenLine> lines = runs::PlayGoldenRun(run, &visits);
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
        const auto kept = keptVisits.find(run.name);
        if (!lines.empty()) {
            report += VisitDifferences(
                run.name, kept == keptVisits.end() ? runs::GoldenVisits{} : kept->second, visits);
        }
    }
    std::filesystem::current_path(startDir);
    for (const auto& [name, line] : fixture) {
        if (known.count(RunOfLine(name)) == 0 && GroupOfName(name) == group)
            report += name + ": in the fixture but no such run is played\n";
    }
    return report;
}

constexpr const char* HOW_TO_REWRITE =
    "If the change is meant to alter these battles, rewrite the fixture with `make golden` and say "
    "why in the commit message.";

TEST(GoldenBattlesTest, ComputerMatchesPlayAsTheFixtureRecords) {
    const std::string report = Differences(CPU_MATCHES);
    EXPECT_TRUE(report.empty()) << "Golden computer matches that differ:\n" << report << HOW_TO_REWRITE;
}

TEST(GoldenBattlesTest, RecordingsAndTheirPlaybacksPlayAsTheFixtureRecords) {
    const std::string report = Differences(RECORDINGS);
    EXPECT_TRUE(report.empty()) << "Golden recordings that differ:\n" << report << HOW_TO_REWRITE;
}

TEST(GoldenBattlesTest, RunsAimedAtTheFightersMovesPlayAsTheFixtureRecords) {
    const std::string report = Differences(AIMED_RUNS);
    EXPECT_TRUE(report.empty()) << "Golden drills, spars and knock-outs that differ:\n"
                                << report << HOW_TO_REWRITE;
}

// Every action id a fighter's action-run hook has a routine for is visited by some golden run,
// or is one of the few no match can reach. The visits are the fixture's, which the tests above
// hold to the runs; the routines are found by running each hook on every id, so a routine added
// later counts as soon as it exists. The sanitizer build plays only a share of the runs, which
// says nothing new about their visits: there the check is left to the release build.
TEST(GoldenBattlesTest, EveryRoutineAMatchCanReachIsRunByAGoldenRun) {
    if (SANITIZED) GTEST_SKIP() << "the golden runs' reach is checked in the release build";
    const std::map<std::string, runs::GoldenVisits> keptVisits = ReadVisits();
    std::string report;
    runs::GoldenVisits visits;
    for (const runs::GoldenRun& run : runs::GoldenRuns()) {
        const auto kept = keptVisits.find(run.name);
        if (kept == keptVisits.end()) {
            report += run.name + ": no visits in " + runs::GOLDEN_VISITS_FIXTURE + "\n";
            continue;
        }
        for (const auto& [code, ids] : kept->second) visits[code] |= ids;
    }
    const std::string dataDir = harness::GameDataDir();
    ASSERT_FALSE(dataDir.empty()) << "the stand-in game data is missing (build the game_data target)";
    const std::filesystem::path startDir = std::filesystem::current_path();
    std::filesystem::current_path(dataDir);
    std::vector<runs::FighterReach> reach;
    const bool probed = runs::GoldenReach(visits, &reach);
    std::filesystem::current_path(startDir);
    ASSERT_TRUE(probed) << "the fighters' routines could not be found (see the messages above)";

    std::map<std::string, std::set<int32_t>> outOfReach;
    for (const runs::UnreachableRoutine& routine : runs::UnreachableRoutines()) {
        outOfReach[routine.code].insert(routine.id);
    }
    for (const runs::FighterReach& fighter : reach) {
        const std::set<int32_t>& listed = outOfReach[fighter.code];
        for (int32_t id : fighter.unreached) {
            if (listed.count(id) == 0) {
                report += fighter.code + " " + std::to_string(id) + ": a routine no golden run reaches\n";
            }
        }
        for (int32_t id : listed) {
            const auto& routines = fighter.routines;
            const auto& unreached = fighter.unreached;
            if (std::find(routines.begin(), routines.end(), id) == routines.end()) {
                report +=
                    fighter.code + " " + std::to_string(id) + ": listed as out of reach but has no routine\n";
            } else if (std::find(unreached.begin(), unreached.end(), id) == unreached.end()) {
                report += fighter.code + " " + std::to_string(id) +
                          ": listed as out of reach but a golden run reaches it\n";
            }
        }
    }
    EXPECT_TRUE(report.empty())
        << report
        << "Aim a golden run at each (tools/runs/drill.cpp, tools/runs/golden.cpp), or list an "
           "id no match can reach, with why, in runs::UnreachableRoutines; then `make golden`.";
}

}  // namespace
