// Wox's hook group: the switches that take the engine's slot, event and action ids to wox's
// routines. An id no case handles is an internal error.
#include "fighters/wox/wox.h"

void WoxCommandHook(BattleRecord* battle, Fighter* fighter, int32_t slot, CommandProposal* proposal) {
    switch (slot) {
        case CMD_MOVE:
            ZorMoveCommand(battle, fighter, proposal);
            break;
        case CMD_JUMP:
            WoxJumpCommand(fighter, proposal);
            break;
        case CMD_A:
            CmdButtonA(fighter, proposal);
            break;
        case CMD_B:
            CmdButtonB(fighter, proposal);
            break;
        case CMD_C:
            WoxCCommand(fighter, proposal);
            break;
        case CMD_CROUCH_A:
            CmdCrouchA(fighter, proposal);
            break;
        case CMD_CROUCH_B:
            CmdCrouchB(fighter, proposal);
            break;
        case CMD_CROUCH_C:
            CmdCrouchC(fighter, proposal);
            break;
        case CMD_EXTRA_1:
            WepForwardACommand(fighter, proposal);
            break;
        case CMD_EXTRA_2:
            WoxForwardBCommand(fighter, proposal);
            break;
        case CMD_EXTRA_3:
            WoxDownForwardCCommand(fighter, proposal);
            break;
        case CMD_EXTRA_4:
            break;  // wox has no fourth command normal
        case CMD_DASH_A:
            CmdDashA(fighter, proposal);
            break;
        case CMD_DASH_B:
            CmdDashB(fighter, proposal);
            break;
        case CMD_DASH_C:
            CmdDashC(fighter, proposal);
            break;
        case CMD_D_SPECIAL:
            CmdNeutralD(fighter, proposal);
            break;
        case CMD_SPECIAL:
            WoxSpecialCommand(fighter, proposal);
            break;
        case CMD_GAUGE_SPECIAL:
            WoxGaugeSpecialCommand(fighter, proposal);
            break;
        case CMD_SUPER:
            WoxSuperCommand(fighter, proposal);
            break;
        case CMD_BURST:
            WepBurstCommand(fighter, proposal);
            break;
        case CMD_FOLLOW_UP:
            ZorFollowUpCommand(fighter, proposal);
            break;
        default:
            FatalCheck(1);
            break;
    }
}

void WoxEventHook(BattleRecord* battle, Fighter* fighter, int32_t event, uint8_t flag) {
    if (event >= EVT_HIT_0 && event <= EVT_HIT_5) {
        WoxHitReaction(fighter, event, flag);
        return;
    }
    if (event >= EVT_LAUNCH_0 && event <= EVT_LAUNCH_16) {
        WoxLaunchReaction(fighter, event, flag);
        return;
    }
    switch (event) {
        case EVT_BACK_DEFEND_STAND:
            WoxBackDefendStandReaction(fighter, flag);
            break;
        case EVT_BACK_DEFEND_CROUCH:
            WoxBackDefendCrouchReaction(fighter, flag);
            break;
        case EVT_BACK_DEFEND_AIR:
            WoxBackDefendAirReaction(fighter, flag);
            break;
        case EVT_GUARD_STAND:
            WoxGuardStandReaction(fighter, flag);
            break;
        case EVT_GUARD_CROUCH:
            WoxGuardCrouchReaction(fighter, flag);
            break;
        case EVT_GUARD_AIR:
            WoxGuardAirReaction(fighter, flag);
            break;
        case EVT_THROW:
            WoxThrowReaction(fighter);
            break;
        case EVT_THROW_CLASH:
            WoxThrowClashReaction(fighter);
            break;
        case EVT_GRAB_51:
            WoxSuperGrabReaction(fighter);
            break;
        default:  // 0, 1, 5-12, 40 (wox has no air throw), 42-50 and above 51
            FatalCheck(1);
            break;
    }
}

void WoxActionStartHook(BattleRecord* battle, Fighter* fighter, ActionBlock* action) {
    const int32_t id = action->current;
    const bool evenSpecial = id >= 96 && id <= 114 && id % 2 == 0;
    if (id < 1 || id >= ACTION_ID_LIMIT || (id >= ACT_BACK_DEFEND_STAND_START && id <= ACT_BACK_DEFEND_AIR) ||
        id == ACT_AIR_C_DIR || id == ACT_AIR_THROW || evenSpecial || id == ACT_D_SPECIAL_FOLLOW) {
        FatalCheck(1);
        return;
    }
    // 24 and 25 are never requested: wox has no air dash.
    if (id != ACT_AIR_DASH_FORWARD && id != ACT_AIR_DASH_BACK) SetCommonStartVariant(action);
}

void WoxActionValidHook(BattleRecord* battle, Fighter* fighter, ActionBlock* action) {
    BackDefendAcceptRequestB(action, {});
}

void WoxActionRunHook(BattleRecord* battle, Fighter* fighter) {
    ActionBlock* a = &fighter->action;
    switch (a->current) {
        case ACT_INTRO:
            WoxIntro(fighter, a);
            break;
        case ACT_STAND:
            WoxStand(fighter, a);
            break;
        case ACT_TURN:
            WoxTurn(fighter, a);
            break;
        case ACT_WALK_FORWARD:
            WoxWalkForward(fighter, a);
            break;
        case ACT_WALK_BACK:
            WoxWalkBack(fighter, a);
            break;
        case ACT_CROUCH_DOWN:
            WoxCrouchDown(fighter, a);
            break;
        case ACT_CROUCH:
            WoxCrouch(fighter, a);
            break;
        case ACT_STAND_UP:
            WoxStandUp(fighter, a);
            break;
        case ACT_CROUCH_TURN:
            WoxCrouchTurn(fighter, a);
            break;
        case ACT_JUMP_START_UP:
        case ACT_JUMP_START_FORWARD:
        case ACT_JUMP_START_BACK:
            WoxJumpStart(fighter, a);
            break;
        case ACT_AIR_JUMP_UP:
        case ACT_AIR_JUMP_FORWARD:
        case ACT_AIR_JUMP_BACK:
        case ACT_LAUNCH_16:
        case ACT_LAUNCH_BURST:
        case ACT_JUMP_LAUNCH:
            WoxJumpLaunch(fighter, a);
            break;
        case ACT_AIRBORNE:
            WoxAirborne(fighter, a);
            break;
        case ACT_LAND:
            WoxLand(fighter, a);
            break;
        case ACT_DASH:
            WoxDash(fighter, a);
            break;
        case ACT_DASH_STOP:
            WoxDashStop(fighter, a);
            break;
        case ACT_BACKDASH:
            WoxBackdash(fighter, a);
            break;
        case ACT_BACK_DEFEND_STAND_START:
        case ACT_BACK_DEFEND_CROUCH_START:
        case ACT_BACK_DEFEND_AIR_START:
            ActionNotAllowed();  // one-frame actions that never run
            break;
        case ACT_BACK_DEFEND_STAND:
            WoxBackDefendStand(fighter, a);
            break;
        case ACT_BACK_DEFEND_CROUCH:
            WoxBackDefendCrouch(fighter, a);
            break;
        case ACT_BACK_DEFEND_AIR:
            WoxBackDefendAir(fighter, a);
            break;
        case ACT_GUARD_STAND:
            WoxGuardStandAction(fighter, a);
            break;
        case ACT_GUARD_STAND_STUN:
            WoxGuardStandStun(fighter, a);
            break;
        case ACT_GUARD_CROUCH:
            WoxGuardCrouchAction(fighter, a);
            break;
        case ACT_GUARD_CROUCH_STUN:
            WoxGuardCrouchStun(fighter, a);
            break;
        case ACT_GUARD_AIR:
            WoxGuardAirAction(fighter, a);
            break;
        case ACT_GUARD_AIR_STUN:
            WoxGuardAirStun(fighter, a);
            break;
        case ACT_HIT_STUN:
            WoxHitStun(fighter, a);
            break;
        case ACT_LAUNCHED:
        case ACT_LAUNCHED_TECH_A:
        case ACT_LAUNCHED_TECH_B:
        case ACT_LAUNCHED_RECOVER_FORWARD:
        case ACT_LAUNCHED_RECOVER_BACK:
        case ACT_LAUNCHED_RECOVER_UP:
        case ACT_LAUNCHED_RECOVER_NEUTRAL:
            WoxLaunched(fighter, a);
            break;
        case ACT_KNOCKDOWN:
            WoxKnockdown(fighter, a);
            break;
        case ACT_AIR_RECOVER_UP:
        case ACT_AIR_RECOVER_FORWARD:
        case ACT_AIR_RECOVER_BACK:
        case ACT_AIR_RECOVER_NEUTRAL:
            WoxAirRecover(fighter, a);
            break;
        case ACT_TECH_A:
            WoxTechA(fighter, a);
            break;
        case ACT_TECH_B:
            WoxTechB(fighter, a);
            break;
        case ACT_THROWN:
            NoOp();  // the thrower declares everything for the thrown fighter
            break;
        case ACT_THROW_ESCAPE:
            WoxThrowEscape(fighter, a);
            break;
        case ACT_STAND_A:
            WoxStandA(fighter, a);
            break;
        case ACT_STAND_B:
            WoxStandB(fighter, a);
            break;
        case ACT_STAND_C:
        case ACT_STAND_C_DIR:
            WoxStandC(fighter, a);
            break;
        case ACT_CROUCH_A:
            WoxCrouchA(fighter, a);
            break;
        case ACT_CROUCH_B:
            WoxCrouchB(fighter, a);
            break;
        case ACT_CROUCH_C:
            WoxCrouchC(fighter, a);
            break;
        case ACT_AIR_A:
            WoxAirA(fighter, a);
            break;
        case ACT_AIR_B:
            WoxAirB(fighter, a);
            break;
        case ACT_AIR_C:
            WoxAirC(fighter, a);
            break;
        case ACT_DASH_A:
            WoxDashA(fighter, a);
            break;
        case ACT_DASH_B:
            WoxDashB(fighter, a);
            break;
        case ACT_DASH_C:
            WoxDashC(fighter, a);
            break;
        case ACT_COMMAND_NORMAL_1:
            WoxForwardA(fighter, a);
            break;
        case ACT_COMMAND_NORMAL_2:
            WoxForwardB(fighter, a);
            break;
        case ACT_COMMAND_NORMAL_3:
            WoxDownForwardC(fighter, a);
            break;
        case ACT_COMMAND_NORMAL_4:
            break;  // never requested
        case ACT_THROW:
            WoxThrowAction(fighter, a);
            break;
        case ACT_SPECIAL1_LIGHT:
            WoxSpecial1Light(fighter, a);
            break;
        case ACT_SPECIAL1_HEAVY:
            WoxSpecial1Heavy(fighter, a);
            break;
        case ACT_SPECIAL1_GAUGE:
            WoxSpecial1Gauge(fighter, a);
            break;
        case ACT_SPECIAL2_LIGHT:
            WoxSpecial2Light(fighter, a);
            break;
        case ACT_SPECIAL2_HEAVY:
            WoxSpecial2Heavy(fighter, a);
            break;
        case ACT_SPECIAL2_GAUGE:
            WoxSpecial2Gauge(fighter, a);
            break;
        case ACT_SPECIAL3_LIGHT:
            WoxSpecial3Light(fighter, a);
            break;
        case ACT_SPECIAL3_HEAVY:
            WoxSpecial3Heavy(fighter, a);
            break;
        case ACT_SPECIAL3_GAUGE:
            WoxSpecial3Gauge(fighter, a);
            break;
        case ACT_SUPER:
            WoxSuper(fighter, a);
            break;
        case ACT_BURST:
            WoxBurst(fighter, a);
            break;
        case ACT_BURST_AIR:
            WoxBurstAir(fighter, a);
            break;
        case ACT_D_SPECIAL:
            WoxDSpecial(fighter, a);
            break;
        case ACT_D_SPECIAL_FOLLOW:
            WoxDSpecialFollow(fighter, a);
            break;
        case ACT_WIN_POSE:
            WoxWinPose(fighter, a);
            break;
        default:  // 0, 24-26 (no air dash), 33-51, 85, 94, the even ids 96-114 and ids above 119
            FatalCheck(1);
            break;
    }
}
