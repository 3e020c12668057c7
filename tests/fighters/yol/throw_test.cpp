// Yol's throw on bare records: the hold and the throwing steps, the wall it faces, the victim
// raised before the hit that needs no box.
#include <gtest/gtest.h>

#include <vector>

#include "battle/engine.h"
#include "fighters/yol/yol_test.h"

namespace yoltest {
namespace {

// Side 1 throws side 2 at x facing `facing`: the connect's placement is applied at once, as the
// engine applies it.
Fighter* Connect(int16_t x, int8_t facing) {
    ResetYols();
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

// Started at x 700 facing the near wall, yol is put at 950 on the hold's first frame and on the
// first frame of each throwing step (pushed back to 700 before every frame here); facing away,
// never.
TEST(YolThrowTest, KeepsOffTheWallItFacesOnTheHoldAndEachThrowingStep) {
    for (int8_t facing : {-1, 1}) {
        Fighter* f = Connect(700, facing);
        EXPECT_EQ(f->action.current, ACT_THROW);
        EXPECT_EQ(f->x, facing == -1 ? 950 : 700);
        std::vector<int> placed;
        for (int frame = 1; frame <= 45; ++frame) {
            f->x = 700;
            RunActionFrame();
            if (frame == 26) RunHitTests();  // the throwing hit frees the victim
            if (f->x == 950) placed.push_back(frame);
        }
        const std::vector<int> steps = {1, 16, 21, 26, 31, 36, 41};
        EXPECT_EQ(placed, facing == -1 ? steps : std::vector<int>{}) << "facing " << int{facing};
        EXPECT_EQ(f->action.requestA, ACT_STAND);
        EXPECT_FALSE(Failed());
    }
}

// The victim is held 450 ahead on the floor line for the hold, raised 200 for the first throwing
// steps, then hit without box contact on the third step's first frame: 300 and launch kind 13.
TEST(YolThrowTest, RaisesTheVictimThenLaunchesIt) {
    Fighter* f = Connect(8000, 1);
    Fighter* victim = &g_battle.fighters[1];
    for (int frame = 1; frame <= 15; ++frame) {
        RunActionFrame();
        EXPECT_EQ(victim->x, 8450) << "hold frame " << frame;
        EXPECT_EQ(victim->y, STAGE_FLOOR) << "hold frame " << frame;
        EXPECT_EQ(victim->cancelWindow.slots[CMD_FOLLOW_UP], frame < 4 ? 1 : 0) << "hold frame " << frame;
        EXPECT_EQ(f->attack.flags, 0);
    }
    for (int frame = 1; frame <= 10; ++frame) {
        RunActionFrame();
        EXPECT_EQ(victim->y, STAGE_FLOOR - 200) << "throw frame " << frame;
        EXPECT_EQ(f->attack.flags, 0);
    }
    RunActionFrame();
    EXPECT_EQ(f->attack.flags, HITS_THROWN);
    EXPECT_EQ(f->attack.damage, 300);
    RunHitTests();
    EXPECT_EQ(victim->action.current, ACT_LAUNCHED);
    EXPECT_EQ(victim->action.variant, 13);
    EXPECT_FALSE(Failed());
}

}  // namespace
}  // namespace yoltest
