// Gak's throws: the ground throw 93 (started by the family's throw reaction) and the air throw 94
// (started by the air C's connect, event 40). Each holds its victim for 15 frames, in which the
// victim may escape, then throws it by its script; the throwing step strikes without box contact.
#include "fighters/families/common_actions/held_throw.h"
#include "fighters/gak/gak.h"
#include "fighters/toolkit/attack.h"
#include "fighters/toolkit/throws.h"

namespace {

// clang-format off
constexpr ScriptStep THROW_STEPS[] = {{5, 176, 242}, {5, 177, 243}, {5, 178, 244},
                                      {5, 176, 242}, {5, 177, 243}, {5, 178, 244},
                                      {5, 179, 245}, {5, 180, 246}, {30, 126, 247}};
constexpr ScriptStep AIR_THROW_STEPS[] = {{5, 182, 249}, {5, 183, 250}, {5, 182, 249}, {5, 183, 250},
                                          {5, 182, 251}, {5, 183, 252}, {10, 181, 253}};
// clang-format on

constexpr int32_t HOLD_FRAMES = 15;
constexpr int32_t ESCAPE_TICKS = 4;  // the victim's slot 20 opens while the hold's tick is below
constexpr int16_t HOLD_LIMIT = 7050;
constexpr int16_t THROW_LIMIT = 6500;
constexpr Picture THROW_HOLD = {175, 241};
constexpr Picture AIR_THROW_HOLD = {181, 248};
constexpr int32_t THROW_HIT_STEP = 7;
constexpr int32_t AIR_THROW_HIT_STEP = 4;
constexpr int16_t AIR_FALL_ACCEL = 8;

constexpr Attack THROW_ATTACK = {.damage = 1440,
                                 .level = 6,
                                 .hitstop = 1,
                                 .spark = 1,
                                 .tint = 4,
                                 .reactions = AllThree({14, 6, 4, 2}),
                                 .cancels = WINDOW_CLOSED};
constexpr Attack AIR_THROW_ATTACK = {.damage = 1000,
                                     .level = 6,
                                     .hitstop = 1,
                                     .spark = 1,
                                     .tint = 6,
                                     .reactions = AllThree({23, 6, 4, 2}),
                                     .cancels = WINDOW_CLOSED};

int32_t& Phase(ActionBlock* action) {
    return action->locals[0];
}

// The thrown victim, held until the throwing step: it flashes at the start and alternates between
// two poses by step.
void HoldThrown(Fighter* fighter, const ActionBlock* action, HeldAt at, int32_t tint, int32_t hitStep) {
    if (!VictimHeld(fighter)) return;
    if (action->step > hitStep || (action->step == hitStep && action->tick != 0)) return;
    Fighter* victim = fighter->opponent;
    if (action->step == 0 && action->tick == 0) SetTint(victim, 1, tint);
    at.airborne = true;
    at.pose = action->step % 2 == 1 ? 2 : 0;
    HoldVictim(fighter, at);
    WindowCleared(victim);
}

constexpr ThrowHold HOLD = UsualHold(THROW_ATTACK, THROW_HOLD, 5);
constexpr ThrowHold AIR_HOLD = {.attack = AIR_THROW_ATTACK,
                                .wallLimit = HOLD_LIMIT,
                                .picture = AIR_THROW_HOLD,
                                .priority = 5,
                                .frames = HOLD_FRAMES,
                                .escapeTicks = ESCAPE_TICKS,
                                .victim = {.ahead = 450, .airborne = true, .pose = 8},
                                .airborne = true};

// The throw proper starts at tick 0 once the hold's frames are over.
void EndHold(ActionBlock* action) {
    if (action->tick == HOLD_FRAMES) {
        Phase(action) = 1;
        action->tick = 0;
    }
}

void ThrowFrame(Fighter* fighter, ActionBlock* action) {
    if (action->step == 0 && action->tick == 0) PlayBattleSound(48);
    if (action->tick == 0) {
        KeepOffWall(fighter, THROW_LIMIT, false);
    } else {
        DeclareStop(fighter);
    }
    SetPosture(fighter, 0, 0, 0);
    ShowStep(fighter, GAK_THROW, action->step, 5);
    SetAttackFlags(fighter, action->step == THROW_HIT_STEP && action->tick == 0 ? HITS_THROWN : 0);
    DeclareInvulnerable(fighter);
    EndOrClear(fighter, OnLastTick(GAK_THROW, action->step, action->tick));
    HoldThrown(fighter, action, {.ahead = 800, .dy = -200}, 4, THROW_HIT_STEP);
    AdvanceScript(GAK_THROW, &action->step, &action->tick);
}

// The end of the air throw: stocks refilled, the air slots for a frame, and the air state.
void EndAirThrow(Fighter* fighter, ActionBlock* action) {
    SetStocks(fighter, 1, 1, 1, 1);
    WindowAir(fighter);
    action->variant = 3;
    RequestActionB(ACT_AIRBORNE, fighter);
}

void DeclareFall(Fighter* fighter) {
    SetMotion(fighter, 0, 0, 0, AIR_FALL_ACCEL, MOTION_BALLISTIC);
}

// A victim that escaped leaves the thrower to fall from the hold's last frame.
void AirHoldFrame(Fighter* fighter, ActionBlock* action) {
    const bool escaped = !VictimHeld(fighter);
    action->tick = HoldThrow(fighter, action->tick, AIR_HOLD);
    if (action->tick == HOLD_FRAMES && escaped) {
        DeclareFall(fighter);
        EndAirThrow(fighter, action);
    } else {
        WindowCleared(fighter);
    }
    EndHold(action);
}

void AirThrowFrame(Fighter* fighter, ActionBlock* action) {
    const bool last = OnLastTick(GAK_AIR_THROW, action->step, action->tick);
    if (action->step == 0 && action->tick == 0) PlayBattleSound(50);
    if (action->tick == 0) {
        KeepOffWall(fighter, THROW_LIMIT, false);
    } else if (last) {
        DeclareFall(fighter);
    } else {
        DeclareStop(fighter);
    }
    SetPosture(fighter, 1, 0, 0);
    ShowStep(fighter, GAK_AIR_THROW, action->step, 5);
    SetAttackFlags(fighter, action->step == AIR_THROW_HIT_STEP && action->tick == 0 ? HITS_THROWN : 0);
    DeclareInvulnerable(fighter);
    if (last) {
        EndAirThrow(fighter, action);
    } else {
        WindowCleared(fighter);
    }
    HoldThrown(fighter, action, {.ahead = 800, .dy = 800}, 6, AIR_THROW_HIT_STEP);
    AdvanceScript(GAK_AIR_THROW, &action->step, &action->tick);
}

}  // namespace

const FrameScript GAK_THROW = MakeScript(THROW_STEPS);
const FrameScript GAK_AIR_THROW = MakeScript(AIR_THROW_STEPS);

void GakThrowAction(Fighter* fighter, ActionBlock* action) {
    HeldThrowAction(fighter, action, HOLD, ThrowFrame);
}

void GakAirThrowAction(Fighter* fighter, ActionBlock* action) {
    if (Phase(action) == 0) {
        AirHoldFrame(fighter, action);
    } else {
        AirThrowFrame(fighter, action);
    }
}

// The air C's throw has connected: both switch at once, the thrower to the air throw and the
// victim to being held, with its escape slot open for the next frame.
void GakAirThrowReaction(Fighter* fighter) {
    StartThrow(fighter, {.wallLimit = HOLD_LIMIT,
                         .airborne = true,
                         .picture = AIR_THROW_HOLD,
                         .priority = 3,
                         .action = ACT_AIR_THROW,
                         .escapable = true,
                         .victim = {.ahead = 450, .airborne = true}});
}
