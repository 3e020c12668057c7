// Fighter dov (roster slot 1): its routines as its hook group reaches them. The hooks themselves
// are declared with every fighter's in battle/fighter_hooks.h; the routines of the shared
// designs come from fighters/families/ with dov's tables.
#pragma once

#include "battle/fighter_hooks.h"
#include "fighters/families/common_actions/air_movement.h"
#include "fighters/families/common_actions/common_reactions.h"
#include "fighters/families/common_actions/ground_movement.h"
#include "fighters/families/common_actions/guard_hit_stun.h"
#include "fighters/families/common_actions/launch_recovery.h"

// Dov's tables of the shared designs; it advances its scripts last and has one form.
extern const CommonFighter DOV_COMMON;

// Command checks (slots 0, 1, 8, 16-18; slot 20 is the evade family's DovFollowUpCommand).
void DovMoveCommand(BattleRecord* battle, Fighter* fighter, CommandProposal* proposal);
void DovJumpCommand(BattleRecord* battle, Fighter* fighter, CommandProposal* proposal);
void DovAirBChainCommand(Fighter* fighter, CommandProposal* proposal);
void DovSpecialCommand(Fighter* fighter, CommandProposal* proposal);
void DovGaugeSpecialCommand(Fighter* fighter, CommandProposal* proposal);
void DovSuperCommand(Fighter* fighter, CommandProposal* proposal);

// Movement, jumps, guard and hit stun, launch and recovery, reactions: each runs its shared design
// (fighters/families/) with dov's tables.
// Ground movement (ids 1-9, 21-23, 119).
void DovIntroAction(Fighter* fighter, ActionBlock* action);
void DovStandAction(Fighter* fighter, ActionBlock* action);
void DovTurnAction(Fighter* fighter, ActionBlock* action);
void DovWalkForwardAction(Fighter* fighter, ActionBlock* action);
void DovWalkBackAction(Fighter* fighter, ActionBlock* action);
void DovCrouchDownAction(Fighter* fighter, ActionBlock* action);
void DovCrouchAction(Fighter* fighter, ActionBlock* action);
void DovStandUpAction(Fighter* fighter, ActionBlock* action);
void DovCrouchTurnAction(Fighter* fighter, ActionBlock* action);
void DovDashAction(Fighter* fighter, ActionBlock* action);
void DovDashStopAction(Fighter* fighter, ActionBlock* action);
void DovBackdashAction(Fighter* fighter, ActionBlock* action);
void DovWinPoseAction(Fighter* fighter, ActionBlock* action);
// Jumps and air movement (ids 10-20) and the air dash (24, 25).
void DovJumpStartAction(Fighter* fighter, ActionBlock* action);
void DovJumpLaunchAction(Fighter* fighter, ActionBlock* action);
void DovAirborneAction(Fighter* fighter, ActionBlock* action);
void DovLandAction(Fighter* fighter, ActionBlock* action);
void DovAirDashAction(Fighter* fighter, ActionBlock* action);
// Guard and hit stun (ids 52-58).
void DovGuardStandAction(Fighter* fighter, ActionBlock* action);
void DovGuardStandStunAction(Fighter* fighter, ActionBlock* action);
void DovGuardCrouchAction(Fighter* fighter, ActionBlock* action);
void DovGuardCrouchStunAction(Fighter* fighter, ActionBlock* action);
void DovGuardAirAction(BattleRecord* battle, Fighter* fighter, ActionBlock* action);
void DovGuardAirStunAction(Fighter* fighter, ActionBlock* action);
void DovHitStunAction(Fighter* fighter, ActionBlock* action);
// Launch, knockdown and recovery (ids 59-72, 74).
void DovLaunchedAction(BattleRecord* battle, Fighter* fighter, ActionBlock* action);
void DovKnockdownAction(Fighter* fighter, ActionBlock* action);
void DovAirRecoverAction(BattleRecord* battle, Fighter* fighter, ActionBlock* action);
void DovTechAAction(Fighter* fighter, ActionBlock* action);
void DovTechBAction(Fighter* fighter, ActionBlock* action);
void DovThrowEscapeAction(BattleRecord* battle, Fighter* fighter, ActionBlock* action);
// Reactions to events 13-39 and 41.
void DovGuardStandReaction(Fighter* fighter, uint8_t flag);
void DovGuardCrouchReaction(Fighter* fighter, uint8_t flag);
void DovGuardAirReaction(Fighter* fighter, uint8_t flag);
void DovHitReaction(Fighter* fighter, int32_t event, uint8_t flag);
void DovLaunchReaction(Fighter* fighter, int32_t event, uint8_t flag);
void DovThrowReaction(Fighter* fighter);
void DovThrowClashReaction(Fighter* fighter);

// Evades and guard cancels (ids 46-51), the evade family's design with dov's table.
void DovEvadeForwardAction(Fighter* fighter, ActionBlock* action);
void DovEvadeBackAction(Fighter* fighter, ActionBlock* action);
void DovEvadeAirAction(Fighter* fighter, ActionBlock* action);
void DovGuardCancelForwardAction(Fighter* fighter, ActionBlock* action);
void DovGuardCancelBackAction(Fighter* fighter, ActionBlock* action);
void DovGuardCancelAirAction(Fighter* fighter, ActionBlock* action);

// Normals and the throw.
void DovStandAAction(Fighter* fighter, ActionBlock* action);
void DovStandBAction(Fighter* fighter, ActionBlock* action);
void DovStandCAction(Fighter* fighter, ActionBlock* action);
void DovCrouchAAction(Fighter* fighter, ActionBlock* action);
void DovCrouchBAction(Fighter* fighter, ActionBlock* action);
void DovCrouchCAction(Fighter* fighter, ActionBlock* action);
void DovAirAAction(Fighter* fighter, ActionBlock* action);
void DovAirBAction(Fighter* fighter, ActionBlock* action);
void DovAirCAction(Fighter* fighter, ActionBlock* action);
void DovDashAAction(Fighter* fighter, ActionBlock* action);
void DovDashBAction(Fighter* fighter, ActionBlock* action);
void DovDashCAction(Fighter* fighter, ActionBlock* action);
void DovCommandNormal1Action(Fighter* fighter, ActionBlock* action);
void DovThrowAction(Fighter* fighter, ActionBlock* action);

// Specials and super, with the reactions that continue a landed grab.
void DovSpecial1LightAction(Fighter* fighter, ActionBlock* action);
void DovSpecial1HeavyAction(Fighter* fighter, ActionBlock* action);
void DovSpecial1GaugeAction(Fighter* fighter, ActionBlock* action);
void DovSpecial2LightAction(Fighter* fighter, ActionBlock* action);
void DovSpecial2HeavyAction(Fighter* fighter, ActionBlock* action);
void DovSpecial2GaugeAction(Fighter* fighter, ActionBlock* action);
void DovSpecial3LightAction(Fighter* fighter, ActionBlock* action);
void DovSpecial3HeavyAction(Fighter* fighter, ActionBlock* action);
void DovSpecial3GaugeAction(Fighter* fighter, ActionBlock* action);
void DovSuperAction(Fighter* fighter, ActionBlock* action);
void DovGrab45Reaction(Fighter* fighter);
void DovGrab46Reaction(Fighter* fighter);
void DovGrab47Reaction(Fighter* fighter);
void DovGrab50Reaction(Fighter* fighter);
void DovGrab51Reaction(Fighter* fighter);

// Burst and D special.
void DovBurstAction(Fighter* fighter, ActionBlock* action);
void DovBurstAirAction(Fighter* fighter, ActionBlock* action);
void DovDSpecialAction(Fighter* fighter, ActionBlock* action);
void DovDSpecialFollowAction(Fighter* fighter, ActionBlock* action);
