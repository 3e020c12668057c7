#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "battle/battle_record.h"
#include "battle/engine.h"

namespace {

// Side 2 is the dummy, standing right of side 1 and facing it.
class TrainingDummyTest : public ::testing::Test {
  protected:
    void SetUp() override {
        std::memset(&g_game, 0, sizeof g_game);
        std::memset(&g_battle, 0, sizeof g_battle);
        g_game.exitStatus = EXIT_RUNNING;
        g_game.gameMode = MODE_TRAINING;
        g_game.replayRecordSlot = g_game.replayPlaySlot = REPLAY_SLOT_NONE;
        g_battle.roundIntroClock = -1;
        g_battle.roundWinner = WINNER_NONE;
        g_battle.roundEndClock = 0xFFFF;
        for (int side = 0; side < 2; ++side) {
            Fighter& f = g_battle.fighters[side];
            f.slot = &g_game.players[side];
            f.slot->character = 12;
            f.opponent = &g_battle.fighters[1 - side];
            f.y = STAGE_FLOOR;
            f.opponentDir = f.facing = side == 0 ? 1 : -1;
            f.action.current = ACT_STAND;
            f.attack.flags = 0;
        }
        g_game.players[1].cpuControlled = 1;
        for (CommandRecognizer& r : Dummy().commands) r.stepTimer = 1;
    }

    static Fighter& Dummy() { return g_battle.fighters[1]; }
    static Fighter& Player() { return g_battle.fighters[0]; }

    // One frame of the CPU driver; the dummy's held keys by name, and '*' before a press.
    static std::string Frame() {
        UpdateCpuInput(&g_game, &g_battle);
        const char* names[] = {"up", "down", "", "", "A", "B", "C",   "D",
                               "",   "",     "", "", "",  "",  "fwd", "back"};
        std::string s;
        for (int k : {+KEY_UP, +KEY_DOWN, +KEY_FORWARD, +KEY_BACK, +KEY_A, +KEY_B, +KEY_C, +KEY_D}) {
            if (Dummy().input.held[k]) s += std::string(Dummy().input.pressed[k] ? "*" : "") + names[k] + " ";
        }
        return s;
    }
};

TEST_F(TrainingDummyTest, RecoversInTheChosenDirectionWhenTheLaunchAllowsIt) {
    const char* expected[] = {"", "*up *D ", "*fwd *D ", "*D ", "*back *D "};
    for (int r = 1; r <= 4; ++r) {
        SetUp();
        g_battle.training[TRAIN_RECOVERY] = static_cast<uint8_t>(r);
        g_battle.training[TRAIN_REVERSAL] = 2;  // recovery comes first
        Dummy().action.current = ACT_LAUNCHED_RECOVER_UP;
        Dummy().reactionFrames = 2;
        EXPECT_EQ(Frame(), expected[r]) << "recovery " << r;
        EXPECT_EQ(Dummy().commands[19].ready, 0);
    }
}

TEST_F(TrainingDummyTest, TechsWithTheChosenReversalWhenNoAirRecoveryIsAllowed) {
    g_battle.training[TRAIN_RECOVERY] = 1;
    g_battle.training[TRAIN_REVERSAL] = 1;
    Dummy().action.current = ACT_LAUNCHED;
    Dummy().reactionFrames = 3;
    EXPECT_EQ(Frame(), "*D ");
    EXPECT_EQ(Dummy().commands[20].ready, 1);
    EXPECT_EQ(Dummy().commands[19].ready, 0);
    g_battle.training[TRAIN_REVERSAL] = 2;
    Frame();  // D was held: this frame releases it
    EXPECT_EQ(Frame(), "*D ");
    EXPECT_EQ(Dummy().commands[19].ready, 1);
    EXPECT_EQ(Dummy().commands[20].ready, 0);

    g_battle.training[TRAIN_REVERSAL] = 0;
    g_battle.training[TRAIN_STANCE] = 2;  // nothing else while launched
    Frame();
    EXPECT_EQ(Frame(), "");
}

TEST_F(TrainingDummyTest, EscapesThrowsOnlyWithRecoveryAndReversalSet) {
    Dummy().action.current = ACT_THROWN;
    g_battle.training[TRAIN_RECOVERY] = 3;
    g_battle.training[TRAIN_STANCE] = 2;
    EXPECT_EQ(Frame(), "*down ") << "recovery alone: the stance rule applies";
    g_battle.training[TRAIN_REVERSAL] = 2;
    EXPECT_EQ(Frame(), "*fwd *C ");
}

TEST_F(TrainingDummyTest, AutoGuardBlocksLowAgainstAGroundedAttackerAndHighAgainstAJump) {
    g_battle.training[TRAIN_AUTO_GUARD] = 1;
    EXPECT_EQ(Frame(), "") << "no threat, no guard";
    Player().attack.flags = ATTACKF_GUARD_STAND;
    EXPECT_EQ(Frame(), "*down *back ");
    Player().airborne = 1;
    EXPECT_EQ(Frame(), "back ");
    Player().airborne = 0;
    g_battle.training[TRAIN_STANCE] = 1;
    Frame();
    EXPECT_EQ(Frame(), "back ");
    g_battle.training[TRAIN_STANCE] = 3;
    EXPECT_EQ(Frame(), "*up back ");
    g_battle.training[TRAIN_AUTO_GUARD] = 0;
    EXPECT_EQ(Frame(), "up ") << "guard off: only the stance";
    EXPECT_EQ(g_game.exitStatus, EXIT_RUNNING);
}

TEST_F(TrainingDummyTest, TheCpuRowHandsTheDummyToItsCharactersRoutine) {
    g_battle.training[TRAIN_STANCE] = 2;
    EXPECT_EQ(Frame(), "*down ");
    g_battle.training[TRAIN_CPU] = 1;
    EXPECT_EQ(Frame(), "") << "slot 12 has no routine and stands idle";
}

}  // namespace
