// Dov's D special (117), the healing stance, with its follow-up (118); the bursts' frames are in
// dov_family.cpp.
#include "fighters/dov/dov.h"
#include "fighters/families/common_actions/healing_stance.h"

namespace {

// 13 steps of 5 frames, then 55, 5, 5.
constexpr std::array<ScriptStep, 16> HealSteps() {
    std::array<ScriptStep, 16> steps{};
    steps[0] = {5, 29, 26};
    steps[1] = {5, 30, 27};
    for (std::size_t i = 0; i < 12; ++i) steps[2 + i] = {5, static_cast<uint16_t>(285 + i % 4), 28};
    steps[13].frames = 55;
    steps[14] = {5, 30, 28};
    steps[15] = {5, 29, 26};
    return steps;
}
constexpr auto HEAL = HealSteps();
constexpr ScriptStep HEAL_FOLLOW[] = {{5, 29, 26}, {5, 30, 27}, {5, 29, 26}};

}  // namespace

// 34 life a frame through steps 2 to 13; D again while step 1 (frames 5 to 9) shows.
constexpr HealingStance DOV_HEALING = {.stance = MakeScript(HEAL),
                                       .follow = MakeScript(HEAL_FOLLOW),
                                       .healFirstStep = 2,
                                       .healLastStep = 13,
                                       .healPerFrame = 34,
                                       .voice = {.priority = 1, .first = 35, .choices = 1, .percent = 100},
                                       .againFirstFrame = 5,
                                       .againLastFrame = 9,
                                       .clearsWindow = false};
