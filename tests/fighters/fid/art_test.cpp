// Fid's art against its moves: the counts and the portrait, the common poses, the normals' box
// sets (their postures, and reach on the active steps only) and the objects.
#include <gtest/gtest.h>

#include "battle/fighter_data.h"
#include "fighters/fid/fid_test.h"
#include "fighters/toolkit/art_generator.h"
#include "fighters/toolkit/normal_move.h"

namespace fidtest {
namespace {

TEST(FidArtTest, CountsAndPortrait) {
    EXPECT_EQ(FighterImageCounts[ROSTER_FID], 306);
    EXPECT_EQ(FighterFrameBoxCounts[ROSTER_FID], 453);
    EXPECT_EQ(SpriteArtRange(ROSTER_FID, 305).posture, POSTURE_PORTRAIT);
    for (int sprite = 282; sprite <= 304; ++sprite) {
        EXPECT_EQ(SpriteArtRange(ROSTER_FID, sprite).posture, POSTURE_OBJECT) << "sprite " << sprite;
    }
}

// The engine's common poses of fid show its standing and crouching hit pictures, its launched
// ones, and last the box set it gets up in.
TEST(FidArtTest, CommonPosesShowTheHitAndLaunchedPictures) {
    ResetFids();
    Fighter* f = &g_battle.fighters[0];
    const ArtPosture postures[13] = {POSTURE_STAND,    POSTURE_STAND,    POSTURE_STAND,    POSTURE_STAND,
                                     POSTURE_CROUCH,   POSTURE_CROUCH,   POSTURE_LAUNCHED, POSTURE_LAUNCHED,
                                     POSTURE_LAUNCHED, POSTURE_LAUNCHED, POSTURE_LAUNCHED, POSTURE_LAUNCHED,
                                     POSTURE_CROUCH};
    for (int pose = 0; pose < 13; ++pose) {
        EXPECT_LT(PoseSprite(f, pose), 305);
        EXPECT_EQ(BoxSetArtRange(ROSTER_FID, PoseFrameBox(f, pose)).posture, postures[pose])
            << "pose " << pose;
    }
}

// Each normal's active steps show box sets that reach out and its other steps do not; air
// normals are drawn airborne, crouching ones crouching.
TEST(FidArtTest, ANormalReachesOutOnItsActiveStepsOnly) {
    for (int32_t action = ACT_STAND_A; action <= ACT_COMMAND_NORMAL_3; ++action) {
        const NormalMove* n = FidNormalFor(action);
        if (action == ACT_AIR_C_DIR) {
            EXPECT_EQ(n, nullptr);
            continue;
        }
        ASSERT_NE(n, nullptr) << "action " << action;
        for (int32_t step = 0; step < n->script->count; ++step) {
            bool active = false;
            for (const ActiveSteps& a : n->active) active = active || (step >= a.first && step <= a.last);
            const ArtRange range = BoxSetArtRange(ROSTER_FID, n->script->steps[step].box);
            EXPECT_EQ(range.reach != REACH_NONE, active) << "action " << action << " step " << step;
            if (n->posture == NORMAL_AIRBORNE) {
                EXPECT_EQ(range.posture, POSTURE_AIR) << "action " << action;
            } else if (n->posture == NORMAL_CROUCHING) {
                EXPECT_EQ(range.posture, POSTURE_CROUCH) << "action " << action;
            }
        }
    }
}

}  // namespace
}  // namespace fidtest
