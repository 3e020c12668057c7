// Jumps and air movement of the common-actions fighters: jump start, launch, airborne, landing and the
// air dash, one routine per action over a table per fighter and form.
#pragma once

#include "fighters/families/common_actions/common_style.h"
#include "fighters/toolkit/hook_tables.h"

struct JumpStartTable {
    Picture image;
    int8_t frames;      // the launch is requested in this frame
    uint8_t stocks[4];  // set in that frame: air jumps, air dashes, air attacks and guard, own
};

// A launch row (by the variant: 0 up, 1 forward, 2 back, 3 and 4 the launches 16 and 17).
struct LaunchRow {
    int16_t dx;  // along the facing
    int16_t dy;
    int16_t accel;
    Picture image;
};

// Columns of the airborne images by the vertical speed dy: column i for the first i with
// dy <= upTo[i]; past them the two columns after the last alternate every 5 frames.
constexpr int AIR_MAX_COLUMNS = 9;
struct AirBands {
    FixedList<int16_t, AIR_MAX_COLUMNS - 2> upTo;
};
// The usual bands: nine columns, one every 20 of dy around the top of the flight.
inline constexpr AirBands USUAL_AIR_BANDS = {.upTo = {-70, -50, -30, -10, 9, 29, 49}};

enum AirborneImages : uint8_t {
    AIR_BY_SPEED,  // the table of rows and speed columns
    AIR_CYCLE,     // one cycle whatever the speed and row
};
struct AirborneTable {
    AirborneImages images;
    AirBands bands;
    Picture rows[3][AIR_MAX_COLUMNS];
    // The table row of the variants 0 to 4: usually the up, forward and back rows, and the up row
    // for the fall and the high jump.
    int8_t rowOfVariant[5] = {0, 1, 2, 0, 0};
    CycleImage cycle = {};         // AIR_CYCLE
    bool counterFromZero = false;  // the frame counter counts after the image (0 in the first frame)
};

enum AirDashKind : uint8_t {
    AIR_DASH_NONE,
    AIR_DASH_LEVEL,      // level for `param` frames (MOTION_STEPS), window closed, then a fall
    AIR_DASH_BALLISTIC,  // sinking at once under accel, with the air window
    // One still frame, then the air-dash fall (26) by its script: a hover, a glide of `glideSpeed`
    // a frame on the gliding steps (invulnerable to strikes, not pushable), a hover, and on its
    // last frame a drop of `fallDx` a frame under `fallAccel` into the air state (row 3).
    AIR_DASH_HOVER,
};
struct AirDashTable {
    AirDashKind kind;
    int16_t forwardDx;  // along the facing
    int16_t backDx;
    int16_t param;
    int16_t accel;
    Picture forward;  // the air-dash frame
    Picture back;
    CycleImage flyingForward;  // in the airborne routine while the dash runs
    CycleImage flyingBack;
    int16_t fallDx;  // AIR_DASH_LEVEL, AIR_DASH_HOVER: the fall after the flight, along the dash
    int16_t fallAccel;
    // AIR_DASH_HOVER: the fall's script and its gliding steps.
    FrameScript hover{};
    int8_t glideFirst = 0;
    int8_t glideLast = -1;
    int16_t glideSpeed = 0;
};

struct AirTable {
    JumpStartTable jumpStart;
    LaunchRow launch[5];
    AirborneTable airborne;
    Picture landing;  // the landing frame inside the airborne routine
    int16_t landingSound;
    Picture land;
    int8_t landFrames;  // the land requests the stand in this frame
    AirDashTable airDash;
};

// The airborne routine's variants while an air dash runs (forward, back).
constexpr int32_t VARIANT_AIR_DASH_FORWARD = 5;
constexpr int32_t VARIANT_AIR_DASH_BACK = 6;
constexpr int32_t VARIANT_FALL = 3;

// The air routines, each run with the fighter's table.
DesignActionFn<CommonFighter> JumpStartAction, JumpLaunchAction, AirborneAction, LandAction, AirDashAction;
// The air-dash fall (26) of an AIR_DASH_HOVER dash; its variant is 0 forward, 1 back.
DesignActionFn<CommonFighter> AirDashFallAction;

// What every air routine does on the frame its flight has landed: dust, sound, a stop, the
// standing posture with the ground set and window, the landing image, and a request of 20.
void LandFromAir(Fighter* fighter, const AirTable& table);
// An air normal whose jump has come down lands as the air state does, with the fighter's air
// table (the normals' landFromAir).
void LandAirNormal(Fighter* fighter, const CommonFighter& design);
