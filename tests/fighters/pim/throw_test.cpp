// Pim's ground throw: its placement off the walls, the victim's escape window and its length.
#include <gtest/gtest.h>

#include "fighters/pim/pim_test.h"

namespace pimtest {
namespace {

struct PlacementCase {
    int32_t event;
    int16_t x;
    int8_t facing;
    int32_t kind;  // the thrower's motion
    int16_t placedX;
};

const PlacementCase PLACEMENTS[] = {
    {EVT_THROW, 15200, 1, MOTION_PLACE, 15050},   {EVT_THROW, 700, -1, MOTION_PLACE, 950},
    {EVT_THROW, 15200, -1, MOTION_STOP, 0},       {EVT_THROW, 15000, 1, MOTION_STOP, 0},
    {EVT_GRAB_48, 15200, 1, MOTION_PLACE, 14900}, {EVT_GRAB_50, 1000, -1, MOTION_PLACE, 1100},
};

TEST(PimThrowTest, ConnectingMovesTheThrowerOffTheWallItFaces) {
    for (const PlacementCase& c : PLACEMENTS) {
        ResetPims();
        Fighter* f = &g_battle.fighters[0];
        Fighter* victim = f->opponent;
        f->x = c.x;
        f->facing = c.facing;
        victim->x = static_cast<int16_t>(c.x + 300 * c.facing);
        PimEventHook(&g_battle, f, c.event, 0);
        EXPECT_EQ(f->motion.kind, c.kind) << c.x;
        if (c.kind == MOTION_PLACE) {
            EXPECT_EQ(f->motion.dx, c.placedX);
            EXPECT_EQ(f->motion.dy, STAGE_FLOOR);
        }
        EXPECT_EQ(victim->action.current, ACT_THROWN);
        EXPECT_EQ(victim->motion.kind, MOTION_PLACE_OPPONENT);
        EXPECT_EQ(victim->motion.dx, 450 * c.facing);
        // Only the ground throw leaves the victim its follow-up slot.
        EXPECT_EQ(victim->cancelWindow.slots[CMD_FOLLOW_UP], c.event == EVT_THROW ? 1 : 0);
        EXPECT_FALSE(Failed());
    }
}

using PimThrowMatch = PimMatch;

TEST_F(PimThrowMatch, TheThrowLastsSeventySevenFramesAndHitsOnce) {
    Place(0, 7000);
    Place(1, 7400);
    Start(0, ACT_STAND_C_DIR);
    harness::RunFrames(1);
    ASSERT_EQ(P1().action.current, ACT_THROW);
    const uint16_t life = P2().life;
    // Frames the throw ran (its hit's hitstop freezes it for a few more).
    int running = 0;
    ActionBlock last = P1().action;
    RunWhile([this] { return P1().action.current == ACT_THROW; },
             [&](int) {
                 const ActionBlock& now = P1().action;
                 if (now.step != last.step || now.tick != last.tick || now.locals[0] != last.locals[0])
                     ++running;
                 last = now;
             },
             200);
    EXPECT_EQ(running, 78);  // its 77 frames, and the frame the next action starts
    EXPECT_LT(P2().life, life);
    EXPECT_GE(P2().action.current, ACT_LAUNCHED);
    EXPECT_LE(P2().action.current, ACT_KNOCKDOWN);
}

}  // namespace
}  // namespace pimtest
