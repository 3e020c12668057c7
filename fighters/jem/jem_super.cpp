// jem's staged super (113): the strikes, each stage opening the input of the next, and its own
// grab's lift, fall and slam.
#include "fighters/jem/jem.h"
#include "fighters/jem/jem_moves.h"

using namespace jem_moves;

namespace {

constexpr int32_t PRIORITY_SUPER = 8;
constexpr int32_t AFTERIMAGE_SUPER = 3;
// Only the super's own command slot is open, and only on a stage's active steps, so the super's
// input can be taken again to go on.
constexpr SlotValues WINDOW_NEXT_STAGE = OpenSlots({CMD_SUPER});

// ---- the super ------------------------------------------------------------------------------------

struct SuperStage {
    Attack attack;
    int8_t activeFirst;  // attack flags 3 and the next stage's input open on these steps
    int8_t activeLast;
    // When true, only tick 0 of each active step counts as active, so a long active step hits
    // once.
    bool activeFirstFrameOnly;
    // The fourth SetDefense flag is set on steps below this value.
    int8_t counterBelow;
    int8_t soundStep;  // -1: none
    int32_t sound;
};
// Slots 18 and 19, given to every attack StageAttack builds.
constexpr SlotValues CANCELS_NEXT = OpenSlots({18, 19});
constexpr Reactions STAGE_LIGHT = {{8, 4, 4, 2}, {10, 4, 4, 2}, {14, 4, 4, 2}};
constexpr Reactions STAGE_MEDIUM = {{8, 5, 5, 2}, {10, 5, 5, 2}, {14, 5, 4, 2}};
constexpr Reactions STAGE_LOW = {{9, 5, 5, 2}, {10, 5, 5, 2}, {14, 5, 4, 2}};
// Every stage strike is ATTACK_SUPER with CANCELS_NEXT; hits defaults to 1 and is set to 28 and 4
// for two stages.
constexpr Attack StageAttack(uint16_t damage, uint8_t level, int32_t hitstop, int32_t spark,
                             Reactions reactions, uint8_t hits = 1) {
    return {.attackClass = ATTACK_SUPER,
            .hits = hits,
            .damage = damage,
            .level = level,
            .hitstop = hitstop,
            .spark = spark,
            .reactions = reactions,
            .cancels = CANCELS_NEXT};
}
// Used as counterBelow: any step below 127 keeps the fourth defense flag set.
constexpr int8_t ALWAYS = 127;
// Row order: attack, active steps first and last, first-frame-only, counterBelow, sound step,
// sound. For example, stage 1 is active on steps 2 to 4, keeps the flag below step 5 and plays
// sound 17 at step 2. The last row is read only for its attack, by StrikeLeap.
constexpr SuperStage STAGES[JEM_SUPER_SCRIPTED_STAGES] = {
    {StageAttack(900, 5, 3, 15, {{8, 5, 5, 2}, {10, 5, 5, 2}, {14, 5, 4, 2}}), 9, 9, false, 11, 9, 18},
    {StageAttack(900, 4, 3, 14, STAGE_LIGHT), 2, 4, false, 5, 2, 17},
    {StageAttack(100, 4, 3, 14, STAGE_LIGHT), 1, 2, false, 3, 1, 17},
    {StageAttack(100, 5, 3, 15, STAGE_LOW), 3, 4, false, 5, 3, 18},
    {StageAttack(100, 4, 3, 14, STAGE_LIGHT), 3, 4, false, 5, 3, 17},
    {StageAttack(100, 4, 3, 14, STAGE_LIGHT), 3, 4, false, 5, 3, 17},
    {StageAttack(100, 5, 3, 15, STAGE_MEDIUM), 4, 6, false, 7, 4, 18},
    {StageAttack(100, 5, 3, 15, STAGE_MEDIUM), 1, 2, false, 3, 1, 18},
    {StageAttack(100, 5, 3, 15, STAGE_LOW), 2, 3, false, 4, 2, 18},
    {StageAttack(400, 4, 2, 14, STAGE_LIGHT, 28), 0, 27, true, ALWAYS, -1, 17},
    {StageAttack(480, 6, 3, 15, AllThree({14, 6, 4, 2}), 4), 1, 4, true, 6, 1, 18},
    {{.attackClass = ATTACK_SUPER,
      .damage = 0,
      .level = 6,
      .spark = 15,
      .reactions = AllThree({14, 6, 4, 2})},
     0,
     -1,
     false,
     ALWAYS,
     -1,
     0},
};
constexpr GaugeFlash SUPER_FLASH = MoveFlash(FlashMove::SUPER, 3000, JEM_CUT_IN);
constexpr uint8_t SUPER_FREEZE_EXEMPTION = 11;
// Stage 0: the flash on step 1, the slide on step 7, invulnerable before it.
enum OpeningSteps : int32_t { OPENING_FLASH_STEP = 1, OPENING_SLIDE_STEP = 7 };
// The forward step speed set on every frame of stages 1 to 10, unless one of the cases below
// replaces it.
constexpr int32_t STAGE_STEP_SPEED = 60;
constexpr int32_t FLURRY_SPEED = 70;                  // stage 9
// The fast speed applies only on tick 0 of steps 0 to 4; every other frame of that stage uses 30.
constexpr int32_t UPPER_FAST = 120, UPPER_SLOW = 30;  // stage 10: steps 0 to 4 start fast
constexpr int32_t UPPER_FAST_LAST_STEP = 4;
constexpr int32_t STRIKE_FLAGS = HITS_ANY_GUARD | ATTACKF_NO_KO | ATTACKF_NO_REACTION;  // 647
// The lift runs for 60 frames at -200 vertical speed, then the fall runs at 600 until the floor.
constexpr int32_t LIFT_FRAMES = 60;
constexpr int16_t LIFT_SPEED = -200;
constexpr int16_t FALL_SPEED = 600;

void CloseSuper(Fighter* fighter) {
    SetAfterimage(fighter, 0, 255);
    EndOrClose(fighter, true);
}

// Stage 0 starts a 300-speed slide with dust at the start of step 7 and otherwise keeps its
// motion; later stages set a new step motion on every frame.
void StageMotion(Fighter* fighter, const ActionBlock* action) {
    const int32_t stage = action->variant;
    int32_t speed = STAGE_STEP_SPEED;
    if (stage == 0) {
        if (action->step == OPENING_SLIDE_STEP && action->tick == 0) {
            SetMotion(fighter, static_cast<int16_t>(fighter->facing * 300), 0, 90, 0, MOTION_SLIDE);
            SpawnEffect(4, fighter->facing, Ahead(fighter, -640), fighter->y);
            PlayBattleSound(7);
        } else {
            KeepMotion(fighter);
        }
        return;
    }
    if (stage == JEM_SUPER_LAST_TAPPED_STAGE) speed = FLURRY_SPEED;
    if (stage == JEM_SUPER_COMMAND_STAGE) {
        speed = action->tick == 0 && action->step <= UPPER_FAST_LAST_STEP ? UPPER_FAST : UPPER_SLOW;
    }
    SetMotion(fighter, static_cast<int16_t>(fighter->facing * speed), 0, 1, 0, MOTION_STEP);
}

// Stages 0 to 10: a strike whose active steps open the next stage's input.
void StrikeStage(Fighter* fighter, ActionBlock* action) {
    const int32_t stage = action->variant;
    // The stage number in variant indexes both the data table and the script array, so it must lie
    // in 0 to 10 here.
    const SuperStage& s = STAGES[stage];
    const FrameScript& script = JEM_SUPER_STAGES[stage];
    const int32_t step = action->step;
    const int32_t tick = action->tick;
    if (FirstFrame(action)) {
        DeclareAttack(fighter, s.attack);
        if (stage == 0) {
            SetAfterimage(fighter, AFTERIMAGE_SUPER, 255);
            RequestVoiceRoll(fighter, {.priority = 5, .first = 26, .choices = 2, .percent = 100});
            ReversalNotice(fighter, action);
        } else if (stage == JEM_SUPER_LAST_TAPPED_STAGE) {
            RequestVoiceRoll(fighter, {.priority = 5, .first = 28, .percent = 100});
        }
    }
    // Stage 0 at the start of step 1 shows the flash and sets the freeze exemption together.
    if (stage == 0 && step == OPENING_FLASH_STEP && tick == 0) {
        DeclareGaugeFlash(fighter, SUPER_FLASH);
        SetFreezeExemption(fighter, SUPER_FREEZE_EXEMPTION);
    }
    // A soundStep of -1 never matches, because steps start at 0.
    if (step == s.soundStep && tick == 0) PlayBattleSound(s.sound);
    // The flurry's sound on every later frame with an even tick.
    if (stage == JEM_SUPER_LAST_TAPPED_STAGE && !FirstFrame(action) && tick % 2 == 0)
        PlayBattleSound(s.sound);
    StageMotion(fighter, action);
    PostureStanding(fighter);
    ShowStep(fighter, script, step, PRIORITY_SUPER);
    const bool active =
        step >= s.activeFirst && step <= s.activeLast && (!s.activeFirstFrameOnly || tick == 0);
    SetAttackFlags(fighter, active ? HITS_MID : 0);
    const uint16_t opening = stage == 0 && step < OPENING_SLIDE_STEP ? 1 : 0;
    SetDefense(fighter, opening, opening, 1, step < s.counterBelow ? 1 : 0, GUARDF_ARMOR, 0);
    // The last-tick check comes first, so an active step that ends the script closes the super
    // instead of opening the next stage's window.
    if (OnLastTick(script, step, tick)) {
        CloseSuper(fighter);
    } else if (active) {
        SetCancelWindow(&fighter->cancelWindow, WINDOW_NEXT_STAGE);
    } else {
        WindowClosed(fighter);
    }
    AdvanceScript(script, &action->step, &action->tick);
}

// Stage 11: a leap whose touch grabs (event 51); a miss falls with no stocks.
void StrikeLeap(Fighter* fighter, ActionBlock* action) {
    // Uses the stage-11 script and only the attack from the stage-11 row.
    const FrameScript& script = JEM_SUPER_STAGES[JEM_SUPER_STRIKE_STAGE];
    if (FirstFrame(action)) {
        DeclareAttack(fighter, STAGES[JEM_SUPER_STRIKE_STAGE].attack);
        SetOnHitEvent(fighter, EVT_GRAB_51);
    }
    // Hop is called on every frame of the leap, not only on the first.
    Hop(fighter, 60, -135);
    PostureAirborne(fighter);
    ShowStep(fighter, script, action->step, PRIORITY_SUPER);
    SetAttackFlags(fighter, STRIKE_FLAGS);
    SetDefense(fighter, 0, 0, 1, 1, GUARDF_ARMOR, 0);
    // A leap that reaches its last tick without switching to the lift clears the stocks and the
    // afterimage, sets variant 3 and hands over to the airborne action.
    if (OnLastTick(script, action->step, action->tick)) {
        DeclareStocks(fighter, {0, 0, 0, 0});
        SetAfterimage(fighter, 0, 255);
        WindowAir(fighter);
        action->variant = 3;
        RequestActionB(ACT_AIRBORNE, fighter);
    } else {
        WindowClosed(fighter);
    }
    AdvanceScript(script, &action->step, &action->tick);
}

// Stages 12 and 13: up for 60 frames and down to the floor, spinning with the victim.
void LiftOrFall(Fighter* fighter, ActionBlock* action) {
    // Counts frames within the lift and, after being reset, within the fall.
    int32_t& frames = action->locals[0];
    const bool lift = action->variant == JEM_SUPER_LIFT_STAGE;
    SetMotion(fighter, 0, lift ? LIFT_SPEED : FALL_SPEED, 1, 0, MOTION_STEP);
    SetPosture(fighter, 1, 0, 0);
    SetAttackFlags(fighter, 0);
    DeclareInvulnerable(fighter);
    WindowClosed(fighter);
    // The spin frame advances once for every frames-length of JEM_GRAB_SPIN's first step.
    ShowSpin(fighter, frames / ScriptStepAt(JEM_GRAB_SPIN, 0).frames, PRIORITY_GAUGE);
    frames += 1;
    // After the 60th lift frame the variant becomes the fall and the counter restarts at 0.
    if (lift && frames == LIFT_FRAMES) {
        action->variant = JEM_SUPER_FALL_STAGE;
        frames = 0;
    }
}

// Stage 14: the slam.
void SuperSlam(Fighter* fighter, ActionBlock* action) {
    // Runs as a single frame: it declares the 6600 slam, sets variant 2 and requests the airborne
    // action.
    DeclareStocks(fighter, {0, 0, 0, 0});
    SetAfterimage(fighter, 0, 255);
    DeclareAttack(fighter, {.attackClass = ATTACK_SUPER,
                            .damage = 6600,
                            .level = 6,
                            .hitstop = 1,
                            .spark = 1,
                            .reactions = AllThree({24, 6, 4, 4}),
                            .cancels = WINDOW_CLOSED});
    Hop(fighter, -60, -133);
    SetPosture(fighter, 1, 0, 0);
    ShowPicture(fighter, JEM_GRAB_SLAM, PRIORITY_GAUGE, CAMERA_ON_JEM);
    WindowAir(fighter);
    SetAttackFlags(fighter, HITS_THROWN);
    DeclareInvulnerable(fighter);
    // Same hold offset and pose as HoldVictim in JemSuperGrabConnect.
    Hold(fighter, {.ahead = 450, .airborne = true, .pose = 7});
    action->variant = 2;
    RequestActionB(ACT_AIRBORNE, fighter);
}

}  // namespace

void JemSuper(BattleRecord* battle, Fighter* fighter, ActionBlock* action) {
    const int32_t stage = action->variant;
    // Switching before the dispatch means the slam runs on the same frame the fall reaches the
    // floor. This needs y to equal STAGE_FLOOR exactly.
    if (stage == JEM_SUPER_FALL_STAGE && fighter->y == STAGE_FLOOR) {
        action->variant = JEM_SUPER_SLAM_STAGE;
    }
    // Variants 0 to the command stage are strikes, followed by the leap, the lift and fall, and
    // the slam; any other value is Unreachable.
    if (action->variant >= 0 && action->variant <= JEM_SUPER_COMMAND_STAGE) {
        StrikeStage(fighter, action);
    } else if (action->variant == JEM_SUPER_STRIKE_STAGE) {
        StrikeLeap(fighter, action);
    } else if (action->variant == JEM_SUPER_LIFT_STAGE || action->variant == JEM_SUPER_FALL_STAGE) {
        LiftOrFall(fighter, action);
    } else if (action->variant == JEM_SUPER_SLAM_STAGE) {
        SuperSlam(fighter, action);
    } else {
        Unreachable();
    }
}

// Called when the leap's touch connects. It sets the lift variant before SetAction starts the
// super again, and holds the victim 450 ahead with pose 7 before making it thrown.
void JemSuperGrabConnect(Fighter* fighter) {
    WindowCleared(fighter);
    SetAttackFlags(fighter, 0);
    DeclareInvulnerable(fighter);
    fighter->action.variant = JEM_SUPER_LIFT_STAGE;
    SetAction(ACT_SUPER, fighter);
    Fighter* victim = fighter->opponent;
    HoldVictim(fighter, {.ahead = 450, .airborne = true, .pose = 7});
    WindowCleared(victim);
    SetAction(ACT_THROWN, victim);
}
