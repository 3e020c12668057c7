// The art table of kub (roster slot 12 shows the same). Ids no row names are standing figures
// without reach. Sprites: 0-16 intro, 17-75 movement, 76-111 tap defence, guard, hit, launch,
// knock-down and techs, 112-198 normals and the throw, 199-233 specials, super and D special,
// 234-242 win, 243-263 the allies, 264-298 the projectiles, 299-310 the shock wave, 311 the
// portrait. Box sets follow the same order; an attack's active steps carry the move's reach.
#include "fighters/toolkit/fighter_art.h"

namespace {

constexpr ArtRange kSprites[] = {
    // movement
    {47, 48, POSTURE_CROUCH, REACH_NONE},
    {50, 50, POSTURE_CROUCH, REACH_NONE},
    {51, 68, POSTURE_AIR, REACH_NONE},
    // tap defence, guard, hit, launch, knock-down, techs
    {78, 79, POSTURE_CROUCH, REACH_NONE},
    {80, 80, POSTURE_AIR, REACH_NONE},
    {83, 84, POSTURE_CROUCH, REACH_NONE},
    {85, 86, POSTURE_AIR, REACH_NONE},
    {91, 92, POSTURE_CROUCH, REACH_NONE},
    {93, 96, POSTURE_LAUNCHED, REACH_NONE},
    {97, 98, POSTURE_DOWN, REACH_NONE},
    {99, 99, POSTURE_CROUCH, REACH_NONE},
    {102, 103, POSTURE_LAUNCHED, REACH_NONE},
    {104, 111, POSTURE_CROUCH, REACH_NONE},
    // normals, their active steps with the move's reach
    {113, 113, POSTURE_STAND, REACH_SHORT},
    {117, 118, POSTURE_STAND, REACH_MID},
    {126, 127, POSTURE_STAND, REACH_LONG},
    {133, 133, POSTURE_CROUCH, REACH_LOW},
    {138, 140, POSTURE_CROUCH, REACH_MID},
    {147, 147, POSTURE_CROUCH, REACH_LOW},
    {132, 150, POSTURE_CROUCH, REACH_NONE},
    {152, 152, POSTURE_AIR, REACH_SHORT},
    {156, 157, POSTURE_AIR, REACH_MID},
    {164, 166, POSTURE_AIR, REACH_LONG},
    {151, 171, POSTURE_AIR, REACH_NONE},
    {173, 173, POSTURE_CROUCH, REACH_LOW},
    {172, 172, POSTURE_CROUCH, REACH_NONE},
    {177, 178, POSTURE_AIR, REACH_AIR_DOWN},
    {174, 179, POSTURE_AIR, REACH_NONE},
    {182, 182, POSTURE_STAND, REACH_LONG},
    {187, 188, POSTURE_STAND, REACH_HIGH},
    {196, 196, POSTURE_STAND, REACH_GRAB},
    // specials and super
    {202, 202, POSTURE_STAND, REACH_MID},
    {206, 209, POSTURE_AIR, REACH_ANTI_AIR},
    {210, 212, POSTURE_AIR, REACH_NONE},
    {213, 216, POSTURE_AIR, REACH_AIR_DOWN},
    {225, 225, POSTURE_STAND, REACH_WIDE},
    // the allies, the projectiles (in flight with their reach), the shock wave
    {243, 263, POSTURE_OBJECT, REACH_NONE},
    {270, 273, POSTURE_OBJECT, REACH_PROJECTILE},
    {280, 283, POSTURE_OBJECT, REACH_PROJECTILE},
    {293, 296, POSTURE_OBJECT, REACH_PROJECTILE},
    {264, 298, POSTURE_OBJECT, REACH_NONE},
    {299, 310, POSTURE_OBJECT, REACH_SHOCKWAVE},
};

constexpr ArtRange kBoxSets[] = {
    // movement
    {47, 48, POSTURE_CROUCH, REACH_NONE},
    {50, 50, POSTURE_CROUCH, REACH_NONE},
    {51, 64, POSTURE_AIR, REACH_NONE},
    // tap defence, guard, hit, launch, knock-down, techs
    {74, 74, POSTURE_CROUCH, REACH_NONE},
    {76, 76, POSTURE_AIR, REACH_NONE},
    {79, 80, POSTURE_CROUCH, REACH_NONE},
    {81, 82, POSTURE_AIR, REACH_NONE},
    {87, 88, POSTURE_CROUCH, REACH_NONE},
    {89, 92, POSTURE_LAUNCHED, REACH_NONE},
    {93, 94, POSTURE_DOWN, REACH_NONE},
    {95, 95, POSTURE_CROUCH, REACH_NONE},
    {98, 99, POSTURE_LAUNCHED, REACH_NONE},
    {100, 107, POSTURE_CROUCH, REACH_NONE},
    // normals, their active steps with the move's reach
    {109, 109, POSTURE_STAND, REACH_SHORT},
    {113, 114, POSTURE_STAND, REACH_MID},
    {122, 123, POSTURE_STAND, REACH_LONG},
    {128, 128, POSTURE_CROUCH, REACH_LOW},
    {133, 134, POSTURE_CROUCH, REACH_MID},
    {142, 142, POSTURE_CROUCH, REACH_LOW},
    {127, 145, POSTURE_CROUCH, REACH_NONE},
    {147, 147, POSTURE_AIR, REACH_SHORT},
    {151, 152, POSTURE_AIR, REACH_MID},
    {159, 161, POSTURE_AIR, REACH_LONG},
    {146, 164, POSTURE_AIR, REACH_NONE},
    {166, 166, POSTURE_CROUCH, REACH_LOW},
    {165, 165, POSTURE_CROUCH, REACH_NONE},
    {170, 171, POSTURE_AIR, REACH_AIR_DOWN},
    {167, 172, POSTURE_AIR, REACH_NONE},
    {175, 175, POSTURE_STAND, REACH_LONG},
    {180, 181, POSTURE_STAND, REACH_HIGH},
    {189, 189, POSTURE_STAND, REACH_GRAB},
    // specials and super
    {195, 195, POSTURE_STAND, REACH_MID},
    {199, 202, POSTURE_AIR, REACH_ANTI_AIR},
    {203, 205, POSTURE_AIR, REACH_NONE},
    {206, 208, POSTURE_AIR, REACH_AIR_DOWN},
    {209, 209, POSTURE_STAND, REACH_HIGH},
    {218, 218, POSTURE_STAND, REACH_WIDE},
    // the allies, the projectiles (in flight with their reach), the shock wave
    {236, 251, POSTURE_OBJECT, REACH_NONE},
    {263, 266, POSTURE_OBJECT, REACH_PROJECTILE},
    {273, 276, POSTURE_OBJECT, REACH_PROJECTILE},
    {286, 289, POSTURE_OBJECT, REACH_PROJECTILE},
    {257, 291, POSTURE_OBJECT, REACH_NONE},
    {292, 303, POSTURE_OBJECT, REACH_SHOCKWAVE},
};

}  // namespace

DEFINE_FIGHTER_ART(Kub, 0, kSprites, kBoxSets, nullptr, 0)
