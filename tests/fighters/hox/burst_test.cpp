// Hox's bursts and D special: what a burst spends and becomes, the healing stance's 2480 life, and
// D again early in the stance, read a frame after the stance opens slot 15, giving the follow-up.
#include <gtest/gtest.h>

#include <vector>

#include "fighters/hox/hox_test.h"

namespace hoxtest {
namespace {

using rig::PrintTo;

struct BurstCase {
    const char* name;
    int32_t action;
    int32_t next;
    uint8_t airJumps;  // stock 0 after the burst
};

const BurstCase BURSTS[] = {
    {"ground_becomes_a_dash", ACT_BURST, ACT_DASH, 1},
    {"air_becomes_the_burst_launch", ACT_BURST_AIR, ACT_LAUNCH_BURST, 2},
};

class HoxBurstTest : public ::testing::TestWithParam<BurstCase> {};

TEST_P(HoxBurstTest, SpendsItsGaugeAndHandsOver) {
    const BurstCase& c = GetParam();
    ResetHoxes();
    Fighter* f = &g_battle.fighters[0];
    f->superGauge = 1500;
    f->action.requestA = c.action;
    RunActionFrame();
    EXPECT_EQ(f->superGauge, 500);
    EXPECT_EQ(f->strikeInvuln, 1);
    EXPECT_EQ(f->stocks[0], c.airJumps);
    EXPECT_EQ(f->stocks[1], 0);
    AddSuperGauge(f, 100);
    EXPECT_EQ(f->superGauge, 500);  // the gain is locked
    RunActionFrame();
    EXPECT_EQ(f->action.current, c.next);
    EXPECT_FALSE(Failed());
}

INSTANTIATE_TEST_SUITE_P(Hox, HoxBurstTest, ::testing::ValuesIn(BURSTS), CaseName());

// 31 life a frame on the 80 frames of steps 5 to 12 (frames 10 to 89 from 0): 2480, and the stand
// after 126 frames.
TEST(HoxDSpecialTest, HealsAtMost2480) {
    ResetHoxes();
    Fighter* f = &g_battle.fighters[0];
    f->life = 5000;
    f->action.requestA = ACT_D_SPECIAL;
    int frames = 0;
    std::vector<int> healing;
    RunActionFrame();
    while (frames < 200 && f->action.current == ACT_D_SPECIAL) {
        ++frames;
        const uint16_t life = f->life;
        RunActionFrame();
        if (f->life != life) healing.push_back(frames);
    }
    EXPECT_EQ(frames, 126);
    EXPECT_EQ(f->life, 5000 + 2480);
    ASSERT_EQ(healing.size(), 80u);
    EXPECT_EQ(healing.front(), 10);
    EXPECT_EQ(f->action.current, ACT_STAND);
    EXPECT_FALSE(Failed());
}

using HoxDSpecialMatch = HoxMatch;

struct AgainCase {
    int pressFrame;  // the stance's frame (from 0) whose slot walk reads D
    bool follows;
};

// The stance opens slot 15 on its frames 5 to 9; the walk of the next frame reads it.
TEST_F(HoxDSpecialMatch, DAgainOnFramesSixToTenGivesTheFollowUpAndNoHeal) {
    for (const AgainCase& c :
         {AgainCase{5, false}, AgainCase{6, true}, AgainCase{10, true}, AgainCase{11, false}}) {
        Fighter& f = P1();
        f.life = 5000;
        Place(0, 3000);
        Place(1, 9000);
        Start(0, ACT_D_SPECIAL);
        harness::RunFrames(1 + c.pressFrame - 1);
        ASSERT_EQ(f.action.current, ACT_D_SPECIAL);
        harness::SetKeys(0, {KEY_D});
        harness::RunFrames(1);
        harness::SetKeys(0, {});
        EXPECT_EQ(f.action.current == ACT_D_SPECIAL_FOLLOW, c.follows) << "frame " << c.pressFrame;
        if (c.follows) {
            // The rest of the wind-up from where the stance was, then 5 frames of its own.
            const int frames = FramesIn(0, ACT_D_SPECIAL_FOLLOW, 30) + 1;
            EXPECT_EQ(frames, 10 - c.pressFrame + 5) << "frame " << c.pressFrame;
            EXPECT_EQ(f.life, 5000);
        }
        harness::RunUntil([&] { return f.action.current == ACT_STAND; }, 200);
    }
}

}  // namespace
}  // namespace hoxtest
