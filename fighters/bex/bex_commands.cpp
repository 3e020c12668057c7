// Bex's own command checks: the specials (slot 16), the gauge specials (slot 17), the super
// (slot 18) and the burst (slot 19). Slots 0, 1 and 20 are the family's (guard_point_family.cpp).
#include "fighters/bex/bex.h"
#include "fighters/families/common_actions/common_commands.h"
#include "fighters/toolkit/command_checks.h"
#include "fighters/toolkit/command_rows.h"

namespace {

// In the air, the 623 flurries alone, taken without turning.
constexpr RowAction AIR_SPECIALS[] = {
    {ROWS_623.a, ACT_SPECIAL2_LIGHT}, {ROWS_623.b, ACT_SPECIAL2_HEAVY}, {ROWS_623.c, ACT_SPECIAL2_HEAVY}};
constexpr RowAction AIR_GAUGE_SPECIALS[] = {{ROWS_623.c, ACT_SPECIAL2_GAUGE}};
constexpr SpecialRows SPECIALS = {USUAL_SPECIALS, AIR_SPECIALS, PROPOSE_TAKE, false};
// A row whose move already runs is passed over.
constexpr SpecialRows GAUGE_SPECIALS = {USUAL_GAUGE_SPECIALS, AIR_GAUGE_SPECIALS, PROPOSE_TAKE, true};

}  // namespace

void BexSpecialCommand(Fighter* fighter, CommandProposal* proposal) {
    ProposeSpecialRows(fighter, proposal, SPECIALS, AirSpecialAllowed(fighter));
}

void BexGaugeSpecialCommand(Fighter* fighter, CommandProposal* proposal) {
    if (fighter->superGauge < BEX_GAUGE_SPECIAL_COST) return;
    ProposeSpecialRows(fighter, proposal, GAUGE_SPECIALS, AirSpecialAllowed(fighter));
}

// The super only with a full gauge.
void BexSuperCommand(Fighter* fighter, CommandProposal* proposal) {
    if (fighter->airborne == 0 && fighter->superGauge >= BEX_SUPER_COST && !InAction(fighter, ACT_SUPER)) {
        ProposeByRow(fighter, proposal, ROWS_41236.c, ACT_SUPER, PROPOSE_CARRYING);
    }
}

// B + C or 2 5 2 + D with 1000 gauge: the burst, facing the opponent. Unlike the common burst
// check it keeps the carried motion.
void BexBurstCommand(BattleRecord* battle, Fighter* fighter, CommandProposal* proposal) {
    if (fighter->superGauge < BEX_BURST_COST) return;
    if (!KeyPressed(fighter, KEY_BC) && !CommandReady(fighter, ROW_DOWN_DOWN_D)) return;
    SetCommandProposal(proposal, fighter->airborne == 1 ? ACT_BURST_AIR : ACT_BURST, 0, PROPOSE_FACING);
    ResetCommand(fighter, ROW_DOWN_DOWN_D);
}
