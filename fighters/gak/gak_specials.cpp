// Gak's specials (95-112). The fighter never strikes in these moves: each puts down the object
// that does (gak_objects.cpp), shows itself, spends its gauge behind a flash and opens the
// gauge-special and super slots on one step so that a stronger move can follow.
#include <optional>

#include "fighters/gak/gak.h"
#include "fighters/toolkit/fixed_list.h"
#include "fighters/toolkit/gauge_moves.h"
#include "fighters/toolkit/throws.h"

namespace {

// clang-format off
constexpr ScriptStep SPECIAL1_STEPS[] = {
    {5, 227, 254}, {5, 184, 255}, {5, 185, 256}, {5, 186, 257}, {5, 184, 258}, {5, 185, 259}, {5, 186, 260},
    {5, 184, 258}, {5, 185, 259}, {5, 186, 260}, {5, 184, 258}, {5, 185, 259}, {5, 186, 260}, {3, 187, 261}};
// A step's first number is its tick count, so every gauge-form script opens with 6 ticks where the
// plain ones have 5; that way step 0 still reaches tick 5, where the gauge flash is declared. This
// one also lengthens its last step from 3 to 5 ticks.
constexpr ScriptStep SPECIAL1_GAUGE_STEPS[] = {
    {6, 227, 254}, {5, 184, 255}, {5, 185, 256}, {5, 186, 257}, {5, 184, 258}, {5, 185, 259}, {5, 186, 260},
    {5, 184, 258}, {5, 185, 259}, {5, 186, 260}, {5, 184, 258}, {5, 185, 259}, {5, 186, 260}, {5, 187, 261}};
constexpr ScriptStep SPECIAL2_STEPS[] = {{5, 188, 284}, {5, 189, 285}, {5, 190, 286}, {5, 191, 287},
                                         {5, 192, 288}};
constexpr ScriptStep SPECIAL2_AIR_STEPS[] = {{7, 195, 320}, {6, 196, 321}, {6, 197, 322}, {8, 198, 323},
                                             {8, 199, 324}, {6, 200, 325}, {6, 201, 326}};
constexpr ScriptStep SPECIAL2_GAUGE_STEPS[] = {
    {6, 188, 297}, {5, 189, 298}, {5, 190, 299}, {5, 191, 300}, {5, 192, 301}, {5, 200, 302}, {5, 201, 303},
    {5, 202, 304}, {5, 203, 305}, {5, 204, 306}, {5, 205, 307}, {5, 206, 308}, {5, 207, 309}, {5, 208, 310},
    {5, 209, 311}};
constexpr ScriptStep SPECIAL2_GAUGE_AIR_STEPS[] = {{6, 210, 325}, {5, 211, 326}, {5, 212, 327}, {5, 213, 328},
                                                   {5, 214, 329}, {5, 215, 330}, {5, 216, 331}};
// The heavy form runs the three-step loop three times at 5 ticks a step, where the light form runs
// it twice at 4, so the heavy move lasts 55 ticks against 34.
constexpr ScriptStep SPECIAL3_LIGHT_STEPS[] = {{5, 222, 332}, {4, 223, 333}, {4, 224, 334}, {4, 225, 335},
                                               {4, 223, 336}, {4, 224, 337}, {4, 225, 338}, {5, 117, 339}};
constexpr ScriptStep SPECIAL3_HEAVY_STEPS[] = {{5, 222, 332}, {5, 223, 333}, {5, 224, 334}, {5, 225, 335},
                                               {5, 223, 333}, {5, 224, 334}, {5, 225, 335}, {5, 223, 333},
                                               {5, 224, 334}, {5, 225, 335}, {5, 117, 336}};
constexpr ScriptStep SPECIAL3_GAUGE_STEPS[] = {{6, 220, 337}, {5, 221, 338}, {5, 222, 339}, {5, 223, 340},
                                               {5, 224, 341}, {20, 225, 342}, {5, 117, 343}};
// clang-format on

constexpr FrameScript SPECIAL1 = MakeScript(SPECIAL1_STEPS);
constexpr FrameScript SPECIAL1_GAUGE = MakeScript(SPECIAL1_GAUGE_STEPS);
constexpr FrameScript SPECIAL2 = MakeScript(SPECIAL2_STEPS);
constexpr FrameScript SPECIAL2_AIR = MakeScript(SPECIAL2_AIR_STEPS);
constexpr FrameScript SPECIAL2_GAUGE = MakeScript(SPECIAL2_GAUGE_STEPS);
constexpr FrameScript SPECIAL2_GAUGE_AIR = MakeScript(SPECIAL2_GAUGE_AIR_STEPS);
constexpr FrameScript SPECIAL3_LIGHT = MakeScript(SPECIAL3_LIGHT_STEPS);
constexpr FrameScript SPECIAL3_HEAVY = MakeScript(SPECIAL3_HEAVY_STEPS);
constexpr FrameScript SPECIAL3_GAUGE = MakeScript(SPECIAL3_GAUGE_STEPS);

// An object put down on tick 0 of a step, dx along the facing and dy below the fighter.
struct SpecialSpawn {
    // The index of the script step whose tick 0 puts the object down; a spawn listed for a step
    // the script never reaches never appears.
    int8_t step;
    int32_t kind;
    int16_t dx;
    int16_t dy;
};

// Ground forms open both slots on their cancel step by default; the air forms pass GAUGE_ONLY, so
// no super can follow an air special.
constexpr SlotValues GAUGE_AND_SUPER = OpenSlots({CMD_GAUGE_SPECIAL, CMD_SUPER});
constexpr SlotValues GAUGE_ONLY = OpenSlots({CMD_GAUGE_SPECIAL});

// The ground or the air form of a special: which of the two runs is told by the height.
struct SpecialForm {
    const FrameScript* script;
    // At most three spawns, which the gauge form of the second special fills in both its forms.
    FixedList<SpecialSpawn, 3> spawns;
    GakSpecialDefence defence;
    // The one step during which the window opens cancelSlots; on every other step before the last
    // tick the window stays closed.
    int8_t cancelStep;
    SlotValues cancelSlots = GAUGE_AND_SUPER;
};

struct GakSpecial {
    int32_t priority;
    VoiceRoll voice;
    uint16_t gauge = 0;  // gained on the first frame
    // Turns on the afterimage from the first frame to the last tick, and declares the gauge flash
    // at tick 5 of step 0.
    bool gaugeFlash = false;
    uint32_t objectFlags = 5;
    SpecialForm ground;
    // Empty for moves without an air form, which then run their ground form at any height.
    std::optional<SpecialForm> air{};
};

// Handed to ReversalNotice with the action on the first frame of every special and of the super.
constexpr FamilyDefenceActions GAUGE_GUARD_STUNS = {ACT_GAUGE_GUARD_STAND_STUN, ACT_GAUGE_GUARD_CROUCH_STUN,
                                                    ACT_GAUGE_GUARD_AIR_STUN};
constexpr int32_t GAUGE_FLASH_TICK = 5;
constexpr GaugeFlash GAUGE_FLASH = MoveFlash(FlashMove::GAUGE_SPECIAL, 1000, GAK_CUT_IN, GAK_FLASH_HEIGHT);
constexpr uint8_t GAUGE_AFTERIMAGE = 4;
constexpr int16_t AIR_FALL_ACCEL = 8;

// clang-format off
constexpr GakSpecial SPECIAL1_LIGHT_MOVE = {.priority = 6, .voice = {3, 42, 2, 100}, .gauge = 25,
    .ground = {&SPECIAL1, {{1, 64, 300, -850}}, {0, 0, GAK_ALWAYS, 7}, 3}};
// Differs from the light strength only in its voice, its object kind and its cancel step, 5
// instead of 3.
constexpr GakSpecial SPECIAL1_HEAVY_MOVE = {.priority = 6, .voice = {3, 44, 2, 100}, .gauge = 25,
    .ground = {&SPECIAL1, {{1, 66, 300, -850}}, {0, 0, GAK_ALWAYS, 7}, 5}};
constexpr GakSpecial SPECIAL1_GAUGE_MOVE = {.priority = 7, .voice = {4, 46, 2, 100}, .gaugeFlash = true,
    .ground = {&SPECIAL1_GAUGE, {{1, 71, 300, -850}}, {1, 1, GAK_ALWAYS, 7}, 3}};
// The air form puts its object down a step earlier, at dy 1000 rather than -1500, and opens only
// the gauge-special slot on its cancel step.
constexpr GakSpecial SPECIAL2_LIGHT_MOVE = {.priority = 6, .voice = {3, 48, 2, 100}, .gauge = 25,
    .ground = {&SPECIAL2, {{3, 73, 2000, -1500}}, {0, 0, GAK_ALWAYS, 5}, 3},
    .air = SpecialForm{&SPECIAL2_AIR, {{2, 73, 2000, 1000}}, {0, GAK_ALWAYS, 0, 4}, 2, GAUGE_ONLY}};
constexpr GakSpecial SPECIAL2_HEAVY_MOVE = {.priority = 6, .voice = {3, 48, 2, 100}, .gauge = 25,
    .ground = {&SPECIAL2, {{3, 73, 4000, -1500}}, {0, 0, GAK_ALWAYS, 5}, 3},
    .air = SpecialForm{&SPECIAL2_AIR, {{2, 73, 4000, 1000}}, {0, GAK_ALWAYS, 0, 4}, 2, GAUGE_ONLY}};
// The ground form spreads its three objects over steps 3, 7 and 11; the air form puts all three
// down on tick 0 of step 3 at different distances.
constexpr GakSpecial SPECIAL2_GAUGE_MOVE = {.priority = 7, .voice = {4, 50, 2, 100}, .gaugeFlash = true,
    .ground = {&SPECIAL2_GAUGE, {{3, 74, 4000, -1500}, {7, 74, 3000, -3000}, {11, 74, 2000, -1500}},
               {14, 14, GAK_ALWAYS, 13}, 3},
    .air = SpecialForm{&SPECIAL2_GAUGE_AIR, {{3, 74, 2000, -1000}, {3, 74, 3000, 1000}, {3, 74, 4500, -1000}},
                       {6, GAK_ALWAYS, 6, 6}, 3, GAUGE_ONLY}};
constexpr GakSpecial SPECIAL3_LIGHT_MOVE = {.priority = 6, .voice = {3, 52, 1, 100}, .gauge = 25,
    .objectFlags = 15, .ground = {&SPECIAL3_LIGHT, {{1, 75, 500, 0}}, {0, 0, GAK_ALWAYS, 4}, 1}};
constexpr GakSpecial SPECIAL3_HEAVY_MOVE = {.priority = 6, .voice = {3, 53, 1, 100}, .gauge = 25,
    .objectFlags = 15, .ground = {&SPECIAL3_HEAVY, {{1, 76, 500, 0}}, {0, 0, GAK_ALWAYS, 10}, 1}};
constexpr GakSpecial SPECIAL3_GAUGE_MOVE = {.priority = 7, .voice = {4, 54, 2, 100}, .gaugeFlash = true,
    .objectFlags = 15, .ground = {&SPECIAL3_GAUGE, {{1, 77, 500, 0}}, {1, 1, GAK_ALWAYS, 6}, 1}};
// clang-format on
// By id: 95, 97, 99 (236), 101, 103, 105 (623), 107, 109, 111 (214).
constexpr const GakSpecial* MOVES[] = {&SPECIAL1_LIGHT_MOVE, &SPECIAL1_HEAVY_MOVE, &SPECIAL1_GAUGE_MOVE,
                                       &SPECIAL2_LIGHT_MOVE, &SPECIAL2_HEAVY_MOVE, &SPECIAL2_GAUGE_MOVE,
                                       &SPECIAL3_LIGHT_MOVE, &SPECIAL3_HEAVY_MOVE, &SPECIAL3_GAUGE_MOVE};

// Gives 1 while the step is below the limit, else 0: with limit 7, steps 0 to 6 give 1 and steps
// from 7 on give 0; a limit of 0 never gives 1.
uint16_t Below(int32_t step, int8_t limit) {
    return step < limit ? 1 : 0;
}

}  // namespace

// Each of the four defence flags stays on only while the step is below its own limit; the last two
// arguments are always 0.
void GakDeclareSpecialDefence(Fighter* fighter, int32_t step, const GakSpecialDefence& d) {
    SetDefense(fighter, Below(step, d.strikeBelow), Below(step, d.throwBelow), Below(step, d.airThrowBelow),
               static_cast<int16_t>(Below(step, d.counterHitBelow)), 0, 0);
}

// dx goes through Ahead along the facing, dy is added to y and cast to 16 bits, and the object
// takes the fighter's facing and player index.
void GakSpawnAhead(Fighter* fighter, int32_t kind, uint8_t exempt, uint32_t flags, int16_t dx, int16_t dy) {
    SpawnObject(fighter, kind, exempt, 0, flags, Ahead(fighter, dx), static_cast<int16_t>(fighter->y + dy),
                fighter->facing, fighter->slot->playerIndex);
}

// The first frame of every special and the super: the voice, the gauge gained, and the notice of
// a special started straight out of a stun, a knock-down or a gauge guard.
void GakOpenSpecial(Fighter* fighter, const ActionBlock* action, const VoiceRoll& voice, uint16_t gauge) {
    // The super passes 0 gauge, so only the specials that carry a gauge amount add to it here.
    RequestVoiceRoll(fighter, voice);
    if (gauge > 0) AddSuperGauge(fighter, gauge);
    ReversalNotice(fighter, action, GAUGE_GUARD_STUNS);
}

namespace {

// The end of an air special: every stock gone, the air slots for a frame and the air state.
void EndInTheAir(Fighter* fighter, ActionBlock* action) {
    // All four stocks are zeroed, where the air throw's end refills them; variant 3 is set before
    // asking for the airborne action.
    SetStocks(fighter, 0, 0, 0, 0);
    WindowAir(fighter);
    action->variant = 3;
    RequestActionB(ACT_AIRBORNE, fighter);
}

}  // namespace

void GakSpecialAction(Fighter* fighter, ActionBlock* action) {
    // The current action must be one of the ids listed above MOVES; with that spacing, action 101
    // gives (101 - 95) / 2 = 3, which is SPECIAL2_LIGHT_MOVE.
    const GakSpecial& move = *MOVES[(action->current - ACT_SPECIAL1_LIGHT) / STRENGTH_STEP];
    // The air form is chosen again on every frame from the height, and only for moves that have
    // one.
    const bool air = move.air && fighter->y != STAGE_FLOOR;
    const SpecialForm& form = air ? *move.air : move.ground;
    const int32_t step = action->step;
    const int32_t tick = action->tick;
    const bool last = OnLastTick(*form.script, step, tick);
    if (step == 0 && tick == 0) {
        if (move.gaugeFlash) SetAfterimage(fighter, GAUGE_AFTERIMAGE, 255);
        GakOpenSpecial(fighter, action, move.voice, move.gauge);
    }
    if (move.gaugeFlash && step == 0 && tick == GAUGE_FLASH_TICK) DeclareGaugeFlash(fighter, GAUGE_FLASH);
    // Spawns fire only on tick 0, so each listed spawn runs once on each pass through its step.
    if (tick == 0) {
        for (const SpecialSpawn& s : form.spawns) {
            if (s.step == step) GakSpawnAhead(fighter, s.kind, 0, move.objectFlags, s.dx, s.dy);
        }
    }
    // The air forms hang where they are and fall from their last frame.
    if (air && last) {
        SetMotion(fighter, 0, 0, 0, AIR_FALL_ACCEL, MOTION_BALLISTIC);
    } else {
        DeclareStop(fighter);
    }
    SetPosture(fighter, air ? 1 : 0, 0, 1);
    ShowStep(fighter, *form.script, step, move.priority);
    // There are no attack flags on any frame, because the spawned objects carry the hits.
    SetAttackFlags(fighter, 0);
    GakDeclareSpecialDefence(fighter, step, form.defence);
    if (!last) {
        // For SPECIAL1_LIGHT_MOVE, cancel step 3 keeps the gauge-special and super slots open for
        // all five ticks of step 3 and closed on every other step.
        SetCancelWindow(&fighter->cancelWindow, step == form.cancelStep ? form.cancelSlots : WINDOW_CLOSED);
    } else {
        if (move.gaugeFlash) SetAfterimage(fighter, 0, 255);
        if (air) {
            EndInTheAir(fighter, action);
        } else {
            EndOrClose(fighter, true);
        }
    }
    AdvanceScript(*form.script, &action->step, &action->tick);
}
