// A fixture for a fighter's CPU routine on bare records: side 1 runs the routine against side 2,
// each run on fresh keys, and the test reads what it held, tapped and forced.
#pragma once

#include <vector>

#include "app/random.h"
#include "support/fighter_rig.h"

namespace rig {

// One draw of the generator as CpuChance(n) at CPU level 2 takes it: a hit or a miss.
struct ChanceDraw {
    int32_t n;
    bool hit;
};

// A seed whose next draws come out as `draws`, in that order, so a test can force the outcome of
// each chance a routine reaches.
inline uint32_t SeedForDraws(const std::vector<ChanceDraw>& draws) {
    for (uint32_t seed = 1;; ++seed) {
        GameSeedRandom(seed);
        bool all = true;
        for (const ChanceDraw& draw : draws) {
            if ((GameRandom() % draw.n == 0) != draw.hit) {
                all = false;
                break;
            }
        }
        if (all) return seed;
    }
}

// The generator's state after `count` draws from `seed`, to tell how many draws a routine made.
// The generator is left as it was, so the result can be compared with GameRandomState() in one
// expression whatever order the two are evaluated in.
inline uint32_t StateAfterDraws(uint32_t seed, int count) {
    const uint32_t now = GameRandomState();
    GameSeedRandom(seed);
    for (int i = 0; i < count; ++i) GameRandom();
    const uint32_t after = GameRandomState();
    GameSetRandomState(now);
    return after;
}

using CpuRoutine = void (*)(BattleRecord* battle, Fighter* fighter);

class CpuRoutineTest : public ::testing::Test {
  protected:
    CpuRoutineTest(int32_t character, CpuRoutine routine) : character_(character), routine_(routine) {}
    void SetUp() override {
        ResetFighters(character_, character_);
        for (CommandRecognizer& r : Me()->commands) r.ready = 0;
    }
    Fighter* Me() { return &g_battle.fighters[0]; }
    Fighter* Them() { return &g_battle.fighters[1]; }
    void Distance(int16_t d) { Them()->x = static_cast<int16_t>(Me()->x + d); }
    // One run of the routine on fresh keys.
    void Think() {
        Me()->input = InputState{};
        for (CommandRecognizer& r : Me()->commands) r.ready = 0;
        routine_(&g_battle, Me());
    }
    bool Held(int key) { return Me()->input.held[key] != 0; }
    bool Pressed(int key) { return Me()->input.pressed[key] != 0; }
    bool Forced(int row) { return Me()->commands[row].ready != 0; }

  private:
    int32_t character_;
    CpuRoutine routine_;
};

}  // namespace rig
