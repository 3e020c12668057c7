// Hox's computer play: its rules on the shared CPU template, band by band in the order they are
// tried. Commands forced: 1 dash A, 2 dash B, 3 dash C, 6/7 236 + A/B, 9/10/11 214 + A/B/C,
// 12 214 + D (the guard point), 13/14 623 + A/B, 47 41236 + C (the super).
#include "fighters/families/common_actions/cpu_template.h"
#include "fighters/hox/hox.h"

namespace {

// Attacked up close: the gauge spin, else perhaps the guard point or the light spin, else guard.
void NearDefence(const CpuView& v) {
    if (GaugeAtLeast(v, HOX_GAUGE_SPECIAL_COST) && CpuChance(100)) {
        Force(v, 11);
    } else if (CpuChance(50)) {
        Force(v, CpuChance(2) ? 12 : 9);
    } else {
        Guard(v);
    }
}

void FarWander(const CpuView& v) {
    if (CpuChance(5)) {
        Force(v, 14);
    } else {
        Force(v, CpuChance(2) ? 3 : 6);
    }
}

constexpr CpuTable HOX_CPU = {
    .escapeChance = 25,
    .near =
        {
            {{{Attacking(), P(1)}}, NearDefence},
            // The opponent hit: after stand B the rush, after air A the spin; else nothing at all.
            {{{Opp(ACT_HIT_STUN), P(1)}},
             [](const CpuView& v) {
                 if (v.own == ACT_STAND_B) {
                     Force(v, 13);
                 } else if (v.own == ACT_AIR_A) {
                     Force(v, 9);
                 }
             }},
            {{{NearThrow(), P(100)}},
             [](const CpuView& v) {
                 Hold(v, CPU_FORWARD);
                 Tap(v, CPU_C);
             }},
            {{{Opp(ACT_CROUCH), P(5)}}, DashAOrForwardJump},
            {{{Opp(ACT_AIRBORNE), P(10)}},
             [](const CpuView& v) { CpuChance(10) ? Tap(v, CPU_C) : Force(v, 10); }},
            {{{Own(ACT_AIRBORNE), P(10)}}, [](const CpuView& v) { Tap(v, CpuChance(2) ? CPU_B : CPU_A); }},
            {{{Own(ACT_GUARD_POINT_PARRY), P(10)}, {Own(ACT_GUARD_POINT_AIR_PARRY), P(10)}},
             [](const CpuView& v) { Force(v, 9); }},
            {{{Own(ACT_STAND_C), P(10)}}, [](const CpuView& v) { Force(v, 14); }},
            {{{P(5)}}, NearJumpOrCrouch<CPU_BACK>},
        },
    .middle =
        {
            {{{Attacking(), P(1)}},
             [](const CpuView& v) {
                 GaugeAtLeast(v, HOX_SUPER_COST) && CpuChance(50) ? Force(v, 47) : Guard(v);
             }},
            {{{Opp(ACT_HIT_STUN), P(1)}}, [](const CpuView& v) { Force(v, v.own == ACT_STAND_B ? 6 : 3); }},
            {{{Opp(ACT_DASH), P(20)}}, [](const CpuView& v) { Force(v, 2); }},
            {{{Opp(ACT_AIRBORNE), P(10)}},
             [](const CpuView& v) { CpuChance(2) ? Tap(v, CPU_C) : Force(v, 2); }},
            {{{Own(ACT_AIRBORNE), P(10)}}, [](const CpuView& v) { Tap(v, CpuChance(2) ? CPU_C : CPU_A); }},
            {{{Own(ACT_GUARD_POINT_PARRY), P(10)}}, [](const CpuView& v) { Force(v, 13); }},
            {{{Own(ACT_CROUCH_C), P(10)}}, [](const CpuView& v) { Force(v, 14); }},
            {{{Own(ACT_DASH_C), P(10)}}, [](const CpuView& v) { Force(v, 7); }},
            {{{P(10)}}, MiddleJumpCrouchOrButton<CPU_BACK>},
        },
    .far =
        {
            {{{Attacking(), P(1)}}, Guard},
            {{{Own(ACT_AIRBORNE), P(20)}}, [](const CpuView& v) { Tap(v, CPU_C); }},
            {{{Own(ACT_DASH_C), P(10)}}, [](const CpuView& v) { Force(v, 7); }},
            {{{P(10)}}, FarWander},
        },
};

}  // namespace

void HoxCpuRoutine(BattleRecord* battle, Fighter* fighter) {
    RunCpuTemplate(fighter, HOX_CPU);
}
