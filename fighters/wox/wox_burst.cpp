// Wox's burst (115 on the ground, 116 in the air) and its D special: the heal of 117 and the
// follow-up 118 that D again cuts it short into.
#include "fighters/wox/wox.h"

namespace {

constexpr uint16_t HEAL_PER_FRAME = 75;
constexpr int32_t HEAL_FIRST_STEP = 6;
constexpr int32_t HEAL_LAST_STEP = 11;
constexpr int32_t D_SPECIAL_VOICE_STEP = 2;
constexpr int32_t FOLLOW_UP_WINDOW_STEP = 1;

}  // namespace

void WoxBurst(Fighter* fighter, ActionBlock* action) {
    BurstFrame(fighter);
    if (!MotionRuns(fighter)) DeclareStop(fighter);
    PostureStanding(fighter);
    ShowPicture(fighter, WOX_BURST, MOVE_PRIORITY);
    RequestAction(ACT_STAND, fighter);
}

void WoxBurstAir(Fighter* fighter, ActionBlock* action) {
    const int32_t kind = fighter->motion.kind;
    FatalCheck(kind != MOTION_BALLISTIC && kind != MOTION_BALLISTIC_PUSH);
    BurstFrame(fighter);
    SetStocks(fighter, 1, 0, 1, 1);
    PostureAirborne(fighter);
    ShowPicture(fighter, WOX_BURST_AIR, MOVE_PRIORITY);
    action->variant = 4;
    RequestActionB(ACT_AIRBORNE, fighter);  // the fall goes on in the running motion
}

void WoxDSpecial(Fighter* fighter, ActionBlock* action) {
    // The clock lives in the reaction block, which a B start keeps for the follow-up.
    int32_t& step = fighter->knockbackY;
    int32_t& tick = fighter->knockbackX;
    if (tick == 0 && step == D_SPECIAL_VOICE_STEP) RequestVoice(fighter, 1, 45, 100);
    if (tick == 0 && step == HEAL_FIRST_STEP) {
        SpawnEffect(83, fighter->facing, fighter->x, Above(fighter, 960));
        PlayBattleSound(60);
    }
    if (step >= HEAL_FIRST_STEP && step <= HEAL_LAST_STEP) RecoverLife(fighter, HEAL_PER_FRAME);
    DeclareStill(fighter, false, StepPicture(WOX_D_SPECIAL, step), FREE);
    if (OnLastTick(WOX_D_SPECIAL, step, tick)) {
        WindowAll(fighter);
        RequestAction(ACT_STAND, fighter);
    } else if (step == FOLLOW_UP_WINDOW_STEP) {
        // D pressed in the frame after this one cuts the heal short.
        SetCancelWindow(&fighter->cancelWindow, OpenSlots({CMD_D_SPECIAL}));
    } else {
        WindowCleared(fighter);
    }
    AdvanceScript(WOX_D_SPECIAL, &step, &tick);
}

void WoxDSpecialFollow(Fighter* fighter, ActionBlock* action) {
    if (action->tick == 0) {
        SpawnEffect(84, fighter->facing, fighter->x, Above(fighter, 960));
        action->tick = 1;
    }
    // It goes on from the step and tick the D special reached (step 1 or 2).
    int32_t& step = fighter->knockbackY;
    int32_t& tick = fighter->knockbackX;
    DeclareStill(fighter, false, StepPicture(WOX_D_SPECIAL_FOLLOW, step), FREE);
    if (OnLastTick(WOX_D_SPECIAL_FOLLOW, step, tick)) {
        WindowAll(fighter);
        RequestAction(ACT_STAND, fighter);
    } else {
        WindowCleared(fighter);
    }
    AdvanceScript(WOX_D_SPECIAL_FOLLOW, &step, &tick);
}
