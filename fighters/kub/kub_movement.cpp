// kub's values for the tap-defence family's movement and system actions: standing, turning,
// walking, crouching, jumping, the air state and landing, the run and its stop, the back hop and
// the bursts. Its own actions are in kub_system.cpp.
#include "fighters/kub/kub.h"

namespace {

constexpr int16_t WALK_FORWARD_SPEED = 41;
constexpr int16_t WALK_BACK_SPEED = -32;
constexpr int32_t TURN_FRAMES = 5;
constexpr int32_t LAND_FRAMES = 7;
constexpr int32_t DASH_STOP_FRAMES = 8;

constexpr JumpStart JUMP_START = {.picture = KUB_JUMP_START, .frames = 3, .stocks = {2, 0, 1, 1}};

// The air state's six bands of vertical speed, fastest rise first, by jump variant row (0 and 3,
// 1 and 4, 2); the first and last bands show two pictures by turns.
constexpr FixedList<AirBand, 8> AirRow(const KubAirBand (&pictures)[KUB_AIR_BANDS]) {
    constexpr int16_t BELOW[KUB_AIR_BANDS] = {-39, -19, 0, 20, 40, INT16_MAX};
    FixedList<AirBand, 8> row;
    for (int i = 0; i < KUB_AIR_BANDS; ++i) row.items[i] = {BELOW[i], pictures[i].first, pictures[i].second};
    row.count = KUB_AIR_BANDS;
    return row;
}
constexpr TapAirBands AIR_BANDS = {
    .rows = {AirRow(KUB_AIR_BAND_PICTURES[0]), AirRow(KUB_AIR_BAND_PICTURES[1]),
             AirRow(KUB_AIR_BAND_PICTURES[2])},
    .rowOfVariant = {0, 1, 2, 0, 1},
};

constexpr DashRun DASH = {.script = &KUB_DASH, .speed = 123, .percent = 90, .dustEvery = 12, .voice = {}};

constexpr BackHop BACK_HOP = {.dx = -79,
                              .dy = -40,
                              .accel = 5,
                              .flight = {.rising = {KUB_FLIP_RISING[0], KUB_FLIP_RISING[1]},
                                         .falling = {KUB_FLIP_FALLING[0], KUB_FLIP_FALLING[1]},
                                         .every = 3},
                              .landed = KUB_LAND,
                              .landedFrames = 5};

// Both bursts leap forward: the ground one as an air jump, the air one higher.
constexpr BurstMove BURST = {
    .ground = {.stocks = Stocks{2, 0, 1, 1},
               .effect = 82,
               .picture = KUB_BURST,
               .next = ACT_AIR_JUMP_FORWARD},
    .air = {.stocks = Stocks{2, 0, 1, 1}, .effect = 82, .picture = KUB_BURST_AIR, .next = ACT_LAUNCH_BURST},
};

constexpr TapDefenceMovement MOVEMENT = {
    .stand = &KUB_STAND,
    .standLoopStep = KUB_STAND_LOOP_STEP,
    .turn = {.crouching = false,
             .picture = KUB_TURN,
             .defence = FREE_TO_TAP,
             .frames = TURN_FRAMES,
             .next = ACT_STAND},
    .crouchTurn = {.crouching = true,
                   .picture = KUB_CROUCH_TURN,
                   .defence = FREE_TO_TAP,
                   .frames = TURN_FRAMES,
                   .next = ACT_CROUCH},
    .walkForward = &KUB_WALK_FORWARD,
    .walkForwardSpeed = WALK_FORWARD_SPEED,
    .walkBack = &KUB_WALK_BACK,
    .walkBackSpeed = WALK_BACK_SPEED,
    .crouchDown = {.held = {.crouching = true,
                            .picture = KUB_CROUCH_DOWN,
                            .defence = FREE_TO_TAP,
                            .frames = TURN_FRAMES,
                            .next = ACT_CROUCH}},
    .crouch = KUB_CROUCH,
    .standUp = {.held = {.crouching = false,
                         .picture = KUB_STAND_UP,
                         .defence = FREE_TO_TAP,
                         .frames = TURN_FRAMES,
                         .next = ACT_STAND}},
    .jumpStart = JUMP_START,
    // By variant: up, forward, back, the straight fall of 16, the air burst's leap.
    .jumpRows =
        {
            {0, -148, 6, {51, 51}},
            {41, -148, 6, {57, 57}},
            {-41, -148, 6, {65, 63}},
            {0, 0, 6, {54, 54}},
            {41, -192, 6, {57, 57}},
        },
    .airBands = AIR_BANDS,
    .land =
        {.crouching = false, .picture = KUB_LAND, .defence = FREE, .frames = LAND_FRAMES, .next = ACT_STAND},
    .dash = DASH,
    .dashStop = KUB_LAND,
    .dashStopFrames = DASH_STOP_FRAMES,
    .backHop = BACK_HOP,
    .burst = BURST,
    .healing = std::nullopt,  // kub's D special calls an ally (kub_burst.cpp)
};

}  // namespace

const TapDefenceFighter KUB_TAP_DEFENCE = {
    .reactions = &KUB_REACTIONS, .movement = &MOVEMENT, .normals = &KUB_NORMALS};
