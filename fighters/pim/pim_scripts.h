// Pim's compiled-in frame scripts (durations in frames, sprite and box-set ids of pim's art) and
// the fixed pictures its routines name directly.
#pragma once

#include "fighters/toolkit/frame_script.h"

// Movement and system actions.
extern const FrameScript PIM_INTRO_LONG;   // against kub, jem, wox and yol
extern const FrameScript PIM_INTRO_SHORT;  // against everyone else
extern const FrameScript PIM_STAND;
constexpr int32_t PIM_STAND_LOOP_STEP = 3;
extern const FrameScript PIM_WALK_FORWARD;
extern const FrameScript PIM_WALK_BACK;
extern const FrameScript PIM_CROUCH_DOWN;
extern const FrameScript PIM_DASH;
extern const FrameScript PIM_D_SPECIAL;
extern const FrameScript PIM_D_SPECIAL_FOLLOW;
extern const FrameScript PIM_WIN_LOW_LIFE;
extern const FrameScript PIM_WIN;
extern const FrameScript PIM_GET_UP;  // the end of a knock-down

// Normals and the throw.
extern const FrameScript PIM_STAND_A;
extern const FrameScript PIM_STAND_B;
extern const FrameScript PIM_STAND_C;
extern const FrameScript PIM_CROUCH_A;
extern const FrameScript PIM_CROUCH_B;
extern const FrameScript PIM_CROUCH_C;
extern const FrameScript PIM_AIR_A;
extern const FrameScript PIM_AIR_B;
extern const FrameScript PIM_AIR_C;
extern const FrameScript PIM_DASH_A;
extern const FrameScript PIM_DASH_B;
extern const FrameScript PIM_DASH_C;
extern const FrameScript PIM_FORWARD_A;
extern const FrameScript PIM_DOWN_FORWARD_C;
extern const FrameScript PIM_FORWARD_B;
extern const FrameScript PIM_AIR_DOWN_B;
extern const FrameScript PIM_THROW_HOLD;
extern const FrameScript PIM_THROW;

// Specials and the super.
extern const FrameScript PIM_STRIKE_LIGHT;
extern const FrameScript PIM_STRIKE_HEAVY;
extern const FrameScript PIM_CHARGE_CANCEL;
extern const FrameScript PIM_GAUGE_STRIKE;
extern const FrameScript PIM_DIVE_TAKE_OFF;
extern const FrameScript PIM_GAUGE_DIVE_TAKE_OFF;
extern const FrameScript PIM_DIVE_FLIP;
extern const FrameScript PIM_DIVE_CLING;
extern const FrameScript PIM_DIVE_LANDING;
extern const FrameScript PIM_DIVE_COMBO;
extern const FrameScript PIM_GRAB_LIGHT;
extern const FrameScript PIM_GRAB_HEAVY;
extern const FrameScript PIM_GRAB_GAUGE;
extern const FrameScript PIM_GRAB_HOLD_LIGHT;
extern const FrameScript PIM_GRAB_HOLD_HEAVY;
extern const FrameScript PIM_GRAB_HOLD_GAUGE;
extern const FrameScript PIM_SUPER_OPENER;
extern const FrameScript PIM_SUPER_FOLLOW;

// Objects 43 to 49, in kind order.
constexpr int32_t PIM_FIRST_OBJECT = 43;
constexpr int32_t PIM_LAST_OBJECT = 49;
extern const FrameScript PIM_OBJECT_SCRIPTS[PIM_LAST_OBJECT - PIM_FIRST_OBJECT + 1];
constexpr uint16_t PIM_OBJECT_BOX = 450;

// Single pictures (sprite, box set).
constexpr Picture PIM_TURN = {21, 76};
constexpr Picture PIM_CROUCH = {39, 29};
constexpr Picture PIM_STAND_UP = {40, 30};
constexpr Picture PIM_CROUCH_TURN = {41, 77};
constexpr Picture PIM_JUMP_START = {40, 31};
constexpr Picture PIM_LAND = {40, 37};
constexpr Picture PIM_DASH_STOP = {62, 72};
constexpr Picture PIM_BACKDASH_START = {40, 73};
constexpr Picture PIM_BACKDASH_FLIGHT = {63, 74};
constexpr Picture PIM_BACKDASH_END = {40, 75};
constexpr Picture PIM_BURST = {11, 0};
constexpr Picture PIM_BURST_AIR = {46, 40};
constexpr Picture PIM_INTRO_BOX = {0, 150};
constexpr Picture PIM_TAP_STAND = {65, 137};
constexpr Picture PIM_TAP_CROUCH = {68, 140};
constexpr Picture PIM_TAP_AIR = {70, 142};
constexpr Picture PIM_THROW_POSE = {225, 0};
constexpr Picture PIM_GRAB_POSE = {200, 416};
constexpr Picture PIM_DIVE_GROUND = {40, 315};
constexpr Picture PIM_DIVE_AIR = {54, 316};
constexpr Picture PIM_DIVE = {169, 330};
constexpr uint16_t PIM_DIVE_FLIP_TOP_SPRITE = 54;  // the flip shows 54 minus the sub-step

// The charge: two wind-up pictures, then a loop of four.
constexpr Picture PIM_CHARGE_START[2] = {{200, 277}, {239, 278}};
constexpr Picture PIM_CHARGE_LOOP[4] = {{240, 279}, {241, 280}, {242, 281}, {241, 282}};

// The air state's seven speed bands, by jump variant row (0, 3 and 4 share the first row).
constexpr int PIM_AIR_BANDS = 7;
constexpr Picture PIM_AIR_BAND_PICTURES[3][PIM_AIR_BANDS] = {
    {{42, 32}, {42, 32}, {43, 33}, {44, 34}, {44, 34}, {43, 35}, {45, 36}},
    {{43, 39}, {46, 40}, {47, 41}, {49, 43}, {51, 45}, {53, 47}, {45, 49}},
    {{43, 52}, {46, 53}, {53, 55}, {51, 57}, {49, 59}, {47, 61}, {45, 62}},
};
