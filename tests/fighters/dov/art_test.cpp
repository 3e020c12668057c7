// Dov's art against its tables: the given box sets, and the box sets of the moves' steps
// (postures, and reach on the active steps only).
#include <gtest/gtest.h>

#include "battle/fighter_data.h"
#include "fighters/dov/dov_test.h"
#include "fighters/toolkit/art_generator.h"

namespace dovtest {
namespace {

struct BoxRun {
    int16_t first;
    int16_t last;
    ArtPosture posture;
    bool reaches;  // an active step: box 1 reaches out
};

const BoxRun RUNS[] = {
    // walks, crouching, the air, runs, turns, guard, hit, launch, lying, getting up
    {10, 25, POSTURE_STAND, false},
    {26, 28, POSTURE_CROUCH, false},
    {30, 36, POSTURE_AIR, false},
    {39, 47, POSTURE_AIR, false},
    {51, 59, POSTURE_AIR, false},
    {62, 76, POSTURE_STAND, false},
    {78, 81, POSTURE_AIR, false},
    {84, 89, POSTURE_STAND, false},
    {91, 95, POSTURE_CROUCH, false},
    {97, 101, POSTURE_AIR, false},
    {102, 107, POSTURE_STAND, false},
    {108, 110, POSTURE_CROUCH, false},
    {112, 118, POSTURE_LAUNCHED, false},
    {119, 119, POSTURE_DOWN, false},
    // normals: stand A, B, C; crouch A, B, C; dash B, C; air A, B, B chain, C
    {125, 126, POSTURE_STAND, false},
    {127, 127, POSTURE_STAND, true},
    {128, 129, POSTURE_STAND, false},
    {130, 132, POSTURE_STAND, true},
    {133, 136, POSTURE_STAND, false},
    {137, 137, POSTURE_STAND, true},
    {138, 138, POSTURE_STAND, false},
    {139, 139, POSTURE_STAND, true},
    {140, 141, POSTURE_STAND, false},
    {142, 142, POSTURE_CROUCH, false},
    {143, 143, POSTURE_CROUCH, true},
    {144, 146, POSTURE_CROUCH, false},
    {147, 148, POSTURE_CROUCH, true},
    {149, 152, POSTURE_CROUCH, false},
    {153, 155, POSTURE_CROUCH, true},
    {156, 157, POSTURE_CROUCH, false},
    {163, 164, POSTURE_STAND, false},
    {165, 166, POSTURE_STAND, true},
    {167, 173, POSTURE_STAND, false},
    {174, 175, POSTURE_STAND, true},
    {176, 179, POSTURE_STAND, false},
    {180, 180, POSTURE_AIR, false},
    {181, 181, POSTURE_AIR, true},
    {182, 183, POSTURE_AIR, false},
    {184, 185, POSTURE_AIR, true},
    {186, 188, POSTURE_AIR, false},
    {189, 190, POSTURE_AIR, true},
    {191, 194, POSTURE_AIR, false},
    {195, 198, POSTURE_AIR, true},
    {199, 200, POSTURE_AIR, false},
};

TEST(DovArtTest, MovesShowTheirPosturesAndReachOnTheirActiveStepsOnly) {
    for (const BoxRun& run : RUNS) {
        for (int box = run.first; box <= run.last; ++box) {
            const ArtRange range = BoxSetArtRange(ROSTER_DOV, box);
            EXPECT_EQ(range.posture, run.posture) << "box set " << box;
            EXPECT_EQ(range.reach != REACH_NONE, run.reaches) << "box set " << box;
        }
    }
}

TEST(DovArtTest, TheGivenSetsHoldTheirPushAndBodyBoxes) {
    for (int id : {0, 323}) {
        const FrameBoxes* set = FighterFrameBoxes(ROSTER_DOV, id);
        ASSERT_NE(set, nullptr);
        const HitBox push = set->boxes[BOX_PUSH];
        const HitBox body = set->boxes[BOX_BODY_FIRST];
        EXPECT_EQ(push.x, -2);
        EXPECT_EQ(push.y, -37);
        EXPECT_EQ(push.halfWidth, 10);
        EXPECT_EQ(push.halfHeight, 36);
        EXPECT_EQ(body.x, -2);
        EXPECT_EQ(body.y, -40);
        EXPECT_EQ(body.halfWidth, 14);
        EXPECT_EQ(body.halfHeight, 39);
        for (int b = 0; b < FRAME_BOX_COUNT; ++b) {
            if (b != BOX_PUSH && b != BOX_BODY_FIRST) {
                EXPECT_EQ(set->boxes[b].halfWidth, 0);
            }
        }
    }
}

}  // namespace
}  // namespace dovtest
