// Bex's art against its moves: the box sets of the moves' steps (postures, and reach on the
// active steps only).
#include <gtest/gtest.h>

#include "battle/fighter_data.h"
#include "battle/roster.h"
#include "fighters/bex/bex_test.h"
#include "fighters/toolkit/art_generator.h"

namespace bextest {
namespace {

struct BoxRun {
    int16_t first;
    int16_t last;
    ArtPosture posture;
    bool reaches;  // an active step: box 1 reaches out
};

const BoxRun RUNS[] = {
    // stand, walks, crouching, the air, landing, runs, turns, guard, the guard point
    {0, 47, POSTURE_STAND, false},
    {48, 61, POSTURE_CROUCH, false},
    {64, 72, POSTURE_AIR, false},
    {73, 73, POSTURE_CROUCH, false},
    {92, 104, POSTURE_STAND, false},
    {105, 105, POSTURE_CROUCH, false},
    {106, 107, POSTURE_STAND, false},
    {110, 111, POSTURE_AIR, false},
    {112, 118, POSTURE_STAND, false},
    {120, 125, POSTURE_AIR, false},
    // hit, launched, lying, getting up, the healing stance, intro, win
    {128, 135, POSTURE_STAND, false},
    {136, 138, POSTURE_CROUCH, false},
    {139, 146, POSTURE_LAUNCHED, false},
    {150, 150, POSTURE_DOWN, false},
    {162, 182, POSTURE_STAND, false},
    // stand A and B, the C's reach, crouch A, air B, dash B
    {183, 185, POSTURE_STAND, false},
    {186, 188, POSTURE_STAND, true},
    {189, 193, POSTURE_STAND, false},
    {194, 195, POSTURE_STAND, true},
    {196, 196, POSTURE_STAND, false},
    {212, 213, POSTURE_STAND, true},
    {218, 219, POSTURE_CROUCH, true},
    {220, 222, POSTURE_CROUCH, false},
    {271, 271, POSTURE_AIR, false},
    {272, 273, POSTURE_AIR, true},
    {274, 274, POSTURE_AIR, false},
    {278, 278, POSTURE_AIR, false},
    {243, 244, POSTURE_STAND, false},
    {245, 247, POSTURE_STAND, true},
    {248, 256, POSTURE_STAND, false},
    // the shots: the flights strike, the launches only show
    {300, 305, POSTURE_OBJECT, false},
    {306, 309, POSTURE_OBJECT, true},
    {349, 352, POSTURE_OBJECT, true},
    // the gauge rush's overhead, a flurry's strike, the super's storm
    {378, 379, POSTURE_STAND, false},
    {380, 382, POSTURE_STAND, true},
    {393, 393, POSTURE_STAND, true},
    {394, 398, POSTURE_STAND, false},
    {422, 433, POSTURE_AIR, false},
    {434, 441, POSTURE_AIR, true},
};

TEST(BexArtTest, MovesShowTheirPosturesAndReachOnTheirActiveStepsOnly) {
    for (const BoxRun& run : RUNS) {
        for (int box = run.first; box <= run.last; ++box) {
            const ArtRange range = BoxSetArtRange(ROSTER_BEX, box);
            EXPECT_EQ(range.posture, run.posture) << "box set " << box;
            EXPECT_EQ(range.reach != REACH_NONE, run.reaches) << "box set " << box;
        }
    }
}

}  // namespace
}  // namespace bextest
