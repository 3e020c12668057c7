// What the probes of the fighters' hooks share (quelvar-sim's roster and moves modes, the golden
// battles' coverage): a mirror match brought to its first fight frame, kept so each probe starts
// from the same records, and a way to keep expected failed checks off stderr.
#pragma once

#include <cstdint>
#include <string>

#include "app/game_state.h"
#include "battle/battle_record.h"

namespace runs {

// Every roster slot that is a fighter of its own: slot 12 holds slot 0's data and runs no code.
bool IsFighterSlot(int32_t slot);

// The headless game in the data folder from the records a fresh process has, sound off, default
// settings; false (said on stderr, prefixed with `mode`) when the folder cannot be entered or
// lacks the game's data.
bool StartProbeHeadless(const char* mode, const std::string& dataDir);

// The records of a moment of a battle, to come back to.
struct FightMoment {
    GameState game;
    BattleRecord battle;
    uint32_t random;
};
void SaveFightMoment(FightMoment* moment);
void RestoreFightMoment(const FightMoment& moment);

// A mirror match of the character up to its first fight frame, the computer on both sides (some
// fighters fight only under its control), kept for RestoreFightStart; false when it never got there.
bool ReachFight(int32_t character);
// The records as ReachFight left them.
void RestoreFightStart();

// Failed checks during a probe are expected: their stderr lines are kept out of the report.
class QuietStderr {
  public:
    QuietStderr();
    ~QuietStderr();
    QuietStderr(const QuietStderr&) = delete;
    QuietStderr& operator=(const QuietStderr&) = delete;

  private:
    int saved_;
};

}  // namespace runs
