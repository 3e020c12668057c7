// Hox's hook group: the switches that take the engine's slot, event and action ids to hox's
// routines. An id no case handles is an internal error.
#include "fighters/hox/hox.h"

void HoxCommandHook(BattleRecord* battle, Fighter* fighter, int32_t slot, CommandProposal* proposal) {
    switch (static_cast<int8_t>(slot)) {
        case CMD_MOVE:
            HoxMoveCommand(battle, fighter, proposal);
            break;
        case CMD_JUMP:
            HoxJumpCommand(battle, fighter, proposal);
            break;
        case CMD_A:
            CmdButtonA(fighter, proposal);
            break;
        case CMD_B:
            CmdButtonB(fighter, proposal);
            break;
        case CMD_C:
            CmdButtonC(fighter, proposal);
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
        case CMD_EXTRA_2:
        case CMD_EXTRA_3:
            NoOp();
            break;
        case CMD_EXTRA_4:
            break;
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
            HoxSpecialCommand(fighter, proposal);
            break;
        case CMD_GAUGE_SPECIAL:
            HoxGaugeSpecialCommand(fighter, proposal);
            break;
        case CMD_SUPER:
            HoxSuperCommand(fighter, proposal);
            break;
        case CMD_BURST:
            CmdGaugeMove(battle, fighter, proposal);
            break;
        case CMD_FOLLOW_UP:
            BexFollowUpCommand(fighter, proposal);
            break;
        default:
            FatalCheck(1);
            break;
    }
}

void HoxEventHook(BattleRecord* battle, Fighter* fighter, int32_t event, uint8_t flag) {
    if (event >= EVT_HIT_0 && event <= EVT_HIT_5) {
        HoxHitReaction(fighter, event, flag);
        return;
    }
    if (event >= EVT_LAUNCH_0 && event <= EVT_LAUNCH_16) {
        HoxLaunchReaction(fighter, event, flag);
        return;
    }
    switch (event) {
        case EVT_GUARD_POINT:
            HoxGuardPointReaction(fighter, flag);
            break;
        case EVT_GUARD_POINT_AIR:
            HoxGuardPointAirReaction(fighter, flag);
            break;
        case EVT_GUARD_STAND:
            HoxGuardStandReaction(fighter, flag);
            break;
        case EVT_GUARD_CROUCH:
            HoxGuardCrouchReaction(fighter, flag);
            break;
        case EVT_GUARD_AIR:
            HoxGuardAirReaction(fighter, flag);
            break;
        case EVT_THROW:
            HoxThrowReaction(fighter);
            break;
        case EVT_THROW_CLASH:
            HoxThrowClashReaction(fighter);
            break;
        default:
            FatalCheck(1);
            break;
    }
}

void HoxActionStartHook(BattleRecord* battle, Fighter* fighter, ActionBlock* action) {
    GuardPointFamilyStart(action);
}

void HoxActionRunHook(BattleRecord* battle, Fighter* fighter) {
    ActionBlock* a = &fighter->action;
    switch (a->current) {
        case ACT_INTRO:
            HoxIntroAction(fighter, a);
            break;
        case ACT_STAND:
            HoxStandAction(fighter, a);
            break;
        case ACT_TURN:
            HoxTurnAction(fighter, a);
            break;
        case ACT_WALK_FORWARD:
            HoxWalkForwardAction(fighter, a);
            break;
        case ACT_WALK_BACK:
            HoxWalkBackAction(fighter, a);
            break;
        case ACT_CROUCH_DOWN:
            HoxCrouchDownAction(fighter, a);
            break;
        case ACT_CROUCH:
            HoxCrouchAction(fighter, a);
            break;
        case ACT_STAND_UP:
            HoxStandUpAction(fighter, a);
            break;
        case ACT_CROUCH_TURN:
            HoxCrouchTurnAction(fighter, a);
            break;
        case ACT_JUMP_START_UP:
        case ACT_JUMP_START_FORWARD:
        case ACT_JUMP_START_BACK:
            HoxJumpStartAction(fighter, a);
            break;
        case ACT_AIR_JUMP_UP:
        case ACT_AIR_JUMP_FORWARD:
        case ACT_AIR_JUMP_BACK:
        case ACT_LAUNCH_16:
        case ACT_LAUNCH_BURST:
        case ACT_JUMP_LAUNCH:
            HoxJumpLaunchAction(fighter, a);
            break;
        case ACT_AIRBORNE:
            HoxAirborneAction(fighter, a);
            break;
        case ACT_LAND:
            HoxLandAction(fighter, a);
            break;
        case ACT_DASH:
            HoxDashAction(fighter, a);
            break;
        case ACT_DASH_STOP:
            HoxDashStopAction(fighter, a);
            break;
        case ACT_BACKDASH:
            HoxBackdashAction(fighter, a);
            break;
        case ACT_AIR_DASH_FORWARD:
        case ACT_AIR_DASH_BACK:
        case ACT_AIR_DASH_FALL:
        case ACT_THROWN:
            NoOp();
            break;
        case ACT_GUARD_POINT:
            HoxGuardPointAction(fighter, a);
            break;
        case ACT_GUARD_POINT_PARRY:
            HoxGuardPointParryAction(fighter, a);
            break;
        case ACT_GUARD_POINT_AIR:
            HoxGuardPointAirAction(fighter, a);
            break;
        case ACT_GUARD_POINT_AIR_PARRY:
            HoxGuardPointAirParryAction(fighter, a);
            break;
        case ACT_GUARD_STAND:
            HoxGuardStandAction(fighter, a);
            break;
        case ACT_GUARD_STAND_STUN:
            HoxGuardStandStunAction(fighter, a);
            break;
        case ACT_GUARD_CROUCH:
            HoxGuardCrouchAction(fighter, a);
            break;
        case ACT_GUARD_CROUCH_STUN:
            HoxGuardCrouchStunAction(fighter, a);
            break;
        case ACT_GUARD_AIR:
            HoxGuardAirAction(battle, fighter, a);
            break;
        case ACT_GUARD_AIR_STUN:
            HoxGuardAirStunAction(fighter, a);
            break;
        case ACT_HIT_STUN:
            HoxHitStunAction(fighter, a);
            break;
        case ACT_LAUNCHED:
        case ACT_LAUNCHED_TECH_A:
        case ACT_LAUNCHED_TECH_B:
        case ACT_LAUNCHED_RECOVER_FORWARD:
        case ACT_LAUNCHED_RECOVER_BACK:
        case ACT_LAUNCHED_RECOVER_UP:
        case ACT_LAUNCHED_RECOVER_NEUTRAL:
            HoxLaunchedAction(battle, fighter, a);
            break;
        case ACT_KNOCKDOWN:
            HoxKnockdownAction(fighter, a);
            break;
        case ACT_AIR_RECOVER_UP:
        case ACT_AIR_RECOVER_FORWARD:
        case ACT_AIR_RECOVER_BACK:
        case ACT_AIR_RECOVER_NEUTRAL:
            HoxAirRecoverAction(battle, fighter, a);
            break;
        case ACT_TECH_A:
            HoxTechAAction(fighter, a);
            break;
        case ACT_TECH_B:
            HoxTechBAction(fighter, a);
            break;
        case ACT_THROW_ESCAPE:
            HoxThrowEscapeAction(battle, fighter, a);
            break;
        case ACT_STAND_A:
            HoxStandAAction(fighter, a);
            break;
        case ACT_STAND_B:
            HoxStandBAction(fighter, a);
            break;
        case ACT_STAND_C:
        case ACT_STAND_C_DIR:
            HoxStandCAction(fighter, a);
            break;
        case ACT_CROUCH_A:
            HoxCrouchAAction(fighter, a);
            break;
        case ACT_CROUCH_B:
            HoxCrouchBAction(fighter, a);
            break;
        case ACT_CROUCH_C:
            HoxCrouchCAction(fighter, a);
            break;
        case ACT_AIR_A:
            HoxAirAAction(fighter, a);
            break;
        case ACT_AIR_B:
            HoxAirBAction(fighter, a);
            break;
        case ACT_AIR_C:
            HoxAirCAction(fighter, a);
            break;
        case ACT_DASH_A:
            HoxDashAAction(fighter, a);
            break;
        case ACT_DASH_B:
            HoxDashBAction(fighter, a);
            break;
        case ACT_DASH_C:
            HoxDashCAction(fighter, a);
            break;
        case ACT_THROW:
            HoxThrowAction(fighter, a);
            break;
        case ACT_SPECIAL1_LIGHT:
            HoxSpecial1LightAction(fighter, a);
            break;
        case ACT_SPECIAL1_HEAVY:
            HoxSpecial1HeavyAction(fighter, a);
            break;
        case ACT_SPECIAL1_GAUGE:
            HoxSpecial1GaugeAction(fighter, a);
            break;
        case ACT_SPECIAL2_LIGHT:
            HoxSpecial2LightAction(fighter, a);
            break;
        case ACT_SPECIAL2_HEAVY:
            HoxSpecial2HeavyAction(fighter, a);
            break;
        case ACT_SPECIAL2_GAUGE:
            HoxSpecial2GaugeAction(fighter, a);
            break;
        case ACT_SPECIAL3_LIGHT:
            HoxSpecial3LightAction(fighter, a);
            break;
        case ACT_SPECIAL3_HEAVY:
            HoxSpecial3HeavyAction(fighter, a);
            break;
        case ACT_SPECIAL3_GAUGE:
            HoxSpecial3GaugeAction(fighter, a);
            break;
        case ACT_SUPER:
            HoxSuperAction(battle, fighter, a);
            break;
        case ACT_BURST:
            HoxBurstAction(fighter, a);
            break;
        case ACT_BURST_AIR:
            HoxBurstAirAction(fighter, a);
            break;
        case ACT_D_SPECIAL:
            HoxDSpecialAction(fighter, a);
            break;
        case ACT_D_SPECIAL_FOLLOW:
            HoxDSpecialFollowAction(fighter, a);
            break;
        case ACT_WIN_POSE:
            HoxWinPoseAction(fighter, a);
            break;
        case ACT_COMMAND_NORMAL_1:
        case ACT_COMMAND_NORMAL_2:
        case ACT_COMMAND_NORMAL_3:
            ActionNotAllowed();
            break;
        default:
            FatalCheck(1);
            break;
    }
}
