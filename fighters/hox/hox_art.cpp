// The art table of hox: movement, guard point, defence, normals, specials, D special, win, objects, super
// objects.
#include "fighters/shared/fighter_art.h"

namespace {

constexpr ArtRange kSprites[] = {
    {0, 35, POSTURE_STAND, REACH_NONE},
    {36, 42, POSTURE_CROUCH, REACH_NONE},
    {43, 50, POSTURE_AIR, REACH_NONE},
    {51, 54, POSTURE_LAUNCHED, REACH_NONE},
    {55, 58, POSTURE_DOWN, REACH_NONE},
    {59, 80, POSTURE_STAND, REACH_MID},
    {81, 90, POSTURE_CROUCH, REACH_LOW},
    {91, 98, POSTURE_AIR, REACH_AIR_DOWN},
    {99, 110, POSTURE_STAND, REACH_LONG},
    {111, 119, POSTURE_STAND, REACH_NONE},
    {120, 129, POSTURE_OBJECT, REACH_PROJECTILE},
    {130, 143, POSTURE_OBJECT, REACH_WIDE},
};

constexpr ArtRange kBoxSets[] = {
    {0, 43, POSTURE_STAND, REACH_NONE},           {44, 70, POSTURE_STAND, REACH_NONE},
    {71, 76, POSTURE_LAUNCHED, REACH_NONE},       {77, 122, POSTURE_STAND, REACH_NONE},
    {123, 125, POSTURE_STAND, REACH_NONE},        {126, 170, POSTURE_STAND, REACH_MID},
    {171, 190, POSTURE_CROUCH, REACH_LOW},        {191, 208, POSTURE_OBJECT, REACH_PROJECTILE},
    {209, 210, POSTURE_STAND, REACH_NONE},        {211, 270, POSTURE_STAND, REACH_LONG},
    {271, 317, POSTURE_OBJECT, REACH_PROJECTILE}, {318, 340, POSTURE_STAND, REACH_WIDE},
    {341, 342, POSTURE_LAUNCHED, REACH_NONE},
};

}  // namespace

DEFINE_FIGHTER_ART(Hox, 6, kSprites, kBoxSets, nullptr, 0)
