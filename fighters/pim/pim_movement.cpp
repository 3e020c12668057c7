// Pim's values for the tap-defence family's movement and system actions: standing, turning,
// walking, crouching, jumping, the air state and landing, the run and its stop, the bursts and the
// D special. Its own actions are in pim_system.cpp.
#include "fighters/pim/pim.h"

namespace {

constexpr int16_t WALK_FORWARD_SPEED = 54;
constexpr int16_t WALK_BACK_SPEED = -44;
constexpr int32_t TURN_FRAMES = 5;
constexpr int32_t LAND_FRAMES = 5;
constexpr int32_t DASH_STOP_FRAMES = 8;

constexpr PoseSequence CROUCH_DOWN = {
    .script = &PIM_CROUCH_DOWN, .crouching = true, .step = 3, .tick = 1, .next = ACT_CROUCH};
constexpr JumpStart JUMP_START = {.picture = PIM_JUMP_START, .frames = 2, .stocks = {3, 0, 1, 1}};

// The air state's seven bands of vertical speed, fastest rise first, by jump variant row (0, 3
// and 4 share the first row); one picture each.
constexpr FixedList<AirBand, 8> AirRow(const Picture (&pictures)[PIM_AIR_BANDS]) {
    constexpr int16_t BELOW[PIM_AIR_BANDS] = {-79, -39, -19, 0, 20, 40, INT16_MAX};
    FixedList<AirBand, 8> row;
    for (int i = 0; i < PIM_AIR_BANDS; ++i) row.items[i] = {BELOW[i], pictures[i], pictures[i]};
    row.count = PIM_AIR_BANDS;
    return row;
}
constexpr TapAirBands AIR_BANDS = {
    .rows = {AirRow(PIM_AIR_BAND_PICTURES[0]), AirRow(PIM_AIR_BAND_PICTURES[1]),
             AirRow(PIM_AIR_BAND_PICTURES[2])},
    .rowOfVariant = {0, 1, 2, 0, 0},
};

constexpr DashRun DASH = {.script = &PIM_DASH, .speed = 169, .percent = 90, .dustEvery = 8, .voice = {}};

// Both bursts leap forward: the ground one as an air jump, the air one higher.
constexpr BurstMove BURST = {
    .ground = {.stocks = Stocks{3, 0, 1, 1},
               .effect = 82,
               .picture = PIM_BURST,
               .next = ACT_AIR_JUMP_FORWARD},
    .air = {.stocks = Stocks{3, 0, 1, 1}, .effect = 82, .picture = PIM_BURST_AIR, .next = ACT_LAUNCH_BURST},
};

// The heal: life in steps 1 to 18; D again in step 0's ticks 5 to 9 cuts it short.
constexpr HealingCall HEALING = {
    .script = &PIM_D_SPECIAL,
    .follow = &PIM_D_SPECIAL_FOLLOW,
    .voiceStep = 1,
    .voice = {.priority = 1, .first = 33, .choices = 2, .percent = 100},
    .effectStep = 1,
    .healFirstStep = 1,
    .healLastStep = 18,
    .healPerFrame = 25,
    .followStep = 0,
    .followFirstTick = 5,
    .followLastTick = 9,
};

constexpr TapDefenceMovement MOVEMENT = {
    .stand = &PIM_STAND,
    .standLoopStep = PIM_STAND_LOOP_STEP,
    .turn = {.crouching = false,
             .picture = PIM_TURN,
             .defence = FREE_TO_TAP,
             .frames = TURN_FRAMES,
             .next = ACT_STAND},
    .crouchTurn = {.crouching = true,
                   .picture = PIM_CROUCH_TURN,
                   .defence = FREE_TO_TAP,
                   .frames = TURN_FRAMES,
                   .next = ACT_CROUCH},
    .walkForward = &PIM_WALK_FORWARD,
    .walkForwardSpeed = WALK_FORWARD_SPEED,
    .walkBack = &PIM_WALK_BACK,
    .walkBackSpeed = WALK_BACK_SPEED,
    .crouchDown = {.sequence = &CROUCH_DOWN},
    .crouch = PIM_CROUCH,
    .standUp = {.held = {.crouching = true,
                         .picture = PIM_STAND_UP,
                         .defence = FREE_TO_TAP,
                         .frames = TURN_FRAMES,
                         .next = ACT_STAND}},
    .jumpStart = JUMP_START,
    .jumpRows =
        {
            {0, -188, 9, {42, 32}},
            {71, -188, 9, {42, 39}},
            {-71, -188, 9, {42, 52}},
            {0, 0, 9, {45, 34}},
            {71, -244, 9, {45, 34}},
        },
    .airBands = AIR_BANDS,
    .land =
        {.crouching = false, .picture = PIM_LAND, .defence = FREE, .frames = LAND_FRAMES, .next = ACT_STAND},
    .dash = DASH,
    .dashStop = PIM_DASH_STOP,
    .dashStopFrames = DASH_STOP_FRAMES,
    .backHop = std::nullopt,  // pim's own hop, PimBackdash
    .burst = BURST,
    .healing = HEALING,
};

}  // namespace

const TapDefenceFighter PIM_TAP_DEFENCE = {
    .reactions = &PIM_REACTIONS, .movement = &MOVEMENT, .normals = &PIM_NORMALS};
