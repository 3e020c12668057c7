// Yol's art: the counts, the portrait, the common poses, every scripted picture's boxes, reach on
// the normals' active steps only, the empty set, and the summon's sets that only show.
#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

#include "battle/fighter_data.h"
#include "battle/roster.h"
#include "fighters/toolkit/art_generator.h"
#include "fighters/yol/yol_test.h"

namespace yoltest {
namespace {

bool Present(const HitBox& box) {
    return box.halfWidth > 0 && box.halfHeight > 0;
}

TEST(YolArtTest, CountsPortraitAndTheEmptySet) {
    EXPECT_EQ(FighterImageCounts[ROSTER_YOL], 306);
    EXPECT_EQ(FighterFrameBoxCounts[ROSTER_YOL], 437);
    EXPECT_EQ(RosterVoiceCount(ROSTER_YOL), 65);
    EXPECT_EQ(SpriteArtRange(ROSTER_YOL, 305).posture, POSTURE_PORTRAIT);
    const FrameBoxes* empty = FighterFrameBoxes(ROSTER_YOL, 436);
    ASSERT_NE(empty, nullptr);
    for (const HitBox& box : empty->boxes) EXPECT_FALSE(Present(box));
}

// The summon that runs across can strike only in the four steps after its hop lands: of its sets
// 333 to 361 only 350 to 353 carry box 1; the others show, with push and body boxes.
TEST(YolArtTest, TheRunningSummonStrikesFromFourSetsOnly) {
    for (int box = 333; box <= 361; ++box) {
        const FrameBoxes* set = FighterFrameBoxes(ROSTER_YOL, box);
        ASSERT_NE(set, nullptr);
        EXPECT_EQ(Present(set->boxes[BOX_ATTACK_FIRST]), box >= 350 && box <= 353) << "box set " << box;
        EXPECT_TRUE(Present(set->boxes[BOX_BODY_FIRST])) << "box set " << box;
    }
}

TEST(YolArtTest, CommonPosesShowTheHitLaunchAndLyingPictures) {
    ResetYols();
    Fighter* f = &g_battle.fighters[0];
    const ArtPosture postures[13] = {POSTURE_STAND,    POSTURE_STAND,    POSTURE_STAND,    POSTURE_STAND,
                                     POSTURE_CROUCH,   POSTURE_CROUCH,   POSTURE_LAUNCHED, POSTURE_LAUNCHED,
                                     POSTURE_LAUNCHED, POSTURE_LAUNCHED, POSTURE_LAUNCHED, POSTURE_LAUNCHED,
                                     POSTURE_DOWN};
    for (int pose = 0; pose < 13; ++pose) {
        EXPECT_LT(PoseSprite(f, pose), FighterImageCounts[ROSTER_YOL] - 1);
        EXPECT_EQ(BoxSetArtRange(ROSTER_YOL, PoseFrameBox(f, pose)).posture, postures[pose])
            << "pose " << pose;
    }
}

// Every picture a script shows is a figure (not the portrait) with its push and body boxes.
TEST(YolArtTest, EveryScriptedPictureHasItsBoxes) {
    const FrameScript* scripts[] = {&YOL_STAND_A,
                                    &YOL_STAND_B,
                                    &YOL_STAND_C,
                                    &YOL_CROUCH_A,
                                    &YOL_CROUCH_B,
                                    &YOL_CROUCH_C,
                                    &YOL_AIR_A,
                                    &YOL_AIR_B,
                                    &YOL_AIR_C,
                                    &YOL_DASH_A,
                                    &YOL_DASH_B,
                                    &YOL_DASH_C,
                                    &YOL_COMMAND_NORMAL_1,
                                    &YOL_DIVE,
                                    &YOL_DIVE_LANDING,
                                    &YOL_THROW,
                                    &YOL_DASH.script,
                                    &YOL_GUARD_POINT.stance,
                                    &YOL_GUARD_POINT.airStance};
    for (const FrameScript* script : scripts) {
        for (int32_t i = 0; i < script->count; ++i) {
            const ScriptStep& step = script->steps[i];
            EXPECT_LT(step.sprite, FighterImageCounts[ROSTER_YOL] - 1);
            const FrameBoxes* set = FighterFrameBoxes(ROSTER_YOL, step.box);
            ASSERT_NE(set, nullptr) << "box set " << step.box;
            EXPECT_TRUE(Present(set->boxes[BOX_PUSH])) << "box set " << step.box;
            EXPECT_TRUE(Present(set->boxes[BOX_BODY_FIRST])) << "box set " << step.box;
        }
    }
}

// The super's meter stands at the screen's left from its place down (the pointer's 180 positions
// of 2 pixels), so each pattern's picture hangs from its place and reaches 360 pixels down; the
// pointer is a flat marker across it, centred on the pointer's place. Sizes are in half pixels.
TEST(YolArtTest, TheMeterHangsFromItsPlaceAndThePointerCrossesIt) {
    for (int sprite = 209; sprite <= 214; ++sprite) {
        const SpriteGeometry* g = FighterSpriteGeometry(ROSTER_YOL, sprite);
        ASSERT_NE(g, nullptr);
        EXPECT_GE(g->offsetX, -8) << "sprite " << sprite;  // on the screen, its place being the left edge
        if (sprite < 214) {
            EXPECT_GE(g->offsetY, -8) << "sprite " << sprite;
            EXPECT_GE(2 * (g->offsetY + g->height), 360) << "sprite " << sprite;
        } else {
            EXPECT_LE(std::abs(2 * g->offsetY + g->height), 2);
            EXPECT_LT(g->height, 16);
        }
    }
    const SpriteGeometry* meter = FighterSpriteGeometry(ROSTER_YOL, 209);
    const SpriteGeometry* pointer = FighterSpriteGeometry(ROSTER_YOL, 214);
    EXPECT_LE(pointer->offsetX, meter->offsetX);
    EXPECT_GE(pointer->offsetX + pointer->width, meter->offsetX + meter->width);
}

struct ReachCase {
    const FrameScript* script;
    std::vector<int> activeSteps;
};

// A normal's box set reaches out on its active steps and on no other.
TEST(YolArtTest, NormalsReachOnTheirActiveStepsOnly) {
    const ReachCase cases[] = {
        {&YOL_STAND_A, {1}},
        {&YOL_STAND_B, {4, 5}},
        {&YOL_STAND_C, {4, 5, 9, 10}},
        {&YOL_CROUCH_A, {1}},
        {&YOL_CROUCH_B, {1, 2}},
        {&YOL_CROUCH_C, {4, 5, 6, 7}},
        {&YOL_AIR_A, {1}},
        {&YOL_AIR_B, {2, 3, 4, 6, 7}},
        {&YOL_AIR_C, {6}},
        {&YOL_DASH_A, {1, 2, 3, 4, 5, 6, 7}},
        {&YOL_DASH_B, {2}},
        {&YOL_DASH_C, {1, 2, 5, 6, 9, 10}},
        {&YOL_COMMAND_NORMAL_1, {4, 5, 6, 7}},
        {&YOL_DIVE, {1, 2}},
    };
    for (const ReachCase& c : cases) {
        for (int32_t step = 0; step < c.script->count; ++step) {
            bool active = false;
            for (int a : c.activeSteps) active = active || a == step;
            const int box = c.script->steps[step].box;
            EXPECT_EQ(BoxSetArtRange(ROSTER_YOL, box).reach != REACH_NONE, active) << "box set " << box;
        }
    }
}

}  // namespace
}  // namespace yoltest
