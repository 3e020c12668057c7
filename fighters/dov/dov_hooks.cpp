// Stand-in hook group of dov (roster slot 1) until its own code is written: it
// rejects exactly what the fighter's hooks reject, and stands where they would run a routine.
#include "battle/fighter_hooks.h"
#include "fighters/standin/standin.h"

namespace {
constexpr IdRange EVENTS[] = {{13, 39}, {41, 41}, {45, 47}, {50, 51}};
constexpr IdRange START_FATAL[] = {{27, 32}, {85, 85}, {94, 94}, {96, 114, 2}, {118, 118}};
constexpr IdRange RUN_ROUTINE[] = {{1, 25}, {46, 72}, {74, 84}, {86, 89}, {93, 93}, {95, 113, 2}, {115, 119}};
constexpr IdRange RUN_NOTHING[] = {{26, 26}, {73, 73}};
constexpr IdRange OBJECT_KINDS[] = {{17, 17}};
// Its action-B requests are checked by the hook it shares with another fighter.
constexpr StandInContract CONTRACT = {EVENTS, START_FATAL, {}, RUN_ROUTINE, RUN_NOTHING, OBJECT_KINDS};
}  // namespace

void DovCommandHook(BattleRecord* battle, Fighter* fighter, int32_t slot, CommandProposal* proposal) {
    StandInCommand(slot, proposal);
}

void DovEventHook(BattleRecord* battle, Fighter* fighter, int32_t event, uint8_t flag) {
    StandInEvent(&CONTRACT, event);
}

void DovActionStartHook(BattleRecord* battle, Fighter* fighter, ActionBlock* action) {
    StandInActionStart(&CONTRACT, action);
}

void DovActionRunHook(BattleRecord* battle, Fighter* fighter) {
    StandInActionRun(&CONTRACT, fighter);
}

void DovObjectScript(BattleRecord* battle, Fighter* owner, BattleObject* object) {
    StandInObject(&CONTRACT, object);
}

// Keys stay released: the side stands.
void DovCpuRoutine(BattleRecord* battle, Fighter* fighter) {}
