// A fixture for a fighter's CPU routine on bare records: side 1 runs the routine against side 2,
// each run on fresh keys, and the test reads what it held, tapped and forced.
#pragma once

#include "support/fighter_rig.h"

namespace rig {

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
