// Stand-in hook group of zor (roster slot 8) until its own code is written: every
// hook does the least it may, and the fighter stands where it would run a routine.
#include "battle/fighter_hooks.h"
#include "fighters/standin/standin.h"

void ZorCommandHook(BattleRecord* battle, Fighter* fighter, int32_t slot, CommandProposal* proposal) {
    StandInCommand(slot, proposal);
}

void ZorEventHook(BattleRecord* battle, Fighter* fighter, int32_t event, uint8_t flag) {
    StandInEvent(&OPEN_STAND_IN, event);
}

void ZorActionStartHook(BattleRecord* battle, Fighter* fighter, ActionBlock* action) {
    StandInActionStart(&OPEN_STAND_IN, action);
}

void ZorActionRunHook(BattleRecord* battle, Fighter* fighter) {
    StandInActionRun(&OPEN_STAND_IN, fighter);
}

void ZorObjectScript(BattleRecord* battle, Fighter* owner, BattleObject* object) {
    StandInObject(&OPEN_STAND_IN, object);
}

// Keys stay released: the side stands.
void ZorCpuRoutine(BattleRecord* battle, Fighter* fighter) {}
