// Fid's throw (93), started by the family's throw reaction: the hold, in which the victim may
// escape; two steps back lifting the victim overhead; the throw, which strikes on its first frame
// without box contact; and a hop back by its script. 84 frames when not escaped.
#include "fighters/families/common_actions/held_throw.h"
#include "fighters/fid/fid.h"
#include "fighters/toolkit/throws.h"

namespace {

constexpr ScriptStep HOP_STEPS[] = {{5, 170, 0}, {5, 171, 0}, {5, 172, 0},
                                    {12, 33, 0}, {12, 32, 0}, {5, 173, 0}};
constexpr FrameScript HOP = MakeScript(HOP_STEPS);

enum Phase { HOLD, LIFT, OVERHEAD, THROW, HOP_BACK };

constexpr int32_t PRIORITY = 3;
constexpr int32_t LIFT_FRAMES = 5;
constexpr int32_t THROW_FRAMES = 15;
constexpr int16_t LIFT_HEIGHT = -320;
constexpr int32_t LIFTED_POSE = 6;
constexpr int32_t HOP_STEP = 2;
constexpr int32_t LANDED_STEP = 5;

constexpr ThrowHold HOLD_FRAME = UsualHold({.damage = 1440,
                                            .level = 6,
                                            .hitstop = 1,
                                            .spark = 1,
                                            .reactions = AllThree({20, 6, 6, 3}),
                                            .cancels = WINDOW_CLOSED},
                                           {166, 0}, PRIORITY);

int32_t& PhaseOf(ActionBlock* action) {
    return action->locals[0];
}

void NextPhase(ActionBlock* action) {
    PhaseOf(action) += 1;
    action->tick = 0;
}

// The thrower's frame after the hold: still, not pushable, invulnerable, its window closed.
void DeclareThrower(Fighter* fighter, Picture picture) {
    SetPosture(fighter, 0, 0, 0);
    ShowPicture(fighter, picture, PRIORITY);
    WindowCleared(fighter);
    DeclareInvulnerable(fighter);
}

// The victim held 320 above the thrower's feet, ahead of it or overhead.
void Lift(Fighter* fighter, int16_t ahead) {
    HoldVictim(fighter, {.ahead = ahead, .dy = LIFT_HEIGHT, .airborne = true, .pose = LIFTED_POSE});
    WindowCleared(fighter->opponent);
}

// Two steps back: the victim rises ahead, then overhead.
void LiftFrame(Fighter* fighter, ActionBlock* action, Picture picture, int16_t ahead) {
    if (action->tick == 0) {
        SetMotion(fighter, static_cast<int16_t>(-100 * fighter->facing), 0, 1, 0, MOTION_STEP);
    } else {
        DeclareStop(fighter);
    }
    DeclareThrower(fighter, picture);
    SetAttackFlags(fighter, 0);
    if (VictimHeld(fighter)) Lift(fighter, ahead);
    action->tick += 1;
    if (action->tick == LIFT_FRAMES) NextPhase(action);
}

void ThrowFrame(Fighter* fighter, ActionBlock* action) {
    DeclareStop(fighter);
    DeclareThrower(fighter, {169, 0});
    SetAttackFlags(fighter, action->tick == 0 ? HITS_THROWN : 0);
    if (action->tick == 0 && VictimHeld(fighter)) Lift(fighter, 0);
    action->tick += 1;
    if (action->tick == THROW_FRAMES) NextPhase(action);
}

void HopFrame(Fighter* fighter, ActionBlock* action) {
    if (action->step == HOP_STEP && action->tick == 0) {
        SetMotion(fighter, static_cast<int16_t>(-30 * fighter->facing), -90, 0, 6, MOTION_BALLISTIC);
    } else if (!MotionRuns(fighter)) {
        DeclareStop(fighter);
    }
    SetPosture(fighter, action->step < LANDED_STEP ? 1 : 0, 0, 0);
    ShowStep(fighter, HOP, action->step, PRIORITY);
    SetAttackFlags(fighter, 0);
    DeclareInvulnerable(fighter);
    EndOrClear(fighter, OnLastTick(HOP, action->step, action->tick));
    AdvanceScript(HOP, &action->step, &action->tick);
}

}  // namespace

void FidThrowAction(Fighter* fighter, ActionBlock* action) {
    switch (PhaseOf(action)) {
        case HOLD:
            HeldThrowHold(fighter, action, HOLD_FRAME);
            break;
        case LIFT:
            LiftFrame(fighter, action, {167, 0}, 200);
            break;
        case OVERHEAD:
            LiftFrame(fighter, action, {168, 0}, 0);
            break;
        case THROW:
            ThrowFrame(fighter, action);
            break;
        default:
            HopFrame(fighter, action);
            break;
    }
}
