// A zeroed battle with both sides linked and standing apart, for the input and command tests.
#pragma once

#include <gtest/gtest.h>

#include <cstring>

#include "app/game_state.h"
#include "battle/battle_record.h"
#include "battle/engine.h"

class InputRigTest : public ::testing::Test {
  protected:
    void SetUp() override {
        std::memset(&g_game, 0, sizeof g_game);
        std::memset(&g_battle, 0, sizeof g_battle);
        g_game.replayRecordSlot = REPLAY_SLOT_NONE;
        g_game.replayPlaySlot = REPLAY_SLOT_NONE;
        g_game.gameMode = MODE_VERSUS;
        g_game.subState = BATTLE_FIGHT;  // replay keys are read in fight frames only
        g_game.settings.cpuLevel = 2;
        g_battle.roundIntroClock = -1;
        g_battle.roundWinner = WINNER_NONE;
        g_battle.roundEndClock = 0xFFFF;
        for (int side = 0; side < 2; ++side) {
            PlayerSlot& slot = g_game.players[side];
            slot.playerIndex = static_cast<uint8_t>(side);
            slot.character = 12;
            PadConfig& pad = g_game.settings.pads[side];
            pad.device = side == 0 ? PAD_DEVICE_1 : PAD_DEVICE_2;
            for (int k = 0; k < PAD_KEY_COUNT; ++k) pad.keyMask[k] = 1u << k;
            Fighter& f = g_battle.fighters[side];
            f.slot = &slot;
            f.opponent = &g_battle.fighters[1 - side];
            f.x = side == 0 ? 4000 : 6000;
            f.y = STAGE_FLOOR;
            f.opponentDir = side == 0 ? 1 : -1;
            f.facing = f.opponentDir;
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
