// Hox's throw on bare records: the placements at the wall it faces, the victim held and raised in
// front, the blade's hit that launches it, and the escape of the hold's first frames.
#include <gtest/gtest.h>

#include "battle/engine.h"
#include "fighters/hox/hox_test.h"

namespace hoxtest {
namespace {

// Side 1 throws side 2 at x facing right: the connect's placement is applied at once, as the
// engine applies it.
Fighter* Connect(int16_t x) {
    ResetHoxes();
    Fighter* f = &g_battle.fighters[0];
    Fighter* victim = &g_battle.fighters[1];
    f->x = x;
    victim->x = static_cast<int16_t>(x + 300);
    f->facing = f->opponentDir = 1;
    victim->facing = victim->opponentDir = -1;
    DeliverEvent(f, EVT_THROW, 0);
    ApplyOwnMotion(f);
    ApplyOwnMotion(victim);
    return f;
}

// At the right stage end, facing it: held at 15050, thrown from 14000.
TEST(HoxThrowTest, KeepsOffTheWallItFaces) {
    Fighter* f = Connect(15200);
    Fighter* victim = &g_battle.fighters[1];
    EXPECT_EQ(f->action.current, ACT_THROW);
    EXPECT_EQ(f->x, 15050);
    for (int frame = 1; frame <= 15; ++frame) {
        RunActionFrame();
        EXPECT_EQ(f->x, 15050) << "hold frame " << frame;
        EXPECT_EQ(victim->x, STAGE_RIGHT) << "hold frame " << frame;
        EXPECT_EQ(victim->airborne, 1);
    }
    RunActionFrame();
    EXPECT_EQ(f->x, 14000);
    EXPECT_EQ(victim->x, STAGE_RIGHT);
    EXPECT_EQ(victim->y, STAGE_FLOOR - 200);
    EXPECT_FALSE(Failed());
}

// The blade's hit (flags 0x120: no box, through invulnerability) launches the victim on the third
// throwing step; the throw then runs to its 66th frame.
TEST(HoxThrowTest, TheBladeLaunchesTheVictim) {
    Fighter* f = Connect(8000);
    Fighter* victim = &g_battle.fighters[1];
    for (int frame = 0; frame < 15 + 10; ++frame) RunActionFrame();
    RunActionFrame();
    EXPECT_EQ(f->attack.flags, HITS_THROWN);
    EXPECT_EQ(f->attack.damage, 1120);
    bool blade = false;
    for (const BattleObject& o : g_battle.objects) blade = blade || o.action == HOX_OBJECT_THROW_BLADE;
    EXPECT_TRUE(blade);
    RunHitTests();
    EXPECT_EQ(victim->action.current, ACT_LAUNCHED);
    EXPECT_EQ(victim->action.variant, 5);
    int frames = 26;
    while (frames < 100 && f->action.current == ACT_THROW) {
        RunActionFrame();
        ++frames;
    }
    EXPECT_EQ(frames, 15 + 66 + 1);
    EXPECT_EQ(f->action.current, ACT_STAND);
    EXPECT_FALSE(Failed());
}

// Forward and C read on the hold's second frame escape; hox still holds on to its 15th frame.
TEST(HoxThrowTest, AnEscapeEndsTheHoldOnItsFifteenthFrame) {
    Fighter* f = Connect(8000);
    Fighter* victim = &g_battle.fighters[1];
    RunActionFrame();
    EXPECT_EQ(victim->cancelWindow.slots[CMD_FOLLOW_UP], 1);
    SetInput(victim, {KEY_LEFT}, {KEY_C});
    SelectCommandMove(&g_battle, victim);
    SetInput(victim, {});
    int frames = 1;
    while (frames < 40 && f->action.current == ACT_THROW) {
        RunActionFrame();
        ++frames;
        if (frames == 2) {
            EXPECT_EQ(victim->action.current, ACT_THROW_ESCAPE);
        }
    }
    EXPECT_EQ(frames, 16);
    EXPECT_EQ(f->action.current, ACT_STAND);
    EXPECT_FALSE(Failed());
}

// The escape is open on the hold's first three frames only.
TEST(HoxThrowTest, NoEscapeAfterTheThirdHoldFrame) {
    Connect(8000);
    Fighter* victim = &g_battle.fighters[1];
    for (int frame = 1; frame <= 4; ++frame) {
        RunActionFrame();
        EXPECT_EQ(victim->cancelWindow.slots[CMD_FOLLOW_UP], frame <= 3 ? 1 : 0) << "hold frame " << frame;
    }
}

}  // namespace
}  // namespace hoxtest
