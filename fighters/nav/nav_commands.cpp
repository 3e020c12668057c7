// Nav's own command checks: the move check of slot 0, the jump check of slot 1 and the dive of
// slot 8. The form (item in hand or away) gates the dive.
#include "fighters/nav/nav.h"
#include "fighters/shared/command_checks.h"
#include "fighters/shared/evade_family.h"

namespace {

// D with a direction: the evades, only with up and down released.
void Evade(const Fighter* fighter, CommandProposal* proposal) {
    if (KeyHeld(fighter, KEY_UP) || KeyHeld(fighter, KEY_DOWN)) return;
    const int32_t evade = ByDirection(fighter, ACT_EVADE_FORWARD, ACT_EVADE_BACK, ACT_NONE);
    if (evade != ACT_NONE) ProposeA(proposal, evade, PROPOSE_CARRYING);
}

void DownHeld(Fighter* fighter, CommandProposal* proposal) {
    if (InAction(fighter, ACT_DASH)) {
        ProposeA(proposal, ACT_DASH_STOP, PROPOSE_CARRYING);
    } else if (KeyHeld(fighter, KEY_BACK) && Threatened(fighter)) {
        ProposeUnlessDoing(fighter, proposal, ACT_GUARD_CROUCH, PROPOSE_CARRYING);
    } else {
        const int32_t current = fighter->action.current;
        if (current != ACT_CROUCH_DOWN && current != ACT_CROUCH && current != ACT_CROUCH_TURN) {
            ProposeA(proposal, ACT_CROUCH_DOWN, PROPOSE_CARRYING);
        }
    }
}

void NoDirection(const Fighter* fighter, CommandProposal* proposal) {
    switch (fighter->action.current) {
        case ACT_STAND:
        case ACT_TURN:
        case ACT_STAND_UP:
        case ACT_LAND:
            break;
        case ACT_DASH:
            ProposeA(proposal, ACT_DASH_STOP, PROPOSE_CARRYING);
            break;
        case ACT_CROUCH:
            ProposeA(proposal, ACT_STAND_UP, PROPOSE_CARRYING);
            break;
        default:
            ProposeA(proposal, ACT_STAND, PROPOSE_CARRYING);
            break;
    }
}

}  // namespace

void NavMoveCommand(BattleRecord* battle, Fighter* fighter, CommandProposal* proposal) {
    FatalCheck(fighter->airborne == 1);
    FatalCheck(fighter->y < STAGE_FLOOR);
    if (WinPoseOffered(battle)) {
        ProposeA(proposal, ACT_WIN_POSE, PROPOSE_SPECIAL);
        return;
    }
    if (CommandReady(fighter, ROW_DASH)) {
        if (!InAction(fighter, ACT_DASH))
            ProposeByRow(fighter, proposal, ROW_DASH, ACT_DASH, PROPOSE_SPECIAL);
        return;
    }
    // The hop back may start again while it runs.
    if (ProposeByRow(fighter, proposal, ROW_BACKDASH, ACT_BACKDASH, PROPOSE_SPECIAL)) return;
    if (KeyPressed(fighter, KEY_D)) {
        Evade(fighter, proposal);
        return;
    }
    if (KeyHeld(fighter, KEY_DOWN)) {
        DownHeld(fighter, proposal);
    } else if (KeyHeld(fighter, KEY_FORWARD)) {
        if (!InAction(fighter, ACT_DASH))
            ProposeUnlessDoing(fighter, proposal, ACT_WALK_FORWARD, PROPOSE_CARRYING);
    } else if (KeyHeld(fighter, KEY_BACK)) {
        if (InAction(fighter, ACT_DASH)) return;
        ProposeUnlessDoing(fighter, proposal, Threatened(fighter) ? ACT_GUARD_STAND : ACT_WALK_BACK,
                           PROPOSE_CARRYING);
    } else {
        NoDirection(fighter, proposal);
    }
}

void NavJumpCommand(BattleRecord* battle, Fighter* fighter, CommandProposal* proposal) {
    EvadeFamilyJumpCommand(fighter, proposal);
}

void NavAirDownCCommand(Fighter* fighter, CommandProposal* proposal) {
    if (KeyHeld(fighter, KEY_DOWN) && NoSideHeld(fighter) && KeyPressed(fighter, KEY_C) &&
        fighter->airborne == 1 && HasStocks(fighter, 0, 0, 1, 0) && NavFormOf(fighter) == NAV_ITEM_IN_HAND &&
        fighter->y < AIR_ACTION_LINE) {
        ProposeB(proposal, ACT_COMMAND_NORMAL_1, PROPOSE_SPECIAL);
    }
}
