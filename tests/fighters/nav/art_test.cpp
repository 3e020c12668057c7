// Nav's common poses: the hit and launch pictures of the form it is in.
#include <gtest/gtest.h>

#include "battle/fighter_data.h"
#include "fighters/nav/nav_test.h"
#include "fighters/toolkit/art_generator.h"
#include "fighters/toolkit/normal_move.h"

namespace navtest {
namespace {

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
