// Pim's movement and system actions on the real pipeline: intro lengths, jump stocks, the air
// state's speed bands, the back hop, the burst and the D special's heal and follow-up.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "battle/engine.h"
#include "fighters/pim/pim_test.h"

namespace pimtest {
namespace {

using PimMovementTest = PimMatch;

TEST_F(PimMovementTest, TheIntroIsLongerAgainstKubJemWoxAndYol) {
    for (const auto& [opponent, frames] :
         {std::pair<int32_t, int>{0, 195}, {2, 195}, {3, 195}, {11, 195}, {5, 190}, {8, 190}}) {
        Place(0, 7000);
        Place(1, 9000);
        harness::Battle().fighters[1].slot->character = opponent;
        // The opponent stands on, from the first step of its own stand.
        Start(1, ACT_STAND);
        Start(0, ACT_INTRO);
        harness::RunFrames(1);
        EXPECT_EQ(FramesIn(0, ACT_INTRO, 400) + 1, frames) << "against " << opponent;
        harness::Battle().fighters[1].slot->character = ROSTER_PIM;
    }
}

TEST_F(PimMovementTest, AGroundJumpLeavesTwoAirJumps) {
    Start(0, ACT_JUMP_START_FORWARD);
    harness::RunFrames(4);
    EXPECT_EQ(P1().action.current, ACT_AIRBORNE);
    EXPECT_EQ(P1().action.variant, 1);
    EXPECT_EQ(P1().stocks[0], 2);
    EXPECT_EQ(P1().stocks[2], 1);
}

TEST(PimAirStateTest, ShowsTheBandOfItsSpeed) {
    struct Band {
        int16_t dy;
        uint16_t box;
    };
    // Variant 0's boxes: -80 is still the fastest rise, -79 the next band, 0 the first fall.
    for (const Band& b : {Band{-80, 32}, Band{-79, 32}, Band{-40, 32}, Band{-39, 33}, Band{-1, 34},
                          Band{0, 34}, Band{20, 35}, Band{40, 36}}) {
        ResetPims();
        Fighter* f = &g_battle.fighters[0];
        f->action.current = ACT_AIRBORNE;
        f->y = 5000;
        f->motion = MotionRecord{0, b.dy, 0, 1, 0, MOTION_BALLISTIC};
        ResetDeclarations();
        AirborneAction(f, &f->action, PIM_TAP_DEFENCE);
        EXPECT_EQ(f->frameBox, b.box) << "dy " << b.dy;
    }
}

TEST_F(PimMovementTest, TheBackHopEndsOnItsSecondFrameOnTheGround) {
    Place(0, 7000);
    Place(1, 9000);
    Start(0, ACT_BACKDASH);
    int groundFrames = 0;
    int airFrames = 0;
    harness::RunFrames(1);
    RunWhile([this] { return P1().action.current == ACT_BACKDASH; },
             [&](int) {
                 if (P1().action.current != ACT_BACKDASH) return;
                 (P1().airborne == 1 ? airFrames : groundFrames) += 1;
             },
             100);
    EXPECT_GT(airFrames, 10);
    EXPECT_EQ(groundFrames, 2);  // the one before the hop is the first frame, run above
    EXPECT_LT(P1().x, 7000);
}

TEST_F(PimMovementTest, AGroundBurstSpendsItsGaugeAndAnAirJump) {
    P1().superGauge = 1500;
    Start(0, ACT_BURST);
    harness::RunFrames(3);
    EXPECT_EQ(P1().superGauge, 500);
    EXPECT_EQ(P1().action.current, ACT_AIRBORNE);
    EXPECT_EQ(P1().stocks[0], 2);
    EXPECT_EQ(P1().action.variant, 1);
}

TEST_F(PimMovementTest, TheDSpecialHealsTwentyFiveAFrameForNinetyFrames) {
    P1().life = 5000;
    P1().comboStartLife = 5000;
    Start(0, ACT_D_SPECIAL);
    harness::RunFrames(1);
    EXPECT_EQ(FramesIn(0, ACT_D_SPECIAL, 200) + 1, 115);
    EXPECT_EQ(P1().life, 5000 + 25 * 90);
}

// D again on the 6th to 10th frame of the D special cuts it into the follow-up.
TEST_F(PimMovementTest, TheFollowUpRunsOnTheSpecialsClock) {
    for (const auto& [pressFrame, followFrames] : {std::pair<int, int>{6, 9}, {10, 5}, {11, -1}}) {
        Start(0, ACT_D_SPECIAL);
        harness::RunFrames(pressFrame);
        harness::SetKeys(0, {KEY_A, KEY_B});  // A and B together are D
        harness::RunFrames(1);
        harness::SetKeys(0, {});
        if (followFrames < 0) {
            EXPECT_EQ(P1().action.current, ACT_D_SPECIAL);
        } else {
            ASSERT_EQ(P1().action.current, ACT_D_SPECIAL_FOLLOW) << "D on frame " << pressFrame + 1;
            EXPECT_EQ(FramesIn(0, ACT_D_SPECIAL_FOLLOW, 40) + 1, followFrames)
                << "D on frame " << pressFrame + 1;
        }
        harness::RunUntil([this] { return P1().action.current == ACT_STAND; }, 200);
    }
}

}  // namespace
}  // namespace pimtest

namespace pimtest {
namespace {

// Runs `frames` frames of pim's current action on bare records; the step after each.
std::vector<int32_t> StepsOver(int frames) {
    Fighter* f = &g_battle.fighters[0];
    std::vector<int32_t> steps;
    for (int i = 0; i < frames; ++i) {
        ResetDeclarations();
        PimActionRunHook(&g_battle, f);
        steps.push_back(f->action.step);
    }
    return steps;
}

TEST(PimScriptTest, TheStandPlaysItsFirstStepsOnceAndLoopsTheRest) {
    ResetPims();
    const std::vector<int32_t> steps = StepsOver(100);
    EXPECT_EQ(steps[17], 3);  // after 6 + 6 + 6 frames
    EXPECT_EQ(steps[16], 2);
    EXPECT_EQ(steps[57], 3);  // steps 3-10 last 40 frames, then step 3 again
    EXPECT_EQ(steps[56], 10);
    EXPECT_EQ(*std::min_element(steps.begin() + 17, steps.end()), 3);
    EXPECT_FALSE(Failed());
}

TEST(PimScriptTest, TheWinPoseHoldsItsLastStep) {
    ResetPims();
    g_battle.fighters[0].action.current = ACT_WIN_POSE;
    const std::vector<int32_t> steps = StepsOver(600);
    EXPECT_EQ(steps[19], 4);  // four steps of 5 frames
    EXPECT_EQ(steps.back(), 4);
    EXPECT_EQ(g_battle.fighters[0].sprite, 6);
    EXPECT_FALSE(Failed());
}

}  // namespace
}  // namespace pimtest
