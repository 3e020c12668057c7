// Dov's hook group: the switches that take the engine's slot, event and action ids to dov's
// routines, and its object script. An id no case handles is an internal error.
#include "fighters/dov/dov.h"
#include "fighters/families/evade/evade_family.h"

namespace {

// The super's still image (object 17): fades in over 64 runs, then stays until its 212th.
constexpr int32_t OBJECT_SUPER_STILL = 17;
constexpr int32_t STILL_FADE_RUNS = 64;
constexpr int32_t STILL_LIFE_RUNS = 212;

void SuperStill(BattleObject* object) {
    int32_t& runs = object->locals[0];
    const bool fading = runs < STILL_FADE_RUNS;
    SetObjectSprite(object, 316, 1, 0, fading ? 1 : 0, static_cast<uint8_t>(fading ? 4 * runs : 255), 100,
                    323);
    runs += 1;
    if (runs >= STILL_LIFE_RUNS) ReleaseObject(object);
}

}  // namespace

void DovCommandHook(BattleRecord* battle, Fighter* fighter, int32_t slot, CommandProposal* proposal) {
    switch (static_cast<int8_t>(slot)) {
        case CMD_MOVE:
            DovMoveCommand(battle, fighter, proposal);
            break;
        case CMD_JUMP:
            DovJumpCommand(battle, fighter, proposal);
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
            DovAirBChainCommand(fighter, proposal);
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
            CmdNeutralD(fighter, proposal);
            break;
        case CMD_SPECIAL:
            DovSpecialCommand(fighter, proposal);
            break;
        case CMD_GAUGE_SPECIAL:
            DovGaugeSpecialCommand(fighter, proposal);
            break;
        case CMD_SUPER:
            DovSuperCommand(fighter, proposal);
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

void DovEventHook(BattleRecord* battle, Fighter* fighter, int32_t event, uint8_t flag) {
    if (event >= EVT_HIT_0 && event <= EVT_HIT_5) {
        DovHitReaction(fighter, event, flag);
        return;
    }
    if (event >= EVT_LAUNCH_0 && event <= EVT_LAUNCH_16) {
        DovLaunchReaction(fighter, event, flag);
        return;
    }
    switch (event) {
        case EVT_GUARD_STAND:
            DovGuardStandReaction(fighter, flag);
            break;
        case EVT_GUARD_CROUCH:
            DovGuardCrouchReaction(fighter, flag);
            break;
        case EVT_GUARD_AIR:
            DovGuardAirReaction(fighter, flag);
            break;
        case EVT_THROW:
            DovThrowReaction(fighter);
            break;
        case EVT_THROW_CLASH:
            DovThrowClashReaction(fighter);
            break;
        case EVT_GRAB_45:
            DovGrab45Reaction(fighter);
            break;
        case EVT_GRAB_46:
            DovGrab46Reaction(fighter);
            break;
        case EVT_GRAB_47:
            DovGrab47Reaction(fighter);
            break;
        case EVT_GRAB_50:
            DovGrab50Reaction(fighter);
            break;
        case EVT_GRAB_51:
            DovGrab51Reaction(fighter);
            break;
        default:
            FatalCheck(1);
            break;
    }
}

void DovActionStartHook(BattleRecord* battle, Fighter* fighter, ActionBlock* action) {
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

void DovActionRunHook(BattleRecord* battle, Fighter* fighter) {
    ActionBlock* a = &fighter->action;
    switch (a->current) {
        case ACT_INTRO:
            DovIntroAction(fighter, a);
            break;
        case ACT_STAND:
            DovStandAction(fighter, a);
            break;
        case ACT_TURN:
            DovTurnAction(fighter, a);
            break;
        case ACT_WALK_FORWARD:
            DovWalkForwardAction(fighter, a);
            break;
        case ACT_WALK_BACK:
            DovWalkBackAction(fighter, a);
            break;
        case ACT_CROUCH_DOWN:
            DovCrouchDownAction(fighter, a);
            break;
        case ACT_CROUCH:
            DovCrouchAction(fighter, a);
            break;
        case ACT_STAND_UP:
            DovStandUpAction(fighter, a);
            break;
        case ACT_CROUCH_TURN:
            DovCrouchTurnAction(fighter, a);
            break;
        case ACT_JUMP_START_UP:
        case ACT_JUMP_START_FORWARD:
        case ACT_JUMP_START_BACK:
            DovJumpStartAction(fighter, a);
            break;
        case ACT_AIR_JUMP_UP:
        case ACT_AIR_JUMP_FORWARD:
        case ACT_AIR_JUMP_BACK:
        case ACT_LAUNCH_16:
        case ACT_LAUNCH_BURST:
        case ACT_JUMP_LAUNCH:
            DovJumpLaunchAction(fighter, a);
            break;
        case ACT_AIRBORNE:
            DovAirborneAction(fighter, a);
            break;
        case ACT_LAND:
            DovLandAction(fighter, a);
            break;
        case ACT_DASH:
            DovDashAction(fighter, a);
            break;
        case ACT_DASH_STOP:
            DovDashStopAction(fighter, a);
            break;
        case ACT_BACKDASH:
            DovBackdashAction(fighter, a);
            break;
        case ACT_AIR_DASH_FORWARD:
        case ACT_AIR_DASH_BACK:
            DovAirDashAction(fighter, a);
            break;
        case ACT_AIR_DASH_FALL:
        case ACT_THROWN:
            NoOp();
            break;
        case ACT_EVADE_FORWARD:
            DovEvadeForwardAction(fighter, a);
            break;
        case ACT_EVADE_BACK:
            DovEvadeBackAction(fighter, a);
            break;
        case ACT_EVADE_AIR:
            DovEvadeAirAction(fighter, a);
            break;
        case ACT_GUARD_CANCEL_FORWARD:
            DovGuardCancelForwardAction(fighter, a);
            break;
        case ACT_GUARD_CANCEL_BACK:
            DovGuardCancelBackAction(fighter, a);
            break;
        case ACT_GUARD_CANCEL_AIR:
            DovGuardCancelAirAction(fighter, a);
            break;
        case ACT_GUARD_STAND:
            DovGuardStandAction(fighter, a);
            break;
        case ACT_GUARD_STAND_STUN:
            DovGuardStandStunAction(fighter, a);
            break;
        case ACT_GUARD_CROUCH:
            DovGuardCrouchAction(fighter, a);
            break;
        case ACT_GUARD_CROUCH_STUN:
            DovGuardCrouchStunAction(fighter, a);
            break;
        case ACT_GUARD_AIR:
            DovGuardAirAction(battle, fighter, a);
            break;
        case ACT_GUARD_AIR_STUN:
            DovGuardAirStunAction(fighter, a);
            break;
        case ACT_HIT_STUN:
            DovHitStunAction(fighter, a);
            break;
        case ACT_LAUNCHED:
        case ACT_LAUNCHED_TECH_A:
        case ACT_LAUNCHED_TECH_B:
        case ACT_LAUNCHED_RECOVER_FORWARD:
        case ACT_LAUNCHED_RECOVER_BACK:
        case ACT_LAUNCHED_RECOVER_UP:
        case ACT_LAUNCHED_RECOVER_NEUTRAL:
            DovLaunchedAction(battle, fighter, a);
            break;
        case ACT_KNOCKDOWN:
            DovKnockdownAction(fighter, a);
            break;
        case ACT_AIR_RECOVER_UP:
        case ACT_AIR_RECOVER_FORWARD:
        case ACT_AIR_RECOVER_BACK:
        case ACT_AIR_RECOVER_NEUTRAL:
            DovAirRecoverAction(battle, fighter, a);
            break;
        case ACT_TECH_A:
            DovTechAAction(fighter, a);
            break;
        case ACT_TECH_B:
            DovTechBAction(fighter, a);
            break;
        case ACT_THROW_ESCAPE:
            DovThrowEscapeAction(battle, fighter, a);
            break;
        case ACT_STAND_A:
            DovStandAAction(fighter, a);
            break;
        case ACT_STAND_B:
            DovStandBAction(fighter, a);
            break;
        case ACT_STAND_C:
        case ACT_STAND_C_DIR:
            DovStandCAction(fighter, a);
            break;
        case ACT_CROUCH_A:
            DovCrouchAAction(fighter, a);
            break;
        case ACT_CROUCH_B:
            DovCrouchBAction(fighter, a);
            break;
        case ACT_CROUCH_C:
            DovCrouchCAction(fighter, a);
            break;
        case ACT_AIR_A:
            DovAirAAction(fighter, a);
            break;
        case ACT_AIR_B:
            DovAirBAction(fighter, a);
            break;
        case ACT_AIR_C:
            DovAirCAction(fighter, a);
            break;
        case ACT_DASH_A:
            DovDashAAction(fighter, a);
            break;
        case ACT_DASH_B:
            DovDashBAction(fighter, a);
            break;
        case ACT_DASH_C:
            DovDashCAction(fighter, a);
            break;
        case ACT_COMMAND_NORMAL_1:
            DovCommandNormal1Action(fighter, a);
            break;
        case ACT_THROW:
            DovThrowAction(fighter, a);
            break;
        case ACT_SPECIAL1_LIGHT:
            DovSpecial1LightAction(fighter, a);
            break;
        case ACT_SPECIAL1_HEAVY:
            DovSpecial1HeavyAction(fighter, a);
            break;
        case ACT_SPECIAL1_GAUGE:
            DovSpecial1GaugeAction(fighter, a);
            break;
        case ACT_SPECIAL2_LIGHT:
            DovSpecial2LightAction(fighter, a);
            break;
        case ACT_SPECIAL2_HEAVY:
            DovSpecial2HeavyAction(fighter, a);
            break;
        case ACT_SPECIAL2_GAUGE:
            DovSpecial2GaugeAction(fighter, a);
            break;
        case ACT_SPECIAL3_LIGHT:
            DovSpecial3LightAction(fighter, a);
            break;
        case ACT_SPECIAL3_HEAVY:
            DovSpecial3HeavyAction(fighter, a);
            break;
        case ACT_SPECIAL3_GAUGE:
            DovSpecial3GaugeAction(fighter, a);
            break;
        case ACT_SUPER:
            DovSuperAction(fighter, a);
            break;
        case ACT_BURST:
            DovBurstAction(fighter, a);
            break;
        case ACT_BURST_AIR:
            DovBurstAirAction(fighter, a);
            break;
        case ACT_D_SPECIAL:
            DovDSpecialAction(fighter, a);
            break;
        case ACT_D_SPECIAL_FOLLOW:
            DovDSpecialFollowAction(fighter, a);
            break;
        case ACT_WIN_POSE:
            DovWinPoseAction(fighter, a);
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

void DovObjectScript(BattleRecord* battle, Fighter* owner, BattleObject* object) {
    if (object->action != OBJECT_SUPER_STILL) {
        FatalCheck(1);
        return;
    }
    SuperStill(object);
}
