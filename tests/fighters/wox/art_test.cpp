// Wox's art data against its scripts: every picture and box set a script shows exists, has its
// push and body boxes, the ids the game pins are where it pins them, and an attack's active
// steps reach out.
#include <gtest/gtest.h>

#include "battle/fighter_data.h"
#include "fighters/toolkit/art_generator.h"
#include "fighters/toolkit/normal_move.h"
#include "fighters/wox/wox_test.h"

namespace woxtest {
namespace {

const FrameScript* const SCRIPTS[] = {
    &WOX_INTRO_LONG,
    &WOX_INTRO_ZOR,
    &WOX_INTRO_OTHER,
    &WOX_STAND,
    &WOX_WALK_FORWARD,
    &WOX_WALK_BACK,
    &WOX_CROUCH_DOWN,
    &WOX_STAND_UP,
    &WOX_LAND,
    &WOX_DASH,
    &WOX_BACKDASH,
    &WOX_D_SPECIAL,
    &WOX_D_SPECIAL_FOLLOW,
    &WOX_WIN_PERFECT,
    &WOX_WIN,
    &WOX_GUARD_STAND,
    &WOX_GUARD_CROUCH,
    &WOX_GUARD_AIR,
    &WOX_GET_UP,
    &WOX_TECH_A,
    &WOX_TECH_B,
    &WOX_STAND_A,
    &WOX_STAND_B,
    &WOX_STAND_C,
    &WOX_CROUCH_A,
    &WOX_CROUCH_B,
    &WOX_CROUCH_C,
    &WOX_AIR_A,
    &WOX_AIR_B,
    &WOX_AIR_C,
    &WOX_DASH_A,
    &WOX_DASH_B,
    &WOX_DASH_C,
    &WOX_FORWARD_A,
    &WOX_FORWARD_B,
    &WOX_DOWN_FORWARD_C,
    &WOX_THROW_HOLD,
    &WOX_THROW,
    &WOX_PROJECTILE_LIGHT,
    &WOX_PROJECTILE_HEAVY,
    &WOX_PROJECTILE_GAUGE,
    &WOX_PILLAR_LIGHT,
    &WOX_PILLAR_HEAVY,
    &WOX_PILLAR_GAUGE,
    &WOX_RUSH_LIGHT,
    &WOX_RUSH_HEAVY,
    &WOX_RUSH_GAUGE,
    &WOX_STRIKE,
    &WOX_STRIKE_GAUGE,
    &WOX_FOLLOW_UP,
    &WOX_AIR_STRIKE_LIGHT,
    &WOX_AIR_STRIKE_HEAVY,
    &WOX_AIR_STRIKE_GAUGE,
    &WOX_SUPER_DIVE,
    &WOX_SUPER_GRAB,
};

bool Present(const HitBox& box) {
    return box.halfWidth > 0 && box.halfHeight > 0;
}

TEST(WoxArtTest, TheCountsAreTheRosters) {
    EXPECT_EQ(FighterImageCounts[ROSTER_WOX], 281);
    EXPECT_EQ(FighterFrameBoxCounts[ROSTER_WOX], 401);
}

TEST(WoxArtTest, EveryScriptedPictureAndBoxSetExists) {
    const int32_t portrait = FighterImageCounts[ROSTER_WOX] - 1;
    for (const FrameScript* script : SCRIPTS) {
        for (int32_t i = 0; i < script->count; ++i) {
            const ScriptStep& step = script->steps[i];
            EXPECT_LT(step.sprite, portrait);
            const FrameBoxes* set = FighterFrameBoxes(ROSTER_WOX, step.box);
            ASSERT_NE(set, nullptr) << "box set " << step.box;
            EXPECT_TRUE(Present(set->boxes[BOX_PUSH])) << "box set " << step.box;
            EXPECT_TRUE(Present(set->boxes[BOX_BODY_FIRST])) << "box set " << step.box;
            EXPECT_TRUE(Present(set->boxes[BOX_ATTACK_FIRST])) << "box set " << step.box;
        }
    }
    for (const FrameScript& script : WOX_OBJECT_SCRIPTS) {
        for (int32_t i = 0; i < script.count; ++i) {
            EXPECT_LT(script.steps[i].sprite, portrait);
            EXPECT_EQ(SpriteArtRange(ROSTER_WOX, script.steps[i].sprite).posture, POSTURE_OBJECT);
            EXPECT_NE(FighterFrameBoxes(ROSTER_WOX, script.steps[i].box), nullptr);
        }
    }
    for (uint16_t overlay : WOX_FOLLOW_UP_OVERLAYS) EXPECT_LT(overlay, portrait);
}

// The ids the game names: the intro's set 0, the throw's 203, the super grab's 328, the win
// pose's 347, and the common poses of the reactions.
TEST(WoxArtTest, ThePinnedIdsAreWhereTheGameWantsThem) {
    for (int32_t i = 0; i < WOX_INTRO_LONG.count; ++i) EXPECT_EQ(WOX_INTRO_LONG.steps[i].box, 0);
    for (int32_t i = 0; i < WOX_THROW.count; ++i) EXPECT_EQ(WOX_THROW.steps[i].box, 203);
    EXPECT_EQ(WOX_THROW_HOLD.steps[0].box, 203);
    for (int32_t i = 0; i < WOX_SUPER_GRAB.count; ++i) EXPECT_EQ(WOX_SUPER_GRAB.steps[i].box, 328);
    EXPECT_EQ(WOX_WIN_BOX, 347);
    ResetWoxes();
    Fighter* f = &g_battle.fighters[0];
    const int32_t sprites[13] = {48, 49, 50, 51, 52, 53, 62, 63, 54, 55, 56, 58, 59};
    const int32_t boxes[13] = {66, 67, 69, 70, 72, 73, 83, 84, 75, 76, 77, 79, 80};
    for (int pose = 0; pose < 13; ++pose) {
        EXPECT_EQ(PoseSprite(f, pose), sprites[pose]);
        EXPECT_EQ(PoseFrameBox(f, pose), boxes[pose]);
        // A pose shows the picture and the box set the reactions use together.
        EXPECT_EQ(SpriteArtRange(ROSTER_WOX, sprites[pose]).posture,
                  BoxSetArtRange(ROSTER_WOX, boxes[pose]).posture)
            << "pose " << pose;
    }
}

// Each normal's active steps show box sets with the move's reach; its other steps only a fist.
TEST(WoxArtTest, ANormalReachesOutOnItsActiveStepsOnly) {
    for (int32_t action : {75, 76, 77, 78, 79, 80, 81, 82, 83, 84, 86, 87, 88, 89, 90, 91}) {
        const NormalMove* n = WoxNormalFor(action);
        ASSERT_NE(n, nullptr);
        for (int32_t step = 0; step < n->script->count; ++step) {
            bool active = false;
            for (const ActiveSteps& a : n->active) active = active || (step >= a.first && step <= a.last);
            const ArtReach reach = BoxSetArtRange(ROSTER_WOX, n->script->steps[step].box).reach;
            EXPECT_EQ(reach != REACH_NONE, active) << "action " << action << " step " << step;
        }
    }
}

TEST(WoxArtTest, TheSpecialsReachOutWhereTheyAttack) {
    const std::pair<const FrameScript*, int32_t> activeSteps[] = {
        {&WOX_STRIKE, 2},           {&WOX_STRIKE_GAUGE, 4},     {&WOX_FOLLOW_UP, 2},
        {&WOX_FOLLOW_UP, 5},        {&WOX_AIR_STRIKE_LIGHT, 3}, {&WOX_AIR_STRIKE_HEAVY, 3},
        {&WOX_AIR_STRIKE_GAUGE, 4}, {&WOX_SUPER_DIVE, 3},
    };
    for (const auto& [script, step] : activeSteps) {
        EXPECT_NE(BoxSetArtRange(ROSTER_WOX, script->steps[step].box).reach, REACH_NONE) << "step " << step;
    }
}

}  // namespace
}  // namespace woxtest
