// The golden battles: a fixed set of computer matches and seeded random-key recordings (each
// played back from its file image), every fighter in them, each boiled down to one digest of
// every frame's state hash and its result line. tests/golden/battles.txt holds what they gave
// when last written; the test suite plays them again and names any that differ.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "tools/runs/battle_runs.h"

namespace runs {

enum GoldenKind {
    GOLDEN_CPU_MATCH,
    GOLDEN_RECORDING,
    GOLDEN_DRILL,
    GOLDEN_GAUGE_MATCH,
    GOLDEN_KNOCKOUT,
    GOLDEN_SPAR
};

struct GoldenRun {
    std::string name;  // "mirror-kub-L2", "pair-kub-dov-L0", "rec-kub-dov"
    GoldenKind kind;
    std::string codes[2];
    int cpuLevel;  // computer matches
    int stage;
    uint32_t seed;  // the game's generator (matches) or the keys' generator (recordings)
    // Also played in the sanitizer build, where the whole set would take ten times as long:
    // every fighter's level-1 pair, every fourth recording, and one run of each aimed kind.
    bool sanitizerShare;
    int frames = 0;  // where a gauge match or a knock-out is cut off
};

// Every fighter in a mirror and against another fighter at each computer level, and a recording
// with every fighter a person can pick on either side.
std::vector<GoldenRun> GoldenRuns();

// What a run gave. A recording gives two lines: its recording ("rec-...") and the playback of
// the record it wrote ("play-...").
struct GoldenLine {
    std::string name;
    uint64_t digest = 0;  // of every frame's state hash, in order
    std::string result;   // the run's result line
};

// The digest of no frames, and with one more frame's hash folded in (FNV-1a over its eight
// little-endian bytes).
constexpr uint64_t GOLDEN_DIGEST_START = 14695981039346656037ull;
uint64_t GoldenDigestStep(uint64_t digest, uint64_t frameHash);

// The action ids each fighter ran in the shown frames of one or more runs, by fighter code.
using GoldenVisits = std::map<std::string, ActionIds>;

// Plays a run in this process, in the game data folder already entered, adding what it visits to
// `visits` when one is given. An empty result means the game could not start or the codes name no
// fighter (the reason is on stderr).
std::vector<GoldenLine> PlayGoldenRun(const GoldenRun& run, GoldenVisits* visits = nullptr);

// "NAME DIGEST RESULT..." and back; comment lines (#) and blank lines are no golden line.
std::string GoldenLineText(const GoldenLine& line);
bool ParseGoldenLine(const std::string& text, GoldenLine* line);

// The fixture's path in the source tree, and its opening comment.
constexpr const char* GOLDEN_FIXTURE = "tests/golden/battles.txt";
std::string GoldenFixtureHeader();

// What each run visits, kept beside the fixture so the coverage is checked without playing every
// run again: "NAME CODE ID ID ..." for each fighter of a run, after an opening comment.
constexpr const char* GOLDEN_VISITS_FIXTURE = "tests/golden/visits.txt";
std::string GoldenVisitsHeader();
std::string GoldenVisitsText(const std::string& run, const GoldenVisits& visits);
// Adds a line's ids to visits[run][code]; false for a comment, a blank or a bad line.
bool ParseGoldenVisitsLine(const std::string& text, std::map<std::string, GoldenVisits>* visits);

// For one fighter, the action ids its action-run hook has a routine for (classed as quelvar-sim
// roster --routines classes them) and those of them no golden run visits.
struct FighterReach {
    std::string code;
    std::vector<int32_t> routines;
    std::vector<int32_t> unreached;
};
// Every fighter's reach by what `visits` holds, in roster order. Needs the game data folder
// entered; false with the reason on stderr.
bool GoldenReach(const GoldenVisits& visits, std::vector<FighterReach>* reach);
// "kub reached 82 of 83 unreached 92" ("unreached none" when every routine is reached).
std::string GoldenReachLine(const FighterReach& reach);

// A routine id that no match can reach, and why.
struct UnreachableRoutine {
    const char* code;
    int32_t id;
    const char* why;
};
const std::vector<UnreachableRoutine>& UnreachableRoutines();

}  // namespace runs
