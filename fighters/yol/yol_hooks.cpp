// Stand-in hook group of yol (roster slot 11) until its own code is written: it
// rejects exactly what the fighter's hooks reject, and stands where they would run a routine.
#include "battle/fighter_hooks.h"
#include "fighters/standin/standin.h"

namespace {
constexpr IdRange EVENTS[] = {{11, 39}, {41, 41}, {51, 51}};
constexpr IdRange START_FATAL[] = {{27, 32}, {85, 85}, {94, 94}, {96, 114, 2}, {118, 118}};
constexpr IdRange VALID_B[] = {{18, 19}, {26, 26}, {53, 53}, {55, 56},
                               {60, 66}, {82, 84}, {90, 90}, {118, 118}};
constexpr IdRange RUN_ROUTINE[] = {{1, 26},  {42, 45}, {52, 72},     {74, 84},
                                   {86, 90}, {93, 93}, {95, 113, 2}, {115, 119}};
constexpr IdRange RUN_NOTHING[] = {{73, 73}};
constexpr IdRange OBJECT_KINDS[] = {{145, 166}};
constexpr StandInContract CONTRACT = {EVENTS, START_FATAL, VALID_B, RUN_ROUTINE, RUN_NOTHING, OBJECT_KINDS};
}  // namespace

void YolCommandHook(BattleRecord* battle, Fighter* fighter, int32_t slot, CommandProposal* proposal) {
    StandInCommand(slot, proposal);
}

void YolEventHook(BattleRecord* battle, Fighter* fighter, int32_t event, uint8_t flag) {
    StandInEvent(&CONTRACT, event);
}

void YolActionStartHook(BattleRecord* battle, Fighter* fighter, ActionBlock* action) {
    StandInActionStart(&CONTRACT, action);
}

void YolActionValidHook(BattleRecord* battle, Fighter* fighter, ActionBlock* action) {
    StandInActionValid(&CONTRACT, action);
}

void YolActionRunHook(BattleRecord* battle, Fighter* fighter) {
    StandInActionRun(&CONTRACT, fighter);
}

void YolObjectScript(BattleRecord* battle, Fighter* owner, BattleObject* object) {
    StandInObject(&CONTRACT, object);
}

// Keys stay released: the side stands.
void YolCpuRoutine(BattleRecord* battle, Fighter* fighter) {}
