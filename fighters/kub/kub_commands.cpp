// kub's own command checks: the three command normals, the D special, the specials, their gauge
// versions and the super. An ally still out blocks the 236 family and the D special.
#include "fighters/kub/kub.h"
#include "fighters/toolkit/command_checks.h"
#include "fighters/toolkit/command_rows.h"
#include "fighters/toolkit/input_checks.h"

namespace {

constexpr uint16_t GAUGE_SPECIAL_COST = 1000;
constexpr uint16_t SUPER_COST = 3000;

// The 236 specials, carrying the motion, only while no ally is out.
bool ProposeCall(Fighter* fighter, CommandProposal* proposal, int32_t row, int32_t action) {
    return !KubObjectIsOut(fighter) && ProposeCarrying(fighter, proposal, row, action);
}

}  // namespace

void KubForwardBCommand(Fighter* fighter, CommandProposal* proposal) {
    if (KeyPressed(fighter, KEY_B) && OnGround(fighter) && ForwardOnly(fighter)) {
        SetCommandProposal(proposal, ACT_COMMAND_NORMAL_1, 0, PROPOSE_CARRYING);
    }
}

void KubDownForwardBCommand(Fighter* fighter, CommandProposal* proposal) {
    if (KeyPressed(fighter, KEY_B) && OnGround(fighter) && DownForwardOnly(fighter)) {
        SetCommandProposal(proposal, ACT_COMMAND_NORMAL_2, 0, PROPOSE_CARRYING);
    }
}

void KubAirDownCCommand(Fighter* fighter, CommandProposal* proposal) {
    if (KeyPressed(fighter, KEY_C) && fighter->airborne == 1 && HasStocks(fighter, 0, 0, 1, 0) &&
        !KeyHeld(fighter, KEY_FORWARD) && !KeyHeld(fighter, KEY_BACK) && KeyHeld(fighter, KEY_DOWN)) {
        SetCommandProposal(proposal, ACT_COMMAND_NORMAL_3, 0, PROPOSE_TAKE);
    }
}

void KubDSpecialCommand(Fighter* fighter, CommandProposal* proposal) {
    // D during the D special proposes nothing, though its second step opens this slot.
    if (!KeyHeld(fighter, KEY_NEUTRAL) || !KeyPressed(fighter, KEY_D) || InAction(fighter, ACT_D_SPECIAL) ||
        !OnGround(fighter) || KubObjectIsOut(fighter)) {
        return;
    }
    if (fighter->y != STAGE_FLOOR) {
        Unreachable();  // a fighter on the ground stands on the floor
        return;
    }
    SetCommandProposal(proposal, ACT_D_SPECIAL, 0, PROPOSE_SPECIAL);
}

void KubSpecialCommand(Fighter* fighter, CommandProposal* proposal) {
    if (!OnGround(fighter)) return;
    ProposeCarrying(fighter, proposal, ROWS_623.a, ACT_SPECIAL2_LIGHT) ||
        ProposeCarrying(fighter, proposal, ROWS_623.b, ACT_SPECIAL2_HEAVY) ||
        ProposeCarrying(fighter, proposal, ROWS_623.c, ACT_SPECIAL2_HEAVY) ||
        ProposeCall(fighter, proposal, ROWS_236.a, ACT_SPECIAL1_LIGHT) ||
        ProposeCall(fighter, proposal, ROWS_236.b, ACT_SPECIAL1_HEAVY) ||
        ProposeCall(fighter, proposal, ROWS_236.c, ACT_SPECIAL1_HEAVY) ||
        ProposeCarrying(fighter, proposal, ROWS_214.a, ACT_SPECIAL3_LIGHT) ||
        ProposeCarrying(fighter, proposal, ROWS_214.b, ACT_SPECIAL3_HEAVY) ||
        ProposeCarrying(fighter, proposal, ROWS_214.c, ACT_SPECIAL3_HEAVY);
}

void KubGaugeSpecialCommand(Fighter* fighter, CommandProposal* proposal) {
    if (!OnGround(fighter) || fighter->superGauge < GAUGE_SPECIAL_COST) return;
    ProposeCarryingAnew(fighter, proposal, ROWS_623.c, ACT_SPECIAL2_GAUGE) ||
        (!KubObjectIsOut(fighter) &&
         ProposeCarryingAnew(fighter, proposal, ROWS_236.c, ACT_SPECIAL1_GAUGE)) ||
        ProposeCarryingAnew(fighter, proposal, ROWS_214.c, ACT_SPECIAL3_GAUGE);
}

void KubSuperCommand(Fighter* fighter, CommandProposal* proposal) {
    if (OnGround(fighter) && fighter->superGauge >= SUPER_COST) {
        ProposeCarryingAnew(fighter, proposal, ROW_63214_C, ACT_SUPER);
    }
}
