// Nav's hook group: the switches that take the engine's slot, event and action ids to nav's
// routines, and its object script. An id no case handles is an internal error.
#include "fighters/families/evade/evade_family.h"
#include "fighters/nav/nav.h"

void NavCommandHook(BattleRecord* battle, Fighter* fighter, int32_t slot, CommandProposal* proposal) {
    switch (static_cast<int8_t>(slot)) {
        case CMD_MOVE:
            NavMoveCommand(battle, fighter, proposal);
            break;
        case CMD_JUMP:
            NavJumpCommand(battle, fighter, proposal);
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
            NavAirDownCCommand(fighter, proposal);
            break;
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
            NavDSpecialCommand(fighter, proposal);
            break;
        case CMD_SPECIAL:
            NavSpecialCommand(fighter, proposal);
            break;
        case CMD_GAUGE_SPECIAL:
            NavGaugeSpecialCommand(fighter, proposal);
            break;
        case CMD_SUPER:
            NavSuperCommand(fighter, proposal);
            break;
        case CMD_BURST:
            CmdGaugeMove(battle, fighter, proposal);
            break;
        case CMD_FOLLOW_UP:
            DovFollowUpCommand(fighter, proposal);
            break;
        default:
            FatalCheck(1);
            break;
    }
}

void NavEventHook(BattleRecord* battle, Fighter* fighter, int32_t event, uint8_t flag) {
    if (event >= EVT_HIT_0 && event <= EVT_HIT_5) {
        NavHitReaction(fighter, event, flag);
        return;
    }
    if (event >= EVT_LAUNCH_0 && event <= EVT_LAUNCH_16) {
        NavLaunchReaction(fighter, event, flag);
        return;
    }
    switch (event) {
        case EVT_GUARD_STAND:
            NavGuardStandReaction(fighter, flag);
            break;
        case EVT_GUARD_CROUCH:
            NavGuardCrouchReaction(fighter, flag);
            break;
        case EVT_GUARD_AIR:
            NavGuardAirReaction(fighter, flag);
            break;
        case EVT_THROW:
            NavThrowReaction(fighter);
            break;
        case EVT_THROW_CLASH:
            NavThrowClashReaction(fighter);
            break;
        case EVT_GRAB_44:
            NavGrab44Reaction(fighter);
            break;
        case EVT_GRAB_51:
            NavGrab51Reaction(fighter);
            break;
        default:
            FatalCheck(1);
            break;
    }
}

void NavActionStartHook(BattleRecord* battle, Fighter* fighter, ActionBlock* action) {
    const int32_t id = action->current;
    const bool evenSpecial = id >= 96 && id <= 114 && id % 2 == 0;
    if (id <= 0 || id >= ACTION_ID_LIMIT ||
        (id >= ACT_BACK_DEFEND_STAND_START && id <= ACT_BACK_DEFEND_AIR) || id == ACT_AIR_C_DIR ||
        id == ACT_AIR_THROW || evenSpecial || id == ACT_D_SPECIAL_FOLLOW) {
        FatalCheck(1);
        return;
    }
    SetCommonStartVariant(action);
}

void NavActionRunHook(BattleRecord* battle, Fighter* fighter) {
    ActionBlock* a = &fighter->action;
    switch (a->current) {
        case ACT_INTRO:
            NavIntroAction(fighter, a);
            break;
        case ACT_STAND:
            NavStandAction(fighter, a);
            break;
        case ACT_TURN:
            NavTurnAction(fighter, a);
            break;
        case ACT_WALK_FORWARD:
            NavWalkForwardAction(fighter, a);
            break;
        case ACT_WALK_BACK:
            NavWalkBackAction(fighter, a);
            break;
        case ACT_CROUCH_DOWN:
            NavCrouchDownAction(fighter, a);
            break;
        case ACT_CROUCH:
            NavCrouchAction(fighter, a);
            break;
        case ACT_STAND_UP:
            NavStandUpAction(fighter, a);
            break;
        case ACT_CROUCH_TURN:
            NavCrouchTurnAction(fighter, a);
            break;
        case ACT_JUMP_START_UP:
        case ACT_JUMP_START_FORWARD:
        case ACT_JUMP_START_BACK:
            NavJumpStartAction(fighter, a);
            break;
        case ACT_AIR_JUMP_UP:
        case ACT_AIR_JUMP_FORWARD:
        case ACT_AIR_JUMP_BACK:
        case ACT_LAUNCH_16:
        case ACT_LAUNCH_BURST:
        case ACT_JUMP_LAUNCH:
            NavJumpLaunchAction(fighter, a);
            break;
        case ACT_AIRBORNE:
            NavAirborneAction(fighter, a);
            break;
        case ACT_LAND:
            NavLandAction(fighter, a);
            break;
        case ACT_DASH:
            NavDashAction(fighter, a);
            break;
        case ACT_DASH_STOP:
            NavDashStopAction(fighter, a);
            break;
        case ACT_BACKDASH:
            NavBackdashAction(fighter, a);
            break;
        case ACT_AIR_DASH_FORWARD:
        case ACT_AIR_DASH_BACK:
        case ACT_AIR_DASH_FALL:
        case ACT_THROWN:
            NoOp();
            break;
        case ACT_GUARD_STAND:
            NavGuardStandAction(fighter, a);
            break;
        case ACT_GUARD_STAND_STUN:
            NavGuardStandStunAction(fighter, a);
            break;
        case ACT_GUARD_CROUCH:
            NavGuardCrouchAction(fighter, a);
            break;
        case ACT_GUARD_CROUCH_STUN:
            NavGuardCrouchStunAction(fighter, a);
            break;
        case ACT_GUARD_AIR:
            NavGuardAirAction(battle, fighter, a);
            break;
        case ACT_GUARD_AIR_STUN:
            NavGuardAirStunAction(fighter, a);
            break;
        case ACT_HIT_STUN:
            NavHitStunAction(fighter, a);
            break;
        case ACT_LAUNCHED:
        case ACT_LAUNCHED_TECH_A:
        case ACT_LAUNCHED_TECH_B:
        case ACT_LAUNCHED_RECOVER_FORWARD:
        case ACT_LAUNCHED_RECOVER_BACK:
        case ACT_LAUNCHED_RECOVER_UP:
        case ACT_LAUNCHED_RECOVER_NEUTRAL:
            NavLaunchedAction(battle, fighter, a);
            break;
        case ACT_KNOCKDOWN:
            NavKnockdownAction(fighter, a);
            break;
        case ACT_AIR_RECOVER_UP:
        case ACT_AIR_RECOVER_FORWARD:
        case ACT_AIR_RECOVER_BACK:
        case ACT_AIR_RECOVER_NEUTRAL:
            NavAirRecoverAction(battle, fighter, a);
            break;
        case ACT_TECH_A:
            NavTechAAction(fighter, a);
            break;
        case ACT_TECH_B:
            NavTechBAction(fighter, a);
            break;
        case ACT_THROW_ESCAPE:
            NavThrowEscapeAction(battle, fighter, a);
            break;
        case ACT_STAND_A:
            NavStandAAction(fighter, a);
            break;
        case ACT_STAND_B:
            NavStandBAction(fighter, a);
            break;
        case ACT_STAND_C:
        case ACT_STAND_C_DIR:
            NavStandCAction(fighter, a);
            break;
        case ACT_CROUCH_A:
            NavCrouchAAction(fighter, a);
            break;
        case ACT_CROUCH_B:
            NavCrouchBAction(fighter, a);
            break;
        case ACT_CROUCH_C:
            NavCrouchCAction(fighter, a);
            break;
        case ACT_AIR_A:
            NavAirAAction(fighter, a);
            break;
        case ACT_AIR_B:
            NavAirBAction(fighter, a);
            break;
        case ACT_AIR_C:
            NavAirCAction(fighter, a);
            break;
        case ACT_DASH_A:
            NavDashAAction(fighter, a);
            break;
        case ACT_DASH_B:
            NavDashBAction(fighter, a);
            break;
        case ACT_DASH_C:
            NavDashCAction(fighter, a);
            break;
        case ACT_COMMAND_NORMAL_1:
            NavCommandNormal1Action(fighter, a);
            break;
        case ACT_THROW:
            NavThrowAction(fighter, a);
            break;
        case ACT_SPECIAL1_LIGHT:
            NavSpecial1LightAction(fighter, a);
            break;
        case ACT_SPECIAL1_HEAVY:
            NavSpecial1HeavyAction(fighter, a);
            break;
        case ACT_SPECIAL1_GAUGE:
            NavSpecial1GaugeAction(fighter, a);
            break;
        case ACT_SPECIAL2_LIGHT:
            NavSpecial2LightAction(fighter, a);
            break;
        case ACT_SPECIAL2_HEAVY:
            NavSpecial2HeavyAction(fighter, a);
            break;
        case ACT_SPECIAL2_GAUGE:
            NavSpecial2GaugeAction(fighter, a);
            break;
        case ACT_SPECIAL3_LIGHT:
            NavSpecial3LightAction(fighter, a);
            break;
        case ACT_SPECIAL3_HEAVY:
            NavSpecial3HeavyAction(fighter, a);
            break;
        case ACT_SPECIAL3_GAUGE:
            NavSpecial3GaugeAction(fighter, a);
            break;
        case ACT_SUPER:
            NavSuperAction(fighter, a);
            break;
        case ACT_BURST:
            NavBurstAction(fighter, a);
            break;
        case ACT_BURST_AIR:
            NavBurstAirAction(fighter, a);
            break;
        case ACT_D_SPECIAL:
            NavDSpecialAction(fighter, a);
            break;
        case ACT_D_SPECIAL_FOLLOW:
            NavDSpecialFollowAction(fighter, a);
            break;
        case ACT_WIN_POSE:
            NavWinPoseAction(fighter, a);
            break;
        case ACT_EVADE_FORWARD:
            NavEvadeForwardAction(fighter, a);
            break;
        case ACT_EVADE_BACK:
            NavEvadeBackAction(fighter, a);
            break;
        case ACT_EVADE_AIR:
            NavEvadeAirAction(fighter, a);
            break;
        case ACT_GUARD_CANCEL_FORWARD:
            NavGuardCancelForwardAction(fighter, a);
            break;
        case ACT_GUARD_CANCEL_BACK:
            NavGuardCancelBackAction(fighter, a);
            break;
        case ACT_GUARD_CANCEL_AIR:
            NavGuardCancelAirAction(fighter, a);
            break;
        case ACT_COMMAND_NORMAL_2:
        case ACT_COMMAND_NORMAL_3:
            ActionNotAllowed();
            break;
        default:
            FatalCheck(1);
            break;
    }
}

void NavObjectScript(BattleRecord* battle, Fighter* owner, BattleObject* object) {
    switch (object->action) {
        case NAV_ITEM_THROWN_LIGHT:
        case NAV_ITEM_THROWN_HEAVY:
        case NAV_ITEM_THROWN_GAUGE:
        case NAV_ITEM_TOSSED:
            NavFlyingItem(owner, object);
            break;
        case NAV_ITEM_DROPPED:
            NavDroppedItem(owner, object);
            break;
        case NAV_ITEM_LYING:
            NavLyingItem(owner, object);
            break;
        case NAV_FIGURE_APPEARING:
            NavFigureAppearing(owner, object);
            break;
        case NAV_FIGURE_PRESENT:
            NavFigurePresent(owner, object);
            break;
        case NAV_FIGURE_FADING:
            NavFigureFading(owner, object);
            break;

        default:
            FatalCheck(1);
            break;
    }
}
