// Fid's own command checks: the three chains into the command normals, the specials (the 236
// family also in the air), the gauge specials and the super, whose check also records the
// super's chosen ending while it runs.
#include "fighters/families/gauge_guard/gauge_guard_family.h"
#include "fighters/fid/fid.h"
#include "fighters/toolkit/command_checks.h"
#include "fighters/toolkit/command_rows.h"

namespace {

constexpr uint16_t GAUGE_SPECIAL_COST = 1000;
constexpr uint16_t SUPER_COST = 3000;

// An air 236 unless its action already runs (the next row is tried then).
bool ProposeAirProjectile(Fighter* fighter, CommandProposal* proposal, int32_t row, int32_t action) {
    return !InAction(fighter, action) && ProposeByRow(fighter, proposal, row, action, PROPOSE_SPECIAL);
}

}  // namespace

void FidStandBChainCommand(Fighter* fighter, CommandProposal* proposal) {
    if (KeyPressed(fighter, KEY_B) && InAction(fighter, ACT_STAND_B)) {
        SetCommandProposal(proposal, ACT_COMMAND_NORMAL_1, 0, PROPOSE_CARRYING);
    }
}

// Walked before slot 2, so forward + A in the air is the dive, not the air A.
void FidAirForwardACommand(Fighter* fighter, CommandProposal* proposal) {
    if (ForwardOnly(fighter) && KeyPressed(fighter, KEY_A) && fighter->airborne != 0 &&
        HasStocks(fighter, 0, 0, 1, 0)) {
        SetCommandProposal(proposal, 0, ACT_COMMAND_NORMAL_2, PROPOSE_TAKE);
    }
}

void FidAirBChainCommand(Fighter* fighter, CommandProposal* proposal) {
    if (KeyPressed(fighter, KEY_B) && fighter->airborne != 0 && HasStocks(fighter, 0, 0, 1, 0) &&
        InAction(fighter, ACT_AIR_B)) {
        SetCommandProposal(proposal, 0, ACT_COMMAND_NORMAL_3, PROPOSE_TAKE);
    }
}

void FidSpecialCommand(Fighter* fighter, CommandProposal* proposal) {
    if (fighter->airborne == 0) {
        ProposeGroundSpecial(fighter, proposal);
    } else if (AirSpecialAllowed(fighter)) {
        // Only the 236 family is done in the air.
        ProposeAirProjectile(fighter, proposal, ROWS_236.a, ACT_SPECIAL1_LIGHT) ||
            ProposeAirProjectile(fighter, proposal, ROWS_236.b, ACT_SPECIAL1_HEAVY) ||
            ProposeAirProjectile(fighter, proposal, ROWS_236.c, ACT_SPECIAL1_HEAVY);
    }
}

void FidGaugeSpecialCommand(Fighter* fighter, CommandProposal* proposal) {
    if (fighter->airborne == 0) {
        ProposeGroundGaugeSpecial(fighter, proposal);
    } else if (AirSpecialAllowed(fighter) && fighter->superGauge >= GAUGE_SPECIAL_COST) {
        ProposeAirProjectile(fighter, proposal, ROWS_236.c, ACT_SPECIAL1_GAUGE);
    }
}

// While the super runs this check proposes nothing: A, B or C (A first) choose the super's
// ending, kept in Fighter.knockbackX (which the super's start zeroed), and close the window.
void FidSuperCommand(Fighter* fighter, CommandProposal* proposal) {
    if (InAction(fighter, ACT_SUPER)) {
        int32_t ending = 0;
        if (KeyPressed(fighter, KEY_A)) {
            ending = 1;
        } else if (KeyPressed(fighter, KEY_B)) {
            ending = 2;
        } else if (KeyPressed(fighter, KEY_C)) {
            ending = 3;
        }
        if (ending != 0) {
            fighter->knockbackX = ending;
            WindowCleared(fighter);
        }
        return;
    }
    if (fighter->superGauge >= SUPER_COST && (fighter->airborne == 0 || HasStocks(fighter, 0, 0, 0, 1))) {
        ProposeByRow(fighter, proposal, ROW_63214_C, ACT_SUPER, PROPOSE_SPECIAL);
    }
}
