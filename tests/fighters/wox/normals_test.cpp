// Wox's normals on the real pipeline: each one's length, the frames its attack is out, how long
// it can be counter-hit, the attack it declares and the slots a hit opens; the throw tried by 78
// and the throw itself at the stage's edge (escaped: the family's tests).
#include <gtest/gtest.h>

#include <initializer_list>
#include <vector>

#include "fighters/wox/wox_test.h"

namespace woxtest {
namespace {

using rig::PrintTo;

struct Frames {
    int first;
    int last;
    int32_t flags;
};

// As the table of normals gives them: frames count from 1 at the action's start.
struct NormalCase {
    int32_t action;
    int total;
    std::vector<Frames> active;
    int counterHitTo;
    uint16_t damage;
    uint8_t level;
    std::vector<int> cancels;
    bool air = false;
};

const NormalCase NORMAL_CASES[] = {
    {75, 17, {{6, 10, 3}}, 10, 195, 2, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 12, 13, 14, 15, 16, 17, 18, 19}},
    {76, 34, {{9, 10, 3}}, 14, 686, 5, {1, 4, 6, 7, 8, 9, 10, 12, 13, 14, 15, 16, 17, 18, 19}},
    {77, 43, {{13, 18, 3}}, 18, 907, 6, {7, 12, 13, 14, 15, 16, 17, 18, 19}},
    {78, 43, {{13, 18, 3}}, 18, 907, 6, {7, 12, 13, 14, 15, 16, 17, 18, 19}},
    {79, 16, {{6, 10, 2}}, 10, 195, 2, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 12, 13, 14, 15, 16, 17, 18, 19}},
    {80, 36, {{11, 12, 3}}, 12, 441, 4, {1, 4, 7, 8, 9, 10, 12, 13, 14, 15, 16, 17, 18, 19}},
    {81, 39, {{9, 10, 2}}, 14, 735, 4, {1, 16, 17, 18, 19}},
    {82, 18, {{7, 11, 5}}, 11, 293, 2, {1, 3, 4, 16, 17, 18, 19}, true},
    {83, 31, {{11, 12, 5}}, 16, 441, 4, {1, 3, 4, 16, 17, 18, 19}, true},
    {84, 36, {{11, 14, 5}}, 16, 931, 4, {16, 17, 18, 19}, true},
    {86, 25, {{6, 20, 3}}, 20, 293, 2, {1, 3, 4, 6, 7, 13, 14, 15, 16, 17, 18, 19}},
    {87, 41, {{23, 24, 5}}, 27, 686, 4, {16, 17, 18, 19}},
    {88, 39, {{18, 19, 2}}, 23, 882, 4, {19}},
    {89, 40, {{11, 20, 3}}, 20, 735, 4, {3, 4, 6, 7, 9, 10, 12, 13, 14, 15, 16, 17, 18, 19}},
    {90, 50, {{5, 9, 3}, {17, 21, 3}}, 25, 612, 4, {19}},
    {91, 54, {{11, 15, 3}}, 19, 734, 6, {1, 12, 13, 14, 15, 16, 17, 18, 19}},
};

class WoxNormalTest : public WoxMatch, public ::testing::WithParamInterface<NormalCase> {};

TEST_P(WoxNormalTest, RunsItsFramesWithItsAttack) {
    const NormalCase& c = GetParam();
    StartNormal(c.action, c.air);
    Fighter& f = P1();
    int frame = 0;
    bool attackSeen = false;
    while (frame < c.total + 5) {
        harness::RunFrames(1);
        if (f.action.current != c.action) break;
        ++frame;
        int32_t flags = 0;
        for (const Frames& a : c.active) {
            if (frame >= a.first && frame <= a.last) flags = a.flags;
        }
        EXPECT_EQ(f.attack.flags, flags) << "frame " << frame;
        EXPECT_EQ(f.counterHitState, frame <= c.counterHitTo ? 1 : 0) << "frame " << frame;
        if (f.attack.flags != 0 && !attackSeen) {
            attackSeen = true;
            EXPECT_EQ(f.attack.damage, c.damage);
            EXPECT_EQ(f.attack.hitLevel, c.level);
            EXPECT_EQ(f.attack.attackClass, 2);
            for (int slot = 0; slot < CANCEL_SLOT_COUNT; ++slot) {
                bool open = false;
                for (int s : c.cancels) open = open || s == slot;
                EXPECT_EQ(f.attack.hitCancel[slot], open ? 1 : 0) << "slot " << slot;
            }
        }
    }
    EXPECT_EQ(frame, c.total);
    EXPECT_TRUE(attackSeen);
}

INSTANTIATE_TEST_SUITE_P(Wox, WoxNormalTest, ::testing::ValuesIn(NORMAL_CASES), rig::PrintedName{});

using WoxThrowTest = WoxMatch;

// 78 tries its throw on its first frame only.
TEST(WoxThrowReachTest, TheDirectedCTriesItsThrowOnItsFirstFrameOnly) {
    ResetWoxes();
    Fighter* f = &g_battle.fighters[0];
    f->action.current = ACT_STAND_C_DIR;
    ResetDeclarations();
    WoxActionRunHook(&g_battle, f);
    EXPECT_EQ(f->throwRangeX, 300);
    EXPECT_EQ(f->throwRangeY, 0);
    EXPECT_EQ(f->throwEvent, EVT_THROW);
    ResetDeclarations();
    WoxActionRunHook(&g_battle, f);
    EXPECT_EQ(f->throwEvent, 0);
    f->action = ActionBlock{};
    f->action.current = ACT_STAND_C;
    ResetDeclarations();
    WoxActionRunHook(&g_battle, f);
    EXPECT_EQ(f->throwEvent, 0);
    EXPECT_FALSE(Failed());
}

// At x 15000 facing the right wall: the hold stays at 15000 (7000 from the centre, below 7051),
// the jump starts from 14400, 320 above the floor, and the throw hits on frame 41 of its jump.
TEST_F(WoxThrowTest, ThrowsAtTheWallFromWhereTheStageAllows) {
    Place(0, 15000);
    Place(1, 15450);
    Start(0, ACT_STAND_C_DIR);
    harness::RunFrames(1);
    ASSERT_EQ(P1().action.current, ACT_THROW);
    ASSERT_EQ(P2().action.current, ACT_THROWN);
    for (int frame = 1; frame <= 15; ++frame) {
        harness::RunFrames(1);
        EXPECT_EQ(P1().x, 15000) << "hold frame " << frame;
        EXPECT_EQ(P1().y, STAGE_FLOOR);
    }
    // The hit (flags 288, its reaction kind 27) takes the victim out of its hold.
    int heldFrames = 0;
    for (int frame = 1; frame <= 80; ++frame) {
        harness::RunFrames(1);
        if (frame == 1) {
            EXPECT_EQ(P1().x, 14400);
            EXPECT_EQ(P1().y, STAGE_FLOOR - 320);
        }
        if (P2().action.current == ACT_THROWN) heldFrames = frame;
        if (frame == 40) {
            EXPECT_EQ(P1().y, STAGE_FLOOR);  // the jump lands at the end of sub-step 6
        }
    }
    EXPECT_EQ(heldFrames, 40);
    EXPECT_EQ(P2().life, 10000 - 931 * 100 / 100);
    EXPECT_EQ(P1().action.current, ACT_THROW);
}

}  // namespace
}  // namespace woxtest
