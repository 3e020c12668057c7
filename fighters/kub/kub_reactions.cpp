// kub's values and pictures for the tap-defence family's reactions (tap defence, guard, hit stun,
// launch, knock-down, air recoveries, techs and the throw escape).
#include "fighters/kub/kub.h"

namespace {

// Hit-stun rows: kub shows two pictures, the second once the stun is half over.
constexpr PictureRow Pair(uint16_t sprite) {
    // Slot 0 holds the sprite and slots 1 to 4 the next sprite, each box four below its sprite.
    // Pair(87) gives sprites 87, 88, 88, 88, 88 and boxes 83, 84, 84, 84, 84.
    const uint16_t box = static_cast<uint16_t>(sprite - 4);
    const uint16_t s2 = static_cast<uint16_t>(sprite + 1);
    const uint16_t b2 = static_cast<uint16_t>(box + 1);
    return {{sprite, s2, s2, s2, s2}, {box, b2, b2, b2, b2}};
}
// The six hit rows use standing for rows 0, 3 and 4, standing high for row 1, and crouching for
// rows 2 and 5.
constexpr PictureRow HIT_STANDING = Pair(87);
constexpr PictureRow HIT_STANDING_HIGH = Pair(89);
constexpr PictureRow HIT_CROUCHING = Pair(91);

// Launch pictures: rising, apex, falling A, falling B, ground bounce (box = sprite - 4).
constexpr PictureRow LAUNCHED = {{93, 94, 95, 96, 97}, {89, 90, 91, 92, 93}};
// Replaces only the rising picture, with its box four below. RisesWith(LAUNCHED, 94) gives sprites
// 94, 94, 95, 96, 97.
constexpr PictureRow RisesWith(PictureRow row, uint16_t sprite) {
    row.sprites[0] = sprite;
    row.boxes[0] = static_cast<uint16_t>(sprite - 4);
    return row;
}
// Uses one sprite for the first four pictures and puts the bounce last. Throughout(89, 93) gives
// sprites 89, 89, 89, 89, 93 and boxes 85, 85, 85, 85, 89.
constexpr PictureRow Throughout(uint16_t sprite, uint16_t bounce) {
    const uint16_t box = static_cast<uint16_t>(sprite - 4);
    return {{sprite, sprite, sprite, sprite, bounce},
            {box, box, box, box, static_cast<uint16_t>(bounce - 4)}};
}
// The launch row's first picture, with its box four below the sprite.
constexpr Picture First(uint16_t sprite) {
    return {sprite, static_cast<uint16_t>(sprite - 4)};
}

// Leaves cameraFocus at its default, so the one row of the seventeen that sets cameraFocus 1 is
// written out field by field in the table.
constexpr TapLaunchRow Launch(int16_t down, int16_t x, int16_t y, int16_t accel, uint16_t first,
                              int8_t bounceDx, int8_t bounceDy, PictureRow pictures) {
    return {.downFactor = down,
            .xPercent = x,
            .yPercent = y,
            .accel = accel,
            .first = First(first),
            .bounceDx = bounceDx,
            .bounceDy = bounceDy,
            .pictures = pictures};
}

// Four five-frame steps, 20 frames of getting up, each box four below its sprite.
constexpr ScriptStep GET_UP[] = {{5, 98, 94}, {5, 99, 95}, {5, 100, 96}, {5, 101, 97}};
constexpr FrameScript GET_UP_SCRIPT = MakeScript(GET_UP);

// Takes only the first picture of each flip list; the back hop and the throw escape share it.
constexpr HopPictures HOP_FLIGHT = {.rising = {KUB_FLIP_RISING[0]}, .falling = {KUB_FLIP_FALLING[0]}};

}  // namespace

// clang-format off
const TapDefenceReactions KUB_REACTIONS = {
    .tap = {
        .airStocks = {1, 0, 1, 1},
        .voice = {.priority = 0, .first = 0, .percent = 0},  // kub says nothing
        .stand = {{0, {76, 72}}},
        .crouch = {{0, {78, 74}}},
        .air = {{0, {80, 76}}},
        .priority = 9,
        .frames = 17,
        .hopDy = -12,
        .hopAccel = 6,
    },
    .guard = {
        .standReaction = {81, 77},
        .crouchReaction = {83, 79},
        .airReaction = {85, 81},
        .airStocks = {1, 0, 1, 1},
        .airHopDy = -80,
        .stand = {{0, {82, 78}}, {5, {81, 77}}},
        .crouch = {{0, {84, 80}}, {5, {83, 79}}},
        .air = {{0, {86, 82}}, {5, {85, 81}}},
        .standStun = {81, 77},
        .crouchStun = {83, 79},
        .airStun = {85, 81},
    },
    .hit = {
        .heavyPain = {.priority = 9, .first = 16, .choices = 3, .percent = 50},
        .mediumPain = {.priority = 9, .first = 19, .percent = 50},
        .lightPain = {.priority = 9, .first = 20, .choices = 2, .percent = 50},
        .rows = {HIT_STANDING, HIT_STANDING_HIGH, HIT_CROUCHING, HIT_STANDING, HIT_STANDING, HIT_CROUCHING},
        // The first picture until the counter passes |kx| x F / 200 + 2, then the second.
        .stages = {{.divisor = 200, .sprite = 0, .box = 0, .plus = 3}},
        .lastSprite = 1,
        .lastBox = 1,
    },
    .launch = {
        .knockedOut = {.priority = 10, .first = 22, .choices = 2, .percent = 100},
        .rows = {
            Launch(4, 10, -20, 5, 93, 3, -6, LAUNCHED),
            Launch(2, 5, -15, 5, 89, 2, -4, RisesWith(LAUNCHED, 89)),
            Launch(3, 2, -20, 7, 102, 0, -4, {{102, 103, 94, 94, 97}, {98, 99, 90, 90, 93}}),
            Launch(16, 2, -6, 1, 89, 3, -6, Throughout(89, 93)),
            Launch(4, 40, -16, 5, 93, 15, -4, RisesWith(LAUNCHED, 94)),
            Launch(4, 40, -16, 5, 93, 15, -4, RisesWith(LAUNCHED, 94)),
            Launch(4, -10, -20, 5, 93, -3, -6, LAUNCHED),
            Launch(12, 5, -10, 5, 87, 3, -6, Throughout(87, 87)),
            Launch(16, 0, 0, 0, 89, 3, -6, Throughout(89, 89)),
            Launch(4, 10, 61, 5, 95, 0, -4, LAUNCHED),
            Launch(4, 10, 61, 5, 95, 3, -6, LAUNCHED),
            Launch(4, 2, 121, 5, 95, 1, -27, LAUNCHED),
            Launch(12, 3, -45, 5, 93, 1, -13, LAUNCHED),
            Launch(4, 0, -20, 5, 93, 0, -6, LAUNCHED),
            Launch(20, 1, -99, 5, 93, 0, -27, LAUNCHED),
            {.downFactor = 4, .xPercent = 0, .yPercent = -20, .accel = 5, .first = First(93),
             .bounceDx = 0, .bounceDy = -6, .cameraFocus = 1, .pictures = LAUNCHED},
            Launch(99, 0, -10, 1, 93, 3, -4, {{93, 93, 93, 93, 97}, {89, 89, 89, 89, 93}}),
        },
        .fallingEvery = 1,
        .second = {.xPercent = 5, .yPercent = -30, .accel = 5},
        .high = {.xPercent = 1, .yPercent = -100, .accel = 10},
        .afterBounce = {94, 90},
        .techWait = TECH_WAITS_LAUNCHED,
    },
    .knockdown = {.lyingFrames = 27, .invulnerableAfter = 22, .lying = {97, 93}, .getUp = &GET_UP_SCRIPT,
                  .stepsForwardIn = 2, .stepForward = 40},
    .recovery = {
        .voice = {.priority = 6, .first = 24, .percent = 50},
        .airStocks = {1, 0, 1, 1},
        .airRecover = {{.dx = 0, .dy = -148, .accel = 6, .picture = {51, 51}},
                       {.dx = 41, .dy = -148, .accel = 6, .picture = {57, 57}},
                       {.dx = -41, .dy = -148, .accel = 6, .picture = {65, 63}},
                       {.dx = 0, .dy = -74, .accel = 6, .picture = {54, 54}}},
        .techA = {.speed = 100, .firstSprite = 104, .spriteStep = 1, .firstBox = 100},
        .techB = {},
        .techBHop = BackHop{.dx = -90, .dy = -40, .accel = 5, .flight = HOP_FLIGHT, .landed = KUB_LAND,
                            .landedFrames = 5},
        .escape = {.clash = {65, 63}, .flight = HOP_FLIGHT, .landed = KUB_LAND, .landedFrames = 5},
    },
    .landFromAir = KubLandFromAir,
};
// clang-format on
