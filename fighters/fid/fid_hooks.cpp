// Fid's hook group: the switches that take the engine's slot, event and action ids to fid's
// routines. An id no case handles is an internal error.
#include "fighters/families/gauge_guard/gauge_guard_family.h"
#include "fighters/fid/fid.h"

void FidCommandHook(BattleRecord* battle, Fighter* fighter, int32_t slot, CommandProposal* proposal) {
    switch (static_cast<int8_t>(slot)) {
        case CMD_MOVE:
            FidMoveCommand(battle, fighter, proposal);
            break;
        case CMD_JUMP:
            FidJumpCommand(battle, fighter, proposal);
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
            FidStandBChainCommand(fighter, proposal);
            break;
        case CMD_EXTRA_2:
            FidAirForwardACommand(fighter, proposal);
            break;
        case CMD_EXTRA_3:
            FidAirBChainCommand(fighter, proposal);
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
            FidSpecialCommand(fighter, proposal);
            break;
        case CMD_GAUGE_SPECIAL:
            FidGaugeSpecialCommand(fighter, proposal);
            break;
        case CMD_SUPER:
            FidSuperCommand(fighter, proposal);
            break;
        case CMD_BURST:
            GakBurstCommand(battle, fighter, proposal);
            break;
        case CMD_FOLLOW_UP:
            GakFollowUpCommand(fighter, proposal);
            break;
        default:
            FatalCheck(1);
            break;
    }
}

void FidEventHook(BattleRecord* battle, Fighter* fighter, int32_t event, uint8_t flag) {
    if (event >= EVT_HIT_0 && event <= EVT_HIT_5) {
        FidHitReaction(fighter, event, flag);
        return;
    }
    if (event >= EVT_LAUNCH_0 && event <= EVT_LAUNCH_16) {
        FidLaunchReaction(fighter, event, flag);
        return;
    }
    switch (event) {
        case EVT_GAUGE_GUARD_STAND:
            FidGaugeGuardStandReaction(fighter, flag);
            break;
        case EVT_GAUGE_GUARD_CROUCH:
            FidGaugeGuardCrouchReaction(fighter, flag);
            break;
        case EVT_GAUGE_GUARD_AIR:
            FidGaugeGuardAirReaction(fighter, flag);
            break;
        case EVT_GUARD_STAND:
            FidGuardStandReaction(fighter, flag);
            break;
        case EVT_GUARD_CROUCH:
            FidGuardCrouchReaction(fighter, flag);
            break;
        case EVT_GUARD_AIR:
            FidGuardAirReaction(fighter, flag);
            break;
        case EVT_THROW:
            FidThrowReaction(fighter);
            break;
        case EVT_THROW_CLASH:
            FidThrowClashReaction(fighter);
            break;
        default:  // 0-7, 11, 12, 40 (fid has no air throw) and everything above 41
            FatalCheck(1);
            break;
    }
}

// As gak's: 85 and 94 are never started, 118 only as a B request.
void FidActionStartHook(BattleRecord* battle, Fighter* fighter, ActionBlock* action) {
    GaugeGuardActionStart(action);
}

void FidActionValidHook(BattleRecord* battle, Fighter* fighter, ActionBlock* action) {
    switch (action->current) {
        case ACT_JUMP_LAUNCH:
        case ACT_AIRBORNE:
        case ACT_GAUGE_GUARD_STAND_STUN:
        case ACT_GAUGE_GUARD_CROUCH_STUN:
        case ACT_GAUGE_GUARD_AIR:
        case ACT_GAUGE_GUARD_AIR_STUN:
        case ACT_GUARD_STAND_STUN:
        case ACT_GUARD_CROUCH_STUN:
        case ACT_GUARD_AIR:
        case ACT_GUARD_AIR_STUN:
        case ACT_LAUNCHED_TECH_A:
        case ACT_LAUNCHED_TECH_B:
        case ACT_LAUNCHED_RECOVER_FORWARD:
        case ACT_LAUNCHED_RECOVER_BACK:
        case ACT_LAUNCHED_RECOVER_UP:
        case ACT_LAUNCHED_RECOVER_NEUTRAL:
        case ACT_KNOCKDOWN:
        case ACT_AIR_A:
        case ACT_AIR_B:
        case ACT_AIR_C:
        case ACT_COMMAND_NORMAL_2:
        case ACT_COMMAND_NORMAL_3:
        case ACT_D_SPECIAL_FOLLOW:
            break;
        default:
            FatalCheck(1);
            break;
    }
}

void FidActionRunHook(BattleRecord* battle, Fighter* fighter) {
    ActionBlock* a = &fighter->action;
    if (InLaunch(a->current)) {
        FidLaunchedAction(battle, fighter, a);
        return;
    }
    switch (a->current) {
        case ACT_INTRO:
            FidIntroAction(fighter, a);
            break;
        case ACT_STAND:
            FidStandAction(fighter, a);
            break;
        case ACT_TURN:
            FidTurnAction(fighter, a);
            break;
        case ACT_WALK_FORWARD:
            FidWalkForwardAction(fighter, a);
            break;
        case ACT_WALK_BACK:
            FidWalkBackAction(fighter, a);
            break;
        case ACT_CROUCH_DOWN:
            FidCrouchDownAction(fighter, a);
            break;
        case ACT_CROUCH:
            FidCrouchAction(fighter, a);
            break;
        case ACT_STAND_UP:
            FidStandUpAction(fighter, a);
            break;
        case ACT_CROUCH_TURN:
            FidCrouchTurnAction(fighter, a);
            break;
        case ACT_JUMP_START_UP:
        case ACT_JUMP_START_FORWARD:
        case ACT_JUMP_START_BACK:
            FidJumpStartAction(fighter, a);
            break;
        case ACT_AIR_JUMP_UP:
        case ACT_AIR_JUMP_FORWARD:
        case ACT_AIR_JUMP_BACK:
        case ACT_LAUNCH_16:
        case ACT_LAUNCH_BURST:
        case ACT_JUMP_LAUNCH:
            FidJumpLaunchAction(fighter, a);
            break;
        case ACT_AIRBORNE:
            FidAirborneAction(fighter, a);
            break;
        case ACT_LAND:
            FidLandAction(fighter, a);
            break;
        case ACT_DASH:
            FidDashAction(fighter, a);
            break;
        case ACT_DASH_STOP:
            FidDashStopAction(fighter, a);
            break;
        case ACT_BACKDASH:
            FidBackdashAction(fighter, a);
            break;
        case ACT_AIR_DASH_FORWARD:  // fid has no air dash
        case ACT_AIR_DASH_BACK:
        case ACT_AIR_DASH_FALL:
        case ACT_THROWN:  // the thrower declares the held victim's frame
            NoOp();
            break;
        case ACT_GAUGE_GUARD_STAND:
            FidGaugeGuardStandAction(battle, fighter, a);
            break;
        case ACT_GAUGE_GUARD_STAND_STUN:
            FidGaugeGuardStandStunAction(fighter, a);
            break;
        case ACT_GAUGE_GUARD_CROUCH:
            FidGaugeGuardCrouchAction(battle, fighter, a);
            break;
        case ACT_GAUGE_GUARD_CROUCH_STUN:
            FidGaugeGuardCrouchStunAction(fighter, a);
            break;
        case ACT_GAUGE_GUARD_AIR:
            FidGaugeGuardAirAction(battle, fighter, a);
            break;
        case ACT_GAUGE_GUARD_AIR_STUN:
            FidGaugeGuardAirStunAction(fighter, a);
            break;
        case ACT_GUARD_STAND:
            FidGuardStandAction(fighter, a);
            break;
        case ACT_GUARD_STAND_STUN:
            FidGuardStandStunAction(fighter, a);
            break;
        case ACT_GUARD_CROUCH:
            FidGuardCrouchAction(fighter, a);
            break;
        case ACT_GUARD_CROUCH_STUN:
            FidGuardCrouchStunAction(fighter, a);
            break;
        case ACT_GUARD_AIR:
            FidGuardAirAction(battle, fighter, a);
            break;
        case ACT_GUARD_AIR_STUN:
            FidGuardAirStunAction(fighter, a);
            break;
        case ACT_HIT_STUN:
            FidHitStunAction(fighter, a);
            break;
        case ACT_KNOCKDOWN:
            FidKnockdownAction(fighter, a);
            break;
        case ACT_AIR_RECOVER_UP:
        case ACT_AIR_RECOVER_FORWARD:
        case ACT_AIR_RECOVER_BACK:
        case ACT_AIR_RECOVER_NEUTRAL:
            FidAirRecoverAction(battle, fighter, a);
            break;
        case ACT_TECH_A:
            FidTechAAction(fighter, a);
            break;
        case ACT_TECH_B:
            FidTechBAction(fighter, a);
            break;
        case ACT_THROW_ESCAPE:
            FidThrowEscapeAction(battle, fighter, a);
            break;
        case ACT_STAND_A:
            FidStandAAction(fighter, a);
            break;
        case ACT_STAND_B:
            FidStandBAction(fighter, a);
            break;
        case ACT_STAND_C:
        case ACT_STAND_C_DIR:
            FidStandCAction(fighter, a);
            break;
        case ACT_CROUCH_A:
            FidCrouchAAction(fighter, a);
            break;
        case ACT_CROUCH_B:
            FidCrouchBAction(fighter, a);
            break;
        case ACT_CROUCH_C:
            FidCrouchCAction(fighter, a);
            break;
        case ACT_AIR_A:
            FidAirAAction(fighter, a);
            break;
        case ACT_AIR_B:
            FidAirBAction(fighter, a);
            break;
        case ACT_AIR_C:
            FidAirCAction(fighter, a);
            break;
        case ACT_DASH_A:
            FidDashAAction(fighter, a);
            break;
        case ACT_DASH_B:
            FidDashBAction(fighter, a);
            break;
        case ACT_DASH_C:
            FidDashCAction(fighter, a);
            break;
        case ACT_COMMAND_NORMAL_1:
            FidCommandNormal1Action(fighter, a);
            break;
        case ACT_COMMAND_NORMAL_2:
            FidCommandNormal2Action(fighter, a);
            break;
        case ACT_COMMAND_NORMAL_3:
            FidCommandNormal3Action(fighter, a);
            break;
        case ACT_THROW:
            FidThrowAction(fighter, a);
            break;
        case ACT_SPECIAL1_LIGHT:
            FidSpecial1LightAction(fighter, a);
            break;
        case ACT_SPECIAL1_HEAVY:
            FidSpecial1HeavyAction(fighter, a);
            break;
        case ACT_SPECIAL1_GAUGE:
            FidSpecial1GaugeAction(fighter, a);
            break;
        case ACT_SPECIAL2_LIGHT:
            FidSpecial2LightAction(fighter, a);
            break;
        case ACT_SPECIAL2_HEAVY:
            FidSpecial2HeavyAction(fighter, a);
            break;
        case ACT_SPECIAL2_GAUGE:
            FidSpecial2GaugeAction(fighter, a);
            break;
        case ACT_SPECIAL3_LIGHT:
            FidSpecial3LightAction(fighter, a);
            break;
        case ACT_SPECIAL3_HEAVY:
            FidSpecial3HeavyAction(fighter, a);
            break;
        case ACT_SPECIAL3_GAUGE:
            FidSpecial3GaugeAction(fighter, a);
            break;
        case ACT_SUPER:
            FidSuperAction(fighter, a);
            break;
        case ACT_BURST:
            FidBurstAction(fighter, a);
            break;
        case ACT_BURST_AIR:
            FidBurstAirAction(fighter, a);
            break;
        case ACT_D_SPECIAL:
            FidDSpecialAction(fighter, a);
            break;
        case ACT_D_SPECIAL_FOLLOW:
            FidDSpecialFollowAction(fighter, a);
            break;
        case ACT_WIN_POSE:
            FidWinPoseAction(fighter, a);
            break;
        default:  // 0, 27-35, 42-51, 85, 92, 94, the even ids 96-114 and ids above 119
            FatalCheck(1);
            break;
    }
}
