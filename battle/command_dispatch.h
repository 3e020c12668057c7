// The engine's calls into fighter code for the command walk and the CPU driver, chosen by the
// character id of the fighter's PlayerSlot.
#pragma once

#include <cstdint>

#include "battle/battle_record.h"

void DispatchCommandHook(BattleRecord* battle, Fighter* fighter, int32_t slot, CommandProposal* proposal);
void DispatchPostCommandHook(BattleRecord* battle, Fighter* fighter);
