// Hox's D special (117), a healing stance, with its follow-up (118); the bursts' frames are in
// hox_family.cpp.
#include "fighters/families/common_actions/healing_stance.h"
#include "fighters/hox/hox.h"

namespace {

// Five wind-up steps of 2 frames, 8 of 10 healing, 4 of 9 winding down.
constexpr ScriptStep D_SPECIAL[] = {
    {2, 20, 98},    {2, 21, 99},    {2, 74, 100},   {2, 114, 101},  {2, 115, 102},  {10, 116, 103},
    {10, 117, 104}, {10, 116, 103}, {10, 117, 104}, {10, 116, 103}, {10, 117, 104}, {10, 116, 103},
    {10, 117, 104}, {9, 115, 105},  {9, 114, 106},  {9, 21, 107},   {9, 20, 108}};
// The wind-up as 117 shows it, then a recovery of its own.
constexpr ScriptStep D_SPECIAL_FOLLOW[] = {{2, 20, 98},   {2, 21, 99},   {2, 74, 100},
                                           {2, 114, 101}, {2, 115, 102}, {5, 20, 108}};

}  // namespace

const FrameScript HOX_D_SPECIAL = MakeScript(D_SPECIAL);
const FrameScript HOX_D_SPECIAL_FOLLOW = MakeScript(D_SPECIAL_FOLLOW);

// 31 life a frame through the eight healing steps: 2480 at most.
const HealingStance HOX_HEALING = {.stance = HOX_D_SPECIAL,
                                   .follow = HOX_D_SPECIAL_FOLLOW,
                                   .healFirstStep = 5,
                                   .healLastStep = 12,
                                   .healPerFrame = 31,
                                   .voice = {.priority = 1, .first = 41, .choices = 2, .percent = 100},
                                   .againFirstFrame = 5,
                                   .againLastFrame = 9,
                                   .clearsWindow = true};
