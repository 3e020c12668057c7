// Bex's specials (95-111): the 236 shots, the 623 rush of strikes (a flurry that keeps the jump's
// arc when started in the air, the gauge one ending in an overhead), and the 214 standing flurries
// that charge the super gauge while they run. Every special declares from its step and tick, then
// advances; its last frame opens slots 0-18 and returns to the stand.
#include <array>
#include <initializer_list>

#include "fighters/bex/bex.h"
#include "fighters/toolkit/gauge_moves.h"

namespace {

constexpr int32_t PRIORITY = 6;
constexpr int32_t GAUGE_PRIORITY = 7;
constexpr int32_t AFTERIMAGE = 4;

// ---- 236: the shots ---------------------------------------------------------------------------------------

constexpr auto CAST_LIGHT = StepsFromRuns<10>(FrameRuns<10>({{7, 5}, {3, 6}}), {{253, 262}}, {{290, 299}});
constexpr auto CAST_HEAVY = StepsFromRuns<10>(FrameRuns<10>({{5, 10}, {5, 5}}), {{253, 262}}, {{290, 299}});
constexpr auto CAST_GAUGE = StepsFromRuns<10>(FrameRuns<10>({{10, 5}}), {{253, 262}}, {{290, 299}});

// ---- 623: the rushes -------------------------------------------------------------------------------------

constexpr auto RUSH_LIGHT =
    StepsFromRuns<8>(FrameRuns<8>({{1, 10}, {6, 3}, {1, 10}}), {{263, 270}}, {{355, 362}});
constexpr auto RUSH_HEAVY =
    StepsFromRuns<14>(FrameRuns<14>({{1, 10}, {12, 3}, {1, 10}}), {{263, 269}, {264, 269}, {270, 270}},
                      {{363, 369}, {364, 369}, {370, 370}});
constexpr auto RUSH_GAUGE = StepsFromRuns<33>(FrameRuns<33>({{1, 10}, {29, 3}, {1, 8}, {1, 3}, {1, 4}}),
                                              {{263, 269}, {264, 269}, {264, 269}, {233, 246}},
                                              {{371, 377}, {372, 377}, {372, 377}, {378, 391}});

// ---- 214: the charging flurries ------------------------------------------------------------------------

// A wind-up step of 5, then three-frame steps: the first seven pictures, the six of the flurry
// again and again, and the last two.
template <std::size_t N>
constexpr std::array<ScriptStep, N> FlurrySteps(uint16_t sprite, uint16_t box) {
    const int turns = static_cast<int>(N - 9) / 6;
    std::array<ScriptStep, N> steps{};
    std::size_t i = 0;
    for (int k = 0; k < 7; ++k)
        steps[i++] = {3, static_cast<uint16_t>(sprite + k), static_cast<uint16_t>(box + k)};
    for (int t = 0; t < turns; ++t) {
        for (int k = 1; k < 7; ++k)
            steps[i++] = {3, static_cast<uint16_t>(sprite + k), static_cast<uint16_t>(box + k)};
    }
    for (int k = 7; k < 9; ++k)
        steps[i++] = {3, static_cast<uint16_t>(sprite + k), static_cast<uint16_t>(box + k)};
    steps[0].frames = 5;
    return steps;
}
constexpr auto FLURRY_LIGHT = FlurrySteps<27>(271, 392);
constexpr auto FLURRY_HEAVY = FlurrySteps<51>(271, 401);
constexpr auto FLURRY_GAUGE = FlurrySteps<63>(271, 410);

}  // namespace

const FrameScript BEX_SPECIAL2_GAUGE = MakeScript(RUSH_GAUGE);
const FrameScript BEX_SPECIAL3_LIGHT = MakeScript(FLURRY_LIGHT);
const FrameScript BEX_SPECIAL3_HEAVY = MakeScript(FLURRY_HEAVY);
const FrameScript BEX_SPECIAL3_GAUGE = MakeScript(FLURRY_GAUGE);

namespace {

const FrameScript CAST_LIGHT_SCRIPT = MakeScript(CAST_LIGHT);
const FrameScript CAST_HEAVY_SCRIPT = MakeScript(CAST_HEAVY);
const FrameScript CAST_GAUGE_SCRIPT = MakeScript(CAST_GAUGE);
const FrameScript RUSH_LIGHT_SCRIPT = MakeScript(RUSH_LIGHT);
const FrameScript RUSH_HEAVY_SCRIPT = MakeScript(RUSH_HEAVY);

// Hit cancels of every special: the gauge specials, the super and the burst.
constexpr SlotValues SPECIAL_CANCELS = OpenSlots({CMD_GAUGE_SPECIAL, CMD_SUPER, CMD_BURST});

// The flash of the gauge specials.
constexpr GaugeFlash FLASH = MoveFlash(FlashMove::GAUGE_SPECIAL, BEX_GAUGE_SPECIAL_COST, BEX_CUT_IN, 960);

// What a special declares on its first frame: gauge, voice, the afterimage of a gauge special
// (kept to the last frame), and the reversal notice out of a parry, a stun or a knock-down; the
// gauge special's flash on tick `flashTick` of step 0.
struct Opening {
    uint16_t gauge;
    VoiceRoll voice;
    bool gaugeSpecial = false;
    int32_t flashTick = 0;
};
void Open(Fighter* fighter, const ActionBlock* action, const Opening& opening) {
    if (FirstFrame(action)) {
        OpenSpecial(fighter, action,
                    {opening.gauge, opening.voice, -1, opening.gaugeSpecial ? AFTERIMAGE : 0},
                    GUARD_POINT_PARRIES);
    }
    if (opening.gaugeSpecial && action->step == 0 && action->tick == opening.flashTick) {
        DeclareGaugeFlash(fighter, FLASH);
    }
}
// ---- 236 --------------------------------------------------------------------------------------------------

struct Cast {
    const FrameScript* script;
    Opening opening;
    int32_t launch;  // the object of step 2
};
constexpr int32_t CAST_STEP = 2;
constexpr int32_t CAST_WINDOW_STEP = 5;
constexpr int32_t CAST_COUNTER_BELOW = 6;
constexpr int16_t CAST_AHEAD = 640;
constexpr int16_t CAST_HEIGHT = 640;

// By strength: light, heavy, gauge.
const Cast CASTS[] = {{&CAST_LIGHT_SCRIPT, {25, {3, 50, 2, 100}}, BEX_OBJECT_BOLT_LAUNCH},
                      {&CAST_HEAVY_SCRIPT, {25, {3, 52, 2, 100}}, BEX_OBJECT_ORB_LAUNCH},
                      {&CAST_GAUGE_SCRIPT, {0, {4, 54, 2, 100}, true, 4}, BEX_OBJECT_GAUGE_LAUNCH}};

}  // namespace

void BexCastAction(Fighter* fighter, ActionBlock* action) {
    const Cast& cast = CASTS[StrengthOf(action->current)];
    const int32_t step = action->step;
    const bool gauge = cast.opening.gaugeSpecial;
    Open(fighter, action, cast.opening);
    if (StartsStep(action, CAST_STEP)) {
        SpawnObject(fighter, cast.launch, 0, 0, 1, Ahead(fighter, CAST_AHEAD), Above(fighter, CAST_HEIGHT),
                    fighter->facing, fighter->slot->playerIndex);
    }
    DeclareStop(fighter);
    PostureStanding(fighter);
    ShowStep(fighter, *cast.script, step, gauge ? GAUGE_PRIORITY : PRIORITY);
    SetAttackFlags(fighter, 0);
    const uint16_t counter = step < CAST_COUNTER_BELOW ? 1 : 0;
    const uint16_t invulnerable = gauge && step < 2 ? 1 : 0;
    SetDefense(fighter, invulnerable, invulnerable, 1, counter, 0, 0);
    const bool last = OnLastTick(*cast.script, step, action->tick);
    if (step == CAST_WINDOW_STEP && !last) {
        SetCancelWindow(&fighter->cancelWindow, OpenSlots({CMD_GAUGE_SPECIAL, CMD_SUPER}));
    } else {
        EndOrClose(fighter, *cast.script, step, action->tick, gauge);
    }
    AdvanceScript(*cast.script, &action->step, &action->tick);
}

namespace {

// ---- 623 ------------------------------------------------------------------------------------------------

// A rush strikes anew on tick 0 of its striking steps; on the ground it runs 10 pixels a frame.
struct Rush {
    const FrameScript* script;
    Opening opening;
    Attack hit;
    int32_t hitLast;  // hits on steps 1, 3, ... up to this one, active on steps 1 to hitLast + 1
    int32_t runLast;  // the ground run's steps 1 to runLast
    int32_t counterBelow;
    bool gauge;
};
constexpr int16_t RUSH_SPEED = 100;
constexpr int16_t AIR_FORM_LINE = 7599;

constexpr Attack RushHit(int32_t attackClass, uint8_t level) {
    return {.attackClass = attackClass,
            .damage = 320,
            .level = level,
            .spark = 14,
            .reactions = {{8, level, level, 2}, {10, level, level, 2}, {14, level, level, 2}},
            .cancels = SPECIAL_CANCELS};
}
// The gauge rush's last strike comes down from above: guarded standing only.
constexpr Attack OVERHEAD_HIT = {.attackClass = ATTACK_GAUGE,
                                 .damage = 600,
                                 .level = 6,
                                 .spark = 15,
                                 .reactions = AllThree({23, 6, 4, 4}),
                                 .cancels = SPECIAL_CANCELS};
constexpr int32_t OVERHEAD_STEP = 21;
constexpr int32_t OVERHEAD_LAST = 23;

// By strength: light, heavy, gauge.
const Rush RUSHES[] = {
    {&RUSH_LIGHT_SCRIPT, {25, {3, 56, 2, 100}}, RushHit(ATTACK_SPECIAL, 3), 5, 6, 7, false},
    {&RUSH_HEAVY_SCRIPT, {25, {3, 58, 2, 100}}, RushHit(ATTACK_SPECIAL, 3), 11, 12, 13, false},
    {&BEX_SPECIAL2_GAUGE, {0, {4, 60, 2, 100}, true, 5}, RushHit(ATTACK_GAUGE, 4), 17, 20, 32, true}};

int32_t RushFlags(const Rush& rush, int32_t step) {
    if (step >= 1 && step <= rush.hitLast + 1) return HITS_MID;
    if (rush.gauge && step >= OVERHEAD_STEP && step <= OVERHEAD_LAST) return HITS_OVERHEAD;
    return 0;
}

}  // namespace

void BexRushAction(Fighter* fighter, ActionBlock* action) {
    const Rush& rush = RUSHES[StrengthOf(action->current)];
    const int32_t step = action->step;
    const FrameScript& script = *rush.script;
    const bool air = fighter->y < AIR_FORM_LINE || action->variant == 1;
    Open(fighter, action, rush.opening);
    if (FirstFrame(action) && air) {
        action->variant = 1;
        SetStocks(fighter, 0, 0, 0, 1);
    }
    if (action->tick == 0 && step >= 1 && step <= rush.hitLast && step % 2 == 1)
        DeclareAttack(fighter, rush.hit);
    if (rush.gauge && StartsStep(action, OVERHEAD_STEP)) DeclareAttack(fighter, OVERHEAD_HIT);
    const uint16_t counter = step < rush.counterBelow ? 1 : 0;
    const uint16_t opening = rush.gauge && step == 0 ? 1 : 0;
    if (air) {
        // The jump's arc runs on; once it has ended bex stands still.
        if (!MotionRuns(fighter)) DeclareStop(fighter);
        const bool landed = fighter->motion.kind == MOTION_STOP;
        SetPosture(fighter, landed ? 0 : 1, 0, 1);
        SetDefense(fighter, opening, 1, rush.gauge ? opening : 0, counter, 0, 0);
    } else {
        if (step >= 1 && step <= rush.runLast) {
            SetMotion(fighter, static_cast<int16_t>(fighter->facing * RUSH_SPEED), 0, 1, 0, MOTION_STEP);
        } else {
            DeclareStop(fighter);
        }
        PostureStanding(fighter);
        SetDefense(fighter, opening, opening, 1, counter, 0, 0);
    }
    ShowStep(fighter, script, step, rush.gauge ? GAUGE_PRIORITY : PRIORITY);
    SetAttackFlags(fighter, RushFlags(rush, step));
    const bool last = OnLastTick(script, step, action->tick);
    if (air && last && fighter->motion.kind != MOTION_STOP) {
        // Still in the air: one air normal and one air special left, falling as the airborne state.
        if (rush.gauge) SetAfterimage(fighter, 0, 255);
        SetStocks(fighter, 0, 0, 1, 1);
        WindowAir(fighter);
        action->variant = 2;
        RequestActionB(ACT_AIRBORNE, fighter);
    } else {
        EndOrClose(fighter, script, step, action->tick, rush.gauge);
    }
    AdvanceScript(script, &action->step, &action->tick);
}

namespace {

// ---- 214 ------------------------------------------------------------------------------------------------

// A flurry strikes anew on every sixth step from 1 and charges the gauge a frame from step 2.
struct Flurry {
    const FrameScript* script;
    Opening opening;
    Attack hit;
    int32_t hitLast;
    uint16_t gaugePerFrame;
    int32_t gaugeLast;
    int32_t counterLast;
};
constexpr Attack FlurryHit(int32_t attackClass) {
    return {.attackClass = attackClass,
            .damage = 400,
            .level = 6,
            .spark = 15,
            .reactions = AllThree({14, 6, 4, 2}),
            .cancels = SPECIAL_CANCELS};
}
constexpr int32_t FLURRY_EVERY = 6;
constexpr int32_t GAUGE_FIRST_STEP = 2;

// By strength: light, heavy, gauge.
const Flurry FLURRIES[] = {
    {&BEX_SPECIAL3_LIGHT, {25, {3, 62, 2, 100}}, FlurryHit(ATTACK_SPECIAL), 19, 5, 24, 24},
    {&BEX_SPECIAL3_HEAVY, {25, {3, 62, 2, 100}}, FlurryHit(ATTACK_SPECIAL), 43, 10, 48, 48},
    {&BEX_SPECIAL3_GAUGE, {0, {4, 62, 2, 100}, true, 4}, FlurryHit(ATTACK_GAUGE), 55, 16, 60, 60}};

}  // namespace

void BexFlurryAction(Fighter* fighter, ActionBlock* action) {
    const Flurry& flurry = FLURRIES[StrengthOf(action->current)];
    const int32_t step = action->step;
    const bool gauge = flurry.opening.gaugeSpecial;
    Open(fighter, action, flurry.opening);
    const bool striking = step >= 1 && step <= flurry.hitLast && step % FLURRY_EVERY == 1;
    if (action->tick == 0 && striking) DeclareAttack(fighter, flurry.hit);
    if (step >= GAUGE_FIRST_STEP && step <= flurry.gaugeLast) AddSuperGauge(fighter, flurry.gaugePerFrame);
    DeclareStop(fighter);
    PostureStanding(fighter);
    ShowStep(fighter, *flurry.script, step, gauge ? GAUGE_PRIORITY : PRIORITY);
    SetAttackFlags(fighter, striking ? HITS_MID : 0);
    const uint16_t opening = gauge && step == 0 ? 1 : 0;
    SetDefense(fighter, opening, opening, 1, step <= flurry.counterLast ? 1 : 0, 0, 0);
    EndOrClose(fighter, *flurry.script, step, action->tick, gauge);
    AdvanceScript(*flurry.script, &action->step, &action->tick);
}

void BexReversalNotice(Fighter* fighter, const ActionBlock* action) {
    ReversalNotice(fighter, action, GUARD_POINT_PARRIES);
}
