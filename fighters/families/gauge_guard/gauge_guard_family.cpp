#include "fighters/families/gauge_guard/gauge_guard_family.h"

#include "fighters/families/common_actions/common_commands.h"
#include "fighters/families/gauge_guard/gauge_guard.h"

namespace {

constexpr uint16_t BURST_COST = 1000;
constexpr uint16_t GAUGE_SPECIAL_COST = 1000;

bool GaugeGuardAsked(const Fighter* fighter) {
    return KeyHeld(fighter, KEY_D) && fighter->superGauge >= GAUGE_GUARD_COST;
}

// Back against a threat in the air: the air guard, or with D and the gauge the air gauge guard,
// each from the air state or from the other.
void AirGuard(Fighter* fighter, CommandProposal* proposal) {
    if (!HasStocks(fighter, 0, 0, 1, 0) || fighter->action.variant >= 5) return;
    if (GaugeGuardAsked(fighter)) {
        if (InAction(fighter, ACT_AIRBORNE) || InAction(fighter, ACT_GUARD_AIR))
            ProposeB(proposal, ACT_GAUGE_GUARD_AIR, PROPOSE_TAKE);
    } else if (InAction(fighter, ACT_AIRBORNE) || InAction(fighter, ACT_GAUGE_GUARD_AIR)) {
        ProposeB(proposal, ACT_GUARD_AIR, PROPOSE_TAKE);
    }
}

// An air dash by a recognised dash motion, from the air state or the air guard; true when the
// motion decided the check (whether or not it proposed).
bool AirDash(Fighter* fighter, CommandProposal* proposal, int32_t row, int32_t action) {
    if (!CommandReady(fighter, row) || fighter->y >= AIR_ACTION_LINE) return false;
    if ((InAction(fighter, ACT_AIRBORNE) || InAction(fighter, ACT_GUARD_AIR)) &&
        HasStocks(fighter, 0, 1, 0, 0)) {
        ProposeA(proposal, action, PROPOSE_SPECIAL);
        ResetCommand(fighter, row);
    }
    return true;
}

}  // namespace

void GaugeGuardActionValid(const ActionBlock* action, std::initializer_list<int32_t> ownIds) {
    AcceptFamilyRequestB(action,
                         {ACT_GAUGE_GUARD_STAND_STUN, ACT_GAUGE_GUARD_CROUCH_STUN, ACT_GAUGE_GUARD_AIR,
                          ACT_GAUGE_GUARD_AIR_STUN, ACT_GUARD_AIR_STUN},
                         ownIds);
}

bool ProposeGroundSpecial(Fighter* fighter, CommandProposal* proposal) {
    return ProposeFirstRow(fighter, proposal, USUAL_SPECIALS, PROPOSE_CARRYING);
}

bool ProposeGroundGaugeSpecial(Fighter* fighter, CommandProposal* proposal) {
    return fighter->superGauge >= GAUGE_SPECIAL_COST &&
           ProposeFirstRow(fighter, proposal, USUAL_GAUGE_SPECIALS, PROPOSE_CARRYING, true);
}

void FidMoveCommand(BattleRecord* battle, Fighter* fighter, CommandProposal* proposal) {
    if (fighter->airborne == 1 || fighter->y < STAGE_FLOOR) {
        Unreachable();
        return;
    }
    if (WinPoseOffered(battle)) {
        ProposeA(proposal, ACT_WIN_POSE, PROPOSE_SPECIAL);
        return;
    }
    if (CommandReady(fighter, ROW_DASH)) {
        // While running the command stays recognised until its ready count runs out.
        if (!InAction(fighter, ACT_DASH)) {
            ProposeA(proposal, ACT_DASH, PROPOSE_SPECIAL);
            ResetCommand(fighter, ROW_DASH);
        }
        return;
    }
    if (CommandReady(fighter, ROW_BACKDASH)) {
        if (!InAction(fighter, ACT_BACKDASH)) {
            ProposeA(proposal, ACT_BACKDASH, PROPOSE_SPECIAL);
            ResetCommand(fighter, ROW_BACKDASH);
        }
        return;
    }
    const bool gauge = GaugeGuardAsked(fighter);
    ProposeGroundStance(fighter, proposal,
                        {.backdashRuns = false,
                         .guardStand = gauge ? ACT_GAUGE_GUARD_STAND : ACT_GUARD_STAND,
                         .guardCrouch = gauge ? ACT_GAUGE_GUARD_CROUCH : ACT_GUARD_CROUCH});
}

namespace {

// Slot 1: the jumps, the air jumps, the air guard and air gauge guard, and with `airDash` the air
// dashes.
void GaugeGuardJumpCommand(Fighter* fighter, CommandProposal* proposal, bool airDash) {
    if (KeyHeld(fighter, KEY_UP) && fighter->airborne == 0) {
        if (fighter->y != STAGE_FLOOR) {
            Unreachable();
            return;
        }
        ProposeA(proposal,
                 ByDirection(fighter, ACT_JUMP_START_FORWARD, ACT_JUMP_START_BACK, ACT_JUMP_START_UP),
                 PROPOSE_CARRYING);
        return;
    }
    if (fighter->airborne != 1) return;
    if (airDash && (AirDash(fighter, proposal, ROW_DASH, ACT_AIR_DASH_FORWARD) ||
                    AirDash(fighter, proposal, ROW_BACKDASH, ACT_AIR_DASH_BACK))) {
        return;
    }
    if (KeyPressed(fighter, KEY_UP) && HasStocks(fighter, 1, 0, 0, 0) && fighter->y < AIR_ACTION_LINE) {
        ProposeA(proposal, ByDirection(fighter, ACT_AIR_JUMP_FORWARD, ACT_AIR_JUMP_BACK, ACT_AIR_JUMP_UP),
                 PROPOSE_FACING);
        return;
    }
    if (KeyHeld(fighter, KEY_BACK) && OpponentIsAttacking(fighter)) {
        AirGuard(fighter, proposal);
    } else if (InAction(fighter, ACT_GAUGE_GUARD_AIR) || InAction(fighter, ACT_GUARD_AIR)) {
        // Air guard and air gauge guard end as soon as back is released or the threat ends.
        ProposeB(proposal, ACT_AIRBORNE, PROPOSE_TAKE);
    }
}

}  // namespace

void GakJumpCommand(Fighter* fighter, CommandProposal* proposal) {
    GaugeGuardJumpCommand(fighter, proposal, true);
}

void FidJumpCommand(Fighter* fighter, CommandProposal* proposal) {
    GaugeGuardJumpCommand(fighter, proposal, false);
}

void GakBurstCommand(BattleRecord* battle, Fighter* fighter, CommandProposal* proposal) {
    if (fighter->superGauge < BURST_COST ||
        (!KeyPressed(fighter, KEY_BC) && !CommandReady(fighter, ROW_DOWN_DOWN_D))) {
        return;
    }
    // On the floor line the ground burst is taken, whatever the airborne byte says.
    const bool air = fighter->airborne == 1 && fighter->y < STAGE_FLOOR;
    ProposeA(proposal, air ? ACT_BURST_AIR : ACT_BURST, PROPOSE_FACING);
    ResetCommand(fighter, ROW_DOWN_DOWN_D);
}

void GakFollowUpCommand(Fighter* fighter, CommandProposal* proposal) {
    const bool down = KeyHeld(fighter, KEY_DOWN);
    const bool d = KeyHeld(fighter, KEY_D);
    // Into a gauge-guard stun needs the gauge; back out of one does not.
    const bool gaugeGuard = GaugeGuardAsked(fighter);
    const int32_t current = fighter->action.current;
    int32_t next = 0;
    switch (current) {
        case ACT_GUARD_STAND_STUN:
            next = gaugeGuard ? (down ? ACT_GAUGE_GUARD_CROUCH_STUN : ACT_GAUGE_GUARD_STAND_STUN)
                              : (down ? ACT_GUARD_CROUCH_STUN : 0);
            break;
        case ACT_GUARD_CROUCH_STUN:
            next = gaugeGuard ? (down ? ACT_GAUGE_GUARD_CROUCH_STUN : ACT_GAUGE_GUARD_STAND_STUN)
                              : (down ? 0 : ACT_GUARD_STAND_STUN);
            break;
        case ACT_GAUGE_GUARD_STAND_STUN:
            next = down ? (d ? ACT_GAUGE_GUARD_CROUCH_STUN : ACT_GUARD_CROUCH_STUN)
                        : (d ? 0 : ACT_GUARD_STAND_STUN);
            break;
        case ACT_GAUGE_GUARD_CROUCH_STUN:
            next = down ? (d ? 0 : ACT_GUARD_CROUCH_STUN)
                        : (d ? ACT_GAUGE_GUARD_STAND_STUN : ACT_GUARD_STAND_STUN);
            break;
        case ACT_GUARD_AIR_STUN:
            next = gaugeGuard ? ACT_GAUGE_GUARD_AIR_STUN : 0;
            break;
        case ACT_GAUGE_GUARD_AIR_STUN:
            next = d ? 0 : ACT_GUARD_AIR_STUN;
            break;
        case ACT_THROWN:
            ProposeThrowEscape(fighter, proposal);
            return;
        default:
            if (InLaunch(current)) {
                ProposeLaunchRecovery(fighter, proposal);
            } else {
                Unreachable();  // only these actions open the follow-up slot
            }
            return;
    }
    if (next != 0) ProposeB(proposal, next, PROPOSE_TAKE);
}
