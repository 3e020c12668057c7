// Stand-in hook group of nav (roster slot 4) until its own code is written: it
// rejects exactly what the fighter's hooks reject, and stands where they would run a routine.
#include "battle/fighter_hooks.h"
#include "fighters/standin/standin.h"

namespace {
constexpr IdRange EVENTS[] = {{13, 39}, {41, 41}, {44, 44}, {51, 51}};
constexpr IdRange START_FATAL[] = {{27, 32}, {85, 85}, {94, 94}, {96, 114, 2}, {118, 118}};
constexpr IdRange RUN_ROUTINE[] = {{1, 23}, {46, 72}, {74, 84}, {86, 89}, {93, 93}, {95, 113, 2}, {115, 119}};
constexpr IdRange RUN_NOTHING[] = {{24, 26}, {73, 73}};
constexpr IdRange OBJECT_KINDS[] = {{34, 42}};
// Its action-B requests are checked by the hook it shares with dov (fighters/shared/).
constexpr StandInContract CONTRACT = {EVENTS, START_FATAL, {}, RUN_ROUTINE, RUN_NOTHING, OBJECT_KINDS};
}  // namespace

void NavCommandHook(BattleRecord* battle, Fighter* fighter, int32_t slot, CommandProposal* proposal) {
    StandInCommand(slot, proposal);
}

void NavEventHook(BattleRecord* battle, Fighter* fighter, int32_t event, uint8_t flag) {
    StandInEvent(&CONTRACT, event);
}

void NavActionStartHook(BattleRecord* battle, Fighter* fighter, ActionBlock* action) {
    StandInActionStart(&CONTRACT, action);
}

void NavActionRunHook(BattleRecord* battle, Fighter* fighter) {
    StandInActionRun(&CONTRACT, fighter);
}

void NavObjectScript(BattleRecord* battle, Fighter* owner, BattleObject* object) {
    StandInObject(&CONTRACT, object);
}

// Keys stay released: the side stands.
void NavCpuRoutine(BattleRecord* battle, Fighter* fighter) {}
