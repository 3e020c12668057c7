/*
 * Turns a fighter's held and pressed keys, recognised command rows and current action into command
 * proposals for the move, forward + A, burst, follow-up, jump and air-guard checks, and runs the
 * back-defend input check from the post-command hook. The move check tries the win pose, then the
 * run and back-hop rows, then down, forward, back and no direction, and stops at the first that
 * applies. Many proposals are skipped while the fighter is already in the proposed action, so a
 * held key does not restart its move. A command row is reset only when its proposal is made.
 */
#include "fighters/families/back_defend/back_defend_family.h"

#include <utility>

#include "battle/fighter_hooks.h"
#include "fighters/families/tap_defence/tap_defence_family.h"
#include "fighters/toolkit/command_checks.h"

namespace {

constexpr uint16_t BURST_COST = 1000;

// True in any of the three guard stuns; a back press then opens no back-defend window.
bool InGuardStun(const Fighter* fighter) {
    return InAction(fighter, ACT_GUARD_STAND_STUN) || InAction(fighter, ACT_GUARD_CROUCH_STUN) ||
           InAction(fighter, ACT_GUARD_AIR_STUN);
}

void ProposeUnlessIn(Fighter* fighter, CommandProposal* proposal, int32_t action) {
    if (!InAction(fighter, action)) SetCommandProposal(proposal, action, 0, PROPOSE_CARRYING);
}

bool FacesAway(const Fighter* fighter) {
    return fighter->facing != fighter->opponentDir;
}

// The run and the back hop: each command is used once, and stays ready while its move runs.
bool RunCommands(Fighter* fighter, CommandProposal* proposal) {
    // The dash row is checked first, so when both rows are ready the back-hop row stays ready for
    // a later frame. A ready row ends the move check even when nothing is proposed.
    for (const auto& [row, action] : {std::pair{ROW_DASH, ACT_DASH}, std::pair{ROW_BACKDASH, ACT_BACKDASH}}) {
        if (!CommandReady(fighter, row)) continue;
        if (!InAction(fighter, action)) {
            SetCommandProposal(proposal, action, 0, PROPOSE_SPECIAL);
            ResetCommand(fighter, row);
        }
        return true;
    }
    return false;
}

// A running dash becomes a dash stop before any crouch. The crouching guard needs back held and an
// attacking opponent. A crouch only turns, and only when facing away. Otherwise it crouches down,
// unless it is already crouching down or turning.
void DownHeld(Fighter* fighter, CommandProposal* proposal) {
    if (InAction(fighter, ACT_DASH)) {
        SetCommandProposal(proposal, ACT_DASH_STOP, 0, PROPOSE_CARRYING);
    } else if (KeyHeld(fighter, KEY_BACK) && OpponentIsAttacking(fighter)) {
        ProposeUnlessIn(fighter, proposal, ACT_GUARD_CROUCH);
    } else if (InAction(fighter, ACT_CROUCH)) {
        if (FacesAway(fighter)) SetCommandProposal(proposal, ACT_CROUCH_TURN, 0, PROPOSE_CARRYING);
    } else if (!InAction(fighter, ACT_CROUCH_DOWN) && !InAction(fighter, ACT_CROUCH_TURN)) {
        SetCommandProposal(proposal, ACT_CROUCH_DOWN, 0, PROPOSE_CARRYING);
    }
}

// With no direction held the fighter goes back to standing. Turn, stand-up and landing are left to
// finish, and a crouch rises through the stand-up action.
void NoDirection(Fighter* fighter, CommandProposal* proposal) {
    switch (fighter->action.current) {
        case ACT_STAND:
            if (FacesAway(fighter)) SetCommandProposal(proposal, ACT_TURN, 0, PROPOSE_CARRYING);
            break;
        case ACT_TURN:
        case ACT_STAND_UP:
        case ACT_LAND:
            break;
        case ACT_DASH:
            SetCommandProposal(proposal, ACT_DASH_STOP, 0, PROPOSE_CARRYING);
            break;
        case ACT_CROUCH:
            SetCommandProposal(proposal, ACT_STAND_UP, 0, PROPOSE_CARRYING);
            break;
        default:
            SetCommandProposal(proposal, ACT_STAND, 0, PROPOSE_CARRYING);
            break;
    }
}

// Opens the back-defend window on a back press and marks it held while back is held.
void ZorBackDefenseCheck(Fighter* fighter) {
    // The window opens only on the frame back is pressed, not while it is held, and only when the
    // timer reads 255.
    if (KeyPressed(fighter, KEY_BACK) && fighter->backDefendTimer == 255 && !InGuardStun(fighter)) {
        OpenBackDefendWindow(fighter);
    }
    if (KeyHeld(fighter, KEY_BACK)) HoldBackDefend(fighter);
}

}  // namespace

void ZorMoveCommand(BattleRecord* battle, Fighter* fighter, CommandProposal* proposal) {
    // The move check runs only on the ground; a set airborne flag or a y short of STAGE_FLOOR is
    // an internal error and proposes nothing.
    if (fighter->airborne == 1 || fighter->y < STAGE_FLOOR) {
        Unreachable();
        return;
    }
    // The win pose comes before every input.
    if (WinPoseOffered(battle)) {
        SetCommandProposal(proposal, ACT_WIN_POSE, 0, PROPOSE_SPECIAL);
        return;
    }
    if (RunCommands(fighter, proposal)) return;
    if (KeyHeld(fighter, KEY_DOWN)) {
        DownHeld(fighter, proposal);
    } else if (KeyHeld(fighter, KEY_FORWARD)) {
        // Forward during a dash proposes nothing, so the dash carries on.
        if (!InAction(fighter, ACT_DASH)) ProposeUnlessIn(fighter, proposal, ACT_WALK_FORWARD);
    } else if (KeyHeld(fighter, KEY_BACK)) {
        // Back during a dash also leaves the dash running.
        if (InAction(fighter, ACT_DASH)) return;
        ProposeUnlessIn(fighter, proposal, OpponentIsAttacking(fighter) ? ACT_GUARD_STAND : ACT_WALK_BACK);
    } else {
        NoDirection(fighter, proposal);
    }
}

void WepForwardACommand(Fighter* fighter, CommandProposal* proposal) {
    if (KeyPressed(fighter, KEY_A) && OnGround(fighter) && ForwardOnly(fighter)) {
        SetCommandProposal(proposal, ACT_COMMAND_NORMAL_1, 0, PROPOSE_CARRYING);
    }
}

void WepBurstCommand(Fighter* fighter, CommandProposal* proposal) {
    // Needs 1000 gauge and either B + C pressed or the down, down + D row. The air burst needs
    // both the airborne flag at 1 and y short of the floor, so an airborne flag at floor height
    // gives the ground burst.
    if (fighter->superGauge < BURST_COST) return;
    if (!KeyPressed(fighter, KEY_BC) && !CommandReady(fighter, ROW_DOWN_DOWN_D)) return;
    const bool inAir = fighter->airborne == 1 && fighter->y < STAGE_FLOOR;
    SetCommandProposal(proposal, inAir ? ACT_BURST_AIR : ACT_BURST, 0, PROPOSE_FACING);
    ResetCommand(fighter, ROW_DOWN_DOWN_D);
}

void ZorFollowUpCommand(Fighter* fighter, CommandProposal* proposal) {
    switch (fighter->action.current) {
        case ACT_BACK_DEFEND_STAND_START:
        case ACT_BACK_DEFEND_CROUCH_START:
            break;
        case ACT_BACK_DEFEND_STAND:
            // The stance keeps its window open, so it may switch any number of times.
            if (KeyHeld(fighter, KEY_DOWN))
                SetCommandProposal(proposal, 0, ACT_BACK_DEFEND_CROUCH, PROPOSE_KEEPING);
            break;
        case ACT_BACK_DEFEND_CROUCH:
            if (!KeyHeld(fighter, KEY_DOWN)) {
                SetCommandProposal(proposal, 0, ACT_BACK_DEFEND_STAND, PROPOSE_KEEPING);
            }
            break;
        default:
            // Guard stuns, launch recoveries and the throw escape follow the tap-defence family's rules.
            KubFollowUpCommand(fighter, proposal);
            break;
    }
}

bool GroundJumpCheck(Fighter* fighter, CommandProposal* proposal) {
    // Returns false only when airborne, so the caller goes on to its air checks; on the ground it
    // returns true whether or not up is held. Forward wins over back when both are held.
    if (fighter->airborne != 0) return false;
    if (!KeyHeld(fighter, KEY_UP)) return true;
    if (fighter->y != STAGE_FLOOR) {
        Unreachable();
        return true;
    }
    int32_t action = ACT_JUMP_START_UP;
    if (KeyHeld(fighter, KEY_FORWARD)) {
        action = ACT_JUMP_START_FORWARD;
    } else if (KeyHeld(fighter, KEY_BACK)) {
        action = ACT_JUMP_START_BACK;
    }
    SetCommandProposal(proposal, action, 0, PROPOSE_CARRYING);
    return true;
}

// As with the ground jump, forward wins over back.
void ProposeAirJump(Fighter* fighter, CommandProposal* proposal) {
    int32_t action = ACT_AIR_JUMP_UP;
    if (KeyHeld(fighter, KEY_FORWARD)) {
        action = ACT_AIR_JUMP_FORWARD;
    } else if (KeyHeld(fighter, KEY_BACK)) {
        action = ACT_AIR_JUMP_BACK;
    }
    SetCommandProposal(proposal, action, 0, PROPOSE_FACING);
}

void AirGuardCheck(Fighter* fighter, CommandProposal* proposal, bool fromAirDashFall) {
    // The guard starts only from the air state, or from the air-dash fall when fromAirDashFall,
    // and only when HasStocks accepts 0, 0, 1, 0. Otherwise a running air guard hands back to the
    // air state.
    if (KeyHeld(fighter, KEY_BACK) && OpponentIsAttacking(fighter)) {
        const bool free =
            InAction(fighter, ACT_AIRBORNE) || (fromAirDashFall && InAction(fighter, ACT_AIR_DASH_FALL));
        if (free && HasStocks(fighter, 0, 0, 1, 0))
            SetCommandProposal(proposal, 0, ACT_GUARD_AIR, PROPOSE_TAKE);
    } else if (InAction(fighter, ACT_GUARD_AIR)) {
        SetCommandProposal(proposal, 0, ACT_AIRBORNE, PROPOSE_TAKE);
    }
}

void ZorPostCommandHook(BattleRecord* battle, Fighter* fighter) {
    ZorBackDefenseCheck(fighter);
}

// The family's four actions are accepted alongside the fighter's own list.
void BackDefendAcceptRequestB(const ActionBlock* action, std::initializer_list<int32_t> own) {
    AcceptFamilyRequestB(
        action, {ACT_BACK_DEFEND_STAND, ACT_BACK_DEFEND_CROUCH, ACT_BACK_DEFEND_AIR, ACT_GUARD_AIR_STUN},
        own);
}
