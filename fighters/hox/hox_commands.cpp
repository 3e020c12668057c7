// Hox's own command checks: the specials (slot 16), the gauge specials (slot 17) and the super
// (slot 18). Slots 0, 1 and 20 are the family's (guard_point_family.cpp).
#include "fighters/hox/hox.h"
#include "fighters/toolkit/command_checks.h"
#include "fighters/toolkit/command_rows.h"

namespace {

// On the ground, tried in this order: 623, 236, 214, each with A, B or C.
constexpr RowAction GROUND_SPECIALS[] = {
    {ROWS_623.a, ACT_SPECIAL2_LIGHT}, {ROWS_623.b, ACT_SPECIAL2_HEAVY}, {ROWS_623.c, ACT_SPECIAL2_HEAVY},
    {ROWS_236.a, ACT_SPECIAL1_LIGHT}, {ROWS_236.b, ACT_SPECIAL1_HEAVY}, {ROWS_236.c, ACT_SPECIAL1_HEAVY},
    {ROWS_214.a, ACT_SPECIAL3_LIGHT}, {ROWS_214.b, ACT_SPECIAL3_HEAVY}, {ROWS_214.c, ACT_SPECIAL3_HEAVY},
};
// In the air, the spins alone.
constexpr RowAction AIR_SPECIALS[] = {
    {ROWS_214.a, ACT_SPECIAL3_LIGHT}, {ROWS_214.b, ACT_SPECIAL3_HEAVY}, {ROWS_214.c, ACT_SPECIAL3_HEAVY}};
// The C versions with gauge; a row whose move already runs is skipped.
constexpr RowAction GAUGE_SPECIALS[] = {
    {ROWS_623.c, ACT_SPECIAL2_GAUGE}, {ROWS_236.c, ACT_SPECIAL1_GAUGE}, {ROWS_214.c, ACT_SPECIAL3_GAUGE}};
constexpr RowAction AIR_GAUGE_SPECIALS[] = {{ROWS_214.c, ACT_SPECIAL3_GAUGE}};

}  // namespace

void HoxSpecialCommand(Fighter* fighter, CommandProposal* proposal) {
    if (fighter->airborne == 0) {
        ProposeFirstRow(fighter, proposal, GROUND_SPECIALS, PROPOSE_CARRYING, false);
    } else if (AirSpecialAllowed(fighter)) {
        ProposeFirstRow(fighter, proposal, AIR_SPECIALS, PROPOSE_CLEARING, false);
    }
}

void HoxGaugeSpecialCommand(Fighter* fighter, CommandProposal* proposal) {
    if (fighter->superGauge < HOX_GAUGE_SPECIAL_COST) return;
    if (fighter->airborne == 0) {
        ProposeFirstRow(fighter, proposal, GAUGE_SPECIALS, PROPOSE_CARRYING, true);
    } else if (AirSpecialAllowed(fighter)) {
        ProposeFirstRow(fighter, proposal, AIR_GAUGE_SPECIALS, PROPOSE_CLEARING, true);
    }
}

void HoxSuperCommand(Fighter* fighter, CommandProposal* proposal) {
    if (fighter->airborne == 0 && fighter->superGauge >= HOX_SUPER_COST && !InAction(fighter, ACT_SUPER)) {
        ProposeByRow(fighter, proposal, ROWS_41236.c, ACT_SUPER, PROPOSE_CARRYING);
    }
}
