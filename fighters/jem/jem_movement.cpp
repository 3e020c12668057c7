// jem's values for the tap-defence family's movement and system actions: standing, turning,
// walking, crouching, jumping, the air state and landing, the run and its stop, the back hop, the
// bursts and the healing D special. Its own actions are in jem_system.cpp; jem has no air dash.
#include "fighters/jem/jem.h"

namespace {

constexpr int16_t WALK_FORWARD_SPEED = 30;
constexpr int16_t WALK_BACK_SPEED = -26;
// Frames of the turns, the landing and the run's stop.
enum HeldFrames : int32_t { TURN_FRAMES = 5, LAND_FRAMES = 9, DASH_STOP_FRAMES = 8 };

constexpr PoseSequence CROUCH_DOWN = {
    .script = &JEM_CROUCH_DOWN, .crouching = true, .step = 1, .tick = 2, .next = ACT_CROUCH};
constexpr PoseSequence STAND_UP = {
    .script = &JEM_STAND_UP, .crouching = true, .step = 1, .tick = 2, .next = ACT_STAND};

constexpr JumpStart JUMP_START = {.picture = JEM_JUMP_START, .frames = 4, .stocks = {2, 0, 1, 1}};
constexpr Picture AirPicture(int row, int offset) {
    const auto id = static_cast<uint16_t>(JEM_AIR_ROW_FIRST[row] + offset);
    return {id, id};
}

// The air state's six bands of vertical speed, fastest rise first, by row (up, forward, back); the
// first and the last show two pictures by turns.
constexpr FixedList<AirBand, 8> AirRow(int row) {
    constexpr int16_t BELOW[6] = {-39, -19, 0, 20, 40, INT16_MAX};
    constexpr int FIRST[6] = {0, 2, 3, 4, 5, 6};
    constexpr int SECOND[6] = {1, 2, 3, 4, 5, 7};
    FixedList<AirBand, 8> bands;
    for (int i = 0; i < 6; ++i)
        bands.items[i] = {BELOW[i], AirPicture(row, FIRST[i]), AirPicture(row, SECOND[i])};
    bands.count = 6;
    return bands;
}
constexpr TapAirBands AIR_BANDS = {.rows = {AirRow(0), AirRow(1), AirRow(2)},
                                   .rowOfVariant = {0, 1, 2, 0, 0}};

constexpr DashRun DASH = {.script = &JEM_DASH,
                          .speed = 111,
                          .percent = 90,
                          .dustEvery = 16,
                          .voice = {.priority = 1, .first = 32, .choices = 2, .percent = 50}};

constexpr HopPictures HOP = {.rising = {JEM_HOP[0], JEM_HOP[1], JEM_HOP[2]},
                             .falling = {JEM_HOP[0], JEM_HOP[1], JEM_HOP[2]},
                             .every = 3};
constexpr BackHop BACK_HOP = {
    .dx = -59, .dy = -40, .accel = 5, .flight = HOP, .landed = JEM_LAND, .landedFrames = 5};

// The ground burst runs on; the air burst drops at dy 69 (launch 17).
constexpr BurstMove BURST = {
    .ground = {.stocks = std::nullopt, .effect = 80, .picture = JEM_BURST, .next = ACT_DASH},
    .air = {.stocks = Stocks{2, 0, 1, 1}, .effect = 81, .picture = JEM_BURST_AIR, .next = ACT_LAUNCH_BURST},
};

// The heal: the voice on step 2, the effect on step 3, 24 a frame over steps 3 to 17; D again
// during step 1 cuts it short.
constexpr HealingCall HEALING = {.script = &JEM_D_SPECIAL,
                                 .follow = &JEM_D_SPECIAL_FOLLOW,
                                 .voiceStep = 2,
                                 .voice = {.priority = 1, .first = 70, .choices = 2, .percent = 100},
                                 .effectStep = 3,
                                 .healFirstStep = 3,
                                 .healLastStep = 17,
                                 .healPerFrame = 24,
                                 .followStep = 1,
                                 .followFirstTick = 0,
                                 .followLastTick = 4};

constexpr TapDefenceMovement MOVEMENT = {
    .stand = &JEM_STAND,
    .standLoopStep = 0,
    .turn = {.crouching = false,
             .picture = JEM_TURN,
             .defence = FREE_TO_TAP,
             .frames = TURN_FRAMES,
             .next = ACT_STAND},
    .crouchTurn = {.crouching = true,
                   .picture = JEM_CROUCH_TURN,
                   .defence = FREE_TO_TAP,
                   .frames = TURN_FRAMES,
                   .next = ACT_CROUCH},
    .walkForward = &JEM_WALK_FORWARD,
    .walkForwardSpeed = WALK_FORWARD_SPEED,
    .walkBack = &JEM_WALK_BACK,
    .walkBackSpeed = WALK_BACK_SPEED,
    .crouchDown = {.sequence = &CROUCH_DOWN},
    .crouch = JEM_CROUCH,
    .standUp = {.sequence = &STAND_UP},
    .jumpStart = JUMP_START,
    // By variant: up, forward, back, the straight fall of 16, the air burst's drop.
    .jumpRows =
        {
            {0, -138, 5, AirPicture(0, 0)},
            {39, -138, 5, AirPicture(1, 0)},
            {-39, -138, 5, AirPicture(2, 0)},
            {0, 0, 5, AirPicture(0, 4)},
            {0, 69, 5, AirPicture(0, 6)},
        },
    .airBands = AIR_BANDS,
    .land =
        {.crouching = false, .picture = JEM_LAND, .defence = FREE, .frames = LAND_FRAMES, .next = ACT_STAND},
    .dash = DASH,
    .dashStop = JEM_DASH_STOP,
    .dashStopFrames = DASH_STOP_FRAMES,
    .backHop = BACK_HOP,
    .burst = BURST,
    .healing = HEALING,
};

}  // namespace

const TapDefenceFighter JEM_TAP_DEFENCE = {
    .reactions = &JEM_REACTIONS, .movement = &MOVEMENT, .normals = &JEM_NORMALS};
