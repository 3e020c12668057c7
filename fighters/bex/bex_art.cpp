// The art table of bex, step by step. Ids no row names are standing figures without reach; the
// first row that holds an id decides it.
// Sprites: 0-62 intro, stand and walks; 63-109 crouching, the air, the runs; 110-148 the guard
// point, guard, hit, launched, lying, getting up and the tech roll; 149-252 normals and throw;
// 253-279 specials; 280-310 super; 311-327 the healing stance; 328-337 win; 338-372 the shots;
// 373 the portrait. Box sets follow the moves' steps, the active ones with the move's reach.
#include "fighters/toolkit/fighter_art.h"

namespace {

constexpr ArtRange kSprites[] = {
    // movement: crouching, the air, the landing
    {63, 77, POSTURE_CROUCH, REACH_NONE},
    {78, 87, POSTURE_AIR, REACH_NONE},
    {88, 88, POSTURE_CROUCH, REACH_NONE},
    {90, 97, POSTURE_AIR, REACH_NONE},
    // dash C slides on the run's pictures: its active one reaches out
    {100, 100, POSTURE_STAND, REACH_LONG},
    // guard (crouching 117-118, air 119-120), hit (crouching 126-127), launched, lying, getting up,
    // the tech roll
    {117, 118, POSTURE_CROUCH, REACH_NONE},
    {119, 120, POSTURE_AIR, REACH_NONE},
    {126, 127, POSTURE_CROUCH, REACH_NONE},
    {128, 133, POSTURE_LAUNCHED, REACH_NONE},
    {136, 136, POSTURE_DOWN, REACH_NONE},
    {137, 138, POSTURE_CROUCH, REACH_NONE},
    {139, 140, POSTURE_LAUNCHED, REACH_NONE},
    {141, 148, POSTURE_CROUCH, REACH_NONE},
    // normals: stand A, B, C; crouch A, B, C; air A, B, C; dash A, B; the throw
    {152, 154, POSTURE_STAND, REACH_MID},
    {160, 161, POSTURE_STAND, REACH_MID},
    {163, 164, POSTURE_STAND, REACH_MID},
    {166, 167, POSTURE_STAND, REACH_MID},
    {169, 170, POSTURE_STAND, REACH_MID},
    {176, 177, POSTURE_STAND, REACH_LONG},
    {184, 185, POSTURE_CROUCH, REACH_LOW},
    {190, 191, POSTURE_CROUCH, REACH_MID},
    {198, 201, POSTURE_CROUCH, REACH_MID},
    {182, 204, POSTURE_CROUCH, REACH_NONE},
    {206, 210, POSTURE_AIR, REACH_MID},
    {213, 214, POSTURE_AIR, REACH_AIR_DOWN},
    {216, 217, POSTURE_AIR, REACH_AIR_DOWN},
    {224, 225, POSTURE_AIR, REACH_AIR_DOWN},
    {205, 228, POSTURE_AIR, REACH_NONE},
    {230, 231, POSTURE_STAND, REACH_MID},
    {235, 237, POSTURE_STAND, REACH_HIGH},
    {247, 252, POSTURE_STAND, REACH_GRAB},
    // specials: the rush, the flurry
    {264, 269, POSTURE_STAND, REACH_LONG},
    {272, 272, POSTURE_STAND, REACH_WIDE},
    // the super: the take-off, the storm in the air, the fall
    {295, 302, POSTURE_AIR, REACH_WIDE},
    {283, 307, POSTURE_AIR, REACH_NONE},
    // the shots: launches and impacts only show, the flights strike
    {344, 347, POSTURE_OBJECT, REACH_PROJECTILE},
    {354, 357, POSTURE_OBJECT, REACH_PROJECTILE},
    {367, 370, POSTURE_OBJECT, REACH_PROJECTILE},
    {338, 372, POSTURE_OBJECT, REACH_NONE},
};

constexpr ArtRange kBoxSets[] = {
    // movement: crouching (48-61), the take-off and the air, the landing, the crouch turn
    {48, 61, POSTURE_CROUCH, REACH_NONE},
    {63, 72, POSTURE_AIR, REACH_NONE},
    {73, 73, POSTURE_CROUCH, REACH_NONE},
    {75, 90, POSTURE_AIR, REACH_NONE},
    {105, 105, POSTURE_CROUCH, REACH_NONE},
    // guard (crouching 108-109, air 110-111), the guard point (air stance 120-125)
    {108, 109, POSTURE_CROUCH, REACH_NONE},
    {110, 111, POSTURE_AIR, REACH_NONE},
    {120, 125, POSTURE_AIR, REACH_NONE},
    // hit (crouching 136-138), launched 139-146, lying 149-150, getting up 151-152, tech A 154-161
    {136, 138, POSTURE_CROUCH, REACH_NONE},
    {139, 146, POSTURE_LAUNCHED, REACH_NONE},
    {149, 150, POSTURE_DOWN, REACH_NONE},
    {151, 152, POSTURE_CROUCH, REACH_NONE},
    {154, 161, POSTURE_CROUCH, REACH_NONE},
    // normals: stand A, B, C; crouch A, B, C; dash A, B, C; air A, B, C; the throw
    {186, 188, POSTURE_STAND, REACH_MID},
    {194, 195, POSTURE_STAND, REACH_MID},
    {197, 198, POSTURE_STAND, REACH_MID},
    {200, 201, POSTURE_STAND, REACH_MID},
    {203, 204, POSTURE_STAND, REACH_MID},
    {212, 213, POSTURE_STAND, REACH_LONG},
    {218, 219, POSTURE_CROUCH, REACH_LOW},
    {224, 225, POSTURE_CROUCH, REACH_MID},
    {232, 235, POSTURE_CROUCH, REACH_MID},
    {216, 238, POSTURE_CROUCH, REACH_NONE},
    {240, 241, POSTURE_STAND, REACH_MID},
    {245, 247, POSTURE_STAND, REACH_HIGH},
    {259, 259, POSTURE_STAND, REACH_LONG},
    {264, 268, POSTURE_AIR, REACH_MID},
    {272, 273, POSTURE_AIR, REACH_AIR_DOWN},
    {275, 276, POSTURE_AIR, REACH_AIR_DOWN},
    {283, 284, POSTURE_AIR, REACH_AIR_DOWN},
    {263, 287, POSTURE_AIR, REACH_NONE},
    {289, 289, POSTURE_STAND, REACH_GRAB},
    // the shots: launches and impacts only show, the flights strike (the orb's impact shows in two
    // of the orb's sets)
    {306, 309, POSTURE_OBJECT, REACH_PROJECTILE},
    {328, 331, POSTURE_OBJECT, REACH_PROJECTILE},
    {349, 352, POSTURE_OBJECT, REACH_PROJECTILE},
    {300, 354, POSTURE_OBJECT, REACH_NONE},
    // specials: the rushes (the gauge rush's overhead 380-382), the flurries
    {356, 361, POSTURE_STAND, REACH_LONG},
    {364, 369, POSTURE_STAND, REACH_LONG},
    {372, 377, POSTURE_STAND, REACH_LONG},
    {380, 382, POSTURE_STAND, REACH_HIGH},
    {393, 393, POSTURE_STAND, REACH_WIDE},
    {402, 402, POSTURE_STAND, REACH_WIDE},
    {411, 411, POSTURE_STAND, REACH_WIDE},
    // the super: the storm in the air (434-441), the leap and the hover
    {434, 441, POSTURE_AIR, REACH_WIDE},
    {422, 446, POSTURE_AIR, REACH_NONE},
};

}  // namespace

DEFINE_FIGHTER_ART(Bex, 9, kSprites, kBoxSets, nullptr, 0)
