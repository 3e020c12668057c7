// Wep's special moves: zor's, read through wep's table (shorter scripts, faster slides, no voices
// or stocks, its own cut-in and object kinds), and its own air moves of family 2 (102, 104, 106),
// hops back that raise their bursts on the floor line ahead whatever the height.
#include "fighters/toolkit/fixed_list.h"
#include "fighters/wep/wep.h"
#include "fighters/zor_wep/zor_wep_specials.h"

namespace {

constexpr TimedSteps<6> LIGHT_THROW({5, 5, 3, 5, 5, 10}, ZW_SP1_LIGHT);
constexpr TimedSteps<6> LIGHT_THROW_AIR({10, 3, 5, 5, 5, 5}, ZW_SP1_AIR);
constexpr TimedSteps<8> HEAVY_THROW({5, 5, 3, 5, 5, 5, 5, 10}, ZW_SP1_HEAVY);
constexpr TimedSteps<6> HEAVY_THROW_AIR({10, 3, 5, 5, 5, 5}, ZW_SP1_AIR);
constexpr TimedSteps<18> GAUGE_THROW({5, 5, 5, 5, 3, 3, 3, 5, 3, 3, 3, 5, 3, 3, 3, 5, 5, 5}, ZW_SP1_GAUGE);
constexpr TimedSteps<6> GAUGE_THROW_AIR({10, 3, 5, 10, 5, 5}, ZW_SP1_AIR);
constexpr TimedSteps<6> LIGHT_HOP_AIR({10, 3, 5, 5, 5, 5}, ZW_SP1_AIR);
constexpr TimedSteps<6> HEAVY_HOP_AIR({10, 3, 5, 5, 5, 5}, ZW_SP1_AIR);
constexpr TimedSteps<19> GAUGE_SLIDE({1, 1, 1, 3, 3, 3, 1, 2, 2, 2, 3, 3, 3, 2, 2, 2, 5, 10, 5},
                                     ZW_SP2_GAUGE);
constexpr TimedSteps<6> GAUGE_HOP_AIR({10, 3, 5, 10, 5, 5}, ZW_SP1_AIR);
constexpr TimedSteps<6> LIGHT_RISING({10, 3, 3, 3, 10, 1}, ZW_SP3_LIGHT);
constexpr TimedSteps<5> LIGHT_RISING_AIR({5, 3, 3, 3, 5}, ZW_SP3_LIGHT_AIR);
constexpr TimedSteps<10> HEAVY_RISING({10, 3, 3, 3, 3, 3, 3, 3, 10, 1}, ZW_SP3_HEAVY);
constexpr TimedSteps<9> HEAVY_RISING_AIR({5, 3, 3, 3, 3, 3, 3, 3, 5}, ZW_SP3_HEAVY_AIR);
constexpr TimedSteps<15> GAUGE_RISING({5, 5, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 10, 1}, ZW_SP3_GAUGE);
constexpr TimedSteps<13> GAUGE_RISING_AIR({10, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 5}, ZW_SP3_GAUGE_AIR);
// The chain's sliding strike, light and heavy; its later phases time as zor's.
constexpr TimedSteps<11> LIGHT_SLIDE({1, 1, 1, 5, 1, 2, 2, 2, 5, 3, 3}, ZW_CHAIN_SLIDE_LIGHT);
constexpr TimedSteps<12> HEAVY_SLIDE({1, 1, 1, 5, 5, 1, 2, 2, 2, 5, 5, 3}, ZW_CHAIN_SLIDE_HEAVY);

// ---- wep's own air moves of family 2 -------------------------------------------------------------------

constexpr int32_t PRIORITY_SPECIAL = 6;
constexpr int32_t PRIORITY_GAUGE = 7;
constexpr uint32_t SHOW_AND_HIT = 7;  // no trade, not reflected
constexpr int32_t SPAWN_STEP = 2;

// A burst raised on the floor line `ahead` of wep, at a tick of a step.
struct FloorBurst {
    int32_t step;
    int32_t tick;
    int16_t ahead;
};
struct AirHop {
    bool gauge;
    int32_t kind;
    int16_t dx;
    int16_t gravity;
    FixedList<FloorBurst, 5> bursts;
};
constexpr int16_t HOP_RISE = -50;
constexpr int32_t GAUGE_FLASH_TICK = 5;

const AirHop LIGHT_HOP_MOVE = {false, 204, -10, 5, {{SPAWN_STEP, 0, 950}}};
const AirHop HEAVY_HOP_MOVE = {false, 205, -10, 5, {{SPAWN_STEP, 0, 1450}}};
const AirHop GAUGE_HOP_MOVE = {
    true,
    206,
    -4,
    2,
    {{SPAWN_STEP, 0, 950}, {SPAWN_STEP, 3, 1450}, {3, 2, 1950}, {3, 5, 2450}, {3, 8, 2950}}};

void AirHopFrame(Fighter* fighter, ActionBlock* action, const FrameScript& script, const AirHop& move) {
    const int32_t step = action->step;
    if (step == 0 && action->tick == 0) {
        ZorWepSpecialStart(fighter, action, move.gauge);
        SetMotion(fighter, static_cast<int16_t>(fighter->facing * move.dx), HOP_RISE, 0, move.gravity,
                  MOTION_BALLISTIC);
    }
    if (!MotionRuns(fighter)) {
        ZorWepSpecialLanding(fighter);
        return;
    }
    if (move.gauge && step == 0 && action->tick == GAUGE_FLASH_TICK) ZorWepGaugeFlash(fighter, WEP_SPECIALS);
    for (const FloorBurst& burst : move.bursts) {
        if (burst.step == step && burst.tick == action->tick) {
            SpawnObject(fighter, move.kind, 0, 0, SHOW_AND_HIT, Ahead(fighter, burst.ahead), STAGE_FLOOR,
                        fighter->facing, fighter->slot->playerIndex);
        }
    }
    PostureAirborne(fighter);
    ShowStep(fighter, script, step, move.gauge ? PRIORITY_GAUGE : PRIORITY_SPECIAL);
    SetAttackFlags(fighter, 0);
    if (move.gauge) {
        SetDefense(fighter, step < 3, 1, step < 3, step < 3, 0, 0);
    } else {
        SetDefense(fighter, 0, 1, 0, step < 3, 0, 0);
    }
    if (OnLastTick(script, step, action->tick)) {
        SetAfterimage(fighter, 0, 255);
        SetCancelWindow(&fighter->cancelWindow, ZOR_WEP_AIR_WINDOW);
        action->variant = 0;
        RequestActionB(ACT_AIRBORNE, fighter);
    } else {
        SetCancelWindow(&fighter->cancelWindow,
                        step == SPAWN_STEP ? OpenSlots({CMD_GAUGE_SPECIAL, CMD_SUPER}) : WINDOW_CLOSED);
    }
    AdvanceScript(script, &action->step, &action->tick);
}

// ---- the objects ---------------------------------------------------------------------------------------

// An object's attack with `hits` hits.
constexpr Attack Shot(int32_t attackClass, uint8_t hits, uint16_t damage, uint8_t level,
                      Reactions reactions) {
    Attack attack = ZorWepShot(attackClass, damage, level, reactions);
    attack.hits = hits;
    return attack;
}
constexpr Reactions HEAVY_SHOT = ZorWepUsualReactions(6);
constexpr Reactions STANDING = AllThree({26, 4, 4, 2});
constexpr Reactions AIR_STANDING = AllThree({26, 4, 3, 2});

}  // namespace

const ZorWepSpecialTable WEP_SPECIALS = {
    .scripts = SpecialScriptsOf({
        {ACT_SPECIAL1_LIGHT, &SCRIPT_OF<LIGHT_THROW>},
        {ACT_SPECIAL1_LIGHT_AIR, &SCRIPT_OF<LIGHT_THROW_AIR>},
        {ACT_SPECIAL1_HEAVY, &SCRIPT_OF<HEAVY_THROW>},
        {ACT_SPECIAL1_HEAVY_AIR, &SCRIPT_OF<HEAVY_THROW_AIR>},
        {ACT_SPECIAL1_GAUGE, &SCRIPT_OF<GAUGE_THROW>},
        {ACT_SPECIAL1_GAUGE_AIR, &SCRIPT_OF<GAUGE_THROW_AIR>},
        {ACT_SPECIAL2_GAUGE, &SCRIPT_OF<GAUGE_SLIDE>},
        {ACT_SPECIAL3_LIGHT, &SCRIPT_OF<LIGHT_RISING>},
        {ACT_SPECIAL3_LIGHT_AIR, &SCRIPT_OF<LIGHT_RISING_AIR>},
        {ACT_SPECIAL3_HEAVY, &SCRIPT_OF<HEAVY_RISING>},
        {ACT_SPECIAL3_HEAVY_AIR, &SCRIPT_OF<HEAVY_RISING_AIR>},
        {ACT_SPECIAL3_GAUGE, &SCRIPT_OF<GAUGE_RISING>},
        {ACT_SPECIAL3_GAUGE_AIR, &SCRIPT_OF<GAUGE_RISING_AIR>},
    }),
    .chainSlides = {&SCRIPT_OF<LIGHT_SLIDE>, &SCRIPT_OF<HEAVY_SLIDE>},
    .voiced = false,
    .setsStocks = false,
    .cutIn = 14,
    .kindOffset = 85,
    .airHopRise = -50,
    .gaugeAirFlashTick = 5,
    .chainSlide = {300, 400},
    .gaugeSlide = 500,
    .ringTick = 5,
    // Step 17 lasts 10 ticks: the super cancels open with the ring, for the step's last five.
    .ringCancelTick = 5,
    .risingStrikeInvulnerable = {2, 4, 6},
};

const ZorWepObjectTable WEP_OBJECTS = {
    .kindOffset = 85,
    .shots = {{Shot(ATTACK_SPECIAL, 1, 909, 4, ZorWepUsualReactions(4)), 100},
              {Shot(ATTACK_SPECIAL, 3, 454, 4, ZorWepUsualReactions(4)), 100},
              {Shot(ATTACK_GAUGE, 1, 545, 4, ZorWepUsualReactions(4)), 150},
              {Shot(ATTACK_GAUGE, 1, 545, 4, ZorWepUsualReactions(4)), 150},
              {Shot(ATTACK_GAUGE, 1, 545, 4, ZorWepUsualReactions(4)), 150},
              {Shot(ATTACK_GAUGE, 4, 545, 6, HEAVY_SHOT), 200}},
    // After its four hits, once more in the next frame with its hits spent, as a launch.
    .lastShotRearm = {Shot(ATTACK_GAUGE, 1, 545, 6, AllThree({19, 6, 4, 3})), 1},
    .standingBursts = {Shot(ATTACK_SPECIAL, 1, 1000, 4, STANDING), Shot(ATTACK_SPECIAL, 1, 500, 4, STANDING),
                       Shot(ATTACK_SPECIAL, 1, 1272, 4, STANDING), Shot(ATTACK_SPECIAL, 1, 636, 4, STANDING),
                       Shot(ATTACK_SPECIAL, 1, 1000, 4, AIR_STANDING),
                       Shot(ATTACK_SPECIAL, 1, 1136, 4, AIR_STANDING),
                       Shot(ATTACK_GAUGE, 1, 590, 4, AllThree({26, 4, 3, 3}))},
};

void WepSpecial2LightAir(Fighter* fighter, ActionBlock* action) {
    AirHopFrame(fighter, action, SCRIPT_OF<LIGHT_HOP_AIR>, LIGHT_HOP_MOVE);
}
void WepSpecial2HeavyAir(Fighter* fighter, ActionBlock* action) {
    AirHopFrame(fighter, action, SCRIPT_OF<HEAVY_HOP_AIR>, HEAVY_HOP_MOVE);
}
void WepSpecial2GaugeAir(Fighter* fighter, ActionBlock* action) {
    AirHopFrame(fighter, action, SCRIPT_OF<GAUGE_HOP_AIR>, GAUGE_HOP_MOVE);
}
