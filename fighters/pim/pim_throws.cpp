// Pim's ground throw: the reactions that place both fighters when the throw or a special's grab
// connects, and the throw action 93 that holds and then throws the victim.
#include "fighters/pim/pim.h"

namespace {

constexpr int16_t VICTIM_PLACED_AHEAD = 450;
constexpr int16_t VICTIM_THROWN_AHEAD = 600;
constexpr int32_t HOLD_FRAMES = 15;
constexpr int32_t ESCAPE_SLOT_TICKS = 4;  // the victim's slot 20 opens while the hold's tick is below
constexpr int32_t THROW_HIT_SUB_STEP = 11;
constexpr int32_t THROW_HIT_FLAGS = ATTACKF_AUTO_HIT | ATTACKF_PIERCE;  // 288
constexpr int32_t HELD_POSE = 2;

void DeclareInvulnerable(Fighter* fighter) {
    SetDefense(fighter, 1, 1, 1, 0, 0, 0);
}

// The victim's whole frame while the thrower holds it: the victim's own action does nothing.
void DeclareHeldVictim(Fighter* thrower, int16_t ahead, bool airborne) {
    Fighter* victim = thrower->opponent;
    SetMotion(victim, static_cast<int16_t>(thrower->facing * ahead), 0, 0, 0, MOTION_PLACE_OPPONENT);
    SetPosture(victim, airborne ? 1 : 0, 0, 1);
    SetSprite(victim, 0, static_cast<uint32_t>(PoseSprite(victim, HELD_POSE)), 2,
              static_cast<uint16_t>(PoseFrameBox(victim, HELD_POSE)));
    SetAttackFlags(victim, 0);
    DeclareInvulnerable(victim);
}

// Both fighters placed for the throw or a grab; the thrower switches to `action`.
void Connect(Fighter* thrower, int16_t limit, bool toFloor, PimPicture picture, int32_t priority,
             int32_t action, bool escapable) {
    PimKeepOffWall(thrower, limit, toFloor);
    SetPosture(thrower, 0, 0, 0);
    SetSprite(thrower, 0, picture.sprite, priority, picture.box);
    SetAttackFlags(thrower, 0);
    WindowCleared(thrower);
    DeclareInvulnerable(thrower);

    Fighter* victim = thrower->opponent;
    DeclareHeldVictim(thrower, VICTIM_PLACED_AHEAD, false);
    WindowCleared(victim);
    if (escapable) WindowFollowUp(victim);
    SetAction(ACT_THROWN, victim);
    SetAction(action, thrower);
}

void Grab(Fighter* thrower, int32_t action) {
    thrower->action.variant = 1;
    Connect(thrower, PIM_GRAB_LIMIT, true, PIM_GRAB_POSE, 6, action, false);
}

bool VictimHeld(const Fighter* thrower) {
    return thrower->opponent->action.current == ACT_THROWN;
}

void ThrowHold(Fighter* fighter, ActionBlock* action) {
    if (action->tick == 0) {
        SetAttack(fighter, 2, 1, 960, 6, 1, 1, 1);
        SetAttackReactions(fighter, 15, 6, 4, 3, 15, 6, 4, 3, 15, 6, 4, 3);
        SetHitCancels(fighter, WINDOW_CLOSED);
        PimKeepOffWall(fighter, PIM_THROW_LIMIT, false);
    } else {
        DeclareStop(fighter);
    }
    SetPosture(fighter, 0, 0, 0);
    SetSprite(fighter, 0, PIM_THROW_POSE.sprite, 3, PIM_THROW_POSE.box);
    SetAttackFlags(fighter, 0);
    DeclareInvulnerable(fighter);
    action->tick += 1;
    if (action->tick == HOLD_FRAMES && !VictimHeld(fighter)) {
        WindowAll(fighter);  // the victim escaped
        RequestAction(ACT_STAND, fighter);
    } else {
        WindowCleared(fighter);
    }
    if (VictimHeld(fighter)) {
        DeclareHeldVictim(fighter, VICTIM_PLACED_AHEAD, true);
        Fighter* victim = fighter->opponent;
        SetCancelWindow(&victim->cancelWindow,
                        action->tick < ESCAPE_SLOT_TICKS ? WINDOW_FOLLOW_UP : WINDOW_CLOSED);
    }
    if (action->tick == HOLD_FRAMES) {
        action->step = 1;
        action->tick = 0;
    }
}

void ThrowThrow(Fighter* fighter, ActionBlock* action) {
    int32_t& subStep = action->locals[0];
    if (action->tick == 0) {
        PimKeepOffWall(fighter, PIM_THROW_LIMIT_LATER, false);
    } else {
        DeclareStop(fighter);
    }
    SetPosture(fighter, 0, 0, 0);
    const ScriptStep& step = ScriptStepAt(PIM_THROW, subStep);
    SetSprite(fighter, 0, step.sprite, 5, step.box);
    DeclareInvulnerable(fighter);
    const bool hitFrame = subStep == THROW_HIT_SUB_STEP && action->tick == 0;
    if (hitFrame) {
        SetAttackFlags(fighter, THROW_HIT_FLAGS);
        const int16_t x = Ahead(fighter, 600);
        const int16_t y = Above(fighter, 150);
        SpawnEffect(32, fighter->facing, x, y);
        for (int i = 0; i < 10; ++i) SpawnEffect(38, fighter->facing, x, y);
        PlayBattleSound(46);
    } else {
        SetAttackFlags(fighter, 0);
    }
    if (OnLastTick(PIM_THROW, subStep, action->tick)) {
        WindowAll(fighter);
        RequestAction(ACT_STAND, fighter);
    } else {
        WindowCleared(fighter);
    }
    if ((subStep < THROW_HIT_SUB_STEP || hitFrame) && VictimHeld(fighter)) {
        DeclareHeldVictim(fighter, VICTIM_THROWN_AHEAD, true);
        WindowCleared(fighter->opponent);
    }
    AdvanceScript(PIM_THROW, &subStep, &action->tick);
}

}  // namespace

void PimKeepOffWall(Fighter* fighter, int16_t limit, bool toFloor, bool onlyFacingTheEnd) {
    const int32_t offset = fighter->x - PIM_STAGE_CENTRE;
    const int32_t side = Sign(offset);
    if ((offset > limit || offset < -limit) && (fighter->facing == side || !onlyFacingTheEnd)) {
        const int16_t x = static_cast<int16_t>(PIM_STAGE_CENTRE + limit * side);
        SetMotion(fighter, x, toFloor ? STAGE_FLOOR : fighter->y, 0, 0, MOTION_PLACE);
    } else {
        DeclareStop(fighter);
    }
}

void PimThrowReaction(Fighter* fighter) {
    Connect(fighter, PIM_THROW_LIMIT, false, PIM_THROW_POSE, 3, ACT_THROW, true);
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
        ThrowHold(fighter, action);
    } else {
        ThrowThrow(fighter, action);
    }
}
