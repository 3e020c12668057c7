// The headless battle harness: sets up a match in g_game, runs frames of the real battle scene
// through the main loop's RunOneFrame, and reads the records, the picture and the sound log.
//
//   harness::Match match;                       // a MatchSetup plus the harness's own options
//   match.character[1] = ROSTER_PIM;            // side 2 plays pim ...
//   match.testFighter[1] = false;                // ... with its own code instead of the test fighter
//   harness::StartMatch(match);
//   harness::SetKeys(0, {KEY_RIGHT, KEY_A});     // side 1 holds right and A from the next frame
//   harness::RunFrames(60);
//   EXPECT_EQ(harness::Side(0).action.current, ACT_STAND_A);
//   harness::EndMatch();
#pragma once

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

#include "battle/battle_record.h"
#include "battle/match_setup.h"
#include "platform/headless/headless.h"

namespace harness {

struct Match : MatchSetup {
    uint32_t seed = 1;
    // The test fighter takes over each side's roster slot (character[side]); false runs the
    // slot's own hooks.
    bool testFighter[2] = {true, true};
    // Empty: the load sub-state is skipped and every image and sound handle of the battle is one
    // small stand-in, so the logic runs without asset files. Otherwise the folder holding dat/
    // and wav/ (GameDataDir() is the stand-in set of the build), which the match runs in.
    std::string dataDir;
};

// For tests of single operations, without the platform: zeroes g_battle and g_game, links both
// fighters to the two PlayerSlots (with the characters given) and to each other, and leaves them
// standing on the floor at 6600 and 9600 facing each other, alive, with full life and every
// per-frame declaration made (posture, motion, sprite, attack flags 0, defence, closed window).
void ResetRecords(int32_t character1 = ROSTER_KUB, int32_t character2 = ROSTER_KUB);

// One frame of a fighter's input given as an input mask, on a bare record: the direction bits
// held, the button bits pressed.
void SetInputMask(Fighter* fighter, uint8_t mask);

// The stand-in asset folder of the build, or "" when it has not been generated.
std::string GameDataDir();

// Installs the headless platform, sets up g_game (default settings, pads 1 and 2 for the sides),
// seeds the generator and enters the battle scene. Nothing of g_battle is cleared: as in the
// game, state carries over from the previous match.
void StartMatch(const Match& match);
// Gives back the slots the test fighter took and shuts the platform down.
void EndMatch();

// Pad bits of a side's device from the next frame on (the default key masks map them).
void SetPad(int side, int padBits);
// The same by logical keys (KEY_UP ... KEY_EXTRA5).
void SetKeys(int side, std::initializer_list<int> keys);
// Called before every frame with the count of frames run so far, to script input.
void SetInputScript(std::function<void(int frame)> script);

// Runs up to n frames of the main loop; stops after a frame that left the battle scene or set
// a non-zero exit status. Returns the frames run.
int RunFrames(int n);
// Runs until done() holds after a frame; returns the frames run, or -1 when maxFrames passed.
int RunUntil(const std::function<bool()>& done, int maxFrames);
// Runs until the battle reaches the sub-state, as RunUntil.
int RunUntilSubState(int32_t subState, int maxFrames);

BattleRecord& Battle();
Fighter& Side(int side);
int32_t SubState();
bool InBattle();
int32_t ExitStatus();
// Battle frames run since StartMatch, and the one whose end first showed EXIT_FATAL_CHECK (-1: none).
int FramesRun();
int FatalCheckFrame();
uint64_t StateHash();
const uint16_t* Picture();  // the last frame presented, 640 x 480 RGB565
const std::vector<headless::AudioEvent>& SoundLog();

}  // namespace harness
