// Wox's CPU routine under a seeded generator: which keys and commands its rules give, in their
// order, and how often its chances come up.
#include <gtest/gtest.h>

#include <tuple>

#include "app/random.h"
#include "fighters/wox/wox_test.h"
#include "support/cpu_rig.h"

namespace woxtest {
namespace {

class WoxCpuTest : public CpuRoutineTest {
  protected:
    WoxCpuTest() : CpuRoutineTest(ROSTER_WOX, WoxCpuRoutine) {}
    void SetUp() override {
        CpuRoutineTest::SetUp();
        Them()->action.current = ACT_WALK_BACK;  // nothing any rule looks for
    }
    int ForcedRow() {
        for (int row = 0; row < COMMAND_COUNT; ++row) {
            if (Forced(row)) return row;
        }
        return -1;
    }
};

// At level 2 a close attack is guarded in 49 frames of 50 and answered otherwise: here by the
// super from the air state with 3000 gauge, else by the gauge 623 with 1000.
TEST_F(WoxCpuTest, AtLevelTwoACloseAttackIsGuardedOrAnswered) {
    Distance(1500);
    Them()->attack.flags = 3;
    for (const auto& [own, gauge, answer] :
         {std::tuple<int32_t, uint16_t, int>{ACT_AIRBORNE, 3000, 51}, {ACT_STAND, 3000, 15}}) {
        Me()->action.current = own;
        Me()->superGauge = gauge;
        int guards = 0;
        int answers = 0;
        GameSeedRandom(5);
        for (int i = 0; i < 2000; ++i) {
            Think();
            if (Held(KEY_LEFT) && Held(KEY_DOWN)) ++guards;
            if (Forced(answer)) ++answers;
        }
        EXPECT_GT(guards, 1900);
        EXPECT_GT(answers, 0);
        EXPECT_LT(answers, own == ACT_AIRBORNE ? 80 : 20);  // the gauge answer also needs a chance of 10
    }
}

struct ChainCase {
    int32_t own;
    uint16_t gauge;
    int key;  // the tapped key, or -1
    int row;  // the forced row, or -1
};

// At level 2 an opponent in hit stun close by is always chained into, by what is running.
TEST_F(WoxCpuTest, ACloseOpponentInHitStunIsChainedByWhatRuns) {
    Distance(1500);
    Them()->action.current = ACT_HIT_STUN;
    const ChainCase cases[] = {
        {ACT_STAND_A, 0, KEY_B, -1}, {ACT_CROUCH_A, 0, KEY_B, -1}, {ACT_AIR_A, 0, KEY_B, -1},
        {ACT_STAND_B, 0, KEY_C, -1}, {ACT_AIR_B, 0, KEY_C, -1},    {ACT_STAND_C, 0, -1, 6},
        {ACT_AIR_C, 3000, -1, 51},   {ACT_AIR_C, 2999, -1, 6},     {ACT_STAND, 0, KEY_A, -1},
    };
    for (const ChainCase& c : cases) {
        Me()->action.current = c.own;
        Me()->superGauge = c.gauge;
        GameSeedRandom(7);
        Think();
        for (int key : {KEY_A, KEY_B, KEY_C}) EXPECT_EQ(Pressed(key), key == c.key) << "own " << c.own;
        EXPECT_EQ(ForcedRow(), c.row) << "own " << c.own;
    }
    // At middle range any other action crouches into B.
    Distance(3000);
    Me()->action.current = ACT_STAND;
    Think();
    EXPECT_TRUE(Held(KEY_DOWN) && Pressed(KEY_B));
}

// Launched, it answers as the shared routine does (a direction or a tech, and D).
TEST_F(WoxCpuTest, ALaunchedCpuTapsD) {
    for (int32_t current = ACT_LAUNCHED; current <= ACT_LAUNCHED_RECOVER_NEUTRAL; ++current) {
        Me()->action.current = current;
        Me()->reactionFrames = 4;
        Think();
        EXPECT_TRUE(Pressed(KEY_D));
        EXPECT_TRUE(Forced(19) != Forced(20));
    }
}

TEST_F(WoxCpuTest, AThrownCpuTriesToEscapeOneTimeInFive) {
    Me()->action.current = ACT_THROWN;
    int tries = 0;
    GameSeedRandom(11);
    for (int i = 0; i < 1000; ++i) {
        Think();
        if (Pressed(KEY_C)) {
            ++tries;
            EXPECT_TRUE(Held(KEY_RIGHT));
        }
    }
    EXPECT_GT(tries, 150);
    EXPECT_LT(tries, 250);
}

// Far away, walking or running, with nothing else to do, it keeps holding forward.
TEST_F(WoxCpuTest, FarAwayItKeepsGoing) {
    Distance(4500);
    for (int32_t own : {ACT_WALK_FORWARD, ACT_DASH}) {
        Me()->action.current = own;
        for (uint32_t seed = 1; seed <= 30; ++seed) {
            GameSeedRandom(seed);
            Think();
            EXPECT_TRUE(Held(KEY_RIGHT)) << "seed " << seed;
        }
    }
}

// The rules come in order: a close opponent in range of the throw, on the floor, is thrown one
// time in twenty; the same opponent standing one more time in ten dashes in.
TEST_F(WoxCpuTest, CloseByTheThrowComesBeforeTheDashAttack) {
    Distance(900);
    Them()->action.current = ACT_STAND;
    int throws = 0;
    int dashes = 0;
    GameSeedRandom(9);
    for (int i = 0; i < 2000; ++i) {
        Think();
        if (Held(KEY_RIGHT) && Pressed(KEY_C)) ++throws;
        if (Forced(1)) ++dashes;
        EXPECT_FALSE(Held(KEY_RIGHT) && Pressed(KEY_C) && Forced(1));
    }
    EXPECT_GT(throws, 60);  // 1 in 20
    EXPECT_LT(throws, 140);
    EXPECT_GT(dashes, 130);  // 19 in 20 of the rest, then 1 in 10
    EXPECT_LT(dashes, 250);
}

}  // namespace
}  // namespace woxtest
