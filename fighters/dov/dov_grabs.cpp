// Dov's grab strikes (421: 101, 103, 105) and the leap with its command grab (111): the strike or
// leap, then, once the grab lands (events 45, 46, 47, 50), the continuation's phases, each a
// picture of dov, a hold of the victim and perhaps a hit.
#include "fighters/dov/dov_specials.h"

namespace {

// Variant 0 runs the strike, or the leap for 111. StartContinuation sets the variant to 1, and
// from then on it counts phases, with the phase index being variant - 1.
constexpr int32_t VARIANT_STRIKE = 0;
// This is the default phase length; every phase uses it except AFTER_LIGHT's last one, which has 4
// frames.
constexpr int32_t PHASE_FRAMES = 5;
// The box set for every continuation phase drawn by DovGrabContinuation and for the landing
// pictures of events 45, 46 and 47.
constexpr uint16_t GRAB_BOX = 267;
// A wallLimit of 0 means no wall rule: GrabberFrame then stops Dov on the spot instead of calling
// KeepOffWall.
constexpr int16_t NO_WALL_RULE = 0;

// ---- the strikes ------------------------------------------------------------------------------------

struct GrabStrike {
    FrameScript script;
    bool gaugeMove;  // 105: no gain, the flash on step 2 and the trail, its own defence
    int32_t attackClass;
    int32_t flags;
    int32_t onHitEvent;
    VoiceRoll voice;
    // The step on whose first tick battle sound 18 plays: 2 for the light and heavy strikes, 3 for
    // the gauge strike.
    int8_t soundStep;
    // Steps below this value are counter-hit. A value of 6 covers steps 0 to 5, through both
    // active steps; the gauge strike's 7 adds one more step.
    int8_t counterHitBelow;
};

// 42 frames in all. The active steps 4 and 5 begin at frame 13 (5 + 2 + 3 + 3) and last 6 frames,
// and the final step holds for 20.
constexpr ScriptStep STRIKE_LIGHT[] = {{5, 187, 241}, {2, 188, 242}, {3, 189, 243}, {3, 190, 244},
                                       {3, 191, 245}, {3, 192, 246}, {3, 198, 247}, {20, 199, 248}};
// 45 frames in all; the active steps again begin at frame 13 (4 + 3 + 3 + 3).
constexpr ScriptStep STRIKE_HEAVY[] = {{4, 200, 249}, {3, 201, 250}, {3, 202, 251},
                                       {3, 203, 252}, {3, 204, 253}, {3, 205, 254},
                                       {3, 211, 255}, {3, 212, 256}, {20, 213, 257}};
// 41 frames in all; the short first steps bring the active steps forward to frame 9 (1 + 2 + 3 +
// 3).
constexpr ScriptStep STRIKE_GAUGE[] = {{1, 200, 258}, {2, 201, 259}, {3, 202, 260},
                                       {3, 214, 261}, {3, 215, 262}, {3, 216, 263},
                                       {3, 232, 264}, {3, 212, 265}, {20, 213, 266}};
// Steps 4 and 5 are the only ones whose frames carry the strike's flags, while the attack itself
// is declared on the first frame.
constexpr int32_t STRIKE_FIRST_ACTIVE = 4;
constexpr int32_t STRIKE_LAST_ACTIVE = 5;
constexpr int32_t GAUGE_STRIKE_FLASH_STEP = 2;
// With this value, steps 0 to 2 are proof, which is frames 0 to 5 of STRIKE_GAUGE (1 + 2 + 3).
constexpr int32_t GAUGE_STRIKE_PROOF = 3;  // steps strike- and throw-invulnerable
constexpr int32_t GUARDED_LOW_OR_AIR = 646;
constexpr int32_t GUARDED_ANYHOW = 647;

constexpr GrabStrike LIGHT = {MakeScript(STRIKE_LIGHT),
                              false,
                              ATTACK_SPECIAL,
                              GUARDED_LOW_OR_AIR,
                              EVT_GRAB_45,
                              Voice(3, 39, 2, 100),
                              2,
                              6};
constexpr GrabStrike HEAVY = {
    MakeScript(STRIKE_HEAVY), false, ATTACK_SPECIAL, GUARDED_ANYHOW, EVT_GRAB_46, Voice(3, 41, 2, 100), 2, 6};
constexpr GrabStrike GAUGE = {
    MakeScript(STRIKE_GAUGE), true, ATTACK_GAUGE, GUARDED_ANYHOW, EVT_GRAB_47, Voice(3, 43, 1, 100), 3, 7};

// Any action other than the heavy or gauge 421 falls back to the light strike. ContinuationOf uses
// the same mapping, so a strike and its continuation always agree.
const GrabStrike& StrikeOf(int32_t action) {
    if (action == ACT_SPECIAL2_HEAVY) return HEAVY;
    if (action == ACT_SPECIAL2_GAUGE) return GAUGE;
    return LIGHT;
}

// The strike itself deals nothing: a landed hit raises its on-hit event, which starts the hold.
void Strike(Fighter* fighter, ActionBlock* action, const GrabStrike& move) {
    // step and tick are read before AdvanceScript at the end, so every test in this frame sees the
    // step being shown.
    const int32_t step = action->step;
    const int32_t tick = action->tick;
    // On the first frame only, the gauge strike starts its trail and gains nothing, while the
    // others add DOV_SPECIAL_GAUGE. Setting the on-hit event here is what lets a landed hit start
    // the hold.
    if (step == 0 && tick == 0) {
        if (move.gaugeMove) {
            SetAfterimage(fighter, DOV_GAUGE_TRAIL, 255);
        } else {
            AddSuperGauge(fighter, DOV_SPECIAL_GAUGE);
        }
        RequestVoiceRoll(fighter, move.voice);
        DovReversalNotice(fighter, action);
        DeclareAttack(fighter, {.attackClass = move.attackClass,
                                .damage = 0,
                                .level = 6,
                                .hitstop = 2,
                                .spark = 16,
                                .reactions = {{9, 6, 6, 2}, {10, 6, 6, 2}, {14, 6, 4, 2}}});
        SetOnHitEvent(fighter, move.onHitEvent);
    }
    // The flash falls on step 2, which is frame 3 of STRIKE_GAUGE (1 + 2).
    if (move.gaugeMove && step == GAUGE_STRIKE_FLASH_STEP && tick == 0)
        DeclareGaugeFlash(fighter, DOV_GAUGE_FLASH);
    if (step == move.soundStep && tick == 0) PlayBattleSound(18);
    DeclareStop(fighter);
    const bool counterHit = step < move.counterHitBelow;
    DovSpecialFrame(fighter, StepPicture(move.script, step), counterHit);
    // Only the gauge strike sets its own defence: both proof flags are on for steps below 3, and
    // the fourth flag follows counterHit.
    if (move.gaugeMove) {
        const uint16_t proof = step < GAUGE_STRIKE_PROOF ? 1 : 0;
        SetDefense(fighter, proof, proof, 1, counterHit ? 1 : 0, 0, 0);
    }
    // Outside steps 4 and 5 the flags are cleared, so a hit can land only in those six frames.
    SetAttackFlags(fighter, step >= STRIKE_FIRST_ACTIVE && step <= STRIKE_LAST_ACTIVE ? move.flags : 0);
    // This gets true on the script's last tick. gaugeMove is passed in the place where the
    // continuation passes endsTrail.
    DovEndOrClose(fighter, OnLastTick(move.script, step, tick), move.gaugeMove);
    AdvanceScript(move.script, &action->step, &action->tick);
}

// ---- the continuations -------------------------------------------------------------------------------

enum HoldKind : uint8_t {
    HOLD_NONE,  // the victim is reacting to the last hit on its own
    // The victim is held at the phase's HeldAt on every frame of the phase; this is the default.
    HOLD_EVERY_FRAME,
    HOLD_FIRST_FRAME,  // placed once, for the finishing hit
};
// In PhaseHitFrame, HIT_FINISH sets HITS_THROWN and HIT_BOUNCE sets HITS_HELD.
enum PhaseHit : uint8_t { HIT_NONE, HIT_BOUNCE, HIT_FINISH };

struct Phase {
    uint16_t sprite;
    HeldAt victim;
    HoldKind hold = HOLD_EVERY_FRAME;
    PhaseHit hit = HIT_NONE;
    uint16_t damage = 0;
    // Only HIT_FINISH uses this; bounce hits always take {23, 6, 4, 4}.
    Reaction finish = {14, 6, 6, 2};
    int16_t wallLimit = NO_WALL_RULE;  // the wall rule of the phase, on every frame
    bool turns = false;                // a forced turn on the phase's last frame
    // The tick counts from 0 to frames - 1 before the variant moves to the next phase.
    int8_t frames = PHASE_FRAMES;
    bool voice = false;  // 105's voice 44 on the phase's first frame
};

struct Continuation {
    // 19 is exactly AFTER_GAUGE's phase count, the longest of the three lists.
    FixedList<Phase, 19> phases;
    int32_t attackClass;
    // Passed to DovEndOrClose on the final frame; only AFTER_GAUGE, whose strike starts a trail,
    // sets it.
    bool endsTrail;
};

// Every held position is marked airborne; only ahead, dy and pose vary between callers.
constexpr HeldAt At(int16_t ahead, int16_t dy, int32_t pose) {
    return HeldAt{.ahead = ahead, .dy = dy, .airborne = true, .pose = pose};
}
// This is only ever paired with HOLD_NONE, so DovGrabContinuation never passes it to HoldAt.
constexpr HeldAt NOWHERE = {.ahead = 0};

// Six phases, 29 frames (5 × 5 + 4). Three held phases, with a turn at the end of phase 2, are
// followed by the 1000 finish in phase 3 with Dov kept off the wall at 5500, and then two phases
// with no hold.
constexpr Continuation AFTER_LIGHT = {
    .phases = {{.sprite = 192, .victim = At(2800, 0, 2)},
               {.sprite = 193, .victim = At(2600, 0, 2)},
               {.sprite = 194, .victim = At(2400, 0, 2), .turns = true},
               {.sprite = 195,
                .victim = At(2000, -1800, 10),
                .hold = HOLD_FIRST_FRAME,
                .hit = HIT_FINISH,
                .damage = 1000,
                .wallLimit = 5500},
               {.sprite = 196, .victim = NOWHERE, .hold = HOLD_NONE},
               {.sprite = 197, .victim = NOWHERE, .hold = HOLD_NONE, .frames = 4}},
    .attackClass = ATTACK_SPECIAL,
    .endsTrail = false,
};

// Six phases, 30 frames. The 1500 finish comes in the third phase, so the heavy grab holds the
// victim for only two phases before it.
constexpr Continuation AFTER_HEAVY = {
    .phases = {{.sprite = 205, .victim = At(3000, -2400, 2)},
               {.sprite = 206, .victim = At(1200, -2400, 6), .turns = true},
               {.sprite = 207,
                .victim = At(2400, 0, 10),
                .hold = HOLD_FIRST_FRAME,
                .hit = HIT_FINISH,
                .damage = 1500,
                .finish = {23, 6, 4, 4},
                .wallLimit = 5100},
               {.sprite = 208, .victim = NOWHERE, .hold = HOLD_NONE},
               {.sprite = 209, .victim = NOWHERE, .hold = HOLD_NONE},
               {.sprite = 210, .victim = NOWHERE, .hold = HOLD_NONE}},
    .attackClass = ATTACK_SPECIAL,
    .endsTrail = false,
};

// Nineteen phases, 95 frames. Three bounce hits (720, 880 and 720) land while the victim stays
// held, followed by the 1240 finish, 3560 damage in all. The turns fall at the end of phases 1, 6,
// 11 and 14.
constexpr Continuation AFTER_GAUGE = {
    .phases =
        {{.sprite = 216, .victim = At(3000, -2400, 2), .wallLimit = 4500, .voice = true},
         {.sprite = 206, .victim = At(1200, -2400, 6), .turns = true},
         {.sprite = 217, .victim = At(2600, 0, 10), .hit = HIT_BOUNCE, .damage = 720, .wallLimit = 4900},
         {.sprite = 218, .victim = At(2400, 0, 10)},
         {.sprite = 219, .victim = At(2400, -200, 10)},
         {.sprite = 220, .victim = At(3000, -1000, 10)},
         {.sprite = 221, .victim = At(2000, -2000, 10), .turns = true},
         {.sprite = 222, .victim = At(3000, 0, 10), .hit = HIT_BOUNCE, .damage = 880, .wallLimit = 4500},
         {.sprite = 223, .victim = At(3000, 0, 10)},
         {.sprite = 224, .victim = At(3000, 0, 10)},
         {.sprite = 225, .victim = At(2000, -400, 10)},
         {.sprite = 206, .victim = At(1000, -2800, 10), .turns = true},
         {.sprite = 217, .victim = At(2600, 0, 10), .hit = HIT_BOUNCE, .damage = 720},
         {.sprite = 226, .victim = At(2600, 0, 10)},
         {.sprite = 227, .victim = At(2400, 0, 10), .turns = true},
         {.sprite = 228,
          .victim = At(2000, -1800, 10),
          .hold = HOLD_FIRST_FRAME,
          .hit = HIT_FINISH,
          .damage = 1240},
         {.sprite = 229, .victim = NOWHERE, .hold = HOLD_NONE},
         {.sprite = 230, .victim = NOWHERE, .hold = HOLD_NONE},
         {.sprite = 231, .victim = NOWHERE, .hold = HOLD_NONE}},
    .attackClass = ATTACK_GAUGE,
    .endsTrail = true,
};

// This is keyed on action->current, which StartContinuation sets to the 421 action whose
// continuation should run.
const Continuation& ContinuationOf(int32_t action) {
    if (action == ACT_SPECIAL2_HEAVY) return AFTER_HEAVY;
    if (action == ACT_SPECIAL2_GAUGE) return AFTER_GAUGE;
    return AFTER_LIGHT;
}

// A held victim's frame, declared by dov: placed, shown in its pose, its window closed.
void HoldAt(Fighter* fighter, const HeldAt& at) {
    // The opponent's window is cleared on every frame the victim is placed, while the callers
    // clear Dov's own window.
    HoldVictim(fighter, at);
    WindowCleared(fighter->opponent);
}

// Dov's own frame in a continuation phase: on the spot (or kept off the wall), not pushable,
// invulnerable, the phase's picture over box set `box`.
void GrabberFrame(Fighter* fighter, uint16_t sprite, uint16_t box, int16_t wallLimit) {
    // With a wall limit, KeepOffWall handles Dov's movement for the frame; without one, Dov just
    // stops.
    if (wallLimit != NO_WALL_RULE) {
        KeepOffWall(fighter, wallLimit, true);
    } else {
        DeclareStop(fighter);
    }
    SetPosture(fighter, 0, 0, 0);
    ShowPicture(fighter, {sprite, box}, DOV_SPECIAL_PRIORITY);
    // The flags are cleared here, and because PhaseHitFrame runs after GrabberFrame, a hit frame's
    // flags overwrite this 0.
    SetAttackFlags(fighter, 0);
    DeclareInvulnerable(fighter);
}

void PhaseHitFrame(Fighter* fighter, const Phase& phase, int32_t attackClass) {
    // This is called only on a phase's first tick, so each hit is declared once.
    if (phase.hit == HIT_FINISH) {
        DeclareAttack(fighter, DovHit(attackClass, phase.damage, 2, 1, phase.finish));
        SetAttackFlags(fighter, HITS_THROWN);
    } else if (phase.hit == HIT_BOUNCE) {
        // Bounce hits always take ATTACK_GAUGE and the fixed reaction, whatever the continuation's
        // class; only AFTER_GAUGE has them.
        DeclareAttack(fighter, DovHit(ATTACK_GAUGE, phase.damage, 2, 1, {23, 6, 4, 4}));
        SetShakeY(2);
        // The effect appears 2400 ahead of Dov at Dov's height, between the 2600 and 3000 at which
        // the bounce phases hold the victim.
        SpawnEffect(6, fighter->facing, Ahead(fighter, 2400), fighter->y);
        PlayBattleSound(10);
        SetAttackFlags(fighter, HITS_HELD);
    }
}

void DovGrabContinuation(Fighter* fighter, ActionBlock* action) {
    const Continuation& continuation = ContinuationOf(action->current);
    // Variant 1 is phase 0. An index outside the list resets the variant to 1, and nothing else
    // happens this frame.
    const int32_t index = action->variant - 1;
    if (index < 0 || index >= continuation.phases.size()) {
        Unreachable();
        action->variant = 1;
        return;
    }
    const Phase& phase = continuation.phases[index];
    // first and last come from the tick: for a 5-frame phase they are ticks 0 and 4.
    const bool first = action->tick == 0;
    const bool last = action->tick == phase.frames - 1;
    // Dov's frame is drawn first so that PhaseHitFrame can replace the attack flags it clears.
    GrabberFrame(fighter, phase.sprite, GRAB_BOX, phase.wallLimit);
    if (first && phase.voice) RequestVoice(fighter, 3, 44, 100);
    if (first) PhaseHitFrame(fighter, phase, continuation.attackClass);
    // HOLD_NONE phases never hold, and HOLD_FIRST_FRAME phases hold only on tick 0, so after a
    // finish the victim reacts on its own.
    if (phase.hold == HOLD_EVERY_FRAME || (phase.hold == HOLD_FIRST_FRAME && first))
        HoldAt(fighter, phase.victim);
    // The action ends only on the last tick of the last phase. For example, AFTER_LIGHT ends on
    // tick 3 of index 5, which is frame 28 counting from 0.
    const bool ends = last && index == continuation.phases.size() - 1;
    if (last && phase.turns) ForceTurn(fighter);
    if (ends) {
        DovEndOrClose(fighter, true, continuation.endsTrail);
    } else {
        // On every other frame Dov's window is cleared instead of the action ending.
        WindowCleared(fighter);
    }
    // After phase.frames ticks, the tick resets and the variant moves to the next phase.
    action->tick += 1;
    if (action->tick >= phase.frames) {
        action->tick = 0;
        action->variant += 1;
    }
}

}  // namespace

// The grab strikes: variant 0 is the strike; from a landed grab on, the variant is the phase.
void DovGrabStrikeAction(Fighter* fighter, ActionBlock* action) {
    // This is the same variant test as DovSpecial3GaugeAction, where 0 means no grab has landed
    // yet.
    if (action->variant == VARIANT_STRIKE) {
        Strike(fighter, action, StrikeOf(action->current));
    } else {
        DovGrabContinuation(fighter, action);
    }
}

// ---- the landed grabs --------------------------------------------------------------------------------

namespace {

// What the landing of a grab declares for both fighters, before the continuation runs: dov kept
// off the wall (when it faces the near one) in the first phase's picture, the victim held.
struct GrabStart {
    int16_t wallLimit;
    Picture picture;
    int32_t action;
    HeldAt victim;
};

// Order of the landing frame: Dov's picture under the wall rule, then variant 1 so the
// continuation starts at phase 0, then Dov's action and the victim's hold, and last the victim's
// ACT_THROWN.
void StartContinuation(Fighter* fighter, const GrabStart& start) {
    GrabberFrame(fighter, start.picture.sprite, start.picture.box, start.wallLimit);
    PostureStanding(fighter);
    WindowCleared(fighter);
    fighter->action.variant = 1;
    SetAction(start.action, fighter);
    HoldAt(fighter, start.victim);
    SetAction(ACT_THROWN, fighter->opponent);
}

}  // namespace

void DovGrab45Reaction(Fighter* fighter) {
    // The landing frame matches AFTER_LIGHT's phase 0, with picture 192 and the victim 2800 ahead
    // in pose 2; only the wall limit of 4200 is its own.
    StartContinuation(fighter, {4200, {192, GRAB_BOX}, ACT_SPECIAL2_LIGHT, At(2800, 0, 2)});
}

void DovGrab46Reaction(Fighter* fighter) {
    // Picture 205 is AFTER_HEAVY's first sprite. The victim starts in pose 8 here, then takes pose
    // 2 from phase 0 on.
    StartContinuation(fighter, {4000, {205, GRAB_BOX}, ACT_SPECIAL2_HEAVY, At(3000, -2400, 8)});
}

void DovGrab47Reaction(Fighter* fighter) {
    // This uses the same victim spot as the heavy grab and AFTER_GAUGE's first sprite 216. Phase 0
    // then keeps Dov off the wall at 4500 instead of 4000.
    StartContinuation(fighter, {4000, {216, GRAB_BOX}, ACT_SPECIAL2_GAUGE, At(3000, -2400, 8)});
}

// ---- the leap and command grab (111) ----------------------------------------------------------------

namespace {

// 61 frames in all (5 + 8 × 4 + 3 × 8). The throw reach opens at step 8, frame 33, and
// invulnerability covers steps 0 to 8, which is frames 0 to 36.
constexpr ScriptStep LEAP[] = {{5, 63, 292},  {4, 40, 293},  {4, 41, 294},  {4, 42, 295},
                               {4, 43, 296},  {4, 250, 297}, {4, 186, 298}, {4, 251, 299},
                               {4, 170, 300}, {8, 265, 301}, {8, 266, 302}, {8, 267, 303}};
// 150 frames in all, every step on box set 304. Step 0 holds 30 frames, the step 7 sound plays at
// frame 85, and hit step 10 begins at frame 120.
constexpr ScriptStep GRAB[] = {{30, 170, 304}, {5, 252, 304},  {5, 253, 304},  {5, 254, 304},
                               {10, 255, 304}, {15, 256, 304}, {15, 257, 304}, {5, 258, 304},
                               {10, 259, 304}, {20, 260, 304}, {5, 261, 304},  {5, 262, 304},
                               {5, 263, 304},  {5, 264, 304},  {5, 291, 304},  {5, 289, 304}};
constexpr FrameScript LEAP_SCRIPT = MakeScript(LEAP);
constexpr FrameScript GRAB_SCRIPT = MakeScript(GRAB);
// Step 0 is 5 frames long, so the flash falls on its last tick.
constexpr int32_t LEAP_FLASH_TICK = 4;
constexpr int32_t LEAP_STEP = 1;
constexpr int32_t LEAP_THROW_STEP = 8;
constexpr int32_t LEAP_PROOF = 9;  // steps invulnerable (and counter-hit)
constexpr int16_t LEAP_RISE = -200;
constexpr int16_t LEAP_ACCEL = 20;
// The reach is 300 across and 0 up, and a catch raises event 50.
constexpr ThrowReach LEAP_REACH = {.rangeX = 300, .rangeY = 0, .event = EVT_GRAB_50};
constexpr int32_t GRAB_SOUND_STEP = 7;
constexpr int32_t GRAB_HIT_STEP = 10;
constexpr int32_t OVERLAY_FIRST_STEP = 1;
// Steps 1 to 13 each get overlay sprite 299 + (step - 1), so sprites 299 to 311.
constexpr int32_t OVERLAY_LAST_STEP = 13;
constexpr uint32_t OVERLAY_FIRST_SPRITE = 299;
// This is the same 900 ahead as DovGrab50Reaction's landing hold, with the pose left at its
// default.
constexpr HeldAt GRABBED = {.ahead = 900, .airborne = true};
// Declared once on the grab's first frame; it can land only on the frame Grab gives HITS_THROWN.
constexpr Attack GRAB_HIT = DovHit(ATTACK_GAUGE, 2800, 3, 1, {14, 6, 4, 3});

void Leap(Fighter* fighter, ActionBlock* action) {
    const int32_t step = action->step;
    const int32_t tick = action->tick;
    if (step == 0 && tick == 0) {
        SetAfterimage(fighter, DOV_GAUGE_TRAIL, 255);
        RequestVoice(fighter, 3, 48, 100);
        DovReversalNotice(fighter, action);
    }
    if (step == 0 && tick == LEAP_FLASH_TICK) DeclareGaugeFlash(fighter, DOV_GAUGE_FLASH);
    // On the launch frame, the horizontal speed is a twentieth of the gap to the opponent,
    // truncated by integer division. A gap of 4010 gives 200 and a gap of -4010 gives -200.
    if (step == LEAP_STEP && tick == 0) {
        SpawnEffect(2, fighter->facing, fighter->x, fighter->y);
        PlayBattleSound(3);
        SetMotion(fighter, static_cast<int16_t>((fighter->opponent->x - fighter->x) / 20), LEAP_RISE, 0,
                  LEAP_ACCEL, MOTION_BALLISTIC);
    } else if (!MotionRuns(fighter)) {
        DeclareStop(fighter);
    }
    if (step == LEAP_THROW_STEP && tick == 0) DeclareThrowReach(fighter, LEAP_REACH);
    // The first posture argument is 1 while the ballistic leap is running.
    SetPosture(fighter, fighter->motion.kind == MOTION_BALLISTIC ? 1 : 0, 0, 1);
    ShowStep(fighter, LEAP_SCRIPT, step, DOV_SPECIAL_PRIORITY);
    SetAttackFlags(fighter, 0);
    const uint16_t proof = step < LEAP_PROOF ? 1 : 0;
    // Steps below 9 set both proof flags and the counter-hit flag together.
    SetDefense(fighter, proof, proof, 1, proof, 0, 0);
    // A leap that reaches its last tick without a catch ends here, with the trail flag set.
    DovEndOrClose(fighter, OnLastTick(LEAP_SCRIPT, step, tick), true);
    AdvanceScript(LEAP_SCRIPT, &action->step, &action->tick);
}

void Grab(Fighter* fighter, ActionBlock* action) {
    const int32_t step = action->step;
    const int32_t tick = action->tick;
    // The 2800 hit is declared on the first frame but only carries flags on the hit frame.
    if (step == 0 && tick == 0) {
        DeclareAttack(fighter, GRAB_HIT);
        RequestVoice(fighter, 3, 49, 100);
    }
    if (step == GRAB_SOUND_STEP && tick == 0) PlayBattleSound(18);
    if (step == GRAB_HIT_STEP && tick == 0) PlayBattleSound(46);
    DeclareStop(fighter);
    PostureStanding(fighter);
    ShowStep(fighter, GRAB_SCRIPT, step, DOV_SPECIAL_PRIORITY);
    if (step >= OVERLAY_FIRST_STEP && step <= OVERLAY_LAST_STEP) {
        SetOverlaySprite(fighter, OVERLAY_FIRST_SPRITE + static_cast<uint32_t>(step - OVERLAY_FIRST_STEP), 0,
                         0, 0, 255);
    }
    // The hit frame is the last tick of step 10, which is frame 124 of the script.
    const bool hitFrame = step == GRAB_HIT_STEP && tick == ScriptStepAt(GRAB_SCRIPT, step).frames - 1;
    SetAttackFlags(fighter, hitFrame ? HITS_THROWN : 0);
    DeclareInvulnerable(fighter);
    // The victim is held through step 10, the hit frame included, and not held after that.
    if (step <= GRAB_HIT_STEP) HoldAt(fighter, GRABBED);
    DovEndOrClose(fighter, OnLastTick(GRAB_SCRIPT, step, tick), true);
    AdvanceScript(GRAB_SCRIPT, &action->step, &action->tick);
}

}  // namespace

// Variant 0 runs the leap. Once the event 50 landing sets variant 1, every later frame runs the
// grab.
void DovSpecial3GaugeAction(Fighter* fighter, ActionBlock* action) {
    if (action->variant == VARIANT_STRIKE) {
        Leap(fighter, action);
    } else {
        Grab(fighter, action);
    }
}

void DovGrab50Reaction(Fighter* fighter) {
    // Picture {170, 304} is GRAB's step 0. The 6300 wall limit applies only to this landing frame,
    // since Grab itself uses DeclareStop and has no wall rule.
    StartContinuation(fighter, {6300, {170, 304}, ACT_SPECIAL3_GAUGE, At(900, 0, 2)});
}
