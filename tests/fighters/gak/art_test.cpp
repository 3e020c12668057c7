// Gak's art against its moves: the counts and the portrait, the common poses, the normals' and
// throws' box sets (their postures, and reach on the active steps only) and the objects.
#include <gtest/gtest.h>

#include "battle/fighter_data.h"
#include "fighters/gak/gak_test.h"
#include "fighters/toolkit/art_generator.h"
#include "fighters/toolkit/normal_move.h"

namespace gaktest {
namespace {

TEST(GakArtTest, CountsAndPortrait) {
    EXPECT_EQ(FighterImageCounts[ROSTER_GAK], 298);
    EXPECT_EQ(FighterFrameBoxCounts[ROSTER_GAK], 371);
    EXPECT_EQ(SpriteArtRange(ROSTER_GAK, 297).posture, POSTURE_PORTRAIT);
    for (int sprite = 253; sprite <= 296; ++sprite) {
        EXPECT_EQ(SpriteArtRange(ROSTER_GAK, sprite).posture, POSTURE_OBJECT) << "sprite " << sprite;
    }
}

// The engine's common poses of gak show its hit, launched and bounce pictures.
TEST(GakArtTest, CommonPosesShowTheHitAndLaunchedPictures) {
    ResetGaks();
    Fighter* f = &g_battle.fighters[0];
    const ArtPosture postures[13] = {POSTURE_STAND,    POSTURE_STAND,    POSTURE_STAND,    POSTURE_STAND,
                                     POSTURE_CROUCH,   POSTURE_CROUCH,   POSTURE_LAUNCHED, POSTURE_LAUNCHED,
                                     POSTURE_LAUNCHED, POSTURE_LAUNCHED, POSTURE_LAUNCHED, POSTURE_LAUNCHED,
                                     POSTURE_LAUNCHED};
    for (int pose = 0; pose < 13; ++pose) {
        const int32_t box = PoseFrameBox(f, pose);
        EXPECT_LT(PoseSprite(f, pose), 297);
        EXPECT_EQ(BoxSetArtRange(ROSTER_GAK, box).posture, postures[pose]) << "pose " << pose;
    }
}

// Each normal's active steps show box sets that reach out and its other steps do not; air
// normals are drawn airborne, crouching ones crouching.
TEST(GakArtTest, ANormalReachesOutOnItsActiveStepsOnly) {
    for (int32_t action = ACT_STAND_A; action <= ACT_DASH_C; ++action) {
        const NormalMove* n = GakNormalFor(action);
        ASSERT_NE(n, nullptr) << "action " << action;
        for (int32_t step = 0; step < n->script->count; ++step) {
            bool active = false;
            for (const ActiveSteps& a : n->active) active = active || (step >= a.first && step <= a.last);
            const ArtRange range = BoxSetArtRange(ROSTER_GAK, n->script->steps[step].box);
            EXPECT_EQ(range.reach != REACH_NONE, active) << "action " << action << " step " << step;
            if (n->posture == NORMAL_AIRBORNE) {
                EXPECT_EQ(range.posture, POSTURE_AIR) << "action " << action;
            } else if (n->posture == NORMAL_CROUCHING) {
                EXPECT_EQ(range.posture, POSTURE_CROUCH) << "action " << action;
            }
        }
    }
}

// The throws reach their victim on their throwing step alone.
TEST(GakArtTest, TheThrowsReachOnTheirThrowingStep) {
    for (const auto& [script, hitStep] :
         {std::pair<const FrameScript*, int>{&GAK_THROW, 7}, {&GAK_AIR_THROW, 4}}) {
        for (int32_t step = 0; step < script->count; ++step) {
            const ArtRange range = BoxSetArtRange(ROSTER_GAK, script->steps[step].box);
            EXPECT_EQ(range.reach != REACH_NONE, step == hitStep) << "step " << step;
        }
    }
}

}  // namespace
}  // namespace gaktest
