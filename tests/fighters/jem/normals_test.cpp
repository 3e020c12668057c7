// jem's normals on the real pipeline: each one's length, the frames its attack is out and with
// which guard, how long it can be counter-hit, and the attack it declares; the throws hidden in
// 78 and 85; air C's second attack; the dash B's stocks.
#include <gtest/gtest.h>

#include <vector>

#include "fighters/jem/jem_test.h"
#include "fighters/toolkit/normal_move.h"

namespace jemtest {
namespace {

using rig::PrintTo;

// The move as its table gives it: step durations, active steps, the step the counter-hit state
// ends on, the first hit's damage and level, the frames that declare a hit, and its end.
struct NormalTiming {
    int32_t action;
    std::vector<int> durations;
    ActiveRange active;
    int counterHitBelow;
    uint16_t damage;
    uint8_t level;
    std::vector<int> hitSteps;
    bool air;
    int32_t next;
};

const NormalTiming TIMINGS[] = {
    {75, {6, 5, 7}, {1, 1, 3}, 2, 440, 2, {0}, false, ACT_STAND},
    {76, {4, 5, 2, 2, 11, 5, 5}, {2, 4, 3}, 5, 720, 4, {0}, false, ACT_STAND},
    {77, {4, 5, 4, 2, 2, 2, 20, 6, 6}, {4, 6, 3}, 6, 2000, 6, {0}, false, ACT_STAND},
    {78, {4, 5, 4, 2, 2, 2, 20, 6, 6}, {4, 6, 3}, 6, 2000, 6, {0}, false, ACT_STAND},
    {79, {6, 5, 6}, {1, 1, 2}, 2, 450, 2, {0}, false, ACT_CROUCH},  // low
    {80, {5, 5, 2, 2, 6, 6, 5, 5}, {3, 4, 3}, 5, 650, 4, {0}, false, ACT_CROUCH},
    {81, {6, 6, 2, 2, 15, 7}, {2, 2, 2}, 4, 1040, 6, {0}, false, ACT_CROUCH},  // low
    {82, {3, 4, 7, 8}, {2, 2, 5}, 3, 520, 3, {0}, true, ACT_AIRBORNE},
    {83, {2, 2, 2, 3, 3, 3, 5, 3, 25}, {5, 7, 5}, 8, 740, 4, {0}, true, ACT_AIRBORNE},
    {84, {5, 10, 2, 2, 2, 2, 5, 35}, {1, 6, 5}, 7, 800, 4, {0, 6}, true, ACT_AIRBORNE},
    {85, {5, 10, 2, 2, 2, 2, 5, 35}, {1, 6, 5}, 7, 800, 4, {0, 6}, true, ACT_AIRBORNE},
    {86, {3, 3, 3, 2, 3, 25}, {3, 4, 3}, 5, 500, 4, {0}, false, ACT_STAND},
    {87, {10, 7, 7, 3, 3, 4, 7}, {3, 4, 1}, 5, 960, 4, {0}, false, ACT_STAND},  // an overhead
    {88, {2, 4, 4, 2, 20, 5, 5, 5}, {3, 4, 3}, 5, 1020, 5, {0}, false, ACT_STAND},
};

class JemNormalTest : public JemMatch, public ::testing::WithParamInterface<NormalTiming> {};

TEST_P(JemNormalTest, RunsItsScriptWithItsActiveAndCounterHitFrames) {
    const NormalTiming& t = GetParam();
    const std::vector<int32_t> expectedFlags = ExpectedFlags(t.durations, {t.active});
    const NormalTrace trace = TraceNormal(t.action, t.air, expectedFlags.size() + 5);
    EXPECT_EQ(trace.flags, expectedFlags);
    EXPECT_EQ(trace.counterHit, ExpectedCounterHit(t.durations, t.counterHitBelow));
    EXPECT_EQ(trace.hitFrames, StepStarts(t.durations, t.hitSteps));
    EXPECT_EQ(trace.damage, t.damage);
    EXPECT_EQ(trace.level, t.level);
    EXPECT_EQ(trace.attackClass, 2);
    EXPECT_EQ(trace.endRequest, t.next);
}

INSTANTIATE_TEST_SUITE_P(Jem, JemNormalTest, ::testing::ValuesIn(TIMINGS), rig::PrintedName{});

// Air C's second attack is the stronger launcher; 85 is air C with the air throw's reach.
TEST(JemNormalTableTest, AirCDeclaresASecondStrongerAttackAtStepSix) {
    for (int32_t action : {ACT_AIR_C, ACT_AIR_C_DIR}) {
        const NormalMove* n = JemNormalFor(action);
        ASSERT_NE(n, nullptr);
        ASSERT_EQ(n->hits.size(), 2u);
        EXPECT_EQ(n->hits[1].step, 6);
        EXPECT_EQ(n->hits[1].attack.damage, 1280);
        EXPECT_EQ(n->hits[1].attack.reactions.air.kind, 23);
    }
    EXPECT_EQ(JemNormalFor(ACT_AIR_C_DIR)->throwReach.rangeX, 900);
    EXPECT_EQ(JemNormalFor(ACT_AIR_C_DIR)->throwReach.rangeY, 600);
    EXPECT_EQ(JemNormalFor(ACT_AIR_C_DIR)->throwReach.event, EVT_AIR_THROW);
    EXPECT_EQ(JemNormalFor(ACT_STAND_C_DIR)->throwReach.rangeX, 420);
    EXPECT_EQ(JemNormalFor(ACT_AIR_C)->throwReach.event, 0);
    EXPECT_EQ(JemNormalFor(ACT_COMMAND_NORMAL_1), nullptr);
}

using JemNormalsMatch = JemMatch;

// The throws of 78 and 85 reach only on the first frame.
TEST_F(JemNormalsMatch, TheThrowNormalsReachOnlyOnTheirFirstFrame) {
    struct Reach {
        int32_t action;
        bool air;
        int16_t gap;
        int32_t thrown;
    };
    for (const Reach& r :
         {Reach{ACT_STAND_C_DIR, false, 400, ACT_THROW}, {ACT_AIR_C_DIR, true, 850, ACT_AIR_THROW}}) {
        for (int late : {0, 1}) {
            Place(0, 5000);
            Place(1, late != 0 ? 12000 : static_cast<int16_t>(5000 + r.gap));
            if (r.air) {
                InTheAir(5000);
                P2().y = 5000;
                P2().airborne = 1;
                P2().motion = MotionRecord{0, -40, 0, 1, 0, MOTION_BALLISTIC};
                P2().action.current = ACT_AIRBORNE;
                ClearCancelWindow(&P2().cancelWindow);  // no ground slot open in the air
                P1().motion = MotionRecord{0, -40, 0, 1, 0, MOTION_BALLISTIC};
                P1().action.current = ACT_AIRBORNE;
                P1().action.requestB = r.action;
                ClearCancelWindow(&P1().cancelWindow);
            } else {
                Start(0, r.action);
            }
            harness::RunFrames(1);
            if (late != 0) {
                ASSERT_EQ(P1().action.current, r.action);
                P2().x = static_cast<int16_t>(P1().x + r.gap);  // in reach from the second frame on
                harness::RunFrames(1);
                EXPECT_EQ(P1().action.current, r.action);
                EXPECT_NE(P2().action.current, ACT_THROWN);
            } else {
                harness::RunFrames(1);
                EXPECT_EQ(P1().action.current, r.thrown) << "action " << r.action;
                EXPECT_EQ(P2().action.current, ACT_THROWN) << "action " << r.action;
            }
            harness::RunFrames(200);
            ASSERT_FALSE(Fatal());
        }
    }
}

// The dash B hops with one air-attack stock, throw-invulnerable while it flies.
TEST_F(JemNormalsMatch, TheDashBHopsWithOneAirAttackStock) {
    Place(0, 2000);
    Place(1, 9000);
    Start(0, ACT_DASH_B);
    harness::RunFrames(1);
    EXPECT_EQ(P1().stocks[0], 0);
    EXPECT_EQ(P1().stocks[1], 0);
    EXPECT_EQ(P1().stocks[2], 1);
    EXPECT_EQ(P1().stocks[3], 0);
    bool flew = false;
    RunWhile([this] { return P1().action.current == ACT_DASH_B; },
             [&](int) {
                 if (P1().airborne == 1) {
                     flew = true;
                     EXPECT_EQ(P1().throwInvuln, 1);
                 }
             },
             100);
    EXPECT_TRUE(flew);
    EXPECT_EQ(P1().y, STAGE_FLOOR);
}

// An air normal whose jump lands before its script ends lands at once (20).
TEST_F(JemNormalsMatch, AnAirNormalCutShortByTheFloorLandsAtOnce) {
    Place(0, 2000);
    Place(1, 8000);
    Fighter& f = P1();
    f.y = 7500;
    f.motion = MotionRecord{0, 10, 0, 5, 0, MOTION_BALLISTIC};
    f.action.current = ACT_AIRBORNE;
    f.action.requestB = ACT_AIR_B;
    ClearCancelWindow(&f.cancelWindow);
    const int frames = FramesIn(0, ACT_AIR_B, 100);
    EXPECT_GT(frames, 0);
    EXPECT_LT(frames, 10);
    EXPECT_EQ(f.action.current, ACT_LAND);
}

}  // namespace
}  // namespace jemtest
