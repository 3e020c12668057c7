// Dov's super: the leap to the clamped middle, the grab, the hold with its drop, hit and healing,
// the show, the finish, and the still image of object 17.
#include <gtest/gtest.h>

#include <vector>

#include "battle/dispatch.h"
#include "battle/engine.h"
#include "fighters/dov/dov_test.h"
#include "fighters/families/common_actions/common_test.h"

namespace dovtest {
namespace {

using rig::PrintTo;

// Runs side 1's action frame by frame on bare records, calling `each` with the number of every
// frame the routine ran (not frozen), until it leaves `action`.
void RunMove(Fighter* f, int32_t action, const std::function<void(int ran)>& each, bool hits = true) {
    int32_t place[2] = {f->action.step, f->action.tick};
    int ran = 0;
    for (int frame = 0; frame < 1500; ++frame) {
        const int32_t variant = f->action.variant;
        RunActionFrame();
        if (f->action.current != action) break;
        if (f->action.step != place[0] || f->action.tick != place[1] || f->action.variant != variant)
            each(++ran);
        place[0] = f->action.step;
        place[1] = f->action.tick;
        if (hits) RunHitTests();
    }
}

struct LeapCase {
    const char* name;
    int16_t x;
    int16_t opponentX;
    int16_t dx;  // (the clamped middle - x) / 20
};

const LeapCase LEAPS[] = {
    {"middle", 6000, 9000, 75},
    {"clamped_left", 2000, 4000, 85},
    {"clamped_right", 13000, 14400, -35},
};

class DovSuperLeapTest : public ::testing::TestWithParam<LeapCase> {};

TEST_P(DovSuperLeapTest, LeapsToTheClampedMiddleAndGrabsOnItsTenthStep) {
    const LeapCase& c = GetParam();
    ResetDovs();
    Fighter* f = &g_battle.fighters[0];
    g_battle.fighters[1].x = c.opponentX;
    f->x = c.x;
    f->superGauge = 3000;
    f->action.requestA = ACT_SUPER;
    int16_t dx = 0;
    std::vector<int> grabFrames;
    RunMove(
        f, ACT_SUPER,
        [&](int ran) {
            if (ran == 3 + 3 + 3 + 1) dx = f->motion.dx;
            if (ran == 30) {
                EXPECT_EQ(f->superGauge, 0);
            }
            if (f->attack.flags != 0) {
                EXPECT_EQ(f->attack.flags, 643);
                grabFrames.push_back(ran);
            }
        },
        false);
    EXPECT_EQ(dx, c.dx);
    EXPECT_EQ(grabFrames, (std::vector<int>{3 + 3 + 3 + 20 + 5 + 1}));
    // Missed: it falls on in the air state.
    EXPECT_EQ(f->action.current, ACT_AIRBORNE);
    EXPECT_EQ(f->afterimageKind, 0);
    EXPECT_FALSE(Failed());
}

INSTANTIATE_TEST_SUITE_P(Dov, DovSuperLeapTest, ::testing::ValuesIn(LEAPS), CaseName());

TEST(DovSuperTest, HoldShowAndFinish) {
    ResetDovs();
    Fighter* f = &g_battle.fighters[0];
    Fighter* victim = &g_battle.fighters[1];
    f->x = 7000;
    f->y = 5000;
    victim->x = 7600;
    victim->life = 1000;
    f->life = 5000;
    f->action.current = ACT_SUPER;
    DeliverEvent(f, EVT_GRAB_51, 0);
    ASSERT_EQ(f->action.variant, 1);
    ASSERT_EQ(victim->action.current, ACT_THROWN);
    std::vector<int> holdHits, finishHits;
    int dropFrame = 0;
    int phaseStarts[4] = {0, 1, 0, 0};  // the run whose end first shows each phase
    RunMove(f, ACT_SUPER, [&](int ran) {
        const int32_t variant = f->action.variant;
        if (variant >= 0 && variant < 4 && phaseStarts[variant] == 0) phaseStarts[variant] = ran;
        if (dropFrame == 0 && f->y == STAGE_FLOOR) dropFrame = ran;
        if (f->attack.flags == 928) holdHits.push_back(ran);
        if (f->attack.flags == 288) finishHits.push_back(ran);
        if (ran == 1) {
            EXPECT_EQ(g_battle.objects[0].action, 17);
        }
    });
    // Frames count from 1 here: the hold's frame 64 is the 65th it runs.
    EXPECT_EQ(dropFrame, 65);
    EXPECT_EQ(holdHits, (std::vector<int>{141}));
    // The hold runs 210 frames, the show its script of 178 (the end of a phase's last frame
    // already holds the next phase).
    EXPECT_EQ(phaseStarts[2], 210);
    EXPECT_EQ(phaseStarts[3], 210 + 178);
    EXPECT_EQ(finishHits, (std::vector<int>{210 + 178 + 9 + 5 + 1}));
    EXPECT_EQ(f->life, 5000 + 69 * 28);
    EXPECT_EQ(victim->koState, 1);
    EXPECT_EQ(f->action.current, ACT_STAND);
    EXPECT_EQ(f->afterimageKind, 0);
    EXPECT_FALSE(Failed());
}

TEST(DovSuperTest, TheHoldsHitCannotKnockOut) {
    ResetDovs();
    Fighter* f = &g_battle.fighters[0];
    Fighter* victim = &g_battle.fighters[1];
    f->y = 5000;
    victim->x = 7200;
    victim->life = 100;
    f->action.current = ACT_SUPER;
    DeliverEvent(f, EVT_GRAB_51, 0);
    RunMove(f, ACT_SUPER, [&](int ran) {
        if (ran == 142) {
            EXPECT_EQ(victim->koState, -1);  // its life runs out, but the round does not
            EXPECT_EQ(victim->action.current, ACT_THROWN);
        }
    });
    EXPECT_EQ(victim->koState, 1);
    EXPECT_FALSE(Failed());
}

TEST(DovSuperTest, TheStillImageFadesInAndLivesTwoHundredTwelveRuns) {
    ResetDovs();
    Fighter* f = &g_battle.fighters[0];
    BattleObject* object = SpawnObject(f, 17, 0, 0, 7, f->x, f->y, f->facing, 0);
    ASSERT_NE(object, nullptr);
    for (int run = 0; run < 212; ++run) {
        EXPECT_NE(object->action, 1) << "run " << run;
        CallObjectScript(&g_battle, f, object);
        EXPECT_EQ(object->sprite, 316);
        EXPECT_EQ(object->frameBox, 323);
        EXPECT_EQ(object->layer, 1);
        EXPECT_EQ(object->blendMode, run < 64 ? 1 : 0);
        EXPECT_EQ(object->blendValue, run < 64 ? 4 * run : 255);
    }
    EXPECT_EQ(object->action, 1);
    EXPECT_EQ(object->attack.flags, 0);
    EXPECT_FALSE(Failed());
}

}  // namespace
}  // namespace dovtest
