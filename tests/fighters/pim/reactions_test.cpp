// Pim's reactions on the real pipeline: the guard stun's switch and tap, and the launches of its
// own shape (stagger, wall bounce, spike). What every fighter of the family shares is tested with
// a row per fighter in tests/fighters/families/. Each event is delivered between frames with the
// knock-back the hit outcome would have written.
#include <gtest/gtest.h>

#include "fighters/pim/pim_test.h"

namespace pimtest {
namespace {

class PimReactionTest : public PimMatch {
  protected:
    void SetUp() override {
        PimMatch::SetUp();
        Place(0, 7000);
        Place(1, 8000);
    }
};

// Letting go of down turns the crouching stun into the standing one; the count goes on.
TEST_F(PimReactionTest, AStunSwitchedToStandingKeepsItsCount) {
    Deliver(EVT_GUARD_CROUCH, 300, 300, 0);
    EXPECT_EQ(P1().action.current, ACT_GUARD_CROUCH_STUN);
    harness::RunFrames(1);
    EXPECT_EQ(P1().action.current, ACT_GUARD_STAND_STUN);
    EXPECT_EQ(FramesInRange(ACT_GUARD_STAND_STUN, ACT_GUARD_CROUCH_STUN, 100), 13);
}

TEST_F(PimReactionTest, ATapDuringAGuardStunDropsTheGuard) {
    Deliver(EVT_GUARD_STAND, 600, 600, 0);
    harness::RunFrames(2);
    EXPECT_EQ(P1().guardFlags, GUARDF_STAND);
    P1().reactionWork[0] = 1;  // as the tap check marks it
    harness::RunFrames(1);
    EXPECT_EQ(P1().guardFlags, 0u);
    EXPECT_EQ(P1().action.current, ACT_GUARD_STAND_STUN);
}

TEST_F(PimReactionTest, AStaggerStandsStillThenFlies) {
    Deliver(EVT_LAUNCH_0 + 8, 300, 300, 4);
    const int16_t x = P1().x;
    harness::RunFrames(40);
    EXPECT_EQ(P1().x, x);
    EXPECT_EQ(P1().y, STAGE_FLOOR);
    EXPECT_EQ(P1().action.variant, 8);
    harness::RunFrames(20);
    EXPECT_EQ(P1().action.variant, 0);
    EXPECT_LT(P1().y, STAGE_FLOOR);
}

TEST_F(PimReactionTest, AWallBounceLaunchReboundsOnceFromTheWall) {
    Place(0, 700);
    Place(1, 1100);
    Deliver(EVT_LAUNCH_0 + 5, 400, 400, 4);
    ASSERT_EQ(P1().action.variant, 5);
    int rebounds = 0;
    RunWhile([this] { return P1().action.current == ACT_LAUNCHED && P1().action.step == 0; },
             [&](int) { rebounds += P1().action.variant == 2 && P1().motion.dx > 0 ? 1 : 0; }, 200);
    EXPECT_GE(rebounds, 1);
    EXPECT_EQ(P1().action.variant, 2);
}

TEST_F(PimReactionTest, ASpikeDrivesIntoTheFloorAndBouncesUp) {
    InTheAir(7200);
    Deliver(EVT_LAUNCH_0 + 11, 400, 400, 4);
    harness::RunFrames(1);
    EXPECT_EQ(P1().y, STAGE_FLOOR);
    harness::RunFrames(2);
    EXPECT_EQ(P1().action.variant, 0);
    EXPECT_LT(P1().y, STAGE_FLOOR);
}

}  // namespace
}  // namespace pimtest
