// Fid's specials (95-112): the 236 family throws projectiles (on the ground or with
// a hop back in the air), the 623 family rises with several hits, the 214 family advances, and
// the gauge 214 turns into a combination once its opener's hit is used.
#include <optional>

#include "fighters/fid/fid.h"
#include "fighters/toolkit/fixed_list.h"
#include "fighters/toolkit/gauge_moves.h"
#include "fighters/toolkit/throws.h"

namespace {

// clang-format off
constexpr auto PROJECTILE_LIGHT = StepsFromRuns({4, 4, 4, 4, 3, 3, 3, 2, 2, 16, 3}, {{174, 184}}, {{239, 249}});
// The first list has one entry per step, and the counts agree: 11 entries against 10+1 values in
// the second argument and 11 in the third (253-263). The same holds for every StepsFromRuns table
// here.
constexpr auto PROJECTILE_HEAVY = StepsFromRuns(
    {4, 4, 4, 4, 3, 3, 3, 2, 26, 3, 3},
    {{185, 194}, {43, 43}},
    {{253, 263}});
// Gauge version, 17 steps (8+1+7+1 values, then 267-283): GroundProjectile flashes at step 3,
// spawns at steps 6 and 10 and opens its cancel window at steps 11 and 12.
constexpr auto PROJECTILE_GAUGE = StepsFromRuns(
    {2, 2, 2, 2, 3, 3, 3, 3, 2, 3, 3, 3, 2, 3, 36, 3, 3},
    {{174, 181}, {195, 195}, {188, 194}, {43, 43}},
    {{267, 283}});
// The light and heavy air versions differ only in step 8 (25 against 30) and share the third range
// 292-301; the gauge air throw reuses the heavy one.
constexpr auto AIR_PROJECTILE_LIGHT = StepsFromRuns(
    {4, 4, 4, 3, 3, 3, 2, 2, 25, 3},
    {{196, 204}, {125, 125}},
    {{292, 301}});
constexpr auto AIR_PROJECTILE_HEAVY = StepsFromRuns(
    {4, 4, 4, 3, 3, 3, 2, 2, 30, 3},
    {{196, 204}, {125, 125}},
    {{292, 301}});
// 20 steps (0-19); FidRisingAction poses steps 4-18 airborne for this one, so only step 19 comes
// after the airborne run.
constexpr auto RISING_LIGHT = StepsFromRuns(
    {3, 5, 2, 2, 2, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 2, 3},
    {{205, 213}, {33, 33}, {32, 32}, {30, 31}, {30, 31}, {30, 31}, {30, 31}, {21, 21}},
    {{309, 328}});
// 29 steps (6+5+3+2+12+1 values); the heavy rise's airborne run 4-27 leaves only step 28 after it.
constexpr auto RISING_HEAVY = StepsFromRuns(
    {3, 5, 2, 2, 2, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3},
    {{205, 210}, {214, 218}, {211, 213}, {33, 33}, {32, 32},
     {30, 31}, {30, 31}, {30, 31}, {30, 31}, {30, 31}, {30, 31}, {21, 21}},
    {{320, 348}});
// 28 steps; step 14 holds the only 6, the step just before the gauge rise's fourth hit at step 15.
constexpr auto RISING_GAUGE_STEPS = StepsFromRuns(
    {3, 5, 2, 2, 2, 3, 3, 3, 3, 3, 3, 3, 3, 3, 6, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3},
    {{205, 210}, {214, 218}, {211, 211}, {126, 131}, {32, 36}, {30, 31}, {30, 31}, {21, 21}},
    {{336, 363}});
// 10 steps; the slide starts at step 3, whose entry is 12, and the launching hit comes at step 4.
constexpr auto ADVANCE_LIGHT = StepsFromRuns(
    {3, 3, 3, 12, 3, 3, 3, 15, 3, 3},
    {{93, 95}, {219, 221}, {156, 158}, {103, 103}},
    {{359, 368}});
// 20 steps; step 17 is the long 20 entry, the first step outside FidAdvanceHeavyAction's
// counter-hit range of steps up to 16.
constexpr auto ADVANCE_HEAVY = StepsFromRuns(
    {3, 3, 3, 7, 3, 3, 3, 9, 3, 3, 3, 3, 3, 3, 3, 3, 3, 20, 3, 3},
    {{21, 21}, {25, 25}, {119, 123}, {125, 125}, {85, 88}, {214, 214}, {222, 222}, {145, 150}},
    {{369, 388}});
// Written out step by step instead of by runs: 11 steps, 0-10, with the hit at step 3
// (OPENER_HIT_STEP); the last two share the third value 426.
constexpr ScriptStep OPENER[] = {{5, 43, 417}, {5, 223, 418}, {5, 142, 419}, {3, 143, 420},
                                 {3, 144, 421}, {5, 142, 422}, {5, 246, 423}, {5, 247, 424},
                                 {3, 101, 425}, {3, 102, 426}, {3, 103, 426}};
// 23 steps; the five hits of COMBINATION_HITS fall at steps 0, 3, 7, 11 and 15, and the long step
// 20 is the first outside Below(step, 20).
constexpr auto COMBINATION = StepsFromRuns(
    {3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 20, 3, 3},
    {{224, 245}, {103, 103}},
    {{394, 416}});
// clang-format on

constexpr int32_t SPECIAL_PRIORITY = 6;
// Passed to ShowStep by every gauge version in place of SPECIAL_PRIORITY.
constexpr int32_t GAUGE_PRIORITY = 7;
// Given to ReversalNotice in Open, so every move that calls Open passes the same three stun
// actions.
constexpr FamilyDefenceActions GAUGE_GUARD_STUNS = {ACT_GAUGE_GUARD_STAND_STUN, ACT_GAUGE_GUARD_CROUCH_STUN,
                                                    ACT_GAUGE_GUARD_AIR_STUN};
// Declared once per gauge move on a fixed step: ground throw step 3, air throw step 2, gauge rise
// and opener step 1.
constexpr GaugeFlash GAUGE_FLASH = MoveFlash(FlashMove::GAUGE_SPECIAL, 1000, FID_CUT_IN, 960);
// Trail set on a gauge move's first frame; EndOnTheGround or the air throw's ending sets it back
// to 0.
constexpr uint8_t GAUGE_AFTERIMAGE = 4;
// Cancel window the projectiles open for two steps; it holds only the gauge special and super
// commands.
constexpr SlotValues GAUGE_AND_SUPER = OpenSlots({CMD_GAUGE_SPECIAL, CMD_SUPER});
// Every SpecialAttack carries slots 17 to 19 as its cancels.
constexpr SlotValues FOLLOWS_A_SPECIAL = OpenSlotRange(17, 19);

// Standard reactions at a level: (8, L, L, 2), (10, L, L, 2), (14, L, 4, 2).
constexpr Reactions Standard(uint8_t level) {
    return Reactions{{8, level, level, 2}, {10, level, level, 2}, {14, level, 4, 2}};
}
// The third of Standard(6)'s reactions, used for all three.
constexpr Reactions LAUNCHING = AllThree({14, 6, 4, 2});
// Fixes hitstop 3, tint 1 and FOLLOWS_A_SPECIAL for every special attack, leaving class, damage,
// level, spark and reactions to the caller.
constexpr Attack SpecialAttack(int32_t attackClass, uint16_t damage, uint8_t level, int32_t spark,
                               Reactions reactions) {
    return Attack{.attackClass = attackClass,
                  .damage = damage,
                  .level = level,
                  .hitstop = 3,
                  .spark = spark,
                  .tint = 1,
                  .reactions = reactions,
                  .cancels = FOLLOWS_A_SPECIAL};
}

// 1 while step is before limit: Below(5, 6) is 1, Below(6, 6) is 0, and a limit of 0 gives 0 on
// every step.
uint16_t Below(int32_t step, int32_t limit) {
    return step < limit ? 1 : 0;
}

// The first frame of every special: the voice, the gauge gained, the reversal notice.
void Open(Fighter* fighter, const ActionBlock* action, VoiceRoll voice, uint16_t gauge) {
    // Gauge moves pass 0 and gain nothing; the others pass 25.
    if (gauge > 0) AddSuperGauge(fighter, gauge);
    RequestVoiceRoll(fighter, voice);
    ReversalNotice(fighter, action, GAUGE_GUARD_STUNS);
}

// Puts an object 600 ahead of the fighter, dy from its y, with the fighter's facing and player
// index.
void SpawnAhead(Fighter* fighter, int32_t kind, uint32_t flags, int16_t dy) {
    SpawnObject(fighter, kind, 0, 0, flags, Ahead(fighter, 600), static_cast<int16_t>(fighter->y + dy),
                fighter->facing, fighter->slot->playerIndex);
}

// A ground special's end: every slot for a frame and the stand (a gauge move ends its trail).
void EndOnTheGround(Fighter* fighter, bool gauge) {
    // Clears the trail the gauge move set on its first frame before the stand.
    if (gauge) SetAfterimage(fighter, 0, 255);
    EndOrClose(fighter, true);
}

// ---- the 236 family -------------------------------------------------------------------------------

struct Projectile {
    // Script used while the fighter is on the floor.
    FrameScript ground;
    // Script used once the move is in the air; the gauge entry reuses the heavy air script.
    FrameScript air;
    // Selects gauge priority, afterimage, flash, the two fixed spawns and cancel steps 11-12, and
    // drops both the gain of 25 and the declared attack.
    bool gauge;
    VoiceRoll voice;
    // Ground: the kind put down at step 5 (step 6 and 10 for the gauge one), 2000 above for 97.
    int32_t groundKind;
    // Added to the fighter's y for the spawn; negative is higher, since a y below STAGE_FLOOR
    // counts as in the air.
    int16_t groundDy;
    // Kind spawned at air step 4, 1000 above the fighter.
    int32_t airKind;
    // Steps before this are counter-hit through Below: light 0-8, heavy 0-7, gauge 0-13.
    int8_t counterHitBelow;  // ground
};

constexpr VoiceRoll PROJECTILE_VOICE = {3, 41, 2, 100};
constexpr VoiceRoll GAUGE_PROJECTILE_VOICE = {4, 43, 2, 100};
// Declared on the first frame of the light and heavy ground throws only; the air throws and the
// gauge throw declare none here.
constexpr Attack PROJECTILE_ATTACK = SpecialAttack(ATTACK_SPECIAL, 600, 4, 10, Standard(4));
// By strength: light, heavy, gauge.
const Projectile PROJECTILES[] = {
    {MakeScript(PROJECTILE_LIGHT), MakeScript(AIR_PROJECTILE_LIGHT), false, PROJECTILE_VOICE, 131, 0, 140, 9},
    {MakeScript(PROJECTILE_HEAVY), MakeScript(AIR_PROJECTILE_HEAVY), false, PROJECTILE_VOICE, 133, -2000, 141,
     8},
    {MakeScript(PROJECTILE_GAUGE), MakeScript(AIR_PROJECTILE_HEAVY), true, GAUGE_PROJECTILE_VOICE, 135, 0,
     142, 14}};
// Shown in place of the air script's pictures once the hop's motion has stopped.
constexpr Picture AIR_LANDED = {21, 23};

// Runs one frame of a ground throw: first-frame setup, tick-0 events keyed to the step, then
// posture, picture, attack flags, defence and cancel window, and last the advance to the next
// tick.
void GroundProjectile(Fighter* fighter, ActionBlock* action, const Projectile& p) {
    const int32_t step = action->step;
    const int32_t tick = action->tick;
    // Read before AdvanceScript moves step and tick, so the ending is judged on the position this
    // frame began with.
    const bool last = OnLastTick(p.ground, step, tick);
    if (step == 0 && tick == 0) {
        if (p.gauge) SetAfterimage(fighter, GAUGE_AFTERIMAGE, 255);
        Open(fighter, action, p.voice, p.gauge ? 0 : 25);
        if (!p.gauge) DeclareAttack(fighter, PROJECTILE_ATTACK);
    }
    if (tick == 0) {
        if (p.gauge && step == 3) DeclareGaugeFlash(fighter, GAUGE_FLASH);
        // Sound on step 4, and for the gauge throw again with its second spawn at step 10.
        if (step == 4 || (p.gauge && step == 10)) PlayBattleSound(14);
        // The gauge throw ignores groundKind and groundDy and spawns its own two kinds with flags
        // 3.
        if (!p.gauge && step == 5) SpawnAhead(fighter, p.groundKind, 1, p.groundDy);
        if (p.gauge && step == 6) SpawnAhead(fighter, 135, 3, 0);
        if (p.gauge && step == 10) SpawnAhead(fighter, 137, 3, -850);
    }
    DeclareStop(fighter);
    PostureStanding(fighter);
    ShowStep(fighter, p.ground, step, p.gauge ? GAUGE_PRIORITY : SPECIAL_PRIORITY);
    // Only the light and heavy throws strike, mid, and only on step 4.
    SetAttackFlags(fighter, !p.gauge && step == 4 ? HITS_MID : 0);
    // Gauge throw: strike- and throw-proof on steps 0-5, up to its first spawn at step 6.
    const uint16_t proof = p.gauge ? Below(step, 6) : 0;
    SetDefense(fighter, proof, proof, 1, static_cast<int16_t>(Below(step, p.counterHitBelow)), 0, 0);
    // Light and heavy: window on steps 6 and 7; gauge: steps 11 and 12.
    const int32_t cancelFirst = p.gauge ? 11 : 6;
    if (last) {
        EndOnTheGround(fighter, p.gauge);
    } else {
        const bool cancel = step == cancelFirst || step == cancelFirst + 1;
        SetCancelWindow(&fighter->cancelWindow, cancel ? GAUGE_AND_SUPER : WINDOW_CLOSED);
    }
    // Always last, so every check above sees the step and tick this frame began with.
    AdvanceScript(p.ground, &action->step, &action->tick);
}

// In the air: a small hop back, the projectile thrown down ahead, every stock but the air
// special gone.
void AirProjectile(Fighter* fighter, ActionBlock* action, const Projectile& p) {
    const int32_t step = action->step;
    const int32_t tick = action->tick;
    const bool last = OnLastTick(p.air, step, tick);
    if (step == 0 && tick == 0) {
        // Marks the air branch, so FidProjectileAction keeps calling AirProjectile even after the
        // hop reaches the floor.
        action->variant = 1;
        SetStocks(fighter, 0, 0, 0, 1);
        if (p.gauge) SetAfterimage(fighter, GAUGE_AFTERIMAGE, 255);
        Open(fighter, action, p.voice, p.gauge ? 0 : 25);
        // Hop back: dx opposite the facing and dy -90, upward.
        SetMotion(fighter, static_cast<int16_t>(-30 * fighter->facing), -90, 0, 5, MOTION_BALLISTIC);
    }
    if (tick == 0) {
        if (p.gauge && step == 2) DeclareGaugeFlash(fighter, GAUGE_FLASH);
        if (step == 3) PlayBattleSound(14);
        // Thrown 1000 above the fighter's y; the gauge version passes flags 3 like its ground
        // spawns.
        if (step == 4) SpawnAhead(fighter, p.airKind, p.gauge ? 3 : 1, -1000);
    }
    // Landed once the ballistic motion stops running or reports MOTION_STOP; the stop and the
    // landing picture both follow from it.
    const bool landed = !MotionRuns(fighter) || fighter->motion.kind == MOTION_STOP;
    if (landed) DeclareStop(fighter);
    PostureAirborne(fighter);
    if (landed) {
        ShowPicture(fighter, AIR_LANDED, p.gauge ? GAUGE_PRIORITY : SPECIAL_PRIORITY);
    } else {
        ShowStep(fighter, p.air, step, p.gauge ? GAUGE_PRIORITY : SPECIAL_PRIORITY);
    }
    SetAttackFlags(fighter, 0);
    // Gauge: strike-proof on steps 0-4; the second argument of 1 keeps every air step throw-proof.
    const uint16_t proof = p.gauge ? Below(step, 5) : 0;
    SetDefense(fighter, proof, 1, proof, static_cast<int16_t>(Below(step, 8)), 0, 0);
    // On the last tick: the one stock again, the air window, variant 2 and a request for
    // ACT_AIRBORNE.
    if (last) {
        if (p.gauge) SetAfterimage(fighter, 0, 255);
        SetStocks(fighter, 0, 0, 0, 1);
        WindowAir(fighter);
        action->variant = 2;
        RequestActionB(ACT_AIRBORNE, fighter);
    } else {
        // Window on steps 5 and 6, right after the spawn at step 4.
        SetCancelWindow(&fighter->cancelWindow, step == 5 || step == 6 ? GAUGE_AND_SUPER : WINDOW_CLOSED);
    }
    AdvanceScript(p.air, &action->step, &action->tick);
}

}  // namespace

// Picks the branch each frame: variant 1, set on the air throw's first frame, or a fighter above
// STAGE_FLOOR takes the air version; otherwise the ground one.
void FidProjectileAction(Fighter* fighter, ActionBlock* action) {
    // StrengthOf indexes PROJECTILES in light, heavy, gauge order.
    const Projectile& p = PROJECTILES[StrengthOf(action->current)];
    if (action->variant == 1 || fighter->y < STAGE_FLOOR) {
        AirProjectile(fighter, action, p);
    } else {
        GroundProjectile(fighter, action, p);
    }
}

namespace {

// ---- the 623 family --------------------------------------------------------------------------------

struct RisingHit {
    // Step whose tick 0 declares the attack, voice and sound.
    int8_t step;
    Attack attack;
    int32_t sound;
    // Defaults to the same values as NO_VOICE_ROLL; only the gauge rise's first hit sets its own.
    VoiceRoll voice = {0, 0, 1, 0};
};

// Inclusive run of steps, tested by In.
struct StepRun {
    int8_t first;
    int8_t last;
};

struct Rising {
    FrameScript script;
    bool gauge;
    VoiceRoll voice;
    // Hits in list order; light has 2, heavy 3, gauge 4.
    FixedList<RisingHit, 4> hits;
    FixedList<StepRun, 2> rises;  // MOTION_STEP (0, -200) in the first, (0, -100) in the second
    // Step whose tick 0 starts the ballistic fall: light 6, heavy and gauge 11, right after their
    // last rise run.
    int8_t fallStep;
    int16_t fallDx;  // along the facing
    int16_t fallDy;
    int16_t fallAccel;
    // Steps posed airborne and given a third defence value of 1; steps after its last take the
    // second posture value and are throw-proof.
    StepRun airborne;
    FixedList<StepRun, 4> strikes;  // the first run strikes mid (3), the others anywhere (7)
    // Steps before this are strike-proof: light 0-1, heavy 0-2, gauge 0-3.
    int8_t strikeProofBelow;
    // All three use 7: counter-hit on steps 0-6.
    int8_t counterHitBelow;
};

constexpr VoiceRoll NO_VOICE_ROLL = {0, 0, 1, 0};
// Light and heavy share this hit at step 2 and the launching one below at step 4.
constexpr Attack RISE_OPENER = SpecialAttack(ATTACK_SPECIAL, 240, 4, 9, Standard(4));
constexpr Attack RISE_LIFT = SpecialAttack(ATTACK_SPECIAL, 320, 6, 10, LAUNCHING);

// clang-format off
const Rising RISING_A = {MakeScript(RISING_LIGHT), false, {3, 45, 2, 100},
    {{2, RISE_OPENER, 14}, {4, RISE_LIFT, 15}},
    {{4, 5}}, 6, -10, -50, 4, {4, 18}, {{2, 3}, {4, 5}}, 2, 7};
const Rising RISING_B = {MakeScript(RISING_HEAVY), false, {3, 47, 2, 100},
    {{2, RISE_OPENER, 14}, {4, RISE_LIFT, 15},
     {8, SpecialAttack(ATTACK_SPECIAL, 400, 4, 10, AllThree({26, 4, 4, 2})), 15}},
    {{4, 5}, {6, 10}}, 11, -10, -50, 4, {4, 27}, {{2, 3}, {4, 5}, {8, 10}}, 3, 7};
// Gauge rise: ATTACK_GAUGE hits at 2, 4, 8 and 15, no drift along the facing in its fall, a fall
// dy of -100 and 6 as the fall's fourth motion value.
const Rising RISING_GAUGE_MOVE = {MakeScript(RISING_GAUGE_STEPS), true, {4, 49, 2, 100},
    {{2, SpecialAttack(ATTACK_GAUGE, 240, 4, 9, Standard(4)), 14, {2, 47, 2, 100}},
     {4, SpecialAttack(ATTACK_GAUGE, 320, 6, 10, LAUNCHING), 15},
     {8, SpecialAttack(ATTACK_GAUGE, 400, 6, 11, AllThree({26, 6, 4, 2})), 15},
     {15, SpecialAttack(ATTACK_GAUGE, 600, 6, 12, AllThree({24, 6, 4, 3})), 15}},
    {{4, 5}, {6, 10}}, 11, 0, -100, 6, {4, 26}, {{2, 3}, {4, 5}, {8, 10}, {15, 16}}, 4, 7};
// clang-format on
// By strength: light, heavy, gauge.
const Rising* const RISINGS[] = {&RISING_A, &RISING_B, &RISING_GAUGE_MOVE};

// Inclusive at both ends: {4, 5} holds steps 4 and 5.
bool In(const StepRun& run, int32_t step) {
    return step >= run.first && step <= run.last;
}

}  // namespace

// Runs one rising frame: setup, tick-0 hits, the motion chosen by step, posture, picture, flags,
// defence, ending, advance.
void FidRisingAction(Fighter* fighter, ActionBlock* action) {
    const Rising& r = *RISINGS[StrengthOf(action->current)];
    const int32_t step = action->step;
    const int32_t tick = action->tick;
    if (step == 0 && tick == 0) {
        if (r.gauge) SetAfterimage(fighter, GAUGE_AFTERIMAGE, 255);
        SetStocks(fighter, 0, 0, 0, 1);
        Open(fighter, action, r.voice, r.gauge ? 0 : 25);
    }
    if (r.gauge && step == 1 && tick == 0) DeclareGaugeFlash(fighter, GAUGE_FLASH);
    if (tick == 0) {
        // Every entry whose step matches is declared, with its voice and sound.
        for (const RisingHit& hit : r.hits) {
            if (hit.step != step) continue;
            DeclareAttack(fighter, hit.attack);
            RequestVoiceRoll(fighter, hit.voice);
            PlayBattleSound(hit.sound);
        }
    }
    // The rise checks ignore tick, so they step the fighter up on every frame of their runs; the
    // fall is set once, then a stop comes when the motion ends. Light: steps 4-5 rise, step 6
    // falls.
    if (In(r.rises[0], step)) {
        SetMotion(fighter, 0, -200, 1, 0, MOTION_STEP);
    } else if (r.rises.size() > 1 && In(r.rises[1], step)) {
        SetMotion(fighter, 0, -100, 1, 0, MOTION_STEP);
    } else if (step == r.fallStep && tick == 0) {
        SetMotion(fighter, static_cast<int16_t>(r.fallDx * fighter->facing), r.fallDy, 0, r.fallAccel,
                  MOTION_BALLISTIC);
    } else if (!MotionRuns(fighter)) {
        DeclareStop(fighter);
    }
    const bool airborne = In(r.airborne, step);
    SetPosture(fighter, airborne ? 1 : 0, step > r.airborne.last ? 1 : 0, 1);
    ShowStep(fighter, r.script, step, r.gauge ? GAUGE_PRIORITY : SPECIAL_PRIORITY);
    int32_t flags = 0;
    // Later runs override earlier ones, and only the first gives HITS_MID. Light: steps 2-3 mid,
    // 4-5 any guard.
    for (int32_t i = 0; i < r.strikes.size(); ++i) {
        if (In(r.strikes[i], step)) flags = i == 0 ? HITS_MID : HITS_ANY_GUARD;
    }
    SetAttackFlags(fighter, flags);
    // Throw-proof on the gauge rise's first two steps and on every step after the airborne run.
    const uint16_t throwProof = (r.gauge && step < 2) || step > r.airborne.last ? 1 : 0;
    SetDefense(fighter, Below(step, r.strikeProofBelow), throwProof, airborne ? 1 : 0,
               static_cast<int16_t>(Below(step, r.counterHitBelow)), 0, 0);
    // The rise opens no cancel window: each frame it either ends or closes the window.
    if (OnLastTick(r.script, step, tick)) {
        EndOnTheGround(fighter, r.gauge);
    } else {
        WindowClosed(fighter);
    }
    AdvanceScript(r.script, &action->step, &action->tick);
}

namespace {

// ---- the 214 family ----------------------------------------------------------------------------------

// A slide along the facing, keeping `percent` a frame.
void Slide(Fighter* fighter, int16_t speed, int16_t percent) {
    // Speed is multiplied by facing, so a positive speed goes forward whichever way the fighter
    // faces.
    SetMotion(fighter, static_cast<int16_t>(speed * fighter->facing), 0, percent, 0, MOTION_SLIDE);
}

constexpr FrameScript ADVANCE_LIGHT_SCRIPT = MakeScript(ADVANCE_LIGHT);
constexpr FrameScript ADVANCE_HEAVY_SCRIPT = MakeScript(ADVANCE_HEAVY);
constexpr FrameScript OPENER_SCRIPT = MakeScript(OPENER);
constexpr FrameScript COMBINATION_SCRIPT = MakeScript(COMBINATION);

}  // namespace

// Light 214: gain and voice on the first frame, a forward slide at step 3, and one launching hit
// of 880 at step 4 that strikes air.
void FidAdvanceLightAction(Fighter* fighter, ActionBlock* action) {
    const int32_t step = action->step;
    const int32_t tick = action->tick;
    if (step == 0 && tick == 0) Open(fighter, action, {3, 51, 2, 100}, 25);
    if (step == 3 && tick == 0) {
        Slide(fighter, 200, 90);
    } else if (step == 4 && tick == 0) {
        DeclareAttack(fighter, SpecialAttack(ATTACK_SPECIAL, 880, 6, 10, LAUNCHING));
        PlayBattleSound(15);
    }
    // Skipped on the frame the slide is set, so that motion is not stopped at once; after that the
    // fighter stops once the slide runs out.
    if (!(step == 3 && tick == 0) && !MotionRuns(fighter)) DeclareStop(fighter);
    PostureStanding(fighter);
    ShowStep(fighter, ADVANCE_LIGHT_SCRIPT, step, SPECIAL_PRIORITY);
    SetAttackFlags(fighter, step == 4 || step == 5 ? HITS_AIR : 0);
    // Counter-hit on steps 0-6.
    SetDefense(fighter, 0, 0, 1, static_cast<int16_t>(Below(step, 7)), 0, 0);
    EndOrClose(fighter, ADVANCE_LIGHT_SCRIPT, step, tick);
    AdvanceScript(ADVANCE_LIGHT_SCRIPT, &action->step, &action->tick);
}

// A hop forward that strikes as it comes down, then two more strikes sliding on.
void FidAdvanceHeavyAction(Fighter* fighter, ActionBlock* action) {
    const int32_t step = action->step;
    const int32_t tick = action->tick;
    // Set when this frame starts a motion, so the stop below does not cancel it on the same frame.
    bool moved = false;
    if (step == 0 && tick == 0) {
        SetStocks(fighter, 0, 0, 0, 1);
        Open(fighter, action, {3, 53, 2, 100}, 25);
    }
    if (tick == 0) {
        // Tick-0 events by step: hop at 1, hits at 4, 9 and 14, slides at 8 and 13, each one step
        // before a later hit.
        switch (step) {
            case 1:
                SetMotion(fighter, static_cast<int16_t>(30 * fighter->facing), -96, 0, 6, MOTION_BALLISTIC);
                moved = true;
                break;
            case 4:
                DeclareAttack(fighter, SpecialAttack(ATTACK_SPECIAL, 320, 6, 9, Standard(6)));
                PlayBattleSound(15);
                break;
            case 8:
            case 13:
                Slide(fighter, 200, 90);
                moved = true;
                break;
            case 9:
                DeclareAttack(fighter, SpecialAttack(ATTACK_SPECIAL, 320, 6, 11, Standard(6)));
                RequestVoiceRoll(fighter, {3, 55, 2, 100});
                PlayBattleSound(15);
                break;
            case 14:
                DeclareAttack(fighter, SpecialAttack(ATTACK_SPECIAL, 480, 6, 9, LAUNCHING));
                RequestVoiceRoll(fighter, {3, 57, 2, 100});
                PlayBattleSound(15);
                break;
            default:
                break;
        }
    }
    if (!moved && !MotionRuns(fighter)) DeclareStop(fighter);
    // The hop covers steps 1-7, so the first hit at step 4 comes during it.
    const bool airborne = step >= 1 && step <= 7;
    SetPosture(fighter, airborne ? 1 : 0, step == 0 ? 1 : 0, 1);
    ShowStep(fighter, ADVANCE_HEAVY_SCRIPT, step, SPECIAL_PRIORITY);
    int32_t flags = 0;
    if (step == 4 || step == 5) flags = HITS_AIR;
    if (step == 9 || step == 10 || step == 14) flags = HITS_MID;
    SetAttackFlags(fighter, flags);
    // In the air: throw-proof, third value 0; on the ground the reverse. Counter-hit through step
    // 16, leaving steps 17-19.
    SetDefense(fighter, 0, airborne ? 1 : 0, airborne ? 0 : 1, step <= 16 ? 1 : 0, 0, 0);
    EndOrClose(fighter, ADVANCE_HEAVY_SCRIPT, step, tick);
    AdvanceScript(ADVANCE_HEAVY_SCRIPT, &action->step, &action->tick);
}

namespace {

struct CombinationHit {
    int8_t step;
    Attack attack;
    // Attack flags held on every tick of the hit's step, not just its first.
    int32_t flags;
    int32_t sound;
};

// clang-format off
constexpr CombinationHit COMBINATION_HITS[] = {
    {0, SpecialAttack(ATTACK_GAUGE, 600, 4, 9, Standard(4)), HITS_MID, 14},
    {3, SpecialAttack(ATTACK_GAUGE, 600, 4, 11, Standard(4)), HITS_MID, 14},
    {7, SpecialAttack(ATTACK_GAUGE, 600, 4, 12, Standard(4)), HITS_OVERHEAD, 14},
    {11, SpecialAttack(ATTACK_GAUGE, 800, 6, 10, Standard(6)), HITS_MID, 14},
    {15, SpecialAttack(ATTACK_GAUGE, 1200, 6, 9, AllThree({14, 6, 4, 3})), HITS_MID, 15},
};
// clang-format on
constexpr int8_t COMBINATION_SLIDES[] = {0, 2, 6, 10, 14};
// The opener's one hit, declared at OPENER_HIT_STEP.
constexpr Attack OPENER_ATTACK = SpecialAttack(ATTACK_GAUGE, 400, 4, 14, Standard(4));
constexpr int32_t OPENER_HIT_STEP = 3;
// Variant value that routes FidSpecial3GaugeAction to Combination for the rest of the move.
constexpr int32_t COMBINATION_VARIANT = 1;

// The opener: a sliding strike; once its hit is used, hit or guarded, the combination follows.
void Opener(Fighter* fighter, ActionBlock* action) {
    const int32_t step = action->step;
    const int32_t tick = action->tick;
    if (step == 0 && tick == 0) {
        SetAfterimage(fighter, GAUGE_AFTERIMAGE, 255);
        Open(fighter, action, {4, 59, 2, 100}, 0);
    }
    if (step == 1 && tick == 0) DeclareGaugeFlash(fighter, GAUGE_FLASH);
    if (step == OPENER_HIT_STEP && tick == 0) DeclareAttack(fighter, OPENER_ATTACK);
    // The slide is set on every tick of steps 3 and 4, the two steps that strike mid.
    if (step == 3 || step == 4) {
        Slide(fighter, 400, 80);
    } else if (!MotionRuns(fighter)) {
        DeclareStop(fighter);
    }
    PostureStanding(fighter);
    ShowStep(fighter, OPENER_SCRIPT, step, GAUGE_PRIORITY);
    SetAttackFlags(fighter, step == 3 || step == 4 ? HITS_MID : 0);
    // Strike- and throw-proof on steps 0-2, until the hit; counter-hit on steps 0-5.
    SetDefense(fighter, Below(step, 3), Below(step, 3), 1, static_cast<int16_t>(Below(step, 6)), 0, 0);
    // Reached only when the opener's hit is never found used; the move then ends here with no
    // combination.
    if (OnLastTick(OPENER_SCRIPT, step, tick)) {
        EndOnTheGround(fighter, true);
    } else {
        WindowClosed(fighter);
    }
    AdvanceScript(OPENER_SCRIPT, &action->step, &action->tick);
}

// Runs one combination frame: per-step hits and slides from the two tables, then posture, picture,
// flags, defence and ending.
void Combination(Fighter* fighter, ActionBlock* action) {
    const int32_t step = action->step;
    const int32_t tick = action->tick;
    int32_t flags = 0;
    bool slid = false;
    // Flags are taken on every tick of a hit step, but the continue skips declare, voice and sound
    // after tick 0: step 7 keeps HITS_OVERHEAD on all its ticks and declares once.
    for (const CombinationHit& hit : COMBINATION_HITS) {
        if (hit.step != step) continue;
        flags = hit.flags;
        if (tick != 0) continue;
        DeclareAttack(fighter, hit.attack);
        // Voice only with the first hit.
        if (step == 0) RequestVoiceRoll(fighter, {4, 61, 2, 100});
        PlayBattleSound(hit.sound);
    }
    // Slides start with the first hit and one step before each later one: 2, 6, 10 and 14 before
    // 3, 7, 11 and 15.
    for (int8_t slide : COMBINATION_SLIDES) {
        if (slide == step && tick == 0) {
            Slide(fighter, 100, 90);
            slid = true;
        }
    }
    if (!slid && !MotionRuns(fighter)) DeclareStop(fighter);
    PostureStanding(fighter);
    ShowStep(fighter, COMBINATION_SCRIPT, step, GAUGE_PRIORITY);
    SetAttackFlags(fighter, flags);
    // Counter-hit on steps 0-19; step 20 is the long one.
    SetDefense(fighter, 0, 0, 1, static_cast<int16_t>(Below(step, 20)), 0, 0);
    if (OnLastTick(COMBINATION_SCRIPT, step, tick)) {
        EndOnTheGround(fighter, true);
    } else {
        WindowClosed(fighter);
    }
    AdvanceScript(COMBINATION_SCRIPT, &action->step, &action->tick);
}

}  // namespace

// Gauge 214: Opener runs until its hit is found used, then the same action goes on as Combination.
void FidSpecial3GaugeAction(Fighter* fighter, ActionBlock* action) {
    // The combination begins on the frame the opener's hit is found used.
    if (action->variant != COMBINATION_VARIANT && action->step >= OPENER_HIT_STEP &&
        fighter->attack.hits == 0) {
        // Step and tick go back to 0, so Combination starts at its step 0 on this same frame;
        // variant 1 then keeps the test from firing again.
        action->variant = COMBINATION_VARIANT;
        action->step = 0;
        action->tick = 0;
    }
    if (action->variant == COMBINATION_VARIANT) {
        Combination(fighter, action);
    } else {
        Opener(fighter, action);
    }
}
