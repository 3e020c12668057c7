/*
 * Per-frame routines for the family's movement and system actions, each called once a frame with
 * the fighter and a table of that fighter's values. Most keep their progress in the action block's
 * step and tick, either advancing a frame script with AdvanceLoop or counting the tick up to a
 * frame count. The healing pair instead keep step and tick in the fighter's knockbackY and
 * knockbackX, so the follow-up resumes from the call's clock. The jump runs in order: start, then
 * launch, then airborne, with the launch and airborne frames both reading the action's variant.
 */
#include "fighters/families/tap_defence/tap_defence_movement.h"

namespace {

// Passed negated to Ahead, so the run's dust appears this far behind the fighter rather than in
// front.
constexpr int16_t DUST_BEHIND = 640;
// Gauge spent by each burst; the gain lock that follows is passed as BURST_GAUGE_LOCK.
constexpr uint16_t BURST_COST = 1000;
constexpr uint16_t BURST_GAUGE_LOCK = 240;
constexpr int16_t BURST_EFFECT_HEIGHT = 640;
constexpr int16_t HEAL_EFFECT_HEIGHT = 960;
// Plain buttons stay closed while running: the dash normals take them.
constexpr SlotValues WINDOW_RUN = OpenSlots({0, 1, 12, 13, 14, 16, 17, 18});

// Any mismatch between facing and the opponent's direction counts as facing away.
bool FacesAway(const Fighter* fighter) {
    return fighter->facing != fighter->opponentDir;
}

// The turn is forced before the turning action is requested; facing the opponent, nothing happens.
void TurnWhenFacingAway(Fighter* fighter, int32_t turn) {
    if (FacesAway(fighter)) {
        ForceTurn(fighter);
        RequestAction(turn, fighter);
    }
}

}  // namespace

// The script wraps to loopStep after its last step, so the steps before loopStep play only once.
void StandAction(Fighter* fighter, ActionBlock* action, const FrameScript& script, int32_t loopStep) {
    DeclareStill(fighter, false, StepPicture(script, action->step), FREE_TO_TAP);
    WindowAll(fighter);
    TurnWhenFacingAway(fighter, ACT_TURN);
    AdvanceLoop(script, &action->step, &action->tick, loopStep);
}

// There is no action block: one fixed picture, with no counter to advance.
void CrouchAction(Fighter* fighter, Picture picture) {
    DeclareStill(fighter, true, picture, FREE_TO_TAP);
    WindowAll(fighter);
    TurnWhenFacingAway(fighter, ACT_CROUCH_TURN);
}

void WalkAction(Fighter* fighter, ActionBlock* action, const FrameScript& script, int16_t speed,
                MoveDefence defence) {
    DeclareStill(fighter, false, StepPicture(script, action->step), defence);
    // The speed is scaled by the facing, so with facing -1 and speed 300 the step moves -300.
    SetMotion(fighter, static_cast<int16_t>(fighter->facing * speed), 0, 1, 0, MOTION_STEP);
    WindowAll(fighter);
    AdvanceLoop(script, &action->step, &action->tick, 0);
}

// The tick is raised before the comparison, so with frames 4 the request goes out on the fourth
// call; frames below 1 never request.
void HoldAction(Fighter* fighter, ActionBlock* action, bool crouching, Picture picture, MoveDefence defence,
                int32_t frames, int32_t next) {
    action->tick += 1;
    DeclareStill(fighter, crouching, picture, defence);
    WindowAll(fighter);
    if (action->tick == frames) RequestAction(next, fighter);
}

void PoseSequenceAction(Fighter* fighter, ActionBlock* action, const PoseSequence& sequence) {
    const FrameScript& script = *sequence.script;
    DeclareStill(fighter, sequence.crouching, StepPicture(script, action->step), FREE_TO_TAP);
    WindowAll(fighter);
    // Checked before the script advances, so it matches the step and tick shown on this frame.
    if (action->step == sequence.step && action->tick == sequence.tick) RequestAction(sequence.next, fighter);
    // Looping to the last step makes the script hold its final picture once it has played through.
    AdvanceLoop(script, &action->step, &action->tick, script.count - 1);
}

void JumpStartAction(Fighter* fighter, ActionBlock* action, const JumpStart& start) {
    DeclareStill(fighter, false, start.picture, LEAVING_GROUND);
    // The specials and the super may still replace the jump.
    SetCancelWindow(&fighter->cancelWindow, OpenSlots({CMD_SPECIAL, CMD_GAUGE_SPECIAL, CMD_SUPER}));
    // Raised first: with frames 5, the launch is requested on the fifth call.
    action->tick += 1;
    if (action->tick == start.frames) {
        DeclareStocks(fighter, start.stocks);
        SpawnEffect(2, fighter->facing, fighter->x, fighter->y);
        PlayBattleSound(3);
        RequestActionB(ACT_JUMP_LAUNCH, fighter);  // keeps the direction in the variant
    }
}

void JumpLaunchAction(Fighter* fighter, ActionBlock* action, const JumpLaunchRow (&rows)[5]) {
    int32_t variant = action->variant;
    // An out-of-range variant is reported and falls back to row 0.
    if (variant < 0 || variant > 4) {
        Unreachable();
        variant = 0;
    }
    const JumpLaunchRow& row = rows[variant];
    // Every launch spends an air-jump stock, the ground jump's too.
    UseStocks(fighter, 1, 0, 0, 0);
    SetMotion(fighter, static_cast<int16_t>(fighter->facing * row.dx), row.dy, 0, row.accel,
              MOTION_BALLISTIC);
    PostureAirborne(fighter);
    ShowPicture(fighter, row.picture, MOVE_PRIORITY);
    SetAttackFlags(fighter, 0);
    DeclareMoveDefence(fighter, LEAVING_GROUND);
    WindowCleared(fighter);
    // The airborne frames read the same variant to choose their band row.
    RequestActionB(ACT_AIRBORNE, fighter);
}

void AirborneAction(Fighter* fighter, ActionBlock* action, const TapAirBands& bands,
                    void (*land)(Fighter* fighter)) {
    // Once the flight has ended, the land callback takes the whole frame and nothing else is
    // declared.
    if (!MotionRuns(fighter)) {
        land(fighter);
        return;
    }
    int32_t variant = action->variant;
    if (variant < 0 || variant > 4) {
        Unreachable();
        variant = 0;
    }
    // rowOfVariant maps the five variants onto three band rows, so variants can share a row.
    const FixedList<AirBand, 8>& row = bands.rows[bands.rowOfVariant[variant]];
    const int16_t dy = fighter->motion.dy;
    // Defaults to the last band, so a speed not below any bound falls there; every row needs at
    // least one band.
    const AirBand* band = &row[row.size() - 1];
    // The first band whose bound exceeds dy wins, so bands must be in ascending order: with bounds
    // -39 and 40, dy -50 takes the first, dy 0 the second and dy 60 the last.
    for (const AirBand& b : row) {
        if (dy < b.below) {
            band = &b;
            break;
        }
    }
    // The running flight stays the declaration: no motion of its own.
    WindowAir(fighter);
    // With every 3, ticks 0-2 show first, 3-5 second and 6-8 first again; every must not be 0.
    ShowPicture(fighter, action->tick / bands.every % 2 == 0 ? band->first : band->second, MOVE_PRIORITY);
    PostureAirborne(fighter);
    SetAttackFlags(fighter, 0);
    // The tap defence answers in the air only while an air attack or guard is left.
    SetDefense(fighter, 0, 1, 0, 0, 0, HasStocks(fighter, 0, 0, 1, 0) ? 1 : 0);
    action->tick += 1;
}

// The landing picture is declared on this same frame, before ACT_LAND starts.
void LandFromAirWith(Fighter* fighter, Picture landing) {
    SpawnEffect(3, fighter->facing, fighter->x, fighter->y);
    PlayBattleSound(4);
    DeclareStill(fighter, false, landing, FREE);
    WindowAll(fighter);
    RequestAction(ACT_LAND, fighter);
}

void DashAction(Fighter* fighter, ActionBlock* action, const DashRun& run) {
    // A frame counter separate from the script's tick, which AdvanceLoop keeps wrapping.
    int32_t& frames = action->locals[1];
    if (frames == 0) RequestVoiceRoll(fighter, run.voice);
    // With dustEvery 8, dust comes on frames 0, 8, 16; the first frame always has dust.
    if (frames % run.dustEvery == 0) {
        SpawnEffect(1, fighter->facing, Ahead(fighter, -DUST_BEHIND), fighter->y);
        PlayBattleSound(1);
    }
    DeclareStill(fighter, false, StepPicture(*run.script, action->step), FREE);
    SetMotion(fighter, static_cast<int16_t>(fighter->facing * run.speed), 0, run.percent, 0, MOTION_SLIDE);
    SetCancelWindow(&fighter->cancelWindow, WINDOW_RUN);
    frames += 1;
    AdvanceLoop(*run.script, &action->step, &action->tick, 0);
}

void DashStopAction(Fighter* fighter, ActionBlock* action, Picture picture, int32_t frames) {
    action->tick += 1;
    DeclareStill(fighter, false, picture, FREE);
    // The tick is raised first, so frames 6 ends the stop on its sixth call.
    EndOrClear(fighter, action->tick == frames);
}

void BackHopAction(Fighter* fighter, ActionBlock* action, const BackHop& hop) {
    // The flight is set only on the first frame; afterwards the motion's own kind tells whether
    // the hop is still in the air.
    if (action->tick == 0) {
        SetMotion(fighter, static_cast<int16_t>(fighter->facing * hop.dx), hop.dy, 0, hop.accel,
                  MOTION_BALLISTIC);
    }
    const bool hopping = fighter->motion.kind == MOTION_BALLISTIC;
    if (hopping) {
        PostureAirborne(fighter);
        ShowPicture(fighter, HopPicture(hop.flight, fighter, action->tick), MOVE_PRIORITY);
        WindowCleared(fighter);
    } else {
        // Landed frames count separately, because the tick has kept running through the flight.
        int32_t& landed = action->locals[0];
        landed += 1;
        DeclareStop(fighter);
        PostureStanding(fighter);
        ShowPicture(fighter, hop.landed, MOVE_PRIORITY);
        EndOrClear(fighter, landed == hop.landedFrames);
    }
    action->tick += 1;
    SetAttackFlags(fighter, 0);
    DeclareMoveDefence(fighter, LEAVING_GROUND);
}

// Everything happens in one frame: gauge, lock, optional stocks, effect and sound, then the
// request for the side's next action.
void BurstAction(Fighter* fighter, const BurstMove& burst, bool air) {
    const BurstSide& side = air ? burst.air : burst.ground;
    SpendSuperGauge(fighter, BURST_COST);
    LockGaugeGain(fighter, BURST_GAUGE_LOCK);
    if (side.stocks) DeclareStocks(fighter, *side.stocks);
    SetAfterimage(fighter, 2, 60);
    SpawnEffect(side.effect, fighter->facing, fighter->x, Above(fighter, BURST_EFFECT_HEIGHT));
    PlayBattleSound(59);
    PushNotice(fighter, 7);
    DeclareStop(fighter);
    WindowCleared(fighter);
    DeclareMoveDefence(fighter, UNTOUCHABLE);
    SetAttackFlags(fighter, 0);
    SetPosture(fighter, air ? 1 : 0, 0, 1);
    ShowPicture(fighter, side.picture, MOVE_PRIORITY);
    RequestAction(side.next, fighter);
}

void HealingCallAction(Fighter* fighter, const HealingCall& call) {
    int32_t& step = fighter->knockbackY;
    int32_t& tick = fighter->knockbackX;
    // Both the voice and the effect are tied to tick 0 of their step, so each fires once per call.
    if (tick == 0 && step == call.voiceStep) RequestVoiceRoll(fighter, call.voice);
    if (tick == 0 && step == call.effectStep) {
        SpawnEffect(83, fighter->facing, fighter->x, Above(fighter, HEAL_EFFECT_HEIGHT));
        PlayBattleSound(60);
    }
    // Life is recovered on every frame of the inclusive step range.
    if (step >= call.healFirstStep && step <= call.healLastStep) RecoverLife(fighter, call.healPerFrame);
    DeclareStill(fighter, false, StepPicture(*call.script, step), FREE);
    // Ending takes precedence, so the follow-up window never opens on the script's last tick.
    if (OnLastTick(*call.script, step, tick)) {
        EndOrClose(fighter, true);
    } else if (step == call.followStep && tick >= call.followFirstTick && tick <= call.followLastTick) {
        SetCancelWindow(&fighter->cancelWindow, OpenSlots({CMD_D_SPECIAL}));
    } else {
        WindowCleared(fighter);
    }
    // The script advances last, so every check above sees this frame's step and tick.
    AdvanceScript(*call.script, &step, &tick);
}

void HealingFollowAction(Fighter* fighter, ActionBlock* action, const HealingCall& call) {
    // The action tick serves only as a once flag; the clock is the knockback pair left by the
    // call.
    if (action->tick == 0) {
        SpawnEffect(84, fighter->facing, fighter->x, Above(fighter, HEAL_EFFECT_HEIGHT));
        action->tick = 1;  // once
    }
    int32_t& step = fighter->knockbackY;
    int32_t& tick = fighter->knockbackX;
    // The follow script is indexed with the call's step, so it must have a step at that index.
    DeclareStill(fighter, false, StepPicture(*call.follow, step), FREE);
    EndOrClear(fighter, OnLastTick(*call.follow, step, tick));
    AdvanceScript(*call.follow, &step, &tick);
}
