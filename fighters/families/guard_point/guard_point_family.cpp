#include "fighters/families/guard_point/guard_point_family.h"

#include "fighters/toolkit/command_checks.h"

void HoxMoveCommand(BattleRecord* battle, Fighter* fighter, CommandProposal* proposal) {
    if (ProposeWinPoseOrRun(battle, fighter, proposal)) return;
    // 214 + D: the guard point, which may restart itself whenever the slot is open.
    if (ProposeByRow(fighter, proposal, ROW_214_D, ACT_GUARD_POINT, PROPOSE_CARRYING)) return;
    ProposeGroundStance(fighter, proposal);
}

bool ProposeAirCommand(Fighter* fighter, CommandProposal* proposal, int32_t row, int32_t action, Stocks needs,
                       int32_t flags) {
    if (!CommandReady(fighter, row) || fighter->y >= AIR_ACTION_LINE) return false;
    if ((InAction(fighter, ACT_AIRBORNE) || InAction(fighter, ACT_GUARD_AIR)) &&
        HasStocks(fighter, needs.airJumps, needs.airDashes, needs.airAttacks, needs.airSpecials)) {
        ProposeByRow(fighter, proposal, row, action, flags);
    }
    return true;
}

void HoxJumpCommand(BattleRecord* battle, Fighter* fighter, CommandProposal* proposal) {
    if (ProposeGroundJump(fighter, proposal) || fighter->airborne != 1) return;
    // The air guard point, with the air guard's stock (not spent).
    if (ProposeAirCommand(fighter, proposal, ROW_214_D, ACT_GUARD_POINT_AIR, {0, 0, 1, 0}, PROPOSE_FACING))
        return;
    ProposeAirJumpOrGuard(fighter, proposal, fighter->y < AIR_ACTION_LINE);
}

// The guard-stun swaps, the techs and recoveries of a launch and the throw escape; no guard
// cancel. The air guard stun keeps slot 20 closed, so it never reaches this check.
void BexFollowUpCommand(Fighter* fighter, CommandProposal* proposal) {
    const int32_t current = fighter->action.current;
    const bool down = KeyHeld(fighter, KEY_DOWN);
    if (current == ACT_GUARD_STAND_STUN) {
        if (down) ProposeB(proposal, ACT_GUARD_CROUCH_STUN, PROPOSE_TAKE);
    } else if (current == ACT_GUARD_CROUCH_STUN) {
        if (!down) ProposeB(proposal, ACT_GUARD_STAND_STUN, PROPOSE_TAKE);
    } else if (InLaunch(current)) {
        ProposeLaunchRecovery(fighter, proposal);
    } else if (current == ACT_THROWN) {
        ProposeThrowEscape(fighter, proposal);
    } else {
        Unreachable();
    }
}

void BexActionValidHook(BattleRecord* battle, Fighter* fighter, ActionBlock* action) {
    AcceptFamilyRequestB(action, {});
}
