// The art table of gak: movement, defence, gauge guard, normals, throws, specials, super, D special, win,
// objects.
#include "fighters/shared/fighter_art.h"

namespace {

constexpr ArtRange kSprites[] = {
    {0, 60, POSTURE_STAND, REACH_NONE},
    {61, 75, POSTURE_CROUCH, REACH_NONE},
    {76, 90, POSTURE_AIR, REACH_NONE},
    {91, 100, POSTURE_LAUNCHED, REACH_NONE},
    {101, 107, POSTURE_DOWN, REACH_NONE},
    {108, 140, POSTURE_STAND, REACH_MID},
    {141, 160, POSTURE_CROUCH, REACH_LOW},
    {161, 175, POSTURE_AIR, REACH_AIR_DOWN},
    {176, 183, POSTURE_STAND, REACH_GRAB},
    {184, 220, POSTURE_STAND, REACH_LONG},
    {221, 246, POSTURE_STAND, REACH_WIDE},
    {247, 252, POSTURE_STAND, REACH_NONE},
    {253, 296, POSTURE_OBJECT, REACH_PROJECTILE},
};

constexpr ArtRange kBoxSets[] = {
    {0, 70, POSTURE_STAND, REACH_NONE},           {71, 85, POSTURE_CROUCH, REACH_NONE},
    {86, 100, POSTURE_AIR, REACH_NONE},           {101, 115, POSTURE_LAUNCHED, REACH_NONE},
    {116, 128, POSTURE_DOWN, REACH_NONE},         {129, 158, POSTURE_STAND, REACH_NONE},
    {159, 200, POSTURE_STAND, REACH_MID},         {201, 230, POSTURE_CROUCH, REACH_LOW},
    {231, 253, POSTURE_AIR, REACH_AIR_DOWN},      {254, 300, POSTURE_STAND, REACH_LONG},
    {301, 361, POSTURE_OBJECT, REACH_PROJECTILE}, {362, 370, POSTURE_OBJECT, REACH_WIDE},
};

}  // namespace

DEFINE_FIGHTER_ART(Gak, 7, kSprites, kBoxSets, nullptr, 0)
