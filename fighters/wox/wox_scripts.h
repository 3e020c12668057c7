// Wox's compiled-in frame scripts (durations in frames, sprite and box-set ids of wox's art) and
// the fixed pictures its routines name directly.
#pragma once

#include "fighters/families/back_defend/back_defend_family.h"
#include "fighters/toolkit/frame_script.h"

// Movement and system actions.
extern const FrameScript WOX_INTRO_LONG;   // against kub, jem, wox and yol
extern const FrameScript WOX_INTRO_ZOR;    // against zor
extern const FrameScript WOX_INTRO_OTHER;  // against everyone else
extern const FrameScript WOX_STAND;
extern const FrameScript WOX_WALK_FORWARD;
extern const FrameScript WOX_WALK_BACK;
extern const FrameScript WOX_CROUCH_DOWN;
extern const FrameScript WOX_STAND_UP;
extern const FrameScript WOX_LAND;
extern const FrameScript WOX_DASH;
extern const FrameScript WOX_BACKDASH;
extern const FrameScript WOX_D_SPECIAL;
extern const FrameScript WOX_D_SPECIAL_FOLLOW;
extern const FrameScript WOX_WIN_PERFECT;
extern const FrameScript WOX_WIN;

// Defences and reactions.
extern const FrameScript WOX_GUARD_STAND;
extern const FrameScript WOX_GUARD_CROUCH;
extern const FrameScript WOX_GUARD_AIR;
extern const FrameScript WOX_GET_UP;
extern const FrameScript WOX_TECH_A;
extern const FrameScript WOX_TECH_B;

// Normals and the throw.
extern const FrameScript WOX_STAND_A;
extern const FrameScript WOX_STAND_B;
extern const FrameScript WOX_STAND_C;
extern const FrameScript WOX_CROUCH_A;
extern const FrameScript WOX_CROUCH_B;
extern const FrameScript WOX_CROUCH_C;
extern const FrameScript WOX_AIR_A;
extern const FrameScript WOX_AIR_B;
extern const FrameScript WOX_AIR_C;
extern const FrameScript WOX_DASH_A;
extern const FrameScript WOX_DASH_B;
extern const FrameScript WOX_DASH_C;
extern const FrameScript WOX_FORWARD_A;
extern const FrameScript WOX_FORWARD_B;
extern const FrameScript WOX_DOWN_FORWARD_C;
extern const FrameScript WOX_THROW_HOLD;
extern const FrameScript WOX_THROW;

// Specials and the super. The strikes of family 3 take their recovery step's length at run time.
extern const FrameScript WOX_PROJECTILE_LIGHT;
extern const FrameScript WOX_PROJECTILE_HEAVY;
extern const FrameScript WOX_PROJECTILE_GAUGE;
extern const FrameScript WOX_PILLAR_LIGHT;
extern const FrameScript WOX_PILLAR_HEAVY;
extern const FrameScript WOX_PILLAR_GAUGE;
extern const FrameScript WOX_RUSH_LIGHT;
extern const FrameScript WOX_RUSH_HEAVY;
extern const FrameScript WOX_RUSH_GAUGE;
extern const FrameScript WOX_STRIKE;
constexpr int32_t WOX_STRIKE_RECOVERY_STEP = 5;
extern const FrameScript WOX_STRIKE_GAUGE;
extern const FrameScript WOX_FOLLOW_UP;
extern const FrameScript WOX_AIR_STRIKE_LIGHT;
extern const FrameScript WOX_AIR_STRIKE_HEAVY;
extern const FrameScript WOX_AIR_STRIKE_GAUGE;
extern const FrameScript WOX_SUPER_DIVE;
extern const FrameScript WOX_SUPER_GRAB;
// The overlay pictures of the gauge rush's follow-up, steps 0 to 8.
constexpr int32_t WOX_FOLLOW_UP_OVERLAY_STEPS = 9;
constexpr uint16_t WOX_FOLLOW_UP_OVERLAYS[WOX_FOLLOW_UP_OVERLAY_STEPS] = {218, 219, 220, 221, 222,
                                                                          218, 219, 220, 221};

// Objects 18 to 33, in kind order.
constexpr int32_t WOX_FIRST_OBJECT = 18;
constexpr int32_t WOX_LAST_OBJECT = 33;
extern const FrameScript WOX_OBJECT_SCRIPTS[WOX_LAST_OBJECT - WOX_FIRST_OBJECT + 1];

// Single pictures.
constexpr Picture WOX_TURN = {15, 7};
constexpr Picture WOX_CROUCH = {30, 22};
constexpr Picture WOX_CROUCH_TURN = {31, 25};
constexpr Picture WOX_JUMP_START = {32, 26};
constexpr Picture WOX_JUMP_LAUNCH = {34, 27};
constexpr Picture WOX_LANDING = {33, 46};
constexpr Picture WOX_DASH_STOP = {95, 54};
constexpr Picture WOX_BURST = {98, 58};
constexpr Picture WOX_BURST_AIR = {99, 59};
constexpr Picture WOX_THROW_CLASH = {88, 102};
constexpr Picture WOX_ESCAPE_LANDING = {87, 101};
constexpr uint16_t WOX_INTRO_BOX = 0;
constexpr uint16_t WOX_THROW_BOX = 203;
constexpr uint16_t WOX_SUPER_GRAB_BOX = 328;
constexpr uint16_t WOX_WIN_BOX = 347;

// The air state's seven speed bands, fastest rise first, by variant row (0, 3 and 4 rise straight,
// 1 and 2 sideways); the first and last band alternate two pictures.
constexpr int WOX_AIR_PICTURES = 9;
constexpr Picture WOX_AIR_BANDS[2][WOX_AIR_PICTURES] = {
    {{34, 28}, {35, 29}, {36, 30}, {37, 31}, {38, 32}, {39, 33}, {40, 34}, {41, 35}, {42, 36}},
    {{115, 37}, {116, 38}, {117, 39}, {118, 40}, {119, 41}, {120, 42}, {121, 43}, {122, 44}, {123, 45}},
};

// Hit stun: three pictures per variant 0-5.
constexpr Picture WOX_HIT_ROWS[6][3] = {
    {{48, 66}, {49, 67}, {49, 68}}, {{50, 69}, {51, 70}, {51, 71}}, {{52, 72}, {53, 73}, {53, 74}},
    {{48, 66}, {49, 67}, {49, 68}}, {{50, 69}, {51, 70}, {51, 71}}, {{52, 72}, {53, 73}, {53, 74}},
};

// A launch row: rising, apex, two falling, landed.
struct WoxLaunchPictures {
    Picture rising;
    Picture apex;
    Picture falling[2];
    Picture landed;
};
constexpr WoxLaunchPictures WOX_LAUNCH_PLAIN = {{54, 75}, {55, 76}, {{56, 77}, {57, 78}}, {58, 79}};
constexpr WoxLaunchPictures WOX_LAUNCH_STAGGER = {{62, 83}, {55, 76}, {{56, 77}, {57, 78}}, {58, 79}};
constexpr WoxLaunchPictures WOX_LAUNCH_SPIN = {{63, 84}, {55, 76}, {{56, 77}, {57, 78}}, {58, 79}};

// Air recoveries by variant; the techs' and the escape's hop.
constexpr Picture WOX_AIR_RECOVER[4] = {{77, 98}, {78, 98}, {79, 98}, {77, 98}};
constexpr Picture WOX_HOP[2] = {{85, 100}, {86, 100}};
