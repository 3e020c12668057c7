// The art table of yol, step by step. Ids no row names are standing figures without reach.
// Sprites: 0-23 intro, stand, dash, turn, walks and crouching; 24-40 the air; 41-44 the dash;
// 45-50 and 58-59 the guard point's stances; 52-72 guard, hit, launched, lying and getting up;
// 73-80 the tech rolls and dash A; 81-159 normals, command normals and throw; 160-206 specials;
// 207-214 super; 215-229 the healing stance and win; 230-304 the objects; 305 the portrait.
// Box sets follow the moves' steps, the active ones with the move's reach.
#include "fighters/toolkit/fighter_art.h"

namespace {

constexpr ArtRange kSprites[] = {
    // movement: crouching, the air, the guard point's air stance
    {22, 23, POSTURE_CROUCH, REACH_NONE},
    {24, 40, POSTURE_AIR, REACH_NONE},
    {54, 55, POSTURE_CROUCH, REACH_NONE},
    {58, 59, POSTURE_AIR, REACH_NONE},
    // hit crouching, launched, lying, getting up, launch pose B
    {60, 61, POSTURE_CROUCH, REACH_NONE},
    {62, 67, POSTURE_LAUNCHED, REACH_NONE},
    {68, 68, POSTURE_DOWN, REACH_NONE},
    {69, 70, POSTURE_CROUCH, REACH_NONE},
    {71, 72, POSTURE_LAUNCHED, REACH_NONE},
    // dash A's steps (the tech rolls' pictures too)
    {74, 80, POSTURE_STAND, REACH_SHORT},
    // normals: each move's active pictures reach out
    {82, 82, POSTURE_STAND, REACH_MID},
    {88, 89, POSTURE_STAND, REACH_MID},
    {94, 95, POSTURE_STAND, REACH_LONG},
    {102, 102, POSTURE_CROUCH, REACH_LOW},
    {105, 106, POSTURE_CROUCH, REACH_LOW},
    {113, 116, POSTURE_CROUCH, REACH_LOW},
    {101, 118, POSTURE_CROUCH, REACH_NONE},
    {120, 120, POSTURE_AIR, REACH_MID},
    {124, 126, POSTURE_AIR, REACH_MID},
    {133, 133, POSTURE_AIR, REACH_LONG},
    {119, 136, POSTURE_AIR, REACH_NONE},
    {138, 139, POSTURE_STAND, REACH_WIDE},
    {142, 145, POSTURE_CROUCH, REACH_LOW},
    {146, 146, POSTURE_CROUCH, REACH_NONE},
    {148, 149, POSTURE_AIR, REACH_AIR_DOWN},
    {147, 147, POSTURE_AIR, REACH_NONE},
    {150, 152, POSTURE_CROUCH, REACH_NONE},
    {153, 159, POSTURE_STAND, REACH_GRAB},
    // specials, super, the healing stance and win
    {160, 206, POSTURE_STAND, REACH_LONG},
    {207, 208, POSTURE_STAND, REACH_WIDE},
    // the super's meter (one picture a pattern) and its pointer, drawn at the screen's left
    {209, 213, POSTURE_OBJECT, REACH_METER},
    {214, 214, POSTURE_OBJECT, REACH_POINTER},
    // objects
    {230, 304, POSTURE_OBJECT, REACH_PROJECTILE},
};

constexpr ArtRange kBoxSets[] = {
    // movement: crouching, the take-off, the air and the landing, the air dash's fall
    {13, 14, POSTURE_CROUCH, REACH_NONE},
    {16, 16, POSTURE_CROUCH, REACH_NONE},
    {17, 23, POSTURE_AIR, REACH_NONE},
    {24, 24, POSTURE_CROUCH, REACH_NONE},
    {26, 45, POSTURE_AIR, REACH_NONE},
    {59, 70, POSTURE_AIR, REACH_NONE},
    // guard (crouching 74-75, air 76), hit (crouching 83-85), launched 86-93, lying 94-96,
    // getting up 97-98, the tech rolls 99-117
    {74, 75, POSTURE_CROUCH, REACH_NONE},
    {76, 76, POSTURE_AIR, REACH_NONE},
    {83, 85, POSTURE_CROUCH, REACH_NONE},
    {86, 93, POSTURE_LAUNCHED, REACH_NONE},
    {94, 96, POSTURE_DOWN, REACH_NONE},
    {97, 117, POSTURE_CROUCH, REACH_NONE},
    // the guard point: the air stance 127-136
    {127, 136, POSTURE_AIR, REACH_NONE},
    // normals: stand A, B, C; crouch A, B, C; the launcher; dash A, B, C; air A, B, C; the dive
    {156, 156, POSTURE_STAND, REACH_MID},
    {162, 163, POSTURE_STAND, REACH_MID},
    {171, 172, POSTURE_STAND, REACH_LONG},
    {176, 177, POSTURE_STAND, REACH_LONG},
    {183, 183, POSTURE_CROUCH, REACH_LOW},
    {186, 187, POSTURE_CROUCH, REACH_LOW},
    {195, 198, POSTURE_CROUCH, REACH_LOW},
    {207, 210, POSTURE_CROUCH, REACH_LOW},
    {182, 213, POSTURE_CROUCH, REACH_NONE},
    {215, 221, POSTURE_STAND, REACH_SHORT},
    {224, 224, POSTURE_AIR, REACH_MID},
    {222, 223, POSTURE_AIR, REACH_NONE},
    {227, 228, POSTURE_STAND, REACH_WIDE},
    {232, 232, POSTURE_AIR, REACH_MID},
    {236, 238, POSTURE_AIR, REACH_MID},
    {240, 241, POSTURE_AIR, REACH_MID},
    {250, 250, POSTURE_AIR, REACH_LONG},
    {256, 257, POSTURE_AIR, REACH_AIR_DOWN},
    {231, 257, POSTURE_AIR, REACH_NONE},
    {258, 261, POSTURE_CROUCH, REACH_NONE},
    // specials and their objects; the summon that runs across (object 147) strikes only in the
    // four steps after its hop lands, so its other sets only show
    {350, 353, POSTURE_OBJECT, REACH_WIDE},
    {333, 361, POSTURE_OBJECT, REACH_SHOW_ONLY},
    {263, 320, POSTURE_STAND, REACH_LONG},
    {321, 407, POSTURE_OBJECT, REACH_PROJECTILE},
    // super, its objects, and the set of the objects that only show
    {408, 427, POSTURE_STAND, REACH_WIDE},
    {428, 435, POSTURE_OBJECT, REACH_PROJECTILE},
    {436, 436, POSTURE_EMPTY, REACH_NONE},
};

}  // namespace

DEFINE_FIGHTER_ART(Yol, 11, kSprites, kBoxSets, nullptr, 0)
