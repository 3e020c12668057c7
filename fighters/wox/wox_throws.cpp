// Wox's ground throw: the reaction that places both fighters when stand C's throw connects, and
// the throw action 93: a hold, then a jump over the victim that turns in mid-air and lands on it.
#include "fighters/toolkit/attack.h"
#include "fighters/toolkit/throws.h"
#include "fighters/wox/wox.h"

namespace {

// The hold lasts 15 frames.
constexpr int32_t HOLD_FRAMES = 15;
constexpr int32_t ESCAPE_SLOT_TICKS = 4;  // the victim's slot 20 opens while the hold's tick is below
// The hold frame and the reaction both get a wall limit of 7050, larger than the jump's 6400.
constexpr int16_t HOLD_WALL_LIMIT = 7050;
constexpr int16_t JUMP_WALL_LIMIT = 6400;
// One distance serves three places: the reaction's victim placement, the hold frame's, and the
// jump's target when no wall is near.
constexpr int16_t HELD_AHEAD = 450;
constexpr int16_t JUMP_HEIGHT = 320;
constexpr int32_t TURN_SUB_STEP = 4;
constexpr int32_t TURN_TICK = 4;
constexpr int32_t LANDING_SUB_STEP = 7;
constexpr int16_t IMPACT_AHEAD = 1000;

// Deals 931 damage. Because the cancel window is closed, nothing can be cancelled off the
// landing's hit.
constexpr Attack THROW_ATTACK = {.damage = 931,
                                 .level = 6,
                                 .spark = 1,
                                 .tint = 4,
                                 .reactions = AllThree({27, 6, 4, 4}),
                                 .cancels = WINDOW_CLOSED};

// Runs every frame after the hold. The jump keeps its own step in locals[0], apart from
// action->step.
void ThrowJump(Fighter* fighter, ActionBlock* action) {
    // This is a reference, so AdvanceScript's update carries over to the next frame.
    int32_t& subStep = action->locals[0];
    const bool first = subStep == 0 && action->tick == 0;
    // Both flags are read before AdvanceScript, so each is true for exactly one frame: tick 0 of
    // step 0 and tick 0 of step 7.
    const bool landing = subStep == LANDING_SUB_STEP && action->tick == 0;
    if (first) {
        // Up over the victim, or as far as the stage lets the jump land.
        const int32_t offset = fighter->x - STAGE_CENTRE;
        // Example: an offset of 7000 is past 6400. If the fighter faces that end, it jumps to the
        // point 6400 from the centre on that side. At an offset of 5000 it jumps HELD_AHEAD ahead
        // instead.
        const bool nearEnd =
            (offset > JUMP_WALL_LIMIT || offset < -JUMP_WALL_LIMIT) && Sign(offset) == fighter->facing;
        const int16_t x = nearEnd ? static_cast<int16_t>(STAGE_CENTRE + Sign(offset) * JUMP_WALL_LIMIT)
                                  : Ahead(fighter, HELD_AHEAD);
        SetMotion(fighter, x, Above(fighter, JUMP_HEIGHT), 0, 0, MOTION_PLACE);
    } else if (subStep == 0 && action->tick == 1) {
        PlayBattleSound(3);
        // On tick 1 a ballistic motion replaces the placement made on tick 0.
        SetMotion(fighter, static_cast<int16_t>(fighter->facing * 30), -130, 0, 7, MOTION_BALLISTIC);
    } else if (subStep >= LANDING_SUB_STEP) {
        DeclareStop(fighter);
    }
    // Step 4 forces one turn in mid-air, so the fighter lands facing the victim.
    if (subStep == TURN_SUB_STEP && action->tick == TURN_TICK) ForceTurn(fighter);
    if (landing) {
        RequestVoice(fighter, 2, 27, 100);
        const int16_t x = Ahead(fighter, IMPACT_AHEAD);
        const int16_t y = Above(fighter, JUMP_HEIGHT);
        SpawnEffect(21, fighter->facing, x, y);
        for (int i = 0; i < 10; ++i) SpawnEffect(29, fighter->facing, x, y);
        PlayBattleSound(43);
        SpawnEffect(3, fighter->facing, fighter->x, fighter->y);
        PlayBattleSound(4);
    }
    SetPosture(fighter, subStep < LANDING_SUB_STEP ? 1 : 0, 0, 0);
    ShowStep(fighter, WOX_THROW, subStep, 5);
    // HITS_THROWN is set only on the landing frame, so the throw can hit only once.
    SetAttackFlags(fighter, landing ? HITS_THROWN : 0);
    DeclareInvulnerable(fighter);
    // Only the script's last tick opens every window and returns to standing; every earlier frame
    // keeps the windows cleared.
    if (OnLastTick(WOX_THROW, subStep, action->tick)) {
        WindowAll(fighter);
        RequestAction(ACT_STAND, fighter);
    } else {
        WindowCleared(fighter);
    }
    // The victim lies where it was held until the landing's hit takes it over.
    if ((subStep < LANDING_SUB_STEP || landing) && VictimHeld(fighter)) {
        HoldVictim(fighter, {.ahead = 0, .dy = JUMP_HEIGHT, .airborne = true, .pose = 0});
        // The victim is not stopped on the first frame.
        if (!first) DeclareStop(fighter->opponent);
        WindowCleared(fighter->opponent);
    }
    AdvanceScript(WOX_THROW, &subStep, &action->tick);
}

}  // namespace

void WoxThrowReaction(Fighter* fighter) {
    StartThrow(fighter, {.wallLimit = HOLD_WALL_LIMIT,
                         .picture = StepPicture(WOX_THROW_HOLD, 0),
                         .priority = 3,
                         .action = ACT_THROW,
                         .escapable = true,
                         .victim = {.ahead = HELD_AHEAD}});
}

void WoxThrowAction(Fighter* fighter, ActionBlock* action) {
    // Step 0 runs the hold with the throw's attack; any later step hands every frame to ThrowJump.
    if (action->step == 0) {
        ThrowHoldFrame(fighter, action,
                       {.attack = THROW_ATTACK,
                        .wallLimit = HOLD_WALL_LIMIT,
                        .picture = StepPicture(WOX_THROW_HOLD, 0),
                        .priority = 5,
                        .frames = HOLD_FRAMES,
                        .escapeTicks = ESCAPE_SLOT_TICKS,
                        .victim = {.ahead = HELD_AHEAD}});
    } else {
        ThrowJump(fighter, action);
    }
}
