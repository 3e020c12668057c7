// jem's spin grabs (107, 109, 111) and its staged super (113): the one-frame grab, the connect,
// and the sequence that holds, lifts, spins and slams the victim; the super's strikes, each stage
// opening the input of the next, and its own grab's lift, fall and slam.
#include "fighters/jem/jem.h"

namespace {

constexpr int32_t PRIORITY = 6;
constexpr int32_t PRIORITY_GAUGE = 7;
constexpr int32_t PRIORITY_SUPER = 8;
constexpr int32_t PRIORITY_BEHIND = 1;
constexpr int32_t AFTERIMAGE = 4;
constexpr int32_t AFTERIMAGE_SUPER = 3;
constexpr uint8_t CAMERA_ON_JEM = 1;
constexpr int16_t GRAB_LIMIT = 6600;
constexpr int32_t BURST_SOUND = 46;
constexpr int32_t SLAM_SOUND = 12;
constexpr SlotValues WINDOW_NEXT_STAGE = OpenSlots({CMD_SUPER});

bool FirstFrame(const ActionBlock* action) {
    return action->step == 0 && action->tick == 0;
}
void KeepMotion(Fighter* fighter) {
    if (!MotionRuns(fighter)) DeclareStop(fighter);
}
void Hop(Fighter* fighter, int16_t dx, int16_t dy) {
    SetMotion(fighter, static_cast<int16_t>(fighter->facing * dx), dy, 0, 4, MOTION_BALLISTIC);
}
void LaunchVictim(Fighter* fighter, int16_t dy) {
    SetMotion(fighter->opponent, 0, dy, 0, 4, MOTION_BALLISTIC);
}

// The held victim, with its window cleared.
void Hold(Fighter* fighter, const HeldAt& at) {
    if (!VictimHeld(fighter)) return;
    HoldVictim(fighter, at);
    WindowCleared(fighter->opponent);
}

// The spin of the grab sequences and the super's lift: four sub-steps, the victim in front, on
// top, behind, on top; jem drawn behind it on the last.
constexpr int16_t SPIN_AHEAD[4] = {450, 0, -450, 0};
constexpr int32_t SPIN_SUB_STEPS = 4;
void ShowSpin(Fighter* fighter, int32_t subStep, int32_t priority) {
    const int32_t s = subStep % SPIN_SUB_STEPS;
    ShowPicture(fighter, StepPicture(JEM_GRAB_SPIN, s), s == SPIN_SUB_STEPS - 1 ? PRIORITY_BEHIND : priority,
                CAMERA_ON_JEM);
    Hold(fighter, {.ahead = SPIN_AHEAD[s], .airborne = true, .pose = 7});
}

// ---- the spin grabs -------------------------------------------------------------------------------

struct HoldHit {
    int8_t subStep;
    Attack attack;    // declared on the sub-step's first frame (class 0: the hold's own attack)
    VoiceRoll voice;  // percent 0: none
};
struct SpinGrab {
    const FrameScript* attempt;
    bool gauge;
    ThrowReach reach;
    int32_t priority;
    const FrameScript* hold;
    Attack holdAttack;  // declared on the hold's first frame (class 0: none)
    VoiceRoll holdVoice;
    FixedList<HoldHit, 3> hits;
    int16_t burstAhead;
    int16_t burstHeight;
    int16_t victimLaunchDy;
    int16_t riseDy;
    Attack slam;
    int16_t slamDy;
};

constexpr Attack HeldHit(int32_t attackClass, uint16_t damage) {
    return {.attackClass = attackClass,
            .damage = damage,
            .level = 6,
            .hitstop = 1,
            .spark = 1,
            .reactions = AllThree({14, 6, 4, 2}),
            .cancels = WINDOW_CLOSED};
}
constexpr Attack Slam(int32_t attackClass, uint16_t damage, Reaction reaction) {
    return {.attackClass = attackClass,
            .damage = damage,
            .level = 6,
            .hitstop = 2,
            .spark = 1,
            .reactions = AllThree(reaction),
            .cancels = WINDOW_CLOSED};
}

constexpr SpinGrab SPIN_LIGHT = {.attempt = &JEM_GRAB_ATTEMPT,
                                 .gauge = false,
                                 .reach = {.rangeX = 1200, .event = EVT_GRAB_48},
                                 .priority = PRIORITY,
                                 .hold = &JEM_GRAB_HOLD,
                                 .holdAttack = HeldHit(ATTACK_SPECIAL, 500),
                                 .holdVoice = {.priority = 3, .first = 23, .percent = 100},
                                 .hits = {{9, {.attackClass = 0}, {}}},
                                 .burstAhead = 700,
                                 .burstHeight = 1200,
                                 .victimLaunchDy = -135,
                                 .riseDy = -155,
                                 .slam = Slam(ATTACK_SPECIAL, 2000, {24, 6, 5, 3}),
                                 .slamDy = -113};
constexpr SpinGrab SPIN_HEAVY = {.attempt = &JEM_GRAB_ATTEMPT,
                                 .gauge = false,
                                 .reach = {.rangeX = 720, .event = EVT_GRAB_49},
                                 .priority = PRIORITY,
                                 .hold = &JEM_GRAB_HOLD,
                                 .holdAttack = HeldHit(ATTACK_SPECIAL, 500),
                                 .holdVoice = {.priority = 3, .first = 24, .percent = 100},
                                 .hits = {{9, {.attackClass = 0}, {}}},
                                 .burstAhead = 700,
                                 .burstHeight = 1200,
                                 .victimLaunchDy = -175,
                                 .riseDy = -195,
                                 .slam = Slam(ATTACK_SPECIAL, 3300, {24, 6, 6, 3}),
                                 .slamDy = -143};
constexpr SpinGrab SPIN_GAUGE = {
    .attempt = &JEM_GRAB_ATTEMPT_GAUGE,
    .gauge = true,
    .reach = {.rangeX = 1500, .event = EVT_GRAB_50},
    .priority = PRIORITY_GAUGE,
    .hold = &JEM_GRAB_HOLD_GAUGE,
    .holdAttack = {.attackClass = 0},
    .holdVoice = {},
    .hits = {{9, HeldHit(ATTACK_GAUGE, 500), {}},
             {21, HeldHit(ATTACK_GAUGE, 500), {}},
             {30, HeldHit(ATTACK_GAUGE, 700), {.priority = 4, .first = 25, .percent = 100}}},
    .burstAhead = 800,
    .burstHeight = 1500,
    .victimLaunchDy = -185,
    .riseDy = -215,
    .slam = Slam(ATTACK_GAUGE, 3600, {24, 6, 6, 3}),
    .slamDy = -123};

constexpr GaugeFlash GRAB_FLASH = {.cost = 1000,
                                   .freeze = {60, 60, 61, 61, 61, 61},
                                   .effect = 76,
                                   .sound = 56,
                                   .notice = 5,
                                   .cutIn = JEM_CUT_IN};
// The gauge grab: its flash on tick 2 of its first step, its reach on tick 3 (the frame after the
// flash, while the opponent is still frozen for one frame).
enum GaugeGrabTicks : int32_t { GRAB_FLASH_TICK = 2, GRAB_REACH_TICK = 3 };
constexpr int32_t GRAB_COUNTER_BELOW = 3;

// Variant 0: the one-frame reach, then the attempt plays out.
void GrabAttempt(Fighter* fighter, ActionBlock* action, const SpinGrab& grab) {
    const int32_t step = action->step;
    const int32_t tick = action->tick;
    if (FirstFrame(action)) {
        if (grab.gauge) {
            SetAfterimage(fighter, AFTERIMAGE, 255);
            RequestVoiceRoll(fighter, {.priority = 4, .first = 17, .choices = 3, .percent = 100});
        } else {
            AddSuperGauge(fighter, 25);
            DeclareThrowReach(fighter, grab.reach);
        }
        ReversalNotice(fighter, action);
    }
    if (grab.gauge && step == 0 && tick == GRAB_FLASH_TICK) DeclareGaugeFlash(fighter, GRAB_FLASH);
    if (grab.gauge && step == 0 && tick == GRAB_REACH_TICK) DeclareThrowReach(fighter, grab.reach);
    if (step == 1 && tick == 0) {
        RequestVoiceRoll(fighter,
                         {.priority = grab.gauge ? 4 : 3, .first = 20, .choices = 3, .percent = 100});
    }
    DeclareStop(fighter);
    PostureStanding(fighter);
    ShowStep(fighter, *grab.attempt, step, grab.priority);
    SetAttackFlags(fighter, 0);
    const uint16_t early = grab.gauge && step == 0 ? 1 : 0;
    SetDefense(fighter, early, early, 1, step < GRAB_COUNTER_BELOW ? 1 : 0, 0, 0);
    EndOrClose(fighter, *grab.attempt, step, tick, grab.gauge);
    AdvanceScript(*grab.attempt, &action->step, &action->tick);
}

// The sequence's parts.
enum GrabPart : int32_t { GRAB_HOLD_PART, GRAB_RISE_PART, GRAB_SPIN_PART, GRAB_SLAM_PART };
constexpr int32_t FIRST_LIGHT_HIT = 9;  // 107, 109: the victim moves closer before it

// The hold and the rise count first, and end on the last sub-step's last tick but one: their
// last sub-step lasts a frame less than its table's.
bool CountFirst(const FrameScript& script, ActionBlock* action) {
    int32_t& subStep = action->locals[0];
    AdvanceScript(script, &subStep, &action->tick);
    return subStep == script.count - 1 && action->tick == ScriptStepAt(script, subStep).frames - 1;
}

void StartPart(ActionBlock* action, int32_t part) {
    action->step = part;
    action->tick = 0;
    action->locals[0] = 0;
}

// Where the victim is held on a sub-step of the hold, and how it shows.
HeldAt HeldInHold(const SpinGrab& grab, int32_t subStep) {
    const int32_t launchSub = grab.hits[grab.hits.size() - 1].subStep;
    if (subStep >= launchSub) return {.ahead = 0, .airborne = true, .pose = 8, .placed = false};
    if (grab.gauge) {
        const bool hit = subStep == grab.hits[0].subStep || subStep == grab.hits[1].subStep;
        return {.ahead = 800, .dy = -400, .airborne = true, .pose = hit ? 0 : 2};
    }
    return {.ahead = static_cast<int16_t>(subStep < 7 ? 900 : 700), .airborne = true};
}

void GrabHoldFrame(Fighter* fighter, ActionBlock* action, const SpinGrab& grab, bool first) {
    const int32_t subStep = action->locals[0];
    if (first) {
        if (grab.holdAttack.attackClass != 0) DeclareAttack(fighter, grab.holdAttack);
        RequestVoiceRoll(fighter, grab.holdVoice);
        KeepOffWall(fighter, GRAB_LIMIT, false, EITHER_WAY);
    } else {
        DeclareStop(fighter);
    }
    SetPosture(fighter, 0, 0, 0);
    ShowPicture(fighter, StepPicture(*grab.hold, subStep), grab.priority, CAMERA_ON_JEM);
    int32_t flags = 0;
    if (action->tick == 0) {
        for (const HoldHit& hit : grab.hits) {
            if (hit.subStep != subStep) continue;
            if (hit.attack.attackClass != 0) DeclareAttack(fighter, hit.attack);
            RequestVoiceRoll(fighter, hit.voice);
            SpawnHitBurst(fighter, grab.burstAhead, grab.burstHeight);
            PlayBattleSound(BURST_SOUND);
            flags = HITS_HELD;
        }
    }
    SetAttackFlags(fighter, flags);
    const int32_t launchSub = grab.hits[grab.hits.size() - 1].subStep;
    if (subStep == launchSub && action->tick == 0 && VictimHeld(fighter)) {
        LaunchVictim(fighter, grab.victimLaunchDy);
    }
    Hold(fighter, HeldInHold(grab, subStep));
}

void GrabRiseFrame(Fighter* fighter, ActionBlock* action, const SpinGrab& grab) {
    if (action->locals[0] == 0 && action->tick == 0) {
        Hop(fighter, 0, grab.riseDy);
    } else {
        KeepMotion(fighter);
    }
    SetPosture(fighter, 1, 0, 0);
    ShowPicture(fighter, StepPicture(JEM_GRAB_RISE, action->locals[0]), PRIORITY, CAMERA_ON_JEM);
    SetAttackFlags(fighter, 0);
    Hold(fighter, {.ahead = 0, .airborne = true, .pose = 8, .placed = false});
}

void GrabSpinFrame(Fighter* fighter, ActionBlock* action, const SpinGrab& grab) {
    KeepMotion(fighter);
    SetPosture(fighter, 1, 0, 0);
    SetAttackFlags(fighter, 0);
    ShowSpin(fighter, action->locals[0], grab.priority);
    AdvanceLoop(JEM_GRAB_SPIN, &action->locals[0], &action->tick, 0);
}

void GrabSlamFrame(Fighter* fighter, ActionBlock* action, const SpinGrab& grab) {
    PlayBattleSound(SLAM_SOUND);
    DeclareAttack(fighter, grab.slam);
    Hop(fighter, -60, grab.slamDy);
    SetPosture(fighter, 1, 0, 0);
    ShowPicture(fighter, JEM_GRAB_SLAM, grab.priority, CAMERA_ON_JEM);
    WindowAir(fighter);
    SetAttackFlags(fighter, HITS_THROWN);
    DeclareStocks(fighter, {0, 0, 0, 0});
    if (grab.gauge) SetAfterimage(fighter, 0, 255);
    Hold(fighter, {.ahead = 450, .airborne = true, .pose = 7});
    action->variant = 2;
    RequestActionB(ACT_AIRBORNE, fighter);
}

// Variant 1: one part a frame; a part that ends hands the frame to the next.
void GrabSequence(Fighter* fighter, ActionBlock* action, const SpinGrab& grab) {
    bool first = false;
    if (action->step == GRAB_HOLD_PART) {
        // The connect's frame was the hold's tick 0.
        first = action->locals[0] == 0 && action->tick == 0;
        if (CountFirst(*grab.hold, action)) {
            StartPart(action, GRAB_RISE_PART);
            action->tick = -1;  // the rise's first frame is its tick 0
        }
    }
    if (action->step == GRAB_RISE_PART && CountFirst(JEM_GRAB_RISE, action))
        StartPart(action, GRAB_SPIN_PART);
    if (action->step == GRAB_SPIN_PART && fighter->y == STAGE_FLOOR) StartPart(action, GRAB_SLAM_PART);
    DeclareInvulnerable(fighter);
    WindowClosed(fighter);
    switch (action->step) {
        case GRAB_HOLD_PART:
            GrabHoldFrame(fighter, action, grab, first);
            break;
        case GRAB_RISE_PART:
            GrabRiseFrame(fighter, action, grab);
            break;
        case GRAB_SPIN_PART:
            GrabSpinFrame(fighter, action, grab);
            break;
        case GRAB_SLAM_PART:
            GrabSlamFrame(fighter, action, grab);
            break;
        default:
            FatalCheck(1);
            break;
    }
}

void SpinGrabAction(Fighter* fighter, ActionBlock* action, const SpinGrab& grab) {
    switch (action->variant) {
        case 0:
            GrabAttempt(fighter, action, grab);
            break;
        case 1:
            GrabSequence(fighter, action, grab);
            break;
        default:
            FatalCheck(1);  // the slam hands over to the air state
            break;
    }
}

void GrabConnect(Fighter* thrower, int32_t action, int32_t priority) {
    thrower->action.variant = 1;
    StartThrow(thrower, {.wallLimit = GRAB_LIMIT,
                         .toFloor = true,
                         .picture = JEM_GRAB_POSE,
                         .priority = priority,
                         .action = action,
                         .escapable = false});
}

// ---- the super ------------------------------------------------------------------------------------

struct SuperStage {
    Attack attack;
    int8_t activeFirst;  // attack flags 3 and the next stage's input open on these steps
    int8_t activeLast;
    bool activeFirstFrameOnly;
    int8_t counterBelow;
    int8_t soundStep;  // -1: none
    int32_t sound;
};
constexpr SlotValues CANCELS_NEXT = OpenSlots({18, 19});
constexpr Reactions STAGE_LIGHT = {{8, 4, 4, 2}, {10, 4, 4, 2}, {14, 4, 4, 2}};
constexpr Reactions STAGE_MEDIUM = {{8, 5, 5, 2}, {10, 5, 5, 2}, {14, 5, 4, 2}};
constexpr Reactions STAGE_LOW = {{9, 5, 5, 2}, {10, 5, 5, 2}, {14, 5, 4, 2}};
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
constexpr int8_t ALWAYS = 127;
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
constexpr GaugeFlash SUPER_FLASH = {.cost = 3000,
                                    .freeze = FreezeTimes::All(60),
                                    .effect = 77,
                                    .sound = 57,
                                    .notice = 6,
                                    .cutIn = JEM_CUT_IN};
constexpr uint8_t SUPER_FREEZE_EXEMPTION = 11;
// Stage 0: the flash on step 1, the slide on step 7, invulnerable before it.
enum OpeningSteps : int32_t { OPENING_FLASH_STEP = 1, OPENING_SLIDE_STEP = 7 };
constexpr int32_t STAGE_STEP_SPEED = 60;
constexpr int32_t FLURRY_SPEED = 70;                  // stage 9
constexpr int32_t UPPER_FAST = 120, UPPER_SLOW = 30;  // stage 10: steps 0 to 4 start fast
constexpr int32_t UPPER_FAST_LAST_STEP = 4;
constexpr int32_t STRIKE_FLAGS = HITS_ANY_GUARD | ATTACKF_NO_KO | ATTACKF_NO_REACTION;  // 647
constexpr int32_t LIFT_FRAMES = 60;
constexpr int16_t LIFT_SPEED = -200;
constexpr int16_t FALL_SPEED = 600;

void CloseSuper(Fighter* fighter) {
    SetAfterimage(fighter, 0, 255);
    EndOrClose(fighter, true);
}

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
    if (stage == 0 && step == OPENING_FLASH_STEP && tick == 0) {
        DeclareGaugeFlash(fighter, SUPER_FLASH);
        SetFreezeExemption(fighter, SUPER_FREEZE_EXEMPTION);
    }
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
    const FrameScript& script = JEM_SUPER_STAGES[JEM_SUPER_STRIKE_STAGE];
    if (FirstFrame(action)) {
        DeclareAttack(fighter, STAGES[JEM_SUPER_STRIKE_STAGE].attack);
        SetOnHitEvent(fighter, EVT_GRAB_51);
    }
    Hop(fighter, 60, -135);
    PostureAirborne(fighter);
    ShowStep(fighter, script, action->step, PRIORITY_SUPER);
    SetAttackFlags(fighter, STRIKE_FLAGS);
    SetDefense(fighter, 0, 0, 1, 1, GUARDF_ARMOR, 0);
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
    int32_t& frames = action->locals[0];
    const bool lift = action->variant == JEM_SUPER_LIFT_STAGE;
    SetMotion(fighter, 0, lift ? LIFT_SPEED : FALL_SPEED, 1, 0, MOTION_STEP);
    SetPosture(fighter, 1, 0, 0);
    SetAttackFlags(fighter, 0);
    DeclareInvulnerable(fighter);
    WindowClosed(fighter);
    ShowSpin(fighter, frames / ScriptStepAt(JEM_GRAB_SPIN, 0).frames, PRIORITY_GAUGE);
    frames += 1;
    if (lift && frames == LIFT_FRAMES) {
        action->variant = JEM_SUPER_FALL_STAGE;
        frames = 0;
    }
}

// Stage 14: the slam.
void SuperSlam(Fighter* fighter, ActionBlock* action) {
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
    Hold(fighter, {.ahead = 450, .airborne = true, .pose = 7});
    action->variant = 2;
    RequestActionB(ACT_AIRBORNE, fighter);
}

}  // namespace

void JemSpinGrabLight(BattleRecord* battle, Fighter* fighter, ActionBlock* action) {
    SpinGrabAction(fighter, action, SPIN_LIGHT);
}

void JemSpinGrabHeavy(BattleRecord* battle, Fighter* fighter, ActionBlock* action) {
    SpinGrabAction(fighter, action, SPIN_HEAVY);
}

void JemSpinGrabGauge(BattleRecord* battle, Fighter* fighter, ActionBlock* action) {
    SpinGrabAction(fighter, action, SPIN_GAUGE);
}

void JemGrabConnectLight(Fighter* fighter) {
    GrabConnect(fighter, ACT_SPECIAL3_LIGHT, PRIORITY);
}

void JemGrabConnectHeavy(Fighter* fighter) {
    GrabConnect(fighter, ACT_SPECIAL3_HEAVY, PRIORITY);
}

void JemGrabConnectGauge(Fighter* fighter) {
    GrabConnect(fighter, ACT_SPECIAL3_GAUGE, PRIORITY_GAUGE);
}

void JemSuper(BattleRecord* battle, Fighter* fighter, ActionBlock* action) {
    const int32_t stage = action->variant;
    if (stage == JEM_SUPER_FALL_STAGE && fighter->y == STAGE_FLOOR) {
        action->variant = JEM_SUPER_SLAM_STAGE;
    }
    if (action->variant >= 0 && action->variant <= JEM_SUPER_COMMAND_STAGE) {
        StrikeStage(fighter, action);
    } else if (action->variant == JEM_SUPER_STRIKE_STAGE) {
        StrikeLeap(fighter, action);
    } else if (action->variant == JEM_SUPER_LIFT_STAGE || action->variant == JEM_SUPER_FALL_STAGE) {
        LiftOrFall(fighter, action);
    } else if (action->variant == JEM_SUPER_SLAM_STAGE) {
        SuperSlam(fighter, action);
    } else {
        FatalCheck(1);
    }
}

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
