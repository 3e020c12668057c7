// Pim's normals on the real pipeline: each one's length, the frames its attack is out, how long
// it can be counter-hit, and the attack it declares; and the throw hidden in 78.
#include <gtest/gtest.h>

#include <vector>

#include "fighters/pim/pim_test.h"

namespace pimtest {
namespace {

struct ActiveSteps {
    int first;
    int last;
    int32_t flags;
};

// The move as its table gives it: step durations, active steps, the step the counter-hit state
// ends on, the first hit's damage and level, and the steps whose first frame declares a hit.
struct NormalTiming {
    int32_t action;
    std::vector<int> durations;
    std::vector<ActiveSteps> active;
    int counterHitBelow;
    uint16_t damage;
    uint8_t level;
    bool air;
    std::vector<int> hitSteps;
};

const NormalTiming TIMINGS[] = {
    {75, {1, 2, 2, 2, 3, 3}, {{2, 3, 3}}, 4, 225, 2, false, {0}},
    {76,
     {1, 2, 2, 2, 5, 2, 2, 2, 2, 2, 2, 2, 2, 4, 4, 8},
     {{4, 4, 3}, {10, 12, 3}},
     13,
     420,
     4,
     false,
     {3, 9}},
    {77, {3, 3, 4, 4, 3, 3, 3, 4, 4, 4, 4, 4, 4, 4}, {{2, 2, 3}, {4, 4, 3}}, 7, 450, 4, false, {1, 3}},
    {78, {3, 3, 4, 4, 3, 3, 3, 4, 4, 4, 4, 4, 4, 4}, {{2, 2, 3}, {4, 4, 3}}, 7, 450, 4, false, {1, 3}},
    {79, {1, 2, 5, 2, 2}, {{2, 2, 2}}, 3, 165, 2, false, {0}},
    {80, {2, 2, 2, 2, 3, 3, 3, 3, 10, 3, 3}, {{4, 7, 3}}, 9, 250, 3, false, {4, 5, 6, 7}},
    {81,
     {8, 3, 2, 5, 3, 3, 3, 3, 3, 6, 6, 10},
     {{1, 2, 2}, {4, 8, 3}},
     11,
     600,
     6,
     false,
     {1, 4, 5, 6, 7, 8}},
    {82, {2, 2, 5, 5}, {{2, 2, 5}}, 3, 400, 2, true, {0}},
    {83, {2, 2, 2, 3, 3, 3, 3, 15, 5}, {{3, 6, 5}}, 7, 250, 4, true, {3, 4, 5, 6}},
    {84, {3, 6, 2, 2, 2, 2, 5, 35}, {{2, 3, 5}}, 5, 800, 4, true, {0}},
    {86, {15, 3, 5, 2, 2, 15}, {{2, 2, 1}}, 3, 400, 4, false, {0}},
    {87, {3, 3, 3, 2, 2, 15, 5, 5, 5, 5}, {{5, 5, 3}}, 6, 680, 6, false, {0}},
    {88, {5, 5, 3, 3, 3, 3, 5, 5, 5, 5, 5}, {{2, 3, 3}}, 6, 1580, 6, false, {0}},
    {89, {9, 9, 8, 6, 6, 7, 6, 6, 15}, {{3, 7, 3}}, 8, 1600, 6, false, {0}},
    {90, {3, 3, 3, 2, 2, 2, 5, 21, 5}, {{3, 7, 3}}, 8, 1800, 4, false, {0}},
    {91, {3, 3, 3, 3, 3, 3, 3, 3, 2, 2}, {{4, 5, 3}}, 8, 750, 4, false, {0}},
};

class PimNormalTest : public PimMatch, public ::testing::WithParamInterface<NormalTiming> {
  protected:
    // Side 1 far away so nothing lands; for air normals side 1 is put on a long, high flight.
    void Prepare(const NormalTiming& t) {
        Place(0, 2000);
        Place(1, 8000);
        if (t.air) {
            Airborne(0, 2000, -50, 1, t.action);
        } else {
            Start(0, t.action);
        }
    }
};

TEST_P(PimNormalTest, RunsItsScriptWithItsActiveAndCounterHitFrames) {
    const NormalTiming& t = GetParam();
    Prepare(t);
    std::vector<int32_t> expectedFlags;
    std::vector<int16_t> expectedCounterHit;
    for (int step = 0; step < static_cast<int>(t.durations.size()); ++step) {
        int32_t flags = 0;
        for (const ActiveSteps& a : t.active) {
            if (step >= a.first && step <= a.last) flags = a.flags;
        }
        for (int i = 0; i < t.durations[step]; ++i) {
            expectedFlags.push_back(flags);
            expectedCounterHit.push_back(step < t.counterHitBelow ? 1 : 0);
        }
    }
    std::vector<int> expectedHitFrames;
    int stepStart = 0;
    for (int step = 0; step < static_cast<int>(t.durations.size()); ++step) {
        for (int hitStep : t.hitSteps) {
            if (hitStep == step) expectedHitFrames.push_back(stepStart);
        }
        stepStart += t.durations[step];
    }
    std::vector<int32_t> flags;
    std::vector<int16_t> counterHit;
    std::vector<int> hitFrames;
    Fighter& f = P1();
    int32_t endRequest = 0;
    bool attackSeen = false;
    while (flags.size() < expectedFlags.size() + 5) {
        harness::RunFrames(1);
        if (f.action.current != t.action) break;
        if (f.attack.flags != 0 && !attackSeen) {
            attackSeen = true;
            EXPECT_EQ(f.attack.damage, t.damage);
            EXPECT_EQ(f.attack.hitLevel, t.level);
            EXPECT_EQ(f.attack.attackClass, 2);
        }
        // A declaration gives the attack a new hit; spend it so the next declaration shows.
        if (f.attack.hits == 1) hitFrames.push_back(static_cast<int>(flags.size()));
        f.attack.hits = 0;
        flags.push_back(f.attack.flags);
        counterHit.push_back(f.counterHitState);
        endRequest = t.air ? f.action.requestB : f.action.requestA;
    }
    EXPECT_EQ(flags, expectedFlags);
    EXPECT_EQ(counterHit, expectedCounterHit);
    EXPECT_EQ(hitFrames, expectedHitFrames);
    const bool crouching = t.action >= ACT_CROUCH_A && t.action <= ACT_CROUCH_C;
    EXPECT_EQ(endRequest, t.air ? ACT_AIRBORNE : (crouching ? ACT_CROUCH : ACT_STAND));
}

INSTANTIATE_TEST_SUITE_P(Pim, PimNormalTest, ::testing::ValuesIn(TIMINGS),
                         [](const auto& info) { return "action_" + std::to_string(info.param.action); });

using PimNormalsMatch = PimMatch;

// 92 holds its last step until it lands.
TEST_F(PimNormalsMatch, AirDownBEndsOnlyByLanding) {
    Place(0, 2000);
    Place(1, 8000);
    Fighter& f = P1();
    f.y = 1000;
    f.motion = MotionRecord{0, 0, 0, 1, 0, MOTION_BALLISTIC};
    f.action.current = ACT_AIRBORNE;
    Start(0, ACT_COMMAND_NORMAL_4);  // a request A, as its check proposes it
    const int frames = FramesIn(0, ACT_COMMAND_NORMAL_4, 300);
    EXPECT_GT(frames, 10);
    EXPECT_EQ(f.action.current, ACT_LAND);
    EXPECT_EQ(f.y, STAGE_FLOOR);
}

// Stand C in any direction tries a throw on its first frame only.
TEST_F(PimNormalsMatch, DirectedStandCThrowsOnlyOnItsFirstFrame) {
    Place(0, 7000);
    Place(1, 7400);
    Start(0, ACT_STAND_C_DIR);
    harness::RunFrames(2);
    EXPECT_EQ(P1().action.current, ACT_THROW);
    EXPECT_EQ(P2().action.current, ACT_THROWN);
}

TEST_F(PimNormalsMatch, DirectedStandCMissesAThrowAfterItsFirstFrame) {
    Place(0, 5000);
    Place(1, 9000);
    Start(0, ACT_STAND_C_DIR);
    harness::RunFrames(1);
    ASSERT_EQ(P1().action.current, ACT_STAND_C_DIR);
    P2().x = 5400;  // in range from the second frame on
    harness::RunFrames(1);
    EXPECT_EQ(P1().action.current, ACT_STAND_C_DIR);
    EXPECT_NE(P2().action.current, ACT_THROWN);
}

}  // namespace
}  // namespace pimtest
