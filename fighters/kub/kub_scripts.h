// kub's compiled-in frame scripts (durations in frames, sprite and box-set ids of kub's art) and
// the fixed pictures its routines name directly.
#pragma once

#include "fighters/toolkit/frame_script.h"

// Movement and system actions.
extern const FrameScript KUB_INTRO_LONG;   // against kub, jem, wox and yol
extern const FrameScript KUB_INTRO_SHORT;  // against everyone else
extern const FrameScript KUB_STAND;
constexpr int32_t KUB_STAND_LOOP_STEP = 4;
extern const FrameScript KUB_WALK_FORWARD;
extern const FrameScript KUB_WALK_BACK;
extern const FrameScript KUB_DASH;
extern const FrameScript KUB_WIN_OPENING;  // the two pictures before the loop
extern const FrameScript KUB_WIN_LOOP;
extern const FrameScript KUB_D_SPECIAL;
extern const FrameScript KUB_D_SPECIAL_FOLLOW;

constexpr Picture KUB_TURN = {26, 26};
constexpr Picture KUB_CROUCH_DOWN = {47, 47};
constexpr Picture KUB_CROUCH = {48, 48};
constexpr Picture KUB_STAND_UP = {49, 49};
constexpr Picture KUB_CROUCH_TURN = {50, 50};
constexpr Picture KUB_JUMP_START = {49, 49};
constexpr Picture KUB_LAND = {47, 47};
constexpr Picture KUB_BURST = {17, 17};
constexpr Picture KUB_BURST_AIR = {51, 51};
constexpr Picture KUB_WIN_LAST = {242, 235};

// The back hop's and the back flips' pictures: two alternating while rising, two while falling.
constexpr Picture KUB_FLIP_RISING[2] = {{65, 63}, {67, 63}};
constexpr Picture KUB_FLIP_FALLING[2] = {{66, 64}, {68, 64}};
constexpr Picture KUB_AIR_DASH_FORWARD = {69, 65};
constexpr Picture KUB_AIR_DASH_BACK = {65, 63};

// The air state's six speed bands by jump variant row (variants 0 and 3, 1 and 4, 2); the first
// and the last band alternate their two pictures every 3 frames.
constexpr int KUB_AIR_BANDS = 6;
struct KubAirBand {
    Picture first;
    Picture second;
};
constexpr KubAirBand KUB_AIR_BAND_PICTURES[3][KUB_AIR_BANDS] = {
    {{{51, 51}, {51, 51}},
     {{52, 52}, {52, 52}},
     {{53, 53}, {53, 53}},
     {{54, 54}, {54, 54}},
     {{55, 55}, {55, 55}},
     {{56, 56}, {56, 56}}},
    {{{57, 57}, {59, 57}},
     {{61, 59}, {61, 59}},
     {{62, 60}, {62, 60}},
     {{63, 61}, {63, 61}},
     {{64, 62}, {64, 62}},
     {{58, 58}, {60, 58}}},
    {{{65, 63}, {67, 63}},
     {{61, 59}, {61, 59}},
     {{62, 60}, {62, 60}},
     {{63, 61}, {63, 61}},
     {{64, 62}, {64, 62}},
     {{66, 64}, {68, 64}}},
};

// Normals and the throw.
extern const FrameScript KUB_STAND_A;
extern const FrameScript KUB_STAND_B;
extern const FrameScript KUB_STAND_C;
extern const FrameScript KUB_CROUCH_A;
extern const FrameScript KUB_CROUCH_B;
extern const FrameScript KUB_CROUCH_C;
extern const FrameScript KUB_AIR_A;
extern const FrameScript KUB_AIR_B;
extern const FrameScript KUB_AIR_C;
extern const FrameScript KUB_DASH_A;    // the slide's last step holds until it stops
extern const FrameScript KUB_HOP_KICK;  // dash B and air down C: the last step holds until landing
extern const FrameScript KUB_DASH_C;
extern const FrameScript KUB_FORWARD_B;
extern const FrameScript KUB_DOWN_FORWARD_B;
extern const FrameScript KUB_THROW;  // its eight phases

// Specials, super and D special.
constexpr Picture KUB_ALLY_CALL[2] = {{199, 192}, {200, 193}};
constexpr uint16_t KUB_RUSH_SPRITE = 201;  // the rush's sub-steps count up from here ...
constexpr uint16_t KUB_RUSH_BOX = 194;     // ... and their box sets from here
constexpr uint16_t KUB_RISE_SPRITE = 206;  // the rise, two sub-steps
constexpr uint16_t KUB_RISE_BOX = 199;
constexpr Picture KUB_FLIGHT_HIT[2] = {{208, 201}, {209, 202}};
constexpr Picture KUB_FLIGHT_FALL = {210, 203};
constexpr uint16_t KUB_FINISH_SPRITE = 161;  // the gauge rush's last blow, the air C's pictures
constexpr uint16_t KUB_FINISH_BOX = 156;
constexpr Picture KUB_DIVE_CROUCH = {49, 49};
constexpr Picture KUB_DIVE_JUMP = {211, 204};
constexpr uint16_t KUB_DIVE_SPRITE = 212;  // the dive: 212 to 216
constexpr uint16_t KUB_DIVE_BOX = 205;
constexpr int32_t KUB_DIVE_PICTURES = 5;
constexpr uint16_t KUB_DIVE_LANDING_SPRITE = 216;  // the landing's sub-steps from here
constexpr uint16_t KUB_DIVE_LANDING_BOX = 209;
constexpr Picture KUB_DIVE_SLIDE = {173, 166};
constexpr uint16_t KUB_DIVE_HOP_SPRITE = 174;  // the gauge dive's hop, the dash B's pictures
constexpr uint16_t KUB_DIVE_HOP_BOX = 167;
constexpr uint16_t KUB_DIVE_BLOW_SPRITE = 186;  // its last blow, the forward B's pictures
constexpr uint16_t KUB_DIVE_BLOW_BOX = 179;
constexpr Picture KUB_SUPER_CROUCH = {4, 4};
constexpr Picture KUB_SUPER_LEAP[4] = {{61, 59}, {62, 60}, {63, 61}, {64, 62}};
constexpr Picture KUB_SUPER_DROP[5] = {{211, 204}, {212, 205}, {213, 206}, {214, 207}, {215, 208}};
constexpr Picture KUB_SUPER_IMPACT[2] = {{225, 218}, {226, 219}};
constexpr Picture KUB_SUPER_RECOVERY[3] = {{227, 220}, {228, 221}, {229, 222}};

// Objects.
constexpr uint16_t KUB_RUNNER_BOX = 236;
constexpr uint16_t KUB_LEAVING_SPRITE = 243;  // 243 to 250 over box sets 236 to 243
constexpr uint16_t KUB_LEAVING_BOX = 236;
constexpr int32_t KUB_LEAVING_PICTURES = 8;
constexpr uint16_t KUB_HEALER_BOX = 251;
constexpr uint16_t KUB_PROJECTILE_BOX_OFFSET = 7;  // a projectile's box set is its sprite - 7
constexpr uint16_t KUB_SHOCK_WAVE_SPRITE = 299;    // 299 to 310
constexpr uint16_t KUB_SHOCK_WAVE_BOX = 292;
// The runners' steps (5 frames each, one sprite per step), by kind 2, 3, 4, and the step on
// whose first frame each throws.
extern const FrameScript KUB_RUNNER_SCRIPTS[3];
constexpr int32_t KUB_RUNNER_THROW_STEP[3] = {13, 17, 13};
constexpr int32_t KUB_RUNNER_RUN_STEPS = 8;  // steps 0 to 7 loop while it runs in
extern const FrameScript KUB_HEALER;
