// Zor's and wep's normals and throws: the rows of each fighter's normal table run by the shared
// runner (stand C adds its overlay), the throw connects that place both fighters, and the ground
// and air throws with their holds.
#include "fighters/toolkit/throws.h"
#include "fighters/zor_wep/zor_wep.h"

namespace {

// The normals' shared frame rules: drawn at priority 5 like the throws, with the pair's free
// window on the ground and its air window in the air, and landing through LandAirNormal.
constexpr NormalStyle<ZorWepTable> STYLE = {.frame = {.priority = 5,
                                                      .freeWindow = ZOR_WEP_FREE_WINDOW,
                                                      .airWindow = ZOR_WEP_AIR_WINDOW,
                                                      .airDashFalls = true},
                                            .landFromAir = LandAirNormal<ZorWepTable>};
constexpr int32_t OVERLAY_BLEND = 1;
constexpr uint8_t OVERLAY_VALUE = 192;

// Both throw actions pass these to ThrowHoldFrame, so the ground and air holds last and open the
// escape slot alike.
constexpr int32_t HOLD_FRAMES = 15;
constexpr int32_t ESCAPE_SLOT_TICKS = 4;  // the victim's slot 20 opens while the hold's tick is below
// The hold keeps 7050 from the wall; the jumping throw applies 6700 again on its first frame,
// before it leaves the ground.
constexpr int16_t HOLD_WALL_LIMIT = 7050;
constexpr int16_t THROW_WALL_LIMIT = 6700;
constexpr int16_t HELD_AHEAD = 450;
constexpr int16_t THROWN_AHEAD = 800;
constexpr int16_t AIR_THROWN_BELOW = 650;
constexpr int16_t IMPACT_AHEAD = 1000;
constexpr int16_t IMPACT_HEIGHT = 1000;
constexpr int32_t HOLD_PRIORITY = 3;
constexpr int32_t THROW_PRIORITY = 5;
constexpr int32_t GROUND_POSE = 2;
constexpr int32_t THROWN_POSE = 0;
constexpr int32_t AIR_POSE = 8;

// The ground throw's sub-steps: the jump at 1, the voice at 3, the hit at 4, the landing at 11.
enum ThrowSubStep : int32_t { THROW_JUMP = 1, THROW_VOICE = 3, THROW_HIT = 4, THROW_LANDING = 11 };
// The air throw's: the spring back with the voice and the hit at 1, the end at 5.
constexpr int32_t AIR_THROW_HIT = 1;

// Twelve durations, 61 frames: the jump starts at frame 10, the hit at 10 + 5 + 11 + 1 = 27, the
// one-frame landing at 60.
constexpr TimedSteps<12> THROW_STEPS({10, 5, 11, 1, 5, 5, 5, 5, 5, 5, 3, 1}, ZW_THROW);
// Six 5-frame steps, 30 frames; the hit comes at frame 5, the first tick of sub-step 1.
constexpr TimedSteps<6> AIR_THROW_STEPS({5, 5, 5, 5, 5, 5}, ZW_AIR_THROW);

constexpr Attack THROW_ATTACK = {
    .damage = 1250, .level = 6, .spark = 1, .reactions = AllThree({18, 6, 4, 4}), .cancels = WINDOW_CLOSED};
// Against the ground throw's attack it adds a hitstop of 1 and changes two reaction values, 18 to
// 23 and 4 to 2.
constexpr Attack AIR_THROW_ATTACK = {.damage = 1250,
                                     .level = 6,
                                     .hitstop = 1,
                                     .spark = 1,
                                     .reactions = AllThree({23, 6, 2, 4}),
                                     .cancels = WINDOW_CLOSED};

// The end of a throw, or of its hold once the victim has escaped: standing again, or falling from
// the air.
void HandBackStanding(Fighter* thrower, ActionBlock* action) {
    SetCancelWindow(&thrower->cancelWindow, ZOR_WEP_FREE_WINDOW);
    RequestAction(ACT_STAND, thrower);
}
void FallAfterEscape(Fighter* thrower, ActionBlock* action) {
    // Falls from rest with gravity 7 into the air state as variant 3, stocks cleared; the air
    // throw's own end asks for variant 2 instead.
    SetMotion(thrower, 0, 0, 0, 7, MOTION_BALLISTIC);
    SetStocks(thrower, 0, 0, 0, 0);
    SetCancelWindow(&thrower->cancelWindow, ZOR_WEP_AIR_WINDOW);
    action->variant = 3;
    RequestActionB(ACT_AIRBORNE, thrower);
}

// The victim's frame while the thrower declares it: held at `at`, its window cleared.
void HoldCleared(Fighter* thrower, const HeldAt& at) {
    // WindowCleared here applies to the victim, fighter->opponent.
    HoldVictim(thrower, at);
    WindowCleared(thrower->opponent);
}

// Sub-steps of the ground throw, counted in locals[0]. Each cue fires on tick 0 of its sub-step,
// so once; the flight set at sub-step 1 runs on through sub-step 10 because only sub-steps 0 and
// 11 declare a stop.
void JumpingThrow(Fighter* fighter, ActionBlock* action, const ZorWepTable& design) {
    const FrameScript script = THROW_STEPS.Script();
    int32_t& subStep = action->locals[0];
    const bool first = subStep == 0 && action->tick == 0;
    const bool cue = action->tick == 0;
    if (first) {
        KeepOffWall(fighter, THROW_WALL_LIMIT, false);
    } else if (subStep == THROW_JUMP && cue) {
        PlayBattleSound(3);
        SetMotion(fighter, static_cast<int16_t>(fighter->facing * 20), -50, 0, 2, MOTION_BALLISTIC);
    } else if (subStep == 0 || subStep == THROW_LANDING) {
        DeclareStop(fighter);  // in between the jump flies, and lands as the last sub-step starts
    }
    if (subStep == THROW_VOICE && cue && design.voiced) RequestVoice(fighter, 2, 29, 100);
    // HITS_THROWN is set on this single frame and cleared on every other by SetAttackFlags below.
    const bool hits = subStep == THROW_HIT && cue;
    if (hits) {
        SpawnHitBurst(fighter, IMPACT_AHEAD, IMPACT_HEIGHT);
        PlayBattleSound(46);
    }
    if (subStep == THROW_LANDING && cue) {
        SpawnEffect(3, fighter->facing, fighter->x, fighter->y);
        PlayBattleSound(4);
    }
    const bool flying = subStep >= THROW_JUMP && subStep < THROW_LANDING;
    // The first posture value is 1 from sub-step 1 to 10, the second only on sub-step 11.
    SetPosture(fighter, flying ? 1 : 0, subStep == THROW_LANDING ? 1 : 0, 0);
    ShowStep(fighter, script, subStep, THROW_PRIORITY);
    SetAttackFlags(fighter, hits ? HITS_THROWN : 0);
    DeclareInvulnerable(fighter);
    // On the script's last tick the thrower stands again; until then its own window stays cleared.
    const bool ends = OnLastTick(script, subStep, action->tick);
    if (ends) {
        HandBackStanding(fighter, action);
    } else {
        WindowCleared(fighter);
    }
    // The victim is thrown up in front of the thrower, until the hit takes it over.
    if ((subStep < THROW_HIT || hits) && VictimHeld(fighter)) {
        HoldCleared(fighter, {.ahead = THROWN_AHEAD, .airborne = true, .pose = THROWN_POSE});
        // The victim is placed on every frame up to and including the hit, and stopped on all of
        // them but the very first.
        if (!first) DeclareStop(fighter->opponent);
    }
    // Advancing last means every check above saw the sub-step and tick this frame began with.
    AdvanceScript(script, &subStep, &action->tick);
}

// Held still on sub-step 0, sprung backwards (dx -36 times facing, dy -88, gravity 7) on the hit
// frame, and stopped on any later frame whose flight no longer runs.
void SpringingAirThrow(Fighter* fighter, ActionBlock* action, const ZorWepTable& design) {
    const FrameScript script = AIR_THROW_STEPS.Script();
    int32_t& subStep = action->locals[0];
    const bool hits = subStep == AIR_THROW_HIT && action->tick == 0;
    if (subStep == 0) {
        DeclareStop(fighter);
    } else if (hits) {
        SetMotion(fighter, static_cast<int16_t>(fighter->facing * -36), -88, 0, 7, MOTION_BALLISTIC);
        if (design.voiced) RequestVoice(fighter, 2, 30, 100);
    } else if (!MotionRuns(fighter)) {
        DeclareStop(fighter);  // a throw made low lands before its end
    }
    PostureAirborne(fighter, 0);
    ShowStep(fighter, script, subStep, THROW_PRIORITY);
    SetAttackFlags(fighter, hits ? HITS_THROWN : 0);
    DeclareInvulnerable(fighter);
    // At the end the thrower goes airborne as variant 2, stocks cleared and the air window set.
    if (OnLastTick(script, subStep, action->tick)) {
        SetStocks(fighter, 0, 0, 0, 0);
        SetCancelWindow(&fighter->cancelWindow, ZOR_WEP_AIR_WINDOW);
        action->variant = 2;
        RequestActionB(ACT_AIRBORNE, fighter);
    } else {
        WindowCleared(fighter);
    }
    // The victim is placed 450 ahead and 650 below only during sub-step 0 and on the hit frame.
    if ((subStep == 0 || hits) && VictimHeld(fighter)) {
        HoldCleared(fighter,
                    {.ahead = HELD_AHEAD, .dy = AIR_THROWN_BELOW, .airborne = true, .pose = AIR_POSE});
    }
    AdvanceScript(script, &subStep, &action->tick);
}

}  // namespace

// Runs the row of the fighter's own table for the current action; an action with no row is an
// internal error.
void ZorWepNormal(Fighter* fighter, ActionBlock* action, const ZorWepTable& design) {
    const NormalMove* move = FindNormalMove(design.normals, action->current);
    if (move == nullptr) {
        Unreachable();
        return;
    }
    // Read before RunNormalMove, so the overlay matches the step this frame started on; steps 2 to
    // 6 give overlays 191 to 195, e.g. step 4 shows 193.
    const int32_t step = action->step;
    const bool standC = action->current == ACT_STAND_C || action->current == ACT_STAND_C_DIR;
    RunNormalMove(fighter, action, *move, STYLE, design);
    if (standC && step >= ZW_STAND_C_OVERLAY_FIRST_STEP && step <= ZW_STAND_C_OVERLAY_LAST_STEP) {
        const uint32_t overlay =
            ZW_STAND_C_OVERLAY_FIRST + static_cast<uint32_t>(step - ZW_STAND_C_OVERLAY_FIRST_STEP);
        SetOverlaySprite(fighter, overlay, 0, 0, OVERLAY_BLEND, OVERLAY_VALUE);
    }
}

// The hold's picture, priority, wall limit and victim placement here must agree with what
// ZorWepThrowAction passes to ThrowHoldFrame.
void ZorThrow(Fighter* fighter) {
    StartThrow(fighter, {.wallLimit = HOLD_WALL_LIMIT,
                         .picture = ZW_THROW_HOLD,
                         .priority = HOLD_PRIORITY,
                         .action = ACT_THROW,
                         .escapable = true,
                         .victim = {.ahead = HELD_AHEAD, .pose = GROUND_POSE}});
}

// The air version, paired the same way with ZorWepAirThrowAction's hold, with both thrower and
// victim airborne.
void ZorAirThrow(Fighter* fighter) {
    StartThrow(fighter, {.wallLimit = HOLD_WALL_LIMIT,
                         .airborne = true,
                         .picture = ZW_AIR_THROW_HOLD,
                         .priority = HOLD_PRIORITY,
                         .action = ACT_AIR_THROW,
                         .escapable = true,
                         .victim = {.ahead = HELD_AHEAD, .airborne = true, .pose = AIR_POSE}});
}

// Step 0 is the 15-frame hold, after which the jumping throw's sub-steps run; an escape during the
// hold hands back standing.
void ZorWepThrowAction(Fighter* fighter, ActionBlock* action, const ZorWepTable& design) {
    if (action->step == 0) {
        ThrowHoldFrame(fighter, action,
                       {.attack = THROW_ATTACK,
                        .wallLimit = HOLD_WALL_LIMIT,
                        .picture = ZW_THROW_HOLD,
                        .priority = HOLD_PRIORITY,
                        .frames = HOLD_FRAMES,
                        .escapeTicks = ESCAPE_SLOT_TICKS,
                        .victim = {.ahead = HELD_AHEAD, .pose = GROUND_POSE},
                        .escaped = HandBackStanding});
    } else {
        JumpingThrow(fighter, action, design);
    }
}

// Like the ground throw, but an escape leaves the thrower falling through FallAfterEscape rather
// than standing.
void ZorWepAirThrowAction(Fighter* fighter, ActionBlock* action, const ZorWepTable& design) {
    if (action->step == 0) {
        ThrowHoldFrame(fighter, action,
                       {.attack = AIR_THROW_ATTACK,
                        .wallLimit = HOLD_WALL_LIMIT,
                        .picture = ZW_AIR_THROW_HOLD,
                        .priority = HOLD_PRIORITY,
                        .frames = HOLD_FRAMES,
                        .escapeTicks = ESCAPE_SLOT_TICKS,
                        .victim = {.ahead = HELD_AHEAD, .airborne = true, .pose = AIR_POSE},
                        .airborne = true,
                        .escaped = FallAfterEscape});
    } else {
        SpringingAirThrow(fighter, action, design);
    }
}
