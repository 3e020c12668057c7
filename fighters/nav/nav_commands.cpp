// Nav's own command checks: the move check of slot 0, the dive of slot 8, the D special of slot 15
// and the specials, gauge specials and super of slots 16 to 18. The form (item in hand or away)
// gates the dive and most specials.
#include <cstdlib>

#include "fighters/nav/nav.h"
#include "fighters/toolkit/command_checks.h"

namespace {

// D with a direction: the evades, only with up and down released.
void Evade(const Fighter* fighter, CommandProposal* proposal) {
    if (KeyHeld(fighter, KEY_UP) || KeyHeld(fighter, KEY_DOWN)) return;
    const int32_t evade = ByDirection(fighter, ACT_EVADE_FORWARD, ACT_EVADE_BACK, ACT_NONE);
    if (evade != ACT_NONE) ProposeA(proposal, evade, PROPOSE_CARRYING);
}

}  // namespace

void NavMoveCommand(BattleRecord* battle, Fighter* fighter, CommandProposal* proposal) {
    FatalCheck(fighter->airborne == 1);
    FatalCheck(fighter->y < STAGE_FLOOR);
    if (WinPoseOffered(battle)) {
        ProposeA(proposal, ACT_WIN_POSE, PROPOSE_SPECIAL);
        return;
    }
    if (CommandReady(fighter, ROW_DASH)) {
        if (!InAction(fighter, ACT_DASH))
            ProposeByRow(fighter, proposal, ROW_DASH, ACT_DASH, PROPOSE_SPECIAL);
        return;
    }
    // The hop back may start again while it runs.
    if (ProposeByRow(fighter, proposal, ROW_BACKDASH, ACT_BACKDASH, PROPOSE_SPECIAL)) return;
    if (KeyPressed(fighter, KEY_D)) {
        Evade(fighter, proposal);
        return;
    }
    // Nav settles with up held too, not only with no direction at all.
    ProposeGroundStance(fighter, proposal, {.backdashRuns = false, .settleOnlyInNeutral = false});
}

void NavAirDownCCommand(Fighter* fighter, CommandProposal* proposal) {
    if (KeyHeld(fighter, KEY_DOWN) && NoSideHeld(fighter) && KeyPressed(fighter, KEY_C) &&
        fighter->airborne == 1 && HasStocks(fighter, 0, 0, 1, 0) && NavFormOf(fighter) == NAV_ITEM_IN_HAND &&
        fighter->y < AIR_ACTION_LINE) {
        ProposeB(proposal, ACT_COMMAND_NORMAL_1, PROPOSE_SPECIAL);
    }
}

namespace {

// The pick-up reaches the item within these distances.
constexpr int32_t PICK_UP_REACH_X = 680;
constexpr int32_t PICK_UP_REACH_Y = 320;
constexpr uint16_t GAUGE_SPECIAL_COST = 1000;
constexpr uint16_t SUPER_COST = 3000;

// A special's row: its command row, the action it proposes, whether it needs the item in hand,
// and the action that skips it while running (0: none).
struct SpecialRow {
    int32_t row;
    int32_t action;
    bool inHandOnly;
    int32_t notWhile = 0;
};

constexpr SpecialRow GROUND_SPECIALS[] = {
    {ROWS_623.a, ACT_SPECIAL1_LIGHT, false}, {ROWS_623.b, ACT_SPECIAL1_HEAVY, false},
    {ROWS_623.c, ACT_SPECIAL1_HEAVY, false}, {ROWS_236.a, ACT_SPECIAL3_LIGHT, true},
    {ROWS_236.b, ACT_SPECIAL3_HEAVY, true},  {ROWS_236.c, ACT_SPECIAL3_HEAVY, true},
    {ROWS_214.a, ACT_SPECIAL2_LIGHT, true},  {ROWS_214.b, ACT_SPECIAL2_HEAVY, true},
    {ROWS_214.c, ACT_SPECIAL2_HEAVY, true},
};
constexpr SpecialRow AIR_SPECIALS[] = {
    {ROWS_236.a, ACT_SPECIAL3_LIGHT, true},
    {ROWS_236.b, ACT_SPECIAL3_HEAVY, true},
    {ROWS_236.c, ACT_SPECIAL3_HEAVY, true},
};
constexpr SpecialRow GROUND_GAUGE_SPECIALS[] = {
    {ROWS_623.c, ACT_SPECIAL1_GAUGE, false, ACT_SPECIAL1_GAUGE},
    {ROWS_236.c, ACT_SPECIAL3_GAUGE, true, ACT_SPECIAL3_GAUGE},
    {ROWS_214.c, ACT_SPECIAL2_GAUGE, true, ACT_SPECIAL2_GAUGE},
};
constexpr SpecialRow AIR_GAUGE_SPECIALS[] = {{ROWS_236.c, ACT_SPECIAL3_GAUGE, true, ACT_SPECIAL3_GAUGE}};

// The first row that applies proposes its action and consumes its command; rows that do not
// apply (the form, the running action) are skipped.
template <std::size_t N>
void ProposeFirstSpecial(Fighter* fighter, CommandProposal* proposal, const SpecialRow (&rows)[N],
                         int32_t flags) {
    const bool inHand = NavFormOf(fighter) == NAV_ITEM_IN_HAND;
    for (const SpecialRow& r : rows) {
        if (r.inHandOnly && !inHand) continue;
        if (r.notWhile != 0 && InAction(fighter, r.notWhile)) continue;
        if (ProposeByRow(fighter, proposal, r.row, r.action, flags)) return;
    }
}

bool NearTheItem(const Fighter* fighter) {
    return std::abs(fighter->x - NavItemX(fighter)) < PICK_UP_REACH_X &&
           std::abs(fighter->y - NavItemY(fighter)) < PICK_UP_REACH_Y;
}

}  // namespace

void NavDSpecialCommand(Fighter* fighter, CommandProposal* proposal) {
    if (!KeyHeld(fighter, KEY_NEUTRAL) || !KeyPressed(fighter, KEY_D) || fighter->airborne != 0) return;
    FatalCheck(fighter->y < STAGE_FLOOR);
    if (NavFormOf(fighter) == NAV_ITEM_AWAY) {
        // The pick-up, whatever runs, only near the item.
        if (NearTheItem(fighter)) ProposeA(proposal, ACT_D_SPECIAL, PROPOSE_SPECIAL);
    } else if (!InAction(fighter, ACT_D_SPECIAL)) {
        ProposeA(proposal, ACT_D_SPECIAL, PROPOSE_SPECIAL);
    } else {
        ProposeB(proposal, ACT_D_SPECIAL_FOLLOW, PROPOSE_CLEARING);
    }
}

void NavSpecialCommand(Fighter* fighter, CommandProposal* proposal) {
    if (fighter->airborne == 0) {
        ProposeFirstSpecial(fighter, proposal, GROUND_SPECIALS, PROPOSE_CARRYING);
    } else if (AirSpecialAllowed(fighter)) {
        ProposeFirstSpecial(fighter, proposal, AIR_SPECIALS, PROPOSE_FACING);
    }
}

void NavGaugeSpecialCommand(Fighter* fighter, CommandProposal* proposal) {
    if (fighter->superGauge < GAUGE_SPECIAL_COST) return;
    if (fighter->airborne == 0) {
        ProposeFirstSpecial(fighter, proposal, GROUND_GAUGE_SPECIALS, PROPOSE_CARRYING);
    } else if (AirSpecialAllowed(fighter)) {
        ProposeFirstSpecial(fighter, proposal, AIR_GAUGE_SPECIALS, PROPOSE_FACING);
    }
}

void NavSuperCommand(Fighter* fighter, CommandProposal* proposal) {
    if (fighter->airborne != 0) return;
    if (InAction(fighter, ACT_SUPER)) {
        // The super keeps this slot open while it counts C presses; the count wraps.
        if (KeyPressed(fighter, KEY_C)) fighter->charVars[NAV_MASH_BYTE] += 1;
        return;
    }
    if (fighter->superGauge >= SUPER_COST)
        ProposeByRow(fighter, proposal, ROW_236236_C, ACT_SUPER, PROPOSE_CARRYING);
}
