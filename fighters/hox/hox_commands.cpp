// Hox's own command checks: the specials (slot 16), the gauge specials (slot 17) and the super
// (slot 18). Slots 0, 1 and 20 are the family's (guard_point_family.cpp).
#include "fighters/families/common_actions/common_commands.h"
#include "fighters/hox/hox.h"
#include "fighters/toolkit/command_checks.h"
#include "fighters/toolkit/command_rows.h"

namespace {

// In the air, the spins alone.
constexpr RowAction AIR_SPECIALS[] = {
    {ROWS_214.a, ACT_SPECIAL3_LIGHT}, {ROWS_214.b, ACT_SPECIAL3_HEAVY}, {ROWS_214.c, ACT_SPECIAL3_HEAVY}};
constexpr RowAction AIR_GAUGE_SPECIALS[] = {{ROWS_214.c, ACT_SPECIAL3_GAUGE}};
constexpr SpecialRows SPECIALS = {USUAL_SPECIALS, AIR_SPECIALS, PROPOSE_CLEARING, false};
// A row whose move already runs is passed over.
constexpr SpecialRows GAUGE_SPECIALS = {USUAL_GAUGE_SPECIALS, AIR_GAUGE_SPECIALS, PROPOSE_CLEARING, true};

}  // namespace

void HoxSpecialCommand(Fighter* fighter, CommandProposal* proposal) {
    ProposeSpecialRows(fighter, proposal, SPECIALS, AirSpecialAllowed(fighter));
}

void HoxGaugeSpecialCommand(Fighter* fighter, CommandProposal* proposal) {
    if (fighter->superGauge < HOX_GAUGE_SPECIAL_COST) return;
    ProposeSpecialRows(fighter, proposal, GAUGE_SPECIALS, AirSpecialAllowed(fighter));
}

void HoxSuperCommand(Fighter* fighter, CommandProposal* proposal) {
    if (fighter->airborne == 0 && fighter->superGauge >= HOX_SUPER_COST && !InAction(fighter, ACT_SUPER)) {
        ProposeByRow(fighter, proposal, ROWS_41236.c, ACT_SUPER, PROPOSE_CARRYING);
    }
}
