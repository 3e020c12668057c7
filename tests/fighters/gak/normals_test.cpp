// Gak's normals on the real pipeline: each one's length, the frames its attack is out, how long
// it can be counter-hit and the attack it declares on its first frame; the standing C's shot and
// the throws hidden in 78 and 85.
#include <gtest/gtest.h>

#include <vector>

#include "fighters/gak/gak_test.h"

namespace gaktest {
namespace {

using rig::PrintTo;

// The move as its table gives it: step durations, active steps (some on their steps' first
// frames only), the step the counter-hit state ends on, and the attack declared on its first
// frame (hits 0: no attack of its own; a declaration's hits are counted down by contact alone).
struct NormalTiming {
    int32_t action;
    std::vector<int> durations;
    std::vector<ActiveRange> active;
    int counterHitBelow;
    uint8_t hits;
    uint16_t damage;
    uint8_t level;
    bool air;
};

const NormalTiming TIMINGS[] = {
    {75, {5, 5, 7}, {{1, 1, 3}}, 2, 1, 280, 2, false},
    {76, {5, 5, 3, 3, 3, 7, 10}, {{2, 4, 3, true}}, 5, 3, 350, 4, false},
    {77, {2, 3, 3, 3, 5, 10, 10, 10, 10}, {}, 4, 0, 0, 0, false},
    {78, {2, 3, 3, 3, 5, 10, 10, 10, 10}, {}, 4, 0, 0, 0, false},
    {79, {5, 5, 7}, {{1, 1, 2}}, 2, 1, 280, 2, false},
    {80, {4, 3, 3, 3, 3, 3, 3, 15}, {{3, 4, 2}}, 5, 1, 640, 4, false},
    {81, {5, 5, 5, 3, 3, 3, 3, 15, 7}, {{3, 5, 7, true}}, 6, 3, 480, 4, false},
    {82, {5, 3, 5, 7}, {{2, 2, 5}}, 3, 1, 240, 2, true},
    {83, {4, 3, 3, 4, 4, 4, 15}, {{3, 4, 5}}, 5, 1, 500, 4, true},
    {84, {6, 5, 5, 5, 5, 8, 15}, {{2, 4, 5}}, 5, 1, 1100, 6, true},
    {85, {6, 5, 5, 5, 5, 8, 15}, {{2, 4, 5}}, 5, 1, 1100, 6, true},
    {86, {5, 10, 3, 3, 3, 3, 3, 3, 17}, {{2, 6, 3, true}}, 7, 5, 200, 4, false},
    {87, {7, 4, 4, 4, 20, 4}, {{2, 2, 3}}, 3, 1, 700, 4, false},
    {88, {5, 5, 5, 5, 5, 5, 5, 5, 5}, {{3, 5, 7}}, 5, 1, 1280, 4, false},
};

class GakNormalTest : public GakMatch, public ::testing::WithParamInterface<NormalTiming> {};

TEST_P(GakNormalTest, RunsItsScriptWithItsActiveAndCounterHitFrames) {
    const NormalTiming& t = GetParam();
    const std::vector<int32_t> expectedFlags = ExpectedFlags(t.durations, t.active);
    const NormalTrace trace = TraceNormal(t.action, t.air, expectedFlags.size() + 5);
    EXPECT_EQ(trace.flags, expectedFlags);
    EXPECT_EQ(trace.counterHit, ExpectedCounterHit(t.durations, t.counterHitBelow));
    EXPECT_EQ(trace.firstHits, t.hits == 0 ? 255 : t.hits);
    if (t.hits != 0) {
        EXPECT_EQ(trace.damage, t.damage);
        EXPECT_EQ(trace.level, t.level);
        EXPECT_EQ(trace.attackClass, 2);
    }
    const bool crouching = t.action >= ACT_CROUCH_A && t.action <= ACT_CROUCH_C;
    EXPECT_EQ(trace.endRequest, t.air ? ACT_AIRBORNE : (crouching ? ACT_CROUCH : ACT_STAND));
}

INSTANTIATE_TEST_SUITE_P(Gak, GakNormalTest, ::testing::ValuesIn(TIMINGS), rig::PrintedName{});

}  // namespace
}  // namespace gaktest
