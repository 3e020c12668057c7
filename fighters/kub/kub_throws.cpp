// kub's ground throw: the connect that places both fighters (event 39) and the throw 93, which
// holds the victim, swings it over kub's head to the other side and throws it down.
#include "fighters/kub/kub.h"
#include "fighters/toolkit/attack.h"
#include "fighters/toolkit/throws.h"

namespace {

constexpr int32_t PRIORITY = 5;
constexpr int32_t THROW_PHASE = 5;  // the phase whose first frame lands the hit
// The victim may escape on the hold's first four frames: the connect opened its slot 20 for the
// first, the hold's first three frames open it for the next three.
constexpr int32_t ESCAPE_SLOT_TICKS = 3;
constexpr int32_t LAST_HOLD_TICK = 14;  // the hold's 15th frame
constexpr Attack THROW_HIT = {.damage = 1200,
                              .level = 4,
                              .hitstop = 1,
                              .spark = 1,
                              .reactions = AllThree({23, 4, 4, 4}),
                              .cancels = WINDOW_CLOSED};

// Per phase: where the victim is held (the phases after the throw hold nothing), and the wall
// rule of the phase's first frame (limit 0: none).
struct ThrowPhase {
    HeldAt victim;
    int16_t wallLimit;
    WallSide wallSide;
};
constexpr ThrowPhase PHASES[8] = {
    {.victim = {.ahead = 450}, .wallLimit = 7050, .wallSide = FACING_THE_WALL},
    {.victim = {.ahead = 150, .dy = -150, .airborne = true}, .wallLimit = 0, .wallSide = FACING_THE_WALL},
    {.victim = {.ahead = 150, .dy = -900, .airborne = true, .pose = 6},
     .wallLimit = 0,
     .wallSide = FACING_THE_WALL},
    // Swung behind kub: a kub with its back to a wall moves away from it.
    {.victim = {.ahead = -600, .dy = -500, .airborne = true, .pose = 6},
     .wallLimit = 6900,
     .wallSide = BACK_TO_THE_WALL},
    {.victim = {.ahead = -1350, .dy = -400, .airborne = true, .pose = 7},
     .wallLimit = 6150,
     .wallSide = BACK_TO_THE_WALL},
    {.victim = {.ahead = -1500, .airborne = true, .pose = 10},
     .wallLimit = 6000,
     .wallSide = BACK_TO_THE_WALL},
    {.victim = {.ahead = 0}, .wallLimit = 0, .wallSide = FACING_THE_WALL},
    {.victim = {.ahead = 0}, .wallLimit = 0, .wallSide = FACING_THE_WALL},
};

}  // namespace

void KubThrowConnect(Fighter* fighter) {
    RequestVoice(fighter, 8, 50, 100);
    StartThrow(fighter, {.wallLimit = PHASES[0].wallLimit,
                         .picture = StepPicture(KUB_THROW, 0),
                         .priority = PRIORITY,
                         .action = ACT_THROW,
                         .escapable = true,
                         .victim = PHASES[0].victim});
}

void KubThrow(Fighter* fighter, ActionBlock* action) {
    const int32_t phase = action->step;
    if (phase < 0 || phase >= KUB_THROW.count) {
        Unreachable();
        return;
    }
    const ThrowPhase& p = PHASES[phase];
    const bool first = action->tick == 0;
    if (phase == 0 && first) DeclareAttack(fighter, THROW_HIT);
    if (first && p.wallLimit > 0) {
        KeepOffWall(fighter, p.wallLimit, false, p.wallSide);
    } else {
        DeclareStop(fighter);
    }
    SetPosture(fighter, 0, 0, 0);
    ShowStep(fighter, KUB_THROW, phase, PRIORITY);
    const bool throwFrame = phase == THROW_PHASE && first;
    // The hit lands on the held victim without box contact and launches it.
    SetAttackFlags(fighter, throwFrame ? HITS_THROWN : 0);
    DeclareInvulnerable(fighter);
    const bool escaped = phase == 0 && action->tick == LAST_HOLD_TICK && !VictimHeld(fighter);
    EndOrClear(fighter, escaped || OnLastTick(KUB_THROW, phase, action->tick));
    if (VictimHeld(fighter) && (phase < THROW_PHASE || throwFrame)) {
        HoldVictim(fighter, p.victim);
        Fighter* victim = fighter->opponent;
        if (phase == 0) {
            SetCancelWindow(&victim->cancelWindow,
                            action->tick < ESCAPE_SLOT_TICKS ? WINDOW_FOLLOW_UP : WINDOW_CLOSED);
        } else {
            WindowCleared(victim);
        }
    }
    AdvanceScript(KUB_THROW, &action->step, &action->tick);
}
