// Bex's throw (93): it strikes as soon as its hold ends.
#include "fighters/bex/bex.h"
#include "fighters/families/common_actions/held_throw.h"

namespace {

constexpr int32_t THROW_PRIORITY = 3;

constexpr ScriptStep THROW[] = {{5, 248, 289}, {5, 249, 289}, {5, 250, 289},
                                {5, 251, 289}, {5, 252, 289}, {5, 247, 289}};

}  // namespace

const FrameScript BEX_THROW = MakeScript(THROW);

namespace {

constexpr int16_t THROW_LIMIT = 6900;
constexpr ThrowHold HOLD =
    UsualHold({.damage = 1200, .level = 6, .hitstop = 1, .spark = 1, .reactions = AllThree({19, 6, 4, 3})},
              {247, 289}, THROW_PRIORITY);
constexpr HeldAt RAISED = {.ahead = 600, .dy = -200, .airborne = true};
constexpr VoiceRoll THROW_VOICE = {.priority = 2, .first = 25, .choices = 2, .percent = 100};

// The throw strikes the raised victim on its first frame (0x120: no box needed).
void Throw(Fighter* fighter, ActionBlock* action) {
    const int32_t step = action->step;
    const bool hitFrame = step == 0 && action->tick == 0;
    if (action->tick == 0) {
        KeepOffWall(fighter, THROW_LIMIT, false);
    } else {
        DeclareStop(fighter);
    }
    SetPosture(fighter, 0, 0, 0);
    ShowStep(fighter, BEX_THROW, step, THROW_PRIORITY);
    SetAttackFlags(fighter, hitFrame ? HITS_THROWN : 0);
    DeclareInvulnerable(fighter);
    if (hitFrame && VictimHeld(fighter)) {
        HoldVictim(fighter, RAISED);
        WindowCleared(fighter->opponent);
    }
    EndOrClear(fighter, OnLastTick(BEX_THROW, step, action->tick));
    AdvanceScript(BEX_THROW, &action->step, &action->tick);
}

}  // namespace

// The throw: the hold, the victim in front, its escape open on the first three frames; then the
// throwing steps.
void BexThrowAction(Fighter* fighter, ActionBlock* action) {
    const bool holdStarts = action->locals[0] == 0 && action->tick == 0;
    if (holdStarts) RequestVoiceRoll(fighter, THROW_VOICE);
    HeldThrowAction(fighter, action, HOLD, Throw);
}
