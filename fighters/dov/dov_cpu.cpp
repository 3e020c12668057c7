// Dov's computer play: its rules on the shared CPU template, band by band in the order they are
// tried. Commands forced: 0 dash, 1 dash A, 6/7/8 236 + A/B/C, 11 214 + C, 16/17/18 421 + A/B/C,
// 48 63214 + C.
#include "fighters/dov/dov.h"
#include "fighters/families/common_actions/cpu_template.h"

namespace {

// The far band's last row; a second draw is taken only when the first fails, so Dov jumps back,
// holds forward or does neither.
void FarWander(const CpuView& v) {
    if (CpuChance(3)) {
        CpuJumpEitherWay(v.fighter, CPU_BACK, 3);
    } else if (CpuChance(3)) {
        Hold(v, CPU_FORWARD);
    }
    // This runs after either draw, so a forced command is still tried on a frame where Dov jumped
    // back or held forward.
    CpuForceFirstOf(v.fighter, {{5, 7}, {2, 6}, {2, 0}});
}

// Each band is a list of rows, each row one or more conditions with a P weight and then the
// response. Every band opens with an Attacking() row at P(1) and ends with a row that has only a
// weight.
constexpr CpuTable DOV_CPU = {
    .escapeChance = 10,
    .near =
        {
            {{{Attacking(), P(1)}},
             [](const CpuView& v) { CpuChance(50) && GaugeAtLeast(v, 1000) ? Force(v, 8) : Guard(v); }},
            {{{Opp(ACT_HIT_STUN), P(1)}},
             [](const CpuView& v) {
                 // The follow-up depends on Dov's own attack while the opponent is in hit stun:
                 // standing A or C goes to down + C, standing B to C, crouching or air A and air B
                 // to B, crouching C to 236 + B (command 7), anything else to down + A.
                 if (v.own == ACT_STAND_A || v.own == ACT_STAND_C) {
                     Hold(v, CPU_DOWN);
                     Tap(v, CPU_C);
                 } else if (v.own == ACT_STAND_B) {
                     Tap(v, CPU_C);
                 } else if (v.own == ACT_CROUCH_A || v.own == ACT_AIR_A || v.own == ACT_AIR_B) {
                     Tap(v, CPU_B);
                 } else if (v.own == ACT_CROUCH_C) {
                     Force(v, 7);
                 } else {
                     Hold(v, CPU_DOWN);
                     Tap(v, CPU_A);
                 }
             }},
            {{{NearThrow(), P(20)}},
             [](const CpuView& v) {
                 Hold(v, CPU_FORWARD);
                 Tap(v, CPU_C);
             }},
            {{{Opp(ACT_CROUCH), P(10)}}, [](const CpuView& v) { Force(v, 1); }},
            {{{Opp(ACT_AIRBORNE), P(10)}}, [](const CpuView& v) { Tap(v, CPU_C); }},
            {{{Own(ACT_AIRBORNE), P(10)}}, [](const CpuView& v) { Tap(v, CpuChance(3) ? CPU_C : CPU_A); }},
            {{{Own(ACT_AIR_A), P(10)}, {Own(ACT_AIR_B), P(10)}}, [](const CpuView& v) { Tap(v, CPU_B); }},
            {{{Own(ACT_COMMAND_NORMAL_1), P(10)}}, [](const CpuView& v) { Tap(v, CPU_C); }},
            {{{P(10)}}, NearJumpOrCrouch<CPU_FORWARD>},
        },
    .middle =
        {
            {{{Attacking(), P(1)}},
             [](const CpuView& v) { CpuChance(50) && GaugeAtLeast(v, 1000) ? Force(v, 18) : Guard(v); }},
            {{{Opp(ACT_HIT_STUN), P(1)}},
             [](const CpuView& v) {
                 // In the middle band the A attacks and air B lead to B, and standing B or the air
                 // B chain's ACT_COMMAND_NORMAL_1 lead to C. Standing C leads to down + C, and the
                 // rest end in 236 + B.
                 if (v.own == ACT_STAND_A || v.own == ACT_CROUCH_A || v.own == ACT_AIR_A ||
                     v.own == ACT_AIR_B) {
                     Tap(v, CPU_B);
                 } else if (v.own == ACT_STAND_B || v.own == ACT_COMMAND_NORMAL_1) {
                     Tap(v, CPU_C);
                 } else if (v.own == ACT_STAND_C) {
                     Hold(v, CPU_DOWN);
                     Tap(v, CPU_C);
                 } else {
                     Force(v, 7);
                 }
             }},
            {{{Opp(ACT_LAUNCHED), P(1)}}, [](const CpuView& v) { Force(v, 17); }},
            {{{Opp(ACT_STAND), P(10)}}, [](const CpuView& v) { Force(v, 16); }},
            {{{Opp(ACT_CROUCH), P(10)}}, DashAOrForwardJump},
            {{{Opp(ACT_AIRBORNE), P(10)}},
             [](const CpuView& v) { CpuChance(10) && GaugeAtLeast(v, 3000) ? Force(v, 18) : Tap(v, CPU_C); }},
            {{{Own(ACT_AIRBORNE), P(10)}},
             [](const CpuView& v) {
                 // The draws are taken in turn: hold up, else dash (command 0), else tap C. The
                 // second draw runs only when the first fails.
                 if (CpuChance(2)) {
                     Hold(v, CPU_UP);
                 } else if (CpuChance(2)) {
                     Force(v, 0);
                 } else {
                     Tap(v, CPU_C);
                 }
             }},
            {{{Own(ACT_AIR_B), P(10)}}, [](const CpuView& v) { Tap(v, CPU_B); }},
            {{{Own(ACT_COMMAND_NORMAL_1), P(10)}}, [](const CpuView& v) { Tap(v, CPU_C); }},
            {{{P(5)}}, [](const CpuView& v) { CpuJumpCrouchOrButton(v.fighter, 2); }},
        },
    .far =
        {
            {{{Attacking(), P(1)}},
             [](const CpuView& v) {
                 // Gauge comes first: 214 + C (command 11) with 1000 gauge, else a second draw for
                 // the super (command 48) with 3000, the cost DovSuperCommand checks. Dov guards
                 // only when both fail.
                 if (CpuChance(50) && GaugeAtLeast(v, 1000)) {
                     Force(v, 11);
                 } else if (CpuChance(50) && GaugeAtLeast(v, 3000)) {
                     Force(v, 48);
                 } else {
                     Guard(v);
                 }
             }},
            {{{Opp(ACT_HIT_STUN), P(1)}}, [](const CpuView& v) { Force(v, 16); }},
            {{{Opp(ACT_LAUNCHED), P(1)}, {Opp(ACT_AIRBORNE), P(10)}}, [](const CpuView& v) { Force(v, 17); }},
            {{{Own(ACT_AIRBORNE), P(20)}}, [](const CpuView& v) { Force(v, 0); }},
            // While dashing, forward is held on every frame with no draw, so the dash goes on.
            {{{Own(ACT_DASH), P(0)}}, [](const CpuView& v) { Hold(v, CPU_FORWARD); }},
            {{{P(15)}}, FarWander},
        },
};

}  // namespace

// battle is not used; the routine is the shared template run over DOV_CPU.
void DovCpuRoutine(BattleRecord* battle, Fighter* fighter) {
    RunCpuTemplate(fighter, DOV_CPU);
}
