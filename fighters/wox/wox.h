// Fighter wox (roster slot 3): its routines as its hook group reaches them. The hooks themselves
// are declared with every fighter's in battle/fighter_hooks.h; the back-defend family's shared
// checks and defences in fighters/families/back_defend/back_defend_family.h.
#pragma once

#include "battle/fighter_hooks.h"
#include "fighters/families/back_defend/back_defend_family.h"
#include "fighters/wox/wox_scripts.h"

// Command checks of wox's own.
void WoxJumpCommand(Fighter* fighter, CommandProposal* proposal);
void WoxCCommand(Fighter* fighter, CommandProposal* proposal);
void WoxForwardBCommand(Fighter* fighter, CommandProposal* proposal);
void WoxDownForwardCCommand(Fighter* fighter, CommandProposal* proposal);
void WoxSpecialCommand(Fighter* fighter, CommandProposal* proposal);
void WoxGaugeSpecialCommand(Fighter* fighter, CommandProposal* proposal);
void WoxSuperCommand(Fighter* fighter, CommandProposal* proposal);

// Movement and system actions.
void WoxIntro(Fighter* fighter, ActionBlock* action);
void WoxStand(Fighter* fighter, ActionBlock* action);
void WoxTurn(Fighter* fighter, ActionBlock* action);
void WoxWalkForward(Fighter* fighter, ActionBlock* action);
void WoxWalkBack(Fighter* fighter, ActionBlock* action);
void WoxCrouchDown(Fighter* fighter, ActionBlock* action);
void WoxCrouch(Fighter* fighter, ActionBlock* action);
void WoxStandUp(Fighter* fighter, ActionBlock* action);
void WoxCrouchTurn(Fighter* fighter, ActionBlock* action);
void WoxJumpStart(Fighter* fighter, ActionBlock* action);
void WoxJumpLaunch(Fighter* fighter, ActionBlock* action);
void WoxAirborne(Fighter* fighter, ActionBlock* action);
void WoxLand(Fighter* fighter, ActionBlock* action);
void WoxDash(Fighter* fighter, ActionBlock* action);
void WoxDashStop(Fighter* fighter, ActionBlock* action);
void WoxBackdash(Fighter* fighter, ActionBlock* action);
void WoxBackDefendStand(Fighter* fighter, ActionBlock* action);
void WoxBackDefendCrouch(Fighter* fighter, ActionBlock* action);
void WoxBackDefendAir(Fighter* fighter, ActionBlock* action);
void WoxBurst(Fighter* fighter, ActionBlock* action);
void WoxBurstAir(Fighter* fighter, ActionBlock* action);
void WoxDSpecial(Fighter* fighter, ActionBlock* action);
void WoxDSpecialFollow(Fighter* fighter, ActionBlock* action);
void WoxWinPose(Fighter* fighter, ActionBlock* action);
// What the air state (and every air action of wox) does on the frame its flight has landed.
void WoxLandFromAir(Fighter* fighter);

// Normals and the ground throw.
void WoxStandA(Fighter* fighter, ActionBlock* action);
void WoxStandB(Fighter* fighter, ActionBlock* action);
void WoxStandC(Fighter* fighter, ActionBlock* action);
void WoxCrouchA(Fighter* fighter, ActionBlock* action);
void WoxCrouchB(Fighter* fighter, ActionBlock* action);
void WoxCrouchC(Fighter* fighter, ActionBlock* action);
void WoxAirA(Fighter* fighter, ActionBlock* action);
void WoxAirB(Fighter* fighter, ActionBlock* action);
void WoxAirC(Fighter* fighter, ActionBlock* action);
void WoxDashA(Fighter* fighter, ActionBlock* action);
void WoxDashB(Fighter* fighter, ActionBlock* action);
void WoxDashC(Fighter* fighter, ActionBlock* action);
void WoxForwardA(Fighter* fighter, ActionBlock* action);
void WoxForwardB(Fighter* fighter, ActionBlock* action);
void WoxDownForwardC(Fighter* fighter, ActionBlock* action);
void WoxThrowAction(Fighter* fighter, ActionBlock* action);
// The row of a normal (75-84, 86-91) in wox's table, or nullptr.
struct NormalMove;
const NormalMove* WoxNormalFor(int32_t action);

// Defences, reactions and the reaction actions.
void WoxBackDefendStandReaction(Fighter* fighter, uint8_t flag);
void WoxBackDefendCrouchReaction(Fighter* fighter, uint8_t flag);
void WoxBackDefendAirReaction(Fighter* fighter, uint8_t flag);
void WoxGuardStandReaction(Fighter* fighter, uint8_t flag);
void WoxGuardCrouchReaction(Fighter* fighter, uint8_t flag);
void WoxGuardAirReaction(Fighter* fighter, uint8_t flag);
void WoxGuardStandAction(Fighter* fighter, ActionBlock* action);
void WoxGuardStandStun(Fighter* fighter, ActionBlock* action);
void WoxGuardCrouchAction(Fighter* fighter, ActionBlock* action);
void WoxGuardCrouchStun(Fighter* fighter, ActionBlock* action);
void WoxGuardAirAction(Fighter* fighter, ActionBlock* action);
void WoxGuardAirStun(Fighter* fighter, ActionBlock* action);
void WoxHitReaction(Fighter* fighter, int32_t event, uint8_t flag);
void WoxHitStun(Fighter* fighter, ActionBlock* action);
void WoxLaunchReaction(Fighter* fighter, int32_t event, uint8_t flag);
void WoxLaunched(Fighter* fighter, ActionBlock* action);
void WoxKnockdown(Fighter* fighter, ActionBlock* action);
void WoxAirRecover(Fighter* fighter, ActionBlock* action);
void WoxTechA(Fighter* fighter, ActionBlock* action);
void WoxTechB(Fighter* fighter, ActionBlock* action);
void WoxThrowEscape(Fighter* fighter, ActionBlock* action);
void WoxThrowClashReaction(Fighter* fighter);
void WoxThrowReaction(Fighter* fighter);

// Specials and the super.
void WoxSpecial1Light(Fighter* fighter, ActionBlock* action);
void WoxSpecial1Heavy(Fighter* fighter, ActionBlock* action);
void WoxSpecial1Gauge(Fighter* fighter, ActionBlock* action);
void WoxSpecial2Light(Fighter* fighter, ActionBlock* action);
void WoxSpecial2Heavy(Fighter* fighter, ActionBlock* action);
void WoxSpecial2Gauge(Fighter* fighter, ActionBlock* action);
void WoxSpecial3Light(Fighter* fighter, ActionBlock* action);
void WoxSpecial3Heavy(Fighter* fighter, ActionBlock* action);
void WoxSpecial3Gauge(Fighter* fighter, ActionBlock* action);
void WoxSuper(Fighter* fighter, ActionBlock* action);
void WoxSuperGrabReaction(Fighter* fighter);

// The defences of the back-defend family as wox shows them.
extern const BackDefendStyle WOX_DEFENCE;

// Stage positions the throw and the grab keep within (distance from the stage centre).
constexpr int16_t WOX_STAGE_CENTRE = 8000;
