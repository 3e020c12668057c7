// What hox, bex and yol share besides the guard point itself: the move check of all three
// (slot 0, with 214 + D for the guard point), the jump check of hox and bex (slot 1, with the air
// guard point), the follow-up check of all three (slot 20: no guard cancel), the action-B validity
// hook of hox and bex, and the start hook's variants and refusals of all three.
#pragma once

#include "battle/fighter_api.h"
#include "fighters/toolkit/frame_script.h"
#include "fighters/toolkit/gauge_moves.h"

void HoxMoveCommand(BattleRecord* battle, Fighter* fighter, CommandProposal* proposal);
void HoxJumpCommand(BattleRecord* battle, Fighter* fighter, CommandProposal* proposal);
// An air command of the family's jump checks: a recognised `row` above the air-action line
// decides the check. From the air state or the air guard with the stocks `needs` (tested, not
// spent) it proposes A `action` and consumes the row; otherwise it blocks every later case.
// False when the row is not recognised or the fighter is too low.
bool ProposeAirCommand(Fighter* fighter, CommandProposal* proposal, int32_t row, int32_t action, Stocks needs,
                       int32_t flags);
void BexFollowUpCommand(Fighter* fighter, CommandProposal* proposal);
void BexActionValidHook(BattleRecord* battle, Fighter* fighter, ActionBlock* action);
// The start hooks of hox, bex and yol: the common variants, and FatalCheck for an id none of them requests
// as A.
void GuardPointFamilyStart(ActionBlock* action);

// The defence actions after which a special of hox, bex or yol pushes the reversal notice: the
// guard point's parries.
constexpr FamilyDefenceActions GUARD_POINT_PARRIES = {ACT_GUARD_POINT_PARRY, ACT_GUARD_POINT_AIR_PARRY};

// The air specials of hox and bex: only in the air, this high above the floor (y grows downward),
// with the air special's stock.
constexpr int16_t AIR_SPECIAL_LINE = 7280;
bool AirSpecialAllowed(Fighter* fighter);
