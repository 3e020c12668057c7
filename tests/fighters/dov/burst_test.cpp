// Dov's bursts, and the slot and place its healing stance hands the follow-up.
#include <gtest/gtest.h>

#include <vector>

#include "fighters/dov/dov_test.h"
#include "fighters/families/common_actions/common_test.h"

namespace dovtest {
namespace {

using rig::PrintTo;

using familytest::EffectsSince;
using familytest::FramesIn;
using familytest::StartOn;

struct BurstCase {
    const char* name;
    int32_t action;
    bool airborne;
    int32_t next;
    int16_t firstRise;  // the launch's first move up
};

const BurstCase BURSTS[] = {
    {"ground", ACT_BURST, false, ACT_AIR_JUMP_FORWARD, -172},
    {"air", ACT_BURST_AIR, true, ACT_LAUNCH_BURST, -225},
};

class DovBurstTest : public ::testing::TestWithParam<BurstCase> {};

// What the burst's frame spends and sets is in the roster's burst table; here the launch it hands
// over to.
TEST_P(DovBurstTest, TheLaunchRisesAndSpendsAnAirJump) {
    const BurstCase& c = GetParam();
    Fighter* f = StartOn(ROSTER_DOV, c.action);
    f->superGauge = 3000;
    if (c.airborne) {
        f->y = 5000;
        SetMotion(f, 0, 10, 0, 1, MOTION_BALLISTIC);
    }
    RunActionFrame();
    const int16_t y = f->y;
    RunActionFrame();
    EXPECT_EQ(f->action.current, c.next);
    EXPECT_EQ(f->y - y, c.firstRise);
    const uint8_t stocks[4] = {1, 1, 1, 1};  // (2, 1, 1, 1), less the launch's air jump
    for (int s = 0; s < 4; ++s) EXPECT_EQ(f->stocks[s], stocks[s]);
    EXPECT_FALSE(Failed());
}

INSTANTIATE_TEST_SUITE_P(Dov, DovBurstTest, ::testing::ValuesIn(BURSTS), CaseName());

// Slot 15 opens through step 1 (frames 6-10), and with the ground window on the last frame.
TEST(DovDSpecialTest, OpensTheFollowUpsSlotThroughStepOneAndOnItsLastFrame) {
    Fighter* f = StartOn(ROSTER_DOV, ACT_D_SPECIAL);
    std::vector<int> followUpFrames;
    FramesIn(ACT_D_SPECIAL, 300, [&](int frame) {
        if (f->cancelWindow.slots[CMD_D_SPECIAL] == 1) followUpFrames.push_back(frame);
    });
    EXPECT_EQ(followUpFrames, (std::vector<int>{6, 7, 8, 9, 10, 130}));
    EXPECT_FALSE(Failed());
}

TEST(DovDSpecialTest, TheFollowUpGoesOnFromTheStancesStepAndTick) {
    Fighter* f = StartOn(ROSTER_DOV, ACT_D_SPECIAL);
    for (int frame = 0; frame < 9; ++frame) RunActionFrame();
    EXPECT_EQ(f->knockbackY, 1);  // step 1
    EXPECT_EQ(f->knockbackX, 4);  // tick 4
    f->action.requestB = ACT_D_SPECIAL_FOLLOW;
    const uint8_t before = effectRingIndex;
    RunActionFrame();
    EXPECT_EQ(f->action.current, ACT_D_SPECIAL_FOLLOW);
    EXPECT_EQ(EffectsSince(before), (std::vector<int32_t>{84}));
    EXPECT_EQ(f->sprite, 30);
    const int frames = FramesIn(ACT_D_SPECIAL_FOLLOW, 50) + 1;
    EXPECT_EQ(frames, 1 + 5);
    EXPECT_EQ(f->action.current, ACT_STAND);
    EXPECT_EQ(f->life, 10000);
    EXPECT_FALSE(Failed());
}

}  // namespace
}  // namespace dovtest
