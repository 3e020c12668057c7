// Bex's hook group: the switches that take the engine's slot, event and action ids to bex's
// routines, as hox's do. An id no case handles is an internal error.
#include "fighters/bex/bex.h"

void BexCommandHook(BattleRecord* battle, Fighter* fighter, int32_t slot, CommandProposal* proposal) {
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
            BexSpecialCommand(fighter, proposal);
            break;
        case CMD_GAUGE_SPECIAL:
            BexGaugeSpecialCommand(fighter, proposal);
            break;
        case CMD_SUPER:
            BexSuperCommand(fighter, proposal);
            break;
        case CMD_BURST:
            BexBurstCommand(battle, fighter, proposal);
            break;
        case CMD_FOLLOW_UP:
            BexFollowUpCommand(fighter, proposal);
            break;
        default:
            FatalCheck(1);
            break;
    }
}

void BexEventHook(BattleRecord* battle, Fighter* fighter, int32_t event, uint8_t flag) {
    if (event >= EVT_HIT_0 && event <= EVT_HIT_5) {
        BexHitReaction(fighter, event, flag);
        return;
    }
    if (event >= EVT_LAUNCH_0 && event <= EVT_LAUNCH_16) {
        BexLaunchReaction(fighter, event, flag);
        return;
    }
    switch (event) {
        case EVT_GUARD_POINT:
            BexGuardPointReaction(fighter, flag);
            break;
        case EVT_GUARD_POINT_AIR:
            BexGuardPointAirReaction(fighter, flag);
            break;
        case EVT_GUARD_STAND:
            BexGuardStandReaction(fighter, flag);
            break;
        case EVT_GUARD_CROUCH:
            BexGuardCrouchReaction(fighter, flag);
            break;
        case EVT_GUARD_AIR:
            BexGuardAirReaction(fighter, flag);
            break;
        case EVT_THROW:
            BexThrowReaction(fighter);
            break;
        case EVT_THROW_CLASH:
            BexThrowClashReaction(fighter);
            break;
        default:
            FatalCheck(1);
            break;
    }
}

void BexActionStartHook(BattleRecord* battle, Fighter* fighter, ActionBlock* action) {
    GuardPointFamilyStart(action);
}

void BexActionRunHook(BattleRecord* battle, Fighter* fighter) {
    ActionBlock* a = &fighter->action;
    switch (a->current) {
        case ACT_INTRO:
            BexIntroAction(fighter, a);
            break;
        case ACT_STAND:
            BexStandAction(fighter, a);
            break;
        case ACT_TURN:
            BexTurnAction(fighter, a);
            break;
        case ACT_WALK_FORWARD:
            BexWalkForwardAction(fighter, a);
            break;
        case ACT_WALK_BACK:
            BexWalkBackAction(fighter, a);
            break;
        case ACT_CROUCH_DOWN:
            BexCrouchDownAction(fighter, a);
            break;
        case ACT_CROUCH:
            BexCrouchAction(fighter, a);
            break;
        case ACT_STAND_UP:
            BexStandUpAction(fighter, a);
            break;
        case ACT_CROUCH_TURN:
            BexCrouchTurnAction(fighter, a);
            break;
        case ACT_JUMP_START_UP:
        case ACT_JUMP_START_FORWARD:
        case ACT_JUMP_START_BACK:
            BexJumpStartAction(fighter, a);
            break;
        case ACT_AIR_JUMP_UP:
        case ACT_AIR_JUMP_FORWARD:
        case ACT_AIR_JUMP_BACK:
        case ACT_LAUNCH_16:
        case ACT_LAUNCH_BURST:
        case ACT_JUMP_LAUNCH:
            BexJumpLaunchAction(fighter, a);
            break;
        case ACT_AIRBORNE:
            BexAirborneAction(fighter, a);
            break;
        case ACT_LAND:
            BexLandAction(fighter, a);
            break;
        case ACT_DASH:
            BexDashAction(fighter, a);
            break;
        case ACT_DASH_STOP:
            BexDashStopAction(fighter, a);
            break;
        case ACT_BACKDASH:
            BexBackdashAction(fighter, a);
            break;
        case ACT_AIR_DASH_FORWARD:
        case ACT_AIR_DASH_BACK:
        case ACT_AIR_DASH_FALL:
        case ACT_THROWN:
            NoOp();
            break;
        case ACT_GUARD_POINT:
            BexGuardPointAction(fighter, a);
            break;
        case ACT_GUARD_POINT_PARRY:
            BexGuardPointParryAction(fighter, a);
            break;
        case ACT_GUARD_POINT_AIR:
            BexGuardPointAirAction(fighter, a);
            break;
        case ACT_GUARD_POINT_AIR_PARRY:
            BexGuardPointAirParryAction(fighter, a);
            break;
        case ACT_GUARD_STAND:
            BexGuardStandAction(fighter, a);
            break;
        case ACT_GUARD_STAND_STUN:
            BexGuardStandStunAction(fighter, a);
            break;
        case ACT_GUARD_CROUCH:
            BexGuardCrouchAction(fighter, a);
            break;
        case ACT_GUARD_CROUCH_STUN:
            BexGuardCrouchStunAction(fighter, a);
            break;
        case ACT_GUARD_AIR:
            BexGuardAirAction(fighter, a);
            break;
        case ACT_GUARD_AIR_STUN:
            BexGuardAirStunAction(fighter, a);
            break;
        case ACT_HIT_STUN:
            BexHitStunAction(fighter, a);
            break;
        case ACT_LAUNCHED:
        case ACT_LAUNCHED_TECH_A:
        case ACT_LAUNCHED_TECH_B:
        case ACT_LAUNCHED_RECOVER_FORWARD:
        case ACT_LAUNCHED_RECOVER_BACK:
        case ACT_LAUNCHED_RECOVER_UP:
        case ACT_LAUNCHED_RECOVER_NEUTRAL:
            BexLaunchedAction(fighter, a);
            break;
        case ACT_KNOCKDOWN:
            BexKnockdownAction(fighter, a);
            break;
        case ACT_AIR_RECOVER_UP:
        case ACT_AIR_RECOVER_FORWARD:
        case ACT_AIR_RECOVER_BACK:
        case ACT_AIR_RECOVER_NEUTRAL:
            BexAirRecoverAction(fighter, a);
            break;
        case ACT_TECH_A:
            BexTechAAction(fighter, a);
            break;
        case ACT_TECH_B:
            BexTechBAction(fighter, a);
            break;
        case ACT_THROW_ESCAPE:
            BexThrowEscapeAction(fighter, a);
            break;
        case ACT_STAND_A:
            BexStandAAction(fighter, a);
            break;
        case ACT_STAND_B:
            BexStandBAction(fighter, a);
            break;
        case ACT_STAND_C:
        case ACT_STAND_C_DIR:
            BexStandCAction(fighter, a);
            break;
        case ACT_CROUCH_A:
            BexCrouchAAction(fighter, a);
            break;
        case ACT_CROUCH_B:
            BexCrouchBAction(fighter, a);
            break;
        case ACT_CROUCH_C:
            BexCrouchCAction(fighter, a);
            break;
        case ACT_AIR_A:
            BexAirAAction(fighter, a);
            break;
        case ACT_AIR_B:
            BexAirBAction(fighter, a);
            break;
        case ACT_AIR_C:
            BexAirCAction(fighter, a);
            break;
        case ACT_DASH_A:
            BexDashAAction(fighter, a);
            break;
        case ACT_DASH_B:
            BexDashBAction(fighter, a);
            break;
        case ACT_DASH_C:
            BexDashCAction(fighter, a);
            break;
        case ACT_THROW:
            BexThrowAction(fighter, a);
            break;
        case ACT_SPECIAL1_LIGHT:
            BexSpecial1LightAction(fighter, a);
            break;
        case ACT_SPECIAL1_HEAVY:
            BexSpecial1HeavyAction(fighter, a);
            break;
        case ACT_SPECIAL1_GAUGE:
            BexSpecial1GaugeAction(fighter, a);
            break;
        case ACT_SPECIAL2_LIGHT:
            BexSpecial2LightAction(fighter, a);
            break;
        case ACT_SPECIAL2_HEAVY:
            BexSpecial2HeavyAction(fighter, a);
            break;
        case ACT_SPECIAL2_GAUGE:
            BexSpecial2GaugeAction(fighter, a);
            break;
        case ACT_SPECIAL3_LIGHT:
            BexSpecial3LightAction(fighter, a);
            break;
        case ACT_SPECIAL3_HEAVY:
            BexSpecial3HeavyAction(fighter, a);
            break;
        case ACT_SPECIAL3_GAUGE:
            BexSpecial3GaugeAction(fighter, a);
            break;
        case ACT_SUPER:
            BexSuperAction(fighter, a);
            break;
        case ACT_BURST:
            BexBurstAction(fighter, a);
            break;
        case ACT_BURST_AIR:
            BexBurstAirAction(fighter, a);
            break;
        case ACT_D_SPECIAL:
            BexDSpecialAction(fighter, a);
            break;
        case ACT_D_SPECIAL_FOLLOW:
            BexDSpecialFollowAction(fighter, a);
            break;
        case ACT_WIN_POSE:
            BexWinPoseAction(fighter, a);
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
