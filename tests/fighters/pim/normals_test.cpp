// Pim's normals on the real pipeline: each one's length, the frames its attack is out, how long
// it can be counter-hit, and the attack it declares; and the throw hidden in 78.
#include <gtest/gtest.h>

#include <vector>

#include "fighters/pim/pim_test.h"

namespace pimtest {
namespace {

using rig::PrintTo;

// The move as its table gives it: step durations, active steps, the step the counter-hit state
// ends on, the first hit's damage and level, and the steps whose first frame declares a hit.
struct NormalTiming {
    int32_t action;
    std::vector<int> durations;
    std::vector<ActiveRange> active;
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

class PimNormalTest : public PimMatch, public ::testing::WithParamInterface<NormalTiming> {};

TEST_P(PimNormalTest, RunsItsScriptWithItsActiveAndCounterHitFrames) {
    const NormalTiming& t = GetParam();
    const std::vector<int32_t> expectedFlags = ExpectedFlags(t.durations, t.active);
    const NormalTrace trace = TraceNormal(t.action, t.air, expectedFlags.size() + 5);
    EXPECT_EQ(trace.flags, expectedFlags);
    EXPECT_EQ(trace.counterHit, ExpectedCounterHit(t.durations, t.counterHitBelow));
    EXPECT_EQ(trace.hitFrames, StepStarts(t.durations, t.hitSteps));
    EXPECT_EQ(trace.damage, t.damage);
    EXPECT_EQ(trace.level, t.level);
    EXPECT_EQ(trace.attackClass, 2);
    const bool crouching = t.action >= ACT_CROUCH_A && t.action <= ACT_CROUCH_C;
    EXPECT_EQ(trace.endRequest, t.air ? ACT_AIRBORNE : (crouching ? ACT_CROUCH : ACT_STAND));
}

INSTANTIATE_TEST_SUITE_P(Pim, PimNormalTest, ::testing::ValuesIn(TIMINGS), rig::PrintedName{});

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

}  // namespace
}  // namespace pimtest
