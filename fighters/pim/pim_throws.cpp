// Pim's ground throw: the reactions that place both fighters when the throw or a special's grab
// connects, and the throw action 93 that holds and then throws the victim.
#include "fighters/pim/pim.h"

namespace {

constexpr int32_t HOLD_FRAMES = 15;
constexpr int32_t ESCAPE_SLOT_TICKS = 4;  // the victim's slot 20 opens while the hold's tick is below
constexpr int32_t THROW_HIT_SUB_STEP = 11;

constexpr Attack THROW_ATTACK = {.damage = 960,
                                 .level = 6,
                                 .hitstop = 1,
                                 .spark = 1,
                                 .reactions = AllThree({15, 6, 4, 3}),
                                 .cancels = WINDOW_CLOSED};

// A grab of the command grabs connecting: held in front, it cannot be escaped.
void Grab(Fighter* thrower, int32_t action) {
    thrower->action.variant = 1;
    StartThrow(thrower, {.wallLimit = PIM_GRAB_LIMIT,
                         .toFloor = true,
                         .picture = PIM_GRAB_POSE,
                         .priority = 6,
                         .action = action,
                         .escapable = false});
}

void ThrowThrow(Fighter* fighter, ActionBlock* action) {
    int32_t& subStep = action->locals[0];
    if (action->tick == 0) {
        KeepOffWall(fighter, PIM_THROW_LIMIT_LATER, false);
    } else {
        DeclareStop(fighter);
    }
    SetPosture(fighter, 0, 0, 0);
    ShowStep(fighter, PIM_THROW, subStep, 5);
    DeclareInvulnerable(fighter);
    const bool hitFrame = subStep == THROW_HIT_SUB_STEP && action->tick == 0;
    if (hitFrame) {
        SetAttackFlags(fighter, HITS_THROWN);
        SpawnHitBurst(fighter, 600, 150);
        PlayBattleSound(46);
    } else {
        SetAttackFlags(fighter, 0);
    }
    EndOrClear(fighter, OnLastTick(PIM_THROW, subStep, action->tick));
    if ((subStep < THROW_HIT_SUB_STEP || hitFrame) && VictimHeld(fighter)) {
        HoldVictim(fighter, {.ahead = 600, .airborne = true});
        WindowCleared(fighter->opponent);
    }
    AdvanceScript(PIM_THROW, &subStep, &action->tick);
}

}  // namespace

void PimThrowReaction(Fighter* fighter) {
    StartThrow(fighter, {.wallLimit = PIM_THROW_LIMIT,
                         .picture = PIM_THROW_POSE,
                         .priority = 3,
                         .action = ACT_THROW,
                         .escapable = true});
}

void PimGrab48Reaction(Fighter* fighter) {
    Grab(fighter, ACT_SPECIAL3_LIGHT);
}

void PimGrab49Reaction(Fighter* fighter) {
    Grab(fighter, ACT_SPECIAL3_HEAVY);
}

void PimGrab50Reaction(Fighter* fighter) {
    Grab(fighter, ACT_SPECIAL3_GAUGE);
}

void PimThrow(Fighter* fighter, ActionBlock* action) {
    if (action->step == 0) {
        ThrowHoldFrame(fighter, action,
                       {.attack = THROW_ATTACK,
                        .wallLimit = PIM_THROW_LIMIT,
                        .picture = PIM_THROW_POSE,
                        .priority = 3,
                        .frames = HOLD_FRAMES,
                        .escapeTicks = ESCAPE_SLOT_TICKS,
                        .victim = {.ahead = 450, .airborne = true}});
    } else {
        ThrowThrow(fighter, action);
    }
}
