// The art table of gak, step by step. Ids no row names are standing figures without reach.
// Sprites: 0-24 intro, stand, turn and walks; 25-28 crouching; 29-45 in the air; 46-53 the dash,
// the hop and the air dash; 54-62 the gauge guard; 63-83 guard; 84-89 hit; 90-99 launched, lying
// and getting up; 100-107 the tech roll; 108-183 normals and throws; 184-246 specials, super and D
// special; 247-252 win; 253-296 the objects; 297 the portrait. Box sets follow the moves' steps,
// the active ones with the move's reach; the objects' sets sit among the moves that spawn them.
#include "fighters/toolkit/fighter_art.h"

namespace {

constexpr ArtRange kSprites[] = {
    // movement and defence
    {25, 28, POSTURE_CROUCH, REACH_NONE},
    {29, 45, POSTURE_AIR, REACH_NONE},
    {51, 53, POSTURE_AIR, REACH_NONE},
    {57, 59, POSTURE_CROUCH, REACH_NONE},
    {60, 62, POSTURE_AIR, REACH_NONE},
    {70, 76, POSTURE_CROUCH, REACH_NONE},
    {77, 83, POSTURE_AIR, REACH_NONE},
    {88, 89, POSTURE_CROUCH, REACH_NONE},
    {90, 94, POSTURE_LAUNCHED, REACH_NONE},
    {95, 95, POSTURE_DOWN, REACH_NONE},
    {96, 97, POSTURE_CROUCH, REACH_NONE},
    {98, 99, POSTURE_LAUNCHED, REACH_NONE},
    {100, 107, POSTURE_CROUCH, REACH_NONE},
    // normals and throws: each move's active pictures reach out
    {109, 109, POSTURE_STAND, REACH_SHORT},
    {113, 115, POSTURE_STAND, REACH_MID},
    {128, 128, POSTURE_CROUCH, REACH_LOW},
    {133, 134, POSTURE_CROUCH, REACH_LOW},
    {141, 143, POSTURE_CROUCH, REACH_MID},
    {127, 146, POSTURE_CROUCH, REACH_NONE},
    {149, 149, POSTURE_AIR, REACH_MID},
    {153, 154, POSTURE_AIR, REACH_AIR_DOWN},
    {159, 161, POSTURE_AIR, REACH_AIR_DOWN},
    {147, 162, POSTURE_AIR, REACH_NONE},
    {165, 165, POSTURE_STAND, REACH_LONG},
    {171, 173, POSTURE_AIR, REACH_AIR_DOWN},
    {169, 174, POSTURE_AIR, REACH_NONE},
    {180, 180, POSTURE_STAND, REACH_GRAB},
    {182, 182, POSTURE_AIR, REACH_GRAB},
    {181, 183, POSTURE_AIR, REACH_NONE},
    // specials: the objects strike, the fighter only shows; the air 623s hang in the air
    {195, 201, POSTURE_AIR, REACH_NONE},
    {210, 216, POSTURE_AIR, REACH_NONE},
    {253, 296, POSTURE_OBJECT, REACH_PROJECTILE},
};

constexpr ArtRange kBoxSets[] = {
    // movement: the take-off, crouching and landing pictures crouch
    {18, 21, POSTURE_CROUCH, REACH_NONE},
    {22, 28, POSTURE_AIR, REACH_NONE},
    {29, 29, POSTURE_CROUCH, REACH_NONE},
    {31, 50, POSTURE_AIR, REACH_NONE},
    {58, 60, POSTURE_AIR, REACH_NONE},
    {63, 70, POSTURE_AIR, REACH_NONE},
    {73, 73, POSTURE_CROUCH, REACH_NONE},
    // guard: crouching guard and its stun 81-87, air guard and its stun 88-94
    {81, 87, POSTURE_CROUCH, REACH_NONE},
    {88, 94, POSTURE_AIR, REACH_NONE},
    // hit, launched, lying, getting up, the tech roll and hop
    {101, 103, POSTURE_CROUCH, REACH_NONE},
    {104, 111, POSTURE_LAUNCHED, REACH_NONE},
    {113, 113, POSTURE_DOWN, REACH_NONE},
    {114, 124, POSTURE_CROUCH, REACH_NONE},
    {126, 128, POSTURE_AIR, REACH_NONE},
    // the gauge guard: standing 129-131, crouching 132-134, in the air 135-137
    {132, 134, POSTURE_CROUCH, REACH_NONE},
    {135, 137, POSTURE_AIR, REACH_NONE},
    // normals: stand A, B, C; the shot; crouch A, B, C; dash A, B, C; air A, B, C
    {160, 160, POSTURE_STAND, REACH_SHORT},
    {164, 166, POSTURE_STAND, REACH_MID},
    {178, 180, POSTURE_OBJECT, REACH_PROJECTILE},
    {182, 182, POSTURE_CROUCH, REACH_LOW},
    {187, 188, POSTURE_CROUCH, REACH_LOW},
    {195, 197, POSTURE_CROUCH, REACH_MID},
    {181, 200, POSTURE_CROUCH, REACH_NONE},
    {203, 207, POSTURE_STAND, REACH_MID},
    {211, 211, POSTURE_STAND, REACH_LONG},
    {214, 214, POSTURE_CROUCH, REACH_NONE},
    {217, 219, POSTURE_AIR, REACH_AIR_DOWN},
    {216, 221, POSTURE_AIR, REACH_NONE},
    {222, 222, POSTURE_CROUCH, REACH_NONE},
    {225, 225, POSTURE_AIR, REACH_MID},
    {230, 231, POSTURE_AIR, REACH_AIR_DOWN},
    {236, 238, POSTURE_AIR, REACH_AIR_DOWN},
    {223, 240, POSTURE_AIR, REACH_NONE},
    // throws: the throwing step of each reaches the held victim
    {246, 246, POSTURE_STAND, REACH_GRAB},
    {251, 251, POSTURE_AIR, REACH_GRAB},
    {248, 253, POSTURE_AIR, REACH_NONE},
    // specials and the objects they spawn
    {262, 283, POSTURE_OBJECT, REACH_PROJECTILE},
    {291, 296, POSTURE_OBJECT, REACH_PILLAR},
    {312, 319, POSTURE_OBJECT, REACH_PILLAR},
    {320, 331, POSTURE_AIR, REACH_NONE},
    {344, 346, POSTURE_OBJECT, REACH_SHOCKWAVE},
    {362, 370, POSTURE_OBJECT, REACH_WIDE},
};

}  // namespace

DEFINE_FIGHTER_ART(Gak, 7, kSprites, kBoxSets, nullptr, 0)
