// Gak's normals on the real pipeline: each one's length, the frames its attack is out, how long
// it can be counter-hit and the attack it declares on its first frame; the standing C's shot and
// the throws hidden in 78 and 85.
#include <gtest/gtest.h>

#include <vector>

#include "fighters/gak/gak_test.h"

namespace gaktest {
namespace {

struct Active {
    int first;
    int last;
    int32_t flags;
    bool firstTickOnly;
};

struct NormalTiming {
    int32_t action;
    std::vector<int> durations;
    std::vector<Active> active;
    int counterHitBelow;
    uint8_t hits;  // 0: no attack of its own
    uint16_t damage;
    uint8_t level;
    bool air;
};

const NormalTiming TIMINGS[] = {
    {75, {5, 5, 7}, {{1, 1, 3, false}}, 2, 1, 280, 2, false},
    {76, {5, 5, 3, 3, 3, 7, 10}, {{2, 4, 3, true}}, 5, 3, 350, 4, false},
    {77, {2, 3, 3, 3, 5, 10, 10, 10, 10}, {}, 4, 0, 0, 0, false},
    {78, {2, 3, 3, 3, 5, 10, 10, 10, 10}, {}, 4, 0, 0, 0, false},
    {79, {5, 5, 7}, {{1, 1, 2, false}}, 2, 1, 280, 2, false},
    {80, {4, 3, 3, 3, 3, 3, 3, 15}, {{3, 4, 2, false}}, 5, 1, 640, 4, false},
    {81, {5, 5, 5, 3, 3, 3, 3, 15, 7}, {{3, 5, 7, true}}, 6, 3, 480, 4, false},
    {82, {5, 3, 5, 7}, {{2, 2, 5, false}}, 3, 1, 240, 2, true},
    {83, {4, 3, 3, 4, 4, 4, 15}, {{3, 4, 5, false}}, 5, 1, 500, 4, true},
    {84, {6, 5, 5, 5, 5, 8, 15}, {{2, 4, 5, false}}, 5, 1, 1100, 6, true},
    {85, {6, 5, 5, 5, 5, 8, 15}, {{2, 4, 5, false}}, 5, 1, 1100, 6, true},
    {86, {5, 10, 3, 3, 3, 3, 3, 3, 17}, {{2, 6, 3, true}}, 7, 5, 200, 4, false},
    {87, {7, 4, 4, 4, 20, 4}, {{2, 2, 3, false}}, 3, 1, 700, 4, false},
    {88, {5, 5, 5, 5, 5, 5, 5, 5, 5}, {{3, 5, 7, false}}, 5, 1, 1280, 4, false},
};

class GakNormalTest : public GakMatch, public ::testing::WithParamInterface<NormalTiming> {
  protected:
    // Side 2 far away so nothing lands; an air normal starts on a long, high flight.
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

TEST_P(GakNormalTest, RunsItsScriptWithItsActiveAndCounterHitFrames) {
    const NormalTiming& t = GetParam();
    Prepare(t);
    std::vector<int32_t> expectedFlags;
    std::vector<int16_t> expectedCounterHit;
    for (int step = 0; step < static_cast<int>(t.durations.size()); ++step) {
        for (int tick = 0; tick < t.durations[step]; ++tick) {
            int32_t flags = 0;
            for (const Active& a : t.active) {
                if (step >= a.first && step <= a.last && (tick == 0 || !a.firstTickOnly)) flags = a.flags;
            }
            expectedFlags.push_back(flags);
            expectedCounterHit.push_back(step < t.counterHitBelow ? 1 : 0);
        }
    }
    std::vector<int32_t> flags;
    std::vector<int16_t> counterHit;
    Fighter& f = P1();
    int32_t endRequest = 0;
    while (flags.size() < expectedFlags.size() + 5) {
        harness::RunFrames(1);
        if (f.action.current != t.action) break;
        if (flags.empty()) {
            // The one declaration of the first frame, its hits counted down by contact alone.
            EXPECT_EQ(f.attack.hits, t.hits == 0 ? 255 : t.hits);
            if (t.hits != 0) {
                EXPECT_EQ(f.attack.damage, t.damage);
                EXPECT_EQ(f.attack.hitLevel, t.level);
                EXPECT_EQ(f.attack.attackClass, 2);
            }
        }
        flags.push_back(f.attack.flags);
        counterHit.push_back(f.counterHitState);
        endRequest = t.air ? f.action.requestB : f.action.requestA;
    }
    EXPECT_EQ(flags, expectedFlags);
    EXPECT_EQ(counterHit, expectedCounterHit);
    const bool crouching = t.action >= ACT_CROUCH_A && t.action <= ACT_CROUCH_C;
    EXPECT_EQ(endRequest, t.air ? ACT_AIRBORNE : (crouching ? ACT_CROUCH : ACT_STAND));
}

INSTANTIATE_TEST_SUITE_P(Gak, GakNormalTest, ::testing::ValuesIn(TIMINGS),
                         [](const auto& info) { return "action_" + std::to_string(info.param.action); });

}  // namespace
}  // namespace gaktest
