// Wox's art against its scripts: the ids the game pins are where it pins them, and the specials'
// active steps reach out.
#include <gtest/gtest.h>

#include "battle/fighter_data.h"
#include "fighters/toolkit/art_generator.h"
#include "fighters/toolkit/normal_move.h"
#include "fighters/wox/wox_test.h"

namespace woxtest {
namespace {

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
