// What the tap-defence family (kub, jem and pim) shares: the move, jump and follow-up checks of
// slots 0, 1 and 20 (the rows of TAP_DEFENCE_CHECKS, tap_defence_hooks.h), the post-command hook
// with its tap-defence input check, and the action-B validity hook of pim and kub (declared with
// the hook groups in battle/fighter_hooks.h).
#pragma once

#include "battle/fighter_api.h"
#include "fighters/toolkit/command_rows.h"

void KubMoveCommand(BattleRecord* battle, Fighter* fighter, CommandProposal* proposal);
void KubJumpCommand(BattleRecord* battle, Fighter* fighter, CommandProposal* proposal);
void KubFollowUpCommand(Fighter* fighter, CommandProposal* proposal);

// A special or super started straight out of a tap defence, a guard stun, a hit stun or a
// knock-down (33-35, 53, 55, 57, 58, 66) announces the reversal with notice 4.
void ReversalNotice(Fighter* fighter, const ActionBlock* action);

// A special of jem's or kub's: `action`, carrying the motion, when command `row` is recognised
// (the row reset); true when it proposed.
bool ProposeCarrying(Fighter* fighter, CommandProposal* proposal, int32_t row, int32_t action);
// The same unless `action` already runs.
bool ProposeCarryingAnew(Fighter* fighter, CommandProposal* proposal, int32_t row, int32_t action);
