// Hox's specials (95-111): the 236 projectiles, the 623 rushes through the opponent and the 214
// spins, on the ground or hanging in the air. Every special declares from its step and tick, then
// advances; its last frame opens slots 0-18 and returns to the stand.
#include <array>

#include "fighters/hox/hox.h"
#include "fighters/toolkit/gauge_moves.h"

namespace {

constexpr int32_t PRIORITY = 6;
constexpr int32_t GAUGE_PRIORITY = 7;
constexpr int32_t AFTERIMAGE = 4;

// A script from its durations, with the sprite and box set of each step from `picture(step)`.
template <std::size_t N, typename PictureOf>
constexpr std::array<ScriptStep, N> Steps(const std::array<uint16_t, N>& frames, PictureOf picture) {
    std::array<ScriptStep, N> steps{};
    for (std::size_t i = 0; i < N; ++i) {
        const Picture p = picture(static_cast<int>(i));
        steps[i] = {frames[i], p.sprite, p.box};
    }
    return steps;
}
// `count` durations: `first`, then `middle` frames for as many steps as fit, then `last`.
template <std::size_t N>
constexpr std::array<uint16_t, N> Durations(std::initializer_list<uint16_t> first, uint16_t middle,
                                            std::initializer_list<uint16_t> last) {
    std::array<uint16_t, N> frames{};
    std::size_t i = 0;
    for (uint16_t f : first) frames[i++] = f;
    const std::size_t middleEnd = N - last.size();
    while (i < middleEnd) frames[i++] = middle;
    for (uint16_t f : last) frames[i++] = f;
    return frames;
}

// ---- 236: the projectiles -----------------------------------------------------------------------------

constexpr uint16_t CAST_SPRITES[] = {20, 21, 99, 100, 101, 102, 103, 100, 99, 21, 20};
constexpr Picture CastPicture(int step) {
    return {CAST_SPRITES[step], static_cast<uint16_t>(211 + step)};
}
constexpr auto CAST_LIGHT = Steps<11>({2, 2, 2, 2, 2, 2, 18, 10, 5, 5, 5}, CastPicture);
constexpr auto CAST_HEAVY = Steps<11>({9, 9, 5, 2, 2, 2, 20, 5, 2, 2, 2}, CastPicture);
constexpr auto CAST_GAUGE = Steps<11>({5, 2, 2, 2, 2, 2, 30, 10, 10, 5, 5}, CastPicture);

// ---- 623: the rushes ----------------------------------------------------------------------------------

// The rush's nine pictures: 104-107 and back, the box sets counting the same way from a base.
constexpr uint16_t RUSH_OFFSETS[] = {0, 1, 2, 3, 1, 2, 3, 1, 0};
constexpr Picture RushPicture(int step, uint16_t box) {
    const uint16_t offset = RUSH_OFFSETS[step % 9];
    return {static_cast<uint16_t>(104 + offset), static_cast<uint16_t>(box + offset)};
}
constexpr auto RUSH_LIGHT =
    Steps<9>({7, 3, 3, 3, 3, 3, 3, 10, 16}, [](int step) { return RushPicture(step, 256); });
constexpr auto RUSH_HEAVY =
    Steps<18>(Durations<18>({15}, 3, {10, 19}), [](int step) { return RushPicture(step, 262); });
// The gauge rush: three rushes and a half (steps 0-29), the rising flurry (30-42), the pop and the
// landing (43-46).
constexpr uint16_t RISE_OFFSETS[] = {0, 1, 2, 3, 4, 5, 6, 1, 2, 3, 4, 5, 6};
constexpr uint16_t LANDING_SPRITES[] = {85, 24, 20, 85};
constexpr Picture GaugeRushPicture(int step) {
    if (step < 30) return RushPicture(step, 268);
    if (step < 43) {
        const uint16_t offset = RISE_OFFSETS[step - 30];
        return {static_cast<uint16_t>(86 + offset), static_cast<uint16_t>(274 + offset)};
    }
    return {LANDING_SPRITES[step - 43], 281};
}
constexpr std::array<uint16_t, 47> GaugeRushFrames() {
    std::array<uint16_t, 47> frames{};
    for (int i = 0; i < 47; ++i) frames[static_cast<std::size_t>(i)] = 3;
    frames[0] = 10;
    frames[30] = 10;
    frames[43] = 10;
    frames[44] = 35;
    frames[45] = 5;
    frames[46] = 60;
    return frames;
}
constexpr auto RUSH_GAUGE = Steps<47>(GaugeRushFrames(), GaugeRushPicture);

// ---- 214: the spins -------------------------------------------------------------------------------------

// Two wind-up steps, `turns` turns of three one-frame pictures, and a last step; the box sets
// count from `box` (the wind-up's, the turn's three, the last).
struct SpinArt {
    uint16_t windUp;
    uint16_t ready;
    uint16_t turn;
};
constexpr SpinArt GROUND_SPIN = {39, 59, 108};
constexpr SpinArt AIR_SPIN = {43, 79, 111};
template <std::size_t N>
constexpr std::array<ScriptStep, N> Spin(uint16_t first, uint16_t second, uint16_t last, SpinArt art,
                                         uint16_t box) {
    return Steps<N>(Durations<N>({first, second}, 1, {last}), [art, box](int step) -> Picture {
        if (step == 0) return {art.windUp, box};
        if (step == static_cast<int>(N) - 1) return {art.ready, static_cast<uint16_t>(box + 5)};
        if (step == 1) return {art.ready, static_cast<uint16_t>(box + 1)};
        const uint16_t turn = static_cast<uint16_t>((step - 2) % 3);
        return {static_cast<uint16_t>(art.turn + turn), static_cast<uint16_t>(box + 2 + turn)};
    });
}
constexpr auto SPIN_LIGHT = Spin<12>(4, 4, 20, GROUND_SPIN, 282);
constexpr auto SPIN_LIGHT_AIR = Spin<12>(4, 4, 10, AIR_SPIN, 288);
constexpr auto SPIN_HEAVY = Spin<18>(5, 5, 30, GROUND_SPIN, 294);
constexpr auto SPIN_HEAVY_AIR = Spin<18>(5, 5, 10, AIR_SPIN, 300);
constexpr auto SPIN_GAUGE = Spin<48>(6, 4, 40, GROUND_SPIN, 306);
constexpr auto SPIN_GAUGE_AIR = Spin<48>(6, 4, 10, AIR_SPIN, 312);

}  // namespace

const FrameScript HOX_SPECIAL1_LIGHT = MakeScript(CAST_LIGHT);
const FrameScript HOX_SPECIAL1_HEAVY = MakeScript(CAST_HEAVY);
const FrameScript HOX_SPECIAL1_GAUGE = MakeScript(CAST_GAUGE);
const FrameScript HOX_SPECIAL2_LIGHT = MakeScript(RUSH_LIGHT);
const FrameScript HOX_SPECIAL2_HEAVY = MakeScript(RUSH_HEAVY);
const FrameScript HOX_SPECIAL2_GAUGE = MakeScript(RUSH_GAUGE);
const FrameScript HOX_SPECIAL3_LIGHT = MakeScript(SPIN_LIGHT);
const FrameScript HOX_SPECIAL3_LIGHT_AIR = MakeScript(SPIN_LIGHT_AIR);
const FrameScript HOX_SPECIAL3_HEAVY = MakeScript(SPIN_HEAVY);
const FrameScript HOX_SPECIAL3_HEAVY_AIR = MakeScript(SPIN_HEAVY_AIR);
const FrameScript HOX_SPECIAL3_GAUGE = MakeScript(SPIN_GAUGE);
const FrameScript HOX_SPECIAL3_GAUGE_AIR = MakeScript(SPIN_GAUGE_AIR);

namespace {

// Hit cancels of every special: the gauge specials, the super and the burst.
constexpr SlotValues SPECIAL_CANCELS = OpenSlots({CMD_GAUGE_SPECIAL, CMD_SUPER, CMD_BURST});

// The flash of the gauge specials.
constexpr GaugeFlash FLASH = MoveFlash(FlashMove::GAUGE_SPECIAL, HOX_GAUGE_SPECIAL_COST, HOX_CUT_IN, 960);

// What a special declares on its first frame besides its attack.
using Opening = SpecialOpening;
void Open(Fighter* fighter, const ActionBlock* action, const Opening& opening) {
    OpenSpecial(fighter, action, opening, GUARD_POINT_PARRIES);
}
// The last frame opens slots 0-18 and returns to the stand (turning an afterimage off); every
// other frame is busy: each slot at 0, so the slots a landed hit opened stay open.
void EndOrBusy(Fighter* fighter, bool last, bool afterimage) {
    if (last && afterimage) SetAfterimage(fighter, 0, 255);
    EndOrClose(fighter, last);
}

// ---- 236 --------------------------------------------------------------------------------------------------

struct Cast {
    const FrameScript* script;
    Opening opening;
    int32_t object;
    uint32_t objectFlags;
    int16_t ahead;
    SlotValues castWindow;  // what step 6 may be cancelled into
    bool gauge;
};
constexpr int32_t CAST_STEP = 6;
constexpr int32_t CAST_COUNTER_BELOW = 7;

// By strength: light, heavy, gauge.
const Cast CASTS[] = {{&HOX_SPECIAL1_LIGHT,
                       {25, {3, 43, 2, 100}},
                       HOX_OBJECT_BOLT,
                       1,
                       1,
                       OpenSlots({CMD_GAUGE_SPECIAL, CMD_SUPER}),
                       false},
                      {&HOX_SPECIAL1_HEAVY,
                       {25, {3, 45, 1, 100}},
                       HOX_OBJECT_BURST,
                       5,
                       500,
                       OpenSlots({CMD_GAUGE_SPECIAL, CMD_SUPER}),
                       false},
                      {&HOX_SPECIAL1_GAUGE,
                       {0, {4, 46, 3, 100}, -1, AFTERIMAGE},
                       HOX_OBJECT_GAUGE_BURST,
                       5,
                       500,
                       OpenSlots({CMD_SUPER}),
                       true}};

}  // namespace

void HoxCastAction(Fighter* fighter, ActionBlock* action) {
    const Cast& cast = CASTS[StrengthOf(action->current)];
    const int32_t step = action->step;
    if (FirstFrame(action)) Open(fighter, action, cast.opening);
    if (cast.gauge && StartsStep(action, 1)) DeclareGaugeFlash(fighter, FLASH);
    if (StartsStep(action, CAST_STEP)) {
        SpawnObject(fighter, cast.object, 0, 0, cast.objectFlags, Ahead(fighter, cast.ahead), fighter->y,
                    fighter->facing, fighter->slot->playerIndex);
    }
    DeclareStop(fighter);
    PostureStanding(fighter);
    ShowStep(fighter, *cast.script, step, cast.gauge ? GAUGE_PRIORITY : PRIORITY);
    SetAttackFlags(fighter, 0);
    const uint16_t counter = step < CAST_COUNTER_BELOW ? 1 : 0;
    if (cast.gauge) {
        const uint16_t invulnerable = step < 2 ? 1 : 0;
        SetDefense(fighter, invulnerable, invulnerable, invulnerable, counter, 0, 0);
    } else {
        SetDefense(fighter, 0, 0, 1, counter, 0, 0);
    }
    const bool last = OnLastTick(*cast.script, step, action->tick);
    if (step == CAST_STEP) {
        SetCancelWindow(&fighter->cancelWindow, cast.castWindow);
    } else {
        EndOrBusy(fighter, last, cast.opening.afterimage);
    }
    AdvanceScript(*cast.script, &action->step, &action->tick);
}

namespace {

// ---- 623 ------------------------------------------------------------------------------------------------

constexpr int16_t RUSH_SPEED = 300;
constexpr int16_t RISE_SPEED = -108;

// A rush whose hits are spent without launching the opponent (guarded, or absorbed by a guard
// point) is cut to its recovery step at once; a launching hit lets it run on.
void CutRush(Fighter* fighter, ActionBlock* action, int32_t cutStep) {
    if (fighter->attack.hits == 0 && !InLaunch(fighter->opponent->action.current) && action->step < cutStep) {
        action->step = cutStep;
        action->tick = 0;
    }
}
bool InSteps(int32_t step, std::initializer_list<int32_t> steps) {
    for (int32_t s : steps) {
        if (step == s) return true;
    }
    return false;
}
void Rush(Fighter* fighter) {
    SetMotion(fighter, static_cast<int16_t>(fighter->facing * RUSH_SPEED), 0, 1, 0, MOTION_STEP);
}

// A rush's hit launches (kind 27), pushed by its level.
constexpr Attack RushAttack(int32_t attackClass, uint8_t hits, uint16_t damage, uint8_t level, int32_t spark,
                            uint8_t length) {
    return {.attackClass = attackClass,
            .hits = hits,
            .damage = damage,
            .level = level,
            .spark = spark,
            .reactions = AllThree({27, level, 4, length}),
            .cancels = SPECIAL_CANCELS};
}
constexpr Attack RUSH_LIGHT_HIT = RushAttack(ATTACK_SPECIAL, 1, 1000, 4, 10, 2);
constexpr Attack RUSH_HEAVY_HIT = RushAttack(ATTACK_SPECIAL, 2, 600, 4, 10, 3);
constexpr Attack RUSH_HEAVY_SECOND = RushAttack(ATTACK_SPECIAL, 1, 800, 6, 10, 2);
constexpr Attack RUSH_GAUGE_HIT = RushAttack(ATTACK_GAUGE, 1, 600, 6, 10, 3);
constexpr Attack RISE_HIT = RushAttack(ATTACK_GAUGE, 1, 300, 4, 14, 2);

// The frames counted through 103, for its strikes on even frames only.
constexpr int32_t FRAME_COUNT = 0;

}  // namespace

// 623 + A: one rush of 30 pixels a frame through the opponent, striking on steps 2 and 5.
void HoxSpecial2LightAction(Fighter* fighter, ActionBlock* action) {
    const int32_t step = action->step;
    if (FirstFrame(action)) {
        Open(fighter, action, {25, {3, 49, 3, 100}, 9});
        DeclareAttack(fighter, RUSH_LIGHT_HIT);
    }
    if (step >= 1 && step <= 6) {
        Rush(fighter);
    } else {
        DeclareStop(fighter);
    }
    PostureStanding(fighter, step > 6 ? 1 : 0);
    ShowStep(fighter, HOX_SPECIAL2_LIGHT, step, PRIORITY);
    SetAttackFlags(fighter, step == 2 || step == 5 ? HITS_MID : 0);
    SetDefense(fighter, 0, 0, 1, step < 7 ? 1 : 0, 0, 0);
    EndOrBusy(fighter, OnLastTick(HOX_SPECIAL2_LIGHT, step, action->tick), false);
    AdvanceScript(HOX_SPECIAL2_LIGHT, &action->step, &action->tick);
    CutRush(fighter, action, 7);
}

// 623 + B or C: two rushes, the second with a heavier hit, striking on even frames only.
void HoxSpecial2HeavyAction(Fighter* fighter, ActionBlock* action) {
    const int32_t step = action->step;
    int32_t& frames = action->locals[FRAME_COUNT];
    if (FirstFrame(action)) {
        frames = 0;
        Open(fighter, action, {25, {3, 52, 1, 100}, 9});
        DeclareAttack(fighter, RUSH_HEAVY_HIT);
    }
    if (StartsStep(action, 9)) {
        DeclareAttack(fighter, RUSH_HEAVY_SECOND);
        FaceOpponent(fighter);
    }
    if ((step >= 1 && step <= 6) || (step >= 10 && step <= 15)) {
        Rush(fighter);
    } else {
        DeclareStop(fighter);
    }
    PostureStanding(fighter, step > 15 ? 1 : 0);
    ShowStep(fighter, HOX_SPECIAL2_HEAVY, step, PRIORITY);
    const bool striking = InSteps(step, {1, 2, 4, 5, 7, 10, 11, 13, 14, 16}) && frames % 2 == 0;
    SetAttackFlags(fighter, striking ? HITS_MID : 0);
    SetDefense(fighter, 0, 0, 1, step < 16 ? 1 : 0, 0, 0);
    EndOrBusy(fighter, OnLastTick(HOX_SPECIAL2_HEAVY, step, action->tick), false);
    frames += 1;
    AdvanceScript(HOX_SPECIAL2_HEAVY, &action->step, &action->tick);
    CutRush(fighter, action, 16);
}

// 623 + C with gauge: three rushes and a half, a rising flurry straight up, a pop that falls back
// and a landing. Cut before the rise, it drops to a 60-frame recovery.
void HoxSpecial2GaugeAction(Fighter* fighter, ActionBlock* action) {
    const int32_t step = action->step;
    if (FirstFrame(action)) {
        Open(fighter, action, {0, {3, 53, 2, 100}, -1, AFTERIMAGE});
        SetStocks(fighter, 0, 0, 0, 1);
    }
    if (StartsStep(action, 1)) DeclareGaugeFlash(fighter, FLASH);
    if (StartsStep(action, 2)) PlayBattleSound(9);
    if (StartsStep(action, 30)) RequestVoice(fighter, 4, 55, 100);
    if (action->tick == 0 && InSteps(step, {0, 9, 18, 27})) DeclareAttack(fighter, RUSH_GAUGE_HIT);
    const bool rising = InSteps(step, {31, 33, 34, 36, 37, 39, 40, 42});
    if (action->tick == 0 && rising) DeclareAttack(fighter, RISE_HIT);
    if (action->tick == 0 && InSteps(step, {9, 18, 27})) FaceOpponent(fighter);

    if ((step >= 1 && step <= 6) || (step >= 10 && step <= 15) || (step >= 19 && step <= 24) ||
        (step >= 28 && step <= 29)) {
        Rush(fighter);
    } else if (step >= 30 && step <= 42) {
        SetMotion(fighter, 0, RISE_SPEED, 1, 0, MOTION_STEP);
    } else if (StartsStep(action, 43)) {
        SetMotion(fighter, 0, -66, 0, 8, MOTION_BALLISTIC);
    } else if (!MotionRuns(fighter)) {
        DeclareStop(fighter);
    }
    const int32_t motion = fighter->motion.kind;
    const bool ballistic = motion == MOTION_BALLISTIC;
    SetPosture(fighter, motion == MOTION_STEP || ballistic ? 1 : 0, 0, step >= 30 ? 1 : 0);
    ShowStep(fighter, HOX_SPECIAL2_GAUGE, step, GAUGE_PRIORITY);
    const bool striking =
        InSteps(step, {2, 4, 5, 7, 10, 11, 13, 14, 16, 19, 20, 22, 23, 25, 28, 29}) || rising;
    SetAttackFlags(fighter, striking ? HITS_MID : 0);
    SetDefense(fighter, step < 4 ? 1 : 0, step < 4 || ballistic ? 1 : 0, !(step > 3 && ballistic) ? 1 : 0,
               step < 43 ? 1 : 0, 0, 0);
    const ScriptStep& shown = ScriptStepAt(HOX_SPECIAL2_GAUGE, step);
    const bool last = (step == 45 || step == 46) && action->tick + 1 >= shown.frames;
    EndOrBusy(fighter, last, true);
    AdvanceScript(HOX_SPECIAL2_GAUGE, &action->step, &action->tick);
    if (action->step < 30) CutRush(fighter, action, 46);
}

namespace {

// ---- 214 ------------------------------------------------------------------------------------------------

struct SpinMove {
    const FrameScript* ground;
    const FrameScript* air;
    Attack attack;
    int32_t turns;              // strikes on every third step from 3 on, this many times
    int32_t invulnerableBelow;  // strike-invulnerable while the step is below
    bool throwProofByStep;      // throw-proof while the step is below too, else on step 0 only
    int32_t counterBelow;
    Opening opening;
    bool gauge;
};

constexpr Attack SpinAttack(int32_t attackClass, uint8_t hits, uint16_t damage, uint8_t length) {
    return {.attackClass = attackClass,
            .hits = hits,
            .damage = damage,
            .level = 4,
            .spark = 19,
            .tint = 6,
            .reactions = AllThree({14, 4, 4, length}),
            .cancels = SPECIAL_CANCELS};
}

// By strength: light, heavy, gauge.
const SpinMove SPINS[] = {{&HOX_SPECIAL3_LIGHT,
                           &HOX_SPECIAL3_LIGHT_AIR,
                           SpinAttack(ATTACK_SPECIAL, 3, 240, 2),
                           3,
                           3,
                           false,
                           11,
                           {25, {3, 56, 2, 100}, 27},
                           false},
                          {&HOX_SPECIAL3_HEAVY,
                           &HOX_SPECIAL3_HEAVY_AIR,
                           SpinAttack(ATTACK_SPECIAL, 5, 240, 2),
                           5,
                           3,
                           false,
                           17,
                           {25, {3, 56, 2, 100}, 27},
                           false},
                          {&HOX_SPECIAL3_GAUGE,
                           &HOX_SPECIAL3_GAUGE_AIR,
                           SpinAttack(ATTACK_GAUGE, 15, 280, 3),
                           15,
                           4,
                           true,
                           47,
                           {0, {4, 58, 1, 100}, -1, AFTERIMAGE},
                           true}};
constexpr int32_t SPIN_FLASH_TICK = 5;

}  // namespace

// 214 + A, B, C: a spin, hanging in the air when started there.
void HoxSpinAction(Fighter* fighter, ActionBlock* action) {
    const SpinMove& spin = SPINS[StrengthOf(action->current)];
    const bool air = fighter->y < STAGE_FLOOR || action->variant == 1;
    const int32_t step = action->step;
    const FrameScript& script = air ? *spin.air : *spin.ground;
    if (FirstFrame(action)) {
        Open(fighter, action, spin.opening);
        DeclareAttack(fighter, spin.attack);
        if (air) action->variant = 1;
    }
    if (spin.gauge && action->step == 0 && action->tick == SPIN_FLASH_TICK) DeclareGaugeFlash(fighter, FLASH);
    if (spin.gauge && StartsStep(action, 1)) PlayBattleSound(27);
    const bool last = OnLastTick(script, step, action->tick);
    if (air && last) {
        SetMotion(fighter, 0, 0, 0, 8, MOTION_BALLISTIC);
    } else {
        DeclareStop(fighter);
    }
    SetPosture(fighter, air ? 1 : 0, 0, 1);
    ShowStep(fighter, script, step, spin.gauge ? GAUGE_PRIORITY : PRIORITY);
    const bool striking = step >= 3 && step % 3 == 0 && step / 3 <= spin.turns;
    SetAttackFlags(fighter, striking ? HITS_ANY_GUARD : 0);
    const uint16_t invulnerable = step < spin.invulnerableBelow ? 1 : 0;
    const uint16_t throwProof = (spin.throwProofByStep ? invulnerable : step == 0) ? 1 : 0;
    const uint16_t counter = step < spin.counterBelow ? 1 : 0;
    if (air) {
        SetDefense(fighter, invulnerable, 1, throwProof, counter, 0, 0);
    } else {
        SetDefense(fighter, invulnerable, throwProof, 1, counter, 0, 0);
    }
    if (last && spin.opening.afterimage) SetAfterimage(fighter, 0, 255);
    if (air && last) {
        SetStocks(fighter, 0, 0, 0, 0);
        WindowAir(fighter);
        action->variant = 3;
        RequestActionB(ACT_AIRBORNE, fighter);
    } else {
        EndOrClose(fighter, last);
    }
    AdvanceScript(script, &action->step, &action->tick);
}

void HoxReversalNotice(Fighter* fighter, const ActionBlock* action) {
    ReversalNotice(fighter, action, GUARD_POINT_PARRIES);
}
