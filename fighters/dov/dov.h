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

// Burst and D special.
void DovBurstAction(Fighter* fighter, ActionBlock* action);
void DovBurstAirAction(Fighter* fighter, ActionBlock* action);
void DovDSpecialAction(Fighter* fighter, ActionBlock* action);
void DovDSpecialFollowAction(Fighter* fighter, ActionBlock* action);
