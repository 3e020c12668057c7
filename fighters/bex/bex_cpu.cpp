// Bex's computer play: its rules on the shared CPU template, band by band in the order they are
// tried. Commands forced: 2 dash B, 3 dash C, 6/7 236 + A/B, 8 236 + C, 13 623 + A, 15 623 + C.
// The super needs a full gauge and is never forced.
#include "fighters/bex/bex.h"
#include "fighters/families/common_actions/cpu_template.h"

namespace {

// Attacked: the gauge special of the band when gauge allows, else guard.
void DefendWith(const CpuView& v, int32_t command) {
    if (CpuChance(100) && GaugeAtLeast(v, BEX_GAUGE_SPECIAL_COST)) {
        Force(v, command);
    } else {
        Guard(v);
    }
}

void HoldDownTapC(const CpuView& v) {
    Hold(v, CPU_DOWN);
    Tap(v, CPU_C);
}

// A jump (perhaps backward), a step back, or a button.
void NearWander(const CpuView& v) {
    if (CpuChance(5)) {
        Hold(v, CPU_UP);
        if (CpuChance(2)) Hold(v, CPU_BACK);
    } else if (CpuChance(5)) {
        Hold(v, CPU_BACK);
    } else if (CpuChance(5)) {
        Tap(v, CPU_C);
    } else if (CpuChance(2)) {
        Tap(v, CPU_A);
    }
}

void MiddleWander(const CpuView& v) {
    if (CpuForwardJumpOrCrouch(v.fighter) || CpuForceFirstOf(v.fighter, {{2, 7}, {2, 6}})) return;
    if (CpuChance(2)) {
        Tap(v, CPU_C);
    } else {
        Hold(v, CPU_BACK);
    }
}

// A jump (back or forward) or a crouch, then perhaps a shot.
void FarWander(const CpuView& v) {
    if (CpuChance(3)) {
        CpuJumpEitherWay(v.fighter, CPU_BACK, 3);
    } else if (CpuChance(3)) {
        Hold(v, CPU_DOWN);
    }
    CpuForceFirstOf(v.fighter, {{5, 7}, {2, 6}});
}

constexpr CpuTable BEX_CPU = {
    .escapeChance = 50,
    .near =
        {
            {{{Attacking(), P(1)}}, [](const CpuView& v) { DefendWith(v, 15); }},
            // The opponent hit: after a light normal crouching B, after crouching B the rush.
            {{{Opp(ACT_HIT_STUN), P(1)}},
             [](const CpuView& v) {
                 if (v.own == ACT_STAND_A || v.own == ACT_CROUCH_A) {
                     Hold(v, CPU_DOWN);
                     Tap(v, CPU_B);
                 } else if (v.own == ACT_CROUCH_B) {
                     Force(v, 13);
                 } else {
                     Tap(v, CPU_A);
                 }
             }},
            {{{NearThrow(), P(50)}},
             [](const CpuView& v) {
                 Hold(v, CPU_FORWARD);
                 Tap(v, CPU_C);
             }},
            {{{Opp(ACT_CROUCH), P(10)}}, [](const CpuView& v) { Force(v, 2); }},
            {{{Opp(ACT_AIRBORNE), P(10)}}, HoldDownTapC},
            {{{Own(ACT_AIRBORNE), P(50)}}, [](const CpuView& v) { Tap(v, CpuChance(2) ? CPU_B : CPU_A); }},
            {{{Own(ACT_AIR_A), P(10)}}, [](const CpuView& v) { Tap(v, CPU_B); }},
            {{{Own(ACT_AIR_B), P(10)}}, [](const CpuView& v) { Tap(v, CPU_C); }},
            // Already walking back: the walk goes on.
            {{{Own(ACT_WALK_BACK), P(10)}}, [](const CpuView& v) { Hold(v, CPU_BACK); }},
            {{{P(5)}}, NearWander},
        },
    .middle =
        {
            {{{Attacking(), P(1)}}, [](const CpuView& v) { DefendWith(v, 8); }},
            {{{Opp(ACT_HIT_STUN), P(1)}},
             [](const CpuView& v) { Force(v, v.own == ACT_STAND_B || v.own == ACT_CROUCH_B ? 6 : 7); }},
            {{{Opp(ACT_STAND), P(10)}}, [](const CpuView& v) { Force(v, 3); }},
            {{{Opp(ACT_CROUCH), P(10)}},
             [](const CpuView& v) {
                 if (CpuChance(2)) Force(v, 2);
             }},
            {{{Opp(ACT_AIRBORNE), P(20)}}, HoldDownTapC},
            {{{Own(ACT_AIRBORNE), P(10)}}, [](const CpuView& v) { Tap(v, CpuChance(2) ? CPU_B : CPU_C); }},
            {{{Own(ACT_AIR_B), P(10)}}, [](const CpuView& v) { Tap(v, CPU_C); }},
            {{{Own(ACT_WALK_BACK), P(10)}}, [](const CpuView& v) { Hold(v, CPU_BACK); }},
            {{{P(5)}}, MiddleWander},
        },
    .far =
        {
            {{{Attacking(), P(1)}}, Guard},
            {{{Opp(ACT_HIT_STUN), P(1)}}, [](const CpuView& v) { Force(v, 6); }},
            {{{Opp(ACT_AIRBORNE), P(10)}, {Own(ACT_AIRBORNE), P(20)}},
             [](const CpuView& v) { Tap(v, CPU_C); }},
            {{{P(15)}}, FarWander},
        },
};

}  // namespace

void BexCpuRoutine(BattleRecord* battle, Fighter* fighter) {
    RunCpuTemplate(fighter, BEX_CPU);
}
