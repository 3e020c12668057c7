// Pim's values and pictures for the tap-defence family's reactions: tap defence, guard, hit stun,
// launch, knock-down, air recoveries, techs and the throw escape.
#include "fighters/pim/pim.h"

namespace {

constexpr PictureRow HIT_STANDING = {{79, 80, 81, 82, 83}, {85, 86, 87, 88, 89}};
// Its first picture, {84, 90}, is repeated as the first picture of three launch rows and inside
// their picture rows. Changing the pair only here would make those rows differ from this one.
constexpr PictureRow HIT_STANDING_HIGH = {{84, 85, 86, 87, 88}, {90, 91, 92, 93, 94}};
// PIM_REACTIONS lists this row at positions 2 and 5 of the hit rows.
constexpr PictureRow HIT_CROUCHING = {{89, 90, 91, 92, 93}, {95, 96, 97, 98, 99}};

// Launch pictures: rising, apex, falling A, falling B, ground bounce.
constexpr PictureRow LAUNCHED = {{94, 95, 96, 97, 98}, {102, 103, 104, 105, 106}};
// Returns a copy of row with only slot 0, the rising picture, replaced; row is taken by value, so
// LAUNCHED is left as it is. RisesWith(LAUNCHED, {84, 90}) gives sprites {84, 95, 96, 97, 98} and
// boxes {90, 103, 104, 105, 106}. Being constexpr, it can build the table's rows at compile time.
constexpr PictureRow RisesWith(PictureRow row, Picture rising) {
    row.sprites[0] = rising.sprite;
    row.boxes[0] = rising.box;
    // The two 40-percent launch rows pass {95, 103}, which is LAUNCHED's own second picture, so
    // those rows show it twice: sprites {95, 95, 96, 97, 98}.
    return row;
}
// Fills all five slots with one picture, so the launch shows that picture at every stage.
// Throughout({79, 85}) gives five 79s and five 85s, matching that row's own first picture {79,
// 85}.
constexpr PictureRow Throughout(Picture p) {
    // The braces fill the sprites first and then the boxes, the same order RisesWith reads them
    // in.
    return {{p.sprite, p.sprite, p.sprite, p.sprite, p.sprite}, {p.box, p.box, p.box, p.box, p.box}};
}

}  // namespace

// clang-format off
const TapDefenceReactions PIM_REACTIONS = {
    .tap = {
        .airStocks = {2, 0, 1, 1},
        .voice = {.priority = 8, .first = 35, .choices = 2, .percent = 100},
        .stand = {{0, {65, 137}}},
        .crouch = {{0, {68, 140}}},
        .air = {{0, {70, 142}}},
        .priority = 9,
        .frames = 17,
        .hopDy = -12,
        .hopAccel = 6,
    },
    .guard = {
        .standReaction = {74, 80},
        .crouchReaction = {76, 82},
        .airReaction = {78, 84},
        .airStocks = {2, 0, 1, 1},
        .airHopDy = -88,
        .stand = {{0, {72, 78}}, {6, {73, 79}}},
        .crouch = {{0, {75, 81}}, {6, {76, 82}}},
        .air = {{0, {78, 84}}},
        .standStun = {74, 80},
        .crouchStun = {77, 83},
        .airStun = {78, 84},
    },
    .hit = {
        .heavyPain = {.priority = 9, .first = 23, .choices = 3, .percent = 50},
        .mediumPain = {.priority = 9, .first = 18, .choices = 5, .percent = 50},
        .lightPain = {.priority = 9, .first = 16, .choices = 2, .percent = 50},
        .rows = {HIT_STANDING, HIT_STANDING_HIGH, HIT_CROUCHING, HIT_STANDING, HIT_STANDING, HIT_CROUCHING},
        .stages = {{.divisor = 500, .sprite = 0, .box = 0}, {.divisor = 400, .sprite = 0, .box = 1},
                   {.divisor = 300, .sprite = 0, .box = 2}, {.divisor = 100, .sprite = 1, .box = 3}},
        .lastSprite = 2,
        .lastBox = 4,
    },
    .launch = {
        .knockedOut = {.priority = 10, .first = 29, .choices = 4, .percent = 100},
        .rows = {
            {.downFactor = 4, .xPercent = 10, .yPercent = -22, .accel = 5, .first = {94, 102},
             .bounceDx = 3, .bounceDy = -7, .pictures = LAUNCHED},
            {.downFactor = 2, .xPercent = 5, .yPercent = -17, .accel = 5, .first = {84, 90},
             .bounceDx = 2, .bounceDy = -4, .pictures = RisesWith(LAUNCHED, {84, 90})},
            {.downFactor = 3, .xPercent = 2, .yPercent = -22, .accel = 7, .first = {101, 100},
             .bounceDx = 0, .bounceDy = -4,
             .pictures = {{101, 96, 95, 95, 98}, {100, 104, 103, 103, 106}}},
            {.downFactor = 16, .xPercent = 2, .yPercent = -7, .accel = 1, .first = {84, 90},
             .bounceDx = 3, .bounceDy = -7, .pictures = {{84, 84, 84, 84, 94}, {90, 90, 90, 90, 102}}},
            {.downFactor = 4, .xPercent = 40, .yPercent = -18, .accel = 5, .first = {94, 102},
             .bounceDx = 15, .bounceDy = -4, .pictures = RisesWith(LAUNCHED, {95, 103})},
            {.downFactor = 4, .xPercent = 40, .yPercent = -18, .accel = 5, .first = {94, 102},
             .bounceDx = 15, .bounceDy = -4, .pictures = RisesWith(LAUNCHED, {95, 103})},
            {.downFactor = 4, .xPercent = -10, .yPercent = -22, .accel = 5, .first = {94, 102},
             .bounceDx = -3, .bounceDy = -7, .pictures = LAUNCHED},
            {.downFactor = 12, .xPercent = 5, .yPercent = -11, .accel = 5, .first = {79, 85},
             .bounceDx = 3, .bounceDy = -7, .pictures = Throughout({79, 85})},
            {.downFactor = 16, .xPercent = 0, .yPercent = 0, .accel = 0, .first = {84, 90},
             .bounceDx = 3, .bounceDy = -7, .pictures = Throughout({84, 90})},
            {.downFactor = 4, .xPercent = 10, .yPercent = 55, .accel = 5, .first = {96, 104},
             .bounceDx = 0, .bounceDy = -4, .pictures = LAUNCHED},
            {.downFactor = 4, .xPercent = 10, .yPercent = 55, .accel = 5, .first = {96, 104},
             .bounceDx = 3, .bounceDy = -7, .pictures = LAUNCHED},
            {.downFactor = 4, .xPercent = 2, .yPercent = 110, .accel = 5, .first = {96, 104},
             .bounceDx = 1, .bounceDy = -30, .pictures = LAUNCHED},
            {.downFactor = 12, .xPercent = 3, .yPercent = -50, .accel = 5, .first = {94, 102},
             .bounceDx = 1, .bounceDy = -15, .pictures = LAUNCHED},
            {.downFactor = 4, .xPercent = 0, .yPercent = -22, .accel = 5, .first = {94, 102},
             .bounceDx = 0, .bounceDy = -7, .pictures = LAUNCHED},
            {.downFactor = 20, .xPercent = 1, .yPercent = -110, .accel = 5, .first = {94, 102},
             .bounceDx = 0, .bounceDy = -30, .pictures = LAUNCHED},
            {.downFactor = 4, .xPercent = 0, .yPercent = -22, .accel = 5, .first = {94, 102},
             .bounceDx = 0, .bounceDy = -7, .cameraFocus = 1, .pictures = LAUNCHED},
            {.downFactor = 99, .xPercent = 0, .yPercent = -11, .accel = 1, .first = {94, 102},
             .bounceDx = 3, .bounceDy = -4, .pictures = LAUNCHED},
        },
        .fallingEvery = 3,
        .second = {.xPercent = 5, .yPercent = -33, .accel = 5},
        .high = {.xPercent = 1, .yPercent = -110, .accel = 10},
        .afterBounce = {95, 103},
    },
    .knockdown = {.lyingFrames = 25, .invulnerableAfter = 20, .lying = {99, 109}, .getUp = &PIM_GET_UP},
    .recovery = {
        .voice = {.priority = 6, .first = 26, .choices = 3, .percent = 50},
        .airStocks = {2, 0, 1, 1},
        .airRecover = {{.dx = 0, .dy = -228, .accel = 9, .picture = {42, 32}},
                       {.dx = 46, .dy = -228, .accel = 9, .picture = {42, 39}},
                       {.dx = -46, .dy = -228, .accel = 9, .picture = {42, 52}},
                       {.dx = 0, .dy = -114, .accel = 9, .picture = {45, 34}}},
        .techA = {.speed = 125, .firstSprite = 103, .spriteStep = 1, .firstBox = 114},
        .techB = {.speed = -70, .firstSprite = 110, .spriteStep = -1, .firstBox = 124},
        .escape = {.clash = {63, 73}, .flight = {.rising = {{63, 134}}, .falling = {{63, 134}}}, .landed = {40, 135}, .landedFrames = 5},
    },
    .landFromAir = PimLandFromAir,
};
// clang-format on
