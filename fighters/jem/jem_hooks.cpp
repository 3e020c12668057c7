// jem's hook group: the switches that take the engine's slot, event and action ids to jem's
// routines. An id no case handles is an internal error. jem has no object script.
#include "fighters/families/tap_defence/tap_defence_family.h"
#include "fighters/jem/jem.h"

namespace {

// Slots 8 to 11 check nothing: jem has no command normals.
constexpr FamilyCommandChecks JEM_CHECKS = {
    .buttonC = CmdButtonCDir,
    .commandNormals = {nullptr, nullptr, nullptr, nullptr},
    .dSpecial = JemDSpecialCommand,
    .special = JemSpecialCommand,
    .gaugeSpecial = JemGaugeSpecialCommand,
    .super = JemSuperCommand,
};

}  // namespace

void JemCommandHook(BattleRecord* battle, Fighter* fighter, int32_t slot, CommandProposal* proposal) {
    FamilyCommandHook(battle, fighter, slot, proposal, JEM_CHECKS);
}

void JemEventHook(BattleRecord* battle, Fighter* fighter, int32_t event, uint8_t flag) {
    if (event >= EVT_HIT_0 && event <= EVT_HIT_5) {
        JemHitReaction(fighter, event, flag);
        return;
    }
    if (event >= EVT_LAUNCH_0 && event <= EVT_LAUNCH_16) {
        JemLaunchReaction(fighter, event, flag);
        return;
    }
    switch (event) {
        case EVT_TAP_DEFEND_STAND:
            JemTapDefendStandReaction(fighter);
            break;
        case EVT_TAP_DEFEND_CROUCH:
            JemTapDefendCrouchReaction(fighter);
            break;
        case EVT_TAP_DEFEND_AIR:
            JemTapDefendAirReaction(fighter);
            break;
        case EVT_GUARD_STAND:
            JemGuardStandReaction(fighter, flag);
            break;
        case EVT_GUARD_CROUCH:
            JemGuardCrouchReaction(fighter, flag);
            break;
        case EVT_GUARD_AIR:
            JemGuardAirReaction(fighter, flag);
            break;
        case EVT_THROW:
            JemThrowConnect(fighter);
            break;
        case EVT_AIR_THROW:
            JemAirThrowConnect(fighter);
            break;
        case EVT_THROW_CLASH:
            JemThrowClashReaction(fighter);
            break;
        case EVT_GRAB_48:
            JemGrabConnectLight(fighter);
            break;
        case EVT_GRAB_49:
            JemGrabConnectHeavy(fighter);
            break;
        case EVT_GRAB_50:
            JemGrabConnectGauge(fighter);
            break;
        case EVT_GRAB_51:
            JemSuperGrabConnect(fighter);
            break;
        default:  // 0-4, 8-12, 42-47 and above 51
            FatalCheck(1);
            break;
    }
}

void JemActionStartHook(BattleRecord* battle, Fighter* fighter, ActionBlock* action) {
    const int32_t id = action->current;
    const bool evenSpecial = id >= 96 && id <= 114 && id % 2 == 0;
    // 85 starts as request B and 94 by its connect.
    if (id < 1 || id >= ACTION_ID_LIMIT || (id >= 27 && id <= 32) || id == ACT_AIR_C_DIR ||
        id == ACT_AIR_THROW || evenSpecial) {
        FatalCheck(1);
        return;
    }
    SetCommonStartVariant(action);
}

// Request B: pim's list and the air C with a direction (85).
void JemActionValidHook(BattleRecord* battle, Fighter* fighter, ActionBlock* action) {
    if (action->current == ACT_AIR_C_DIR) return;
    PimActionValidHook(battle, fighter, action);
}

void JemActionRunHook(BattleRecord* battle, Fighter* fighter) {
    ActionBlock* a = &fighter->action;
    switch (a->current) {
        case ACT_INTRO:
            JemIntro(fighter, a);
            break;
        case ACT_STAND:
            JemStand(fighter, a);
            break;
        case ACT_TURN:
            JemTurn(fighter, a);
            break;
        case ACT_WALK_FORWARD:
            JemWalkForward(fighter, a);
            break;
        case ACT_WALK_BACK:
            JemWalkBack(fighter, a);
            break;
        case ACT_CROUCH_DOWN:
            JemCrouchDown(fighter, a);
            break;
        case ACT_CROUCH:
            JemCrouch(fighter, a);
            break;
        case ACT_STAND_UP:
            JemStandUp(fighter, a);
            break;
        case ACT_CROUCH_TURN:
            JemCrouchTurn(fighter, a);
            break;
        case ACT_JUMP_START_UP:
        case ACT_JUMP_START_FORWARD:
        case ACT_JUMP_START_BACK:
            JemJumpStart(fighter, a);
            break;
        case ACT_AIR_JUMP_UP:
        case ACT_AIR_JUMP_FORWARD:
        case ACT_AIR_JUMP_BACK:
        case ACT_LAUNCH_16:
        case ACT_LAUNCH_BURST:
        case ACT_JUMP_LAUNCH:
            JemJumpLaunch(fighter, a);
            break;
        case ACT_AIRBORNE:
            JemAirborne(fighter, a);
            break;
        case ACT_LAND:
            JemLand(fighter, a);
            break;
        case ACT_DASH:
            JemDash(fighter, a);
            break;
        case ACT_DASH_STOP:
            JemDashStop(fighter, a);
            break;
        case ACT_BACKDASH:
            JemBackdash(fighter, a);
            break;
        case ACT_AIR_DASH_FORWARD:
        case ACT_AIR_DASH_BACK:
        case ACT_AIR_DASH_FALL:
            ActionNotAllowed();  // jem has no air dash
            break;
        case ACT_TAP_DEFEND_STAND:
            JemTapDefendStand(fighter, a);
            break;
        case ACT_TAP_DEFEND_CROUCH:
            JemTapDefendCrouch(fighter, a);
            break;
        case ACT_TAP_DEFEND_AIR:
            JemTapDefendAir(fighter, a);
            break;
        case ACT_GUARD_STAND:
            JemGuardStand(fighter, a);
            break;
        case ACT_GUARD_STAND_STUN:
            JemGuardStandStun(fighter, a);
            break;
        case ACT_GUARD_CROUCH:
            JemGuardCrouch(fighter, a);
            break;
        case ACT_GUARD_CROUCH_STUN:
            JemGuardCrouchStun(fighter, a);
            break;
        case ACT_GUARD_AIR:
            JemGuardAir(fighter, a);
            break;
        case ACT_GUARD_AIR_STUN:
            JemGuardAirStun(fighter, a);
            break;
        case ACT_HIT_STUN:
            JemHitStun(fighter, a);
            break;
        case ACT_LAUNCHED:
        case ACT_LAUNCHED_TECH_A:
        case ACT_LAUNCHED_TECH_B:
        case ACT_LAUNCHED_RECOVER_FORWARD:
        case ACT_LAUNCHED_RECOVER_BACK:
        case ACT_LAUNCHED_RECOVER_UP:
        case ACT_LAUNCHED_RECOVER_NEUTRAL:
            JemLaunched(fighter, a);
            break;
        case ACT_KNOCKDOWN:
            JemKnockdown(fighter, a);
            break;
        case ACT_AIR_RECOVER_UP:
        case ACT_AIR_RECOVER_FORWARD:
        case ACT_AIR_RECOVER_BACK:
        case ACT_AIR_RECOVER_NEUTRAL:
            JemAirRecover(fighter, a);
            break;
        case ACT_TECH_A:
            JemTechA(fighter, a);
            break;
        case ACT_TECH_B:
            JemTechB(fighter, a);
            break;
        case ACT_THROWN:
        case ACT_COMMAND_NORMAL_1:  // 89 to 91 run nothing for jem, as the thrown state
        case ACT_COMMAND_NORMAL_2:
        case ACT_COMMAND_NORMAL_3:
            NoOp();  // the thrower moves the victim
            break;
        case ACT_THROW_ESCAPE:
            JemThrowEscape(fighter, a);
            break;
        case ACT_STAND_A:
            JemStandA(fighter, a);
            break;
        case ACT_STAND_B:
            JemStandB(fighter, a);
            break;
        case ACT_STAND_C:
        case ACT_STAND_C_DIR:
            JemStandC(fighter, a);
            break;
        case ACT_CROUCH_A:
            JemCrouchA(fighter, a);
            break;
        case ACT_CROUCH_B:
            JemCrouchB(fighter, a);
            break;
        case ACT_CROUCH_C:
            JemCrouchC(fighter, a);
            break;
        case ACT_AIR_A:
            JemAirA(fighter, a);
            break;
        case ACT_AIR_B:
            JemAirB(fighter, a);
            break;
        case ACT_AIR_C:
        case ACT_AIR_C_DIR:
            JemAirC(fighter, a);
            break;
        case ACT_DASH_A:
            JemDashA(fighter, a);
            break;
        case ACT_DASH_B:
            JemDashB(fighter, a);
            break;
        case ACT_DASH_C:
            JemDashC(fighter, a);
            break;
        case ACT_THROW:
            JemThrow(fighter, a);
            break;
        case ACT_AIR_THROW:
            JemAirThrow(fighter, a);
            break;
        case ACT_SPECIAL1_LIGHT:
            JemRushStrikeLight(battle, fighter, a);
            break;
        case ACT_SPECIAL1_HEAVY:
            JemRushStrikeHeavy(battle, fighter, a);
            break;
        case ACT_SPECIAL1_GAUGE:
            JemChargeStrike(battle, fighter, a);
            break;
        case ACT_SPECIAL2_LIGHT:
            JemRisingStrikeLight(battle, fighter, a);
            break;
        case ACT_SPECIAL2_HEAVY:
            JemRisingStrikeHeavy(battle, fighter, a);
            break;
        case ACT_SPECIAL2_GAUGE:
            JemCounterStance(battle, fighter, a);
            break;
        case ACT_SPECIAL3_LIGHT:
            JemSpinGrabLight(battle, fighter, a);
            break;
        case ACT_SPECIAL3_HEAVY:
            JemSpinGrabHeavy(battle, fighter, a);
            break;
        case ACT_SPECIAL3_GAUGE:
            JemSpinGrabGauge(battle, fighter, a);
            break;
        case ACT_SUPER:
            JemSuper(battle, fighter, a);
            break;
        case ACT_BURST:
            JemBurst(fighter, a);
            break;
        case ACT_BURST_AIR:
            JemBurstAir(fighter, a);
            break;
        case ACT_D_SPECIAL:
            JemDSpecial(fighter, a);
            break;
        case ACT_D_SPECIAL_FOLLOW:
            JemDSpecialFollow(fighter, a);
            break;
        case ACT_WIN_POSE:
            JemWinPose(fighter, a);
            break;
        default:  // 0, 27-32, 36-51, 92, the even ids 96-114 and ids above 119
            FatalCheck(1);
            break;
    }
}
