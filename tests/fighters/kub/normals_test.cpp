// kub's normals on the real pipeline: each one's length, the frames its attack is out and with
// which guard, how long it can be counter-hit, and the attack it declares; the throw hidden in
// 78; the dash attacks that end with their slide or hop; an air normal cut short by the floor.
#include <gtest/gtest.h>

#include <vector>

#include "fighters/kub/kub_test.h"

namespace kubtest {
namespace {

using rig::PrintTo;

// The move as its table gives it: step durations, active steps, the step the counter-hit state
// ends on, the hit's damage and level, and the action it hands back to.
struct NormalTiming {
    int32_t action;
    std::vector<int> durations;
    ActiveRange active;
    int counterHitBelow;
    uint16_t damage;
    uint8_t level;
    bool air;
    int32_t next;
};

const NormalTiming TIMINGS[] = {
    {75, {5, 5, 4}, {1, 1, 3}, 2, 420, 2, false, ACT_STAND},
    {76, {3, 4, 2, 3, 7, 7, 7}, {2, 3, 3}, 4, 600, 4, false, ACT_STAND},
    {77, {4, 5, 26, 2, 2, 4, 4, 4, 28, 6}, {4, 5, 3}, 6, 2400, 6, false, ACT_STAND},  // 85 frames
    {78, {4, 5, 26, 2, 2, 4, 4, 4, 28, 6}, {4, 5, 3}, 6, 2400, 6, false, ACT_STAND},
    {79, {5, 5, 7}, {1, 1, 2}, 2, 380, 2, false, ACT_CROUCH},  // low
    {80, {5, 5, 2, 2, 7, 7, 7}, {3, 4, 3}, 5, 600, 4, false, ACT_CROUCH},
    {81, {5, 6, 3, 3, 4, 7, 10, 13}, {4, 4, 2}, 5, 1100, 6, false, ACT_CROUCH},  // low
    {82, {6, 5, 7}, {1, 1, 5}, 2, 380, 2, true, ACT_AIRBORNE},
    {83, {5, 5, 2, 4, 5, 5, 5}, {2, 3, 5}, 4, 600, 4, true, ACT_AIRBORNE},
    {84, {6, 6, 4, 3, 3, 3, 3, 3, 3, 6, 6}, {3, 5, 5}, 7, 1100, 4, true, ACT_AIRBORNE},
    {89, {8, 8, 8, 3, 6, 9, 8}, {3, 4, 1}, 5, 600, 4, false, ACT_STAND},  // guarded standing only
    {90, {5, 5, 23, 12, 12, 7, 7, 7}, {3, 4, 3}, 5, 1200, 6, false, ACT_CROUCH},
};

class KubNormalTest : public KubMatch, public ::testing::WithParamInterface<NormalTiming> {};

TEST_P(KubNormalTest, RunsItsScriptWithItsActiveAndCounterHitFrames) {
    const NormalTiming& t = GetParam();
    const std::vector<int32_t> expectedFlags = ExpectedFlags(t.durations, {t.active});
    const NormalTrace trace = TraceNormal(t.action, t.air, expectedFlags.size() + 5);
    EXPECT_EQ(trace.flags, expectedFlags);
    EXPECT_EQ(trace.counterHit, ExpectedCounterHit(t.durations, t.counterHitBelow));
    EXPECT_EQ(trace.hitFrames, std::vector<int>{0});
    EXPECT_EQ(trace.damage, t.damage);
    EXPECT_EQ(trace.level, t.level);
    EXPECT_EQ(trace.attackClass, 2);
    EXPECT_EQ(trace.endRequest, t.next);
}

INSTANTIATE_TEST_SUITE_P(Kub, KubNormalTest, ::testing::ValuesIn(TIMINGS), rig::PrintedName{});

using KubNormalsMatch = KubMatch;

// The dash A and C hold their last step until their slide stops, and end on that frame.
TEST_F(KubNormalsMatch, TheDashAttacksEndOnTheFrameTheirSlideStops) {
    for (int32_t action : {ACT_DASH_A, ACT_DASH_C}) {
        Place(0, 2000);
        Place(1, 9000);
        Start(0, action);
        std::vector<int16_t> xs;
        RunWhile([&] { return xs.empty() || P1().action.current == action; },
                 [&](int) {
                     if (P1().action.current == action) xs.push_back(P1().x);
                 },
                 200);
        ASSERT_GT(xs.size(), 37u) << "action " << action;  // longer than its steps before the held one
        for (size_t i = 1; i + 1 < xs.size(); ++i) EXPECT_NE(xs[i], xs[i - 1]) << "frame " << i;
        EXPECT_EQ(xs[xs.size() - 1], xs[xs.size() - 2]) << "action " << action;
        EXPECT_EQ(P1().action.current, ACT_STAND);
        harness::RunFrames(10);
    }
}

// The dash B hops (airborne, throw-invulnerable while it flies) and ends as it lands.
TEST_F(KubNormalsMatch, TheDashBEndsWhereItsHopLands) {
    Place(0, 2000);
    Place(1, 9000);
    Start(0, ACT_DASH_B);
    harness::RunFrames(1);
    bool flew = false;
    RunWhile([this] { return P1().action.current != ACT_STAND; },
             [&](int) {
                 if (P1().action.current == ACT_DASH_B && P1().airborne == 1) {
                     flew = true;
                     EXPECT_EQ(P1().throwInvuln, 1);
                 }
                 if (P1().action.current == ACT_DASH_B) {
                     EXPECT_EQ(P1().stocks[0] + P1().stocks[2], 0);
                 }
             },
             200);
    EXPECT_TRUE(flew);
    EXPECT_EQ(P1().y, STAGE_FLOOR);
}

// An air normal whose jump lands before its script ends lands at once (20).
TEST_F(KubNormalsMatch, AnAirNormalCutShortByTheFloorLandsAtOnce) {
    Place(0, 2000);
    Place(1, 8000);
    Fighter& f = P1();
    f.y = 7500;
    f.motion = MotionRecord{0, 10, 0, 6, 0, MOTION_BALLISTIC};
    f.action.current = ACT_AIRBORNE;
    f.action.requestB = ACT_AIR_C;
    ClearCancelWindow(&f.cancelWindow);
    const int frames = FramesIn(0, ACT_AIR_C, 100);
    EXPECT_GT(frames, 0);
    EXPECT_LT(frames, 10);
    EXPECT_EQ(f.action.current, ACT_LAND);
}

}  // namespace
}  // namespace kubtest
