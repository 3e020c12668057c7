// Fighter wep (roster slot 13), the computer-only variant of zor: its routines as its hook group
// reaches them. What wep shares with zor is in fighters/zor_wep/zor_wep.h; the hooks themselves are
// declared with every fighter's in battle/fighter_hooks.h.
#pragma once

#include "fighters/zor_wep/zor_wep.h"
#include "fighters/zor_wep/zor_wep_specials.h"

// Wep's tables.
extern const ZorWepTable WEP_TABLE;
extern const ZorWepSpecialTable WEP_SPECIALS;
extern const ZorWepObjectTable WEP_OBJECTS;

// Movement and system actions.
void WepIntro(Fighter* fighter, ActionBlock* action);
void WepStand(Fighter* fighter, ActionBlock* action);
void WepWalkForward(Fighter* fighter, ActionBlock* action);
void WepWalkBack(Fighter* fighter, ActionBlock* action);
void WepCrouchDown(Fighter* fighter, ActionBlock* action);
void WepStandUp(Fighter* fighter, ActionBlock* action);
void WepJumpLaunch(Fighter* fighter, ActionBlock* action);
void WepAirborne(Fighter* fighter, ActionBlock* action);
void WepLand(Fighter* fighter, ActionBlock* action);
void WepDash(Fighter* fighter, ActionBlock* action);
void WepDashStop(Fighter* fighter, ActionBlock* action);
void WepBackdash(Fighter* fighter, ActionBlock* action);
void WepAirDash(Fighter* fighter, ActionBlock* action);
void WepAirDashFall(Fighter* fighter, ActionBlock* action);
void WepBackDefendStand(Fighter* fighter, ActionBlock* action);
void WepBackDefendCrouch(Fighter* fighter, ActionBlock* action);
void WepBackDefendAir(Fighter* fighter, ActionBlock* action);
void WepBurstAir(Fighter* fighter, ActionBlock* action);
void WepDSpecial(Fighter* fighter, ActionBlock* action);
void WepDSpecialFollow(Fighter* fighter, ActionBlock* action);
void WepWinPose(Fighter* fighter, ActionBlock* action);

// Normals and throws.
void WepStandA(Fighter* fighter, ActionBlock* action);
void WepStandB(Fighter* fighter, ActionBlock* action);
void WepStandC(Fighter* fighter, ActionBlock* action);
void WepCrouchA(Fighter* fighter, ActionBlock* action);
void WepCrouchB(Fighter* fighter, ActionBlock* action);
void WepCrouchC(Fighter* fighter, ActionBlock* action);
void WepAirA(Fighter* fighter, ActionBlock* action);
void WepAirB(Fighter* fighter, ActionBlock* action);
void WepAirC(Fighter* fighter, ActionBlock* action);
void WepDashA(Fighter* fighter, ActionBlock* action);
void WepDashB(Fighter* fighter, ActionBlock* action);
void WepDashC(Fighter* fighter, ActionBlock* action);
void WepForwardA(Fighter* fighter, ActionBlock* action);
void WepDashStopC(Fighter* fighter, ActionBlock* action);
void WepForwardC(Fighter* fighter, ActionBlock* action);
void WepThrowAction(Fighter* fighter, ActionBlock* action);
void WepAirThrowAction(Fighter* fighter, ActionBlock* action);

// Specials 95 to 112: zor's with wep's table, but 102, 104 and 106, wep's own.
void WepSpecial1Light(Fighter* fighter, ActionBlock* action);
void WepSpecial1LightAir(Fighter* fighter, ActionBlock* action);
void WepSpecial1Heavy(Fighter* fighter, ActionBlock* action);
void WepSpecial1HeavyAir(Fighter* fighter, ActionBlock* action);
void WepSpecial1Gauge(Fighter* fighter, ActionBlock* action);
void WepSpecial1GaugeAir(Fighter* fighter, ActionBlock* action);
void WepSpecial2Light(Fighter* fighter, ActionBlock* action);
void WepSpecial2LightAir(Fighter* fighter, ActionBlock* action);
void WepSpecial2Heavy(Fighter* fighter, ActionBlock* action);
void WepSpecial2HeavyAir(Fighter* fighter, ActionBlock* action);
void WepSpecial2Gauge(Fighter* fighter, ActionBlock* action);
void WepSpecial2GaugeAir(Fighter* fighter, ActionBlock* action);
void WepSpecial3Light(Fighter* fighter, ActionBlock* action);
void WepSpecial3LightAir(Fighter* fighter, ActionBlock* action);
void WepSpecial3Heavy(Fighter* fighter, ActionBlock* action);
void WepSpecial3HeavyAir(Fighter* fighter, ActionBlock* action);
void WepSpecial3Gauge(Fighter* fighter, ActionBlock* action);
void WepSpecial3GaugeAir(Fighter* fighter, ActionBlock* action);

// The super: slot 18's check, the rush and hold, and the hold's start when the strike lands.
void WepSuperCommand(Fighter* fighter, CommandProposal* proposal);
void WepSuper(Fighter* fighter, ActionBlock* action);
void WepSuperGrabReaction(Fighter* fighter);

// Defences, reactions and the reaction actions.
void WepBackDefendStandReaction(Fighter* fighter, uint8_t flag);
void WepBackDefendCrouchReaction(Fighter* fighter, uint8_t flag);
void WepBackDefendAirReaction(Fighter* fighter, uint8_t flag);
void WepHitReaction(Fighter* fighter, int32_t event, uint8_t flag);
void WepLaunchReaction(Fighter* fighter, int32_t event, uint8_t flag);
void WepGuardStandAction(Fighter* fighter, ActionBlock* action);
void WepGuardStandStun(Fighter* fighter, ActionBlock* action);
void WepGuardCrouchAction(Fighter* fighter, ActionBlock* action);
void WepGuardCrouchStun(Fighter* fighter, ActionBlock* action);
void WepGuardAirAction(Fighter* fighter, ActionBlock* action);
void WepGuardAirStun(Fighter* fighter, ActionBlock* action);
void WepHitStun(Fighter* fighter, ActionBlock* action);
void WepLaunched(Fighter* fighter, ActionBlock* action);
void WepKnockdown(Fighter* fighter, ActionBlock* action);
void WepAirRecover(Fighter* fighter, ActionBlock* action);
void WepTechA(Fighter* fighter, ActionBlock* action);
void WepTechB(Fighter* fighter, ActionBlock* action);
void WepThrowEscape(Fighter* fighter, ActionBlock* action);
