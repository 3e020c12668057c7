// Wep's hook group: its slots, events and actions reach the routines wep and zor share, through
// wep's own where each fighter has a routine of its own. Wep fights only under the computer's control.
#include "fighters/wep/wep.h"

namespace {

constexpr uint16_t WEP_GAUGE_PER_RUN = 5;

constexpr ZorWepRoutines ROUTINES = {
    .intro = WepIntro,
    .stand = WepStand,
    .walkForward = WepWalkForward,
    .walkBack = WepWalkBack,
    .crouchDown = WepCrouchDown,
    .standUp = WepStandUp,
    .jumpLaunch = WepJumpLaunch,
    .airborne = WepAirborne,
    .land = WepLand,
    .dash = WepDash,
    .dashStop = WepDashStop,
    .backdash = WepBackdash,
    .airDash = WepAirDash,
    .airDashFall = WepAirDashFall,
    .backDefend = {WepBackDefendStand, WepBackDefendCrouch, WepBackDefendAir},
    .guardActions = {WepGuardStandAction, WepGuardCrouchAction, WepGuardAirAction},
    .guardStuns = {WepGuardStandStun, WepGuardCrouchStun, WepGuardAirStun},
    .hitStun = WepHitStun,
    .launched = WepLaunched,
    .knockdown = WepKnockdown,
    .airRecover = WepAirRecover,
    .techA = WepTechA,
    .techB = WepTechB,
    .throwEscape = WepThrowEscape,
    .standA = WepStandA,
    .standB = WepStandB,
    .standC = WepStandC,
    .crouchA = WepCrouchA,
    .crouchB = WepCrouchB,
    .crouchC = WepCrouchC,
    .airA = WepAirA,
    .airB = WepAirB,
    .airC = WepAirC,
    .dashA = WepDashA,
    .dashB = WepDashB,
    .dashC = WepDashC,
    .forwardA = WepForwardA,
    .dashStopC = WepDashStopC,
    .forwardC = WepForwardC,
    .throwAction = WepThrowAction,
    .airThrowAction = WepAirThrowAction,
    .specials = {WepSpecial1Light, WepSpecial1LightAir, WepSpecial1Heavy, WepSpecial1HeavyAir,
                 WepSpecial1Gauge, WepSpecial1GaugeAir, WepSpecial2Light, WepSpecial2LightAir,
                 WepSpecial2Heavy, WepSpecial2HeavyAir, WepSpecial2Gauge, WepSpecial2GaugeAir,
                 WepSpecial3Light, WepSpecial3LightAir, WepSpecial3Heavy, WepSpecial3HeavyAir,
                 WepSpecial3Gauge, WepSpecial3GaugeAir},
    .super = WepSuper,
    .burstAir = WepBurstAir,
    .dSpecial = WepDSpecial,
    .dSpecialFollow = WepDSpecialFollow,
    .winPose = WepWinPose,
};

constexpr ZorWepEvents EVENTS = {
    .backDefend = {WepBackDefendStandReaction, WepBackDefendCrouchReaction, WepBackDefendAirReaction},
    .hit = WepHitReaction,
    .launch = WepLaunchReaction,
    .superGrab = WepSuperGrabReaction,
};

}  // namespace

void WepCommandHook(BattleRecord* battle, Fighter* fighter, int32_t slot, CommandProposal* proposal) {
    ZorWepCommandSlot(battle, fighter, slot, proposal, WepSuperCommand);
}

void WepEventHook(BattleRecord* battle, Fighter* fighter, int32_t event, uint8_t flag) {
    ZorWepEvent(fighter, event, flag, EVENTS);
}

void WepActionStartHook(BattleRecord* battle, Fighter* fighter, ActionBlock* action) {
    ZorWepActionStart(fighter, action);
}

void WepActionRunHook(BattleRecord* battle, Fighter* fighter) {
    FatalCheck(fighter->slot->cpuControlled == 0);
    AddSuperGauge(fighter, WEP_GAUGE_PER_RUN);
    ZorWepRunAction(fighter, ROUTINES);
}
