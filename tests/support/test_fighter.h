// A small fighter for tests only: stand, walk, jump, one standing attack, guard, hit stun, launch
// and knock-down, win pose, and a CPU routine, all through the real fighter interface. It takes
// over a roster slot through the dispatch's test hook group; the game never contains it.
#pragma once

#include <cstdint>

#include "battle/dispatch.h"

namespace testfighter {

// Frames of its actions, for tests that time them.
constexpr int INTRO_FRAMES = 20;
constexpr int JUMP_SQUAT_FRAMES = 4;
constexpr int LAND_FRAMES = 3;
constexpr int ATTACK_STARTUP = 4;  // frames before the attack boxes come out
constexpr int ATTACK_ACTIVE = 3;
constexpr int ATTACK_FRAMES = 14;
constexpr int GUARD_STUN_FRAMES = 12;
constexpr int HIT_STUN_FRAMES = 16;
constexpr int KNOCKDOWN_FRAMES = 40;
constexpr int16_t WALK_FORWARD_SPEED = 40;
constexpr int16_t WALK_BACK_SPEED = 30;
constexpr int16_t JUMP_SPEED = -150;
constexpr int16_t JUMP_GRAVITY = 10;

const HookGroup* Hooks();
// The test fighter takes over roster slot `character` until Uninstall.
void Install(int32_t character);
void Uninstall(int32_t character);

}  // namespace testfighter
