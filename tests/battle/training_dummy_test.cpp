/*
 * Drives the training dummy's computer input one frame at a time and checks which keys it holds
 * and presses. The cases are air recovery, teching with a reversal, throw escapes, auto guard and
 * the handover to a character's own routine. Each test starts from the rig's battle, with both
 * sides on kub's data slot and side 2 computer-controlled.
 */
#include <string>

#include "battle/training_rig.h"

namespace {

using TrainingDummyTest = TrainingRigTest;

// One frame of the CPU driver: the dummy's held keys by name, '*' before a press.
std::string Frame() {
    UpdateCpuInput(&g_game, &g_battle);
    const Fighter& dummy = g_battle.fighters[1];
    // Indexed by key constant; the blank names belong to keys the list below never reads.
    const char* names[] = {"up", "down", "", "", "A", "B", "C", "D", "", "", "", "", "", "", "fwd", "back"};
    std::string s;
    // The unary + turns each enum into int so they form one initializer list. The output follows
    // this order, not the order of the names table.
    for (int k : {+KEY_UP, +KEY_DOWN, +KEY_FORWARD, +KEY_BACK, +KEY_A, +KEY_B, +KEY_C, +KEY_D}) {
        if (dummy.input.held[k]) s += std::string(dummy.input.pressed[k] ? "*" : "") + names[k] + " ";
    }
    return s;
}

TEST_F(TrainingDummyTest, RecoversInTheChosenDirectionWhenTheLaunchAllowsIt) {
    const char* expected[] = {"", "*up *D ", "*fwd *D ", "*D ", "*back *D "};
    for (int r = 1; r <= 4; ++r) {
        // Restarts from a clean battle for each recovery choice; expected[0] is unused.
        SetUp();
        g_battle.training[TRAIN_RECOVERY] = static_cast<uint8_t>(r);
        g_battle.training[TRAIN_REVERSAL] = 2;  // recovery comes first
        Dummy().action.current = ACT_LAUNCHED_RECOVER_UP;
        Dummy().reactionFrames = 2;
        EXPECT_EQ(Frame(), expected[r]) << "recovery " << r;
        // Reversal 2 would ready command 19, as the next test shows, but the recovery takes the
        // frame instead.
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

// Against a grounded attack the dummy presses down and back. Against an airborne one it keeps back
// held and lets go of down. Stance 3 adds up on top of the guard.
TEST_F(TrainingDummyTest, AutoGuardBlocksLowAgainstAGroundedAttackerAndHighAgainstAJump) {
    g_battle.training[TRAIN_AUTO_GUARD] = 1;
    EXPECT_EQ(Frame(), "") << "no threat, no guard";
    Player().attack.flags = ATTACKF_GUARD_STAND;  // side 1 declares an attack
    EXPECT_EQ(Frame(), "*down *back ");
    Player().airborne = 1;
    EXPECT_EQ(Frame(), "back ");
    Player().airborne = 0;
    g_battle.training[TRAIN_STANCE] = 1;
    // The frame right after the stance change is not checked; the next one shows the settled hold.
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
    EXPECT_EQ(Frame(), "") << "kub's data slot has no routine and stands idle";
}

}  // namespace
