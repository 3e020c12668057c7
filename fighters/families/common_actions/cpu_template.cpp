/*
 * Runs one computer-controlled frame from a fighter's CpuTable. A view of both fighters and their
 * distance is built once. Launched or thrown fighters get their own handling first. Then the
 * general rules and the distance band's rules are tried in order, and the first rule whose
 * condition holds writes the input.
 */
#include "fighters/families/common_actions/cpu_template.h"

#include <cstdlib>

#include "fighters/families/common_actions/air_movement.h"
#include "fighters/toolkit/command_rows.h"
#include "fighters/toolkit/frame_script.h"

namespace {

constexpr int32_t NEAR = 2000;
constexpr int32_t MIDDLE = 4000;
constexpr int32_t NEAR_THROW = 1000;

// All terms of one list must hold; testing stops at the first that fails, so later chance terms
// draw nothing. An empty list holds.
bool AllHold(const CpuView& view, const CpuTerms& terms) {
    for (const CpuTest& test : terms) {
        if (!TermHolds(view, test)) return false;
    }
    return true;
}

// Any of the rule's term lists may hold; a rule with no lists never fires.
bool RuleHolds(const CpuView& view, const CpuRule& rule) {
    for (const CpuTerms& terms : rule.when) {
        if (AllHold(view, terms)) return true;
    }
    return false;
}

}  // namespace

bool TermHolds(const CpuView& view, const CpuTest& test) {
    switch (test.kind) {
        case TEST_CHANCE:
            return CpuChance(test.value);
        case TEST_NOT_CHANCE:
            return !CpuChance(test.value);
        case TEST_ATTACKING:
            return OpponentIsAttacking(view.fighter) != 0;
        case TEST_OPP:
            return view.opp == test.value;
        case TEST_OWN:
            return view.own == test.value;
        case TEST_NEAR_THROW:
            return view.distance < NEAR_THROW && view.opponent->y == STAGE_FLOOR;
        case TEST_GAUGE:
            return view.fighter->superGauge >= test.value;
        case TEST_DISTANCE_BELOW:
            return view.distance < test.value;
        case TEST_HEIGHT_BELOW:
            return std::abs(view.fighter->y - view.opponent->y) < test.value;
        case TEST_AIR_DASH_FALL:
            return view.own == ACT_AIRBORNE && (view.fighter->action.variant == VARIANT_AIR_DASH_FORWARD ||
                                                view.fighter->action.variant == VARIANT_AIR_DASH_BACK);
        case TEST_OPPONENT_HIGHER:
            return view.opponent->y < view.fighter->y;
    }
    // A kind outside the enum never holds.
    return false;
}

void Guard(const CpuView& view) {
    CpuGuard(view.fighter);
}

void GuardWithD(const CpuView& view) {
    CpuGuard(view.fighter);
    CpuHoldInput(view.fighter, CPU_D);
}

void DashAOrForwardJump(const CpuView& view) {
    // CpuChance(2) picks the dash; otherwise up and forward are held together for a forward jump.
    if (CpuChance(2)) {
        Force(view, ROWS_DASH.a);
    } else {
        Hold(view, CPU_UP);
        Hold(view, CPU_FORWARD);
    }
}

void RunCpuTemplate(Fighter* fighter, const CpuTable& table) {
    const Fighter* opponent = fighter->opponent;
    // Distance is measured on x only; heights are compared by the height terms.
    const CpuView view = {fighter, opponent, fighter->action.current, opponent->action.current,
                          std::abs(fighter->x - opponent->x)};
    if (InLaunch(view.own)) {
        CpuWhileLaunched(fighter);
        if (!table.rulesAfterLaunchOrThrow) return;
    } else if (view.own == ACT_THROWN) {
        CpuTryThrowEscape(fighter, table.escapeChance);
        if (!table.rulesAfterLaunchOrThrow) return;
    }
    for (const CpuRule& rule : table.general) {
        if (RuleHolds(view, rule)) {
            rule.act(view);
            return;
        }
    }
    // Band edges go to the farther band: distance 1999 is near, 2000 is middle and 4000 is far.
    const CpuBand& band = view.distance < NEAR     ? table.near
                          : view.distance < MIDDLE ? table.middle
                                                   : table.far;
    // If no rule holds, the rules add no input this frame.
    for (const CpuRule& rule : band) {
        if (RuleHolds(view, rule)) {
            rule.act(view);
            return;
        }
    }
}
