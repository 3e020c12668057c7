// kub's special moves: the ally call (95, 97, 99), the rising rush (101, 103, 105) and the jump
// and dive (107, 109, 111). Within a family one routine serves all three versions by the variant
// the start hook set: 1 light, 2 heavy, 3 the gauge version.
#include <algorithm>

#include "fighters/families/tap_defence/tap_defence_family.h"
#include "fighters/kub/kub.h"
#include "fighters/kub/kub_moves.h"
#include "fighters/toolkit/attack.h"
#include "fighters/toolkit/gauge_moves.h"

using namespace kub_moves;

namespace {

// Action variants as the start hook sets them. Each per-variant table below is indexed by variant
// - 1, so 1 picks the first entry and 3 the last.
constexpr int32_t VARIANT_LIGHT = 1;
constexpr int32_t VARIANT_HEAVY = 2;
constexpr int32_t VARIANT_GAUGE = 3;
// Super gauge added on the first frame of a light or heavy version; the gauge versions add none
// and turn on the afterimage instead.
constexpr uint16_t SPECIAL_GAUGE_GAIN = 25;
// Frames per picture in the numbered runs: a sub-step is frames / 3, so frame 7 of a phase shows
// sub-step 2.
constexpr int32_t SUB_STEP_FRAMES = 3;

// The cancel slots most attacks here carry; the gauge rush's ground hit alone opens {17, 19}
// through OpenSlots.
constexpr SlotValues CANCELS_17_19 = OpenSlotRange(17, 19);

// Stagger standing, stun crouching, launch in the air: the usual reactions of a strong hit.
constexpr Reactions USUAL_STRONG = {{9, 6, 6, 2}, {10, 6, 6, 2}, {14, 6, 4, 2}};

// Attack is taken by value, so these return altered copies and a table entry can reuse a base
// attack at compile time.
constexpr Attack WithClass(Attack attack, int32_t attackClass) {
    attack.attackClass = attackClass;
    return attack;
}
constexpr Attack WithReactions(Attack attack, Reactions reactions) {
    attack.reactions = reactions;
    return attack;
}

// The flash of a gauge version: both fighters and their objects stand still for 60 frames from
// the next one, kub included, and kub's action then goes on where it stopped.
constexpr GaugeFlash GAUGE_FLASH = MoveFlash(FlashMove::GAUGE_SPECIAL, 1000, KUB_CUT_IN);

// Picture number `by` of a run whose sprites and box sets count up together: Offset(201, 194, 2)
// gives {203, 196}.
Picture Offset(uint16_t sprite, uint16_t box, int32_t by) {
    return Picture{static_cast<uint16_t>(sprite + by), static_cast<uint16_t>(box + by)};
}

// Every caller indexes a three-entry table with variant - 1, so a value outside 1..3 is reported
// as unreachable and the light version is used to keep the index in range.
int32_t Variant(const ActionBlock* action) {
    if (action->variant < VARIANT_LIGHT || action->variant > VARIANT_GAUGE) {
        Unreachable();
        return VARIANT_LIGHT;
    }
    return action->variant;
}

// A phase that expects a flight can find it cut short by the floor: the air state's landing.
void LandedEarly(Fighter* fighter) {
    // The gauge versions turn the afterimage on, so it is switched off before the air state's
    // landing takes over.
    AfterimageOff(fighter);
    KubLandFromAir(fighter);
}

// ---- the ally call -------------------------------------------------------------------------------

struct AllyCall {
    // Passed to SpawnAlly; the kinds 2, 3 and 4 are the runner kinds the object scripts are
    // ordered by.
    int32_t kind;
    // Offset handed to RequestVoice when the wait of phase 0 ends.
    int32_t voice;
    // Phase 1 ends on the call that brings its counter to this value; in the gauge version that
    // count includes the flash frame.
    int32_t callFrames;  // phase 1
};
// Frames of phase 0 before the voice, the sound and the switch to phase 1.
constexpr int32_t ALLY_WAIT_FRAMES = 5;
// The gauge call lasts only 5 frames in phase 1, against 29 for the light and 54 for the heavy
// call.
constexpr AllyCall ALLY_CALLS[3] = {{.kind = 2, .voice = 0, .callFrames = 29},
                                    {.kind = 3, .voice = 0, .callFrames = 54},
                                    {.kind = 4, .voice = 1, .callFrames = 5}};

// Phase 0 shows the first call picture for 5 frames; phase 1 spawns the ally once and holds the
// second picture until callFrames. Stop, standing posture and cleared attack flags are set on
// every frame, since the move never hits itself.
void CallAlly(BattleRecord* battle, Fighter* fighter, ActionBlock* action, int32_t variant) {
    const AllyCall& call = ALLY_CALLS[variant - 1];
    const bool gauge = variant == VARIANT_GAUGE;
    Phase phase = PhaseOf(action);
    DeclareStop(fighter);
    PostureStanding(fighter);
    SetAttackFlags(fighter, 0);
    if (phase.index == 0) {
        // Start-of-move work runs only on the first frame of phase 0.
        if (phase.frames == 0) {
            if (gauge) {
                AfterimageOn(fighter, 4);
            } else {
                AddSuperGauge(fighter, SPECIAL_GAUGE_GAIN);
            }
            ReversalNotice(fighter, action);
        }
        Show(fighter, KUB_ALLY_CALL[0]);
        // In the gauge version the first two defence flags are raised during the wait only; phase
        // 1 declares them 0 in every version.
        DeclareDefence(fighter, gauge ? 1 : 0, gauge ? 1 : 0, 1, 1);
        WindowClosed(fighter);
        phase.frames += 1;
        // Phase 1 starts counting from 0 on the next call, which the spawn test below relies on.
        if (phase.frames == ALLY_WAIT_FRAMES) {
            RequestVoice(fighter, 3, call.voice, 100);
            PlayBattleSound(16);
            NextPhase(phase);
        }
        return;
    }
    // The gauge version flashes first and calls its ally a frame later.
    if (gauge && phase.frames == 0) DeclareGaugeFlash(fighter, GAUGE_FLASH);
    // Frame 0 for light and heavy, frame 1 for the gauge version (the frame after the flash), so
    // the ally is spawned exactly once.
    if (phase.frames == (gauge ? 1 : 0)) {
        // The ally runs in from 80 pixels outside the screen, behind kub.
        const int16_t x =
            static_cast<int16_t>(battle->cameraX * 10 + 3200 - fighter->facing * KUB_ALLY_ENTRY_BEHIND);
        SpawnAlly(fighter, call.kind, x);
    }
    Show(fighter, KUB_ALLY_CALL[1]);
    DeclareDefence(fighter, 0, 0, 1, 1);
    phase.frames += 1;
    // Light example: counter goes 1 to 29 over phase 1, so ends is true on the 29th call; only the
    // gauge version has an afterimage to switch off.
    const bool ends = phase.frames == call.callFrames;
    if (ends && gauge) AfterimageOff(fighter);
    EndOrClose(fighter, ends);
}

// ---- the rising rush -----------------------------------------------------------------------------

enum RushPhase { RUSH_GROUND, RUSH_RISE, RUSH_FLIGHT, RUSH_FINISH };
// One ground cycle is five 3-frame sub-steps, pictures 201 to 205 over box sets 194 to 198.
constexpr int32_t RUSH_CYCLE_FRAMES = 5 * SUB_STEP_FRAMES;
// Two sub-steps, pictures 206 and 207.
constexpr int32_t RUSH_RISE_FRAMES = 2 * SUB_STEP_FRAMES;
// Nine sub-steps, pictures 161 to 169.
constexpr int32_t RUSH_FINISH_FRAMES = 9 * SUB_STEP_FRAMES;
// Negative vertical speed is upward. Below -59 the flight hits; from -39 up it ends; in between it
// shows the fall picture without hitting.
constexpr int32_t FLIGHT_HIT_EVERY = 5;
constexpr int16_t FLIGHT_HITS_WHILE_BELOW = -59;  // vertical speed
constexpr int16_t FLIGHT_ENDS_AT = -39;

// The light rush's ground hit; the heavy version reuses it with different reactions.
constexpr Attack RUSH_HIT = {.attackClass = ATTACK_SPECIAL,
                             .damage = 300,
                             .level = 6,
                             .spark = 15,
                             .reactions = AllThree({14, 6, 4, 2}),
                             .cancels = CANCELS_17_19};
constexpr Attack RUSH_GAUGE_HIT = {.attackClass = ATTACK_GAUGE,
                                   .damage = 300,
                                   .level = 6,
                                   .spark = 15,
                                   .reactions = USUAL_STRONG,
                                   .cancels = OpenSlots({17, 19})};
constexpr Attack RISE_HIT = {.attackClass = ATTACK_SPECIAL,
                             .damage = 500,
                             .level = 6,
                             .spark = 10,
                             .reactions = AllThree({14, 6, 4, 2}),
                             .cancels = CANCELS_17_19};
constexpr Attack FLIGHT_HIT = {.attackClass = ATTACK_SPECIAL,
                               .damage = 300,
                               .level = 6,
                               .spark = 10,
                               .reactions = AllThree({14, 6, 6, 2}),
                               .cancels = CANCELS_17_19};
// Declared only by the gauge rush's last blow.
constexpr Attack FINISH_HIT = {.attackClass = ATTACK_GAUGE,
                               .damage = 1200,
                               .level = 6,
                               .spark = 10,
                               .reactions = AllThree({24, 6, 4, 3}),
                               .cancels = CANCELS_17_19};

// Everything that differs between the three rushes, read by every rush phase through
// RUSHES[variant - 1].
struct Rush {
    // Light and heavy have one cycle, so for them only entry 0 is ever read.
    Attack cycleHits[3];  // the first frame of each cycle on the ground
    int32_t cycles;
    int32_t voice;
    // Light 2 covers sub-steps 0 and 1 of the first cycle; heavy 5 covers the whole first cycle.
    int32_t invulnerableSubSteps;  // of the first cycle; sub-step 0 of every cycle always is
    // Initial vertical speed of the ballistic rise: the heavy and gauge rushes rise faster.
    int16_t riseDy;
    Attack rise;
    Attack flight;
};
constexpr Rush RUSHES[3] = {
    {.cycleHits = {RUSH_HIT},
     .cycles = 1,
     .voice = 6,
     .invulnerableSubSteps = 2,
     .riseDy = -100,
     .rise = RISE_HIT,
     .flight = FLIGHT_HIT},
    {.cycleHits = {WithReactions(RUSH_HIT, AllThree({14, 6, 6, 2}))},
     .cycles = 1,
     .voice = 6,
     .invulnerableSubSteps = 5,
     .riseDy = -180,
     .rise = RISE_HIT,
     .flight = FLIGHT_HIT},
    {.cycleHits = {RUSH_GAUGE_HIT, RUSH_GAUGE_HIT, WithReactions(RUSH_GAUGE_HIT, AllThree({14, 6, 6, 3}))},
     .cycles = 3,
     .voice = 8,
     .invulnerableSubSteps = 2,
     .riseDy = -180,
     .rise = WithClass(RISE_HIT, ATTACK_GAUGE),
     .flight = WithReactions(WithClass(FLIGHT_HIT, ATTACK_GAUGE), AllThree({14, 6, 4, 2}))},
};

// The counter runs across all cycles: frame 17 gives cycle 17 / 15 = 1 and sub-step (17 % 15) / 3
// = 0.
void RushGround(Fighter* fighter, ActionBlock* action, int32_t variant, const Rush& rush) {
    Phase phase = PhaseOf(action);
    const int32_t cycle = phase.frames / RUSH_CYCLE_FRAMES;
    const int32_t subStep = phase.frames % RUSH_CYCLE_FRAMES / SUB_STEP_FRAMES;
    const bool gauge = variant == VARIANT_GAUGE;
    if (phase.frames == 0) {
        if (!gauge) AddSuperGauge(fighter, SPECIAL_GAUGE_GAIN);
        SetStocks(fighter, 0, 0, 0, 0);
        if (gauge) AfterimageOn(fighter, 4);
        // Voice is rush.voice or rush.voice + 1, chosen at random.
        RequestVoice(fighter, 3, rush.voice + GameRandom() % 2, 100);
        ReversalNotice(fighter, action);
    }
    // The first frame of each cycle declares that cycle's hit, so the gauge rush declares three
    // hits on frames 0, 15 and 30.
    if (phase.frames % RUSH_CYCLE_FRAMES == 0) {
        DeclareAttack(fighter, rush.cycleHits[cycle]);
        PlayBattleSound(17);
    }
    // The flash comes two frames after the first hit is declared.
    if (gauge && phase.frames == 2) DeclareGaugeFlash(fighter, GAUGE_FLASH);
    // Forward step speed grows with the variant: 30, 45 or 60 times facing.
    SetMotion(fighter, static_cast<int16_t>(fighter->facing * 15 * (variant + 1)), 0, 1, 0, MOTION_STEP);
    PostureStanding(fighter);
    Show(fighter, Offset(KUB_RUSH_SPRITE, KUB_RUSH_BOX, subStep));
    // Only sub-step 1 of each cycle can hit, and it is guarded mid.
    SetAttackFlags(fighter, subStep == 1 ? HITS_MID : 0);
    const bool invulnerable = subStep == 0 || (cycle == 0 && subStep < rush.invulnerableSubSteps);
    DeclareDefence(fighter, invulnerable ? 1 : 0, invulnerable ? 1 : 0, 1, 1);
    WindowClosed(fighter);
    phase.frames += 1;
    // The ground phase lasts 15 frames for light and heavy and 45 for the gauge rush.
    if (phase.frames == rush.cycles * RUSH_CYCLE_FRAMES) NextPhase(phase);
}

// Frame 0 launches the ballistic rise; later frames check the motion still runs, and a landing
// before the 6 frames are over ends in the air state's landing.
void RushRise(Fighter* fighter, ActionBlock* action, const Rush& rush) {
    Phase phase = PhaseOf(action);
    if (phase.frames == 0) {
        DeclareAttack(fighter, rush.rise);
        SetMotion(fighter, static_cast<int16_t>(fighter->facing * 30), rush.riseDy, 0, 5, MOTION_BALLISTIC);
    } else if (!MotionRuns(fighter)) {
        LandedEarly(fighter);
        return;
    }
    PostureAirborne(fighter);
    // Frames 0 to 2 show picture 206, frames 3 to 5 picture 207.
    Show(fighter, Offset(KUB_RISE_SPRITE, KUB_RISE_BOX, phase.frames / SUB_STEP_FRAMES));
    SetAttackFlags(fighter, HITS_ANY_GUARD);
    DeclareDefence(fighter, 0, 0, 1, 1);
    WindowClosed(fighter);
    phase.frames += 1;
    if (phase.frames == RUSH_RISE_FRAMES) NextPhase(phase);
}

// The flight: while it rises fast a new hit every 5 frames. Once it slows, the light and heavy
// rushes fall as from a forward jump; the gauge rush goes on to its last blow (true).
bool RushFlight(Fighter* fighter, ActionBlock* action, int32_t variant, const Rush& rush) {
    Phase phase = PhaseOf(action);
    // Checked before anything else, so a landing ends the flight on the same frame whatever the
    // speed.
    if (!MotionRuns(fighter)) {
        LandedEarly(fighter);
        return false;
    }
    const int16_t dy = fighter->motion.dy;
    // The gauge rush moves to the finish phase and returns true so the caller runs RushFinish's
    // first frame this same frame.
    if (dy >= FLIGHT_ENDS_AT && variant == VARIANT_GAUGE) {
        NextPhase(phase);
        return true;
    }
    PostureAirborne(fighter);
    DeclareDefence(fighter, 0, 1, 0, 1);
    if (dy >= FLIGHT_ENDS_AT) {
        // The light and heavy rushes hand over to the air state as variant 1, so it draws their
        // fall from its row for variant 1.
        action->variant = 1;
        Show(fighter, KUB_FLIGHT_FALL);
        SetAttackFlags(fighter, 0);
        WindowClosed(fighter);
        RequestActionB(ACT_AIRBORNE, fighter);
        return false;
    }
    WindowClosed(fighter);
    if (dy < FLIGHT_HITS_WHILE_BELOW) {
        // Frames 0 to 4 declare one hit and show picture 0, frames 5 to 9 declare the next and
        // show picture 1, and so on.
        if (phase.frames % FLIGHT_HIT_EVERY == 0) DeclareAttack(fighter, rush.flight);
        Show(fighter, KUB_FLIGHT_HIT[phase.frames / FLIGHT_HIT_EVERY % 2]);
        SetAttackFlags(fighter, HITS_ANY_GUARD);
    } else {
        Show(fighter, KUB_FLIGHT_FALL);
        SetAttackFlags(fighter, 0);
    }
    phase.frames += 1;
    return false;
}

// 27 frames of the last blow, hitting only airborne opponents in sub-steps 4 and 5 (frames 12 to
// 17); a landing first ends the action through the air state's landing.
void RushFinish(Fighter* fighter, ActionBlock* action) {
    Phase phase = PhaseOf(action);
    if (!MotionRuns(fighter)) {
        LandedEarly(fighter);
        return;
    }
    const int32_t subStep = phase.frames / SUB_STEP_FRAMES;
    if (phase.frames == 0) {
        DeclareAttack(fighter, FINISH_HIT);
        PlayBattleSound(15);
    }
    PostureAirborne(fighter);
    Show(fighter, Offset(KUB_FINISH_SPRITE, KUB_FINISH_BOX, subStep));
    SetAttackFlags(fighter, subStep == 4 || subStep == 5 ? HITS_AIR : 0);
    DeclareDefence(fighter, 0, 1, 0, 1);
    phase.frames += 1;
    if (phase.frames == RUSH_FINISH_FRAMES) {
        AfterimageOff(fighter);
        // Same handover as the light and heavy flight: variant 1 for the air state, with the air
        // window opened on this last frame.
        action->variant = 1;
        WindowAir(fighter);
        RequestActionB(ACT_AIRBORNE, fighter);
    } else {
        WindowClosed(fighter);
    }
}

// ---- the jump and dive ---------------------------------------------------------------------------

enum DivePhase { DIVE_CROUCH, DIVE_JUMP, DIVE_DIVE, DIVE_LANDING, DIVE_SLIDE, DIVE_HOP, DIVE_BLOW };
// Frames the dive crouches before jumping; the gauge flash is declared on the last of them.
constexpr int32_t DIVE_CROUCH_FRAMES = 5;
constexpr int32_t DIVE_LANDING_END = 8 * SUB_STEP_FRAMES + 2;  // ends on the second frame of sub-step 8
constexpr int32_t DIVE_SLIDE_FRAMES = 5;
// The gauge dive's hop and last blow change picture every 5 frames rather than every 3.
constexpr int32_t FOLLOW_SUB_STEP_FRAMES = 5;
constexpr int32_t DIVE_HOP_PICTURES = 6;
constexpr int32_t DIVE_BLOW_FRAMES = 5 * FOLLOW_SUB_STEP_FRAMES;

// Indexed by variant - 1 and declared once on the crouch's first frame; the later dive phases
// switch only the attack flags on and off.
constexpr Attack DIVE_HITS[3] = {
    {.attackClass = ATTACK_SPECIAL,
     .damage = 800,
     .level = 5,
     .spark = 10,
     .reactions = AllThree({24, 5, 3, 3}),
     .cancels = CANCELS_17_19},
    {.attackClass = ATTACK_SPECIAL,
     .damage = 1500,
     .level = 6,
     .spark = 10,
     .reactions = AllThree({24, 6, 3, 3}),
     .cancels = CANCELS_17_19},
    {.attackClass = ATTACK_GAUGE,
     .damage = 700,
     .level = 6,
     .spark = 10,
     .reactions = USUAL_STRONG,
     .cancels = CANCELS_17_19},
};
// The gauge dive's ground follow-up: the low slide, the hop, the last blow.
constexpr Attack FOLLOW_HIT = {.attackClass = ATTACK_GAUGE,
                               .damage = 700,
                               .level = 6,
                               .spark = 15,
                               .reactions = USUAL_STRONG,
                               .cancels = CANCELS_17_19};
// The gauge dive's last blow, the only attack here at level 4.
constexpr Attack BLOW_HIT = {.attackClass = ATTACK_GAUGE,
                             .damage = 700,
                             .level = 4,
                             .spark = 14,
                             .reactions = AllThree({19, 4, 4, 3}),
                             .cancels = CANCELS_17_19};

// The dive's defence: strike and air-throw invulnerable in the gauge version.
void DiveDefence(Fighter* fighter, int32_t variant) {
    const uint16_t gauge = variant == VARIANT_GAUGE ? 1 : 0;
    DeclareDefence(fighter, gauge, 1, gauge, 1);
}

// Voice is 13 or 14 for the gauge version and 10, 11 or 12 otherwise, chosen at random.
void DiveCrouch(Fighter* fighter, ActionBlock* action, int32_t variant) {
    Phase phase = PhaseOf(action);
    const bool gauge = variant == VARIANT_GAUGE;
    if (phase.frames == 0) {
        if (gauge) {
            AfterimageOn(fighter, 4);
            RequestVoice(fighter, 3, 13 + GameRandom() % 2, 100);
        } else {
            AddSuperGauge(fighter, SPECIAL_GAUGE_GAIN);
            RequestVoice(fighter, 3, 10 + GameRandom() % 3, 100);
        }
        DeclareAttack(fighter, DIVE_HITS[variant - 1]);
        ReversalNotice(fighter, action);
    }
    DeclareStop(fighter);
    PostureAirborne(fighter);
    Show(fighter, KUB_DIVE_CROUCH);
    SetAttackFlags(fighter, 0);
    DiveDefence(fighter, variant);
    WindowClosed(fighter);
    phase.frames += 1;
    if (phase.frames == DIVE_CROUCH_FRAMES) {
        if (gauge) DeclareGaugeFlash(fighter, GAUGE_FLASH);
        NextPhase(phase);
    }
}

// The jump: true once the vertical speed has turned positive (the dive starts this frame).
bool DiveJump(Fighter* fighter, ActionBlock* action, int32_t variant) {
    Phase phase = PhaseOf(action);
    if (phase.frames == 0) {
        SetMotion(fighter, static_cast<int16_t>(fighter->facing * 30 * variant),
                  static_cast<int16_t>(-70 - 10 * variant), 0, 6, MOTION_BALLISTIC);
    } else if (fighter->motion.dy > 0) {
        NextPhase(phase);
        return true;
    }
    PostureAirborne(fighter);
    Show(fighter, KUB_DIVE_JUMP);
    SetAttackFlags(fighter, 0);
    DiveDefence(fighter, variant);
    WindowClosed(fighter);
    phase.frames += 1;
    return false;
}

// The dive: true once it has landed (the landing starts this frame).
bool DiveDive(Fighter* fighter, ActionBlock* action, int32_t variant) {
    Phase phase = PhaseOf(action);
    if (!MotionRuns(fighter)) {
        NextPhase(phase);
        return true;
    }
    if (phase.frames == 0) PlayBattleSound(15);
    // The picture advances every variant + 1 frames and holds the last one: heavy frame 7 shows 7
    // / 3 = 2; the light dive reaches picture 4 by frame 8.
    const int32_t picture = std::min(phase.frames / (variant + 1), KUB_DIVE_PICTURES - 1);
    PostureAirborne(fighter);
    Show(fighter, Offset(KUB_DIVE_SPRITE, KUB_DIVE_BOX, picture));
    // The dive comes from above: guarded standing only.
    SetAttackFlags(fighter, picture >= 1 ? HITS_OVERHEAD : 0);
    DiveDefence(fighter, variant);
    WindowClosed(fighter);
    phase.frames += 1;
    return false;
}

// The landing: true when the gauge version goes on to its slide (it starts this frame).
bool DiveLanding(Fighter* fighter, ActionBlock* action, int32_t variant) {
    Phase phase = PhaseOf(action);
    if (variant == VARIANT_GAUGE && phase.frames == 1) {
        NextPhase(phase);
        return true;
    }
    const int32_t subStep = phase.frames / SUB_STEP_FRAMES;
    DeclareStop(fighter);
    PostureStanding(fighter);
    Show(fighter, Offset(KUB_DIVE_LANDING_SPRITE, KUB_DIVE_LANDING_BOX, subStep));
    SetAttackFlags(fighter, subStep == 0 ? HITS_OVERHEAD : 0);
    DeclareDefence(fighter, 0, 0, 1, subStep == 0 ? 1 : 0);
    phase.frames += 1;
    EndOrClose(fighter, phase.frames == DIVE_LANDING_END);
    return false;
}

// Five frames of a fast crouching step (120 times facing) that hits low, after which the hop
// starts on the next call.
void DiveSlide(Fighter* fighter, ActionBlock* action) {
    Phase phase = PhaseOf(action);
    if (phase.frames == 0) {
        DeclareAttack(fighter, FOLLOW_HIT);
        PlayBattleSound(18);
    }
    SetMotion(fighter, static_cast<int16_t>(fighter->facing * 120), 0, 1, 0, MOTION_STEP);
    PostureCrouching(fighter);
    Show(fighter, KUB_DIVE_SLIDE);
    SetAttackFlags(fighter, HITS_LOW);
    DeclareDefence(fighter, 0, 0, 1, 1);
    WindowClosed(fighter);
    phase.frames += 1;
    if (phase.frames == DIVE_SLIDE_FRAMES) NextPhase(phase);
}

// The hop: true once it has landed (the last blow starts this frame).
bool DiveHop(Fighter* fighter, ActionBlock* action) {
    Phase phase = PhaseOf(action);
    if (phase.frames == 0) {
        DeclareAttack(fighter, FOLLOW_HIT);
        SetMotion(fighter, static_cast<int16_t>(fighter->facing * 60), -80, 0, 5, MOTION_BALLISTIC);
    } else if (!MotionRuns(fighter)) {
        NextPhase(phase);
        return true;
    }
    // Pictures change every 5 frames and hold the sixth until landing; the sound plays at frame
    // 15, as sub-step 3 begins hitting airborne opponents.
    const int32_t subStep = std::min(phase.frames / FOLLOW_SUB_STEP_FRAMES, DIVE_HOP_PICTURES - 1);
    if (phase.frames == 3 * FOLLOW_SUB_STEP_FRAMES) PlayBattleSound(18);
    PostureAirborne(fighter);
    Show(fighter, Offset(KUB_DIVE_HOP_SPRITE, KUB_DIVE_HOP_BOX, subStep));
    SetAttackFlags(fighter, subStep == 3 || subStep == 4 ? HITS_AIR : 0);
    DeclareDefence(fighter, 0, 1, 0, 1);
    WindowClosed(fighter);
    phase.frames += 1;
    return false;
}

// 25 frames in five sub-steps; the overhead hit is live in sub-steps 1 and 2 (frames 5 to 14) and
// the sound plays as it begins.
void DiveBlow(Fighter* fighter, ActionBlock* action) {
    Phase phase = PhaseOf(action);
    const int32_t subStep = phase.frames / FOLLOW_SUB_STEP_FRAMES;
    if (phase.frames == 0) DeclareAttack(fighter, BLOW_HIT);
    if (phase.frames == FOLLOW_SUB_STEP_FRAMES) PlayBattleSound(17);
    SetMotion(fighter, static_cast<int16_t>(fighter->facing * 40), 0, 1, 0, MOTION_STEP);
    PostureStanding(fighter);
    Show(fighter, Offset(KUB_DIVE_BLOW_SPRITE, KUB_DIVE_BLOW_BOX, subStep));
    SetAttackFlags(fighter, subStep == 1 || subStep == 2 ? HITS_OVERHEAD : 0);
    // The last defence flag is kept through sub-step 2 and dropped for the final two sub-steps.
    DeclareDefence(fighter, 0, 0, 1, subStep < 3 ? 1 : 0);
    phase.frames += 1;
    const bool ends = phase.frames == DIVE_BLOW_FRAMES;
    if (ends) AfterimageOff(fighter);
    EndOrClose(fighter, ends);
}

}  // namespace

// The only entry point that takes the battle record, since the ally's spawn position is worked out
// from the camera.
void KubSpecial1(BattleRecord* battle, Fighter* fighter, ActionBlock* action) {
    CallAlly(battle, fighter, action, Variant(action));
}

void KubSpecial2(Fighter* fighter, ActionBlock* action) {
    const int32_t variant = Variant(action);
    const Rush& rush = RUSHES[variant - 1];
    // The step is the phase index NextPhase advances; only the flight can finish early and run the
    // next phase in the same frame.
    switch (action->step) {
        case RUSH_GROUND:
            RushGround(fighter, action, variant, rush);
            break;
        case RUSH_RISE:
            RushRise(fighter, action, rush);
            break;
        case RUSH_FLIGHT:
            if (RushFlight(fighter, action, variant, rush)) RushFinish(fighter, action);
            break;
        case RUSH_FINISH:
            RushFinish(fighter, action);
            break;
        default:
            Unreachable();
            break;
    }
}

void KubSpecial3(Fighter* fighter, ActionBlock* action) {
    const int32_t variant = Variant(action);
    // A phase that ends in the middle of a frame hands the rest of the frame to the next one.
    switch (action->step) {
        // The crouch and the slide never fall through: their next phase starts on the next call.
        case DIVE_CROUCH:
            DiveCrouch(fighter, action, variant);
            break;
        case DIVE_JUMP:
            if (!DiveJump(fighter, action, variant)) break;
            [[fallthrough]];
        case DIVE_DIVE:
            if (!DiveDive(fighter, action, variant)) break;
            [[fallthrough]];
        case DIVE_LANDING:
            if (!DiveLanding(fighter, action, variant)) break;
            [[fallthrough]];
        case DIVE_SLIDE:
            DiveSlide(fighter, action);
            break;
        case DIVE_HOP:
            if (!DiveHop(fighter, action)) break;
            [[fallthrough]];
        case DIVE_BLOW:
            DiveBlow(fighter, action);
            break;
        default:
            Unreachable();
            break;
    }
}
