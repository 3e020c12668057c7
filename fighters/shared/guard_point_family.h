// What hox, bex and yol share besides the guard point itself: the move check of all three
// (slot 0, with 214 + D for the guard point), the jump check of hox and bex (slot 1, with the air
// guard point), the follow-up check of all three (slot 20: no guard cancel), the action-B validity
// hook of hox and bex, and the start hook's variants and refusals of hox and bex.
#pragma once

#include "battle/fighter_api.h"

void HoxMoveCommand(BattleRecord* battle, Fighter* fighter, CommandProposal* proposal);
void HoxJumpCommand(BattleRecord* battle, Fighter* fighter, CommandProposal* proposal);
void BexFollowUpCommand(Fighter* fighter, CommandProposal* proposal);
void BexActionValidHook(BattleRecord* battle, Fighter* fighter, ActionBlock* action);
// The start hooks of hox and bex: the common variants, and FatalCheck for an id neither requests
// as A.
void GuardPointFamilyStart(ActionBlock* action);

// The air specials of hox and bex: only in the air, this high above the floor (y grows downward),
// with the air special's stock.
constexpr int16_t AIR_SPECIAL_LINE = 7280;
bool AirSpecialAllowed(Fighter* fighter);
