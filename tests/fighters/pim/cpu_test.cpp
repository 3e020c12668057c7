// Pim's CPU routine under a seeded generator: which keys and commands its rules give.
#include <gtest/gtest.h>

#include "app/random.h"
#include "fighters/pim/pim_test.h"
#include "support/cpu_rig.h"

namespace pimtest {
namespace {

// The fixture binds CpuRoutineTest to pim's roster id and PimCpuRoutine, which each Think() call
// runs.
class PimCpuTest : public CpuRoutineTest {
  protected:
    PimCpuTest() : CpuRoutineTest(ROSTER_PIM, PimCpuRoutine) {}
};

TEST_F(PimCpuTest, AtLevelTwoACloseAttackIsAlwaysGuarded) {
    Distance(1500);
    Them()->attack.flags = 3;
    // Fifty seeds all give down-back, so guarding a close ground attack does not depend on the
    // draw.
    for (uint32_t seed = 1; seed <= 50; ++seed) {
        GameSeedRandom(seed);
        Think();
        EXPECT_TRUE(Held(KEY_DOWN) && Held(KEY_LEFT)) << "seed " << seed;  // down-back while facing right
    }
    // Against an airborne attacker the guard is back alone.
    Them()->airborne = 1;
    Think();
    EXPECT_TRUE(Held(KEY_LEFT));
    EXPECT_FALSE(Held(KEY_DOWN));  // no crouching under a jump-in
}

// What a hit-stunned close opponent should draw from pim's own action: a tapped key, row 6 forced,
// or nothing when both fields are -1.
struct ChainCase {
    int32_t own;
    int key;      // the tapped key, or -1
    int32_t row;  // the forced row, or -1
};

TEST_F(PimCpuTest, AtLevelTwoACloseOpponentInHitStunIsAlwaysChainedInto) {
    Distance(1500);
    Them()->action.current = ACT_HIT_STUN;
    const ChainCase cases[] = {{ACT_STAND_A, KEY_B, -1},     {ACT_CROUCH_A, KEY_B, -1},
                               {ACT_STAND_B, KEY_C, -1},     {ACT_STAND_C, -1, 6},
                               {ACT_SPECIAL1_LIGHT, -1, -1}, {ACT_STAND, KEY_A, -1}};
    for (const ChainCase& c : cases) {
        Me()->action.current = c.own;
        // The same seed 7 for each case, so the outcomes differ by pim's own action alone.
        GameSeedRandom(7);
        Think();
        // Only the case's key among A, B and C may be pressed; ACT_STAND_C forces row 6 instead,
        // and the light special gets nothing.
        for (int key : {KEY_A, KEY_B, KEY_C}) EXPECT_EQ(Pressed(key), key == c.key) << "own " << c.own;
        EXPECT_EQ(Forced(6), c.row == 6) << "own " << c.own;
    }
}

TEST_F(PimCpuTest, ALaunchedCpuRecoversEveryWayAndTapsD) {
    Me()->action.current = ACT_LAUNCHED;
    Me()->reactionFrames = 2;
    int up = 0, back = 0, forward = 0, none = 0;
    GameSeedRandom(3);
    // 400 thinks from one seed; an even split of the four choices gives about 100 each, and 60 to
    // 140 allows for the draw.
    for (int i = 0; i < 400; ++i) {
        Think();
        EXPECT_TRUE(Pressed(KEY_D));
        up += Held(KEY_UP);
        back += Held(KEY_LEFT);
        forward += Held(KEY_RIGHT);
        none += !Held(KEY_UP) && !Held(KEY_LEFT) && !Held(KEY_RIGHT);
    }
    for (int count : {up, back, forward, none}) {
        EXPECT_GT(count, 60);  // about one time in four each
        EXPECT_LT(count, 140);
    }
    Me()->reactionFrames = 4;  // no air recovery: a tech input instead
    Think();
    // Exactly one of rows 19 and 20 is forced.
    EXPECT_TRUE(Forced(19) != Forced(20));
    EXPECT_TRUE(Pressed(KEY_D));
}

TEST_F(PimCpuTest, AThrownCpuTriesToEscapeOneTimeInTwenty) {
    Me()->action.current = ACT_THROWN;
    int tries = 0;
    GameSeedRandom(11);
    // 2000 thinks at one in twenty give about 100 tries, hence the 60 to 140 bounds; every try
    // pairs C with forward.
    for (int i = 0; i < 2000; ++i) {
        Think();
        if (Pressed(KEY_C)) {
            ++tries;
            EXPECT_TRUE(Held(KEY_RIGHT));
        }
    }
    EXPECT_GT(tries, 60);
    EXPECT_LT(tries, 140);
}

TEST_F(PimCpuTest, ARunningCpuFarAwayKeepsRunning) {
    Distance(4500);
    Me()->action.current = ACT_DASH;
    // Thirty seeds at distance 4500 while dashing each keep forward held.
    for (uint32_t seed = 1; seed <= 30; ++seed) {
        GameSeedRandom(seed);
        Think();
        EXPECT_TRUE(Held(KEY_RIGHT)) << "seed " << seed;
    }
}

TEST_F(PimCpuTest, AtMiddleRangeAnAttackIsAnsweredWithTheGaugeStrikeOnlyWithGauge) {
    Distance(3000);
    Them()->attack.flags = 3;
    int strikes = 0;
    GameSeedRandom(5);
    for (int i = 0; i < 1000; ++i) {
        // Gauge is set back to 1000 before each think, so every pass has enough for the strike.
        Me()->superGauge = 1000;
        Think();
        strikes += Forced(8);
        // Each pass either forces row 8 or guards back.
        EXPECT_TRUE(Forced(8) || Held(KEY_LEFT));
    }
    EXPECT_GT(strikes, 8);  // one time in fifty
    EXPECT_LT(strikes, 40);
    // At 999, one under the 1000 the gauge rows in the command table need, row 8 must not be
    // forced in 200 thinks.
    Me()->superGauge = 999;
    for (int i = 0; i < 200; ++i) {
        Think();
        EXPECT_FALSE(Forced(8));
    }
}

}  // namespace
}  // namespace pimtest
