// Yol's hook group: the switches that take the engine's slot, event and action ids to yol's
// routines. An id no case handles is an internal error.
#include "fighters/yol/yol.h"

void YolCommandHook(BattleRecord* battle, Fighter* fighter, int32_t slot, CommandProposal* proposal) {
    switch (static_cast<int8_t>(slot)) {
        case CMD_MOVE:
            HoxMoveCommand(battle, fighter, proposal);
            break;
        case CMD_JUMP:
            YolJumpCommand(battle, fighter, proposal);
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
            YolDownForwardCCommand(fighter, proposal);
            break;
        case CMD_EXTRA_2:
            YolAirDownCCommand(fighter, proposal);
            break;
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
            YolSpecialCommand(fighter, proposal);
            break;
        case CMD_GAUGE_SPECIAL:
            YolGaugeSpecialCommand(fighter, proposal);
            break;
        case CMD_SUPER:
            YolSuperCommand(fighter, proposal);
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

void YolEventHook(BattleRecord* battle, Fighter* fighter, int32_t event, uint8_t flag) {
    if (event >= EVT_HIT_0 && event <= EVT_HIT_5) {
        YolHitReaction(fighter, event, flag);
        return;
    }
    if (event >= EVT_LAUNCH_0 && event <= EVT_LAUNCH_16) {
        YolLaunchReaction(fighter, event, flag);
        return;
    }
    switch (event) {
        case EVT_GUARD_POINT:
            YolGuardPointReaction(fighter, flag);
            break;
        case EVT_GUARD_POINT_AIR:
            YolGuardPointAirReaction(fighter, flag);
            break;
        case EVT_GUARD_STAND:
            YolGuardStandReaction(fighter, flag);
            break;
        case EVT_GUARD_CROUCH:
            YolGuardCrouchReaction(fighter, flag);
            break;
        case EVT_GUARD_AIR:
            YolGuardAirReaction(fighter, flag);
            break;
        case EVT_THROW:
            YolThrowReaction(fighter);
            break;
        case EVT_THROW_CLASH:
            YolThrowClashReaction(fighter);
            break;
        case EVT_GRAB_51:
            YolGrab51Reaction(fighter);
            break;
        default:
            FatalCheck(1);
            break;
    }
}

void YolActionStartHook(BattleRecord* battle, Fighter* fighter, ActionBlock* action) {
    GuardPointFamilyStart(action);
}

// Against hox and bex, yol also takes the fall of its air dash and its air down + C dive as B.
void YolActionValidHook(BattleRecord* battle, Fighter* fighter, ActionBlock* action) {
    AcceptRequestB(action, {ACT_JUMP_LAUNCH, ACT_AIRBORNE, ACT_AIR_DASH_FALL, ACT_GUARD_STAND_STUN,
                            ACT_GUARD_CROUCH_STUN, ACT_GUARD_AIR, ACT_LAUNCHED_TECH_A, ACT_LAUNCHED_TECH_B,
                            ACT_LAUNCHED_RECOVER_FORWARD, ACT_LAUNCHED_RECOVER_BACK, ACT_LAUNCHED_RECOVER_UP,
                            ACT_LAUNCHED_RECOVER_NEUTRAL, ACT_KNOCKDOWN, ACT_AIR_A, ACT_AIR_B, ACT_AIR_C,
                            ACT_COMMAND_NORMAL_2, ACT_D_SPECIAL_FOLLOW});
}

void YolActionRunHook(BattleRecord* battle, Fighter* fighter) {
    ActionBlock* a = &fighter->action;
    switch (a->current) {
        case ACT_INTRO:
            YolIntroAction(fighter, a);
            break;
        case ACT_STAND:
            YolStandAction(fighter, a);
            break;
        case ACT_TURN:
            YolTurnAction(fighter, a);
            break;
        case ACT_WALK_FORWARD:
            YolWalkForwardAction(fighter, a);
            break;
        case ACT_WALK_BACK:
            YolWalkBackAction(fighter, a);
            break;
        case ACT_CROUCH_DOWN:
            YolCrouchDownAction(fighter, a);
            break;
        case ACT_CROUCH:
            YolCrouchAction(fighter, a);
            break;
        case ACT_STAND_UP:
            YolStandUpAction(fighter, a);
            break;
        case ACT_CROUCH_TURN:
            YolCrouchTurnAction(fighter, a);
            break;
        case ACT_JUMP_START_UP:
        case ACT_JUMP_START_FORWARD:
        case ACT_JUMP_START_BACK:
            YolJumpStartAction(fighter, a);
            break;
        case ACT_AIR_JUMP_UP:
        case ACT_AIR_JUMP_FORWARD:
        case ACT_AIR_JUMP_BACK:
        case ACT_LAUNCH_16:
        case ACT_LAUNCH_BURST:
        case ACT_JUMP_LAUNCH:
            YolJumpLaunchAction(fighter, a);
            break;
        case ACT_AIRBORNE:
            YolAirborneAction(fighter, a);
            break;
        case ACT_LAND:
            YolLandAction(fighter, a);
            break;
        case ACT_DASH:
            YolDashAction(fighter, a);
            break;
        case ACT_DASH_STOP:
            YolDashStopAction(fighter, a);
            break;
        case ACT_BACKDASH:
            YolBackdashAction(fighter, a);
            break;
        case ACT_AIR_DASH_FORWARD:
        case ACT_AIR_DASH_BACK:
            YolAirDashAction(fighter, a);
            break;
        case ACT_AIR_DASH_FALL:
            YolAirDashFallAction(fighter, a);
            break;
        case ACT_GUARD_POINT:
            YolGuardPointAction(fighter, a);
            break;
        case ACT_GUARD_POINT_PARRY:
            YolGuardPointParryAction(fighter, a);
            break;
        case ACT_GUARD_POINT_AIR:
            YolGuardPointAirAction(fighter, a);
            break;
        case ACT_GUARD_POINT_AIR_PARRY:
            YolGuardPointAirParryAction(fighter, a);
            break;
        case ACT_GUARD_STAND:
            YolGuardStandAction(fighter, a);
            break;
        case ACT_GUARD_STAND_STUN:
            YolGuardStandStunAction(fighter, a);
            break;
        case ACT_GUARD_CROUCH:
            YolGuardCrouchAction(fighter, a);
            break;
        case ACT_GUARD_CROUCH_STUN:
            YolGuardCrouchStunAction(fighter, a);
            break;
        case ACT_GUARD_AIR:
            YolGuardAirAction(fighter, a);
            break;
        case ACT_GUARD_AIR_STUN:
            YolGuardAirStunAction(fighter, a);
            break;
        case ACT_HIT_STUN:
            YolHitStunAction(fighter, a);
            break;
        case ACT_LAUNCHED:
        case ACT_LAUNCHED_TECH_A:
        case ACT_LAUNCHED_TECH_B:
        case ACT_LAUNCHED_RECOVER_FORWARD:
        case ACT_LAUNCHED_RECOVER_BACK:
        case ACT_LAUNCHED_RECOVER_UP:
        case ACT_LAUNCHED_RECOVER_NEUTRAL:
            YolLaunchedAction(fighter, a);
            break;
        case ACT_KNOCKDOWN:
            YolKnockdownAction(fighter, a);
            break;
        case ACT_AIR_RECOVER_UP:
        case ACT_AIR_RECOVER_FORWARD:
        case ACT_AIR_RECOVER_BACK:
        case ACT_AIR_RECOVER_NEUTRAL:
            YolAirRecoverAction(fighter, a);
            break;
        case ACT_TECH_A:
            YolTechAAction(fighter, a);
            break;
        case ACT_TECH_B:
            YolTechBAction(fighter, a);
            break;
        case ACT_THROWN:
            NoOp();
            break;
        case ACT_THROW_ESCAPE:
            YolThrowEscapeAction(fighter, a);
            break;
        case ACT_STAND_A:
            YolStandAAction(fighter, a);
            break;
        case ACT_STAND_B:
            YolStandBAction(fighter, a);
            break;
        case ACT_STAND_C:
        case ACT_STAND_C_DIR:
            YolStandCAction(fighter, a);
            break;
        case ACT_CROUCH_A:
            YolCrouchAAction(fighter, a);
            break;
        case ACT_CROUCH_B:
            YolCrouchBAction(fighter, a);
            break;
        case ACT_CROUCH_C:
            YolCrouchCAction(fighter, a);
            break;
        case ACT_AIR_A:
            YolAirAAction(fighter, a);
            break;
        case ACT_AIR_B:
            YolAirBAction(fighter, a);
            break;
        case ACT_AIR_C:
            YolAirCAction(fighter, a);
            break;
        case ACT_DASH_A:
            YolDashAAction(fighter, a);
            break;
        case ACT_DASH_B:
            YolDashBAction(fighter, a);
            break;
        case ACT_DASH_C:
            YolDashCAction(fighter, a);
            break;
        case ACT_COMMAND_NORMAL_1:
            YolCommandNormal1Action(fighter, a);
            break;
        case ACT_COMMAND_NORMAL_2:
            YolCommandNormal2Action(fighter, a);
            break;
        case ACT_COMMAND_NORMAL_3:
            ActionNotAllowed();
            break;
        case ACT_THROW:
            YolThrowAction(fighter, a);
            break;
        case ACT_BURST:
            YolBurstAction(fighter, a);
            break;
        case ACT_BURST_AIR:
            YolBurstAirAction(fighter, a);
            break;
        case ACT_SPECIAL1_LIGHT:
            YolSpecial1LightAction(fighter, a);
            break;
        case ACT_SPECIAL1_HEAVY:
            YolSpecial1HeavyAction(fighter, a);
            break;
        case ACT_SPECIAL1_GAUGE:
            YolSpecial1GaugeAction(fighter, a);
            break;
        case ACT_SPECIAL2_LIGHT:
            YolSpecial2LightAction(battle, fighter, a);
            break;
        case ACT_SPECIAL2_HEAVY:
            YolSpecial2HeavyAction(battle, fighter, a);
            break;
        case ACT_SPECIAL2_GAUGE:
            YolSpecial2GaugeAction(battle, fighter, a);
            break;
        case ACT_SPECIAL3_LIGHT:
            YolSpecial3LightAction(fighter, a);
            break;
        case ACT_SPECIAL3_HEAVY:
            YolSpecial3HeavyAction(fighter, a);
            break;
        case ACT_SPECIAL3_GAUGE:
            YolSpecial3GaugeAction(fighter, a);
            break;
        case ACT_SUPER:
            YolSuperAction(battle, fighter, a);
            break;
        case ACT_D_SPECIAL:
            YolDSpecialAction(fighter, a);
            break;
        case ACT_D_SPECIAL_FOLLOW:
            YolDSpecialFollowAction(fighter, a);
            break;
        case ACT_WIN_POSE:
            YolWinPoseAction(fighter, a);
            break;
        default:
            FatalCheck(1);
            break;
    }
}
