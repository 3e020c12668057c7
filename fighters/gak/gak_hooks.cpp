// Gak's hook group: the switches that take the engine's slot, event and action ids to gak's
// routines. An id no case handles is an internal error.
#include "fighters/families/gauge_guard/gauge_guard_family.h"
#include "fighters/gak/gak.h"

void GakCommandHook(BattleRecord* battle, Fighter* fighter, int32_t slot, CommandProposal* proposal) {
    switch (static_cast<int8_t>(slot)) {
        case CMD_MOVE:
            FidMoveCommand(battle, fighter, proposal);
            break;
        case CMD_JUMP:
            GakJumpCommand(battle, fighter, proposal);
            break;
        case CMD_A:
            CmdButtonA(fighter, proposal);
            break;
        case CMD_B:
            CmdButtonB(fighter, proposal);
            break;
        case CMD_C:
            CmdButtonCDir(fighter, proposal);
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
            NoOp();  // gak has no command normals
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
            GakSpecialCommand(fighter, proposal);
            break;
        case CMD_GAUGE_SPECIAL:
            GakGaugeSpecialCommand(fighter, proposal);
            break;
        case CMD_SUPER:
            GakSuperCommand(fighter, proposal);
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

void GakEventHook(BattleRecord* battle, Fighter* fighter, int32_t event, uint8_t flag) {
    if (event >= EVT_HIT_0 && event <= EVT_HIT_5) {
        GakHitReaction(fighter, event, flag);
        return;
    }
    if (event >= EVT_LAUNCH_0 && event <= EVT_LAUNCH_16) {
        GakLaunchReaction(fighter, event, flag);
        return;
    }
    switch (event) {
        case EVT_GAUGE_GUARD_STAND:
            GakGaugeGuardStandReaction(fighter, flag);
            break;
        case EVT_GAUGE_GUARD_CROUCH:
            GakGaugeGuardCrouchReaction(fighter, flag);
            break;
        case EVT_GAUGE_GUARD_AIR:
            GakGaugeGuardAirReaction(fighter, flag);
            break;
        case EVT_GUARD_STAND:
            GakGuardStandReaction(fighter, flag);
            break;
        case EVT_GUARD_CROUCH:
            GakGuardCrouchReaction(fighter, flag);
            break;
        case EVT_GUARD_AIR:
            GakGuardAirReaction(fighter, flag);
            break;
        case EVT_THROW:
            GakThrowReaction(fighter);
            break;
        case EVT_AIR_THROW:
            GakAirThrowReaction(fighter);
            break;
        case EVT_THROW_CLASH:
            GakThrowClashReaction(fighter);
            break;
        default:  // 0-7, 11, 12 and everything above 41
            FatalCheck(1);
            break;
    }
}

// 85 and 118 start only as B requests, and 94 only by the air throw's reaction.
void GakActionStartHook(BattleRecord* battle, Fighter* fighter, ActionBlock* action) {
    GaugeGuardActionStart(action);
}

void GakActionValidHook(BattleRecord* battle, Fighter* fighter, ActionBlock* action) {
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
        case ACT_AIR_C_DIR:
        case ACT_D_SPECIAL_FOLLOW:
            break;
        default:
            FatalCheck(1);
            break;
    }
}

void GakActionRunHook(BattleRecord* battle, Fighter* fighter) {
    ActionBlock* a = &fighter->action;
    if (InLaunch(a->current)) {
        GakLaunchedAction(battle, fighter, a);
        return;
    }
    switch (a->current) {
        case ACT_INTRO:
            GakIntroAction(fighter, a);
            break;
        case ACT_STAND:
            GakStandAction(fighter, a);
            break;
        case ACT_TURN:
            GakTurnAction(fighter, a);
            break;
        case ACT_WALK_FORWARD:
            GakWalkForwardAction(fighter, a);
            break;
        case ACT_WALK_BACK:
            GakWalkBackAction(fighter, a);
            break;
        case ACT_CROUCH_DOWN:
            GakCrouchDownAction(fighter, a);
            break;
        case ACT_CROUCH:
            GakCrouchAction(fighter, a);
            break;
        case ACT_STAND_UP:
            GakStandUpAction(fighter, a);
            break;
        case ACT_CROUCH_TURN:
            GakCrouchTurnAction(fighter, a);
            break;
        case ACT_JUMP_START_UP:
        case ACT_JUMP_START_FORWARD:
        case ACT_JUMP_START_BACK:
            GakJumpStartAction(fighter, a);
            break;
        case ACT_AIR_JUMP_UP:
        case ACT_AIR_JUMP_FORWARD:
        case ACT_AIR_JUMP_BACK:
        case ACT_LAUNCH_16:
        case ACT_LAUNCH_BURST:
        case ACT_JUMP_LAUNCH:
            GakJumpLaunchAction(fighter, a);
            break;
        case ACT_AIRBORNE:
            GakAirborneAction(fighter, a);
            break;
        case ACT_LAND:
            GakLandAction(fighter, a);
            break;
        case ACT_DASH:
            GakDashAction(fighter, a);
            break;
        case ACT_DASH_STOP:
            GakDashStopAction(fighter, a);
            break;
        case ACT_BACKDASH:
            GakBackdashAction(fighter, a);
            break;
        case ACT_AIR_DASH_FORWARD:
        case ACT_AIR_DASH_BACK:
            GakAirDashAction(fighter, a);
            break;
        case ACT_AIR_DASH_FALL:
        case ACT_THROWN:  // the thrower declares the held victim's frame
            NoOp();
            break;
        case ACT_GAUGE_GUARD_STAND:
            GakGaugeGuardStandAction(battle, fighter, a);
            break;
        case ACT_GAUGE_GUARD_STAND_STUN:
            GakGaugeGuardStandStunAction(fighter, a);
            break;
        case ACT_GAUGE_GUARD_CROUCH:
            GakGaugeGuardCrouchAction(battle, fighter, a);
            break;
        case ACT_GAUGE_GUARD_CROUCH_STUN:
            GakGaugeGuardCrouchStunAction(fighter, a);
            break;
        case ACT_GAUGE_GUARD_AIR:
            GakGaugeGuardAirAction(battle, fighter, a);
            break;
        case ACT_GAUGE_GUARD_AIR_STUN:
            GakGaugeGuardAirStunAction(fighter, a);
            break;
        case ACT_GUARD_STAND:
            GakGuardStandAction(fighter, a);
            break;
        case ACT_GUARD_STAND_STUN:
            GakGuardStandStunAction(fighter, a);
            break;
        case ACT_GUARD_CROUCH:
            GakGuardCrouchAction(fighter, a);
            break;
        case ACT_GUARD_CROUCH_STUN:
            GakGuardCrouchStunAction(fighter, a);
            break;
        case ACT_GUARD_AIR:
            GakGuardAirAction(battle, fighter, a);
            break;
        case ACT_GUARD_AIR_STUN:
            GakGuardAirStunAction(fighter, a);
            break;
        case ACT_HIT_STUN:
            GakHitStunAction(fighter, a);
            break;
        case ACT_KNOCKDOWN:
            GakKnockdownAction(fighter, a);
            break;
        case ACT_AIR_RECOVER_UP:
        case ACT_AIR_RECOVER_FORWARD:
        case ACT_AIR_RECOVER_BACK:
        case ACT_AIR_RECOVER_NEUTRAL:
            GakAirRecoverAction(battle, fighter, a);
            break;
        case ACT_TECH_A:
            GakTechAAction(fighter, a);
            break;
        case ACT_TECH_B:
            GakTechBAction(fighter, a);
            break;
        case ACT_THROW_ESCAPE:
            GakThrowEscapeAction(battle, fighter, a);
            break;
        case ACT_STAND_A:
            GakStandAAction(fighter, a);
            break;
        case ACT_STAND_B:
            GakStandBAction(fighter, a);
            break;
        case ACT_STAND_C:
        case ACT_STAND_C_DIR:
            GakStandCAction(fighter, a);
            break;
        case ACT_CROUCH_A:
            GakCrouchAAction(fighter, a);
            break;
        case ACT_CROUCH_B:
            GakCrouchBAction(fighter, a);
            break;
        case ACT_CROUCH_C:
            GakCrouchCAction(fighter, a);
            break;
        case ACT_AIR_A:
            GakAirAAction(fighter, a);
            break;
        case ACT_AIR_B:
            GakAirBAction(fighter, a);
            break;
        case ACT_AIR_C:
        case ACT_AIR_C_DIR:
            GakAirCAction(fighter, a);
            break;
        case ACT_DASH_A:
            GakDashAAction(fighter, a);
            break;
        case ACT_DASH_B:
            GakDashBAction(fighter, a);
            break;
        case ACT_DASH_C:
            GakDashCAction(fighter, a);
            break;
        case ACT_COMMAND_NORMAL_1:
        case ACT_COMMAND_NORMAL_2:
        case ACT_COMMAND_NORMAL_3:
            ActionNotAllowed();
            break;
        case ACT_THROW:
            GakThrowAction(fighter, a);
            break;
        case ACT_AIR_THROW:
            GakAirThrowAction(fighter, a);
            break;
        case ACT_SPECIAL1_LIGHT:
            GakSpecial1LightAction(fighter, a);
            break;
        case ACT_SPECIAL1_HEAVY:
            GakSpecial1HeavyAction(fighter, a);
            break;
        case ACT_SPECIAL1_GAUGE:
            GakSpecial1GaugeAction(fighter, a);
            break;
        case ACT_SPECIAL2_LIGHT:
            GakSpecial2LightAction(fighter, a);
            break;
        case ACT_SPECIAL2_HEAVY:
            GakSpecial2HeavyAction(fighter, a);
            break;
        case ACT_SPECIAL2_GAUGE:
            GakSpecial2GaugeAction(fighter, a);
            break;
        case ACT_SPECIAL3_LIGHT:
            GakSpecial3LightAction(fighter, a);
            break;
        case ACT_SPECIAL3_HEAVY:
            GakSpecial3HeavyAction(fighter, a);
            break;
        case ACT_SPECIAL3_GAUGE:
            GakSpecial3GaugeAction(fighter, a);
            break;
        case ACT_SUPER:
            GakSuperAction(fighter, a);
            break;
        case ACT_BURST:
            GakBurstAction(fighter, a);
            break;
        case ACT_BURST_AIR:
            GakBurstAirAction(fighter, a);
            break;
        case ACT_D_SPECIAL:
            GakDSpecialAction(fighter, a);
            break;
        case ACT_D_SPECIAL_FOLLOW:
            GakDSpecialFollowAction(fighter, a);
            break;
        case ACT_WIN_POSE:
            GakWinPoseAction(fighter, a);
            break;
        default:  // 0, 27-35, 42-51, 92, the even ids 96-114 and ids above 119
            FatalCheck(1);
            break;
    }
}
