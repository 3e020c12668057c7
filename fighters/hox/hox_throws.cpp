// Hox's throw (93): it holds the victim before a blade launches it.
#include "fighters/families/common_actions/held_throw.h"
#include "fighters/hox/hox.h"

namespace {

constexpr int32_t PRIORITY = 5;

constexpr ScriptStep THROW[] = {{5, 93, 203}, {5, 94, 204},  {5, 95, 205},
                                {5, 96, 206}, {38, 97, 207}, {8, 98, 208}};

}  // namespace

const FrameScript HOX_THROW = MakeScript(THROW);

namespace {

constexpr int16_t THROW_LIMIT = 6000;
constexpr int32_t THROW_HIT_STEP = 2;
constexpr HeldAt RAISED = {.ahead = 1500, .dy = -200, .airborne = true};
// The victim held in front; its throw escape may be asked for in the hold's first three frames.
constexpr ThrowHold HOLD = UsualHold({.damage = 1120,
                                      .level = 6,
                                      .hitstop = 5,
                                      .spark = 1,
                                      .reactions = AllThree({19, 6, 5, 3}),
                                      .cancels = WINDOW_CLOSED},
                                     {86, 202}, PRIORITY);

// The victim raised in front until the blade's hit (0x100: no box needed) launches it.
void Throw(Fighter* fighter, ActionBlock* action) {
    const int32_t step = action->step;
    const bool hitFrame = step == THROW_HIT_STEP && action->tick == 0;
    if (hitFrame) {
        SpawnObject(fighter, HOX_OBJECT_THROW_BLADE, 0, 0, 1, Ahead(fighter, 1000), Above(fighter, 1200),
                    fighter->facing, fighter->slot->playerIndex);
    }
    if (action->tick == 0) {
        KeepOffWall(fighter, THROW_LIMIT, false);
    } else {
        DeclareStop(fighter);
    }
    SetPosture(fighter, 0, 0, 0);
    ShowPicture(fighter, StepPicture(HOX_THROW, step), PRIORITY);
    DeclareInvulnerable(fighter);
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
    HeldThrowAction(fighter, action, HOLD, Throw);
}
