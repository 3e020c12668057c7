// jem's spin grabs (107, 109, 111): the one-frame grab, the connect, and the sequence that holds,
// lifts, spins and slams the victim.
#include "fighters/families/tap_defence/tap_defence_grabs.h"
#include "fighters/jem/jem.h"
#include "fighters/jem/jem_moves.h"

using namespace jem_moves;

namespace {

// Used both by KeepOffWall on the hold's first frame and as the wall limit StartThrow gets at the
// connect.
constexpr int16_t GRAB_LIMIT = 6600;
constexpr int32_t BURST_SOUND = 46;
constexpr int32_t SLAM_SOUND = 12;

void LaunchVictim(Fighter* fighter, int16_t dy) {
    // Only the opponent's motion is set, with the table's vertical speed (-135, -175 or -185) as a
    // ballistic flight.
    SetMotion(fighter->opponent, 0, dy, 0, 4, MOTION_BALLISTIC);
}

// ---- the spin grabs -------------------------------------------------------------------------------

struct HoldHit {
    int8_t subStep;
    Attack attack;    // declared on the sub-step's first frame (class 0: the hold's own attack)
    VoiceRoll voice;  // percent 0: none
};
// The description of one grab strength, which SpinGrabAction reads on every frame of the attempt
// and the sequence.
struct SpinGrab {
    const FrameScript* attempt;
    bool gauge;
    ThrowReach reach;
    int32_t priority;
    const FrameScript* hold;
    Attack holdAttack;  // declared on the hold's first frame (class 0: none)
    VoiceRoll holdVoice;
    // The last entry's subStep is the launch sub-step. In the gauge grab, the first two entries
    // also choose the victim's hit pose.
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

// The light grab reaches farther than the heavy (1200 against 720), but launches lower and its
// slam does 2000 damage against 3300.
constexpr SpinGrab SPIN_LIGHT = {.attempt = &JEM_GRAB_ATTEMPT,
                                 .gauge = false,
                                 .reach = {.rangeX = 1200, .event = EVT_GRAB_48},
                                 .priority = PRIORITY_SPECIAL,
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
                                 .priority = PRIORITY_SPECIAL,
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
// The gauge grab has no hold attack. Instead it hits on sub-steps 9, 21 and 30, and sub-step 30,
// its last hit, is also the launch.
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

// The gauge grab flashes on tick 2 of its first step and reaches on tick 3; it is invulnerable
// for its first step.
constexpr GrabReachTiming GRAB_TIMING = {
    .cutIn = JEM_CUT_IN,
    .flashTick = 2,
    .gaugeVoice = {.priority = 4, .first = 17, .choices = 3, .percent = 100},
    .invulnerableSteps = 1,
    .counterSteps = 3};

// Variant 0: the one-frame reach, then the attempt plays out.
void GrabAttempt(Fighter* fighter, ActionBlock* action, const SpinGrab& grab) {
    // The attempt's voice comes on the first frame of step 1, with priority 4 for the gauge grab
    // and 3 otherwise.
    if (action->step == 1 && action->tick == 0) {
        RequestVoiceRoll(fighter,
                         {.priority = grab.gauge ? 4 : 3, .first = 20, .choices = 3, .percent = 100});
    }
    GrabReachFrame(fighter, action, *grab.attempt, grab.reach, grab.priority, grab.gauge, GRAB_TIMING);
}

// The sequence's parts.
enum GrabPart : int32_t { GRAB_HOLD_PART, GRAB_RISE_PART, GRAB_SPIN_PART, GRAB_SLAM_PART };
constexpr int32_t FIRST_LIGHT_HIT = 9;  // 107, 109: the victim moves closer before it

// The hold and the rise count first, and end on the last sub-step's last tick but one: their
// last sub-step lasts a frame less than its table's.
bool CountFirst(const FrameScript& script, ActionBlock* action) {
    // Each part uses locals[0] as its sub-step counter, and StartPart zeroes it.
    int32_t& subStep = action->locals[0];
    // The advance comes before the test. For a last sub-step of 5 frames, the test is true once
    // tick reaches 4, and that frame already belongs to the next part.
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
    // From the launch sub-step on, the victim is not placed, so the flight LaunchVictim gave it is
    // not pulled back in front of jem.
    const int32_t launchSub = grab.hits[grab.hits.size() - 1].subStep;
    if (subStep >= launchSub) return {.ahead = 0, .airborne = true, .pose = 8, .placed = false};
    if (grab.gauge) {
        // Only the gauge grab reaches this line, and it has three hits, so hits[1] exists.
        const bool hit = subStep == grab.hits[0].subStep || subStep == grab.hits[1].subStep;
        return {.ahead = 800, .dy = -400, .airborne = true, .pose = hit ? 0 : 2};
    }
    // The light and heavy grabs hold 900 ahead before sub-step 7 and 700 from it on; sub-step 8,
    // for example, gives 700.
    return {.ahead = static_cast<int16_t>(subStep < 7 ? 900 : 700), .airborne = true};
}

void GrabHoldFrame(Fighter* fighter, ActionBlock* action, const SpinGrab& grab, bool first) {
    const int32_t subStep = action->locals[0];
    // The first frame declares the hold's own attack when its class is nonzero and pushes jem off
    // either wall. Every later frame declares a stop instead.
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
    // Hits only fire on tick 0 of their sub-step. A class-0 hit still shows the burst and sound
    // and sets HITS_HELD, but declares no attack of its own.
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
    // The launch needs the victim still held on tick 0 of the launch sub-step; otherwise the
    // victim is left as it is.
    if (subStep == launchSub && action->tick == 0 && VictimHeld(fighter)) {
        LaunchVictim(fighter, grab.victimLaunchDy);
    }
    Hold(fighter, HeldInHold(grab, subStep));
}

void GrabRiseFrame(Fighter* fighter, ActionBlock* action, const SpinGrab& grab) {
    // The rise's first frame starts the hop with riseDy; every later frame keeps that motion
    // going.
    if (action->locals[0] == 0 && action->tick == 0) {
        Hop(fighter, 0, grab.riseDy);
    } else {
        KeepMotion(fighter);
    }
    SetPosture(fighter, 1, 0, 0);
    ShowPicture(fighter, StepPicture(JEM_GRAB_RISE, action->locals[0]), PRIORITY_SPECIAL, CAMERA_ON_JEM);
    SetAttackFlags(fighter, 0);
    Hold(fighter, {.ahead = 0, .airborne = true, .pose = 8, .placed = false});
}

void GrabSpinFrame(Fighter* fighter, ActionBlock* action, const SpinGrab& grab) {
    // The spin only loops its pictures while the rise's motion carries jem; GrabSequence ends it
    // when jem is back on the floor.
    KeepMotion(fighter);
    SetPosture(fighter, 1, 0, 0);
    SetAttackFlags(fighter, 0);
    ShowSpin(fighter, action->locals[0], grab.priority);
    AdvanceLoop(JEM_GRAB_SPIN, &action->locals[0], &action->tick, 0);
}

void GrabSlamFrame(Fighter* fighter, ActionBlock* action, const SpinGrab& grab) {
    // The slam lasts a single frame: it attacks, hops back, holds the victim at 450 ahead and
    // hands jem to the air state.
    PlayBattleSound(SLAM_SOUND);
    DeclareAttack(fighter, grab.slam);
    Hop(fighter, -60, grab.slamDy);
    SetPosture(fighter, 1, 0, 0);
    ShowPicture(fighter, JEM_GRAB_SLAM, grab.priority, CAMERA_ON_JEM);
    WindowAir(fighter);
    SetAttackFlags(fighter, HITS_THROWN);
    DeclareStocks(fighter, {0, 0, 0, 0});
    // Only the gauge grab clears the afterimage here.
    if (grab.gauge) SetAfterimage(fighter, 0, 255);
    Hold(fighter, {.ahead = 450, .airborne = true, .pose = 7});
    // Variant 2 marks the handover; SpinGrabAction treats it as unreachable, because the air state
    // runs from here on.
    action->variant = 2;
    RequestActionB(ACT_AIRBORNE, fighter);
}

// Variant 1: one part a frame; a part that ends hands the frame to the next.
void GrabSequence(Fighter* fighter, ActionBlock* action, const SpinGrab& grab) {
    bool first = false;
    if (action->step == GRAB_HOLD_PART) {
        // The connect's frame was the hold's tick 0.
        first = action->locals[0] == 0 && action->tick == 0;
        // The tick of -1 lets the rise's CountFirst advance land on its tick 0 on this same frame.
        if (CountFirst(*grab.hold, action)) {
            StartPart(action, GRAB_RISE_PART);
            action->tick = -1;  // the rise's first frame is its tick 0
        }
    }
    if (action->step == GRAB_RISE_PART && CountFirst(JEM_GRAB_RISE, action))
        StartPart(action, GRAB_SPIN_PART);
    // The floor test comes before the frame's part runs, so the frame jem lands on is already the
    // slam.
    if (action->step == GRAB_SPIN_PART && fighter->y == STAGE_FLOOR) StartPart(action, GRAB_SLAM_PART);
    // Every part of the sequence is invulnerable and keeps the cancel window closed.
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
            Unreachable();
            break;
    }
}

void SpinGrabAction(Fighter* fighter, ActionBlock* action, const SpinGrab& grab) {
    // The variant is 0 for the attempt and 1 for the sequence, which GrabConnect sets.
    switch (action->variant) {
        case 0:
            GrabAttempt(fighter, action, grab);
            break;
        case 1:
            GrabSequence(fighter, action, grab);
            break;
        default:
            Unreachable();  // the slam hands over to the air state
            break;
    }
}

void GrabConnect(Fighter* thrower, int32_t action, int32_t priority) {
    // Switching to variant 1 makes the thrower's next frames run GrabSequence from the hold. The
    // throw is set up so that it cannot be escaped.
    thrower->action.variant = 1;
    StartThrow(thrower, {.wallLimit = GRAB_LIMIT,
                         .toFloor = true,
                         .picture = JEM_GRAB_POSE,
                         .priority = priority,
                         .action = action,
                         .escapable = false});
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
    GrabConnect(fighter, ACT_SPECIAL3_LIGHT, PRIORITY_SPECIAL);
}

void JemGrabConnectHeavy(Fighter* fighter) {
    GrabConnect(fighter, ACT_SPECIAL3_HEAVY, PRIORITY_SPECIAL);
}

void JemGrabConnectGauge(Fighter* fighter) {
    // The gauge connect starts the throw at the gauge priority; the light and heavy connects use
    // the special priority.
    GrabConnect(fighter, ACT_SPECIAL3_GAUGE, PRIORITY_GAUGE);
}
