// Stand-in hook group of jem (roster slot 2) until its own code is written: every
// hook does the least it may, and the fighter stands where it would run a routine.
#include "battle/fighter_hooks.h"
#include "fighters/standin/standin.h"

void JemCommandHook(BattleRecord* battle, Fighter* fighter, int32_t slot, CommandProposal* proposal) {
    StandInCommand(slot, proposal);
}

void JemEventHook(BattleRecord* battle, Fighter* fighter, int32_t event, uint8_t flag) {
    StandInEvent(&OPEN_STAND_IN, event);
}

void JemActionStartHook(BattleRecord* battle, Fighter* fighter, ActionBlock* action) {
    StandInActionStart(&OPEN_STAND_IN, action);
}

void JemActionValidHook(BattleRecord* battle, Fighter* fighter, ActionBlock* action) {
    StandInActionValid(&OPEN_STAND_IN, action);
}

void JemActionRunHook(BattleRecord* battle, Fighter* fighter) {
    StandInActionRun(&OPEN_STAND_IN, fighter);
}

// Keys stay released: the side stands.
void JemCpuRoutine(BattleRecord* battle, Fighter* fighter) {}
