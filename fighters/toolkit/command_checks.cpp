/*
 * Holds the cases the fighters' command checks share. Each function reads the fighter's held and
 * pressed keys, its current action and its ready command rows, then writes at most one proposal:
 * ProposeA fills the first action of the CommandProposal, ProposeB the second. The move checks
 * open with ProposeWinPoseOrRun and end with ProposeGroundStance. The jump checks use
 * ProposeGroundJump on the floor and ProposeAirJumpOrGuard in the air. The boolean results tell
 * the caller whether a case decided the check, so it stops trying later cases.
 */
#include "fighters/toolkit/command_checks.h"

namespace {

void RunCommand(Fighter* fighter, CommandProposal* proposal, int32_t action, int32_t row) {
    // A run that is already going gets no new proposal, so a dash recognised again during the dash
    // does not restart it.
    if (!InAction(fighter, action)) ProposeByRow(fighter, proposal, row, action, PROPOSE_SPECIAL);
}

}  // namespace

bool ProposeWinPoseOrRun(BattleRecord* battle, Fighter* fighter, CommandProposal* proposal) {
    // y grows downward, so a y below STAGE_FLOOR is above the floor. Unreachable is followed by
    // true so the caller tries no further case.
    if (fighter->airborne == 1 || fighter->y < STAGE_FLOOR) {
        Unreachable();
        return true;
    }
    // A decided round outranks the run rows, so the win pose is offered even while a dash motion
    // is ready.
    if (WinPoseOffered(battle)) {
        ProposeA(proposal, ACT_WIN_POSE, PROPOSE_SPECIAL);
        return true;
    }
    // The dash is tried before the backdash, so when both rows are ready the dash wins. It returns
    // true even when RunCommand proposed nothing because the dash already runs.
    if (CommandReady(fighter, ROW_DASH)) {
        RunCommand(fighter, proposal, ACT_DASH, ROW_DASH);
        return true;
    }
    if (CommandReady(fighter, ROW_BACKDASH)) {
        RunCommand(fighter, proposal, ACT_BACKDASH, ROW_BACKDASH);
        return true;
    }
    return false;
}

void ProposeNeutralStance(const Fighter* fighter, CommandProposal* proposal, bool backdashStops) {
    switch (fighter->action.current) {
        case ACT_STAND:
        case ACT_TURN:
        case ACT_STAND_UP:
        case ACT_LAND:
            return;
        case ACT_DASH:
            ProposeA(proposal, ACT_DASH_STOP, PROPOSE_CARRYING);
            return;
        case ACT_BACKDASH:
            ProposeA(proposal, backdashStops ? ACT_DASH_STOP : ACT_STAND, PROPOSE_CARRYING);
            return;
        case ACT_CROUCH:
            ProposeA(proposal, ACT_STAND_UP, PROPOSE_CARRYING);
            return;
        default:
            ProposeA(proposal, ACT_STAND, PROPOSE_CARRYING);
            return;
    }
}

void ProposeGroundStance(Fighter* fighter, CommandProposal* proposal, const GroundStance& stance) {
    // A backdash counts as a run only when the stance says so. Down then stops it, and forward and
    // back leave it alone.
    const bool running =
        InAction(fighter, ACT_DASH) || (stance.backdashRuns && InAction(fighter, ACT_BACKDASH));
    // Down is tested before forward and back, so down-back crouches or guards low instead of
    // walking or guarding standing.
    if (KeyHeld(fighter, KEY_DOWN)) {
        if (running) {
            ProposeA(proposal, ACT_DASH_STOP, PROPOSE_CARRYING);
        } else if (KeyHeld(fighter, KEY_BACK) && Threatened(fighter)) {
            ProposeUnlessDoing(fighter, proposal, stance.guardCrouch, PROPOSE_CARRYING);
        } else if (!InAction(fighter, ACT_CROUCH_DOWN) && !InAction(fighter, ACT_CROUCH) &&
                   !InAction(fighter, ACT_CROUCH_TURN)) {
            ProposeA(proposal, ACT_CROUCH_DOWN, PROPOSE_CARRYING);
        }
        return;
    }
    if (KeyHeld(fighter, KEY_FORWARD)) {
        if (!running) ProposeUnlessDoing(fighter, proposal, ACT_WALK_FORWARD, PROPOSE_CARRYING);
        return;
    }
    if (KeyHeld(fighter, KEY_BACK)) {
        // Back during a run proposes nothing, letting the run go on.
        if (running) return;
        ProposeUnlessDoing(fighter, proposal, Threatened(fighter) ? stance.guardStand : ACT_WALK_BACK,
                           PROPOSE_CARRYING);
        return;
    }
    // With settleOnlyInNeutral set, no settling is proposed until KEY_NEUTRAL is held.
    if (stance.settleOnlyInNeutral && !KeyHeld(fighter, KEY_NEUTRAL)) return;
    ProposeNeutralStance(fighter, proposal, stance.backdashRuns);
}

bool ProposeGroundJump(Fighter* fighter, CommandProposal* proposal) {
    // Returns false while airborne or without up held, leaving the caller to its other cases. On
    // the floor, y must equal STAGE_FLOOR or FatalCheck fails.
    if (!KeyHeld(fighter, KEY_UP) || fighter->airborne != 0) return false;
    FatalCheck(fighter->y != STAGE_FLOOR);
    ProposeA(proposal, ByDirection(fighter, ACT_JUMP_START_FORWARD, ACT_JUMP_START_BACK, ACT_JUMP_START_UP),
             PROPOSE_CARRYING);
    return true;
}

void ProposeAirJumpOrGuard(Fighter* fighter, CommandProposal* proposal, bool high) {
    // The air jump needs up pressed, not just held, plus the first stock and a `high` fighter.
    // Unlike the other cases it uses PROPOSE_FACING.
    if (KeyPressed(fighter, KEY_UP) && HasStocks(fighter, 1, 0, 0, 0) && high) {
        ProposeA(proposal, ByDirection(fighter, ACT_AIR_JUMP_FORWARD, ACT_AIR_JUMP_BACK, ACT_AIR_JUMP_UP),
                 PROPOSE_FACING);
        return;
    }
    if (KeyHeld(fighter, KEY_BACK) && Threatened(fighter)) {
        // Back held under threat without ACT_AIRBORNE or the third stock returns without
        // proposing, so a running air guard is not ended.
        if (InAction(fighter, ACT_AIRBORNE) && HasStocks(fighter, 0, 0, 1, 0)) {
            ProposeB(proposal, ACT_GUARD_AIR, PROPOSE_TAKE);
        }
        return;
    }
    // Once back is released or the threat ends, an air guard returns to ACT_AIRBORNE.
    if (InAction(fighter, ACT_GUARD_AIR)) ProposeB(proposal, ACT_AIRBORNE, PROPOSE_TAKE);
}

void ProposeLaunchRecovery(Fighter* fighter, CommandProposal* proposal) {
    if (!KeyPressed(fighter, KEY_D)) return;
    // Tech A is tried before tech B. The row used is reset, which keeps the same motion from
    // giving the tech again.
    if (CommandReady(fighter, ROW_TECH_A)) {
        ProposeB(proposal, ACT_LAUNCHED_TECH_A, PROPOSE_TAKE);
        ResetCommand(fighter, ROW_TECH_A);
    } else if (CommandReady(fighter, ROW_TECH_B)) {
        ProposeB(proposal, ACT_LAUNCHED_TECH_B, PROPOSE_TAKE);
        ResetCommand(fighter, ROW_TECH_B);
    } else {
        // With no tech motion ready, the recovery goes by direction; with no side held, up picks
        // the upward recovery.
        const int32_t vertical =
            KeyHeld(fighter, KEY_UP) ? ACT_LAUNCHED_RECOVER_UP : ACT_LAUNCHED_RECOVER_NEUTRAL;
        ProposeB(proposal,
                 ByDirection(fighter, ACT_LAUNCHED_RECOVER_FORWARD, ACT_LAUNCHED_RECOVER_BACK, vertical),
                 PROPOSE_TAKE);
    }
}

void ProposeThrowEscape(const Fighter* fighter, CommandProposal* proposal) {
    // Forward or back must be held without up or down, so a diagonal with C does not escape.
    if ((KeyHeld(fighter, KEY_FORWARD) || KeyHeld(fighter, KEY_BACK)) && !KeyHeld(fighter, KEY_UP) &&
        !KeyHeld(fighter, KEY_DOWN) && KeyPressed(fighter, KEY_C)) {
        ProposeA(proposal, ACT_THROW_ESCAPE, PROPOSE_SPECIAL);
    }
}

bool ProposeFirstRow(Fighter* fighter, CommandProposal* proposal, std::span<const RowAction> rows,
                     int32_t flags, bool skipRunning) {
    // Rows are tried in the order given. A row whose ProposeByRow returns false does not stop the
    // loop; the first that returns true ends it.
    for (const RowAction& row : rows) {
        if (skipRunning && InAction(fighter, row.action)) continue;
        if (ProposeByRow(fighter, proposal, row.row, row.action, flags)) return true;
    }
    return false;
}
