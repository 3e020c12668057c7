// Gak's specials, super, bursts and D special. The fighter never strikes in these moves: each
// puts down the object that does (gak_objects.cpp), shows itself, spends its gauge behind a flash
// and opens the gauge-special and super slots on one step so that a stronger move can follow.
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
constexpr ScriptStep SPECIAL3_LIGHT_STEPS[] = {{5, 222, 332}, {4, 223, 333}, {4, 224, 334}, {4, 225, 335},
                                               {4, 223, 336}, {4, 224, 337}, {4, 225, 338}, {5, 117, 339}};
constexpr ScriptStep SPECIAL3_HEAVY_STEPS[] = {{5, 222, 332}, {5, 223, 333}, {5, 224, 334}, {5, 225, 335},
                                               {5, 223, 333}, {5, 224, 334}, {5, 225, 335}, {5, 223, 333},
                                               {5, 224, 334}, {5, 225, 335}, {5, 117, 336}};
constexpr ScriptStep SPECIAL3_GAUGE_STEPS[] = {{6, 220, 337}, {5, 221, 338}, {5, 222, 339}, {5, 223, 340},
                                               {5, 224, 341}, {20, 225, 342}, {5, 117, 343}};
constexpr ScriptStep SUPER_STEPS[] = {
    {8, 226, 347}, {68, 227, 348}, {1, 228, 349}, {1, 229, 350}, {1, 230, 351}, {1, 231, 352},
    {1, 232, 353}, {1, 233, 354}, {1, 234, 355}, {5, 235, 356}, {5, 236, 357}, {5, 237, 358},
    {5, 238, 359}, {5, 236, 357}, {5, 237, 358}, {5, 238, 359}, {5, 236, 357}, {5, 237, 358},
    {5, 238, 359}, {5, 236, 357}, {5, 237, 358}, {5, 238, 359}, {5, 236, 357}, {5, 237, 358},
    {5, 238, 359}, {5, 236, 357}, {5, 237, 358}, {5, 238, 359}, {5, 236, 357}, {5, 237, 358},
    {5, 238, 359}, {5, 236, 357}, {5, 237, 358}, {5, 238, 359}, {25, 239, 360}, {5, 117, 361}};
// The D special's durations are stored 16-bit: its script counts past a byte's reach in no step,
// but its step and tick live in the reaction block.
constexpr ScriptStep D_SPECIAL_STEPS[] = {{5, 240, 138},  {5, 241, 139},  {10, 242, 140}, {10, 243, 141},
                                          {10, 242, 140}, {10, 243, 141}, {10, 242, 140}, {10, 243, 141},
                                          {9, 244, 142},  {9, 245, 143},  {8, 246, 144}};
constexpr ScriptStep D_SPECIAL_FOLLOW_STEPS[] = {{5, 240, 138}, {5, 241, 139}, {5, 240, 138}};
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
constexpr FrameScript SUPER = MakeScript(SUPER_STEPS);
constexpr FrameScript D_SPECIAL = MakeScript(D_SPECIAL_STEPS);
constexpr FrameScript D_SPECIAL_FOLLOW = MakeScript(D_SPECIAL_FOLLOW_STEPS);

// A defence value of the specials' table: 1 while the step is below it (ALWAYS: on every frame;
// 0: never).
constexpr int8_t ALWAYS = 127;
struct SpecialDefence {
    int8_t strikeBelow;
    int8_t throwBelow;
    int8_t airThrowBelow;
    int8_t counterHitBelow;
};

// An object put down on tick 0 of a step, dx along the facing and dy below the fighter.
struct SpecialSpawn {
    int8_t step;
    int32_t kind;
    int16_t dx;
    int16_t dy;
};

constexpr SlotValues GAUGE_AND_SUPER = OpenSlots({CMD_GAUGE_SPECIAL, CMD_SUPER});
constexpr SlotValues GAUGE_ONLY = OpenSlots({CMD_GAUGE_SPECIAL});

// The ground or the air form of a special: which of the two runs is told by the height.
struct SpecialForm {
    const FrameScript* script;
    FixedList<SpecialSpawn, 3> spawns;
    SpecialDefence defence;
    int8_t cancelStep;
    SlotValues cancelSlots = GAUGE_AND_SUPER;
};

struct GakSpecial {
    int32_t priority;
    VoiceRoll voice;
    uint16_t gauge = 0;  // gained on the first frame
    bool gaugeFlash = false;
    uint32_t objectFlags = 5;
    SpecialForm ground;
    std::optional<SpecialForm> air{};
};

constexpr FamilyDefenceActions GAUGE_GUARD_STUNS = {ACT_GAUGE_GUARD_STAND_STUN, ACT_GAUGE_GUARD_CROUCH_STUN,
                                                    ACT_GAUGE_GUARD_AIR_STUN};
constexpr int32_t GAUGE_FLASH_TICK = 5;
constexpr int16_t FLASH_HEIGHT = 960;
constexpr GaugeFlash GAUGE_FLASH = {.cost = 1000,
                                    .freeze = FreezeTimes::All(60),
                                    .effect = 76,
                                    .sound = 56,
                                    .notice = 5,
                                    .cutIn = GAK_CUT_IN,
                                    .height = FLASH_HEIGHT};
constexpr uint8_t GAUGE_AFTERIMAGE = 4;
constexpr int16_t AIR_FALL_ACCEL = 8;

// clang-format off
constexpr GakSpecial SPECIAL1_LIGHT_MOVE = {.priority = 6, .voice = {3, 42, 2, 100}, .gauge = 25,
    .ground = {&SPECIAL1, {{1, 64, 300, -850}}, {0, 0, ALWAYS, 7}, 3}};
constexpr GakSpecial SPECIAL1_HEAVY_MOVE = {.priority = 6, .voice = {3, 44, 2, 100}, .gauge = 25,
    .ground = {&SPECIAL1, {{1, 66, 300, -850}}, {0, 0, ALWAYS, 7}, 5}};
constexpr GakSpecial SPECIAL1_GAUGE_MOVE = {.priority = 7, .voice = {4, 46, 2, 100}, .gaugeFlash = true,
    .ground = {&SPECIAL1_GAUGE, {{1, 71, 300, -850}}, {1, 1, ALWAYS, 7}, 3}};
constexpr GakSpecial SPECIAL2_LIGHT_MOVE = {.priority = 6, .voice = {3, 48, 2, 100}, .gauge = 25,
    .ground = {&SPECIAL2, {{3, 73, 2000, -1500}}, {0, 0, ALWAYS, 5}, 3},
    .air = SpecialForm{&SPECIAL2_AIR, {{2, 73, 2000, 1000}}, {0, ALWAYS, 0, 4}, 2, GAUGE_ONLY}};
constexpr GakSpecial SPECIAL2_HEAVY_MOVE = {.priority = 6, .voice = {3, 48, 2, 100}, .gauge = 25,
    .ground = {&SPECIAL2, {{3, 73, 4000, -1500}}, {0, 0, ALWAYS, 5}, 3},
    .air = SpecialForm{&SPECIAL2_AIR, {{2, 73, 4000, 1000}}, {0, ALWAYS, 0, 4}, 2, GAUGE_ONLY}};
constexpr GakSpecial SPECIAL2_GAUGE_MOVE = {.priority = 7, .voice = {4, 50, 2, 100}, .gaugeFlash = true,
    .ground = {&SPECIAL2_GAUGE, {{3, 74, 4000, -1500}, {7, 74, 3000, -3000}, {11, 74, 2000, -1500}},
               {14, 14, ALWAYS, 13}, 3},
    .air = SpecialForm{&SPECIAL2_GAUGE_AIR, {{3, 74, 2000, -1000}, {3, 74, 3000, 1000}, {3, 74, 4500, -1000}},
                       {6, ALWAYS, 6, 6}, 3, GAUGE_ONLY}};
constexpr GakSpecial SPECIAL3_LIGHT_MOVE = {.priority = 6, .voice = {3, 52, 1, 100}, .gauge = 25,
    .objectFlags = 15, .ground = {&SPECIAL3_LIGHT, {{1, 75, 500, 0}}, {0, 0, ALWAYS, 4}, 1}};
constexpr GakSpecial SPECIAL3_HEAVY_MOVE = {.priority = 6, .voice = {3, 53, 1, 100}, .gauge = 25,
    .objectFlags = 15, .ground = {&SPECIAL3_HEAVY, {{1, 76, 500, 0}}, {0, 0, ALWAYS, 10}, 1}};
constexpr GakSpecial SPECIAL3_GAUGE_MOVE = {.priority = 7, .voice = {4, 54, 2, 100}, .gaugeFlash = true,
    .objectFlags = 15, .ground = {&SPECIAL3_GAUGE, {{1, 77, 500, 0}}, {1, 1, ALWAYS, 6}, 1}};
// clang-format on

uint16_t Below(int32_t step, int8_t limit) {
    return step < limit ? 1 : 0;
}

void DeclareSpecialDefence(Fighter* fighter, int32_t step, const SpecialDefence& d) {
    SetDefense(fighter, Below(step, d.strikeBelow), Below(step, d.throwBelow), Below(step, d.airThrowBelow),
               static_cast<int16_t>(Below(step, d.counterHitBelow)), 0, 0);
}

void SpawnAhead(Fighter* fighter, int32_t kind, uint8_t exempt, uint32_t flags, int16_t dx, int16_t dy) {
    SpawnObject(fighter, kind, exempt, 0, flags, Ahead(fighter, dx), static_cast<int16_t>(fighter->y + dy),
                fighter->facing, fighter->slot->playerIndex);
}

// The first frame of every special and the super: the voice, the gauge gained, and the notice of
// a special started straight out of a stun, a knock-down or a gauge guard.
void OpenSpecial(Fighter* fighter, const ActionBlock* action, const VoiceRoll& voice, uint16_t gauge) {
    RequestVoiceRoll(fighter, voice);
    if (gauge > 0) AddSuperGauge(fighter, gauge);
    ReversalNotice(fighter, action, GAUGE_GUARD_STUNS);
}

// The end of an air special: every stock gone, the air slots for a frame and the air state.
void EndInTheAir(Fighter* fighter, ActionBlock* action) {
    SetStocks(fighter, 0, 0, 0, 0);
    WindowAir(fighter);
    action->variant = 3;
    RequestActionB(ACT_AIRBORNE, fighter);
}

void RunSpecial(Fighter* fighter, ActionBlock* action, const GakSpecial& move) {
    const bool air = move.air && fighter->y != STAGE_FLOOR;
    const SpecialForm& form = air ? *move.air : move.ground;
    const int32_t step = action->step;
    const int32_t tick = action->tick;
    const bool last = OnLastTick(*form.script, step, tick);
    if (step == 0 && tick == 0) {
        if (move.gaugeFlash) SetAfterimage(fighter, GAUGE_AFTERIMAGE, 255);
        OpenSpecial(fighter, action, move.voice, move.gauge);
    }
    if (move.gaugeFlash && step == 0 && tick == GAUGE_FLASH_TICK) DeclareGaugeFlash(fighter, GAUGE_FLASH);
    if (tick == 0) {
        for (const SpecialSpawn& s : form.spawns) {
            if (s.step == step) SpawnAhead(fighter, s.kind, 0, move.objectFlags, s.dx, s.dy);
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
    SetAttackFlags(fighter, 0);
    DeclareSpecialDefence(fighter, step, form.defence);
    if (!last) {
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

// The super: its flash at frame 17 freezes everything but gak for 68 frames; at its tenth step
// its object runs forward while gak slides back.
constexpr int32_t SUPER_FLASH_STEP = 1;
constexpr int32_t SUPER_FLASH_TICK = 8;
constexpr int32_t SUPER_OBJECT_STEP = 9;
constexpr uint8_t SUPER_FREEZE = 68;
constexpr GaugeFlash SUPER_FLASH = {.cost = 3000,
                                    .freeze = FreezeTimes::All(SUPER_FREEZE),
                                    .effect = 77,
                                    .sound = 57,
                                    .notice = 6,
                                    .cutIn = GAK_CUT_IN,
                                    .height = FLASH_HEIGHT};
constexpr SpecialDefence SUPER_DEFENCE = {13, 13, ALWAYS, 31};
constexpr VoiceRoll SUPER_VOICE = {5, 56, 3, 100};

// The bursts: one frame each, the motion carried in going on; the air burst refills the stocks
// and falls on with the launch row 4 pictures.
constexpr BurstFrame GROUND_BURST = {.effect = 79,
                                     .stocks = std::nullopt,
                                     .airborne = false,
                                     .image = {7, 0},
                                     .next = ACT_STAND,
                                     .keepsMotion = true};
constexpr BurstFrame AIR_BURST = {.effect = 79,
                                  .stocks = Stocks{1, 1, 1, 1},
                                  .airborne = true,
                                  .image = {29, 21},
                                  .next = ACT_AIRBORNE,
                                  .keepsMotion = true,
                                  .variantB = 4};

// The D special and its follow-up keep their step and tick in the reaction block, so that the
// follow-up (a B start keeps it) goes on where the D special was left.
int32_t& DStep(Fighter* fighter) {
    return fighter->knockbackY;
}
int32_t& DTick(Fighter* fighter) {
    return fighter->knockbackX;
}
constexpr int32_t D_VOICE_STEP = 8;
constexpr int32_t D_HEAL_STEP = 9;
constexpr uint16_t D_HEAL = 2000;
constexpr SlotValues D_FOLLOW_WINDOW = OpenSlots({CMD_D_SPECIAL});

}  // namespace

void GakSpecial1LightAction(Fighter* fighter, ActionBlock* action) {
    RunSpecial(fighter, action, SPECIAL1_LIGHT_MOVE);
}

void GakSpecial1HeavyAction(Fighter* fighter, ActionBlock* action) {
    RunSpecial(fighter, action, SPECIAL1_HEAVY_MOVE);
}

void GakSpecial1GaugeAction(Fighter* fighter, ActionBlock* action) {
    RunSpecial(fighter, action, SPECIAL1_GAUGE_MOVE);
}

void GakSpecial2LightAction(Fighter* fighter, ActionBlock* action) {
    RunSpecial(fighter, action, SPECIAL2_LIGHT_MOVE);
}

void GakSpecial2HeavyAction(Fighter* fighter, ActionBlock* action) {
    RunSpecial(fighter, action, SPECIAL2_HEAVY_MOVE);
}

void GakSpecial2GaugeAction(Fighter* fighter, ActionBlock* action) {
    RunSpecial(fighter, action, SPECIAL2_GAUGE_MOVE);
}

void GakSpecial3LightAction(Fighter* fighter, ActionBlock* action) {
    RunSpecial(fighter, action, SPECIAL3_LIGHT_MOVE);
}

void GakSpecial3HeavyAction(Fighter* fighter, ActionBlock* action) {
    RunSpecial(fighter, action, SPECIAL3_HEAVY_MOVE);
}

void GakSpecial3GaugeAction(Fighter* fighter, ActionBlock* action) {
    RunSpecial(fighter, action, SPECIAL3_GAUGE_MOVE);
}

void GakSuperAction(Fighter* fighter, ActionBlock* action) {
    const int32_t step = action->step;
    const int32_t tick = action->tick;
    const bool last = OnLastTick(SUPER, step, tick);
    if (step == 0 && tick == 0) {
        SetAfterimage(fighter, 3, 255);
        OpenSpecial(fighter, action, SUPER_VOICE, 0);
    }
    if (step == SUPER_FLASH_STEP && tick == SUPER_FLASH_TICK) {
        DeclareGaugeFlash(fighter, SUPER_FLASH);
        SetFreezeExemption(fighter, SUPER_FREEZE);
    }
    if (step == SUPER_OBJECT_STEP && tick == 0) {
        SpawnAhead(fighter, 78, 1, 5, 500, 0);
        SetMotion(fighter, static_cast<int16_t>(-400 * fighter->facing), 0, 75, 0, MOTION_SLIDE);
    } else if (!MotionRuns(fighter)) {
        DeclareStop(fighter);
    }
    PostureStanding(fighter);
    ShowStep(fighter, SUPER, step, 8);
    SetAttackFlags(fighter, 0);
    DeclareSpecialDefence(fighter, step, SUPER_DEFENCE);
    EndOrClose(fighter, last);
    if (last) SetAfterimage(fighter, 0, 255);
    AdvanceScript(SUPER, &action->step, &action->tick);
}

void GakBurstAction(Fighter* fighter, ActionBlock* action) {
    DeclareBurst(fighter, GROUND_BURST);
}

// The jump's fall goes on.
void GakBurstAirAction(Fighter* fighter, ActionBlock* action) {
    const int32_t kind = fighter->motion.kind;
    FatalCheck(kind != MOTION_BALLISTIC && kind != MOTION_BALLISTIC_PUSH);
    DeclareBurst(fighter, AIR_BURST);
}

void GakDSpecialAction(Fighter* fighter, ActionBlock* action) {
    int32_t& step = DStep(fighter);
    int32_t& tick = DTick(fighter);
    if (tick == 0 && step == D_VOICE_STEP) RequestVoice(fighter, 1, 41, 100);
    if (tick == 0 && step == D_HEAL_STEP) {
        RecoverLife(fighter, D_HEAL);
        SpawnEffect(83, fighter->facing, fighter->x, Above(fighter, FLASH_HEIGHT));
        PlayBattleSound(60);
    }
    DeclareStill(fighter, false, StepPicture(D_SPECIAL, step), FREE);
    if (OnLastTick(D_SPECIAL, step, tick)) {
        EndOrClose(fighter, true);
    } else if (step == 1) {
        // D again now gives the follow-up before the heal.
        SetCancelWindow(&fighter->cancelWindow, D_FOLLOW_WINDOW);
    } else {
        WindowCleared(fighter);
    }
    AdvanceScript(D_SPECIAL, &step, &tick);
}

void GakDSpecialFollowAction(Fighter* fighter, ActionBlock* action) {
    int32_t& step = DStep(fighter);
    int32_t& tick = DTick(fighter);
    if (action->tick == 0) {
        SpawnEffect(84, fighter->facing, fighter->x, Above(fighter, FLASH_HEIGHT));
        action->tick = 1;
    }
    DeclareStill(fighter, false, StepPicture(D_SPECIAL_FOLLOW, step), FREE);
    EndOrClear(fighter, OnLastTick(D_SPECIAL_FOLLOW, step, tick));
    AdvanceScript(D_SPECIAL_FOLLOW, &step, &tick);
}
