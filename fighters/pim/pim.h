// Fighter pim (roster slot 5): its routines as its hook group reaches them. The hooks themselves
// are declared with every fighter's in battle/fighter_hooks.h. Pim's reactions and its normals
// are the shared designs of fighters/families/ run over pim's tables.
#pragma once

#include "battle/fighter_hooks.h"
#include "fighters/families/tap_defence/tap_defence_family.h"
#include "fighters/families/tap_defence/tap_defence_reactions.h"
#include "fighters/pim/pim_scripts.h"
#include "fighters/toolkit/attack.h"
#include "fighters/toolkit/gauge_moves.h"
#include "fighters/toolkit/throws.h"

struct NormalMove;

// Command checks (slots 8-11 and 15-18).
void PimForwardACommand(Fighter* fighter, CommandProposal* proposal);
void PimDownForwardCCommand(Fighter* fighter, CommandProposal* proposal);
void PimForwardBCommand(Fighter* fighter, CommandProposal* proposal);
void PimAirDownBCommand(Fighter* fighter, CommandProposal* proposal);
void PimDSpecialCommand(Fighter* fighter, CommandProposal* proposal);
void PimSpecialCommand(Fighter* fighter, CommandProposal* proposal);
void PimGaugeSpecialCommand(Fighter* fighter, CommandProposal* proposal);
void PimSuperCommand(Fighter* fighter, CommandProposal* proposal);

// Movement and system actions.
void PimIntro(Fighter* fighter, ActionBlock* action);
void PimStand(Fighter* fighter, ActionBlock* action);
void PimTurn(Fighter* fighter, ActionBlock* action);
void PimWalkForward(Fighter* fighter, ActionBlock* action);
void PimWalkBack(Fighter* fighter, ActionBlock* action);
void PimCrouchDown(Fighter* fighter, ActionBlock* action);
void PimCrouch(Fighter* fighter, ActionBlock* action);
void PimStandUp(Fighter* fighter, ActionBlock* action);
void PimCrouchTurn(Fighter* fighter, ActionBlock* action);
void PimJumpStart(Fighter* fighter, ActionBlock* action);
void PimJumpLaunch(Fighter* fighter, ActionBlock* action);
void PimAirborne(Fighter* fighter, ActionBlock* action);
void PimLand(Fighter* fighter, ActionBlock* action);
void PimDash(Fighter* fighter, ActionBlock* action);
void PimDashStop(Fighter* fighter, ActionBlock* action);
void PimBackdash(Fighter* fighter, ActionBlock* action);
void PimBurst(Fighter* fighter, ActionBlock* action);
void PimBurstAir(Fighter* fighter, ActionBlock* action);
void PimDSpecial(Fighter* fighter, ActionBlock* action);
void PimDSpecialFollow(Fighter* fighter, ActionBlock* action);
void PimWinPose(Fighter* fighter, ActionBlock* action);
// What the air state (and every air action) does on the frame its flight has landed.
void PimLandFromAir(Fighter* fighter);

// The normals (75-84 and 86-92), each running its row of the shared normal table; PimStandC runs
// 77 and 78. The row of an action id, or nullptr.
void PimStandA(Fighter* fighter, ActionBlock* action);
void PimStandB(Fighter* fighter, ActionBlock* action);
void PimStandC(Fighter* fighter, ActionBlock* action);
void PimCrouchA(Fighter* fighter, ActionBlock* action);
void PimCrouchB(Fighter* fighter, ActionBlock* action);
void PimCrouchC(Fighter* fighter, ActionBlock* action);
void PimAirA(Fighter* fighter, ActionBlock* action);
void PimAirB(Fighter* fighter, ActionBlock* action);
void PimAirC(Fighter* fighter, ActionBlock* action);
void PimDashA(Fighter* fighter, ActionBlock* action);
void PimDashB(Fighter* fighter, ActionBlock* action);
void PimDashC(Fighter* fighter, ActionBlock* action);
void PimForwardA(Fighter* fighter, ActionBlock* action);
void PimDownForwardC(Fighter* fighter, ActionBlock* action);
void PimForwardB(Fighter* fighter, ActionBlock* action);
void PimAirDownB(Fighter* fighter, ActionBlock* action);
const NormalMove* PimNormalFor(int32_t action);

// The throw (93) and the reactions that start it and the grabs of the command grabs.
void PimThrow(Fighter* fighter, ActionBlock* action);
void PimThrowReaction(Fighter* fighter);
void PimGrab48Reaction(Fighter* fighter);
void PimGrab49Reaction(Fighter* fighter);
void PimGrab50Reaction(Fighter* fighter);

// Specials and the super.
void PimSpecial1Light(Fighter* fighter, ActionBlock* action);
void PimSpecial1Heavy(Fighter* fighter, ActionBlock* action);
void PimSpecial1Gauge(Fighter* fighter, ActionBlock* action);
void PimSpecial2Light(Fighter* fighter, ActionBlock* action);
void PimSpecial2Heavy(Fighter* fighter, ActionBlock* action);
void PimSpecial2Gauge(Fighter* fighter, ActionBlock* action);
void PimSpecial3Light(Fighter* fighter, ActionBlock* action);
void PimSpecial3Heavy(Fighter* fighter, ActionBlock* action);
void PimSpecial3Gauge(Fighter* fighter, ActionBlock* action);
void PimSuper(Fighter* fighter, ActionBlock* action);

// Pim's values and pictures for the family's reactions (events 5-7, 13-38 and 41; actions 33-35
// and 52-74).
extern const TapDefenceReactions PIM_REACTIONS;

// The reactions and reaction actions: each reaches the family's shared design with PIM_REACTIONS.
void PimTapDefendStandReaction(Fighter* fighter);
void PimTapDefendCrouchReaction(Fighter* fighter);
void PimTapDefendAirReaction(Fighter* fighter);
void PimTapDefendStand(Fighter* fighter, ActionBlock* action);
void PimTapDefendCrouch(Fighter* fighter, ActionBlock* action);
void PimTapDefendAir(Fighter* fighter, ActionBlock* action);
void PimGuardStandReaction(Fighter* fighter, uint8_t flag);
void PimGuardCrouchReaction(Fighter* fighter, uint8_t flag);
void PimGuardAirReaction(Fighter* fighter, uint8_t flag);
void PimGuardStand(Fighter* fighter, ActionBlock* action);
void PimGuardStandStun(Fighter* fighter, ActionBlock* action);
void PimGuardCrouch(Fighter* fighter, ActionBlock* action);
void PimGuardCrouchStun(Fighter* fighter, ActionBlock* action);
void PimGuardAir(Fighter* fighter, ActionBlock* action);
void PimGuardAirStun(Fighter* fighter, ActionBlock* action);
void PimHitReaction(Fighter* fighter, int32_t event, uint8_t flag);
void PimHitStun(Fighter* fighter, ActionBlock* action);
void PimLaunchReaction(Fighter* fighter, int32_t event, uint8_t flag);
void PimLaunched(Fighter* fighter, ActionBlock* action);
void PimKnockdown(Fighter* fighter, ActionBlock* action);
void PimAirRecover(Fighter* fighter, ActionBlock* action);
void PimTechA(Fighter* fighter, ActionBlock* action);
void PimTechB(Fighter* fighter, ActionBlock* action);
void PimThrowClashReaction(Fighter* fighter);
void PimThrowEscape(Fighter* fighter, ActionBlock* action);

// The cut-in of pim's gauge moves and super.
constexpr int32_t PIM_CUT_IN = 7;
// How far from the stage centre pim's throw and grabs keep the thrower: the throw's hold and
// connect, its throwing steps, and the grabs.
constexpr int16_t PIM_THROW_LIMIT = 7050;
constexpr int16_t PIM_THROW_LIMIT_LATER = 6900;
constexpr int16_t PIM_GRAB_LIMIT = 6900;
