// Both sides linked and standing apart as the harness leaves them, with one-bit key masks and
// idle recognisers, for the input and command tests.
#pragma once

#include <gtest/gtest.h>

#include "app/game_state.h"
#include "battle/battle_record.h"
#include "battle/engine.h"
#include "support/battle_harness.h"

class InputRigTest : public ::testing::Test {
  protected:
    void SetUp() override {
        harness::ResetRecords(ROSTER_KUB_DATA, ROSTER_KUB_DATA);
        g_game.replayRecordSlot = REPLAY_SLOT_NONE;
        g_game.replayPlaySlot = REPLAY_SLOT_NONE;
        g_game.gameMode = MODE_VERSUS;
        g_game.subState = BATTLE_FIGHT;  // replay keys are read in fight frames only
        g_game.settings.cpuLevel = 2;
        for (int side = 0; side < 2; ++side) {
            PadConfig& pad = g_game.settings.pads[side];
            pad.device = side == 0 ? PAD_DEVICE_1 : PAD_DEVICE_2;
            for (int k = 0; k < PAD_KEY_COUNT; ++k) pad.keyMask[k] = 1u << k;
            Fighter& f = g_battle.fighters[side];
            f.stocks[2] = 1;
            for (CommandRecognizer& r : f.commands) r.stepTimer = 1;
        }
    }

    Fighter& P1() { return g_battle.fighters[0]; }
    Fighter& P2() { return g_battle.fighters[1]; }
    bool Failed() const { return g_game.exitStatus == EXIT_FATAL_CHECK; }

    // Plays one frame of logical keys (bit k = key k) for side 1 through the replay reader.
    void PadFrame(uint16_t keys) {
        g_game.gameMode = MODE_REPLAY;
        g_game.replayPlaySlot = 0;
        g_game.replay.p1Input[replayIndex_] = keys;
        g_game.replayFrame = static_cast<uint16_t>(replayIndex_);
        ReadPadInput(&g_game, &g_battle);
        ++replayIndex_;
    }

  private:
    int replayIndex_ = 0;
};

constexpr uint16_t Key(int k) {
    return static_cast<uint16_t>(1u << k);
}
