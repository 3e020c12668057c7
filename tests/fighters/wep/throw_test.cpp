// Wep's air throw made whole: air C with a direction catches an opponent in the air within its
// reach, holds it for fifteen frames, then springs back and up and strikes it down.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "battle/engine.h"
#include "fighters/zor/zor_test.h"

namespace zortest {
namespace {

TEST(WepAirThrowTest, CatchesHoldsAndThrowsAnOpponentInTheAir) {
    ResetSides(ROSTER_WEP);
    Fighter* f = &g_battle.fighters[0];
    Fighter* victim = &g_battle.fighters[1];
    for (Fighter* side : {f, victim}) {
        side->y = 5000;
        side->airborne = 1;
        side->motion = MotionRecord{0, 0, 0, 1, 0, MOTION_BALLISTIC};
        side->action.current = ACT_AIRBORNE;
        ClearCancelWindow(&side->cancelWindow);
    }
    f->x = 7000;
    victim->x = 7300;  // inside the 300 x 400 reach
    f->facing = f->opponentDir = 1;
    victim->facing = victim->opponentDir = -1;
    f->action.requestB = ACT_AIR_C_DIR;
    const uint16_t life = victim->life;
    RunActionFrame();
    RunHitTests();
    ASSERT_EQ(f->action.current, ACT_AIR_THROW);
    ASSERT_EQ(victim->action.current, ACT_THROWN);
    // The hold: the thrower hangs where it is, the victim 450 ahead of it.
    const int16_t y = f->y;
    for (int frame = 1; frame <= 15; ++frame) {
        RunActionFrame();
        RunHitTests();
        ASSERT_EQ(f->action.current, ACT_AIR_THROW) << "hold frame " << frame;
        EXPECT_EQ(f->y, y) << "hold frame " << frame;
        EXPECT_EQ(victim->x - f->x, 450) << "hold frame " << frame;
        EXPECT_EQ(victim->life, life) << "hold frame " << frame;
    }
    EXPECT_EQ(f->action.step, 1);
    // The throw: sub-step 0 holds the victim below, sub-step 1 springs back and strikes.
    int struck = 0;
    int frames = 0;
    int16_t highest = f->y;
    int16_t x = f->x;
    while (f->action.current == ACT_AIR_THROW && frames < 60) {
        RunActionFrame();
        RunHitTests();
        if (f->action.current != ACT_AIR_THROW) break;
        ++frames;
        if (struck == 0 && victim->life != life) struck = frames;
        highest = std::min(highest, f->y);
    }
    EXPECT_EQ(frames, 30 + 2);  // six sub-steps of five frames, and the hit's two-frame freeze
    EXPECT_EQ(struck, 6);       // the first frame of sub-step 1
    EXPECT_EQ(victim->life, life - 1250);
    EXPECT_LT(highest, y);  // up ...
    EXPECT_LT(f->x, x);     // ... and back
    EXPECT_EQ(f->action.current, ACT_AIRBORNE);
    EXPECT_EQ(f->action.variant, 2);
    EXPECT_EQ((std::vector<int>{f->stocks[0], f->stocks[1], f->stocks[2], f->stocks[3]}),
              (std::vector<int>{0, 0, 0, 0}));
    EXPECT_FALSE(Failed());
}

}  // namespace
}  // namespace zortest
