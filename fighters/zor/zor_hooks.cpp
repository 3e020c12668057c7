// Zor's hook group: its slots, events and actions reach the routines zor and wep share, through
// zor's own where each fighter has a routine of its own.
#include "fighters/zor/zor.h"

namespace {

constexpr ZorWepRoutines ROUTINES = {
    .intro = ZorIntro,
    .stand = ZorStand,
    .walkForward = ZorWalkForward,
    .walkBack = ZorWalkBack,
    .crouchDown = ZorCrouchDown,
    .standUp = ZorStandUp,
    .jumpLaunch = ZorJumpLaunch,
    .airborne = ZorAirborne,
    .land = ZorLand,
    .dash = ZorDash,
    .dashStop = ZorDashStop,
    .backdash = ZorBackdash,
    .airDash = ZorAirDash,
    .airDashFall = ZorAirDashFall,
    .backDefend = {ZorBackDefendStand, ZorBackDefendCrouch, ZorBackDefendAir},
    .guardActions = {ZorGuardStandAction, ZorGuardCrouchAction, ZorGuardAirAction},
    .guardStuns = {ZorGuardStandStun, ZorGuardCrouchStun, ZorGuardAirStun},
    .hitStun = ZorHitStun,
    .launched = ZorLaunched,
    .knockdown = ZorKnockdown,
    .airRecover = ZorAirRecover,
    .techA = ZorTechA,
    .techB = ZorTechB,
    .throwEscape = ZorThrowEscape,
    .standA = ZorStandA,
    .standB = ZorStandB,
    .standC = ZorStandC,
    .crouchA = ZorCrouchA,
    .crouchB = ZorCrouchB,
    .crouchC = ZorCrouchC,
    .airA = ZorAirA,
    .airB = ZorAirB,
    .airC = ZorAirC,
    .dashA = ZorDashA,
    .dashB = ZorDashB,
    .dashC = ZorDashC,
    .forwardA = ZorForwardA,
    .dashStopC = ZorDashStopC,
    .forwardC = ZorForwardC,
    .throwAction = ZorThrowAction,
    .airThrowAction = ZorAirThrowAction,
    .specials = {ZorSpecial1Light, ZorSpecial1LightAir, ZorSpecial1Heavy, ZorSpecial1HeavyAir,
                 ZorSpecial1Gauge, ZorSpecial1GaugeAir, ZorSpecial2Light, ZorSpecial2LightAir,
                 ZorSpecial2Heavy, ZorSpecial2HeavyAir, ZorSpecial2Gauge, ZorSpecial2GaugeAir,
                 ZorSpecial3Light, ZorSpecial3LightAir, ZorSpecial3Heavy, ZorSpecial3HeavyAir,
                 ZorSpecial3Gauge, ZorSpecial3GaugeAir},
    .super = ZorSuper,
    .burstAir = ZorBurstAir,
    .dSpecial = ZorDSpecial,
    .dSpecialFollow = ZorDSpecialFollow,
    .winPose = ZorWinPose,
};

constexpr ZorWepEvents EVENTS = {
    .backDefend = {ZorBackDefendStandReaction, ZorBackDefendCrouchReaction, ZorBackDefendAirReaction},
    .hit = ZorHitReaction,
    .launch = ZorLaunchReaction,
    .superGrab = ZorSuperGrabReaction,
};

}  // namespace

void ZorCommandHook(BattleRecord* battle, Fighter* fighter, int32_t slot, CommandProposal* proposal) {
    ZorWepCommandSlot(battle, fighter, slot, proposal, ZorSuperCommand);
}

void ZorEventHook(BattleRecord* battle, Fighter* fighter, int32_t event, uint8_t flag) {
    ZorWepEvent(fighter, event, flag, EVENTS);
}

void ZorActionStartHook(BattleRecord* battle, Fighter* fighter, ActionBlock* action) {
    ZorWepActionStart(fighter, action);
}

void ZorActionRunHook(BattleRecord* battle, Fighter* fighter) {
    ZorWepRunAction(fighter, ROUTINES);
}
