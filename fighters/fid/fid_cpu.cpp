// Fid's computer play: its rules on the shared CPU template, band by band in the order they are
// tried. Commands forced: 3 dash C, 6/7/8 236 + A/B/C, 9/10/11 214 + A/B/C, 13/14/15 623 + A/B/C,
// 48 63214 + C.
#include "fighters/families/common_actions/cpu_template.h"
#include "fighters/fid/fid.h"

namespace {

// A rising reversal while the opponent attacks close by: the gauge guard one time in two, else
// a gauge 214 or 623 when the gauge allows, else the light 623.
void NearAnswer(const CpuView& v) {
    // Each gauge test comes before its chance draw, so with under 1000 gauge no draw is made for
    // 11 (214 + C) or 15 (623 + C), and the answer falls through to 13, the light 623.
    if (!CpuChance(50)) {
        GuardWithD(v);
    } else if (GaugeAtLeast(v, 1000) && CpuChance(2)) {
        Force(v, 11);
    } else if (GaugeAtLeast(v, 1000) && CpuChance(2)) {
        Force(v, 15);
    } else {
        Force(v, 13);
    }
}

// The opponent reels close by: a chain on from the move that hit it.
void NearCombo(const CpuView& v) {
    // The follow-up is picked by the move fid is running, read from v.own; after a standing or
    // crouching A, down + B continues into the crouching B.
    if (v.own == ACT_STAND_A || v.own == ACT_CROUCH_A) {
        Hold(v, CPU_DOWN);
        Tap(v, CPU_B);
    } else if (v.own == ACT_STAND_B && GaugeAtLeast(v, 1000) && CpuChance(10)) {
        Force(v, 11);
    } else if (v.own == ACT_STAND_B || v.own == ACT_CROUCH_B || v.own == ACT_AIR_A || v.own == ACT_AIR_B) {
        Tap(v, CPU_B);
    } else if (v.own == ACT_STAND_C) {
        Force(v, 9);
    } else if (v.own == ACT_COMMAND_NORMAL_1) {
        Tap(v, CPU_C);
    } else {
        Hold(v, CPU_DOWN);
        Tap(v, CPU_A);
    }
}

// Up (and forward one time in two), then perhaps the light 623 or a button.
void NearWander(const CpuView& v) {
    Hold(v, CPU_UP);
    if (CpuChance(2)) Hold(v, CPU_FORWARD);
    if (CpuChance(10)) {
        Force(v, 13);
    } else if (CpuChance(2)) {
        Tap(v, CPU_B);
    } else if (CpuChance(2)) {
        Tap(v, CPU_A);
    }
}

// Middle-band chain: B after either B, 9 (214 + A) after standing C, C after command normal 1,
// else 7 (236 + B).
void MiddleCombo(const CpuView& v) {
    if (v.own == ACT_STAND_B || v.own == ACT_CROUCH_B) {
        Tap(v, CPU_B);
    } else if (v.own == ACT_STAND_C) {
        Force(v, 9);
    } else if (v.own == ACT_COMMAND_NORMAL_1) {
        Tap(v, CPU_C);
    } else {
        Force(v, 7);
    }
}

// Each CpuChance is drawn only when the one before it failed, so the branches are tried in order
// and a plain B tap is the fallback.
void MiddleWander(const CpuView& v) {
    if (CpuChance(3)) {
        Hold(v, CPU_UP);
        Hold(v, CPU_FORWARD);
    } else if (CpuChance(3)) {
        Hold(v, CPU_UP);
    } else if (CpuChance(5)) {
        Hold(v, CPU_DOWN);
        Tap(v, CPU_C);
    } else {
        Tap(v, CPU_B);
    }
}

// The amounts 3000 and 1000 are the same as SUPER_COST and GAUGE_SPECIAL_COST in the command
// checks, so 48 (63214 + C) and 8 (236 + C) are forced only with that much gauge; otherwise it
// guards.
void FarAnswer(const CpuView& v) {
    if (GaugeAtLeast(v, 3000) && CpuChance(50)) {
        Force(v, 48);
    } else if (GaugeAtLeast(v, 1000) && CpuChance(50)) {
        Force(v, 8);
    } else {
        Guard(v);
    }
}

void FarWander(const CpuView& v) {
    if (CpuChance(3)) {
        CpuJumpEitherWay(v.fighter, CPU_BACK, 3);
    }
    // Runs whether or not the jump was taken, forcing the first of the listed pairs it can.
    CpuForceFirstOf(v.fighter, {{5, 7}, {5, 6}, {2, 3}});
}

// In every band the first two rules answer an attacking or reeling opponent, and the last rule has
// no condition but its P value, serving as that band's wander.
constexpr CpuTable FID_CPU = {
    .escapeChance = 15,
    .near =
        {
            {{{Attacking(), P(1)}}, NearAnswer},
            {{{Opp(ACT_HIT_STUN), P(1)}}, NearCombo},
            {{{NearThrow(), P(50)}},
             [](const CpuView& v) {
                 // Forward + C: with a direction held the standing C becomes STAND_C_DIR, which
                 // tries the ground throw on its first frame.
                 Hold(v, CPU_FORWARD);
                 Tap(v, CPU_C);
             }},
            {{{Opp(ACT_CROUCH), P(5)}},
             [](const CpuView& v) { CpuChance(10) ? Force(v, 10) : Tap(v, CPU_A); }},
            {{{Opp(ACT_AIRBORNE), P(40)}}, [](const CpuView& v) { Force(v, 14); }},
            {{{Own(ACT_AIRBORNE), P(20)}}, [](const CpuView& v) { Tap(v, CpuChance(5) ? CPU_C : CPU_B); }},
            {{{Own(ACT_AIR_A), P(10)}, {Own(ACT_AIR_B), P(10)}}, [](const CpuView& v) { Tap(v, CPU_B); }},
            {{{P(5)}}, NearWander},
        },
    .middle =
        {
            {{{Attacking(), P(1)}}, [](const CpuView& v) { Guard(v); }},
            {{{Opp(ACT_HIT_STUN), P(1)}}, MiddleCombo},
            {{{Opp(ACT_STAND), P(20)}},
             [](const CpuView& v) {
                 // Down + B starts the crouching B, whose hit is HITS_LOW, against a standing
                 // opponent.
                 Hold(v, CPU_DOWN);
                 Tap(v, CPU_B);
             }},
            {{{Opp(ACT_CROUCH), P(20)}}, [](const CpuView& v) { Force(v, CpuChance(2) ? 9 : 10); }},
            {{{Own(ACT_AIRBORNE), P(20)}},
             [](const CpuView& v) {
                 // CpuForceFirstOf returns false when it forced nothing, and the air C is tapped
                 // instead.
                 if (!CpuForceFirstOf(v.fighter, {{3, 6}, {3, 7}})) Tap(v, CPU_C);
             }},
            {{{Own(ACT_AIR_B), P(10)}}, [](const CpuView& v) { Tap(v, CPU_C); }},
            {{{P(5)}}, MiddleWander},
        },
    .far =
        {
            {{{Attacking(), P(1)}}, FarAnswer},
            {{{Opp(ACT_HIT_STUN), P(1)}}, [](const CpuView& v) { Force(v, 7); }},
            {{{Opp(ACT_AIRBORNE), P(20)}},
             [](const CpuView& v) {
                 if (!CpuForceFirstOf(v.fighter, {{5, 7}, {5, 6}})) Tap(v, CPU_C);
             }},
            {{{Own(ACT_AIRBORNE), P(20)}}, [](const CpuView& v) { Tap(v, CPU_C); }},
            {{{P(15)}}, FarWander},
        },
};

}  // namespace

// Runs FID_CPU through the shared template for this fighter on each call.
void FidCpuRoutine(BattleRecord* battle, Fighter* fighter) {
    RunCpuTemplate(fighter, FID_CPU);
}
