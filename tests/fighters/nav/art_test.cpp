// Nav's art data against its tables: every picture its normals show exists with its push and
// body boxes, an attack's active steps reach out and its other steps do not, and the engine's
// common poses show nav's hit and launch pictures of the form.
#include <gtest/gtest.h>

#include "battle/fighter_data.h"
#include "fighters/nav/nav_test.h"
#include "fighters/toolkit/art_generator.h"
#include "fighters/toolkit/normal_move.h"

namespace navtest {
namespace {

constexpr int32_t NORMALS[] = {75, 76, 77, 78, 79, 80, 81, 82, 83, 84, 86, 87, 88};

bool Present(const HitBox& box) {
    return box.halfWidth > 0 && box.halfHeight > 0;
}

TEST(NavArtTest, TheCountsAreTheRosters) {
    EXPECT_EQ(FighterImageCounts[ROSTER_NAV], 326);
    EXPECT_EQ(FighterFrameBoxCounts[ROSTER_NAV], 603);
}

// Each normal of each form: its pictures exist, and its active steps, only they, reach out.
TEST(NavArtTest, ANormalReachesOutOnItsActiveStepsOnly) {
    for (NavForm form : {NAV_ITEM_IN_HAND, NAV_ITEM_AWAY}) {
        for (int32_t action : NORMALS) {
            const NormalMove* n = NavNormalFor(action, form);
            ASSERT_NE(n, nullptr) << action;
            for (int32_t step = 0; step < n->script->count; ++step) {
                const ScriptStep& s = n->script->steps[step];
                EXPECT_LT(s.sprite, 325);
                const FrameBoxes* set = FighterFrameBoxes(ROSTER_NAV, s.box);
                ASSERT_NE(set, nullptr) << "box set " << s.box;
                EXPECT_TRUE(Present(set->boxes[BOX_PUSH]) && Present(set->boxes[BOX_BODY_FIRST]));
                bool active = false;
                for (const ActiveSteps& a : n->active) active = active || (step >= a.first && step <= a.last);
                EXPECT_EQ(BoxSetArtRange(ROSTER_NAV, s.box).reach != REACH_NONE, active)
                    << "form " << form << " action " << action << " step " << step;
            }
        }
    }
}

// The held, hit and launched pictures another fighter shows nav in: the second row in form 1,
// one row of box sets for both.
TEST(NavArtTest, ThePosePicturesFollowTheForm) {
    const int32_t sprites[2][13] = {{90, 91, 94, 95, 98, 99, 121, 122, 102, 104, 105, 107, 109},
                                    {92, 93, 96, 97, 100, 101, 123, 124, 112, 114, 115, 117, 118}};
    const int32_t boxes[13] = {51, 52, 54, 55, 57, 58, 61, 62, 63, 65, 66, 68, 69};
    for (NavForm form : {NAV_ITEM_IN_HAND, NAV_ITEM_AWAY}) {
        ResetNavs(form);
        Fighter* f = &g_battle.fighters[0];
        for (int pose = 0; pose < 13; ++pose) {
            EXPECT_EQ(PoseSprite(f, pose), sprites[form][pose]) << "pose " << pose;
            EXPECT_EQ(PoseFrameBox(f, pose), boxes[pose]) << "pose " << pose;
        }
    }
}

}  // namespace
}  // namespace navtest
