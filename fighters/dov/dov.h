// Fighter dov (roster slot 1): its routines as its hook group reaches them. The hooks themselves
// are declared with every fighter's in battle/fighter_hooks.h; the routines of the shared
// designs come from fighters/shared/ with dov's tables.
#pragma once

#include "battle/fighter_hooks.h"
#include "fighters/shared/family_routines.h"

// Dov's tables of the shared designs; it advances its scripts last and has one form.
extern const FamilyFighter DOV_FAMILY;

// Command checks (slots 0, 1, 8, 16-18; slot 20 is the evade family's DovFollowUpCommand).
void DovMoveCommand(BattleRecord* battle, Fighter* fighter, CommandProposal* proposal);
void DovJumpCommand(BattleRecord* battle, Fighter* fighter, CommandProposal* proposal);
void DovAirBChainCommand(Fighter* fighter, CommandProposal* proposal);
void DovSpecialCommand(Fighter* fighter, CommandProposal* proposal);
void DovGaugeSpecialCommand(Fighter* fighter, CommandProposal* proposal);
void DovSuperCommand(Fighter* fighter, CommandProposal* proposal);

// Movement, jumps, guard and hit stun, launch and recovery, reactions: the shared designs.
DECLARE_GROUND_MOVEMENT(Dov)
DECLARE_AIR_MOVEMENT(Dov)
DECLARE_AIR_DASH(Dov)
DECLARE_GUARD_AND_HIT_STUN(Dov)
DECLARE_LAUNCH_AND_RECOVERY(Dov)
DECLARE_FAMILY_REACTIONS(Dov)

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

// Burst and D special.
void DovBurstAction(Fighter* fighter, ActionBlock* action);
void DovBurstAirAction(Fighter* fighter, ActionBlock* action);
void DovDSpecialAction(Fighter* fighter, ActionBlock* action);
void DovDSpecialFollowAction(Fighter* fighter, ActionBlock* action);
