// The art table of dov, step by step. Ids no row names are standing figures without reach.
// Sprites: 0-32 intro, stand, walks and crouching; 33-44 and 59-62 in the air; 45-58 the runs;
// 63-67 the evades; 68-91 guard and hit; 92-101 launched, lying and getting up; 102-109 the tech
// roll; 110-178 normals and throw; 179-284 specials and super; 285-288 the healing stance; 289-298
// win poses; 299-311 the command grab's overlays; 316 the super's still image; 317 the portrait.
// Box sets follow the moves' steps, the active ones with the move's reach; sets 0 and 323 are
// given.
#include "fighters/toolkit/fighter_art.h"

namespace {

constexpr ArtRange kSprites[] = {
    // movement and defence
    {29, 32, POSTURE_CROUCH, REACH_NONE},
    {33, 44, POSTURE_AIR, REACH_NONE},
    {59, 62, POSTURE_AIR, REACH_NONE},
    {74, 79, POSTURE_CROUCH, REACH_NONE},
    {80, 85, POSTURE_AIR, REACH_NONE},
    {90, 91, POSTURE_CROUCH, REACH_NONE},
    {92, 96, POSTURE_LAUNCHED, REACH_NONE},
    {97, 97, POSTURE_DOWN, REACH_NONE},
    {98, 99, POSTURE_CROUCH, REACH_NONE},
    {100, 101, POSTURE_LAUNCHED, REACH_NONE},
    {102, 109, POSTURE_CROUCH, REACH_NONE},
    // normals: each move's active pictures reach out
    {112, 112, POSTURE_STAND, REACH_SHORT},
    {114, 116, POSTURE_STAND, REACH_MID},
    {121, 121, POSTURE_STAND, REACH_LONG},
    {123, 123, POSTURE_STAND, REACH_LONG},
    {127, 127, POSTURE_CROUCH, REACH_LOW},
    {130, 131, POSTURE_CROUCH, REACH_LOW},
    {135, 137, POSTURE_CROUCH, REACH_ANTI_AIR},
    {126, 137, POSTURE_CROUCH, REACH_NONE},
    {139, 139, POSTURE_AIR, REACH_MID},
    {141, 142, POSTURE_AIR, REACH_MID},
    {148, 151, POSTURE_AIR, REACH_AIR_DOWN},
    {168, 169, POSTURE_AIR, REACH_MID},
    {138, 152, POSTURE_AIR, REACH_NONE},
    {167, 167, POSTURE_AIR, REACH_NONE},
    {155, 156, POSTURE_STAND, REACH_LONG},
    {162, 163, POSTURE_STAND, REACH_MID},
    // specials and super
    {179, 184, POSTURE_STAND, REACH_MID},
    {191, 192, POSTURE_STAND, REACH_GRAB},
    {204, 205, POSTURE_STAND, REACH_GRAB},
    {215, 216, POSTURE_STAND, REACH_GRAB},
    {237, 237, POSTURE_STAND, REACH_WIDE},
    {246, 246, POSTURE_STAND, REACH_WIDE},
    {250, 251, POSTURE_AIR, REACH_NONE},
    {265, 267, POSTURE_CROUCH, REACH_NONE},
    {268, 284, POSTURE_AIR, REACH_NONE},
    {316, 316, POSTURE_OBJECT, REACH_NONE},
};

constexpr ArtRange kBoxSets[] = {
    // movement: the take-off, crouching and landing pictures crouch
    {26, 29, POSTURE_CROUCH, REACH_NONE},
    {30, 36, POSTURE_AIR, REACH_NONE},
    {37, 37, POSTURE_CROUCH, REACH_NONE},
    {39, 47, POSTURE_AIR, REACH_NONE},
    {51, 59, POSTURE_AIR, REACH_NONE},
    {78, 81, POSTURE_AIR, REACH_NONE},
    {83, 83, POSTURE_CROUCH, REACH_NONE},
    // guard and hit: crouching guard 90-95, air guard and its stun 96-101, crouching hits 108-110
    {90, 95, POSTURE_CROUCH, REACH_NONE},
    {96, 101, POSTURE_AIR, REACH_NONE},
    {108, 110, POSTURE_CROUCH, REACH_NONE},
    // launched, lying, getting up
    {112, 118, POSTURE_LAUNCHED, REACH_NONE},
    {119, 121, POSTURE_DOWN, REACH_NONE},
    {122, 122, POSTURE_CROUCH, REACH_NONE},
    // normals
    {127, 127, POSTURE_STAND, REACH_SHORT},
    {130, 132, POSTURE_STAND, REACH_MID},
    {137, 137, POSTURE_STAND, REACH_LONG},
    {139, 139, POSTURE_STAND, REACH_LONG},
    {143, 143, POSTURE_CROUCH, REACH_LOW},
    {147, 148, POSTURE_CROUCH, REACH_LOW},
    {153, 155, POSTURE_CROUCH, REACH_ANTI_AIR},
    {142, 157, POSTURE_CROUCH, REACH_NONE},
    {165, 166, POSTURE_STAND, REACH_LONG},
    {174, 175, POSTURE_STAND, REACH_MID},
    {181, 181, POSTURE_AIR, REACH_MID},
    {184, 185, POSTURE_AIR, REACH_MID},
    {189, 190, POSTURE_AIR, REACH_MID},
    {195, 198, POSTURE_AIR, REACH_AIR_DOWN},
    {180, 200, POSTURE_AIR, REACH_NONE},
    // the rushes: two striking steps of every three
    {202, 203, POSTURE_STAND, REACH_MID},
    {205, 206, POSTURE_STAND, REACH_MID},
    {208, 209, POSTURE_STAND, REACH_MID},
    {211, 212, POSTURE_STAND, REACH_MID},
    {215, 216, POSTURE_STAND, REACH_MID},
    {218, 219, POSTURE_STAND, REACH_MID},
    {221, 222, POSTURE_STAND, REACH_MID},
    {224, 225, POSTURE_STAND, REACH_MID},
    {228, 229, POSTURE_STAND, REACH_MID},
    {231, 232, POSTURE_STAND, REACH_MID},
    {235, 236, POSTURE_STAND, REACH_LONG},
    // the grab strikes, the 214 strikes, the leap
    {245, 246, POSTURE_STAND, REACH_GRAB},
    {253, 254, POSTURE_STAND, REACH_GRAB},
    {262, 263, POSTURE_STAND, REACH_GRAB},
    {273, 273, POSTURE_STAND, REACH_WIDE},
    {285, 285, POSTURE_STAND, REACH_WIDE},
    {293, 297, POSTURE_AIR, REACH_NONE},
    // the super's start: airborne from its fourth step, striking on its tenth
    {314, 314, POSTURE_AIR, REACH_WIDE},
    {308, 318, POSTURE_AIR, REACH_NONE},
};

// Sets 0 and 323 are the game's own: the standing push and body boxes alone.
constexpr FrameBoxes kStandingOnly = {{MakeBox(-2, -37, 10, 36), {}, {}, {}, {}, MakeBox(-2, -40, 14, 39)}};
constexpr ArtGivenSet kGivenSets[] = {{0, kStandingOnly}, {323, kStandingOnly}};

}  // namespace

DEFINE_FIGHTER_ART(Dov, 1, kSprites, kBoxSets, kGivenSets, static_cast<int>(std::size(kGivenSets)))
