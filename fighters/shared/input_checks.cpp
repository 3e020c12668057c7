/*
 * Proposals shared by the command checks: one taken from a recognised command row, the launched
 * recoveries, and the throw escape.
 */
#include "fighters/shared/input_checks.h"

#include "fighters/shared/command_rows.h"
#include "fighters/shared/frame_script.h"

// The row is reset only after the proposal is set, and only when it was ready, so a motion yields
// one proposal.
bool ProposeByRow(Fighter* fighter, CommandProposal* proposal, int32_t row, int32_t action, int32_t flags) {
    if (!CommandReady(fighter, row)) return false;
    SetCommandProposal(proposal, action, 0, flags);
    ResetCommand(fighter, row);
    return true;
}

// Tech rows come first, then held directions in the order forward, back, up, with neutral last.
// The result goes in as request B.
void ProposeLaunchRecovery(Fighter* fighter, CommandProposal* proposal) {
    if (!KeyPressed(fighter, KEY_D)) return;
    int32_t action;
    if (CommandReady(fighter, ROW_TECH_A)) {
        action = ACT_LAUNCHED_TECH_A;
        ResetCommand(fighter, ROW_TECH_A);
    } else if (CommandReady(fighter, ROW_TECH_B)) {
        action = ACT_LAUNCHED_TECH_B;
        ResetCommand(fighter, ROW_TECH_B);
    } else if (KeyHeld(fighter, KEY_FORWARD)) {
        action = ACT_LAUNCHED_RECOVER_FORWARD;
    } else if (KeyHeld(fighter, KEY_BACK)) {
        action = ACT_LAUNCHED_RECOVER_BACK;
    } else if (KeyHeld(fighter, KEY_UP)) {
        action = ACT_LAUNCHED_RECOVER_UP;
    } else {
        action = ACT_LAUNCHED_RECOVER_NEUTRAL;
    }
    SetCommandProposal(proposal, 0, action, PROPOSE_TAKE);
}

// The same rule as a thrown fighter's escape: a side direction, no vertical, and a fresh C press.
void ProposeThrowEscape(const Fighter* fighter, CommandProposal* proposal) {
    const bool sideways = KeyHeld(fighter, KEY_FORWARD) || KeyHeld(fighter, KEY_BACK);
    const bool vertical = KeyHeld(fighter, KEY_UP) || KeyHeld(fighter, KEY_DOWN);
    if (sideways && !vertical && KeyPressed(fighter, KEY_C)) {
        SetCommandProposal(proposal, ACT_THROW_ESCAPE, 0, PROPOSE_SPECIAL);
    }
}
