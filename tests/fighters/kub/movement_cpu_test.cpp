// kub's intro and win pose on bare records, and its CPU routine under a seeded generator.
#include <gtest/gtest.h>

#include "app/random.h"
#include "fighters/kub/kub_test.h"

namespace kubtest {
namespace {

// Runs side 1's action until it requests the next; the frames that took, or -1.
int FramesUntilRequest(Fighter* f, int maxFrames) {
    for (int frame = 1; frame <= maxFrames; ++frame) {
        ResetDeclarations();
        KubActionRunHook(&g_battle, f);
        if (f->action.requestA != 0) return frame;
    }
    return -1;
}

// 30 + 100 + 25 frames, then 44 against kub, jem, wox and yol or 40 against the others, then 15.
TEST(KubMovementTest, TheIntroIsLongerAgainstKubJemWoxAndYol) {
    for (const auto& [opponent, frames] : {std::pair<int32_t, int>{0, 214}, {11, 214}, {5, 210}, {1, 210}}) {
        harness::ResetRecords(ROSTER_KUB, opponent);
        Fighter* f = &g_battle.fighters[0];
        f->action.current = ACT_INTRO;
        EXPECT_EQ(FramesUntilRequest(f, 400), frames) << "against " << opponent;
        EXPECT_EQ(f->action.requestA, ACT_STAND);
        EXPECT_FALSE(Failed());
    }
}

// The win pose's loop runs 179 frames, 109 after a perfect round, then its last picture stays.
TEST(KubMovementTest, TheWinPoseLoopIsShorterAtFullLife) {
    for (const auto& [life, loop] : {std::pair<uint16_t, int>{10000, 109}, {9999, 179}}) {
        ResetKubs();
        Fighter* f = &g_battle.fighters[0];
        f->life = life;
        f->action.current = ACT_WIN_POSE;
        int looping = 0;
        for (int frame = 0; frame < 400; ++frame) {
            ResetDeclarations();
            KubActionRunHook(&g_battle, f);
            looping += f->sprite >= 236 && f->sprite <= 241 ? 1 : 0;
            if (frame == 5) {
                EXPECT_EQ(f->voiceRequest, life == 10000 ? 27 : 26);
            }
        }
        EXPECT_EQ(looping, loop) << "life " << life;
        EXPECT_EQ(f->sprite, 242);
        EXPECT_EQ(f->cameraFocus, 1);
        EXPECT_EQ(f->action.requestA, 0);
        EXPECT_FALSE(Failed());
    }
}

// Every launch spends an air-jump stock: after a ground jump one air jump is left.
TEST(KubMovementTest, AGroundJumpLeavesOneAirJump) {
    ResetKubs();
    Fighter* f = &g_battle.fighters[0];
    f->action.current = ACT_JUMP_START_FORWARD;
    f->action.variant = 1;
    EXPECT_EQ(FramesUntilRequest(f, 10), -1);  // a request B
    EXPECT_EQ(f->action.requestB, ACT_JUMP_LAUNCH);
    EXPECT_EQ(f->stocks[0], 2);
    f->action.current = ACT_JUMP_LAUNCH;
    f->action.requestB = 0;
    ResetDeclarations();
    KubActionRunHook(&g_battle, f);
    EXPECT_EQ(f->stocks[0], 1);
    EXPECT_EQ(f->motion.dx, 41 * f->facing);
    EXPECT_EQ(f->motion.dy, -148);
    EXPECT_FALSE(Failed());
}

// ---- the CPU ------------------------------------------------------------------------------------

class KubCpuTest : public CpuRig {
  protected:
    KubCpuTest() : CpuRig(ROSTER_KUB, KubCpuRoutine) {}
};

// Launched, kub taps D on every frame at every level, with a tech when no air recovery is allowed.
TEST_F(KubCpuTest, ALaunchedCpuTapsDWithoutAChanceTest) {
    Me()->action.current = ACT_LAUNCHED_RECOVER_UP;
    for (uint8_t level : {0, 1, 2}) {
        g_game.settings.cpuLevel = level;
        for (uint32_t seed = 1; seed <= 20; ++seed) {
            GameSeedRandom(seed);
            Me()->reactionFrames = 3;
            Think();
            EXPECT_TRUE(Pressed(KEY_D)) << "level " << int(level);
            EXPECT_TRUE(Forced(19) != Forced(20));
        }
    }
}

// Thrown, kub escapes one time in two against kub, jem, wox and yol, one in 150 against the rest.
TEST_F(KubCpuTest, AThrownCpuEscapesFarMoreOftenAgainstSomeOpponents) {
    Me()->action.current = ACT_THROWN;
    for (const auto& [opponent, low, high] : {std::tuple<int32_t, int, int>{2, 900, 1100}, {5, 3, 30}}) {
        Them()->slot->character = opponent;
        GameSeedRandom(11);
        int tries = 0;
        for (int i = 0; i < 2000; ++i) {
            Think();
            if (Pressed(KEY_C)) {
                ++tries;
                EXPECT_TRUE(Held(KEY_RIGHT));
            }
        }
        EXPECT_GT(tries, low) << "against " << opponent;
        EXPECT_LT(tries, high) << "against " << opponent;
    }
}

// The first rule that matches decides: close up, an attack is answered (a 623 one time in fifty,
// else a guard) before the opponent's hit stun is chained into.
TEST_F(KubCpuTest, CloseUpAnAttackIsAnsweredBeforeAHitStunIsChained) {
    Distance(1500);
    Them()->attack.flags = 3;
    Them()->action.current = ACT_HIT_STUN;
    Me()->action.current = ACT_STAND_A;
    GameSeedRandom(5);
    int rushes = 0;
    for (int i = 0; i < 1000; ++i) {
        Think();
        const bool rush = Forced(13) || Forced(14);
        rushes += rush ? 1 : 0;
        EXPECT_TRUE(rush || (Held(KEY_DOWN) && Held(KEY_LEFT)));
        EXPECT_FALSE(Pressed(KEY_B));
    }
    EXPECT_GT(rushes, 8);
    EXPECT_LT(rushes, 40);
    Them()->attack.flags = 0;
    Think();
    EXPECT_TRUE(Pressed(KEY_B));  // now the chain: stand A into B
}

// Far away an attack is answered with the super only rarely, and only with 3000 gauge.
TEST_F(KubCpuTest, FarAwayTheSuperAnswersAnAttackOnlyRarely) {
    Distance(5000);
    Them()->attack.flags = 3;
    for (const auto& [gauge, low, high] : {std::tuple<uint16_t, int, int>{3000, 25, 80}, {2999, -1, 1}}) {
        Me()->superGauge = gauge;
        GameSeedRandom(9);
        int supers = 0;
        for (int i = 0; i < 1000; ++i) {
            Think();
            supers += Forced(48) ? 1 : 0;
        }
        EXPECT_GT(supers, low) << "gauge " << gauge;
        EXPECT_LT(supers, high) << "gauge " << gauge;
    }
}

}  // namespace
}  // namespace kubtest
