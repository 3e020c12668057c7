/*
 * Declares each frame of the ground movement actions: intro, stand, turns, walks, crouching, dash,
 * backdash, dash stop and win pose. Each reads the GroundTable of the fighter's current form, then
 * declares motion or a stop, attack flags, defence, posture and picture through
 * DeclareGroundFrame, a cancel window, and, when done, a request of the next action. The design's
 * ScriptTiming decides whether a script advances before or after its image is read.
 * action->locals[0] is a counter whose meaning depends on the action: stand passes, run frames or
 * hop landing frames.
 */
#include "fighters/families/common_actions/ground_movement.h"

namespace {

constexpr int32_t PRIORITY = 3;
constexpr int16_t DASH_SLIDE_PERCENT = 90;
constexpr int32_t LOCAL_COUNT = 0;  // passes of the stand, frames of a run, landing frames of a hop

// The entry for the current form is used without a check, so it must be set.
const GroundTable& Table(const Fighter* fighter, const CommonFighter& design) {
    return *design.ground[FormOf(fighter, design)];
}

// The declarations every ground movement frame makes besides its motion and window.
void DeclareGroundFrame(Fighter* fighter, uint8_t crouching, Picture image, MoveDefence defence,
                        uint8_t cameraFocus = 0) {
    SetAttackFlags(fighter, 0);
    DeclareMoveDefence(fighter, defence);
    SetPosture(fighter, 0, crouching, 1);
    ShowPicture(fighter, image, PRIORITY, cameraFocus);
}

bool FacesAway(const Fighter* fighter) {
    return fighter->facing != fighter->opponentDir;
}

// Without an opponent or its slot the result is -1, which the intro treats as no character.
int32_t OpponentCharacter(const Fighter* fighter) {
    const Fighter* opponent = fighter->opponent;
    return opponent != nullptr && opponent->slot != nullptr ? opponent->slot->character : -1;
}

// The image of a looping animation this frame; it keeps its place in the step and tick.
Picture AnimationFrame(const Animation& animation, ScriptTiming timing, ActionBlock* action) {
    // Counted animations always advance after their image is read, whatever the design's timing,
    // so their time is 0 in the first frame.
    const ScriptTiming own = animation.counted ? ADVANCE_LAST : timing;
    BeginScriptFrame(animation.script, own, &action->step, &action->tick, animation.loopStep);
    const Picture image = StepPicture(animation.script, action->step);
    EndScriptFrame(animation.script, own, &action->step, &action->tick, animation.loopStep);
    return image;
}

// A sequence played once, by the frame number n (from 1): the step shown at that time.
Picture SequenceFrame(const FrameScript& script, ScriptTiming timing, int32_t frame) {
    // Under ADVANCE_FIRST, frame n shows the step at time n; otherwise it shows time n - 1, so
    // frame 1 shows time 0.
    const ScriptStep& shown = ScriptStepAtTime(script, timing == ADVANCE_FIRST ? frame : frame - 1);
    return Picture{shown.sprite, shown.box};
}

// The turns and the short crouch sequences: a frame count, then the next action.
void TimedGroundFrame(Fighter* fighter, ActionBlock* action, uint8_t crouching, Picture image, int32_t frames,
                      int32_t next) {
    DeclareStop(fighter);
    DeclareGroundFrame(fighter, crouching, image, FREE);
    WindowAll(fighter);
    // Callers raise the tick before this call, so with 3 frames, ticks 1 and 2 hold and tick 3
    // requests the next action; only exact equality requests it.
    if (action->tick == frames) RequestAction(next, fighter);
}

void Walk(Fighter* fighter, ActionBlock* action, const WalkTable& walk, ScriptTiming timing) {
    BeginScriptFrame(walk.script, timing, &action->step, &action->tick, walk.loopStep);
    // The walk speed is signed by facing, so a positive speed moves the way the fighter faces.
    SetMotion(fighter, static_cast<int16_t>(fighter->facing * walk.speed), 0, 1, 0, MOTION_STEP);
    DeclareGroundFrame(fighter, 0, StepPicture(walk.script, action->step), FREE);
    WindowAll(fighter);
    EndScriptFrame(walk.script, timing, &action->step, &action->tick, walk.loopStep);
}

// The dash, and the run back: a slide declared anew every frame, so it never decays.
void Run(Fighter* fighter, ActionBlock* action, const DashTable& run, const SlotValues& window,
         ScriptTiming timing) {
    // The count starts at 1 on the first frame, and only that frame plays the start sound.
    const int32_t frame = ++action->locals[LOCAL_COUNT];
    // Read before AnimationFrame moves the step and tick.
    const int32_t imageTime = ScriptTimeAt(run.images.script, action->step, action->tick);
    SetMotion(fighter, static_cast<int16_t>(fighter->facing * run.speed), 0, DASH_SLIDE_PERCENT, 0,
              MOTION_SLIDE);
    DeclareGroundFrame(fighter, 0, AnimationFrame(run.images, timing, action), FREE);
    SetCancelWindow(&fighter->cancelWindow, window);
    if (frame == 1 && run.startSound >= 0) PlayBattleSound(run.startSound);
    // On image time the cloud's frame is the one whose time t is a multiple of `every`: first 1
    // names the frame t = 0.
    RunDust(fighter, run.dust, run.dust.onImageTime ? imageTime + 1 : frame);
}

// A scripted dash: it stands still around its moving steps, passes through the opponent and
// shrugs off strikes while it moves, and stands again by itself at its end.
void ScriptedDashFrame(Fighter* fighter, ActionBlock* action, const ScriptedDash& dash, ScriptTiming timing) {
    const ScriptPlace start = BeginScriptFrame(dash.script, timing, &action->step, &action->tick);
    if (StartsStep(start, 0)) RequestVoiceRoll(fighter, dash.voice);
    const int32_t step = action->step;
    const Picture image = StepPicture(dash.script, step);
    // Both ends are inclusive: with movingFirst 2 and movingLast 4, steps 2, 3 and 4 move.
    const bool moving = step >= dash.movingFirst && step <= dash.movingLast;
    if (moving) {
        SetMotion(fighter, static_cast<int16_t>(fighter->facing * dash.speed), 0, dash.param, 0, dash.motion);
        SetAttackFlags(fighter, 0);
        // The defence and posture here differ from DeclareGroundFrame's, which the still steps
        // use.
        SetDefense(fighter, 1, 0, 1, 0, 0, 0);
        SetPosture(fighter, 0, 0, 0);
        ShowPicture(fighter, image, PRIORITY);
    } else {
        DeclareStop(fighter);
        DeclareGroundFrame(fighter, 0, image, FREE);
    }
    // The last tick wins over the other windows: it opens every slot and requests the stand even
    // on a moving step.
    if (OnLastTick(dash.script, step, action->tick)) {
        WindowAll(fighter);
        RequestAction(ACT_STAND, fighter);
    } else if (moving) {
        WindowClosed(fighter);
    } else {
        // Still steps before the moving ones use startWindow, and those after use endWindow.
        SetCancelWindow(&fighter->cancelWindow, step < dash.movingFirst ? dash.startWindow : dash.endWindow);
    }
    EndScriptFrame(dash.script, timing, &action->step, &action->tick);
}

// The back hop: a ballistic flight, then landing frames; throw-proof from the ground throughout.
void Hop(Fighter* fighter, ActionBlock* action, const HopTable& hop) {
    const int32_t t = action->tick;
    // The flight is set only on tick 0; afterwards the motion runs until it stops being ballistic.
    if (t == 0) {
        SetMotion(fighter, static_cast<int16_t>(fighter->facing * hop.dx), hop.dy, 0, hop.accel,
                  MOTION_BALLISTIC);
    }
    SetAttackFlags(fighter, 0);
    DeclareMoveDefence(fighter, LEAVING_GROUND);
    // The motion kind, not the tick, tells flight from landing, so the flight lasts as long as the
    // ballistic motion does.
    if (fighter->motion.kind == MOTION_BALLISTIC) {
        const Picture image = CycleAt(hop.flight, t);
        SetPosture(fighter, 1, 0, 1);
        ShowPicture(fighter, image, PRIORITY);
        WindowClosed(fighter);
    } else {
        // Landing frames count from 1; the one reaching HOP_LANDING_FRAMES is last, and >= keeps
        // any later frame last too.
        const int32_t landing = ++action->locals[LOCAL_COUNT];
        SetPosture(fighter, 0, 0, 1);
        HopLandingFrame(fighter, hop.landing, PRIORITY, landing >= HOP_LANDING_FRAMES);
    }
    // Hop keeps its own tick, which serves both for the tick-0 launch and as the flight image
    // counter.
    action->tick += 1;
}

// The stand's advance: its loop counts passes, and its last step may start at a drawn tick.
void AdvanceStand(const StandTable& stand, ActionBlock* action) {
    const int32_t before = action->step;
    AdvanceLoop(stand.script, &action->step, &action->tick, stand.loopStep);
    // With no step change there is nothing to count or draw.
    if (action->step == before) return;
    // A step going back means the loop wrapped: with flourishEvery 3 the pass count goes 0, 1, 2,
    // 0, and the flourish shows on passes where it is 2.
    if (action->step < before && stand.flourishEvery > 0) {
        action->locals[LOCAL_COUNT] = (action->locals[LOCAL_COUNT] + 1) % stand.flourishEvery;
    }
    if (action->step == stand.script.count - 1 && stand.lastStepRandomOf > 0) {
        // On entering the last step, its tick starts at a value drawn from 0 to lastStepRandomOf -
        // 1.
        action->tick = GameRandom() % stand.lastStepRandomOf;
    }
}

}  // namespace

void IntroAction(Fighter* fighter, ActionBlock* action, const CommonFighter& design) {
    const IntroTable& intro = Table(fighter, design).intro;
    const int32_t opponent = OpponentCharacter(fighter);
    // secondAgainst is a bit mask over opponent characters 0 to 15: opponent 3 with bit 3 set
    // plays the second script, while -1 or 16 and up play the first.
    const bool second = opponent >= 0 && opponent < 16 && ((intro.secondAgainst >> opponent) & 1) != 0;
    const IntroScript& chosen = intro.scripts[second ? 1 : 0];
    const ScriptPlace start = BeginScriptFrame(chosen.script, design.timing, &action->step, &action->tick);
    const IntroVoice& voice = chosen.voice;
    if (StartsStep(start, voice.step)) {
        // A voice set against the opponent's character plays its single voice, else one of
        // `choices` from `first`; both are at priority 1 and 100 percent.
        const bool against = voice.againstCharacter >= 0 && opponent == voice.againstCharacter;
        RequestVoiceRoll(fighter, against ? Voice(1, voice.againstVoice, 1, 100)
                                          : Voice(1, voice.first, voice.choices, 100));
    }
    // Negative entries are unused sound steps; each listed step that starts plays the same sound.
    for (int8_t soundStep : intro.soundSteps) {
        if (soundStep >= 0 && StartsStep(start, soundStep)) PlayBattleSound(intro.sound);
    }
    DeclareStop(fighter);
    DeclareGroundFrame(fighter, 0, StepPicture(chosen.script, action->step), UNTOUCHABLE);
    EndOrClose(fighter, OnLastTick(chosen.script, action->step, action->tick));
    EndScriptFrame(chosen.script, design.timing, &action->step, &action->tick);
}

void StandAction(Fighter* fighter, ActionBlock* action, const CommonFighter& design) {
    const StandTable& stand = Table(fighter, design).stand;
    // ADVANCE_FIRST moves the stand before its image is read; ADVANCE_LAST moves it at the end,
    // after the frame's declarations.
    if (design.timing == ADVANCE_FIRST) AdvanceStand(stand, action);
    Picture image = StepPicture(stand.script, action->step);
    if (stand.flourishEvery > 0 && action->step == stand.flourishStep &&
        action->locals[LOCAL_COUNT] == stand.flourishEvery - 1) {
        // Only the sprite is swapped; the box stays the step's.
        image.sprite = stand.flourishSprite;
    }
    DeclareStop(fighter);
    DeclareGroundFrame(fighter, 0, image, FREE);
    WindowAll(fighter);
    // The turn request comes after WindowAll, from a stand that faces away from the opponent.
    if (FacesAway(fighter)) {
        ForceTurn(fighter);
        RequestAction(ACT_TURN, fighter);
    }
    if (design.timing == ADVANCE_LAST) AdvanceStand(stand, action);
}

void TurnAction(Fighter* fighter, ActionBlock* action, const CommonFighter& design) {
    const GroundTable& table = Table(fighter, design);
    // The tick is raised here, so TimedGroundFrame sees 1 on the first frame.
    action->tick += 1;
    TimedGroundFrame(fighter, action, 0, table.turn, table.turnFrames, ACT_STAND);
}

void CrouchTurnAction(Fighter* fighter, ActionBlock* action, const CommonFighter& design) {
    const GroundTable& table = Table(fighter, design);
    action->tick += 1;
    TimedGroundFrame(fighter, action, 1, table.crouchTurn, table.turnFrames, ACT_CROUCH);
}

void WalkForwardAction(Fighter* fighter, ActionBlock* action, const CommonFighter& design) {
    Walk(fighter, action, Table(fighter, design).walkForward, design.timing);
}

void WalkBackAction(Fighter* fighter, ActionBlock* action, const CommonFighter& design) {
    Walk(fighter, action, Table(fighter, design).walkBack, design.timing);
}

void CrouchDownAction(Fighter* fighter, ActionBlock* action, const CommonFighter& design) {
    const GroundTable& table = Table(fighter, design);
    action->tick += 1;
    // The raised tick doubles as the frame number n of SequenceFrame.
    const Picture image = SequenceFrame(table.crouchDown, design.timing, action->tick);
    TimedGroundFrame(fighter, action, 1, image, table.crouchDownFrames, ACT_CROUCH);
}

void CrouchAction(Fighter* fighter, ActionBlock* action, const CommonFighter& design) {
    const GroundTable& table = Table(fighter, design);
    DeclareStop(fighter);
    DeclareGroundFrame(fighter, 1, AnimationFrame(table.crouch, design.timing, action), FREE);
    WindowAll(fighter);
    if (FacesAway(fighter)) {
        ForceTurn(fighter);
        RequestAction(ACT_CROUCH_TURN, fighter);
    }
}

void StandUpAction(Fighter* fighter, ActionBlock* action, const CommonFighter& design) {
    const GroundTable& table = Table(fighter, design);
    action->tick += 1;
    const Picture image = SequenceFrame(table.standUp, design.timing, action->tick);
    // standUpCrouching keeps the crouching posture throughout the stand-up frames.
    TimedGroundFrame(fighter, action, table.standUpCrouching ? 1 : 0, image, table.standUpFrames, ACT_STAND);
}

void DashAction(Fighter* fighter, ActionBlock* action, const CommonFighter& design) {
    const GroundTable& table = Table(fighter, design);
    // A scripted dash, when the table has one, replaces the running dash entirely.
    if (table.scriptedDash != nullptr) {
        ScriptedDashFrame(fighter, action, *table.scriptedDash, design.timing);
        return;
    }
    Run(fighter, action, table.dash, WINDOW_DASH, design.timing);
}

void DashStopAction(Fighter* fighter, ActionBlock* action, const CommonFighter& design) {
    const GroundTable& table = Table(fighter, design);
    action->tick += 1;
    DeclareStop(fighter);
    DeclareGroundFrame(fighter, 0, table.dashStop, FREE);
    // This compares with >=, so the end flag is passed on frame DASH_STOP_FRAMES and on every
    // later frame.
    EndOrClose(fighter, action->tick >= DASH_STOP_FRAMES);
}

void BackdashAction(Fighter* fighter, ActionBlock* action, const CommonFighter& design) {
    const BackdashTable& backdash = Table(fighter, design).backdash;
    switch (backdash.kind) {
        case BACKDASH_RUN:
            Run(fighter, action, backdash.run, WINDOW_RUN_BACK, design.timing);
            break;
        case BACKDASH_HOP:
            Hop(fighter, action, backdash.hop);
            break;
        case BACKDASH_SCRIPTED:
            // A scripted backdash with no script declares nothing this frame.
            if (backdash.scripted == nullptr) {
                Unreachable();
                return;
            }
            ScriptedDashFrame(fighter, action, *backdash.scripted, design.timing);
            break;
    }
}

namespace {

// The win pose's script for the fighter's life, form and match.
const WinScript& ChooseWinScript(const Fighter* fighter, const WinPoseTable& table) {
    constexpr uint16_t FULL_LIFE = 10000;
    switch (table.choice) {
        case WIN_ONE:
            break;
        case WIN_FULL_OR_LOW_LIFE:
            // Full life picks script 0; otherwise life below the threshold picks script 1 and the
            // rest script 2, so with threshold 3000, life 2999 gives 1 and 3000 gives 2.
            if (fighter->life == FULL_LIFE) return table.scripts[0];
            return table.scripts[fighter->life < table.life ? 1 : 2];
        case WIN_LIFE_ABOVE:
            return table.scripts[fighter->life >= table.life ? 0 : 1];
        case WIN_BY_MATCH:
            // Script 1 once the match is won: with roundsToWinMinusOne 1, two rounds won pick it.
            return table.scripts[fighter->roundsWon >= g_game.settings.roundsToWinMinusOne + 1 ? 1 : 0];
    }
    // WIN_ONE and any unknown choice use script 0.
    return table.scripts[0];
}

}  // namespace

void WinPoseAction(Fighter* fighter, ActionBlock* action, const CommonFighter& design) {
    const WinPoseTable& table = Table(fighter, design).winPose;
    const WinScript& chosen = ChooseWinScript(fighter, table);
    const ScriptPlace start =
        BeginScriptFrame(chosen.script, design.timing, &action->step, &action->tick, chosen.loopStep);
    // The voice starts only when step 0 begins, so a looping pose repeats it only if its loop
    // returns to step 0.
    if (StartsStep(start, 0)) RequestVoiceRoll(fighter, chosen.voice);
    DeclareStop(fighter);
    // Camera focus 1 and the table's own defence, with a closed window for the whole pose.
    DeclareGroundFrame(fighter, 0, StepPicture(chosen.script, action->step), table.defence, 1);
    WindowClosed(fighter);
    EndScriptFrame(chosen.script, design.timing, &action->step, &action->tick, chosen.loopStep);
}
