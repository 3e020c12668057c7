// A zeroed training-mode battle: both sides linked, facing each other on the floor, side 2
// the computer-controlled dummy, round clocks idle.
#pragma once

#include <gtest/gtest.h>

#include <cstring>

#include "battle/battle_record.h"
#include "battle/engine.h"

class TrainingRigTest : public ::testing::Test {
  protected:
    void SetUp() override {
        std::memset(&g_game, 0, sizeof g_game);
        std::memset(&g_battle, 0, sizeof g_battle);
        g_game.exitStatus = EXIT_RUNNING;
        g_game.gameMode = MODE_TRAINING;
        g_game.soundEnabled = 0;  // no sound handles are loaded here
        g_game.replayRecordSlot = g_game.replayPlaySlot = REPLAY_SLOT_NONE;
        g_battle.roundIntroClock = -1;
        g_battle.roundWinner = WINNER_NONE;
        g_battle.roundEndClock = 0xFFFF;
        for (int side = 0; side < 2; ++side) {
            Fighter& f = g_battle.fighters[side];
            f.slot = &g_game.players[side];
            f.slot->character = ROSTER_KUB_DATA;
            f.opponent = &g_battle.fighters[1 - side];
            f.y = STAGE_FLOOR;
            f.opponentDir = f.facing = side == 0 ? 1 : -1;
            f.neutral = 255;
            f.action.current = ACT_STAND;
            for (CommandRecognizer& r : f.commands) r.stepTimer = 1;
        }
        g_game.players[1].cpuControlled = 1;
    }

    static Fighter& Player() { return g_battle.fighters[0]; }
    static Fighter& Dummy() { return g_battle.fighters[1]; }
};
