// Pim's art data against its scripts: every picture and box set a script shows exists, has its
// push and body boxes, and an attack's active steps reach out.
#include <gtest/gtest.h>

#include "battle/fighter_data.h"
#include "fighters/pim/pim_test.h"
#include "fighters/toolkit/art_generator.h"
#include "fighters/toolkit/normal_move.h"

namespace pimtest {
namespace {

const FrameScript* const SCRIPTS[] = {
    &PIM_INTRO_LONG,
    &PIM_INTRO_SHORT,
    &PIM_STAND,
    &PIM_WALK_FORWARD,
    &PIM_WALK_BACK,
    &PIM_CROUCH_DOWN,
    &PIM_DASH,
    &PIM_D_SPECIAL,
    &PIM_D_SPECIAL_FOLLOW,
    &PIM_WIN_LOW_LIFE,
    &PIM_WIN,
    &PIM_STAND_A,
    &PIM_STAND_B,
    &PIM_STAND_C,
    &PIM_CROUCH_A,
    &PIM_CROUCH_B,
    &PIM_CROUCH_C,
    &PIM_AIR_A,
    &PIM_AIR_B,
    &PIM_AIR_C,
    &PIM_DASH_A,
    &PIM_DASH_B,
    &PIM_DASH_C,
    &PIM_FORWARD_A,
    &PIM_DOWN_FORWARD_C,
    &PIM_FORWARD_B,
    &PIM_AIR_DOWN_B,
    &PIM_THROW_HOLD,
    &PIM_THROW,
    &PIM_STRIKE_LIGHT,
    &PIM_STRIKE_HEAVY,
    &PIM_CHARGE_CANCEL,
    &PIM_GAUGE_STRIKE,
    &PIM_DIVE_TAKE_OFF,
    &PIM_GAUGE_DIVE_TAKE_OFF,
    &PIM_DIVE_FLIP,
    &PIM_DIVE_CLING,
    &PIM_DIVE_LANDING,
    &PIM_DIVE_COMBO,
    &PIM_GRAB_LIGHT,
    &PIM_GRAB_HEAVY,
    &PIM_GRAB_GAUGE,
    &PIM_GRAB_HOLD_LIGHT,
    &PIM_GRAB_HOLD_HEAVY,
    &PIM_GRAB_HOLD_GAUGE,
    &PIM_SUPER_OPENER,
    &PIM_SUPER_FOLLOW,
};

bool Present(const HitBox& box) {
    return box.halfWidth > 0 && box.halfHeight > 0;
}

TEST(PimArtTest, TheCountsAreTheRostersAndCoverEveryNamedSet) {
    EXPECT_EQ(FighterImageCounts[ROSTER_PIM], 342);
    EXPECT_GE(FighterFrameBoxCounts[ROSTER_PIM], 451);
}

TEST(PimArtTest, EveryScriptedPictureAndBoxSetExists) {
    const int32_t portrait = FighterImageCounts[ROSTER_PIM] - 1;
    for (const FrameScript* script : SCRIPTS) {
        for (int32_t i = 0; i < script->count; ++i) {
            const ScriptStep& step = script->steps[i];
            EXPECT_LT(step.sprite, portrait);
            const FrameBoxes* set = FighterFrameBoxes(ROSTER_PIM, step.box);
            ASSERT_NE(set, nullptr) << "box set " << step.box;
            EXPECT_TRUE(Present(set->boxes[BOX_PUSH])) << "box set " << step.box;
            EXPECT_TRUE(Present(set->boxes[BOX_BODY_FIRST])) << "box set " << step.box;
            EXPECT_TRUE(Present(set->boxes[BOX_ATTACK_FIRST])) << "box set " << step.box;
        }
    }
    for (const FrameScript& script : PIM_OBJECT_SCRIPTS) {
        for (int32_t i = 0; i < script.count; ++i) {
            EXPECT_LT(script.steps[i].sprite, portrait);
            EXPECT_EQ(SpriteArtRange(ROSTER_PIM, script.steps[i].sprite).posture, POSTURE_OBJECT);
        }
    }
}

// The engine's common poses of pim: the held, hit and launched pictures of its reactions.
TEST(PimArtTest, ThePosePicturesAreThoseOfTheReactions) {
    ResetPims();
    Fighter* f = &g_battle.fighters[0];
    const int32_t sprites[13] = {79, 80, 84, 85, 89, 90, 101, 102, 94, 95, 96, 97, 98};
    const int32_t boxes[13] = {85, 86, 90, 91, 95, 96, 100, 101, 102, 103, 104, 105, 106};
    for (int pose = 0; pose < 13; ++pose) {
        EXPECT_EQ(PoseSprite(f, pose), sprites[pose]);
        EXPECT_EQ(PoseFrameBox(f, pose), boxes[pose]);
        EXPECT_NE(FighterFrameBoxes(ROSTER_PIM, boxes[pose]), nullptr);
    }
}

// Each normal's active steps show box sets with the move's reach; its other steps only a fist.
TEST(PimArtTest, ANormalReachesOutOnItsActiveStepsOnly) {
    for (int32_t action : {75, 76, 77, 78, 79, 80, 81, 82, 83, 84, 86, 87, 88, 89, 90, 91, 92}) {
        const NormalMove* n = PimNormalFor(action);
        ASSERT_NE(n, nullptr);
        for (int32_t step = 0; step < n->script->count; ++step) {
            bool active = false;
            for (const ActiveSteps& a : n->active) {
                active = active || (step >= a.first && step <= a.last);
            }
            const ArtReach reach = BoxSetArtRange(ROSTER_PIM, n->script->steps[step].box).reach;
            EXPECT_EQ(reach != REACH_NONE, active) << "action " << action << " step " << step;
        }
    }
}

TEST(PimArtTest, TheSpecialsReachOutWhereTheyAttack) {
    const std::pair<const FrameScript*, int32_t> activeSteps[] = {
        {&PIM_STRIKE_LIGHT, 3}, {&PIM_STRIKE_HEAVY, 3}, {&PIM_GAUGE_STRIKE, 14}, {&PIM_DIVE_COMBO, 2},
        {&PIM_DIVE_COMBO, 8},   {&PIM_DIVE_COMBO, 9},   {&PIM_DIVE_COMBO, 10},   {&PIM_DIVE_COMBO, 18},
        {&PIM_DIVE_COMBO, 19},  {&PIM_SUPER_OPENER, 4}, {&PIM_SUPER_FOLLOW, 7},
    };
    for (const auto& [script, step] : activeSteps) {
        EXPECT_NE(BoxSetArtRange(ROSTER_PIM, script->steps[step].box).reach, REACH_NONE) << "step " << step;
    }
    EXPECT_NE(BoxSetArtRange(ROSTER_PIM, PIM_DIVE.box).reach, REACH_NONE);
}

}  // namespace
}  // namespace pimtest
