// jem's movement and system actions (intro, jumps, the heal, the win pose) and its CPU routine
// under a seeded generator.
#include <gtest/gtest.h>

#include <set>

#include "app/random.h"
#include "fighters/jem/jem_test.h"

namespace jemtest {
namespace {

// Runs side 1's action on bare records until it requests the next; the frames that took, or -1.
int FramesUntilRequest(Fighter* f, int maxFrames) {
    for (int frame = 1; frame <= maxFrames; ++frame) {
        ResetDeclarations();
        JemActionRunHook(&g_battle, f);
        if (f->action.requestA != 0 || f->action.requestB != 0) return frame;
    }
    return -1;
}

TEST(JemMovementTest, TheIntroRunsThirtyFourStepsOfFiveFrames) {
    ResetJems();
    Fighter* f = &g_battle.fighters[0];
    f->action.current = ACT_INTRO;
    EXPECT_EQ(FramesUntilRequest(f, 400), 170);
    EXPECT_EQ(f->action.requestA, ACT_STAND);
    EXPECT_FALSE(Failed());
}

// Every launch spends an air-jump stock: a ground jump leaves one air jump, and so does the air
// burst's drop.
TEST(JemMovementTest, AGroundJumpAndTheAirBurstLeaveOneAirJump) {
    for (int32_t start : {ACT_JUMP_START_FORWARD, ACT_BURST_AIR}) {
        ResetJems();
        Fighter* f = &g_battle.fighters[0];
        f->superGauge = 1000;
        f->action.current = start;
        f->action.variant = 1;
        if (start == ACT_BURST_AIR) {
            f->airborne = 1;
            f->y = 5000;
        }
        const int frames = FramesUntilRequest(f, 10);
        EXPECT_EQ(frames, start == ACT_BURST_AIR ? 1 : 4);
        EXPECT_EQ(f->stocks[0], 2);
        f->action.current = start == ACT_BURST_AIR ? ACT_LAUNCH_BURST : ACT_JUMP_LAUNCH;
        f->action.variant = start == ACT_BURST_AIR ? 4 : 1;
        f->action.requestA = f->action.requestB = 0;
        ResetDeclarations();
        JemActionRunHook(&g_battle, f);
        EXPECT_EQ(f->stocks[0], 1);
        EXPECT_EQ(f->motion.dy, start == ACT_BURST_AIR ? 69 : -138);
        EXPECT_FALSE(Failed());
    }
}

// In the air the tap defence answers only while an air-attack stock is left.
TEST(JemMovementTest, TheAirStateTapsOnlyWithAnAirAttackStock) {
    for (uint8_t stock : {0, 1}) {
        ResetJems();
        Fighter* f = &g_battle.fighters[0];
        f->airborne = 1;
        f->y = 5000;
        f->motion = MotionRecord{0, -20, 0, 5, 0, MOTION_BALLISTIC};
        f->action.current = ACT_AIRBORNE;
        f->stocks[2] = stock;
        ResetDeclarations();
        JemActionRunHook(&g_battle, f);
        EXPECT_EQ(f->tapDefendEnable, stock);
        EXPECT_FALSE(Failed());
    }
}

// The heal: 24 a frame over steps 3 to 17 (1800 in all) in a 104-frame move.
TEST(JemMovementTest, TheHealGivesEighteenHundredOverItsHundredAndFourFrames) {
    ResetJems();
    Fighter* f = &g_battle.fighters[0];
    f->life = 5000;
    f->action.current = ACT_D_SPECIAL;
    EXPECT_EQ(FramesUntilRequest(f, 200), 104);
    EXPECT_EQ(f->life, 6800);
    EXPECT_FALSE(Failed());
}

// Above 2500 life the win pose loops over its last two pictures; at 2500 or less its last holds.
TEST(JemMovementTest, TheWinPoseByLife) {
    for (const auto& [life, shown] :
         {std::pair<uint16_t, std::set<int32_t>>{2501, {245, 246}}, {2500, {246}}}) {
        ResetJems();
        Fighter* f = &g_battle.fighters[0];
        f->life = life;
        f->action.current = ACT_WIN_POSE;
        std::set<int32_t> late;
        for (int frame = 0; frame < 300; ++frame) {
            ResetDeclarations();
            JemActionRunHook(&g_battle, f);
            if (frame >= 280) late.insert(f->sprite);
        }
        EXPECT_EQ(late, shown) << "life " << life;
        EXPECT_EQ(f->cameraFocus, 1);
        EXPECT_EQ(f->action.requestA, 0);
        EXPECT_FALSE(Failed());
    }
}

// ---- the CPU ------------------------------------------------------------------------------------

class JemCpuTest : public CpuRig {
  protected:
    JemCpuTest() : CpuRig(ROSTER_JEM, JemCpuRoutine) {}
};

// Launched, jem taps D on every frame at every level, with a tech when no air recovery is allowed.
TEST_F(JemCpuTest, ALaunchedCpuTapsDPickingATechWithoutAnAirRecovery) {
    Me()->action.current = ACT_LAUNCHED;
    for (uint8_t level : {0, 1, 2}) {
        g_game.settings.cpuLevel = level;
        for (uint32_t seed = 1; seed <= 20; ++seed) {
            GameSeedRandom(seed);
            for (int32_t length : {2, 3}) {
                Me()->reactionFrames = length;
                Think();
                EXPECT_TRUE(Pressed(KEY_D)) << "level " << int(level);
                EXPECT_EQ(Forced(19) || Forced(20), length != 2);
            }
        }
    }
}

// During the super the CPU gives the inputs of stages 0 to 8 only: the super ends after stage 9.
TEST_F(JemCpuTest, TheSuperIsDrivenThroughStageEightOnly) {
    g_game.settings.cpuLevel = 2;
    Distance(1500);
    Them()->action.current = ACT_HIT_STUN;
    Me()->action.current = ACT_SUPER;
    const int expected[] = {KEY_A, KEY_A, KEY_B, KEY_B, KEY_C, KEY_C, KEY_C, KEY_C, KEY_C};
    for (int32_t stage = 0; stage <= 11; ++stage) {
        Me()->action.variant = stage;
        bool pressed = false;
        for (uint32_t seed = 1; seed <= 40 && !pressed; ++seed) {
            GameSeedRandom(seed);
            Think();
            pressed = Pressed(KEY_A) || Pressed(KEY_B) || Pressed(KEY_C);
            if (pressed && stage <= 8) {
                EXPECT_TRUE(Pressed(expected[stage])) << "stage " << stage;
                EXPECT_EQ(Held(KEY_RIGHT), stage == 8) << "stage " << stage;
            }
        }
        EXPECT_EQ(pressed, stage <= 8) << "stage " << stage;
    }
}

// The first rule that applies decides: close up, an attack is answered (a reversal one time in
// a hundred at level 2, else a guard) before the opponent's hit stun is chained into.
TEST_F(JemCpuTest, CloseUpAnAttackIsAnsweredBeforeAHitStunIsChained) {
    g_game.settings.cpuLevel = 2;
    Distance(1500);
    Them()->attack.flags = 3;
    Them()->action.current = ACT_HIT_STUN;
    Me()->action.current = ACT_STAND_A;
    GameSeedRandom(5);
    int reversals = 0;
    for (int i = 0; i < 2000; ++i) {
        Think();
        const bool reversal = Forced(13) || Forced(14) || Forced(15);
        reversals += reversal ? 1 : 0;
        EXPECT_TRUE(reversal || (Held(KEY_DOWN) && Held(KEY_LEFT)));
        EXPECT_FALSE(Pressed(KEY_A));
    }
    EXPECT_GT(reversals, 5);
    EXPECT_LT(reversals, 50);
    Them()->attack.flags = 0;
    Think();
    EXPECT_TRUE(Held(KEY_DOWN) && Pressed(KEY_A));  // now the chain: stand A into crouching A
}

// Far away a running jem keeps running when nothing earlier applies.
TEST_F(JemCpuTest, FarAwayARunKeepsRunning) {
    Distance(5000);
    Me()->action.current = ACT_DASH;
    for (uint32_t seed = 1; seed <= 50; ++seed) {
        GameSeedRandom(seed);
        Think();
        EXPECT_TRUE(Held(KEY_RIGHT));
    }
}

}  // namespace
}  // namespace jemtest
