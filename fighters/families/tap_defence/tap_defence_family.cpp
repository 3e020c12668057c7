/*
 * Implements the command checks the tap-defence fighters share: a ground move check, a jump check
 * and a follow-up check, each writing at most one proposal per call. Each check reads recognised
 * command rows and held keys, and returns as soon as one case decides, so the order of the cases
 * is their priority. A row is reset once its action is proposed, so the same input does not fire
 * again. After the commands, the post-command hook runs the tap check. That check opens or
 * restarts the tap-defend window. It also marks reactionWork[0] when a tap arrives in guard stun,
 * and the guard stun actions read that mark to drop the guard.
 */
#include "fighters/families/tap_defence/tap_defence_family.h"

#include "battle/fighter_hooks.h"
#include "fighters/toolkit/command_checks.h"
#include "fighters/toolkit/frame_script.h"
#include "fighters/toolkit/gauge_moves.h"
#include "fighters/toolkit/input_checks.h"

namespace {

// These are the masks handed to OpenTapDefendWindow. A forward tap takes the air or ground mask by
// the airborne flag, and a down tap always takes the down mask.
constexpr int32_t TAP_MASK_GROUND = 5;
constexpr int32_t TAP_MASK_AIR = 7;
constexpr int32_t TAP_MASK_DOWN = 6;

// These are the three stuns in which a forward or down tap gives up the guard.
bool InGuardStun(const Fighter* fighter) {
    return InAction(fighter, ACT_GUARD_STAND_STUN) || InAction(fighter, ACT_GUARD_CROUCH_STUN) ||
           InAction(fighter, ACT_GUARD_AIR_STUN);
}

// Proposes `action` unless it is already running (so the running action goes on).
void ProposeUnlessIn(Fighter* fighter, CommandProposal* proposal, int32_t action, int32_t flags) {
    if (!InAction(fighter, action)) {
        SetCommandProposal(proposal, action, 0, flags);
    }
}

// The jump direction by the held keys: up, forward or back.
int32_t JumpAction(const Fighter* fighter, int32_t up, int32_t forward, int32_t back) {
    // Forward is tested first, so holding forward and back together gives the forward action;
    // holding neither gives the straight-up one.
    if (KeyHeld(fighter, KEY_FORWARD)) return forward;
    if (KeyHeld(fighter, KEY_BACK)) return back;
    return up;
}

// The stun mark is set before the hitstop test, so a tap during a freeze still drops the guard.
// The window itself only opens or restarts outside hitstop, unless freezeExempt is set.
void PimTapDefenseCheck(Fighter* fighter) {
    const bool tapForward = CommandReady(fighter, ROW_TAP_FORWARD);
    const bool tapDown = CommandReady(fighter, ROW_TAP_DOWN);
    // A tap during guard stun gives up the guard for the rest of the stun (read by the stun actions).
    if (InGuardStun(fighter) && (tapForward || tapDown)) {
        fighter->reactionWork[0] = 1;
    }
    if (fighter->hitstop > 0 && fighter->freezeExempt == 0) return;
    // A value of 255 in tapDefendGuard means no window is open. A tap while a window is open does
    // nothing here, so a second tap cannot reopen it.
    const bool windowOpen = fighter->tapDefendGuard != 255;
    // Forward is tried before down, so on a frame where both rows are ready the forward window
    // opens and the down row stays recognised.
    if (tapForward && !windowOpen) {
        OpenTapDefendWindow(fighter, fighter->airborne == 1 ? TAP_MASK_AIR : TAP_MASK_GROUND);
        ResetCommand(fighter, ROW_TAP_FORWARD);
    } else if (tapDown && !windowOpen) {
        OpenTapDefendWindow(fighter, TAP_MASK_DOWN);
        ResetCommand(fighter, ROW_TAP_DOWN);
    } else if (KeyHeld(fighter, KEY_NEUTRAL) && windowOpen) {
        RestartTapDefendWindow(fighter);
    }
}

}  // namespace

// This check only handles a grounded fighter. Its order of priority is the win pose, the dash row,
// the backdash row, then held down, forward and back, and finally the return to rest when no
// direction is held.
void KubMoveCommand(BattleRecord* battle, Fighter* fighter, CommandProposal* proposal) {
    // A fighter that is airborne, or whose y is below STAGE_FLOOR, should not reach slot 0.
    if (fighter->airborne == 1 || fighter->y < STAGE_FLOOR) {
        Unreachable();
        return;
    }
    if (WinPoseOffered(battle)) {
        SetCommandProposal(proposal, ACT_WIN_POSE, 0, PROPOSE_SPECIAL);
        return;
    }
    if (CommandReady(fighter, ROW_DASH)) {
        // While running the command stays recognised until its ready count runs out.
        if (!InAction(fighter, ACT_DASH)) {
            SetCommandProposal(proposal, ACT_DASH, 0, PROPOSE_SPECIAL);
            ResetCommand(fighter, ROW_DASH);
        }
        // This return happens even while the fighter is already running, so the held directions
        // below are ignored for as long as the dash row stays recognised.
        return;
    }
    if (CommandReady(fighter, ROW_BACKDASH)) {
        SetCommandProposal(proposal, ACT_BACKDASH, 0, PROPOSE_SPECIAL);
        ResetCommand(fighter, ROW_BACKDASH);
        return;
    }
    // Down outranks forward and back. During a run it stops the run; with back held against an
    // attack it guards crouching; otherwise it starts a crouch, unless one of the crouch actions
    // is already running.
    if (KeyHeld(fighter, KEY_DOWN)) {
        if (InAction(fighter, ACT_DASH)) {
            SetCommandProposal(proposal, ACT_DASH_STOP, 0, PROPOSE_CARRYING);
        } else if (KeyHeld(fighter, KEY_BACK) && OpponentIsAttacking(fighter)) {
            ProposeUnlessIn(fighter, proposal, ACT_GUARD_CROUCH, PROPOSE_CARRYING);
        } else if (!InAction(fighter, ACT_CROUCH_DOWN) && !InAction(fighter, ACT_CROUCH) &&
                   !InAction(fighter, ACT_CROUCH_TURN)) {
            SetCommandProposal(proposal, ACT_CROUCH_DOWN, 0, PROPOSE_CARRYING);
        }
        return;
    }
    if (KeyHeld(fighter, KEY_FORWARD)) {
        // Forward during a run proposes nothing, so the run goes on; otherwise it starts a walk
        // unless one is already running.
        if (!InAction(fighter, ACT_WALK_FORWARD) && !InAction(fighter, ACT_DASH)) {
            SetCommandProposal(proposal, ACT_WALK_FORWARD, 0, PROPOSE_CARRYING);
        }
        return;
    }
    if (KeyHeld(fighter, KEY_BACK)) {
        // Back during a run is ignored as well.
        if (InAction(fighter, ACT_DASH)) return;
        if (OpponentIsAttacking(fighter)) {
            ProposeUnlessIn(fighter, proposal, ACT_GUARD_STAND, PROPOSE_CARRYING);
        } else {
            ProposeUnlessIn(fighter, proposal, ACT_WALK_BACK, PROPOSE_CARRYING);
        }
        return;
    }
    // With no direction held, the resting actions listed here are left alone. A crouch stands up,
    // a run stops, and any other action returns to standing.
    const int32_t current = fighter->action.current;
    if (current == ACT_STAND || current == ACT_TURN || current == ACT_STAND_UP || current == ACT_LAND) {
        return;
    }
    if (current == ACT_CROUCH) {
        SetCommandProposal(proposal, ACT_STAND_UP, 0, PROPOSE_CARRYING);
    } else if (current == ACT_DASH) {
        SetCommandProposal(proposal, ACT_DASH_STOP, 0, PROPOSE_CARRYING);
    } else {
        SetCommandProposal(proposal, ACT_STAND, 0, PROPOSE_CARRYING);
    }
}

// On the ground, held up starts a jump in the held direction. In the air (airborne 1) the check
// tries an air jump first, then the air guard, then the release of that guard. Any other airborne
// value proposes nothing.
void KubJumpCommand(BattleRecord* battle, Fighter* fighter, CommandProposal* proposal) {
    if (fighter->airborne == 0) {
        if (!KeyHeld(fighter, KEY_UP)) return;
        if (fighter->y != STAGE_FLOOR) {
            Unreachable();
            return;
        }
        SetCommandProposal(
            proposal, JumpAction(fighter, ACT_JUMP_START_UP, ACT_JUMP_START_FORWARD, ACT_JUMP_START_BACK), 0,
            PROPOSE_CARRYING);
        return;
    }
    if (fighter->airborne != 1) return;
    // KeyPressed rather than KeyHeld means an up key held since the ground jump does not chain
    // into an air jump. Only the first stock is tested, and the fighter must also be above the
    // air-action line.
    if (KeyPressed(fighter, KEY_UP) && HasStocks(fighter, 1, 0, 0, 0) && fighter->y < AIR_ACTION_LINE) {
        SetCommandProposal(proposal,
                           JumpAction(fighter, ACT_AIR_JUMP_UP, ACT_AIR_JUMP_FORWARD, ACT_AIR_JUMP_BACK), 0,
                           PROPOSE_FACING);
        return;
    }
    if (KeyHeld(fighter, KEY_BACK) && OpponentIsAttacking(fighter)) {
        if (InAction(fighter, ACT_AIRBORNE) && HasStocks(fighter, 0, 0, 1, 0)) {
            // The action goes in the second slot with the first left 0, as in the guard stun swaps
            // of the follow-up check.
            SetCommandProposal(proposal, 0, ACT_GUARD_AIR, PROPOSE_TAKE);
        }
    } else if (InAction(fighter, ACT_GUARD_AIR)) {
        SetCommandProposal(proposal, 0, ACT_AIRBORNE, PROPOSE_TAKE);
    }
}

// This is the slot 20 check. Down swaps a standing guard stun into the crouching one and back
// again. A launch offers its recoveries and a throw offers its escape.
void KubFollowUpCommand(Fighter* fighter, CommandProposal* proposal) {
    const int32_t current = fighter->action.current;
    if (current == ACT_GUARD_STAND_STUN) {
        if (KeyHeld(fighter, KEY_DOWN)) SetCommandProposal(proposal, 0, ACT_GUARD_CROUCH_STUN, PROPOSE_TAKE);
    } else if (current == ACT_GUARD_CROUCH_STUN) {
        if (!KeyHeld(fighter, KEY_DOWN)) SetCommandProposal(proposal, 0, ACT_GUARD_STAND_STUN, PROPOSE_TAKE);
    } else if (InLaunch(current)) {
        ProposeLaunchRecovery(fighter, proposal);
    } else if (current == ACT_THROWN) {
        ProposeThrowEscape(fighter, proposal);
    } else {
        Unreachable();  // only these actions open the follow-up slot
    }
}

// The tap-defence check runs here, after the frame's commands are proposed.
void KubPostCommandHook(BattleRecord* battle, Fighter* fighter) {
    PimTapDefenseCheck(fighter);
}

// Pim and kub pass AcceptFamilyRequestB six actions: the air dash fall, the air tap defence, the
// air evade, the air guard stun, the hit stun and the launch. Bex's hook passes an empty list.
void PimActionValidHook(BattleRecord* battle, Fighter* fighter, ActionBlock* action) {
    AcceptFamilyRequestB(action, {ACT_AIR_DASH_FALL, ACT_TAP_DEFEND_AIR, ACT_EVADE_AIR, ACT_GUARD_AIR_STUN,
                                  ACT_HIT_STUN, ACT_LAUNCHED});
}

// This overload supplies the three tap-defence actions as the defences after which a started
// special announces a reversal.
void ReversalNotice(Fighter* fighter, const ActionBlock* action) {
    ReversalNotice(fighter, action, {ACT_TAP_DEFEND_STAND, ACT_TAP_DEFEND_CROUCH, ACT_TAP_DEFEND_AIR});
}

bool ProposeCarrying(Fighter* fighter, CommandProposal* proposal, int32_t row, int32_t action) {
    return ProposeByRow(fighter, proposal, row, action, PROPOSE_CARRYING);
}

// The test short-circuits, so while `action` runs the row is neither proposed nor reset and stays
// recognised.
bool ProposeCarryingAnew(Fighter* fighter, CommandProposal* proposal, int32_t row, int32_t action) {
    return !InAction(fighter, action) && ProposeCarrying(fighter, proposal, row, action);
}
