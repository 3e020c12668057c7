/*
 * Runs the command hook on a command-check table: each slot's check, if it has one, is called with
 * the proposal.
 */
#include "fighters/toolkit/hook_tables.h"

void RunCommandCheck(BattleRecord* battle, Fighter* fighter, int32_t slot, CommandProposal* proposal,
                     const CommandChecks& checks) {
    if (slot < 0 || slot >= COMMAND_SLOT_COUNT) {
        Unreachable();
        return;
    }
    const SlotCheck& row = checks.slots[slot];
    // The fighter-only check wins over the battle check; a slot with neither proposes nothing.
    if (row.check) {
        row.check(fighter, proposal);
    } else if (row.battleCheck) {
        row.battleCheck(battle, fighter, proposal);
    }
}

void RunsNothing(Fighter* fighter, ActionBlock* action) {}

void NeverRuns(Fighter* fighter, ActionBlock* action) {
    ActionNotAllowed();
}

void IgnoresEvent(Fighter* fighter) {}
