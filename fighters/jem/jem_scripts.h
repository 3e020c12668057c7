// jem's compiled-in frame scripts (durations in frames, sprite and box-set ids of jem's art) and
// the fixed pictures its routines name directly.
#pragma once

#include "fighters/toolkit/frame_script.h"

// Movement and system actions.
extern const FrameScript JEM_INTRO;
extern const FrameScript JEM_STAND;
extern const FrameScript JEM_WALK_FORWARD;
extern const FrameScript JEM_WALK_BACK;
extern const FrameScript JEM_CROUCH_DOWN;
extern const FrameScript JEM_STAND_UP;
extern const FrameScript JEM_DASH;
extern const FrameScript JEM_WIN_HIGH;  // loops over its last two steps
extern const FrameScript JEM_WIN_LOW;   // its last step holds
extern const FrameScript JEM_D_SPECIAL;
extern const FrameScript JEM_D_SPECIAL_FOLLOW;

constexpr Picture JEM_TURN = {11, 11};
constexpr Picture JEM_CROUCH = {26, 26};
constexpr Picture JEM_CROUCH_TURN = {27, 27};
constexpr Picture JEM_JUMP_START = {28, 28};
constexpr Picture JEM_DASH_STOP = {28, 28};
constexpr Picture JEM_LAND = {53, 53};
constexpr Picture JEM_BURST = {60, 60};
constexpr Picture JEM_BURST_AIR = {61, 61};
// The air rows (up, forward, back): eight pictures each from these, two while rising fast, one
// per band of speed, two while falling fast.
constexpr uint16_t JEM_AIR_ROW_FIRST[3] = {29, 37, 45};
// The hop of the back hop, tech B and the throw escape: three pictures taking turns.
constexpr Picture JEM_HOP[3] = {{104, 62}, {105, 63}, {106, 64}};

// Reactions.
extern const FrameScript JEM_GET_UP;

// Normals and the throws.
extern const FrameScript JEM_STAND_A;
extern const FrameScript JEM_STAND_B;
extern const FrameScript JEM_STAND_C;
extern const FrameScript JEM_CROUCH_A;
extern const FrameScript JEM_CROUCH_B;
extern const FrameScript JEM_CROUCH_C;
extern const FrameScript JEM_AIR_A;
extern const FrameScript JEM_AIR_B;
extern const FrameScript JEM_AIR_C;
extern const FrameScript JEM_DASH_A;
extern const FrameScript JEM_DASH_B;
extern const FrameScript JEM_DASH_C;
constexpr Picture JEM_THROW_HOLD = {185, 186};
extern const FrameScript JEM_THROW;  // part 1's sub-steps
constexpr Picture JEM_AIR_THROW_HOLD = {199, 200};
constexpr Picture JEM_AIR_THROW_LEAP[2] = {{200, 201}, {201, 202}};
constexpr Picture JEM_AIR_THROW_SLAM = {202, 203};

// Specials.
extern const FrameScript JEM_RUSH_LIGHT;
extern const FrameScript JEM_RUSH_HEAVY;
constexpr Picture JEM_CHARGE[2] = {{213, 224}, {214, 225}};
extern const FrameScript JEM_RELEASE;         // the release's long step lasts 30 frames ...
extern const FrameScript JEM_RELEASE_STRONG;  // ... or 52
extern const FrameScript JEM_RISING_LIGHT;
extern const FrameScript JEM_RISING_HEAVY;
extern const FrameScript JEM_STANCE;
extern const FrameScript JEM_COUNTER;
extern const FrameScript JEM_GRAB_ATTEMPT;        // 107 and 109
extern const FrameScript JEM_GRAB_ATTEMPT_GAUGE;  // 111
extern const FrameScript JEM_GRAB_HOLD;           // 107 and 109
extern const FrameScript JEM_GRAB_HOLD_GAUGE;     // 111
extern const FrameScript JEM_GRAB_RISE;
extern const FrameScript JEM_GRAB_SPIN;
constexpr uint16_t JEM_GRAB_BOX = 274;  // the one box set of a grab sequence
constexpr Picture JEM_GRAB_POSE = {228, JEM_GRAB_BOX};
constexpr Picture JEM_GRAB_SLAM = {238, JEM_GRAB_BOX};

// The super's stages 0 to 11, each its own script.
constexpr int32_t JEM_SUPER_SCRIPTED_STAGES = 12;
extern const FrameScript JEM_SUPER_STAGES[JEM_SUPER_SCRIPTED_STAGES];
