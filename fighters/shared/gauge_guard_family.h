// The checks gak and fid share: slot 0 with the gauge guard's way in (`FidMoveCommand`), the
// burst (`GakBurstCommand`), the follow-up slot that swaps the guard stuns and the gauge-guard
// stuns by D and down (`GakFollowUpCommand`), and the jump check both build on.
#pragma once

#include "battle/fighter_api.h"

void FidMoveCommand(BattleRecord* battle, Fighter* fighter, CommandProposal* proposal);
void GakBurstCommand(BattleRecord* battle, Fighter* fighter, CommandProposal* proposal);
void GakFollowUpCommand(Fighter* fighter, CommandProposal* proposal);
// Slot 1: the jumps, the air jumps, the air guard and air gauge guard, and with `airDash` (gak)
// the air dashes.
void GaugeGuardJumpCommand(Fighter* fighter, CommandProposal* proposal, bool airDash);
