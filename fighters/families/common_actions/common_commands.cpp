/*
 * Proposes the first ready special row: grounded rows carrying the motion, air rows with their
 * flags only when allowed.
 */
#include "fighters/families/common_actions/common_commands.h"

void ProposeSpecialRows(Fighter* fighter, CommandProposal* proposal, const SpecialRows& rows,
                        bool airAllowed) {
    if (fighter->airborne == 0) {
        ProposeFirstRow(fighter, proposal, rows.ground, PROPOSE_CARRYING, rows.skipRunning);
    } else if (airAllowed) {
        ProposeFirstRow(fighter, proposal, rows.air, rows.airFlags, rows.skipRunning);
    }
}
