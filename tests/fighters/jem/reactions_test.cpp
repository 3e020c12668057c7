// jem's reactions where they differ from the rest of the family: the hit stun's five pictures,
// the tap that gives up the guard, and the launches that lie, hang, rebound off a wall or bounce
// twice. The rules the family shares are in tests/fighters/families/.
#include <gtest/gtest.h>

#include <vector>

#include "fighters/jem/jem_test.h"

namespace jemtest {
namespace {

class JemReactionsMatch : public JemMatch {
  protected:
    void SetUp() override {
        JemMatch::SetUp();
        Place(0, 7000);
        Place(1, 8000);
    }
};

// K = 400 x 4: the five pictures change below K / 500, / 400, / 300 and / 200 (+ 2); 19 frames.
TEST_F(JemReactionsMatch, TheHitStunShowsFivePictures) {
    Deliver(EVT_HIT_0, 400, 400, 2);
    std::vector<int32_t> sprites;
    RunWhile([this] { return P1().action.current == ACT_HIT_STUN; },
             [&](int) {
                 if (P1().action.current == ACT_HIT_STUN) sprites.push_back(P1().sprite);
             },
             60);
    std::vector<int32_t> expected = {62, 62, 62, 62, 63, 64, 65, 65, 65};
    expected.resize(19, 66);
    EXPECT_EQ(sprites, expected);
}

// Neutral, then forward, during a guard stun: the guard is gone for the rest of the stun.
TEST_F(JemReactionsMatch, ATapInGuardStunGivesUpTheGuard) {
    Deliver(EVT_GUARD_STAND, 600, 600, 0);
    harness::RunFrames(1);
    EXPECT_EQ(P1().guardFlags, GUARDF_STAND);
    harness::SetKeys(0, {KEY_RIGHT});
    harness::RunFrames(1);
    harness::SetKeys(0, {});
    harness::RunFrames(1);
    ASSERT_EQ(P1().action.current, ACT_GUARD_STAND_STUN);
    EXPECT_EQ(P1().reactionWork[0], 1);
    EXPECT_EQ(P1().guardFlags, 0u);
}

// Variant 7 lies for its down time on its last picture and stands up without a knock-down.
TEST_F(JemReactionsMatch, TheSeventhLaunchLiesAndStandsWithoutAKnockdown) {
    Deliver(EVT_LAUNCH_0 + 7, 300, 300, 4);
    bool knockedDown = false;
    int lying = 0;
    RunWhile([this] { return P1().action.current == ACT_LAUNCHED; },
             [&](int) {
                 knockedDown = knockedDown || P1().action.current == ACT_KNOCKDOWN;
                 if (P1().action.current == ACT_LAUNCHED && P1().action.step == 2) {
                     ++lying;
                     EXPECT_EQ(P1().sprite, 75);
                     // The landing's frame is still airborne; the frames lying after it stand.
                     if (lying > 1) {
                         EXPECT_EQ(P1().airborne, 0);
                     }
                 }
             },
             200);
    EXPECT_FALSE(knockedDown);
    EXPECT_GT(lying, 0);
    EXPECT_EQ(P1().action.current, ACT_STAND);
}

// Variant 8 hangs jem in place for W = |kx| x 16 / 100 + 3 frames, then launches it as event 22.
TEST_F(JemReactionsMatch, TheEighthLaunchHangsForItsDownTime) {
    InTheAir(6000);
    Deliver(EVT_LAUNCH_0 + 8, 400, 400, 4);
    const int16_t x = P1().x;
    const int16_t y = P1().y;
    int held = 0;
    RunWhile([this] { return P1().action.variant == 8; },
             [&](int) {
                 if (P1().action.variant != 8) return;
                 ++held;
                 EXPECT_EQ(P1().x, x);
                 EXPECT_EQ(P1().y, y);
             },
             200);
    EXPECT_EQ(held + 1, 400 * 16 / 100 + 3);  // the last of them launches
    EXPECT_EQ(P1().action.variant, 0);
    EXPECT_EQ(P1().reactionWork[0], 400 * 4 / 100 + 3);
}

// Variant 5 against a wall rebounds once, flying on as variant 2.
TEST_F(JemReactionsMatch, TheFifthLaunchReboundsOffTheWallOnce) {
    Place(0, 900);
    Place(1, 1900);
    InTheAir(6000);
    Deliver(EVT_LAUNCH_0 + 5, 400, 400, 4);  // pushed left, into the wall
    std::vector<int32_t> variants;
    RunWhile([this] { return P1().action.current == ACT_LAUNCHED && P1().action.step == 0; },
             [&](int) {
                 if (variants.empty() || variants.back() != P1().action.variant)
                     variants.push_back(P1().action.variant);
             },
             300);
    EXPECT_EQ(variants, (std::vector<int32_t>{5, 2}));
}

// Variants 10 and 11 bounce off the floor once more as variant 0 before the usual bounce.
TEST_F(JemReactionsMatch, TheTenthAndEleventhLaunchesBounceTwice) {
    for (int32_t variant : {10, 11}) {
        Place(0, 7000);
        InTheAir(5000);
        Deliver(EVT_LAUNCH_0 + variant, 300, 300, 4);
        std::vector<int32_t> seen;
        RunWhile([this] { return P1().action.current == ACT_LAUNCHED; },
                 [&](int) {
                     const int32_t now = P1().action.current == ACT_LAUNCHED
                                             ? P1().action.step * 100 + P1().action.variant
                                             : -1;
                     if (now >= 0 && (seen.empty() || seen.back() != now)) seen.push_back(now);
                 },
                 400);
        EXPECT_EQ(seen, (std::vector<int32_t>{variant, 0, 100})) << "variant " << variant;
        EXPECT_EQ(P1().action.current, ACT_KNOCKDOWN);
        harness::RunFrames(100);
        ASSERT_FALSE(Fatal());
    }
}

}  // namespace
}  // namespace jemtest
