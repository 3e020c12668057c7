// kub's reactions on the real pipeline where they have kub's own shape: the hit stun's pictures,
// the air recovery's wait, the knock-down's step forward as it rises, and the bursts. What every
// fighter of the family shares is tested with a row per fighter in tests/fighters/families/.
#include <gtest/gtest.h>

#include "fighters/kub/kub_test.h"

namespace kubtest {
namespace {

class KubReactionTest : public KubMatch {
  protected:
    void SetUp() override {
        KubMatch::SetUp();
        Place(0, 7000);
        Place(1, 8000);
    }
};

// The hit stun shows its second picture once the counter passes |kx| x F / 200 + 2.
TEST_F(KubReactionTest, AHitStunShowsItsSecondPictureForItsSecondHalf) {
    Deliver(EVT_HIT_0, 400, 400, 2);
    int first = 0;
    RunWhile([this] { return P1().action.current == ACT_HIT_STUN; },
             [&](int) { first += P1().sprite == 87 ? 1 : 0; }, 100);
    EXPECT_EQ(first, 10);  // 400 x 4 / 200 + 2
}

// Lying 27 frames, then a rise of four 5-frame steps, the third stepping forward 4 pixels a frame.
TEST_F(KubReactionTest, TheKnockdownRiseStepsForwardOnItsThirdPicture) {
    Start(0, ACT_KNOCKDOWN);
    int16_t xBefore = 0;  // the last frame of the second rising picture
    int16_t xAfter = 0;   // the first frame of the fourth
    RunWhile([&] { return xAfter == 0 || P1().action.current == ACT_KNOCKDOWN; },
             [&](int) {
                 if (P1().sprite == 99) xBefore = P1().x;
                 if (P1().sprite == 101 && xAfter == 0) xAfter = P1().x;
             },
             200);
    EXPECT_EQ(xAfter - xBefore, 5 * 40 * P1().facing);
    EXPECT_EQ(P1().action.current, ACT_STAND);
}

// The recovery waits for the down time: |kx| x 4 / 100 + 3 frames for event 22.
TEST_F(KubReactionTest, AnAirRecoveryWaitsForTheDownTime) {
    Deliver(EVT_LAUNCH_0, 600, 600, 2);
    harness::RunFrames(1);
    P1().action.requestB = ACT_LAUNCHED_RECOVER_BACK;
    const int frames = FramesIn(0, ACT_LAUNCHED_RECOVER_BACK, 100);
    EXPECT_EQ(frames + 1, 600 * 4 / 100 + 3);  // the frame before the choice, and the wait
    EXPECT_EQ(P1().action.current, ACT_AIR_RECOVER_BACK);
}

// The ground burst leaps forward (an air jump forward, variant 1), the air burst higher (17, 4).
TEST_F(KubReactionTest, TheBurstsLeapForward) {
    P1().superGauge = 2000;
    Start(0, ACT_BURST);
    harness::RunFrames(2);
    EXPECT_EQ(P1().action.current, ACT_AIR_JUMP_FORWARD);
    EXPECT_EQ(P1().action.variant, 1);
    harness::RunFrames(1);
    EXPECT_EQ(P1().action.current, ACT_AIRBORNE);
    EXPECT_GT(P1().motion.dx * P1().facing, 0);
    EXPECT_EQ(P1().superGauge, 1000);
    Start(0, ACT_BURST_AIR);
    harness::RunFrames(2);
    EXPECT_EQ(P1().action.current, ACT_LAUNCH_BURST);
    EXPECT_EQ(P1().action.variant, 4);
    EXPECT_EQ(P1().motion.dy, -192 + 6);
}

}  // namespace
}  // namespace kubtest
