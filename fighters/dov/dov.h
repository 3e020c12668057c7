// Fighter dov (roster slot 1): its own routines as its hook group reaches them. The hooks themselves
// are declared with every fighter's in battle/fighter_hooks.h. Dov is a common-actions fighter
// (fighters/families/common_actions/) of the evade family (fighters/families/evade/): its movement,
// guard, stun, launch, recovery, reactions, evades and guard cancels are those designs' routines
// run with DOV_COMMON, named in the rows of dov_hooks.cpp.
#pragma once

#include "battle/fighter_hooks.h"
#include "fighters/families/common_actions/air_movement.h"
#include "fighters/families/common_actions/common_reactions.h"
#include "fighters/families/common_actions/ground_movement.h"
#include "fighters/families/common_actions/guard_hit_stun.h"
#include "fighters/families/common_actions/launch_recovery.h"

// Dov's tables of the shared designs; it advances its scripts last and has one form.
extern const CommonFighter DOV_COMMON;

// Command checks (dov_commands.cpp: slots 0, 1, 8, 16-18; slot 20 is the evade family's
// DovFollowUpCommand).
void DovMoveCommand(BattleRecord* battle, Fighter* fighter, CommandProposal* proposal);
void DovJumpCommand(BattleRecord* battle, Fighter* fighter, CommandProposal* proposal);
void DovAirBChainCommand(Fighter* fighter, CommandProposal* proposal);
void DovSpecialCommand(Fighter* fighter, CommandProposal* proposal);
void DovGaugeSpecialCommand(Fighter* fighter, CommandProposal* proposal);
void DovSuperCommand(Fighter* fighter, CommandProposal* proposal);

// Normals and command normals (dov_normals.cpp).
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

// The throw (dov_throws.cpp).
void DovThrowAction(Fighter* fighter, ActionBlock* action);

// Rushes and 214 strikes (dov_specials.cpp).
void DovSpecial1LightAction(Fighter* fighter, ActionBlock* action);
void DovSpecial1HeavyAction(Fighter* fighter, ActionBlock* action);
void DovSpecial1GaugeAction(Fighter* fighter, ActionBlock* action);
void DovSpecial3LightAction(Fighter* fighter, ActionBlock* action);
void DovSpecial3HeavyAction(Fighter* fighter, ActionBlock* action);

// Grab strikes and the leap's command grab, with the reactions that continue a landed grab
// (dov_grabs.cpp).
void DovSpecial2LightAction(Fighter* fighter, ActionBlock* action);
void DovSpecial2HeavyAction(Fighter* fighter, ActionBlock* action);
void DovSpecial2GaugeAction(Fighter* fighter, ActionBlock* action);
void DovSpecial3GaugeAction(Fighter* fighter, ActionBlock* action);
void DovGrab45Reaction(Fighter* fighter);
void DovGrab46Reaction(Fighter* fighter);
void DovGrab47Reaction(Fighter* fighter);
void DovGrab50Reaction(Fighter* fighter);

// The super and the reaction that continues its landed grab (dov_super.cpp).
void DovSuperAction(Fighter* fighter, ActionBlock* action);
void DovGrab51Reaction(Fighter* fighter);

// Burst and D special (dov_burst.cpp).
void DovBurstAction(Fighter* fighter, ActionBlock* action);
void DovBurstAirAction(Fighter* fighter, ActionBlock* action);
void DovDSpecialAction(Fighter* fighter, ActionBlock* action);
void DovDSpecialFollowAction(Fighter* fighter, ActionBlock* action);
