// Wep's own air moves of family 2 (102, 104, 106): hops back that raise their bursts on the floor
// line ahead whatever the height. Its other specials are zor's, read through wep's table
// (wep_table.cpp).
#include "fighters/toolkit/fixed_list.h"
#include "fighters/wep/wep.h"
#include "fighters/zor_wep/zor_wep_specials.h"

namespace {

// Light and heavy time their six steps alike, 33 ticks in all. The gauge form holds step 3 for 10
// ticks instead of 5 (38 in all), which leaves room for its bursts at ticks 2, 5 and 8 of that
// step.
constexpr TimedSteps<6> LIGHT_HOP_AIR({10, 3, 5, 5, 5, 5}, ZW_SP1_AIR);
constexpr TimedSteps<6> HEAVY_HOP_AIR({10, 3, 5, 5, 5, 5}, ZW_SP1_AIR);
constexpr TimedSteps<6> GAUGE_HOP_AIR({10, 3, 5, 10, 5, 5}, ZW_SP1_AIR);

constexpr int32_t PRIORITY_SPECIAL = 6;
constexpr int32_t PRIORITY_GAUGE = 7;
constexpr uint32_t SHOW_AND_HIT = 7;  // no trade, not reflected
// On this step's tick 0 the first burst is raised. While this step runs, the gauge-special and
// super cancels stay open.
constexpr int32_t SPAWN_STEP = 2;

// A burst raised on the floor line `ahead` of wep, at a tick of a step.
struct FloorBurst {
    int32_t step;
    int32_t tick;
    int16_t ahead;
};
// One row per strength. dx and gravity feed the ballistic hop, and kind is the object SpawnObject
// raises. gauge picks the flash, the higher draw priority and the longer defence.
struct AirHop {
    const FrameScript* script;
    bool gauge;
    int32_t kind;
    int16_t dx;
    int16_t gravity;
    FixedList<FloorBurst, 5> bursts;
};
constexpr int16_t HOP_RISE = -50;
constexpr int32_t GAUGE_FLASH_TICK = 5;

// By strength: light, heavy, gauge.
const AirHop HOPS[] = {
    {&SCRIPT_OF<LIGHT_HOP_AIR>, false, 204, -10, 5, {{SPAWN_STEP, 0, 950}}},
    {&SCRIPT_OF<HEAVY_HOP_AIR>, false, 205, -10, 5, {{SPAWN_STEP, 0, 1450}}},
    {&SCRIPT_OF<GAUGE_HOP_AIR>,
     true,
     206,
     -4,
     2,
     {{SPAWN_STEP, 0, 950}, {SPAWN_STEP, 3, 1450}, {3, 2, 1950}, {3, 5, 2450}, {3, 8, 2950}}}};

}  // namespace

// The first frame starts the hop. Once the motion has stopped, the landing takes over and the
// action returns without advancing. Otherwise it raises any burst due on this step and tick,
// draws, and sets the defence. Then it either leaves for the air state on the last tick or
// advances. For the gauge row, bursts rise 950 and 1450 ahead at step 2 ticks 0 and 3, then 1950,
// 2450 and 2950 at step 3 ticks 2, 5 and 8.
void WepAirHopAction(Fighter* fighter, ActionBlock* action) {
    const AirHop& move = HOPS[StrengthOf(action->current)];
    const FrameScript& script = *move.script;
    const int32_t step = action->step;
    if (step == 0 && action->tick == 0) {
        BackDefendSpecialStart(fighter, action, move.gauge);
        // dx is multiplied by facing. Light and heavy use -10 with gravity 5; gauge uses -4 with
        // gravity 2.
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
        // The gauge form sets three flags while step < 3; the others set only the fourth.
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
