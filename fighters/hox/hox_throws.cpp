// Hox's throw (93): it holds the victim before a blade launches it.
#include "fighters/hox/hox.h"

namespace {

constexpr int32_t PRIORITY = 5;

constexpr ScriptStep THROW[] = {{5, 93, 203}, {5, 94, 204},  {5, 95, 205},
                                {5, 96, 206}, {38, 97, 207}, {8, 98, 208}};

}  // namespace

const FrameScript HOX_THROW = MakeScript(THROW);

namespace {

enum ThrowPhase : int32_t { THROW_HOLD, THROW_THROW };
constexpr int32_t HOLD_FRAMES = 15;
constexpr int32_t ESCAPE_SLOT_TICKS = 4;  // the victim's slot 20 opens while the hold's tick is below
constexpr int16_t HOLD_LIMIT = 7050;
constexpr int16_t THROW_LIMIT = 6000;
constexpr int32_t THROW_HIT_STEP = 2;
constexpr Picture HOLD_PICTURE = {86, 202};
constexpr HeldAt HELD = {.ahead = 450, .airborne = true};
constexpr HeldAt RAISED = {.ahead = 1500, .dy = -200, .airborne = true};
constexpr Attack THROW_ATTACK = {.damage = 1120,
                                 .level = 6,
                                 .hitstop = 5,
                                 .spark = 1,
                                 .reactions = AllThree({19, 6, 5, 3}),
                                 .cancels = WINDOW_CLOSED};

void ThrowerFrame(Fighter* fighter, Picture picture, int16_t wallLimit, bool placing) {
    if (placing) {
        KeepOffWall(fighter, wallLimit, false);
    } else {
        DeclareStop(fighter);
    }
    SetPosture(fighter, 0, 0, 0);
    ShowPicture(fighter, picture, PRIORITY);
    DeclareInvulnerable(fighter);
}

// The victim held in front; its throw escape may be asked for in the hold's first three frames.
void Hold(Fighter* fighter, ActionBlock* action) {
    if (action->tick == 0) DeclareAttack(fighter, THROW_ATTACK);
    ThrowerFrame(fighter, HOLD_PICTURE, HOLD_LIMIT, action->tick == 0);
    SetAttackFlags(fighter, 0);
    action->tick += 1;
    const bool held = VictimHeld(fighter);
    EndOrClear(fighter, action->tick == HOLD_FRAMES && !held);
    if (held) {
        HoldVictim(fighter, HELD);
        SetCancelWindow(&fighter->opponent->cancelWindow,
                        action->tick < ESCAPE_SLOT_TICKS ? WINDOW_FOLLOW_UP : WINDOW_CLOSED);
    }
    if (action->tick == HOLD_FRAMES) {
        action->locals[0] = THROW_THROW;
        action->tick = 0;
    }
}

// The victim raised in front until the blade's hit (0x100: no box needed) launches it.
void Throw(Fighter* fighter, ActionBlock* action) {
    const int32_t step = action->step;
    const bool hitFrame = step == THROW_HIT_STEP && action->tick == 0;
    if (hitFrame) {
        SpawnObject(fighter, HOX_OBJECT_THROW_BLADE, 0, 0, 1, Ahead(fighter, 1000), Above(fighter, 1200),
                    fighter->facing, fighter->slot->playerIndex);
    }
    ThrowerFrame(fighter, StepPicture(HOX_THROW, step), THROW_LIMIT, action->tick == 0);
    SetAttackFlags(fighter, hitFrame ? HITS_THROWN : 0);
    EndOrClear(fighter, OnLastTick(HOX_THROW, step, action->tick));
    if ((step < THROW_HIT_STEP || hitFrame) && VictimHeld(fighter)) {
        HoldVictim(fighter, RAISED);
        WindowCleared(fighter->opponent);
    }
    AdvanceScript(HOX_THROW, &action->step, &action->tick);
}

}  // namespace

// The throw: the hold, then the throwing steps.
void HoxThrowAction(Fighter* fighter, ActionBlock* action) {
    if (action->locals[0] == THROW_HOLD) {
        Hold(fighter, action);
    } else {
        Throw(fighter, action);
    }
}
