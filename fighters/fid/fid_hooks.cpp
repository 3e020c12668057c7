// Stand-in hook group of fid (roster slot 10) until its own code is written: it
// rejects exactly what the fighter's hooks reject, and stands where they would run a routine.
#include "battle/fighter_hooks.h"
#include "fighters/standin/standin.h"

namespace {
constexpr IdRange EVENTS[] = {{8, 10}, {13, 39}, {41, 41}};
constexpr IdRange START_FATAL[] = {{27, 32}, {85, 85}, {94, 94}, {96, 114, 2}, {118, 118}};
constexpr IdRange VALID_B[] = {{18, 19}, {37, 37}, {39, 41}, {53, 53},  {55, 57},
                               {60, 66}, {82, 84}, {90, 91}, {118, 118}};
constexpr IdRange RUN_ROUTINE[] = {{1, 23},  {36, 41}, {52, 72},     {74, 84},
                                   {86, 91}, {93, 93}, {95, 113, 2}, {115, 119}};
constexpr IdRange RUN_NOTHING[] = {{24, 26}, {73, 73}};
constexpr IdRange OBJECT_KINDS[] = {{131, 144}};
constexpr StandInContract CONTRACT = {EVENTS, START_FATAL, VALID_B, RUN_ROUTINE, RUN_NOTHING, OBJECT_KINDS};
}  // namespace

void FidCommandHook(BattleRecord* battle, Fighter* fighter, int32_t slot, CommandProposal* proposal) {
    StandInCommand(slot, proposal);
}

void FidEventHook(BattleRecord* battle, Fighter* fighter, int32_t event, uint8_t flag) {
    StandInEvent(&CONTRACT, event);
}

void FidActionStartHook(BattleRecord* battle, Fighter* fighter, ActionBlock* action) {
    StandInActionStart(&CONTRACT, action);
}

void FidActionValidHook(BattleRecord* battle, Fighter* fighter, ActionBlock* action) {
    StandInActionValid(&CONTRACT, action);
}

void FidActionRunHook(BattleRecord* battle, Fighter* fighter) {
    StandInActionRun(&CONTRACT, fighter);
}

void FidObjectScript(BattleRecord* battle, Fighter* owner, BattleObject* object) {
    StandInObject(&CONTRACT, object);
}

// Keys stay released: the side stands.
void FidCpuRoutine(BattleRecord* battle, Fighter* fighter) {}
