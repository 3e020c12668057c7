// Dov's command checks: the move and jump checks (slots 0 and 1), the air B chain (slot 8) and
// the specials, gauge specials and super (slots 16 to 18).
#include "fighters/dov/dov.h"
#include "fighters/shared/command_checks.h"

namespace {

// The evades and the specials wait for their actions (the next step of dov's work): until then
// D with a direction and the special motions propose nothing.
constexpr bool EVADES_READY = false;
constexpr bool SPECIALS_READY = false;

// An air dash command: only from the air state or the air guard, with an air-dash stock.
void AirDashCommand(Fighter* fighter, CommandProposal* proposal, int32_t action, int32_t row) {
    if ((InAction(fighter, ACT_AIRBORNE) || InAction(fighter, ACT_GUARD_AIR)) &&
        HasStocks(fighter, 0, 1, 0, 0)) {
        ProposeByRow(fighter, proposal, row, action, PROPOSE_SPECIAL);
    }
}

}  // namespace

void DovMoveCommand(BattleRecord* battle, Fighter* fighter, CommandProposal* proposal) {
    if (ProposeWinPoseOrRun(battle, fighter, proposal)) return;
    if (KeyPressed(fighter, KEY_D)) {
        // Up and down are not tested: D with forward or back is an evade whatever they do.
        const int32_t evade = ByDirection(fighter, ACT_EVADE_FORWARD, ACT_EVADE_BACK, 0);
        if (EVADES_READY && evade != 0) ProposeA(proposal, evade, PROPOSE_CARRYING);
        return;
    }
    ProposeGroundStance(fighter, proposal);
}

void DovJumpCommand(BattleRecord* battle, Fighter* fighter, CommandProposal* proposal) {
    if (ProposeGroundJump(fighter, proposal) || fighter->airborne != 1) return;
    const bool high = fighter->y < AIR_ACTION_LINE;
    if (CommandReady(fighter, ROW_DASH) && high) {
        AirDashCommand(fighter, proposal, ACT_AIR_DASH_FORWARD, ROW_DASH);
        return;
    }
    if (CommandReady(fighter, ROW_BACKDASH) && high) {
        AirDashCommand(fighter, proposal, ACT_AIR_DASH_BACK, ROW_BACKDASH);
        return;
    }
    if (KeyPressed(fighter, KEY_D) && NoSideHeld(fighter) && KeyHeld(fighter, KEY_DOWN) && high) {
        if (EVADES_READY && InAction(fighter, ACT_AIRBORNE) && HasStocks(fighter, 0, 0, 1, 0)) {
            ProposeB(proposal, ACT_EVADE_AIR, PROPOSE_TAKE);
        }
        return;
    }
    ProposeAirJumpOrGuard(fighter, proposal, high);
}

void DovAirBChainCommand(Fighter* fighter, CommandProposal* proposal) {
    if (KeyPressed(fighter, KEY_B) && InAction(fighter, ACT_AIR_B) && fighter->airborne == 1 &&
        HasStocks(fighter, 0, 0, 1, 0) && fighter->y < AIR_ACTION_LINE) {
        ProposeB(proposal, ACT_COMMAND_NORMAL_1, PROPOSE_TAKE);
    }
}

void DovSpecialCommand(Fighter* fighter, CommandProposal* proposal) {
    if (!SPECIALS_READY) return;
}

void DovGaugeSpecialCommand(Fighter* fighter, CommandProposal* proposal) {
    if (!SPECIALS_READY) return;
}

void DovSuperCommand(Fighter* fighter, CommandProposal* proposal) {
    if (!SPECIALS_READY) return;
}
