// Stand-in hook group of gak (roster slot 7) until its own code is written: it
// rejects exactly what the fighter's hooks reject, and stands where they would run a routine.
#include "battle/fighter_hooks.h"
#include "fighters/standin/standin.h"

namespace {
constexpr IdRange EVENTS[] = {{8, 10}, {13, 41}};
constexpr IdRange START_FATAL[] = {{27, 32}, {85, 85}, {94, 94}, {96, 114, 2}, {118, 118}};
constexpr IdRange VALID_B[] = {{18, 19}, {37, 37}, {39, 41}, {53, 53},
                               {55, 57}, {60, 66}, {82, 85}, {118, 118}};
constexpr IdRange RUN_ROUTINE[] = {{1, 25}, {36, 41}, {52, 72}, {74, 88}, {93, 94}, {95, 113, 2}, {115, 119}};
constexpr IdRange RUN_NOTHING[] = {{26, 26}, {73, 73}};
constexpr IdRange OBJECT_KINDS[] = {{62, 80}};
constexpr StandInContract CONTRACT = {EVENTS, START_FATAL, VALID_B, RUN_ROUTINE, RUN_NOTHING, OBJECT_KINDS};
}  // namespace

void GakCommandHook(BattleRecord* battle, Fighter* fighter, int32_t slot, CommandProposal* proposal) {
    StandInCommand(slot, proposal);
}

void GakEventHook(BattleRecord* battle, Fighter* fighter, int32_t event, uint8_t flag) {
    StandInEvent(&CONTRACT, event);
}

void GakActionStartHook(BattleRecord* battle, Fighter* fighter, ActionBlock* action) {
    StandInActionStart(&CONTRACT, action);
}

void GakActionValidHook(BattleRecord* battle, Fighter* fighter, ActionBlock* action) {
    StandInActionValid(&CONTRACT, action);
}

void GakActionRunHook(BattleRecord* battle, Fighter* fighter) {
    StandInActionRun(&CONTRACT, fighter);
}

void GakObjectScript(BattleRecord* battle, Fighter* owner, BattleObject* object) {
    StandInObject(&CONTRACT, object);
}

// Keys stay released: the side stands.
void GakCpuRoutine(BattleRecord* battle, Fighter* fighter) {}
