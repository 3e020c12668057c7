// Wox's own movement and system actions, not the tap-defence design's: intro, standing, turning,
// walking, crouching, jumping, the air state and landing, the run and its stop, the back hop and
// the win pose.
#include "fighters/wox/wox.h"

namespace {

// Both walk speeds go to WalkAction as they are, so walking back uses a negative speed.
constexpr int16_t WALK_FORWARD_SPEED = 43;
constexpr int16_t WALK_BACK_SPEED = -40;
constexpr int32_t TURN_FRAMES = 5;
// The jump start counts its own ticks. From tick 0, the launch comes on the third call (ticks 0,
// 1, 2).
constexpr int32_t JUMP_START_LAST_TICK = 2;
constexpr int16_t DUST_BEHIND_JUMP = 140;
constexpr int16_t DUST_BEHIND_RUN = 640;
// Dust and sound play whenever the dash's frame count is a multiple of 11, so on counts 0, 11, 22
// and so on.
constexpr int32_t DASH_DUST_EVERY = 11;
constexpr int16_t DASH_SPEED = 129;
constexpr int16_t DASH_SLIDE_PERCENT = 90;
// The tick is raised before the checks. Ticks 1-4 keep the window cleared, ticks 5-11 open
// DASH_STOP_WINDOW, and tick 12 opens every slot and returns to standing.
constexpr int32_t DASH_STOP_FRAMES = 12;
constexpr int32_t DASH_STOP_CLOSED_FRAMES = 4;
constexpr uint16_t FULL_LIFE = 10000;
constexpr int32_t WIN_VOICE_STEP = 3;

constexpr SlotValues DASH_WINDOW = OpenSlots({0, 1, 12, 13, 14, 16, 17, 18});
constexpr SlotValues DASH_STOP_WINDOW = JoinSlots(OpenSlotRange(2, 10), OpenSlotRange(16, 18));
// Slots 10 and 11 stay shut at the end of the back hop, and slots 0-9 and 12-18 open.
constexpr SlotValues BACKDASH_END_WINDOW = JoinSlots(OpenSlotRange(0, 9), OpenSlotRange(12, 18));
// Only the three special commands can cancel the jump start.
constexpr SlotValues JUMP_START_WINDOW = OpenSlots({CMD_SPECIAL, CMD_GAUGE_SPECIAL, CMD_SUPER});

void Show(Fighter* fighter, Picture picture) {
    ShowPicture(fighter, picture, MOVE_PRIORITY);
}

// A short script that hands over to `next` on its last tick.
void Transition(Fighter* fighter, ActionBlock* action, bool crouching, const FrameScript& script,
                int32_t next) {
    // Every frame opens every slot. The hand-over to `next` is requested on the last tick, before
    // the script advances.
    DeclareStill(fighter, crouching, StepPicture(script, action->step), FREE);
    WindowAll(fighter);
    if (OnLastTick(script, action->step, action->tick)) RequestAction(next, fighter);
    AdvanceScript(script, &action->step, &action->tick);
}

// dx is scaled by facing when used, and a negative dy rises. Each row is picked by the jump
// variant (0-4). Rows 3 and 4 give no speed at all.
struct LaunchRow {
    int16_t dx;
    int16_t dy;
    int16_t gravity;
};
constexpr LaunchRow LAUNCH_ROWS[] = {{0, -158, 7}, {41, -158, 7}, {-41, -158, 7}, {0, 0, 7}, {0, 0, 7}};

// Seven bands of vertical speed, fastest rise first; the outer two alternate two pictures.
int AirPictureIndex(int16_t dy, int32_t tick) {
    // Flips every three ticks: ticks 0-2 give 0, and ticks 3-5 give 1.
    const int alternate = (tick / 3) % 2;
    // For example, dy -158 from a launch gives picture 0 or 1, dy 0 gives 4, and dy 80 gives 7 or
    // 8.
    if (dy < -74) return alternate;
    if (dy <= -45) return 2;
    if (dy <= -15) return 3;
    if (dy <= 14) return 4;
    if (dy <= 44) return 5;
    if (dy <= 74) return 6;
    return 7 + alternate;
}

// Variants 1 and 2, the sideways launches, use band row 1. Variants 0, 3 and 4 use row 0.
// Out-of-range variants hit Unreachable and fall back to row 0.
int AirRow(int32_t variant) {
    if (variant < 0 || variant > 4) {
        Unreachable();
        return 0;
    }
    return variant == 1 || variant == 2 ? 1 : 0;
}

}  // namespace

void WoxIntro(Fighter* fighter, ActionBlock* action) {
    // -1 when the opponent has no slot, which matches none of the roster checks and so gives the
    // default intro.
    const int32_t opponent = fighter->opponent->slot != nullptr ? fighter->opponent->slot->character : -1;
    const FrameScript* script = &WOX_INTRO_OTHER;
    int32_t voice = 2;
    if (opponent == ROSTER_KUB || opponent == ROSTER_JEM || opponent == ROSTER_WOX ||
        opponent == ROSTER_YOL) {
        script = &WOX_INTRO_LONG;
        voice = 1;
    } else if (opponent == ROSTER_ZOR) {
        script = &WOX_INTRO_ZOR;
        voice = 0;
    }
    // The voice is requested only on the first frame of the intro.
    if (action->step == 0 && action->tick == 0) RequestVoice(fighter, 1, voice, 100);
    DeclareStill(fighter, false, StepPicture(*script, action->step), UNTOUCHABLE);
    if (OnLastTick(*script, action->step, action->tick)) {
        WindowAll(fighter);
        RequestAction(ACT_STAND, fighter);
    } else {
        WindowCleared(fighter);
    }
    AdvanceScript(*script, &action->step, &action->tick);
}

void WoxStand(Fighter* fighter, ActionBlock* action) {
    DeclareStill(fighter, false, StepPicture(WOX_STAND, action->step), FREE);
    WindowAll(fighter);
    AdvanceLoop(WOX_STAND, &action->step, &action->tick, 0);
}

void WoxTurn(Fighter* fighter, ActionBlock* action) {
    HoldAction(fighter, action, false, WOX_TURN, FREE, TURN_FRAMES, ACT_STAND);
}

void WoxCrouchTurn(Fighter* fighter, ActionBlock* action) {
    HoldAction(fighter, action, true, WOX_CROUCH_TURN, FREE, TURN_FRAMES, ACT_CROUCH);
}

void WoxWalkForward(Fighter* fighter, ActionBlock* action) {
    WalkAction(fighter, action, WOX_WALK_FORWARD, WALK_FORWARD_SPEED, FREE);
}

void WoxWalkBack(Fighter* fighter, ActionBlock* action) {
    WalkAction(fighter, action, WOX_WALK_BACK, WALK_BACK_SPEED, FREE);
}

void WoxCrouchDown(Fighter* fighter, ActionBlock* action) {
    Transition(fighter, action, true, WOX_CROUCH_DOWN, ACT_CROUCH);
}

void WoxCrouch(Fighter* fighter, ActionBlock* action) {
    // A single picture with no script to advance, held until another action is requested.
    DeclareStill(fighter, true, WOX_CROUCH, FREE);
    WindowAll(fighter);
}

void WoxStandUp(Fighter* fighter, ActionBlock* action) {
    Transition(fighter, action, true, WOX_STAND_UP, ACT_STAND);
}

void WoxLand(Fighter* fighter, ActionBlock* action) {
    Transition(fighter, action, false, WOX_LAND, ACT_STAND);
}

void WoxJumpStart(Fighter* fighter, ActionBlock* action) {
    DeclareStill(fighter, false, WOX_JUMP_START, LEAVING_GROUND);
    SetCancelWindow(&fighter->cancelWindow, JUMP_START_WINDOW);
    if (action->tick == JUMP_START_LAST_TICK) {
        // Two jump stocks; air attacks, the air guard and air specials allowed; no air dash.
        SetStocks(fighter, 2, 0, 1, 1);
        SpawnEffect(2, fighter->facing, Ahead(fighter, -DUST_BEHIND_JUMP), fighter->y);
        PlayBattleSound(3);
        RequestActionB(ACT_JUMP_LAUNCH, fighter);  // keeps the direction in the variant
    }
    action->tick += 1;
}

void WoxJumpLaunch(Fighter* fighter, ActionBlock* action) {
    const int32_t variant = action->variant;
    if (variant < 0 || variant > 4) {
        Unreachable();
        return;
    }
    // The variant, kept through RequestActionB, picks the launch row.
    const LaunchRow& row = LAUNCH_ROWS[variant];
    UseStocks(fighter, 1, 0, 0, 0);
    // With dx multiplied by facing, row 1 moves toward the facing side and row 2 away from it.
    SetMotion(fighter, static_cast<int16_t>(fighter->facing * row.dx), row.dy, 0, row.gravity,
              MOTION_BALLISTIC);
    PostureAirborne(fighter);
    Show(fighter, WOX_JUMP_LAUNCH);
    SetAttackFlags(fighter, 0);
    DeclareMoveDefence(fighter, LEAVING_GROUND);
    WindowCleared(fighter);
    RequestActionB(ACT_AIRBORNE, fighter);
}

void WoxLandFromAir(Fighter* fighter) {
    LandFromFlight(fighter, WOX_LANDING, WINDOW_ALL);
}

void WoxAirborne(Fighter* fighter, ActionBlock* action) {
    // Once the ballistic motion has stopped, Wox lands instead of drawing an air frame.
    if (!MotionRuns(fighter)) {
        WoxLandFromAir(fighter);
        return;
    }
    // The jump's flight runs on: no motion of its own.
    WindowAir(fighter);
    Show(fighter, WOX_AIR_BANDS[AirRow(action->variant)][AirPictureIndex(fighter->motion.dy, action->tick)]);
    PostureAirborne(fighter);
    SetAttackFlags(fighter, 0);
    DeclareMoveDefence(fighter, LEAVING_GROUND);
    // The tick is advanced by hand only to drive the picture alternation.
    action->tick += 1;
}

void WoxDash(Fighter* fighter, ActionBlock* action) {
    int32_t& frames = action->locals[0];
    if (frames % DASH_DUST_EVERY == 0) {
        SpawnEffect(1, fighter->facing, Ahead(fighter, -DUST_BEHIND_RUN), fighter->y);
        PlayBattleSound(1);
    }
    DeclareStill(fighter, false, StepPicture(WOX_DASH, action->step), FREE);
    // The slide is declared again on every dash frame at the same speed.
    SetMotion(fighter, static_cast<int16_t>(fighter->facing * DASH_SPEED), 0, DASH_SLIDE_PERCENT, 0,
              MOTION_SLIDE);
    SetCancelWindow(&fighter->cancelWindow, DASH_WINDOW);
    frames += 1;
    AdvanceLoop(WOX_DASH, &action->step, &action->tick, 0);
}

void WoxDashStop(Fighter* fighter, ActionBlock* action) {
    action->tick += 1;
    DeclareStill(fighter, false, WOX_DASH_STOP, FREE);
    if (action->tick == DASH_STOP_FRAMES) {
        WindowAll(fighter);
        RequestAction(ACT_STAND, fighter);
    } else if (action->tick > DASH_STOP_CLOSED_FRAMES) {
        SetCancelWindow(&fighter->cancelWindow, DASH_STOP_WINDOW);
    } else {
        WindowCleared(fighter);
    }
}

void WoxBackdash(Fighter* fighter, ActionBlock* action) {
    const int32_t step = action->step;
    // The hop starts on step 1's first tick: 69 backward, rising 48, gravity 5. Steps 0 and 5
    // declare a stop.
    if (step == 1 && action->tick == 0) {
        SetMotion(fighter, static_cast<int16_t>(fighter->facing * -69), -48, 0, 5, MOTION_BALLISTIC);
    } else if (step == 0 || step == 5) {
        DeclareStop(fighter);  // in between the hop runs; it lands on the last frame of step 4
    }
    if (step == 5 && action->tick == 0) {
        SpawnEffect(3, fighter->facing, fighter->x, fighter->y);
        PlayBattleSound(4);
    }
    // The first posture argument is 1 through step 4 and 0 on step 5.
    SetPosture(fighter, step <= 4 ? 1 : 0, 0, 1);
    Show(fighter, StepPicture(WOX_BACKDASH, step));
    SetAttackFlags(fighter, 0);
    // For example, step 2 gives (1, 1, 0), step 3 gives (0, 1, 0), and step 5 gives (0, 0, 1) in
    // the first three arguments.
    SetDefense(fighter, step <= 2 ? 1 : 0, step <= 4 ? 1 : 0, step == 5 ? 1 : 0, 0, 0, 0);
    if (OnLastTick(WOX_BACKDASH, step, action->tick)) {
        SetCancelWindow(&fighter->cancelWindow, BACKDASH_END_WINDOW);
        RequestAction(ACT_STAND, fighter);
    } else {
        WindowCleared(fighter);
    }
    AdvanceScript(WOX_BACKDASH, &action->step, &action->tick);
}

void WoxWinPose(Fighter* fighter, ActionBlock* action) {
    // Only an exact 10000 life counts as perfect.
    const bool perfect = fighter->life == FULL_LIFE;
    const FrameScript& script = perfect ? WOX_WIN_PERFECT : WOX_WIN;
    // A perfect win voices 47 at step 0. Any other win voices 46 at WIN_VOICE_STEP.
    if (action->tick == 0 && action->step == (perfect ? 0 : WIN_VOICE_STEP)) {
        RequestVoice(fighter, 1, perfect ? 47 : 46, 100);
    }
    DeclareStop(fighter);
    PostureStanding(fighter);
    SetSprite(fighter, 1, ScriptStepAt(script, action->step).sprite, MOVE_PRIORITY, WOX_WIN_BOX);
    SetAttackFlags(fighter, 0);
    DeclareMoveDefence(fighter, UNTOUCHABLE);
    // The window stays cleared through the whole win pose.
    WindowCleared(fighter);
    AdvanceScript(script, &action->step, &action->tick);
}
