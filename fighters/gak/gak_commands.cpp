// Gak's own command checks: the jump slot with its air dashes, the specials (the 623 family also
// in the air), the gauge specials and the super.
#include "fighters/gak/gak.h"
#include "fighters/shared/gauge_guard_family.h"
#include "fighters/shared/input_checks.h"

namespace {

constexpr int16_t AIR_SPECIAL_LINE = 7280;  // air specials only above it
constexpr uint16_t GAUGE_SPECIAL_COST = 1000;
constexpr uint16_t SUPER_COST = 3000;
constexpr int32_t ROW_SUPER = 50;  // 236 236 + C

struct SpecialRow {
    int32_t row;
    int32_t action;
};

// The ground specials in the order they are tried: 623, 236, 214, each with A, B, then C.
constexpr SpecialRow GROUND_SPECIALS[] = {
    {13, ACT_SPECIAL2_LIGHT}, {14, ACT_SPECIAL2_HEAVY}, {15, ACT_SPECIAL2_HEAVY},
    {6, ACT_SPECIAL1_LIGHT},  {7, ACT_SPECIAL1_HEAVY},  {8, ACT_SPECIAL1_HEAVY},
    {9, ACT_SPECIAL3_LIGHT},  {10, ACT_SPECIAL3_HEAVY}, {11, ACT_SPECIAL3_HEAVY}};
// Only the 623 family is done in the air.
constexpr SpecialRow AIR_SPECIALS[] = {
    {13, ACT_SPECIAL2_LIGHT}, {14, ACT_SPECIAL2_HEAVY}, {15, ACT_SPECIAL2_HEAVY}};
// The C versions with a gauge level, each skipped while its own action runs.
constexpr SpecialRow GAUGE_SPECIALS[] = {
    {15, ACT_SPECIAL2_GAUGE}, {8, ACT_SPECIAL1_GAUGE}, {11, ACT_SPECIAL3_GAUGE}};

bool AirSpecialAllowed(Fighter* fighter) {
    return fighter->y < AIR_SPECIAL_LINE && HasStocks(fighter, 0, 0, 0, 1);
}

}  // namespace

void GakJumpCommand(BattleRecord* battle, Fighter* fighter, CommandProposal* proposal) {
    GaugeGuardJumpCommand(fighter, proposal, true);
}

void GakSpecialCommand(Fighter* fighter, CommandProposal* proposal) {
    if (fighter->airborne == 0) {
        for (const SpecialRow& s : GROUND_SPECIALS) {
            if (ProposeByRow(fighter, proposal, s.row, s.action, PROPOSE_CARRYING)) return;
        }
    } else if (fighter->airborne == 1 && AirSpecialAllowed(fighter)) {
        for (const SpecialRow& s : AIR_SPECIALS) {
            if (ProposeByRow(fighter, proposal, s.row, s.action, PROPOSE_SPECIAL)) return;
        }
    }
}

void GakGaugeSpecialCommand(Fighter* fighter, CommandProposal* proposal) {
    if (fighter->superGauge < GAUGE_SPECIAL_COST) return;
    if (fighter->airborne == 0) {
        for (const SpecialRow& s : GAUGE_SPECIALS) {
            if (!InAction(fighter, s.action) &&
                ProposeByRow(fighter, proposal, s.row, s.action, PROPOSE_CARRYING)) {
                return;
            }
        }
    } else if (fighter->airborne == 1 && AirSpecialAllowed(fighter)) {
        // In the air the gauge 623 is taken even while it runs.
        ProposeByRow(fighter, proposal, GAUGE_SPECIALS[0].row, GAUGE_SPECIALS[0].action, PROPOSE_SPECIAL);
    }
}

void GakSuperCommand(Fighter* fighter, CommandProposal* proposal) {
    if (fighter->airborne == 0 && fighter->superGauge >= SUPER_COST && !InAction(fighter, ACT_SUPER)) {
        ProposeByRow(fighter, proposal, ROW_SUPER, ACT_SUPER, PROPOSE_CARRYING);
    }
}
