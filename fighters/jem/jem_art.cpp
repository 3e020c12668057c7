// The art table of jem. Ids no row names are standing figures without reach. Sprites: 0-61
// movement, 62-82 the reactions with the common poses at their fixed ids, 83-106 guard, tap
// defence, techs and the hop, 107-184 the normals (one picture a step), 185-202 the throws,
// 203-239 the specials, the grab sequence and the super's strike, 240-246 win, 247-250 D special,
// 251-252 the super's wind-up, 253 the portrait. Box sets: 0-61 as the movement sprites, 62-64 the
// hop, 65-80 the common poses, 81-107 get-up, guard, tap defence and tech A, 108-203 the normals
// and throws (sprite + 1), 204-273 the specials' steps, 274 the grab sequence, 275-355 the super's
// steps, 356-362 win, 363-366 D special. An attack's active steps carry the move's reach.
#include "fighters/toolkit/fighter_art.h"

namespace {

constexpr ArtRange kSprites[] = {
    // movement
    {24, 27, POSTURE_CROUCH, REACH_NONE},
    {29, 52, POSTURE_AIR, REACH_NONE},
    {61, 61, POSTURE_AIR, REACH_NONE},
    // reactions, guard, tap defence, techs, the hop
    {69, 70, POSTURE_CROUCH, REACH_NONE},
    {71, 74, POSTURE_LAUNCHED, REACH_NONE},
    {75, 76, POSTURE_DOWN, REACH_NONE},
    {77, 78, POSTURE_CROUCH, REACH_NONE},
    {82, 82, POSTURE_LAUNCHED, REACH_NONE},
    {86, 87, POSTURE_CROUCH, REACH_NONE},
    {89, 89, POSTURE_CROUCH, REACH_NONE},
    {90, 90, POSTURE_AIR, REACH_NONE},
    {94, 94, POSTURE_CROUCH, REACH_NONE},
    {95, 95, POSTURE_AIR, REACH_NONE},
    {96, 103, POSTURE_CROUCH, REACH_NONE},
    {104, 106, POSTURE_AIR, REACH_NONE},
    // normals, their active steps with the move's reach
    {108, 108, POSTURE_STAND, REACH_SHORT},
    {112, 114, POSTURE_STAND, REACH_MID},
    {121, 123, POSTURE_STAND, REACH_LONG},
    {127, 127, POSTURE_CROUCH, REACH_LOW},
    {132, 133, POSTURE_CROUCH, REACH_MID},
    {139, 139, POSTURE_CROUCH, REACH_LOW},
    {126, 142, POSTURE_CROUCH, REACH_NONE},
    {145, 145, POSTURE_AIR, REACH_SHORT},
    {152, 154, POSTURE_AIR, REACH_MID},
    {157, 162, POSTURE_AIR, REACH_LONG},
    {143, 163, POSTURE_AIR, REACH_NONE},
    {167, 168, POSTURE_STAND, REACH_MID},
    {173, 174, POSTURE_AIR, REACH_HIGH},
    {170, 176, POSTURE_AIR, REACH_NONE},
    {180, 181, POSTURE_STAND, REACH_LONG},
    // throws
    {199, 202, POSTURE_AIR, REACH_NONE},
    // specials, the grab sequence, the super's strike
    {207, 208, POSTURE_STAND, REACH_LONG},
    {216, 219, POSTURE_AIR, REACH_ANTI_AIR},
    {215, 220, POSTURE_AIR, REACH_NONE},
    {226, 226, POSTURE_STAND, REACH_GRAB},
    {232, 238, POSTURE_AIR, REACH_NONE},
    {239, 239, POSTURE_AIR, REACH_GRAB},
};

constexpr ArtRange kBoxSets[] = {
    // movement, the hop
    {24, 27, POSTURE_CROUCH, REACH_NONE},
    {29, 52, POSTURE_AIR, REACH_NONE},
    {61, 64, POSTURE_AIR, REACH_NONE},
    // the common poses: hit (65-70, 73-74), crouching hit (71, 72), launched (75-79), lying (80)
    {71, 72, POSTURE_CROUCH, REACH_NONE},
    {75, 79, POSTURE_LAUNCHED, REACH_NONE},
    {80, 80, POSTURE_DOWN, REACH_NONE},
    // get-up, guard, tap defence, tech A
    {81, 82, POSTURE_DOWN, REACH_NONE},
    {83, 84, POSTURE_CROUCH, REACH_NONE},
    {90, 91, POSTURE_CROUCH, REACH_NONE},
    {93, 93, POSTURE_CROUCH, REACH_NONE},
    {94, 94, POSTURE_AIR, REACH_NONE},
    {98, 98, POSTURE_CROUCH, REACH_NONE},
    {99, 99, POSTURE_AIR, REACH_NONE},
    {100, 107, POSTURE_CROUCH, REACH_NONE},
    // normals, their active steps with the move's reach
    {109, 109, POSTURE_STAND, REACH_SHORT},
    {113, 115, POSTURE_STAND, REACH_MID},
    {122, 124, POSTURE_STAND, REACH_LONG},
    {128, 128, POSTURE_CROUCH, REACH_LOW},
    {133, 134, POSTURE_CROUCH, REACH_MID},
    {140, 140, POSTURE_CROUCH, REACH_LOW},
    {127, 143, POSTURE_CROUCH, REACH_NONE},
    {146, 146, POSTURE_AIR, REACH_SHORT},
    {153, 155, POSTURE_AIR, REACH_MID},
    {158, 163, POSTURE_AIR, REACH_LONG},
    {144, 164, POSTURE_AIR, REACH_NONE},
    {168, 169, POSTURE_STAND, REACH_MID},
    {174, 175, POSTURE_AIR, REACH_HIGH},
    {171, 177, POSTURE_AIR, REACH_NONE},
    {181, 182, POSTURE_STAND, REACH_LONG},
    // throws
    {200, 203, POSTURE_AIR, REACH_NONE},
    // specials: rushes, the charge's release, rising strikes, the counter's strike, the grabs
    {208, 209, POSTURE_STAND, REACH_LONG},
    {218, 219, POSTURE_STAND, REACH_LONG},
    {230, 231, POSTURE_STAND, REACH_LONG},
    {237, 240, POSTURE_AIR, REACH_ANTI_AIR},
    {236, 247, POSTURE_AIR, REACH_NONE},
    {254, 257, POSTURE_AIR, REACH_ANTI_AIR},
    {255, 266, POSTURE_AIR, REACH_NONE},
    {269, 269, POSTURE_STAND, REACH_GRAB},
    {274, 274, POSTURE_AIR, REACH_NONE},
    // the super's stages, their active steps with the strike's reach
    {284, 284, POSTURE_STAND, REACH_LONG},
    {290, 292, POSTURE_STAND, REACH_MID},
    {296, 297, POSTURE_STAND, REACH_SHORT},
    {302, 303, POSTURE_STAND, REACH_MID},
    {309, 310, POSTURE_STAND, REACH_MID},
    {316, 317, POSTURE_STAND, REACH_MID},
    {323, 325, POSTURE_STAND, REACH_LONG},
    {329, 330, POSTURE_STAND, REACH_LONG},
    {336, 337, POSTURE_STAND, REACH_LONG},
    {341, 344, POSTURE_STAND, REACH_MID},
    {346, 349, POSTURE_STAND, REACH_ANTI_AIR},
    {355, 355, POSTURE_AIR, REACH_GRAB},
};

}  // namespace

DEFINE_FIGHTER_ART(Jem, 2, kSprites, kBoxSets, nullptr, 0)
