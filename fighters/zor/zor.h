// Fighter zor (roster slot 8): its routines as its hook group reaches them. What zor shares with
// wep is in fighters/zor_wep/zor_wep.h; the hooks themselves are declared with every fighter's in
// battle/fighter_hooks.h.
#pragma once

#include "fighters/zor_wep/zor_wep.h"
#include "fighters/zor_wep/zor_wep_specials.h"

// Zor's tables.
extern const ZorWepTable ZOR_TABLE;
extern const ZorWepSpecialTable ZOR_SPECIALS;
extern const ZorWepObjectTable ZOR_OBJECTS;

// Movement and system actions.
void ZorIntro(Fighter* fighter, ActionBlock* action);
void ZorStand(Fighter* fighter, ActionBlock* action);
void ZorWalkForward(Fighter* fighter, ActionBlock* action);
void ZorWalkBack(Fighter* fighter, ActionBlock* action);
void ZorCrouchDown(Fighter* fighter, ActionBlock* action);
void ZorStandUp(Fighter* fighter, ActionBlock* action);
void ZorJumpLaunch(Fighter* fighter, ActionBlock* action);
void ZorAirborne(Fighter* fighter, ActionBlock* action);
void ZorLand(Fighter* fighter, ActionBlock* action);
void ZorDash(Fighter* fighter, ActionBlock* action);
void ZorDashStop(Fighter* fighter, ActionBlock* action);
void ZorBackdash(Fighter* fighter, ActionBlock* action);
void ZorAirDash(Fighter* fighter, ActionBlock* action);
void ZorAirDashFall(Fighter* fighter, ActionBlock* action);
void ZorBackDefendStand(Fighter* fighter, ActionBlock* action);
void ZorBackDefendCrouch(Fighter* fighter, ActionBlock* action);
void ZorBackDefendAir(Fighter* fighter, ActionBlock* action);
void ZorBurstAir(Fighter* fighter, ActionBlock* action);
void ZorDSpecial(Fighter* fighter, ActionBlock* action);
void ZorDSpecialFollow(Fighter* fighter, ActionBlock* action);
void ZorWinPose(Fighter* fighter, ActionBlock* action);

// Normals and throws.
void ZorStandA(Fighter* fighter, ActionBlock* action);
void ZorStandB(Fighter* fighter, ActionBlock* action);
void ZorStandC(Fighter* fighter, ActionBlock* action);
void ZorCrouchA(Fighter* fighter, ActionBlock* action);
void ZorCrouchB(Fighter* fighter, ActionBlock* action);
void ZorCrouchC(Fighter* fighter, ActionBlock* action);
void ZorAirA(Fighter* fighter, ActionBlock* action);
void ZorAirB(Fighter* fighter, ActionBlock* action);
void ZorAirC(Fighter* fighter, ActionBlock* action);
void ZorDashA(Fighter* fighter, ActionBlock* action);
void ZorDashB(Fighter* fighter, ActionBlock* action);
void ZorDashC(Fighter* fighter, ActionBlock* action);
void ZorForwardA(Fighter* fighter, ActionBlock* action);
void ZorDashStopC(Fighter* fighter, ActionBlock* action);
void ZorForwardC(Fighter* fighter, ActionBlock* action);
void ZorThrowAction(Fighter* fighter, ActionBlock* action);
void ZorAirThrowAction(Fighter* fighter, ActionBlock* action);

// Defences, reactions and the reaction actions.
void ZorBackDefendStandReaction(Fighter* fighter, uint8_t flag);
void ZorBackDefendCrouchReaction(Fighter* fighter, uint8_t flag);
void ZorBackDefendAirReaction(Fighter* fighter, uint8_t flag);
void ZorHitReaction(Fighter* fighter, int32_t event, uint8_t flag);
void ZorLaunchReaction(Fighter* fighter, int32_t event, uint8_t flag);
void ZorGuardStandAction(Fighter* fighter, ActionBlock* action);
void ZorGuardStandStun(Fighter* fighter, ActionBlock* action);
void ZorGuardCrouchAction(Fighter* fighter, ActionBlock* action);
void ZorGuardCrouchStun(Fighter* fighter, ActionBlock* action);
void ZorGuardAirAction(Fighter* fighter, ActionBlock* action);
void ZorGuardAirStun(Fighter* fighter, ActionBlock* action);
void ZorHitStun(Fighter* fighter, ActionBlock* action);
void ZorLaunched(Fighter* fighter, ActionBlock* action);
void ZorKnockdown(Fighter* fighter, ActionBlock* action);
void ZorAirRecover(Fighter* fighter, ActionBlock* action);
void ZorTechA(Fighter* fighter, ActionBlock* action);
void ZorTechB(Fighter* fighter, ActionBlock* action);
void ZorThrowEscape(Fighter* fighter, ActionBlock* action);

// Specials and super.
void ZorSpecial1Light(Fighter* fighter, ActionBlock* action);
void ZorSpecial1LightAir(Fighter* fighter, ActionBlock* action);
void ZorSpecial1Heavy(Fighter* fighter, ActionBlock* action);
void ZorSpecial1HeavyAir(Fighter* fighter, ActionBlock* action);
void ZorSpecial1Gauge(Fighter* fighter, ActionBlock* action);
void ZorSpecial1GaugeAir(Fighter* fighter, ActionBlock* action);
void ZorSpecial2Light(Fighter* fighter, ActionBlock* action);
void ZorSpecial2LightAir(Fighter* fighter, ActionBlock* action);
void ZorSpecial2Heavy(Fighter* fighter, ActionBlock* action);
void ZorSpecial2HeavyAir(Fighter* fighter, ActionBlock* action);
void ZorSpecial2Gauge(Fighter* fighter, ActionBlock* action);
void ZorSpecial2GaugeAir(Fighter* fighter, ActionBlock* action);
void ZorSpecial3Light(Fighter* fighter, ActionBlock* action);
void ZorSpecial3LightAir(Fighter* fighter, ActionBlock* action);
void ZorSpecial3Heavy(Fighter* fighter, ActionBlock* action);
void ZorSpecial3HeavyAir(Fighter* fighter, ActionBlock* action);
void ZorSpecial3Gauge(Fighter* fighter, ActionBlock* action);
void ZorSpecial3GaugeAir(Fighter* fighter, ActionBlock* action);
void ZorSuper(Fighter* fighter, ActionBlock* action);
// Event 51: the super's strike landed; zor finishes on the far side of its victim.
void ZorSuperGrabReaction(Fighter* fighter);
