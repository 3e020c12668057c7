// The hook dispatch: by the character id of a fighter's PlayerSlot to that fighter's hook group.
// A slot whose roster row no fighter plays (12, slot 0's data) and ids above 13 fail FatalCheck
// and nothing is called.
#pragma once

#include <cstdint>

#include "battle/fighter_api.h"

// The group of a character, or nullptr (after FatalCheck) for a slot no fighter plays and ids
// outside the roster.
const HookGroup* HookGroupFor(int32_t character);

void CallCommandHook(BattleRecord* battle, Fighter* fighter, int32_t slot, CommandProposal* proposal);
void CallPostCommandHook(BattleRecord* battle, Fighter* fighter);
void CallEventHook(BattleRecord* battle, Fighter* fighter, int32_t event, uint8_t flag);
void CallActionStartHook(BattleRecord* battle, Fighter* fighter);
void CallActionValidHook(BattleRecord* battle, Fighter* fighter);
void CallActionRunHook(BattleRecord* battle, Fighter* fighter);
// The script of the object's image fighter's character, with the owner; character 2 has none.
void CallObjectScript(BattleRecord* battle, Fighter* owner, BattleObject* object);
// The CPU routine of the fighter's character; a slot no fighter plays stays idle.
void CallCpuRoutine(BattleRecord* battle, Fighter* fighter);

// Tests only: lets a test fighter take over a roster slot that a fighter plays; nullptr gives the
// slot back. The game never sets it.
void SetTestHookGroup(int32_t character, const HookGroup* group);
