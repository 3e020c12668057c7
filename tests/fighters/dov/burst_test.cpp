// Dov's bursts and its healing stance with the follow-up.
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

TEST_P(DovBurstTest, SpendsLocksGivesStocksAndLaunches) {
    const BurstCase& c = GetParam();
    Fighter* f = StartOn(ROSTER_DOV, c.action);
    f->superGauge = 3000;
    if (c.airborne) {
        f->y = 5000;
        SetMotion(f, 0, 10, 0, 1, MOTION_BALLISTIC);
    }
    RunActionFrame();
    EXPECT_EQ(f->superGauge, 2000);
    EXPECT_EQ(f->gaugeLock, 240);
    EXPECT_EQ(f->afterimageKind, 2);
    EXPECT_EQ(f->strikeInvuln, 1);
    EXPECT_EQ(f->action.requestA, c.next);
    const int16_t y = f->y;
    RunActionFrame();
    EXPECT_EQ(f->action.current, c.next);
    EXPECT_EQ(f->y - y, c.firstRise);
    const uint8_t stocks[4] = {1, 1, 1, 1};  // (2, 1, 1, 1), less the launch's air jump
    for (int s = 0; s < 4; ++s) EXPECT_EQ(f->stocks[s], stocks[s]);
    EXPECT_FALSE(Failed());
}

INSTANTIATE_TEST_SUITE_P(Dov, DovBurstTest, ::testing::ValuesIn(BURSTS), CaseName());

TEST(DovDSpecialTest, HealsThirtyFourAFrameThroughItsStepsTwoToThirteen) {
    Fighter* f = StartOn(ROSTER_DOV, ACT_D_SPECIAL);
    f->life = 5000;
    std::vector<int> followUpFrames;
    const int frames = FramesIn(ACT_D_SPECIAL, 300, [&](int frame) {
        if (f->cancelWindow.slots[CMD_D_SPECIAL] == 1) followUpFrames.push_back(frame);
    });
    EXPECT_EQ(frames, 13 * 5 + 55 + 5 + 5);
    EXPECT_EQ(f->life, 5000 + 110 * 34);
    // Slot 15 opens through step 1 (frames 6-10), and with the ground window on the last frame.
    EXPECT_EQ(followUpFrames, (std::vector<int>{6, 7, 8, 9, 10, 130}));
    EXPECT_EQ(f->action.current, ACT_STAND);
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

namespace dovtest {
namespace {

using rig::PrintTo;

// On the real pipeline: a slot the stance declares in one frame is read by the next frame's
// command walk, so D pressed on the stance's sixth to tenth frame finds slot 15 still closed
// until the frame after the first one that opened it.
class DovWindowTest : public DovMatch {};

TEST_F(DovWindowTest, ASlotDeclaredInAFrameOpensForTheNextFramesWalk) {
    const struct {
        int pressFrame;
        bool followsUp;
    } cases[] = {{6, false}, {7, true}, {11, true}, {12, false}};
    for (const auto& c : cases) {
        Start(0, ACT_D_SPECIAL);
        for (int frame = 1; frame < c.pressFrame; ++frame) harness::RunFrames(1);
        ASSERT_EQ(P1().action.current, ACT_D_SPECIAL);
        harness::SetKeys(0, {KEY_D});
        harness::RunFrames(1);
        harness::SetKeys(0, {});
        EXPECT_EQ(P1().action.current == ACT_D_SPECIAL_FOLLOW, c.followsUp) << "D on frame " << c.pressFrame;
        harness::RunUntil([this] { return P1().action.current == ACT_STAND; }, 300);
    }
}

}  // namespace
}  // namespace dovtest
