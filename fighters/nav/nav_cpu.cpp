// Nav's computer play: its rules on the shared CPU template, band by band in the order they are
// tried. Commands forced: 0 dash, 1/2/3 dash A/B/C, 10/11 214 + B/C, 13/15 623 + A/C.
#include "fighters/families/common_actions/cpu_template.h"
#include "fighters/nav/nav.h"

namespace {

// Holding down while tapping picks the crouching version of the button.
void DownAnd(const CpuView& v, int32_t key) {
    Hold(v, CPU_DOWN);
    Tap(v, key);
}

// The opponent in hit stun, near: the next normal by the one that hit.
void NearLink(const CpuView& v) {
    // A standing or crouching A leads to a crouching B, and a crouching B or air A leads to a
    // crouching C. A crouching C with at least 1000 gauge may end in forced command 11 (214 + C);
    // anything else leads to a crouching A.
    if (v.own == ACT_STAND_A || v.own == ACT_CROUCH_A) {
        DownAnd(v, CPU_B);
    } else if (v.own == ACT_CROUCH_B || v.own == ACT_AIR_A) {
        DownAnd(v, CPU_C);
    } else if (v.own == ACT_CROUCH_C && GaugeAtLeast(v, 1000) && CpuChance(10)) {
        Force(v, 11);
    } else {
        DownAnd(v, CPU_A);
    }
}

// Each band is a list of rows tried in order. A row pairs its conditions and its P value with the
// routine that presses the keys.
constexpr CpuTable NAV_CPU = {
    .escapeChance = 5,
    .near =
        {
            {{{Attacking(), P(1)}},
             [](const CpuView& v) {
                 // When the opponent attacks up close, with 1000 gauge the CPU may force 214 + C.
                 // Otherwise it may force 623 + A, or else guard.
                 if (GaugeAtLeast(v, 1000) && CpuChance(100)) {
                     Force(v, 11);
                 } else if (CpuChance(50)) {
                     Force(v, 13);
                 } else {
                     Guard(v);
                 }
             }},
            {{{Opp(ACT_HIT_STUN), P(1)}}, NearLink},
            {{{NearThrow(), P(50)}},
             [](const CpuView& v) {
                 // Forward with C is the throw input, tried when the opponent is in throw range.
                 Hold(v, CPU_FORWARD);
                 Tap(v, CPU_C);
             }},
            {{{Opp(ACT_CROUCH), P(20)}}, [](const CpuView& v) { Force(v, 13); }},
            {{{Opp(ACT_AIRBORNE), P(10)}},
             [](const CpuView& v) {
                 // CpuChance(2) picks between B and forward with D, which the move check reads as
                 // a forward evade.
                 if (CpuChance(2)) {
                     Tap(v, CPU_B);
                 } else {
                     Hold(v, CPU_FORWARD);
                     Tap(v, CPU_D);
                 }
             }},
            {{{Own(ACT_AIRBORNE), P(10)}}, [](const CpuView& v) { Tap(v, CpuChance(2) ? CPU_B : CPU_A); }},
            {{{Own(ACT_CROUCH_C), P(10)}, {Own(ACT_DASH_C), P(10)}}, [](const CpuView& v) { Force(v, 10); }},
            {{{Own(ACT_SPECIAL2_HEAVY), Gauge(1000), P(20)}}, [](const CpuView& v) { Force(v, 15); }},
            {{{P(5)}}, NearJumpOrCrouch<CPU_FORWARD>},
        },
    .middle =
        {
            {{{Attacking(), P(1)}}, Guard},
            {{{Opp(ACT_HIT_STUN), P(1)}},
             [](const CpuView& v) { v.own == ACT_CROUCH_B ? DownAnd(v, CPU_C) : Force(v, 3); }},
            {{{Opp(ACT_STAND), P(20)}}, [](const CpuView& v) { Force(v, 3); }},
            {{{Opp(ACT_CROUCH), P(20)}}, [](const CpuView& v) { Force(v, 0); }},
            {{{Opp(ACT_AIRBORNE), P(10)}},
             [](const CpuView& v) {
                 // With 1000 gauge, an airborne opponent in the middle band may draw forced
                 // command 15 (623 + C). Otherwise the CPU forces dash A (1) or dash B (2).
                 if (GaugeAtLeast(v, 1000) && CpuChance(20)) {
                     Force(v, 15);
                 } else {
                     Force(v, CpuChance(2) ? 1 : 2);
                 }
             }},
            {{{Own(ACT_AIRBORNE), P(10)}}, [](const CpuView& v) { Tap(v, CpuChance(2) ? CPU_C : CPU_A); }},
            // While dashing, forward is held on every frame with no draw, so the dash goes on.
            {{{Own(ACT_DASH), P(0)}}, [](const CpuView& v) { Hold(v, CPU_FORWARD); }},
            {{{Own(ACT_CROUCH_C), P(10)}, {Own(ACT_DASH_C), P(10)}}, [](const CpuView& v) { Force(v, 10); }},
            {{{P(10)}}, MiddleJumpCrouchOrButton<CPU_FORWARD>},
        },
    .far =
        {
            {{{Attacking(), P(1)}}, Guard},
            {{{Own(ACT_AIRBORNE), P(20)}}, [](const CpuView& v) { Tap(v, CPU_C); }},
            {{{Own(ACT_DASH), P(0)}}, [](const CpuView& v) { Hold(v, CPU_FORWARD); }},
            {{{P(10)}}, [](const CpuView& v) { Force(v, 0); }},
        },
};

}  // namespace

// The battle record is not passed on; only the fighter and NAV_CPU reach the shared template.
void NavCpuRoutine(BattleRecord* battle, Fighter* fighter) {
    RunCpuTemplate(fighter, NAV_CPU);
}
