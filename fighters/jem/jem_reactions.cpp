// jem's values and pictures for the tap-defence family's reactions (tap defence, guard, hit stun,
// launch, knock-down, air recoveries, techs and the throw escape).
#include "fighters/jem/jem.h"

namespace {

// Hit-stun rows: five pictures each, standing, standing (another), crouching.
constexpr PictureRow HIT_STANDING = {{62, 63, 64, 65, 66}, {65, 66, 67, 70, 73}};
// Each PictureRow holds five sprites, then five box sets (Launch reads pictures.sprites[0] and
// pictures.boxes[0]). This row differs from HIT_STANDING only in its first two pictures.
constexpr PictureRow HIT_STANDING_OTHER = {{67, 68, 64, 65, 66}, {68, 69, 67, 70, 73}};
// Stages 2 to 4 repeat sprite 70 and box 72, so the crouching stun shows only two distinct
// pictures.
constexpr PictureRow HIT_CROUCHING = {{69, 70, 70, 70, 70}, {71, 72, 72, 72, 72}};

// Launch pictures: rising, apex, falling A, falling B, lying. The stagger jitters in the hit pose.
constexpr PictureRow LAUNCHED = {{71, 72, 73, 74, 75}, {76, 77, 78, 79, 80}};
// LAUNCHED with its first sprite and box taken from HIT_STANDING, 62 and 65; only the launch row
// with down factor 16 and zero x and y percent uses it.
constexpr PictureRow STAGGERED = {{62, 72, 73, 74, 75}, {65, 77, 78, 79, 80}};

// Builds one launch row whose first picture is the row's own first sprite and box. For example,
// Launch(4, 10, -18, 5, 3, -6) starts on {71, 76} and shows LAUNCHED.
constexpr TapLaunchRow Launch(int16_t down, int16_t x, int16_t y, int16_t accel, int8_t bounceDx,
                              int8_t bounceDy, PictureRow pictures = LAUNCHED) {
    // The designated fields keep their declared order. cameraFocus is left unset, which is why the
    // one row needing cameraFocus = 1 is written out in full; apart from that field it matches
    // Launch(4, 0, -18, 5, 0, -6).
    return {.downFactor = down,
            .xPercent = x,
            .yPercent = y,
            .accel = accel,
            .first = {pictures.sprites[0], pictures.boxes[0]},
            .bounceDx = bounceDx,
            .bounceDy = bounceDy,
            .pictures = pictures};
}

// The same three hop pictures rising and falling, switching every 3. It is the same as the back
// hop in jem_movement.cpp and is used here by the B tech's back hop and the throw escape.
constexpr HopPictures HOP = {.rising = {JEM_HOP[0], JEM_HOP[1], JEM_HOP[2]},
                             .falling = {JEM_HOP[0], JEM_HOP[1], JEM_HOP[2]},
                             .every = 3};

}  // namespace

// clang-format off
const TapDefenceReactions JEM_REACTIONS = {
    .tap = {
        .airStocks = {1, 0, 1, 1},
        .voice = {.priority = 8, .first = 29, .choices = 3, .percent = 100},
        .stand = {{0, {91, 95}}, {6, {92, 96}}, {12, {93, 97}}},
        .crouch = {{0, {94, 98}}},
        .air = {{0, {95, 99}}},
        .priority = 9,
        .frames = 17,
        .hopDy = -12,
        .hopAccel = 6,
    },
    .guard = {
        .standReaction = {88, 92},
        .crouchReaction = {89, 93},
        .airReaction = {90, 94},
        .airStocks = {1, 0, 1, 1},
        .airHopDy = -72,
        .stand = {{0, {83, 87}}, {3, {84, 88}}, {6, {85, 89}}},
        .crouch = {{0, {86, 90}}, {6, {87, 91}}},
        .air = {{0, {90, 94}}},
        .standStun = {88, 92},
        .crouchStun = {89, 93},
        .airStun = {90, 94},
    },
    .hit = {
        .heavyPain = {.priority = 9, .first = 40, .choices = 3, .percent = 50},
        .mediumPain = {.priority = 9, .first = 37, .choices = 3, .percent = 50},
        .lightPain = {.priority = 9, .first = 34, .choices = 3, .percent = 50},
        .rows = {HIT_STANDING, HIT_STANDING_OTHER, HIT_CROUCHING, HIT_STANDING, HIT_STANDING_OTHER, HIT_CROUCHING},
        // Five pictures: below |kx| x T / 500 + 2, / 400, / 300, / 200, then the last.
        .stages = {{.divisor = 500, .sprite = 0, .box = 0},
                   {.divisor = 400, .sprite = 1, .box = 1},
                   {.divisor = 300, .sprite = 2, .box = 2},
                   {.divisor = 200, .sprite = 3, .box = 3}},
        .lastSprite = 4,
        .lastBox = 4,
    },
    .launch = {
        .knockedOut = {.priority = 10, .first = 43, .choices = 2, .percent = 100},
        .rows = {
            Launch(4, 10, -18, 5, 3, -6),
            Launch(2, 5, -14, 5, 2, -6),
            Launch(3, 2, -18, 7, 0, -3),
            Launch(16, 2, -6, 1, 3, -6),
            Launch(4, 40, -15, 5, 15, -3),
            Launch(4, 40, -15, 5, 15, -3),
            Launch(4, -10, -18, 5, -3, -6),
            Launch(12, 5, -9, 5, 3, -6),  // lies while alive; a knock-out bounces as the first row
            Launch(16, 0, 0, 5, 3, -6, STAGGERED),
            Launch(4, 10, 66, 5, 0, -3),
            Launch(4, 10, 66, 5, 3, -6),  // bounces again instead
            Launch(4, 2, 132, 5, 3, -6),  // bounces again instead
            Launch(12, 3, -40, 5, 1, -12),
            Launch(4, 0, -18, 5, 0, -6),
            Launch(20, 1, -90, 5, 0, -24),
            {.downFactor = 4, .xPercent = 0, .yPercent = -18, .accel = 5, .first = {71, 76},
             .bounceDx = 0, .bounceDy = -6, .cameraFocus = 1, .pictures = LAUNCHED},
            Launch(99, 0, -9, 1, 3, -3),
        },
        .fallingEvery = 3,
        .second = {.xPercent = 5, .yPercent = -27, .accel = 5},
        .high = {.xPercent = 1, .yPercent = -90, .accel = 10},
        .afterBounce = {72, 77},
        .techWait = TECH_WAITS_NEUTRAL,
        .liesAfterLanding = true,
    },
    .knockdown = {.lyingFrames = 30, .invulnerableAfter = 25, .lying = {75, 80}, .getUp = &JEM_GET_UP},
    .recovery = {
        .voice = {.priority = 6, .first = 45, .choices = 3, .percent = 50},
        .airStocks = {1, 0, 1, 1},
        .airRecover = {{.dx = 0, .dy = -118, .accel = 5, .picture = {29, 29}},
                       {.dx = 30, .dy = -118, .accel = 5, .picture = {37, 37}},
                       {.dx = -30, .dy = -118, .accel = 5, .picture = {45, 45}},
                       {.dx = 0, .dy = -59, .accel = 5, .picture = {32, 32}}},
        .techA = {.speed = 80, .firstSprite = 96, .spriteStep = 1, .firstBox = 100},
        .techB = {},
        .techBHop = BackHop{.dx = -70, .dy = -40, .accel = 5, .flight = HOP, .landed = JEM_LAND,
                            .landedFrames = 5},
        .escape = {.clash = JEM_HOP[0], .flight = HOP, .landed = JEM_LAND, .landedFrames = 5},
    },
    .landFromAir = JemLandFromAir,
};
// clang-format on
