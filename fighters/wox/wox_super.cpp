// Wox's super: an air-only dive whose landed hit (event 51) turns it into a grab, which holds the
// victim in front, flashes and rings around it, and ends with a hit of 5301.
#include "fighters/toolkit/attack.h"
#include "fighters/toolkit/gauge_moves.h"
#include "fighters/toolkit/throws.h"
#include "fighters/wox/wox.h"

namespace {

// Sprite priority shared by both phases, passed to ShowStep in the dive and SetSprite in the grab.
constexpr int32_t PRIORITY = 8;
// The victim is held this far ahead, and every ring and burst is spawned at the same distance so
// they line up with it.
constexpr int16_t HELD_AHEAD = 1350;
// Given to KeepOffWall only on the grab's first frame.
constexpr int16_t GRAB_WALL_LIMIT = 6150;
constexpr uint32_t NEITHER = 7;
constexpr int32_t DIVE_FLASH_STEP = 1;
constexpr int32_t DIVE_STRIKE_STEP = 3;
constexpr int32_t HELD_POSE = 8;
constexpr int32_t LAST_HOLD_STEP = 15;  // the victim is held through this step's first frame

// Stored in the action's variant. Any value other than PHASE_GRAB runs the dive, and
// WoxSuperGrabReaction switches it to PHASE_GRAB.
enum SuperPhase : int32_t { PHASE_DIVE = 0, PHASE_GRAB = 1 };

// The dive's hit does no damage and starts no reaction: what it does is grab (its on-hit event).
constexpr Attack DIVE_ATTACK = {.attackClass = ATTACK_SUPER,
                                .damage = 0,
                                .level = 6,
                                .hitstop = 2,
                                .spark = 9,
                                .reactions = AllThree({14, 6, 4, 4}),
                                .cancels = OpenSlots({CMD_BURST})};
// These flags are set only on DIVE_STRIKE_STEP. Every other dive step passes 0, so the dive can
// hit only during that step.
constexpr int32_t DIVE_FLAGS = HITS_ANY_GUARD | ATTACKF_NO_REACTION | ATTACKF_NO_KO;  // 647
// Declared on HELD_HIT_FRAME, the one frame whose flags are HITS_HELD.
constexpr Attack GRAB_FLASH_ATTACK = {.attackClass = ATTACK_SUPER,
                                      .damage = 0,
                                      .level = 6,
                                      .hitstop = 2,
                                      .spark = 1,
                                      .reactions = AllThree({14, 6, 4, 4}),
                                      .cancels = WINDOW_CLOSED};
// Declared on FINISH_FRAME, but HITS_THROWN is only set four frames later, on LAST_RING_FRAME.
constexpr Attack GRAB_FINISH_ATTACK = {.attackClass = ATTACK_SUPER,
                                       .damage = 5301,
                                       .level = 6,
                                       .spark = 9,
                                       .reactions = AllThree({14, 6, 4, 4}),
                                       .cancels = WINDOW_CLOSED};

// Frame numbers of the grab, counted from 1.
constexpr int32_t FLASH_FRAME = 2;
constexpr int32_t HELD_HIT_FRAME = 14;
constexpr int32_t SECOND_FLASH_FRAME = 27;
constexpr int32_t VOICE_FRAME = 42;
constexpr int32_t FINISH_FRAME = 44;
constexpr int32_t LAST_RING_FRAME = 48;

// The three choices become the first, third and fourth arguments of SetDefense. The second is
// always 1 and the last two are always 0.
void DeclareSuperDefence(Fighter* fighter, bool strike, bool airThrow, bool counter) {
    SetDefense(fighter, strike ? 1 : 0, 1, airThrow ? 1 : 0, counter ? 1 : 0, 0, 0);
}

// Spawns ring object `kind` at the held victim's spot, 960 above Wox, and owned by Wox's player
// index.
void SpawnRing(Fighter* fighter, int32_t kind) {
    SpawnObject(fighter, kind, 0, 0, NEITHER, Ahead(fighter, HELD_AHEAD), Above(fighter, 960), 1,
                fighter->slot->playerIndex);
}

// One `effect` plus ten of effect 29, all at the held spot 640 above Wox and facing `dir`.
void Bursts(Fighter* fighter, int32_t effect, int8_t dir) {
    const int16_t x = Ahead(fighter, HELD_AHEAD);
    const int16_t y = Above(fighter, 640);
    SpawnEffect(effect, dir, x, y);
    for (int i = 0; i < 10; ++i) SpawnEffect(29, dir, x, y);
}

// The victim in front, in the air, in its common pose 8; its window stays shut.
void HoldGrabbed(Fighter* fighter) {
    HoldVictim(fighter, {.ahead = HELD_AHEAD, .airborne = true, .pose = HELD_POSE});
    // Runs on each frame the victim is held, so the opponent gets no window while held.
    WindowCleared(fighter->opponent);
}

// Hands over to the air state with a ballistic fall (dy -14, gravity 7). It also zeroes the stocks
// and turns the afterimage off. The variant is written before RequestActionB so the air state can
// read it.
void EndInAir(Fighter* fighter, ActionBlock* action, int32_t variant) {
    SetMotion(fighter, 0, -14, 0, 7, MOTION_BALLISTIC);
    SetStocks(fighter, 0, 0, 0, 0);
    SetAfterimage(fighter, 0, 255);
    WindowAir(fighter);
    action->variant = variant;
    RequestActionB(ACT_AIRBORNE, fighter);
}

void Dive(Fighter* fighter, ActionBlock* action) {
    const int32_t step = action->step;
    // First frame only: arms the harmless dive hit, sets its on-hit event, and starts a ballistic
    // motion with dy -10 and gravity 1.
    if (step == 0 && action->tick == 0) {
        SetStocks(fighter, 0, 0, 0, 1);
        SetAfterimage(fighter, 3, 255);
        DeclareAttack(fighter, DIVE_ATTACK);
        SetOnHitEvent(fighter, EVT_GRAB_51);
        BackDefendMarks(fighter, action, false);
        SetMotion(fighter, 0, -10, 0, 1, MOTION_BALLISTIC);
    }
    if (step == DIVE_FLASH_STEP && action->tick == 0) {
        DeclareGaugeFlash(fighter, MoveFlash(FlashMove::SUPER, 3000, 5, 960));
        RequestVoice(fighter, 5, 43, 100);
    }
    if (step == DIVE_STRIKE_STEP && action->tick == 0) PlayBattleSound(15);
    PostureAirborne(fighter);
    ShowStep(fighter, WOX_SUPER_DIVE, step, PRIORITY);
    SetAttackFlags(fighter, step == DIVE_STRIKE_STEP ? DIVE_FLAGS : 0);
    // Steps 0-3 set the strike and air-throw arguments, and steps 0-6 set the counter argument.
    // For example, step 5 gives SetDefense(0, 1, 0, 1, 0, 0).
    DeclareSuperDefence(fighter, step < 4, step < 4, step < 7);
    if (OnLastTick(WOX_SUPER_DIVE, step, action->tick)) {
        EndInAir(fighter, action, 0);
    } else {
        WindowClosed(fighter);
    }
    // Advances last, so every check above reads the current frame's step and tick.
    AdvanceScript(WOX_SUPER_DIVE, &action->step, &action->tick);
}

void Grab(Fighter* fighter, ActionBlock* action) {
    // The frame count lives in locals[0] and is incremented before use. When it held 0, the first
    // call is frame 1.
    int32_t& frames = action->locals[0];
    const int32_t frame = ++frames;
    const int32_t step = action->step;
    if (frame == 1) {
        // Only frame 1 pushes Wox off the wall, and every later frame declares a stop.
        KeepOffWall(fighter, GRAB_WALL_LIMIT, false);
    } else {
        DeclareStop(fighter);
    }
    if (frame == FLASH_FRAME) SpawnRing(fighter, 30);
    if (frame == HELD_HIT_FRAME) {
        DeclareAttack(fighter, GRAB_FLASH_ATTACK);
        Bursts(fighter, 20, static_cast<int8_t>(-fighter->facing));
        PlayBattleSound(43);
        PlayBattleSound(15);
        SpawnRing(fighter, 31);
    }
    if (frame == SECOND_FLASH_FRAME) SpawnRing(fighter, 32);
    if (frame == VOICE_FRAME) RequestVoice(fighter, 5, 44, 100);
    if (frame == FINISH_FRAME) {
        DeclareAttack(fighter, GRAB_FINISH_ATTACK);
        Bursts(fighter, 23, fighter->facing);
        Bursts(fighter, 23, static_cast<int8_t>(-fighter->facing));
        PlayBattleSound(43);
        PlayBattleSound(15);
    }
    // The last rings spawn on frames 44, 46 and 48.
    if (frame >= FINISH_FRAME && frame <= LAST_RING_FRAME && frame % 2 == 0) SpawnRing(fighter, 33);
    SetPosture(fighter, 1, 0, 0);
    SetSprite(fighter, 0, ScriptStepAt(WOX_SUPER_GRAB, step).sprite, PRIORITY, WOX_SUPER_GRAB_BOX);
    int32_t flags = 0;
    if (frame == HELD_HIT_FRAME) flags = HITS_HELD;
    if (frame == LAST_RING_FRAME) flags = HITS_THROWN;
    SetAttackFlags(fighter, flags);
    DeclareInvulnerable(fighter);
    // The victim is kept in front through step 14 and the first tick of step 15, and only while
    // VictimHeld reports it. After that, nothing holds it.
    if ((step < LAST_HOLD_STEP || (step == LAST_HOLD_STEP && action->tick == 0)) && VictimHeld(fighter)) {
        HoldGrabbed(fighter);
    }
    if (OnLastTick(WOX_SUPER_GRAB, step, action->tick)) {
        EndInAir(fighter, action, 3);
    } else {
        WindowClosed(fighter);
    }
    AdvanceScript(WOX_SUPER_GRAB, &action->step, &action->tick);
}

}  // namespace

// Closes hit cancels, stops Wox and clears its window, flags and vulnerability. It then sets
// PHASE_GRAB so WoxSuper routes to Grab, restarts the super, places the victim and puts the
// opponent into ACT_THROWN.
void WoxSuperGrabReaction(Fighter* fighter) {
    SetHitCancels(fighter, WINDOW_CLOSED);
    DeclareStop(fighter);
    WindowCleared(fighter);
    SetAttackFlags(fighter, 0);
    DeclareInvulnerable(fighter);
    fighter->action.variant = PHASE_GRAB;
    SetAction(ACT_SUPER, fighter);  // the super starts again at step 0, in its grab
    HoldGrabbed(fighter);
    SetAction(ACT_THROWN, fighter->opponent);
}

void WoxSuper(Fighter* fighter, ActionBlock* action) {
    if (action->variant == PHASE_GRAB) {
        Grab(fighter, action);
    } else {
        Dive(fighter, action);
    }
}
