// Dov's bursts (115, 116) and its D special (117), the healing stance, with its follow-up (118).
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

// 34 life a frame through steps 2 to 13; D again while step 1 (frames 5 to 9) shows.
constexpr HealingStance HEALING = {.stance = MakeScript(HEAL),
                                   .follow = MakeScript(HEAL_FOLLOW),
                                   .healFirstStep = 2,
                                   .healLastStep = 13,
                                   .healPerFrame = 34,
                                   .voice = {.priority = 1, .first = 35, .choices = 1, .percent = 100},
                                   .againFirstFrame = 5,
                                   .againLastFrame = 9,
                                   .clearsWindow = false};

constexpr Stocks BURST_STOCKS = {2, 1, 1, 1};
constexpr BurstFrame GROUND_BURST = {82, BURST_STOCKS, false, {7, 0}, ACT_AIR_JUMP_FORWARD};
constexpr BurstFrame AIR_BURST = {82, BURST_STOCKS, true, {33, 29}, ACT_LAUNCH_BURST};

}  // namespace

void DovBurstAction(Fighter* fighter, ActionBlock* action) {
    DeclareBurst(fighter, GROUND_BURST);
}

void DovBurstAirAction(Fighter* fighter, ActionBlock* action) {
    DeclareBurst(fighter, AIR_BURST);
}

// The stance keeps its place in the reaction block, so that its follow-up, started by a B request
// that keeps the block, goes on from the same place.
void DovDSpecialAction(Fighter* fighter, ActionBlock* action) {
    DSpecialAction(fighter, action, HEALING);
}

void DovDSpecialFollowAction(Fighter* fighter, ActionBlock* action) {
    DSpecialFollowAction(fighter, action, HEALING);
}
