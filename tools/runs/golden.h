// The golden battles: a fixed set of computer matches and seeded random-key recordings (each
// played back from its file image), every fighter in them, each boiled down to one digest of
// every frame's state hash and its result line. tests/golden/battles.txt holds what they gave
// when last written; the test suite plays them again and names any that differ.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace runs {

enum GoldenKind { GOLDEN_CPU_MATCH, GOLDEN_RECORDING };

struct GoldenRun {
    std::string name;  // "mirror-kub-L2", "pair-kub-dov-L0", "rec-kub-dov"
    GoldenKind kind;
    std::string codes[2];
    int cpuLevel;  // computer matches
    int stage;
    uint32_t seed;  // the game's generator (matches) or the keys' generator (recordings)
    // Also played in the sanitizer build, where the whole set would take ten times as long:
    // every fighter's level-1 pair and every fourth recording.
    bool sanitizerShare;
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

// Plays a run in this process, in the game data folder already entered. An empty result means
// the game could not start or the codes name no fighter (the reason is on stderr).
std::vector<GoldenLine> PlayGoldenRun(const GoldenRun& run);

// "NAME DIGEST RESULT..." and back; comment lines (#) and blank lines are no golden line.
std::string GoldenLineText(const GoldenLine& line);
bool ParseGoldenLine(const std::string& text, GoldenLine* line);

// The fixture's path in the source tree, and its opening comment.
constexpr const char* GOLDEN_FIXTURE = "tests/golden/battles.txt";
std::string GoldenFixtureHeader();

}  // namespace runs
