// Gak's computer play: its rules on the shared CPU template, band by band in the order they are
// tried. Commands forced (rows of the command table): 2 dash B, 6/7 236 + A/B, 11 214 + C,
// 13/14 623 + A/B, 50 236236 + C.
#include "fighters/families/common_actions/cpu_template.h"
#include "fighters/gak/gak.h"

namespace {

// After a hit in the near band: the next normal by the one that hit.
void NearLink(const CpuView& v) {
    switch (v.own) {
        case ACT_STAND_A:
            Tap(v, CPU_B);
            break;
        case ACT_STAND_B:
            Tap(v, CPU_C);
            break;
        case ACT_STAND_C:
            Force(v, 6);
            break;
        case ACT_CROUCH_A:
            Hold(v, CPU_DOWN);
            Tap(v, CPU_B);
            break;
        case ACT_CROUCH_B:
            Hold(v, CPU_DOWN);
            Tap(v, CPU_C);
            break;
        default:
            Tap(v, CPU_A);
            break;
    }
}

// A crouch or not, then perhaps a button: the last rule of the near band.
void NearWander(const CpuView& v) {
    if (CpuChance(3)) Hold(v, CPU_DOWN);
    CpuTapBOrA(v.fighter);
}

void MiddleWander(const CpuView& v) {
    if (CpuChance(3)) {
        CpuJumpEitherWay(v.fighter, CPU_BACK, 3);
    } else if (CpuChance(3)) {
        Hold(v, CPU_DOWN);
    } else {
        Tap(v, CpuChance(2) ? CPU_C : CPU_B);
    }
}

void FarWander(const CpuView& v) {
    if (CpuChance(2)) {
        CpuJumpEitherWay(v.fighter, CPU_BACK, 2);
    } else if (CpuChance(3)) {
        Hold(v, CPU_DOWN);
    }
    if (CpuChance(5)) {
        Force(v, 7);
    } else if (CpuChance(2)) {
        Tap(v, CPU_C);
    }
}

void Super(const CpuView& v) {
    Force(v, 50);
}

constexpr CpuTable GAK_CPU = {
    .escapeChance = 15,
    .near =
        {
            {{{Attacking(), P(1)}}, GuardWithD},
            {{{Opp(ACT_HIT_STUN), P(1)}}, NearLink},
            {{{DistanceBelow(1000), HeightBelow(500), P(50)}},
             [](const CpuView& v) {
                 Hold(v, CPU_FORWARD);
                 Tap(v, CPU_C);
             }},
            {{{Opp(ACT_LAUNCHED), P(10)}},
             [](const CpuView& v) { Force(v, GaugeAtLeast(v, 1000) && CpuChance(2) ? 11 : 13); }},
            {{{Own(ACT_AIRBORNE), P(10)}}, [](const CpuView& v) { Tap(v, CPU_A); }},
            // After an air dash: gak's dash falls in the airborne state, never in 26.
            {{{AirDashFall(), P(10)}}, [](const CpuView& v) { Tap(v, CPU_B); }},
            {{{P(15)}}, NearWander},
        },
    // The guard rule draws its chance before it looks at the opponent.
    .middle =
        {
            {{{P(1), Attacking()}}, Guard},
            {{{Opp(ACT_HIT_STUN), P(1)}}, [](const CpuView& v) { Force(v, v.own == ACT_CROUCH_B ? 2 : 6); }},
            {{{Opp(ACT_LAUNCHED), P(10)}}, [](const CpuView& v) { Force(v, 14); }},
            {{{Own(ACT_AIRBORNE), P(10)}}, [](const CpuView& v) { Tap(v, CPU_C); }},
            {{{Own(ACT_LAND), Gauge(3000), P(20)}}, Super},
            {{{P(15)}}, MiddleWander},
        },
    .far =
        {
            {{{Attacking(), P(1)}}, Guard},
            {{{Opp(ACT_HIT_STUN), P(1)}}, [](const CpuView& v) { Force(v, 6); }},
            {{{Opp(ACT_AIRBORNE), P(10)}},
             [](const CpuView& v) {
                 Hold(v, CPU_DOWN);
                 Tap(v, CPU_C);
             }},
            {{{Opp(ACT_LAUNCHED), P(10)}}, [](const CpuView& v) { Force(v, 14); }},
            {{{Own(ACT_AIRBORNE), P(10)}}, [](const CpuView& v) { Tap(v, CPU_C); }},
            {{{Own(ACT_LAND), Gauge(3000), P(20)}}, Super},
            {{{P(15)}}, FarWander},
        },
};

}  // namespace

void GakCpuRoutine(BattleRecord* battle, Fighter* fighter) {
    RunCpuTemplate(fighter, GAK_CPU);
}
