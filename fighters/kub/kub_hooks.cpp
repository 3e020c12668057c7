// kub's hook group: the switches that take the engine's slot, event and action ids to kub's
// routines. An id no case handles is an internal error. Slot 12 shares kub's data but none of
// this: the engine never calls these hooks for it.
#include "fighters/families/tap_defence/tap_defence_family.h"
#include "fighters/kub/kub.h"

namespace {

// Slot 11 checks nothing.
constexpr FamilyCommandChecks KUB_CHECKS = {
    .buttonC = CmdButtonC,
    .commandNormals = {KubForwardBCommand, KubDownForwardBCommand, KubAirDownCCommand, nullptr},
    .dSpecial = KubDSpecialCommand,
    .special = KubSpecialCommand,
    .gaugeSpecial = KubGaugeSpecialCommand,
    .super = KubSuperCommand,
};

}  // namespace

void KubCommandHook(BattleRecord* battle, Fighter* fighter, int32_t slot, CommandProposal* proposal) {
    FamilyCommandHook(battle, fighter, slot, proposal, KUB_CHECKS);
}

void KubEventHook(BattleRecord* battle, Fighter* fighter, int32_t event, uint8_t flag) {
    if (event >= EVT_HIT_0 && event <= EVT_HIT_5) {
        KubHitReaction(fighter, event, flag);
        return;
    }
    if (event >= EVT_LAUNCH_0 && event <= EVT_LAUNCH_16) {
        KubLaunchReaction(fighter, event, flag);
        return;
    }
    switch (event) {
        case EVT_TAP_DEFEND_STAND:
            KubTapDefendStandReaction(fighter);
            break;
        case EVT_TAP_DEFEND_CROUCH:
            KubTapDefendCrouchReaction(fighter);
            break;
        case EVT_TAP_DEFEND_AIR:
            KubTapDefendAirReaction(fighter);
            break;
        case EVT_GUARD_STAND:
            KubGuardStandReaction(fighter, flag);
            break;
        case EVT_GUARD_CROUCH:
            KubGuardCrouchReaction(fighter, flag);
            break;
        case EVT_GUARD_AIR:
            KubGuardAirReaction(fighter, flag);
            break;
        case EVT_THROW:
            KubThrowConnect(fighter);
            break;
        case EVT_THROW_CLASH:
            KubThrowClashReaction(fighter);
            break;
        default:  // kub has no air throw and no grabs
            FatalCheck(1);
            break;
    }
}

void KubActionStartHook(BattleRecord* battle, Fighter* fighter, ActionBlock* action) {
    const int32_t id = action->current;
    const bool evenSpecial = id >= 96 && id <= 114 && id % 2 == 0;
    if (id < 1 || id >= ACTION_ID_LIMIT || (id >= 27 && id <= 32) || id == ACT_AIR_C_DIR ||
        id == ACT_AIR_THROW || evenSpecial) {
        FatalCheck(1);
        return;
    }
    // Each special family runs one routine and tells its versions by the variant.
    switch (id) {
        case ACT_SPECIAL1_LIGHT:
        case ACT_SPECIAL2_LIGHT:
        case ACT_SPECIAL3_LIGHT:
            action->variant = 1;
            break;
        case ACT_SPECIAL1_HEAVY:
        case ACT_SPECIAL2_HEAVY:
        case ACT_SPECIAL3_HEAVY:
            action->variant = 2;
            break;
        case ACT_SPECIAL1_GAUGE:
        case ACT_SPECIAL2_GAUGE:
        case ACT_SPECIAL3_GAUGE:
            action->variant = 3;
            break;
        default:
            SetCommonStartVariant(action);
            break;
    }
}

void KubActionRunHook(BattleRecord* battle, Fighter* fighter) {
    ActionBlock* a = &fighter->action;
    switch (a->current) {
        case ACT_INTRO:
            KubIntro(fighter, a);
            break;
        case ACT_STAND:
            KubStand(fighter, a);
            break;
        case ACT_TURN:
            KubTurn(fighter, a);
            break;
        case ACT_WALK_FORWARD:
            KubWalkForward(fighter, a);
            break;
        case ACT_WALK_BACK:
            KubWalkBack(fighter, a);
            break;
        case ACT_CROUCH_DOWN:
            KubCrouchDown(fighter, a);
            break;
        case ACT_CROUCH:
            KubCrouch(fighter, a);
            break;
        case ACT_STAND_UP:
            KubStandUp(fighter, a);
            break;
        case ACT_CROUCH_TURN:
            KubCrouchTurn(fighter, a);
            break;
        case ACT_JUMP_START_UP:
        case ACT_JUMP_START_FORWARD:
        case ACT_JUMP_START_BACK:
            KubJumpStart(fighter, a);
            break;
        case ACT_AIR_JUMP_UP:
        case ACT_AIR_JUMP_FORWARD:
        case ACT_AIR_JUMP_BACK:
        case ACT_LAUNCH_16:
        case ACT_LAUNCH_BURST:
        case ACT_JUMP_LAUNCH:
            KubJumpLaunch(fighter, a);
            break;
        case ACT_AIRBORNE:
            KubAirborne(fighter, a);
            break;
        case ACT_LAND:
            KubLand(fighter, a);
            break;
        case ACT_DASH:
            KubDash(fighter, a);
            break;
        case ACT_DASH_STOP:
            KubDashStop(fighter, a);
            break;
        case ACT_BACKDASH:
            KubBackdash(fighter, a);
            break;
        case ACT_AIR_DASH_FORWARD:
        case ACT_AIR_DASH_BACK:
            KubAirDash(fighter, a);
            break;
        case ACT_AIR_DASH_FALL:
            KubAirDashFall(fighter, a);
            break;
        case ACT_TAP_DEFEND_STAND:
            KubTapDefendStand(fighter, a);
            break;
        case ACT_TAP_DEFEND_CROUCH:
            KubTapDefendCrouch(fighter, a);
            break;
        case ACT_TAP_DEFEND_AIR:
            KubTapDefendAir(fighter, a);
            break;
        case ACT_GUARD_STAND:
            KubGuardStand(fighter, a);
            break;
        case ACT_GUARD_STAND_STUN:
            KubGuardStandStun(fighter, a);
            break;
        case ACT_GUARD_CROUCH:
            KubGuardCrouch(fighter, a);
            break;
        case ACT_GUARD_CROUCH_STUN:
            KubGuardCrouchStun(fighter, a);
            break;
        case ACT_GUARD_AIR:
            KubGuardAir(fighter, a);
            break;
        case ACT_GUARD_AIR_STUN:
            KubGuardAirStun(fighter, a);
            break;
        case ACT_HIT_STUN:
            KubHitStun(fighter, a);
            break;
        case ACT_LAUNCHED:
        case ACT_LAUNCHED_TECH_A:
        case ACT_LAUNCHED_TECH_B:
        case ACT_LAUNCHED_RECOVER_FORWARD:
        case ACT_LAUNCHED_RECOVER_BACK:
        case ACT_LAUNCHED_RECOVER_UP:
        case ACT_LAUNCHED_RECOVER_NEUTRAL:
            KubLaunched(fighter, a);
            break;
        case ACT_KNOCKDOWN:
            KubKnockdown(fighter, a);
            break;
        case ACT_AIR_RECOVER_UP:
        case ACT_AIR_RECOVER_FORWARD:
        case ACT_AIR_RECOVER_BACK:
        case ACT_AIR_RECOVER_NEUTRAL:
            KubAirRecover(fighter, a);
            break;
        case ACT_TECH_A:
            KubTechA(fighter, a);
            break;
        case ACT_TECH_B:
            KubTechB(fighter, a);
            break;
        case ACT_THROWN:
            NoOp();  // the thrower moves the victim
            break;
        case ACT_THROW_ESCAPE:
            KubThrowEscape(fighter, a);
            break;
        case ACT_STAND_A:
            KubStandA(fighter, a);
            break;
        case ACT_STAND_B:
            KubStandB(fighter, a);
            break;
        case ACT_STAND_C:
        case ACT_STAND_C_DIR:
            KubStandC(fighter, a);
            break;
        case ACT_CROUCH_A:
            KubCrouchA(fighter, a);
            break;
        case ACT_CROUCH_B:
            KubCrouchB(fighter, a);
            break;
        case ACT_CROUCH_C:
            KubCrouchC(fighter, a);
            break;
        case ACT_AIR_A:
            KubAirA(fighter, a);
            break;
        case ACT_AIR_B:
            KubAirB(fighter, a);
            break;
        case ACT_AIR_C:
            KubAirC(fighter, a);
            break;
        case ACT_DASH_A:
            KubDashA(fighter, a);
            break;
        case ACT_DASH_B:
            KubDashB(fighter, a);
            break;
        case ACT_DASH_C:
            KubDashC(fighter, a);
            break;
        case ACT_COMMAND_NORMAL_1:
            KubForwardB(fighter, a);
            break;
        case ACT_COMMAND_NORMAL_2:
            KubDownForwardB(fighter, a);
            break;
        case ACT_COMMAND_NORMAL_3:
            KubAirDownC(fighter, a);
            break;
        case ACT_THROW:
            KubThrow(fighter, a);
            break;
        case ACT_SPECIAL1_LIGHT:
            KubSpecial1Light(battle, fighter, a);
            break;
        case ACT_SPECIAL1_HEAVY:
            KubSpecial1Heavy(battle, fighter, a);
            break;
        case ACT_SPECIAL1_GAUGE:
            KubSpecial1Gauge(battle, fighter, a);
            break;
        case ACT_SPECIAL2_LIGHT:
        case ACT_SPECIAL2_HEAVY:
        case ACT_SPECIAL2_GAUGE:
            KubSpecial2(fighter, a);
            break;
        case ACT_SPECIAL3_LIGHT:
        case ACT_SPECIAL3_HEAVY:
        case ACT_SPECIAL3_GAUGE:
            KubSpecial3(fighter, a);
            break;
        case ACT_SUPER:
            KubSuper(fighter, a);
            break;
        case ACT_BURST:
            KubBurst(fighter, a);
            break;
        case ACT_BURST_AIR:
            KubAirBurst(fighter, a);
            break;
        case ACT_D_SPECIAL:
            KubDSpecial(fighter, a);
            break;
        case ACT_D_SPECIAL_FOLLOW:
            KubDSpecialFollow(fighter, a);
            break;
        case ACT_WIN_POSE:
            KubWinPose(fighter, a);
            break;
        default:  // 0, 27-32, 36-51, 85, 92, 94, the even ids 96-114 and ids above 119
            FatalCheck(1);
            break;
    }
}
