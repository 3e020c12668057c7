// Gak's own command checks: the specials (the 623 family also in the air), the gauge specials and
// the super.
#include "fighters/families/gauge_guard/gauge_guard_family.h"
#include "fighters/gak/gak.h"
#include "fighters/toolkit/command_checks.h"
#include "fighters/toolkit/command_rows.h"

namespace {

constexpr uint16_t GAUGE_SPECIAL_COST = 1000;
constexpr uint16_t SUPER_COST = 3000;

// Only the 623 family is done in the air.
constexpr RowAction AIR_SPECIALS[] = {
    {ROWS_623.a, ACT_SPECIAL2_LIGHT}, {ROWS_623.b, ACT_SPECIAL2_HEAVY}, {ROWS_623.c, ACT_SPECIAL2_HEAVY}};

}  // namespace

void GakSpecialCommand(Fighter* fighter, CommandProposal* proposal) {
    if (fighter->airborne == 0) {
        ProposeGroundSpecial(fighter, proposal);
    } else if (AirSpecialAllowed(fighter)) {
        ProposeFirstRow(fighter, proposal, AIR_SPECIALS, PROPOSE_SPECIAL, false);
    }
}

void GakGaugeSpecialCommand(Fighter* fighter, CommandProposal* proposal) {
    if (fighter->airborne == 0) {
        ProposeGroundGaugeSpecial(fighter, proposal);
    } else if (fighter->superGauge >= GAUGE_SPECIAL_COST && AirSpecialAllowed(fighter)) {
        // In the air the gauge 623 is taken even while it runs.
        ProposeByRow(fighter, proposal, ROWS_623.c, ACT_SPECIAL2_GAUGE, PROPOSE_SPECIAL);
    }
}

void GakSuperCommand(Fighter* fighter, CommandProposal* proposal) {
    if (fighter->airborne == 0 && fighter->superGauge >= SUPER_COST && !InAction(fighter, ACT_SUPER)) {
        ProposeByRow(fighter, proposal, ROW_236236_C, ACT_SUPER, PROPOSE_CARRYING);
    }
}
