/*
 * Proposes an action only when its command row is ready, then resets the row so it is consumed
 * once.
 */
#include "fighters/toolkit/input_checks.h"

#include "fighters/toolkit/command_rows.h"
#include "fighters/toolkit/frame_script.h"

bool ProposeByRow(Fighter* fighter, CommandProposal* proposal, int32_t row, int32_t action, int32_t flags) {
    if (!CommandReady(fighter, row)) return false;
    SetCommandProposal(proposal, action, 0, flags);
    ResetCommand(fighter, row);
    return true;
}
