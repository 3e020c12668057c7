// The art table of dov: movement, air dash and evades, guard, hit, launch, knock-down, normals, specials,
// super, D special, win poses, the super still image.
#include "fighters/shared/fighter_art.h"

namespace {

constexpr ArtRange kSprites[] = {
    {0, 40, POSTURE_STAND, REACH_NONE},      {41, 48, POSTURE_CROUCH, REACH_NONE},
    {49, 58, POSTURE_AIR, REACH_NONE},       {59, 67, POSTURE_STAND, REACH_NONE},
    {68, 80, POSTURE_AIR, REACH_NONE},       {81, 97, POSTURE_STAND, REACH_NONE},
    {98, 103, POSTURE_LAUNCHED, REACH_NONE}, {104, 109, POSTURE_DOWN, REACH_NONE},
    {110, 140, POSTURE_STAND, REACH_MID},    {141, 160, POSTURE_CROUCH, REACH_LOW},
    {161, 170, POSTURE_AIR, REACH_AIR_DOWN}, {171, 178, POSTURE_STAND, REACH_GRAB},
    {179, 230, POSTURE_STAND, REACH_LONG},   {231, 267, POSTURE_STAND, REACH_ANTI_AIR},
    {268, 284, POSTURE_STAND, REACH_WIDE},   {285, 298, POSTURE_STAND, REACH_NONE},
    {299, 311, POSTURE_STAND, REACH_GRAB},   {312, 316, POSTURE_OBJECT, REACH_NONE},
};

constexpr ArtRange kBoxSets[] = {
    {0, 45, POSTURE_STAND, REACH_NONE},     {46, 52, POSTURE_CROUCH, REACH_NONE},
    {53, 61, POSTURE_AIR, REACH_NONE},      {62, 72, POSTURE_STAND, REACH_NONE},
    {73, 83, POSTURE_LAUNCHED, REACH_NONE}, {84, 95, POSTURE_DOWN, REACH_NONE},
    {96, 124, POSTURE_CROUCH, REACH_NONE},  {125, 157, POSTURE_STAND, REACH_MID},
    {158, 175, POSTURE_CROUCH, REACH_LOW},  {176, 200, POSTURE_AIR, REACH_AIR_DOWN},
    {201, 250, POSTURE_STAND, REACH_LONG},  {251, 280, POSTURE_STAND, REACH_ANTI_AIR},
    {281, 304, POSTURE_STAND, REACH_WIDE},  {305, 318, POSTURE_STAND, REACH_GRAB},
    {319, 322, POSTURE_STAND, REACH_NONE},  {323, 323, POSTURE_STAND, REACH_NONE},
};

// Sets 0 and 323 are the game's own: the standing push and body boxes alone.
constexpr FrameBoxes kStandingOnly = {{MakeBox(-2, -37, 10, 36), {}, {}, {}, {}, MakeBox(-2, -40, 14, 39)}};
constexpr ArtGivenSet kGivenSets[] = {{0, kStandingOnly}, {323, kStandingOnly}};

}  // namespace

DEFINE_FIGHTER_ART(Dov, 1, kSprites, kBoxSets, kGivenSets, static_cast<int>(std::size(kGivenSets)))
