// Fighter fid (roster slot 10): its routines as its hook group reaches them. The hooks themselves
// are declared with every fighter's in battle/fighter_hooks.h. Fid shares its move, burst and
// follow-up checks and its gauge guard with gak.
#pragma once

#include "battle/fighter_hooks.h"
#include "fighters/families/common_actions/air_movement.h"
#include "fighters/families/common_actions/common_reactions.h"
#include "fighters/families/common_actions/ground_movement.h"
#include "fighters/families/common_actions/guard_hit_stun.h"
#include "fighters/families/common_actions/launch_recovery.h"
#include "fighters/families/gauge_guard/gauge_guard.h"
#include "fighters/toolkit/frame_script.h"

struct NormalMove;

// The cut-in of fid's gauge moves and super.
constexpr int32_t FID_CUT_IN = 12;

// Fid's tables of the designs it shares with dov, nav and gak; it advances its scripts last and
// has one form.
extern const CommonFighter FID_COMMON;

// The movement, reaction, stun and recovery routines of those designs, each over fid's tables.
void FidIntroAction(Fighter* fighter, ActionBlock* action);
void FidStandAction(Fighter* fighter, ActionBlock* action);
void FidTurnAction(Fighter* fighter, ActionBlock* action);
void FidWalkForwardAction(Fighter* fighter, ActionBlock* action);
void FidWalkBackAction(Fighter* fighter, ActionBlock* action);
void FidCrouchDownAction(Fighter* fighter, ActionBlock* action);
void FidCrouchAction(Fighter* fighter, ActionBlock* action);
void FidStandUpAction(Fighter* fighter, ActionBlock* action);
void FidCrouchTurnAction(Fighter* fighter, ActionBlock* action);
void FidDashAction(Fighter* fighter, ActionBlock* action);
void FidDashStopAction(Fighter* fighter, ActionBlock* action);
void FidBackdashAction(Fighter* fighter, ActionBlock* action);
void FidWinPoseAction(Fighter* fighter, ActionBlock* action);
void FidJumpStartAction(Fighter* fighter, ActionBlock* action);
void FidJumpLaunchAction(Fighter* fighter, ActionBlock* action);
void FidAirborneAction(Fighter* fighter, ActionBlock* action);
void FidLandAction(Fighter* fighter, ActionBlock* action);
void FidGuardStandAction(Fighter* fighter, ActionBlock* action);
void FidGuardStandStunAction(Fighter* fighter, ActionBlock* action);
void FidGuardCrouchAction(Fighter* fighter, ActionBlock* action);
void FidGuardCrouchStunAction(Fighter* fighter, ActionBlock* action);
void FidGuardAirAction(BattleRecord* battle, Fighter* fighter, ActionBlock* action);
void FidGuardAirStunAction(Fighter* fighter, ActionBlock* action);
void FidHitStunAction(Fighter* fighter, ActionBlock* action);
void FidLaunchedAction(BattleRecord* battle, Fighter* fighter, ActionBlock* action);
void FidKnockdownAction(Fighter* fighter, ActionBlock* action);
void FidAirRecoverAction(BattleRecord* battle, Fighter* fighter, ActionBlock* action);
void FidTechAAction(Fighter* fighter, ActionBlock* action);
void FidTechBAction(Fighter* fighter, ActionBlock* action);
void FidThrowEscapeAction(BattleRecord* battle, Fighter* fighter, ActionBlock* action);
void FidGuardStandReaction(Fighter* fighter, uint8_t flag);
void FidGuardCrouchReaction(Fighter* fighter, uint8_t flag);
void FidGuardAirReaction(Fighter* fighter, uint8_t flag);
void FidHitReaction(Fighter* fighter, int32_t event, uint8_t flag);
void FidLaunchReaction(Fighter* fighter, int32_t event, uint8_t flag);
void FidThrowReaction(Fighter* fighter);
void FidThrowClashReaction(Fighter* fighter);

// The gauge guard (36-41, events 8-10) over fid's pictures.
void FidGaugeGuardStandAction(BattleRecord* battle, Fighter* fighter, ActionBlock* action);
void FidGaugeGuardStandStunAction(Fighter* fighter, ActionBlock* action);
void FidGaugeGuardCrouchAction(BattleRecord* battle, Fighter* fighter, ActionBlock* action);
void FidGaugeGuardCrouchStunAction(Fighter* fighter, ActionBlock* action);
void FidGaugeGuardAirAction(BattleRecord* battle, Fighter* fighter, ActionBlock* action);
void FidGaugeGuardAirStunAction(Fighter* fighter, ActionBlock* action);
void FidGaugeGuardStandReaction(Fighter* fighter, uint8_t flag);
void FidGaugeGuardCrouchReaction(Fighter* fighter, uint8_t flag);
void FidGaugeGuardAirReaction(Fighter* fighter, uint8_t flag);
extern const GaugeGuardTable FID_GAUGE_GUARD;

// Command checks of fid's own slots (1, 8, 9, 10, 16, 17, 18).
void FidJumpCommand(BattleRecord* battle, Fighter* fighter, CommandProposal* proposal);
void FidStandBChainCommand(Fighter* fighter, CommandProposal* proposal);
void FidAirForwardACommand(Fighter* fighter, CommandProposal* proposal);
void FidAirBChainCommand(Fighter* fighter, CommandProposal* proposal);
void FidSpecialCommand(Fighter* fighter, CommandProposal* proposal);
void FidGaugeSpecialCommand(Fighter* fighter, CommandProposal* proposal);
void FidSuperCommand(Fighter* fighter, CommandProposal* proposal);

// The normals (75-84, 86-88) and command normals (89-91): each runs its row of the shared normal
// table; FidStandCAction runs 77 and 78. The row of an action id, or nullptr.
void FidStandAAction(Fighter* fighter, ActionBlock* action);
void FidStandBAction(Fighter* fighter, ActionBlock* action);
void FidStandCAction(Fighter* fighter, ActionBlock* action);
void FidCrouchAAction(Fighter* fighter, ActionBlock* action);
void FidCrouchBAction(Fighter* fighter, ActionBlock* action);
void FidCrouchCAction(Fighter* fighter, ActionBlock* action);
void FidAirAAction(Fighter* fighter, ActionBlock* action);
void FidAirBAction(Fighter* fighter, ActionBlock* action);
void FidAirCAction(Fighter* fighter, ActionBlock* action);
void FidDashAAction(Fighter* fighter, ActionBlock* action);
void FidDashBAction(Fighter* fighter, ActionBlock* action);
void FidDashCAction(Fighter* fighter, ActionBlock* action);
void FidCommandNormal1Action(Fighter* fighter, ActionBlock* action);
void FidCommandNormal2Action(Fighter* fighter, ActionBlock* action);
void FidCommandNormal3Action(Fighter* fighter, ActionBlock* action);
const NormalMove* FidNormalFor(int32_t action);
// What an air normal does on the frame its flight has landed.
void FidLandFromAir(Fighter* fighter);

// The throw (93).
void FidThrowAction(Fighter* fighter, ActionBlock* action);

// Specials, super, bursts and the D special (95-118).
void FidSpecial1LightAction(Fighter* fighter, ActionBlock* action);
void FidSpecial1HeavyAction(Fighter* fighter, ActionBlock* action);
void FidSpecial1GaugeAction(Fighter* fighter, ActionBlock* action);
void FidSpecial2LightAction(Fighter* fighter, ActionBlock* action);
void FidSpecial2HeavyAction(Fighter* fighter, ActionBlock* action);
void FidSpecial2GaugeAction(Fighter* fighter, ActionBlock* action);
void FidSpecial3LightAction(Fighter* fighter, ActionBlock* action);
void FidSpecial3HeavyAction(Fighter* fighter, ActionBlock* action);
void FidSpecial3GaugeAction(Fighter* fighter, ActionBlock* action);
void FidSuperAction(Fighter* fighter, ActionBlock* action);
void FidBurstAction(Fighter* fighter, ActionBlock* action);
void FidBurstAirAction(Fighter* fighter, ActionBlock* action);
void FidDSpecialAction(Fighter* fighter, ActionBlock* action);
void FidDSpecialFollowAction(Fighter* fighter, ActionBlock* action);
