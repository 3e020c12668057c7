// Hox's art against its moves: the box sets of the moves' steps (postures, and reach on the
// active steps only).
#include <gtest/gtest.h>

#include "battle/fighter_data.h"
#include "battle/roster.h"
#include "fighters/hox/hox_test.h"
#include "fighters/toolkit/art_generator.h"

namespace hoxtest {
namespace {

struct BoxRun {
    int16_t first;
    int16_t last;
    ArtPosture posture;
    bool reaches;  // an active step: box 1 reaches out
};

const BoxRun RUNS[] = {
    // stand, walks, crouching, the take-off and the air, landing, runs, turns
    {0, 29, POSTURE_STAND, false},
    {30, 32, POSTURE_CROUCH, false},
    {33, 36, POSTURE_AIR, false},
    {37, 37, POSTURE_CROUCH, false},
    {38, 42, POSTURE_STAND, false},
    {43, 43, POSTURE_CROUCH, false},
    // guard, hit, launched, lying, getting up, tech roll
    {44, 45, POSTURE_STAND, false},
    {46, 47, POSTURE_CROUCH, false},
    {48, 48, POSTURE_AIR, false},
    {49, 54, POSTURE_STAND, false},
    {55, 57, POSTURE_CROUCH, false},
    {58, 61, POSTURE_LAUNCHED, false},
    {62, 62, POSTURE_DOWN, false},
    {63, 64, POSTURE_CROUCH, false},
    {68, 70, POSTURE_CROUCH, false},
    // the guard point's stances and the air stance's landing, the healing stance, the intro
    {77, 86, POSTURE_STAND, false},
    {87, 94, POSTURE_AIR, false},
    {95, 97, POSTURE_CROUCH, false},
    {98, 116, POSTURE_STAND, false},
    // normals: stand A, B, C; crouch A, B, C; dash A, B, C; air A, B, C; the throw
    {126, 126, POSTURE_STAND, false},
    {127, 127, POSTURE_STAND, true},
    {128, 130, POSTURE_STAND, false},
    {131, 131, POSTURE_STAND, true},
    {132, 137, POSTURE_STAND, false},
    {138, 139, POSTURE_STAND, true},
    {140, 143, POSTURE_STAND, false},
    {144, 144, POSTURE_CROUCH, false},
    {145, 145, POSTURE_CROUCH, true},
    {146, 147, POSTURE_CROUCH, false},
    {157, 159, POSTURE_CROUCH, false},
    {160, 161, POSTURE_CROUCH, true},
    {162, 164, POSTURE_CROUCH, false},
    {165, 168, POSTURE_AIR, false},
    {169, 169, POSTURE_STAND, false},
    {170, 170, POSTURE_STAND, true},
    {171, 171, POSTURE_STAND, false},
    {172, 173, POSTURE_STAND, true},
    {174, 174, POSTURE_STAND, false},
    {175, 175, POSTURE_STAND, true},
    {176, 183, POSTURE_STAND, false},
    {186, 186, POSTURE_AIR, false},
    {187, 187, POSTURE_AIR, true},
    {188, 189, POSTURE_AIR, false},
    {190, 190, POSTURE_AIR, true},
    {191, 194, POSTURE_AIR, false},
    {195, 195, POSTURE_AIR, true},
    {196, 196, POSTURE_AIR, false},
    {197, 198, POSTURE_AIR, true},
    {199, 199, POSTURE_AIR, false},
    {200, 200, POSTURE_AIR, true},
    {201, 201, POSTURE_AIR, false},
    {202, 208, POSTURE_STAND, false},
    // the normals' objects
    {153, 156, POSTURE_OBJECT, true},
    {184, 185, POSTURE_OBJECT, true},
    // launch pose B
    {341, 342, POSTURE_LAUNCHED, false},
};

TEST(HoxArtTest, MovesShowTheirPosturesAndReachOnTheirActiveStepsOnly) {
    for (const BoxRun& run : RUNS) {
        for (int box = run.first; box <= run.last; ++box) {
            const ArtRange range = BoxSetArtRange(ROSTER_HOX, box);
            EXPECT_EQ(range.posture, run.posture) << "box set " << box;
            EXPECT_EQ(range.reach != REACH_NONE, run.reaches) << "box set " << box;
        }
    }
}

}  // namespace
}  // namespace hoxtest
