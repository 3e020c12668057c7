// Bex's bursts: what a burst spends and becomes (the ground one stands bex up, the air one lets the
// flight go on as the airborne state with variant 4 and two air jumps).
#include <gtest/gtest.h>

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

}  // namespace
}  // namespace bextest
