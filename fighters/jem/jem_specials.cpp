// jem's strikes: the sliding rushes (95, 97), the held charge strike (99), the rising strikes
// (101, 103) and the armoured counter stance (105).
#include "fighters/jem/jem.h"
#include "fighters/jem/jem_moves.h"

using namespace jem_moves;

namespace {

// The sound at the start of the rushes' and the release's step 3 and the counter's step 3;
// RISING_SOUND below is used only by the rising strikes.
constexpr int32_t STRIKE_SOUND = 18;
constexpr int32_t RISING_SOUND = 17;
// Cancel slots 17 to 19, given to every attack declared in this file: the rushes, both releases,
// the rising strikes and the counter.
constexpr SlotValues CANCELS_17_19 = OpenSlotRange(17, 19);

// Shared by the charge, which shows it when the charge count reaches CHARGE_FLASH, and by the
// stance, which shows it at the start of step 1.
constexpr GaugeFlash FLASH = MoveFlash(FlashMove::GAUGE_SPECIAL, 1000, JEM_CUT_IN);

// Read after the hop step in RisingStrike and Counter, so posture and defense follow the motion
// the hop started rather than the step number.
bool Ballistic(const Fighter* fighter) {
    return fighter->motion.kind == MOTION_BALLISTIC;
}

// Dust behind a strike's start.
void DashDust(Fighter* fighter) {
    // Effect 4 is placed 640 units behind the fighter, because Ahead is given a negative distance,
    // and sound 7 plays with it.
    SpawnEffect(4, fighter->facing, Ahead(fighter, -640), fighter->y);
    PlayBattleSound(7);
}

// The speed is signed by facing: with speed 200 and facing -1 the slide moves at -200. The percent
// is passed through as SetMotion's fourth argument.
void Slide(Fighter* fighter, int16_t speed, int16_t percent) {
    SetMotion(fighter, static_cast<int16_t>(fighter->facing * speed), 0, percent, 0, MOTION_SLIDE);
}

// ---- the rushes ---------------------------------------------------------------------------------

struct Rush {
    // One row of rush data; RushStrike reads every field, and StrengthOf picks the row.
    const FrameScript* script;
    Attack attack;
    VoiceRoll voice;
    int16_t speed;
    int16_t percent;
};
// The light rush gives a different reaction for each of its three rows, while the heavy rush uses
// one reaction for all three through AllThree.
constexpr Rush RUSH_LIGHT = {.script = &JEM_RUSH_LIGHT,
                             .attack = {.attackClass = ATTACK_SPECIAL,
                                        .damage = 1000,
                                        .level = 6,
                                        .spark = 15,
                                        .reactions = {{8, 6, 6, 2}, {10, 6, 6, 2}, {14, 6, 4, 2}},
                                        .cancels = CANCELS_17_19},
                             .voice = {.priority = 3, .first = 0, .choices = 2, .percent = 100},
                             .speed = 200,
                             .percent = 90};
constexpr Rush RUSH_HEAVY = {.script = &JEM_RUSH_HEAVY,
                             .attack = {.attackClass = ATTACK_SPECIAL,
                                        .damage = 1440,
                                        .level = 6,
                                        .spark = 15,
                                        .reactions = AllThree({24, 6, 4, 3}),
                                        .cancels = CANCELS_17_19},
                             .voice = {.priority = 3, .first = 2, .choices = 2, .percent = 100},
                             .speed = 400,
                             .percent = 95};
// Sound at the start of step 3; attack flags on steps 4 and 5; the fourth SetDefense flag stays
// set on steps 0 to 6.
enum RushSteps : int32_t {
    RUSH_SOUND_STEP = 3,
    RUSH_ACTIVE_FIRST = 4,
    RUSH_ACTIVE_LAST = 5,
    RUSH_COUNTER_BELOW = 7
};

// The light and heavy rush, by strength.
constexpr const Rush* RUSHES[] = {&RUSH_LIGHT, &RUSH_HEAVY};

// Runs once per frame: on the first frame it sets up the attack and the slide, and on every frame
// it shows the current step, sets flags and defense, and then advances the script.
void RushStrike(Fighter* fighter, ActionBlock* action, const Rush& rush) {
    const int32_t step = action->step;
    // Gauge gain, attack, voice, slide, dust and the reversal notice happen only on the first
    // frame; later frames keep the slide going with KeepMotion.
    if (FirstFrame(action)) {
        AddSuperGauge(fighter, SPECIAL_GAIN);
        DeclareAttack(fighter, rush.attack);
        RequestVoiceRoll(fighter, rush.voice);
        Slide(fighter, rush.speed, rush.percent);
        DashDust(fighter);
        ReversalNotice(fighter, action);
    } else {
        KeepMotion(fighter);
    }
    if (StartsStep(action, RUSH_SOUND_STEP)) PlayBattleSound(STRIKE_SOUND);
    PostureStanding(fighter);
    ShowStep(fighter, *rush.script, step, PRIORITY_SPECIAL);
    // For example, step 4 or 5 sets HITS_MID, and step 3 or step 6 clears the attack flags.
    const bool active = step >= RUSH_ACTIVE_FIRST && step <= RUSH_ACTIVE_LAST;
    SetAttackFlags(fighter, active ? HITS_MID : 0);
    SetDefense(fighter, 0, 0, 1, step < RUSH_COUNTER_BELOW ? 1 : 0, 0, 0);
    // EndOrClose runs before AdvanceScript, so it sees the step and tick that were just shown.
    EndOrClose(fighter, *rush.script, step, action->tick);
    AdvanceScript(*rush.script, &action->step, &action->tick);
}

// ---- the charge strike ----------------------------------------------------------------------------

// Frames of the charge: the flash, the second voice, unguardable and strong releases, the limit.
enum ChargeFrames : int32_t {
    // All values are counts of charged frames held in locals[0], not script steps.
    CHARGE_FLASH = 5,
    CHARGE_VOICE = 60,
    CHARGE_UNGUARDABLE = 120,
    CHARGE_STRONG = 150,
    CHARGE_LIMIT = 270,
};
// The charge picture alternates every 5 frames: counts 0 to 4 show JEM_CHARGE[0], 5 to 9 show [1],
// and 10 shows [0] again.
constexpr int32_t CHARGE_PICTURE_FRAMES = 5;
constexpr Attack RELEASE = {.attackClass = ATTACK_GAUGE,
                            .damage = 2100,
                            .level = 6,
                            .spark = 15,
                            .reactions = AllThree({24, 6, 4, 3}),
                            .cancels = CANCELS_17_19};
// Used when the charge count is at least CHARGE_STRONG. It has more than twice the damage, hitstop
// 4 and a fourth reaction value of 4 instead of 3.
constexpr Attack RELEASE_STRONG = {.attackClass = ATTACK_GAUGE,
                                   .damage = 5000,
                                   .level = 6,
                                   .hitstop = 4,
                                   .spark = 15,
                                   .reactions = AllThree({24, 6, 4, 4}),
                                   .cancels = CANCELS_17_19};
enum ReleaseSteps : int32_t { RELEASE_SOUND_STEP = 3, RELEASE_COUNTER_BELOW = 7, RELEASE_ARMOUR_LAST = 8 };
// The value saved in locals[1] on the release's first frame; it chooses the script on every later
// frame.
enum ReleaseLong : int32_t { RELEASE_LONG_STEP = 30, RELEASE_LONG_STEP_STRONG = 52 };

// locals[0] counts the frames of charging. A value of 0 marks the first frame, so it must be zero
// when the action starts. Release reads it later.
void Charging(Fighter* fighter, ActionBlock* action) {
    int32_t& charged = action->locals[0];
    if (charged == 0) {
        SetAfterimage(fighter, GAUGE_AFTERIMAGE, 255);
        RequestVoiceRoll(fighter, {.priority = 4, .first = 4, .choices = 2, .percent = 100});
        ReversalNotice(fighter, action);
    }
    if (charged == CHARGE_FLASH) DeclareGaugeFlash(fighter, FLASH);
    if (charged == CHARGE_VOICE)
        RequestVoiceRoll(fighter, {.priority = 4, .first = 6, .choices = 2, .percent = 100});
    DeclareStop(fighter);
    PostureStanding(fighter);
    // Only the gauge special's slot stays open: its check sees C let go.
    SetCancelWindow(&fighter->cancelWindow, OpenSlots({CMD_GAUGE_SPECIAL}));
    ShowPicture(fighter, JEM_CHARGE[charged / CHARGE_PICTURE_FRAMES % 2], PRIORITY_GAUGE);
    SetAttackFlags(fighter, 0);
    // The first two SetDefense flags are set only for counts 0 to 5, meaning up to and including
    // the flash frame.
    const uint16_t early = charged <= CHARGE_FLASH ? 1 : 0;
    SetDefense(fighter, early, early, 1, 1, GUARDF_ARMOR, 0);
    charged += 1;
    // At 270 frames the variant becomes 1, so JemChargeStrike calls Release from the next frame
    // on, even if the charge is still held.
    if (charged == CHARGE_LIMIT) action->variant = 1;
}

void Release(Fighter* fighter, ActionBlock* action) {
    const int32_t charged = action->locals[0];
    int32_t& longStep = action->locals[1];
    // For example, 149 charged frames gives the normal release and 150 gives the strong one.
    const bool strong = charged >= CHARGE_STRONG;
    const int32_t step = action->step;
    if (FirstFrame(action)) {
        DeclareAttack(fighter, strong ? RELEASE_STRONG : RELEASE);
        // The script is chosen from this saved value rather than from the count, and the choice
        // stays fixed for the whole release.
        longStep = strong ? RELEASE_LONG_STEP_STRONG : RELEASE_LONG_STEP;
        RequestVoiceRoll(fighter, {.priority = 4, .first = 8, .choices = 2, .percent = 100});
        Slide(fighter, 500, 90);
        DashDust(fighter);
    } else {
        KeepMotion(fighter);
    }
    const FrameScript& script = longStep == RELEASE_LONG_STEP_STRONG ? JEM_RELEASE_STRONG : JEM_RELEASE;
    if (StartsStep(action, RELEASE_SOUND_STEP)) PlayBattleSound(STRIKE_SOUND);
    // Only a strong release whose attack has no hits by its last tick plays voice 10.
    const bool last = OnLastTick(script, step, action->tick);
    if (last && strong && fighter->attack.hits == 0) {
        RequestVoiceRoll(fighter, {.priority = 4, .first = 10, .choices = 2, .percent = 100});
    }
    PostureStanding(fighter);
    ShowStep(fighter, script, step, PRIORITY_GAUGE);
    // Uses the rush's active range, so the release hits on steps 4 and 5.
    const bool active = step >= RUSH_ACTIVE_FIRST && step <= RUSH_ACTIVE_LAST;
    // A count below 120 hits mid; 120 and above is unguardable. So a count of 130 is unguardable
    // but still does only 2100 damage, while 150 and above is both unguardable and strong.
    const int32_t guard = charged < CHARGE_UNGUARDABLE ? HITS_MID : static_cast<int32_t>(ATTACKF_UNGUARDABLE);
    SetAttackFlags(fighter, active ? guard : 0);
    // Armour lasts through step 8; the fourth flag is set on steps 0 to 6.
    SetDefense(fighter, 0, 0, 1, step < RELEASE_COUNTER_BELOW ? 1 : 0,
               step <= RELEASE_ARMOUR_LAST ? static_cast<uint32_t>(GUARDF_ARMOR) : 0U, 0);
    EndOrClose(fighter, script, step, action->tick, true);
    AdvanceScript(script, &action->step, &action->tick);
}

// ---- the rising strikes ---------------------------------------------------------------------------

struct Rising {
    // One row of rising strike data. The attack is built inline from the damage field, so both
    // strengths share its other values.
    const FrameScript* script;
    uint16_t damage;
    int32_t voice;
    // The vertical speed given to Hop at the start of the jump step; the heavy strike rises higher
    // with -133 than the light with -83.
    int16_t jumpDy;
    // When true, the first SetDefense flag is set on step 0 only.
    bool invulnerableStart;
};
constexpr Rising RISING_LIGHT = {
    .script = &JEM_RISING_LIGHT, .damage = 1280, .voice = 12, .jumpDy = -83, .invulnerableStart = false};
constexpr Rising RISING_HEAVY = {
    .script = &JEM_RISING_HEAVY, .damage = 1580, .voice = 13, .jumpDy = -133, .invulnerableStart = true};
// Attack flags on steps 1 to 4; the hop starts step 2; the sound plays at the start of step 3; the
// fourth defense flag is set below step 6.
enum RisingSteps : int32_t {
    RISING_ACTIVE_FIRST = 1,
    RISING_JUMP_STEP = 2,
    RISING_SOUND_STEP = 3,
    RISING_ACTIVE_LAST = 4,
    RISING_COUNTER_BELOW = 6,
};

// The light and heavy rising strike, by strength.
constexpr const Rising* RISINGS[] = {&RISING_LIGHT, &RISING_HEAVY};

void RisingStrike(Fighter* fighter, ActionBlock* action, const Rising& rising) {
    const int32_t step = action->step;
    if (FirstFrame(action)) {
        AddSuperGauge(fighter, SPECIAL_GAIN);
        DeclareAttack(fighter, {.attackClass = ATTACK_SPECIAL,
                                .damage = rising.damage,
                                .level = 4,
                                .spark = 14,
                                .reactions = AllThree({26, 4, 4, 2}),
                                .cancels = CANCELS_17_19});
        RequestVoiceRoll(fighter, {.priority = 3, .first = rising.voice, .percent = 100});
        ReversalNotice(fighter, action);
    }
    // Hop is started only at the start of step 2; every other frame continues the current motion.
    if (StartsStep(action, RISING_JUMP_STEP)) {
        Hop(fighter, 30, rising.jumpDy);
    } else {
        KeepMotion(fighter);
    }
    if (StartsStep(action, RISING_SOUND_STEP)) PlayBattleSound(RISING_SOUND);
    const bool flying = Ballistic(fighter);
    // The first posture argument follows Ballistic, so it becomes 1 once the hop has made the
    // motion ballistic.
    SetPosture(fighter, flying ? 1 : 0, 0, 1);
    ShowStep(fighter, *rising.script, step, PRIORITY_SPECIAL);
    const bool active = step >= RISING_ACTIVE_FIRST && step <= RISING_ACTIVE_LAST;
    SetAttackFlags(fighter, active ? HITS_ANY_GUARD : 0);
    const uint16_t strike = rising.invulnerableStart && step == 0 ? 1 : 0;
    // In the air the second flag is set and the third cleared; on the ground it is the reverse.
    SetDefense(fighter, strike, flying ? 1 : 0, flying ? 0 : 1, step < RISING_COUNTER_BELOW ? 1 : 0, 0, 0);
    EndOrClose(fighter, *rising.script, step, action->tick);
    AdvanceScript(*rising.script, &action->step, &action->tick);
}

// ---- the counter stance ---------------------------------------------------------------------------

enum StanceSteps : int32_t { STANCE_FLASH_STEP = 1, STANCE_OPEN_BELOW = 2, STANCE_RECOVERY = 16 };
// The strike Counter declares on its first frame, after the stance switches the variant.
constexpr Attack COUNTER_STRIKE = {.attackClass = ATTACK_GAUGE,
                                   .damage = 4000,
                                   .level = 6,
                                   .spark = 15,
                                   .reactions = AllThree({26, 6, 4, 3}),
                                   .cancels = CANCELS_17_19};
// The counter hits mid on step 1 and with HITS_ANY_GUARD on steps 2 to 4, hops at the start of
// step 2, plays its sound on step 3, and keeps its defense flags set below step 8.
enum CounterSteps : int32_t {
    COUNTER_JUMP_STEP = 2,
    COUNTER_SOUND_STEP = 3,
    COUNTER_GUARDED_LAST = 4,
    COUNTER_OPEN = 8
};

void Stance(Fighter* fighter, ActionBlock* action) {
    // The life recorded on the first frame; later frames compare against it to detect damage taken
    // under armour.
    int32_t& lifeAtStart = action->locals[0];
    const int32_t step = action->step;
    if (FirstFrame(action)) {
        SetAfterimage(fighter, GAUGE_AFTERIMAGE, 255);
        RequestVoiceRoll(fighter, {.priority = 4, .first = 14, .choices = 2, .percent = 100});
        ReversalNotice(fighter, action);
        lifeAtStart = fighter->life;
    }
    if (StartsStep(action, STANCE_FLASH_STEP)) DeclareGaugeFlash(fighter, FLASH);
    DeclareStop(fighter);
    PostureStanding(fighter);
    WindowClosed(fighter);
    ShowStep(fighter, JEM_STANCE, step, PRIORITY_GAUGE);
    SetAttackFlags(fighter, 0);
    // Armour covers steps 0 to 15, with the first two flags also set on steps 0 and 1. From step
    // 16 only the third flag stays set.
    if (step < STANCE_RECOVERY) {
        const uint16_t early = step < STANCE_OPEN_BELOW ? 1 : 0;
        SetDefense(fighter, early, early, 1, 1, GUARDF_ARMOR, 0);
    } else {
        SetDefense(fighter, 0, 0, 1, 0, 0, 0);
    }
    EndOrClose(fighter, JEM_STANCE, step, action->tick, true);
    AdvanceScript(JEM_STANCE, &action->step, &action->tick);
    // The armour took a hit's damage without a reaction: the counter starts.
    if (fighter->life < lifeAtStart && action->step < STANCE_RECOVERY) {
        // Step and tick are set back to 0 so that the counter script plays from its start on the
        // next frame.
        action->variant = 1;
        action->step = 0;
        action->tick = 0;
    }
}

// Runs the JEM_COUNTER script with the same frame pattern as the rising strikes, but with a fixed
// hop and a gauge-class attack.
void Counter(Fighter* fighter, ActionBlock* action) {
    const int32_t step = action->step;
    if (FirstFrame(action)) {
        DeclareAttack(fighter, COUNTER_STRIKE);
        RequestVoiceRoll(fighter, {.priority = 4, .first = 16, .percent = 100});
    }
    if (StartsStep(action, COUNTER_JUMP_STEP)) {
        Hop(fighter, 30, -173);
    } else {
        KeepMotion(fighter);
    }
    if (StartsStep(action, COUNTER_SOUND_STEP)) PlayBattleSound(STRIKE_SOUND);
    const bool flying = Ballistic(fighter);
    SetPosture(fighter, flying ? 1 : 0, 0, 1);
    ShowStep(fighter, JEM_COUNTER, step, PRIORITY_GAUGE);
    int32_t flags = 0;
    if (step == 1) {
        flags = HITS_MID;
    } else if (step >= COUNTER_JUMP_STEP && step <= COUNTER_GUARDED_LAST) {
        flags = HITS_ANY_GUARD;
    }
    SetAttackFlags(fighter, flags);
    const uint16_t open = step < COUNTER_OPEN ? 1 : 0;
    // For example, on step 9 in the air the defense is (0, 1, 0, 0); on step 9 on the ground it is
    // (0, 0, 1, 0).
    SetDefense(fighter, open, flying ? 1 : 0, open != 0 || !flying ? 1 : 0, open, 0, 0);
    EndOrClose(fighter, JEM_COUNTER, step, action->tick, true);
    AdvanceScript(JEM_COUNTER, &action->step, &action->tick);
}

}  // namespace

void JemRushStrike(Fighter* fighter, ActionBlock* action) {
    // StrengthOf must return 0 (light) or 1 (heavy), because RUSHES has only those two entries.
    RushStrike(fighter, action, *RUSHES[StrengthOf(action->current)]);
}

// Variant 0 charges and any other value releases. Charging sets variant 1 at the limit, and the
// Release it switches to reads the count Charging left in locals[0].
void JemChargeStrike(BattleRecord* battle, Fighter* fighter, ActionBlock* action) {
    if (action->variant == 0) {
        Charging(fighter, action);
    } else {
        Release(fighter, action);
    }
}

void JemRisingStrike(Fighter* fighter, ActionBlock* action) {
    // Same indexing as the rushes: 0 is the light strike and 1 the heavy one.
    RisingStrike(fighter, action, *RISINGS[StrengthOf(action->current)]);
}

// Variant 0 is the stance; the stance sets variant 1 when it is damaged, and from then on the
// counter runs.
void JemCounterStance(BattleRecord* battle, Fighter* fighter, ActionBlock* action) {
    if (action->variant == 0) {
        Stance(fighter, action);
    } else {
        Counter(fighter, action);
    }
}
