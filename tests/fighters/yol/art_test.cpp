// Yol's art: reach on the normals' active steps only, the empty set, the summon's sets that only
// show, and the super's meter.
#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

#include "battle/fighter_data.h"
#include "battle/roster.h"
#include "fighters/toolkit/art_generator.h"
#include "fighters/toolkit/normal_move.h"
#include "fighters/yol/yol_test.h"

namespace yoltest {
namespace {

bool Present(const HitBox& box) {
    return box.halfWidth > 0 && box.halfHeight > 0;
}

TEST(YolArtTest, TheLastSetIsEmpty) {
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
        {YolNormalFor(ACT_STAND_A)->script, {1}},
        {YolNormalFor(ACT_STAND_B)->script, {4, 5}},
        {YolNormalFor(ACT_STAND_C)->script, {4, 5, 9, 10}},
        {YolNormalFor(ACT_CROUCH_A)->script, {1}},
        {YolNormalFor(ACT_CROUCH_B)->script, {1, 2}},
        {YolNormalFor(ACT_CROUCH_C)->script, {4, 5, 6, 7}},
        {YolNormalFor(ACT_AIR_A)->script, {1}},
        {YolNormalFor(ACT_AIR_B)->script, {2, 3, 4, 6, 7}},
        {YolNormalFor(ACT_AIR_C)->script, {6}},
        {YolNormalFor(ACT_DASH_A)->script, {1, 2, 3, 4, 5, 6, 7}},
        {YolNormalFor(ACT_DASH_B)->script, {2}},
        {YolNormalFor(ACT_DASH_C)->script, {1, 2, 5, 6, 9, 10}},
        {YolNormalFor(ACT_COMMAND_NORMAL_1)->script, {4, 5, 6, 7}},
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
