// Headless battles as the developer tools and the golden battles run them: computer-against-
// computer matches, and replay-mode matches recorded from pad bits or played back from a record.
// One copy of the set-up and the frame loop, so a tool's run and a test's run are the same battle.
#pragma once

#include <bitset>
#include <cstdint>
#include <functional>
#include <string>
#include <utility>

#include "app/game_state.h"
#include "battle/battle_record.h"
#include "battle/match_setup.h"

namespace runs {

// A battle carries state over from the one before it (see battle/state_hash.cpp): every run
// starts from the records a fresh process has, so runs in one process match runs on their own.
void ResetToFreshRecords();

// Changes into the folder holding the game data (an empty name: stays) and checks the data is
// there; false with the reason on stderr, naming `program`.
bool EnterDataFolder(const std::string& dataDir, const char* program);

// Starts the headless platform for computer matches from records as a fresh process has them:
// default settings, the sides on joypads 1 and 2, sound on, the game's generator seeded.
void StartCpuMatches(uint32_t seed);
// A match of two computer sides by roster slot, its rounds as the settings say.
MatchSetup CpuMatchSetup(int32_t p1, int32_t p2, int cpuLevel, int stage);

struct MatchResult {
    bool decided = false;  // the battle scene was left
    uint8_t winner = 0;
    int rounds = 0;
    int frames = 0;
    int32_t exitStatus = EXIT_RUNNING;
    uint64_t lastHash = 0;  // the state hash after the last frame
};
struct MatchFrameHooks {
    std::function<void()> before;          // before each frame
    std::function<void(int frame)> after;  // after it, with its number from 0
    std::function<bool()> finished;        // before each frame: true ends the run there
};
// Runs one match from its set-up until the battle scene is left, `maxFrames` frames have run or
// the hooks call it finished.
MatchResult RunCpuMatch(const MatchSetup& setup, int maxFrames, const MatchFrameHooks& hooks);
// "winner=p1 rounds=2 frames=3120 exit=0 hash=0123456789abcdef"
std::string MatchResultLine(const MatchResult& result);

// Starts the game itself headless for replay-mode matches: both sides on joypads 1 and 2, sounds
// loaded but never played. False when the game could not start.
bool StartReplayHeadless();
// As the replay menu prepares a recording into slot 0 (colours 0 and 1).
void PrepareRecording(int32_t p1, int32_t p2, int stage);
// As the replay menu prepares the playback of a record.
void PreparePlayback(const ReplayRecord& record);

// Both sides' pad bits for a frame of the run.
using PadSource = std::function<std::pair<int, int>(int frame)>;
// Every key but START (a pause would stop the recording), pressed at random from a generator of
// its own seeded with `seed`: the game's generator is the match's. Reads the pads' key masks
// from the settings, so call it once the game has started.
PadSource RandomKeys(uint32_t seed);

struct ReplayResult {
    int32_t exitStatus = EXIT_RUNNING;
    int frames = 0;
    int fightFrames = 0;
    bool ended = false;  // reached the match end
};
// Runs the replay-mode battle set up in g_game up to its match end (which is not run: it would
// write into the working folder's replay slots), or until `finished` says so. `afterFrame` is
// called after every frame, `shown` telling whether it was an intro, fight or round-out frame.
ReplayResult RunReplayMatch(const PadSource& pads, const std::function<void(bool shown)>& afterFrame,
                            const std::function<bool()>& finished = nullptr);

// Both sides' key words for the fight frame about to run, as a record holds them.
using KeyWordSource = std::function<std::pair<uint16_t, uint16_t>()>;
// Plays back the record set up in g_game (PreparePlayback) while the script writes it: before
// each fight frame, the key words `keys` gives go into the record at the frame's index, where the
// playback reads them. The record so written plays back as the same battle.
ReplayResult RunScriptedPlayback(const KeyWordSource& keys, const std::function<void(bool shown)>& afterFrame,
                                 const std::function<bool()>& finished);
// "exit=0 frames=10853 fight-frames=10800 ended=1"
std::string ReplayResultLine(const ReplayResult& result);

// A set of action ids, 1 to 119.
using ActionIds = std::bitset<ACTION_ID_LIMIT>;
// Called after a frame: adds each side's current action to its set when the frame left the
// battle showing the fight (intro, fight or round-out). The actions a run visits are these.
void NoteVisitedActions(ActionIds sides[2]);

}  // namespace runs
