// The art table of hox, step by step. Ids no row names are standing figures without reach.
// Sprites: 0-23 intro, stand, walks, crouching and turns; 24-30 the air and the runs; 31-38 the
// guard point's stance; 39-58 guard, hit, launched, lying and getting up; 59-98 normals and throw;
// 99-117 specials and the healing stance; 118-119 win; 120-143 the objects; 144 the portrait.
// Box sets follow the moves' steps, the active ones with the move's reach.
#include "fighters/toolkit/fighter_art.h"

namespace {

constexpr ArtRange kSprites[] = {
    // movement and the guard point
    {20, 23, POSTURE_CROUCH, REACH_NONE},
    {24, 26, POSTURE_AIR, REACH_NONE},
    {38, 38, POSTURE_AIR, REACH_NONE},
    // guard, hit, launched, lying, getting up
    {41, 42, POSTURE_CROUCH, REACH_NONE},
    {43, 43, POSTURE_AIR, REACH_NONE},
    {48, 49, POSTURE_CROUCH, REACH_NONE},
    {50, 53, POSTURE_LAUNCHED, REACH_NONE},
    {54, 54, POSTURE_DOWN, REACH_NONE},
    {55, 56, POSTURE_CROUCH, REACH_NONE},
    {57, 58, POSTURE_LAUNCHED, REACH_NONE},
    // normals: each move's active pictures reach out
    {60, 60, POSTURE_STAND, REACH_MID},
    {63, 63, POSTURE_STAND, REACH_MID},
    {68, 69, POSTURE_STAND, REACH_LONG},
    {73, 73, POSTURE_CROUCH, REACH_MID},
    {77, 78, POSTURE_CROUCH, REACH_LOW},
    {72, 78, POSTURE_CROUCH, REACH_NONE},
    {80, 80, POSTURE_AIR, REACH_MID},
    {82, 82, POSTURE_AIR, REACH_AIR_DOWN},
    {87, 92, POSTURE_AIR, REACH_MID},
    {79, 85, POSTURE_AIR, REACH_NONE},
    // specials: the rushes, the spins on the ground and in the air
    {106, 107, POSTURE_STAND, REACH_LONG},
    {108, 110, POSTURE_STAND, REACH_WIDE},
    {111, 113, POSTURE_AIR, REACH_WIDE},
    // objects: blasts, blades, bolts and bursts, the super's blade and strike, the hit flash
    {120, 129, POSTURE_OBJECT, REACH_PROJECTILE},
    {130, 130, POSTURE_OBJECT, REACH_WIDE},
    {131, 139, POSTURE_OBJECT, REACH_NONE},
    {140, 141, POSTURE_OBJECT, REACH_WIDE},
    {142, 143, POSTURE_OBJECT, REACH_NONE},
};

constexpr ArtRange kBoxSets[] = {
    // movement: crouching, the take-off and the air, the landing, the crouch turn
    {30, 32, POSTURE_CROUCH, REACH_NONE},
    {33, 36, POSTURE_AIR, REACH_NONE},
    {37, 37, POSTURE_CROUCH, REACH_NONE},
    {43, 43, POSTURE_CROUCH, REACH_NONE},
    // guard (crouching 46-47, air 48), hit (crouching 55-57), launched 58-61, lying 62, getting
    // up 63-64, the tech roll 68-70
    {46, 47, POSTURE_CROUCH, REACH_NONE},
    {48, 48, POSTURE_AIR, REACH_NONE},
    {55, 57, POSTURE_CROUCH, REACH_NONE},
    {58, 61, POSTURE_LAUNCHED, REACH_NONE},
    {62, 62, POSTURE_DOWN, REACH_NONE},
    {63, 64, POSTURE_CROUCH, REACH_NONE},
    {68, 70, POSTURE_CROUCH, REACH_NONE},
    // the guard point: the air stance 87-94 and its landing 95-97
    {87, 94, POSTURE_AIR, REACH_NONE},
    {95, 97, POSTURE_CROUCH, REACH_NONE},
    // normals: stand A, B, C; crouch A, B, C; air A, B, C; dash A, B; the objects' sets between
    {127, 127, POSTURE_STAND, REACH_MID},
    {131, 131, POSTURE_STAND, REACH_MID},
    {138, 139, POSTURE_STAND, REACH_LONG},
    {145, 145, POSTURE_CROUCH, REACH_MID},
    {144, 147, POSTURE_CROUCH, REACH_NONE},
    {153, 156, POSTURE_OBJECT, REACH_PROJECTILE},
    {160, 161, POSTURE_CROUCH, REACH_LOW},
    {157, 164, POSTURE_CROUCH, REACH_NONE},
    {165, 168, POSTURE_AIR, REACH_NONE},
    {170, 170, POSTURE_STAND, REACH_MID},
    {172, 173, POSTURE_STAND, REACH_MID},
    {175, 175, POSTURE_STAND, REACH_MID},
    {184, 185, POSTURE_OBJECT, REACH_PROJECTILE},
    {187, 187, POSTURE_AIR, REACH_MID},
    {190, 190, POSTURE_AIR, REACH_AIR_DOWN},
    {195, 195, POSTURE_AIR, REACH_MID},
    {197, 198, POSTURE_AIR, REACH_MID},
    {200, 200, POSTURE_AIR, REACH_MID},
    {186, 201, POSTURE_AIR, REACH_NONE},
    // specials: the bolt, the hit flash and the bursts; the rushes; the rising flurry; the spins
    {222, 222, POSTURE_OBJECT, REACH_PROJECTILE},
    {224, 225, POSTURE_OBJECT, REACH_NONE},
    {237, 238, POSTURE_OBJECT, REACH_PROJECTILE},
    {252, 253, POSTURE_OBJECT, REACH_PROJECTILE},
    {257, 259, POSTURE_STAND, REACH_LONG},
    {263, 265, POSTURE_STAND, REACH_LONG},
    {269, 271, POSTURE_STAND, REACH_LONG},
    {275, 280, POSTURE_AIR, REACH_ANTI_AIR},
    {274, 274, POSTURE_AIR, REACH_NONE},
    {285, 285, POSTURE_STAND, REACH_WIDE},
    {291, 291, POSTURE_AIR, REACH_WIDE},
    {288, 293, POSTURE_AIR, REACH_NONE},
    {297, 297, POSTURE_STAND, REACH_WIDE},
    {303, 303, POSTURE_AIR, REACH_WIDE},
    {300, 305, POSTURE_AIR, REACH_NONE},
    {309, 309, POSTURE_STAND, REACH_WIDE},
    {315, 315, POSTURE_AIR, REACH_WIDE},
    {312, 317, POSTURE_AIR, REACH_NONE},
    // the super's objects: the blade, its exit and poses, the strike from above
    {318, 318, POSTURE_OBJECT, REACH_WIDE},
    {320, 328, POSTURE_OBJECT, REACH_NONE},
    {332, 333, POSTURE_OBJECT, REACH_WIDE},
    // launch pose B
    {341, 342, POSTURE_LAUNCHED, REACH_NONE},
};

}  // namespace

DEFINE_FIGHTER_ART(Hox, 6, kSprites, kBoxSets, nullptr, 0)
