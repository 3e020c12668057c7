// Dov's command checks: the move and jump checks (slots 0 and 1), the air B chain (slot 8) and
// the specials, gauge specials and super (slots 16 to 18).
#include "fighters/dov/dov.h"
#include "fighters/families/evade/evade_family.h"
#include "fighters/toolkit/command_checks.h"

namespace {

// The specials of slot 16, tried in this order: 236, 421, 214, each with A, B or C.
struct SpecialRow {
    int32_t row;
    int32_t action;
};
constexpr SpecialRow SPECIALS[] = {
    {ROWS_236.a, ACT_SPECIAL1_LIGHT}, {ROWS_236.b, ACT_SPECIAL1_HEAVY}, {ROWS_236.c, ACT_SPECIAL1_HEAVY},
    {ROWS_421.a, ACT_SPECIAL2_LIGHT}, {ROWS_421.b, ACT_SPECIAL2_HEAVY}, {ROWS_421.c, ACT_SPECIAL2_HEAVY},
    {ROWS_214.a, ACT_SPECIAL3_LIGHT}, {ROWS_214.b, ACT_SPECIAL3_HEAVY}, {ROWS_214.c, ACT_SPECIAL3_HEAVY},
};
// Slot 17: the C versions with 1000 gauge; a row whose move already runs is skipped.
constexpr SpecialRow GAUGE_SPECIALS[] = {
    {ROWS_236.c, ACT_SPECIAL1_GAUGE}, {ROWS_421.c, ACT_SPECIAL2_GAUGE}, {ROWS_214.c, ACT_SPECIAL3_GAUGE}};
constexpr uint16_t GAUGE_SPECIAL_COST = 1000;
constexpr uint16_t SUPER_COST = 3000;

// An air dash command: only from the air state or the air guard, with an air-dash stock.
void AirDashCommand(Fighter* fighter, CommandProposal* proposal, int32_t action, int32_t row) {
    if ((InAction(fighter, ACT_AIRBORNE) || InAction(fighter, ACT_GUARD_AIR)) &&
        HasStocks(fighter, 0, 1, 0, 0)) {
        ProposeByRow(fighter, proposal, row, action, PROPOSE_SPECIAL);
    }
}

// The air dashes, tested before the rest of the air: the frame is theirs once a dash row is ready
// above the air-action line.
bool AirDash(Fighter* fighter, CommandProposal* proposal) {
    if (fighter->y >= AIR_ACTION_LINE) return false;
    if (CommandReady(fighter, ROW_DASH)) {
        AirDashCommand(fighter, proposal, ACT_AIR_DASH_FORWARD, ROW_DASH);
        return true;
    }
    if (CommandReady(fighter, ROW_BACKDASH)) {
        AirDashCommand(fighter, proposal, ACT_AIR_DASH_BACK, ROW_BACKDASH);
        return true;
    }
    return false;
}

}  // namespace

void DovMoveCommand(BattleRecord* battle, Fighter* fighter, CommandProposal* proposal) {
    if (ProposeWinPoseOrRun(battle, fighter, proposal)) return;
    if (KeyPressed(fighter, KEY_D)) {
        // Up and down are not tested: D with forward or back is an evade whatever they do.
        const int32_t evade = ByDirection(fighter, ACT_EVADE_FORWARD, ACT_EVADE_BACK, 0);
        if (evade != 0) ProposeA(proposal, evade, PROPOSE_CARRYING);
        return;
    }
    ProposeGroundStance(fighter, proposal);
}

void DovJumpCommand(BattleRecord* battle, Fighter* fighter, CommandProposal* proposal) {
    EvadeFamilyJumpCommand(fighter, proposal, AirDash);
}

void DovAirBChainCommand(Fighter* fighter, CommandProposal* proposal) {
    if (KeyPressed(fighter, KEY_B) && InAction(fighter, ACT_AIR_B) && fighter->airborne == 1 &&
        HasStocks(fighter, 0, 0, 1, 0) && fighter->y < AIR_ACTION_LINE) {
        ProposeB(proposal, ACT_COMMAND_NORMAL_1, PROPOSE_TAKE);
    }
}

void DovSpecialCommand(Fighter* fighter, CommandProposal* proposal) {
    if (fighter->airborne != 0) return;
    for (const SpecialRow& special : SPECIALS) {
        if (ProposeByRow(fighter, proposal, special.row, special.action, PROPOSE_CARRYING)) return;
    }
}

void DovGaugeSpecialCommand(Fighter* fighter, CommandProposal* proposal) {
    if (fighter->airborne != 0 || fighter->superGauge < GAUGE_SPECIAL_COST) return;
    for (const SpecialRow& special : GAUGE_SPECIALS) {
        if (InAction(fighter, special.action)) continue;
        if (ProposeByRow(fighter, proposal, special.row, special.action, PROPOSE_CARRYING)) return;
    }
}

void DovSuperCommand(Fighter* fighter, CommandProposal* proposal) {
    if (fighter->airborne == 0 && fighter->superGauge >= SUPER_COST && !InAction(fighter, ACT_SUPER)) {
        ProposeByRow(fighter, proposal, ROW_63214_C, ACT_SUPER, PROPOSE_CARRYING);
    }
}
