// Bex's bursts and D special: what a burst spends and becomes (the ground one stands bex up, the air
// one lets the flight go on as the airborne state with variant 4 and two air jumps), the healing
// stance's 9450 life, and D again in the stance's step 1 giving the follow-up with no heal.
#include <gtest/gtest.h>

#include <vector>

#include "fighters/bex/bex_test.h"

namespace bextest {
namespace {

using rig::PrintTo;

struct BurstCase {
    const char* name;
    int32_t action;
    bool airborne;
    int32_t next;
    int32_t variant;      // of the next action
    uint8_t airJumps;     // stock 0 after the burst
    bool landed = false;  // taken on the frame the flight has landed
};

const BurstCase BURSTS[] = {
    {"ground_stands_up", ACT_BURST, false, ACT_STAND, 0, 0},
    {"air_goes_straight_to_the_air_state", ACT_BURST_AIR, true, ACT_AIRBORNE, 4, 2},
    // the air check still saw bex airborne on the frame its flight landed: a fall of its own
    {"air_on_the_landing_frame_falls_anew", ACT_BURST_AIR, true, ACT_AIRBORNE, 4, 2, true},
};

class BexBurstTest : public ::testing::TestWithParam<BurstCase> {};

TEST_P(BexBurstTest, SpendsItsGaugeAndHandsOver) {
    const BurstCase& c = GetParam();
    ResetBexes();
    Fighter* f = &g_battle.fighters[0];
    f->superGauge = 1500;
    SetStocks(f, 0, 0, 0, 0);
    if (c.airborne) {
        f->airborne = 1;
        f->y = c.landed ? STAGE_FLOOR : 6000;
        if (!c.landed) SetMotion(f, 30, -40, 0, 5, MOTION_BALLISTIC);
    }
    f->action.requestA = c.action;
    RunActionFrame();
    EXPECT_EQ(f->superGauge, 500);
    EXPECT_EQ(f->strikeInvuln, 1);
    EXPECT_EQ(f->stocks[0], c.airJumps);
    // the flight goes on through the burst
    if (c.airborne && !c.landed) {
        EXPECT_EQ(f->motion.kind, MOTION_BALLISTIC);
    }
    AddSuperGauge(f, 100);
    EXPECT_EQ(f->superGauge, 500);  // the gain is locked
    RunActionFrame();
    EXPECT_EQ(f->action.current, c.next);
    EXPECT_EQ(f->action.variant, c.variant);
    EXPECT_FALSE(Failed());
}

INSTANTIATE_TEST_SUITE_P(Bex, BexBurstTest, ::testing::ValuesIn(BURSTS), CaseName());

// 63 life a frame on the 150 frames of steps 12 to 26 (frames 110 to 259 from 0): 9450, and the
// stand after 260 frames.
TEST(BexDSpecialTest, HealsAtMost9450) {
    ResetBexes();
    Fighter* f = &g_battle.fighters[0];
    f->life = 500;
    f->action.requestA = ACT_D_SPECIAL;
    int frames = 0;
    std::vector<int> healing;
    RunActionFrame();
    while (frames < 400 && f->action.current == ACT_D_SPECIAL) {
        ++frames;
        const uint16_t life = f->life;
        RunActionFrame();
        if (f->life != life) healing.push_back(frames);
    }
    EXPECT_EQ(frames, 260);
    EXPECT_EQ(f->life, 500 + 9450);
    ASSERT_EQ(healing.size(), 150u);
    EXPECT_EQ(healing.front(), 110);
    EXPECT_EQ(f->action.current, ACT_STAND);
    EXPECT_FALSE(Failed());
}

using BexDSpecialMatch = BexMatch;

struct AgainCase {
    int pressFrame;  // the stance's frame (from 0) whose slot walk reads D
    bool follows;
};

// The stance opens slot 15 through its step 1 (frames 5 to 9); the walk of the next frame reads it.
TEST_F(BexDSpecialMatch, DAgainInStepOneGivesTheFollowUpAndNoHeal) {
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
            // The rest of step 1 from where the stance was, then the 5 frames of step 2.
            const int frames = FramesIn(0, ACT_D_SPECIAL_FOLLOW, 30) + 1;
            EXPECT_EQ(frames, 10 - c.pressFrame + 5) << "frame " << c.pressFrame;
            EXPECT_EQ(f.life, 5000);
        }
        harness::RunUntil([&] { return f.action.current == ACT_STAND; }, 400);
    }
}

}  // namespace
}  // namespace bextest
