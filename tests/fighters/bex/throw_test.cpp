// Bex's throw on bare records: the placements at the wall it faces, the strike on the first frame
// after the hold, and the escape of the hold's first three frames.
#include <gtest/gtest.h>

#include "battle/engine.h"
#include "fighters/bex/bex_test.h"

namespace bextest {
namespace {

using rig::PrintTo;

// Side 1 throws side 2 at x facing `facing`: the connect's placement is applied at once, as the
// engine applies it.
Fighter* Connect(int16_t x, int8_t facing) {
    ResetBexes();
    Fighter* f = &g_battle.fighters[0];
    Fighter* victim = &g_battle.fighters[1];
    f->x = x;
    victim->x = static_cast<int16_t>(x + facing * 300);
    f->facing = f->opponentDir = facing;
    victim->facing = victim->opponentDir = static_cast<int8_t>(-facing);
    DeliverEvent(f, EVT_THROW, 0);
    ApplyOwnMotion(f);
    ApplyOwnMotion(victim);
    return f;
}

struct WallCase {
    const char* name;
    int16_t x;
    int8_t facing;
    int16_t heldAt;
    int16_t thrownFrom;
};
const WallCase WALLS[] = {
    {"left_end_facing_left", 700, -1, 950, 1100},
    {"right_end_facing_right", 15300, 1, 15050, 14900},
    {"left_end_back_to_it", 700, 1, 700, 700},
};

class BexThrowWallTest : public ::testing::TestWithParam<WallCase> {};

TEST_P(BexThrowWallTest, KeepsOffTheWallItFaces) {
    const WallCase& c = GetParam();
    Fighter* f = Connect(c.x, c.facing);
    Fighter* victim = &g_battle.fighters[1];
    EXPECT_EQ(f->action.current, ACT_THROW);
    for (int frame = 1; frame <= 15; ++frame) {
        RunActionFrame();
        EXPECT_EQ(f->x, c.heldAt) << "hold frame " << frame;
        EXPECT_EQ(victim->airborne, 1);
    }
    RunActionFrame();
    EXPECT_EQ(f->x, c.thrownFrom);
    EXPECT_EQ(victim->y, STAGE_FLOOR - 200);
    EXPECT_FALSE(Failed());
}

INSTANTIATE_TEST_SUITE_P(Bex, BexThrowWallTest, ::testing::ValuesIn(WALLS), CaseName());

// The throw strikes (flags 0x120: no box, through invulnerability) on the first frame after the
// hold, then runs its 30 frames, held 2 more by the hit's stop.
TEST(BexThrowTest, StrikesAsSoonAsTheHoldEnds) {
    Fighter* f = Connect(8000, 1);
    Fighter* victim = &g_battle.fighters[1];
    for (int frame = 0; frame < 15; ++frame) {
        RunActionFrame();
        EXPECT_EQ(f->attack.flags, 0);
    }
    RunActionFrame();
    EXPECT_EQ(f->attack.flags, HITS_THROWN);
    EXPECT_EQ(f->attack.damage, 1200);
    RunHitTests();
    EXPECT_EQ(victim->action.current, ACT_LAUNCHED);
    int frames = 16;
    while (frames < 100 && f->action.current == ACT_THROW) {
        RunActionFrame();
        ++frames;
    }
    EXPECT_EQ(frames, 15 + 30 + 2 + 1);
    EXPECT_EQ(f->action.current, ACT_STAND);
    EXPECT_FALSE(Failed());
}

// The escape is open on the hold's first three frames only.
TEST(BexThrowTest, NoEscapeAfterTheThirdHoldFrame) {
    Connect(8000, 1);
    Fighter* victim = &g_battle.fighters[1];
    for (int frame = 1; frame <= 4; ++frame) {
        RunActionFrame();
        EXPECT_EQ(victim->cancelWindow.slots[CMD_FOLLOW_UP], frame <= 3 ? 1 : 0) << "hold frame " << frame;
    }
}

}  // namespace
}  // namespace bextest
