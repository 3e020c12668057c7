// Yol's computer play on the shared CPU template. Yol departs from the template: launched or
// thrown it still runs its rules after the template's handling, it presses C in its super before
// anything else, and up close it forces its super at an opponent above it. Commands forced:
// 0 656 (dash), 4 454 (backdash), 7 236 + B, 9/10/11 214 + A/B/C, 12 214 + D (the guard point),
// 13/14/15 623 + A/B/C, 47 41236 + C (the super).
#include <cstdlib>

#include "fighters/families/common_actions/cpu_template.h"
#include "fighters/yol/yol.h"

namespace {

// In the air: B at an opponent that is not far below, else C.
void AirRule(const CpuView& v) {
    constexpr int32_t BELOW = 2000;
    Tap(v, v.opponent->y < v.fighter->y + BELOW ? CPU_B : CPU_C);
}

void HoldDownTap(const CpuView& v, int32_t key) {
    Hold(v, CPU_DOWN);
    Tap(v, key);
}

// Attacked up close: the guard point against an opponent at about its height, else guard.
void NearDefence(const CpuView& v) {
    constexpr int32_t LEVEL = 2000;
    if (std::abs(v.fighter->y - v.opponent->y) < LEVEL && CpuChance(50)) {
        Force(v, 12);
    } else {
        Guard(v);
    }
}

// The opponent hit: after stand B a C, after stand C the 214 + B, after air B up.
void NearFollowUp(const CpuView& v) {
    if (v.own == ACT_STAND_B) {
        Tap(v, CPU_C);
    } else if (v.own == ACT_STAND_C) {
        Force(v, 10);
    } else if (v.own == ACT_AIR_B) {
        Hold(v, CPU_UP);
    }
}

void NearWander(const CpuView& v) {
    if (CpuChance(2)) {
        Hold(v, CPU_UP);
        if (CpuChance(2)) Hold(v, CPU_BACK);
    } else {
        Hold(v, CPU_DOWN);
    }
    if (CpuChance(2)) Tap(v, CPU_A);
}

void MiddleWander(const CpuView& v) {
    if (CpuChance(2)) {
        Hold(v, CPU_UP);
        if (CpuChance(3)) Hold(v, CPU_FORWARD);
    } else if (CpuChance(5)) {
        Hold(v, CPU_DOWN);
    } else if (CpuChance(5)) {
        Force(v, 9);
    } else if (CpuChance(5)) {
        Tap(v, CPU_B);
    }
}

void FarWander(const CpuView& v) {
    if (GaugeAtLeast(v, YOL_GAUGE_SPECIAL_COST) && CpuChance(10)) {
        Force(v, 15);
    } else if (CpuChance(5)) {
        Force(v, 10);
    } else if (CpuChance(4)) {
        Force(v, 14);
    } else if (CpuChance(3)) {
        Hold(v, CPU_DOWN);
        Hold(v, CPU_FORWARD);
        Tap(v, CPU_C);
    } else {
        Force(v, CpuChance(2) ? 9 : 0);
    }
}

constexpr FixedList<CpuTerms, 3> OpponentStandingOrGuarding(int32_t chance) {
    return {{Opp(ACT_STAND), P(chance)},
            {Opp(ACT_GUARD_STAND), P(chance)},
            {Opp(ACT_GUARD_STAND_STUN), P(chance)}};
}
constexpr FixedList<CpuTerms, 3> OpponentCrouching(int32_t chance) {
    return {{Opp(ACT_CROUCH), P(chance)},
            {Opp(ACT_GUARD_CROUCH), P(chance)},
            {Opp(ACT_GUARD_CROUCH_STUN), P(chance)}};
}

const CpuTable YOL_CPU = {
    .escapeChance = 2,
    .near =
        {
            // Rule 0, without a chance: the super at an opponent above yol.
            {{{DistanceBelow(1000), OpponentHigher(), Gauge(YOL_SUPER_COST)}},
             [](const CpuView& v) { Force(v, 47); }},
            {{{Attacking(), P(1)}}, NearDefence},
            {{{Opp(ACT_HIT_STUN), P(1)}}, NearFollowUp},
            {{{NearThrow(), P(100)}},
             [](const CpuView& v) {
                 Hold(v, CPU_FORWARD);
                 Tap(v, CPU_C);
             }},
            {{{Own(ACT_AIRBORNE), P(10)}},
             [](const CpuView& v) { v.distance < 1000 ? HoldDownTap(v, CPU_C) : AirRule(v); }},
            {{{Own(ACT_GUARD_POINT_PARRY), Gauge(YOL_GAUGE_SPECIAL_COST), P(20)}},
             [](const CpuView& v) { Force(v, 11); }},
            {{{Own(ACT_GUARD_POINT_AIR_PARRY), P(20)}}, [](const CpuView& v) { Force(v, 7); }},
            {{{Own(ACT_STAND_A), P(1)}, {Own(ACT_CROUCH_A), P(1)}}, [](const CpuView& v) { Tap(v, CPU_B); }},
            {{{Own(ACT_CROUCH_B), P(10)}}, [](const CpuView& v) { HoldDownTap(v, CPU_C); }},
            {OpponentStandingOrGuarding(1), [](const CpuView& v) { HoldDownTap(v, CPU_A); }},
            {OpponentCrouching(5),
             [](const CpuView& v) {
                 if (CpuChance(2)) {
                     Force(v, 13);
                 } else if (CpuChance(2)) {
                     Hold(v, CPU_UP);
                 } else {
                     Force(v, 2);
                 }
             }},
            {{{Opp(ACT_AIRBORNE), P(10)}},
             [](const CpuView& v) {
                 if (CpuChance(2)) {
                     Hold(v, CPU_UP);
                     Hold(v, CPU_BACK);
                 } else {
                     Force(v, CpuChance(2) ? 4 : 0);
                 }
             }},
            {{{P(5)}}, NearWander},
        },
    .middle =
        {
            {{{Attacking(), P(1)}}, Guard},
            {{{Opp(ACT_HIT_STUN), P(1)}},
             [](const CpuView& v) { v.own == ACT_STAND_B ? Tap(v, CPU_C) : Force(v, 9); }},
            {{{Own(ACT_AIRBORNE), P(10)}}, AirRule},
            {{{Own(ACT_GUARD_POINT_PARRY), P(10)}}, [](const CpuView& v) { Force(v, 10); }},
            {{{Own(ACT_CROUCH_B), P(10)}}, [](const CpuView& v) { HoldDownTap(v, CPU_C); }},
            {OpponentStandingOrGuarding(1), [](const CpuView& v) { HoldDownTap(v, CPU_B); }},
            {OpponentCrouching(5),
             [](const CpuView& v) {
                 if (CpuChance(2)) {
                     Force(v, 13);
                 } else if (CpuChance(2)) {
                     Hold(v, CPU_UP);
                     Hold(v, CPU_FORWARD);
                 }
             }},
            {{{Opp(ACT_DASH), P(20)}}, [](const CpuView& v) { Tap(v, CPU_B); }},
            {{{Opp(ACT_AIRBORNE), P(20)}}, [](const CpuView& v) { Force(v, 14); }},
            {{{P(10)}}, MiddleWander},
        },
    .far =
        {
            {{{Attacking(), P(1)}}, Guard},
            {{{Opp(ACT_AIRBORNE), P(20)}}, [](const CpuView& v) { Force(v, 10); }},
            {{{Opp(ACT_DASH), P(20)}}, [](const CpuView& v) { HoldDownTap(v, CPU_B); }},
            {{{P(10)}}, FarWander},
        },
    // In its own super, C now and then to stop the meter, and nothing else that frame.
    .general = {{{{Own(ACT_SUPER), P(75)}}, [](const CpuView& v) { Tap(v, CPU_C); }}},
    .rulesAfterLaunchOrThrow = true,
};

}  // namespace

void YolCpuRoutine(BattleRecord* battle, Fighter* fighter) {
    RunCpuTemplate(fighter, YOL_CPU);
}
