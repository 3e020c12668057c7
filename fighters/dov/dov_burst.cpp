// Dov's bursts (115, 116) and its D special (117), the healing stance, with its follow-up (118).
#include "fighters/dov/dov.h"

namespace {

constexpr int32_t PRIORITY = 3;
constexpr uint16_t HEAL_PER_FRAME = 34;
constexpr int32_t HEAL_FIRST_STEP = 2;
constexpr int32_t HEAL_LAST_STEP = 13;
constexpr int32_t FOLLOW_UP_STEP = 1;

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
constexpr FrameScript HEAL_SCRIPT = MakeScript(HEAL);
constexpr FrameScript HEAL_FOLLOW_SCRIPT = MakeScript(HEAL_FOLLOW);
constexpr SlotValues WINDOW_D_AGAIN = OpenSlots({CMD_D_SPECIAL});

constexpr Stocks BURST_STOCKS = {2, 1, 1, 1};
constexpr BurstFrame GROUND_BURST = {82, BURST_STOCKS, false, {7, 0}, ACT_AIR_JUMP_FORWARD};
constexpr BurstFrame AIR_BURST = {82, BURST_STOCKS, true, {33, 29}, ACT_LAUNCH_BURST};

// The stance's frame: standing still, open to strikes, air throws missing.
void DeclareStance(Fighter* fighter, Picture picture) {
    DeclareStop(fighter);
    SetPosture(fighter, 0, 0, 1);
    ShowPicture(fighter, picture, PRIORITY);
    SetAttackFlags(fighter, 0);
    SetDefense(fighter, 0, 0, 1, 0, 0, 0);
}

}  // namespace

void DovBurstAction(Fighter* fighter, ActionBlock* action) {
    DeclareBurst(fighter, GROUND_BURST);
}

void DovBurstAirAction(Fighter* fighter, ActionBlock* action) {
    DeclareBurst(fighter, AIR_BURST);
}

// The stance keeps its step and tick in the reaction block, so that its follow-up, started by
// a B request that keeps the block, goes on from the same place.
void DovDSpecialAction(Fighter* fighter, ActionBlock* action) {
    int32_t& step = fighter->knockbackY;
    int32_t& tick = fighter->knockbackX;
    if (step == HEAL_FIRST_STEP && tick == 0) {
        RequestVoice(fighter, 1, 35, 100);
        SpawnEffect(83, fighter->facing, fighter->x, Above(fighter, 960));
        PlayBattleSound(60);
    }
    if (step >= HEAL_FIRST_STEP && step <= HEAL_LAST_STEP) RecoverLife(fighter, HEAL_PER_FRAME);
    DeclareStance(fighter, StepPicture(HEAL_SCRIPT, step));
    if (OnLastTick(HEAL_SCRIPT, step, tick)) {
        WindowAll(fighter);
        RequestAction(ACT_STAND, fighter);
    } else if (step == FOLLOW_UP_STEP) {
        SetCancelWindow(&fighter->cancelWindow, WINDOW_D_AGAIN);
    } else {
        WindowClosed(fighter);
    }
    AdvanceScript(HEAL_SCRIPT, &step, &tick);
}

void DovDSpecialFollowAction(Fighter* fighter, ActionBlock* action) {
    int32_t& step = fighter->knockbackY;
    int32_t& tick = fighter->knockbackX;
    if (action->tick == 0) {
        SpawnEffect(84, fighter->facing, fighter->x, Above(fighter, 960));
        action->tick = 1;
    }
    DeclareStance(fighter, StepPicture(HEAL_FOLLOW_SCRIPT, step));
    EndOrClear(fighter, OnLastTick(HEAL_FOLLOW_SCRIPT, step, tick));
    AdvanceScript(HEAL_FOLLOW_SCRIPT, &step, &tick);
}
