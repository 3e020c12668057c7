// Pim's hook group: the switches that take the engine's slot, event and action ids to pim's
// routines. An id no case handles is an internal error.
#include "fighters/families/tap_defence/tap_defence_family.h"
#include "fighters/pim/pim.h"

namespace {

constexpr FamilyCommandChecks PIM_CHECKS = {
    .buttonC = CmdButtonC,
    .commandNormals = {PimForwardACommand, PimDownForwardCCommand, PimForwardBCommand, PimAirDownBCommand},
    .dSpecial = PimDSpecialCommand,
    .special = PimSpecialCommand,
    .gaugeSpecial = PimGaugeSpecialCommand,
    .super = PimSuperCommand,
};

}  // namespace

void PimCommandHook(BattleRecord* battle, Fighter* fighter, int32_t slot, CommandProposal* proposal) {
    FamilyCommandHook(battle, fighter, slot, proposal, PIM_CHECKS);
}

void PimEventHook(BattleRecord* battle, Fighter* fighter, int32_t event, uint8_t flag) {
    if (event >= EVT_HIT_0 && event <= EVT_HIT_5) {
        PimHitReaction(fighter, event, flag);
        return;
    }
    if (event >= EVT_LAUNCH_0 && event <= EVT_LAUNCH_16) {
        PimLaunchReaction(fighter, event, flag);
        return;
    }
    switch (event) {
        case EVT_TAP_DEFEND_STAND:
            PimTapDefendStandReaction(fighter);
            break;
        case EVT_TAP_DEFEND_CROUCH:
            PimTapDefendCrouchReaction(fighter);
            break;
        case EVT_TAP_DEFEND_AIR:
            PimTapDefendAirReaction(fighter);
            break;
        case EVT_GUARD_STAND:
            PimGuardStandReaction(fighter, flag);
            break;
        case EVT_GUARD_CROUCH:
            PimGuardCrouchReaction(fighter, flag);
            break;
        case EVT_GUARD_AIR:
            PimGuardAirReaction(fighter, flag);
            break;
        case EVT_THROW:
            PimThrowReaction(fighter);
            break;
        case EVT_AIR_THROW:
            NoOp();  // pim has no air throw
            break;
        case EVT_THROW_CLASH:
            PimThrowClashReaction(fighter);
            break;
        case EVT_GRAB_48:
            PimGrab48Reaction(fighter);
            break;
        case EVT_GRAB_49:
            PimGrab49Reaction(fighter);
            break;
        case EVT_GRAB_50:
            PimGrab50Reaction(fighter);
            break;
        default:
            FatalCheck(1);
            break;
    }
}

void PimActionStartHook(BattleRecord* battle, Fighter* fighter, ActionBlock* action) {
    const int32_t id = action->current;
    const bool evenSpecial = id >= 96 && id <= 114 && id % 2 == 0;
    if (id < 1 || id >= ACTION_ID_LIMIT || (id >= 27 && id <= 32) || id == ACT_AIR_C_DIR ||
        id == ACT_AIR_THROW || evenSpecial) {
        FatalCheck(1);
        return;
    }
    SetCommonStartVariant(action);
}

void PimActionRunHook(BattleRecord* battle, Fighter* fighter) {
    ActionBlock* a = &fighter->action;
    if (InLaunch(a->current)) {
        PimLaunched(fighter, a);
        return;
    }
    switch (a->current) {
        case ACT_INTRO:
            PimIntro(fighter, a);
            break;
        case ACT_STAND:
            PimStand(fighter, a);
            break;
        case ACT_TURN:
            PimTurn(fighter, a);
            break;
        case ACT_WALK_FORWARD:
            PimWalkForward(fighter, a);
            break;
        case ACT_WALK_BACK:
            PimWalkBack(fighter, a);
            break;
        case ACT_CROUCH_DOWN:
            PimCrouchDown(fighter, a);
            break;
        case ACT_CROUCH:
            PimCrouch(fighter, a);
            break;
        case ACT_STAND_UP:
            PimStandUp(fighter, a);
            break;
        case ACT_CROUCH_TURN:
            PimCrouchTurn(fighter, a);
            break;
        case ACT_JUMP_START_UP:
        case ACT_JUMP_START_FORWARD:
        case ACT_JUMP_START_BACK:
            PimJumpStart(fighter, a);
            break;
        case ACT_AIR_JUMP_UP:
        case ACT_AIR_JUMP_FORWARD:
        case ACT_AIR_JUMP_BACK:
        case ACT_LAUNCH_16:
        case ACT_LAUNCH_BURST:
        case ACT_JUMP_LAUNCH:
            PimJumpLaunch(fighter, a);
            break;
        case ACT_AIRBORNE:
            PimAirborne(fighter, a);
            break;
        case ACT_LAND:
            PimLand(fighter, a);
            break;
        case ACT_DASH:
            PimDash(fighter, a);
            break;
        case ACT_DASH_STOP:
            PimDashStop(fighter, a);
            break;
        case ACT_BACKDASH:
            PimBackdash(fighter, a);
            break;
        case ACT_AIR_DASH_FORWARD:
        case ACT_AIR_DASH_BACK:
        case ACT_AIR_DASH_FALL:
            ActionNotAllowed();
            break;
        case ACT_TAP_DEFEND_STAND:
            PimTapDefendStand(fighter, a);
            break;
        case ACT_TAP_DEFEND_CROUCH:
            PimTapDefendCrouch(fighter, a);
            break;
        case ACT_TAP_DEFEND_AIR:
            PimTapDefendAir(fighter, a);
            break;
        case ACT_GUARD_STAND:
            PimGuardStand(fighter, a);
            break;
        case ACT_GUARD_STAND_STUN:
            PimGuardStandStun(fighter, a);
            break;
        case ACT_GUARD_CROUCH:
            PimGuardCrouch(fighter, a);
            break;
        case ACT_GUARD_CROUCH_STUN:
            PimGuardCrouchStun(fighter, a);
            break;
        case ACT_GUARD_AIR:
            PimGuardAir(fighter, a);
            break;
        case ACT_GUARD_AIR_STUN:
            PimGuardAirStun(fighter, a);
            break;
        case ACT_HIT_STUN:
            PimHitStun(fighter, a);
            break;
        case ACT_KNOCKDOWN:
            PimKnockdown(fighter, a);
            break;
        case ACT_AIR_RECOVER_UP:
        case ACT_AIR_RECOVER_FORWARD:
        case ACT_AIR_RECOVER_BACK:
        case ACT_AIR_RECOVER_NEUTRAL:
            PimAirRecover(fighter, a);
            break;
        case ACT_TECH_A:
            PimTechA(fighter, a);
            break;
        case ACT_TECH_B:
            PimTechB(fighter, a);
            break;
        case ACT_THROWN:
            NoOp();
            break;  // the thrower moves the victim
        case ACT_THROW_ESCAPE:
            PimThrowEscape(fighter, a);
            break;
        case ACT_STAND_A:
            PimStandA(fighter, a);
            break;
        case ACT_STAND_B:
            PimStandB(fighter, a);
            break;
        case ACT_STAND_C:
        case ACT_STAND_C_DIR:
            PimStandC(fighter, a);
            break;
        case ACT_CROUCH_A:
            PimCrouchA(fighter, a);
            break;
        case ACT_CROUCH_B:
            PimCrouchB(fighter, a);
            break;
        case ACT_CROUCH_C:
            PimCrouchC(fighter, a);
            break;
        case ACT_AIR_A:
            PimAirA(fighter, a);
            break;
        case ACT_AIR_B:
            PimAirB(fighter, a);
            break;
        case ACT_AIR_C:
            PimAirC(fighter, a);
            break;
        case ACT_DASH_A:
            PimDashA(fighter, a);
            break;
        case ACT_DASH_B:
            PimDashB(fighter, a);
            break;
        case ACT_DASH_C:
            PimDashC(fighter, a);
            break;
        case ACT_COMMAND_NORMAL_1:
            PimForwardA(fighter, a);
            break;
        case ACT_COMMAND_NORMAL_2:
            PimDownForwardC(fighter, a);
            break;
        case ACT_COMMAND_NORMAL_3:
            PimForwardB(fighter, a);
            break;
        case ACT_COMMAND_NORMAL_4:
            PimAirDownB(fighter, a);
            break;
        case ACT_THROW:
            PimThrow(fighter, a);
            break;
        case ACT_SPECIAL1_LIGHT:
            PimSpecial1Light(fighter, a);
            break;
        case ACT_SPECIAL1_HEAVY:
            PimSpecial1Heavy(fighter, a);
            break;
        case ACT_SPECIAL1_GAUGE:
            PimSpecial1Gauge(fighter, a);
            break;
        case ACT_SPECIAL2_LIGHT:
            PimSpecial2Light(fighter, a);
            break;
        case ACT_SPECIAL2_HEAVY:
            PimSpecial2Heavy(fighter, a);
            break;
        case ACT_SPECIAL2_GAUGE:
            PimSpecial2Gauge(fighter, a);
            break;
        case ACT_SPECIAL3_LIGHT:
            PimSpecial3Light(fighter, a);
            break;
        case ACT_SPECIAL3_HEAVY:
            PimSpecial3Heavy(fighter, a);
            break;
        case ACT_SPECIAL3_GAUGE:
            PimSpecial3Gauge(fighter, a);
            break;
        case ACT_SUPER:
            PimSuper(fighter, a);
            break;
        case ACT_BURST:
            PimBurst(fighter, a);
            break;
        case ACT_BURST_AIR:
            PimBurstAir(fighter, a);
            break;
        case ACT_D_SPECIAL:
            PimDSpecial(fighter, a);
            break;
        case ACT_D_SPECIAL_FOLLOW:
            PimDSpecialFollow(fighter, a);
            break;
        case ACT_WIN_POSE:
            PimWinPose(fighter, a);
            break;
        default:  // 0, 27-32, 36-51, 85, 94, the even ids 96-114 and ids above 119
            FatalCheck(1);
            break;
    }
}
