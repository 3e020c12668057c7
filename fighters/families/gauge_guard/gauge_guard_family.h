// The checks gak and fid share: slot 0 with the gauge guard's way in (`FidMoveCommand`), the
// burst (`GakBurstCommand`), the follow-up slot that swaps the guard stuns and the gauge-guard
// stuns by D and down (`GakFollowUpCommand`), and the jump check both build on.
#pragma once

#include "battle/fighter_api.h"

void FidMoveCommand(BattleRecord* battle, Fighter* fighter, CommandProposal* proposal);
void GakBurstCommand(BattleRecord* battle, Fighter* fighter, CommandProposal* proposal);
void GakFollowUpCommand(Fighter* fighter, CommandProposal* proposal);
// The action-start hook of both: the common variants, and FatalCheck for the ids they never
// request as A (27-32, 85, 94, the air versions 96-114, 118, and ids outside 1-119).
void GaugeGuardActionStart(ActionBlock* action);
// Slots 16 and 17 on the ground, where both have the same motions: the 623, 236 and 214
// families with A, then B or C; with 1000 gauge the C versions as gauge specials (each skipped
// while it runs). True when a proposal was made.
bool ProposeGroundSpecial(Fighter* fighter, CommandProposal* proposal);
bool ProposeGroundGaugeSpecial(Fighter* fighter, CommandProposal* proposal);
// Slot 1: the jumps, the air jumps, the air guard and air gauge guard, and with `airDash` (gak)
// the air dashes.
void GaugeGuardJumpCommand(Fighter* fighter, CommandProposal* proposal, bool airDash);
