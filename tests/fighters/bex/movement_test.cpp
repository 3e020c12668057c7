// Bex's reactions and movement where its own pictures are the point: the launch of event 24 in
// launch pose B, and the animated crouch.
#include <gtest/gtest.h>

#include "battle/engine.h"
#include "fighters/bex/bex_test.h"

namespace bextest {
namespace {

using rig::PrintTo;

struct PoseCase {
    const char* name;
    int32_t event;
    uint16_t sprite;
    uint16_t box;
};
const PoseCase POSES[] = {
    {"launch_24_pose_b", EVT_LAUNCH_0 + 2, 139, 139},
    {"launch_22_pose_a", EVT_LAUNCH_0, 128, 141},
    {"launch_26_pose_d", EVT_LAUNCH_0 + 4, 129, 142},
    {"hit_17_turned", EVT_HIT_0 + 1, 124, 133},
};

class BexReactionPoseTest : public ::testing::TestWithParam<PoseCase> {};

TEST_P(BexReactionPoseTest, ShowsItsPose) {
    const PoseCase& c = GetParam();
    ResetBexes();
    Fighter* f = &g_battle.fighters[0];
    f->knockbackX = f->knockbackY = 400;
    DeliverEvent(f, c.event, 0);
    EXPECT_EQ(f->sprite, c.sprite);
    EXPECT_EQ(f->frameBox, c.box);
    EXPECT_FALSE(Failed());
}

INSTANTIATE_TEST_SUITE_P(Bex, BexReactionPoseTest, ::testing::ValuesIn(POSES), CaseName());

// The crouch loops twelve pictures of 5 frames (sprite 65 + step, box 50 + step).
TEST(BexCrouchTest, IsAnimated) {
    ResetBexes();
    Fighter* f = &g_battle.fighters[0];
    f->action.requestA = ACT_CROUCH;
    for (int frame = 0; frame < 130; ++frame) {
        RunActionFrame();
        const int step = (frame / 5) % 12;
        EXPECT_EQ(f->sprite, 65 + step) << "frame " << frame;
        EXPECT_EQ(f->frameBox, 50 + step) << "frame " << frame;
        EXPECT_EQ(f->crouching, 1);
    }
    EXPECT_FALSE(Failed());
}

}  // namespace
}  // namespace bextest
