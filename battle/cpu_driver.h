// The CPU-opponent driver's internals.
#pragma once

#include "battle/fighter_api.h"

// Runs the CPU routine of the fighter's character (slot 12 stands idle).
void RunCpuRoutine(BattleRecord* battle, Fighter* fighter);

// Until the fighters' hook groups exist, their entry points are declared here.
void KubCpuRoutine(BattleRecord* battle, Fighter* fighter);
// Each CPU routine has the (battle, fighter) shape that CallCpuRoutine invokes through a hook
// group's cpuRoutine pointer. CallCpuRoutine returns before any lookup for a slot whose roster row
// no fighter plays.
void DovCpuRoutine(BattleRecord* battle, Fighter* fighter);
void JemCpuRoutine(BattleRecord* battle, Fighter* fighter);
void WoxCpuRoutine(BattleRecord* battle, Fighter* fighter);
void NavCpuRoutine(BattleRecord* battle, Fighter* fighter);
void PimCpuRoutine(BattleRecord* battle, Fighter* fighter);
void HoxCpuRoutine(BattleRecord* battle, Fighter* fighter);
void GakCpuRoutine(BattleRecord* battle, Fighter* fighter);
void ZorCpuRoutine(BattleRecord* battle, Fighter* fighter);
void BexCpuRoutine(BattleRecord* battle, Fighter* fighter);
void FidCpuRoutine(BattleRecord* battle, Fighter* fighter);
void YolCpuRoutine(BattleRecord* battle, Fighter* fighter);
void WepCpuRoutine(BattleRecord* battle, Fighter* fighter);
// Each command hook has the shape that CallCommandHook invokes through a group's command pointer:
// the battle, the fighter, a slot number and a pointer to a CommandProposal. CallCommandHook calls
// it without a null check.
void KubCommandHook(BattleRecord* battle, Fighter* fighter, int32_t slot, CommandProposal* proposal);
void DovCommandHook(BattleRecord* battle, Fighter* fighter, int32_t slot, CommandProposal* proposal);
void JemCommandHook(BattleRecord* battle, Fighter* fighter, int32_t slot, CommandProposal* proposal);
void WoxCommandHook(BattleRecord* battle, Fighter* fighter, int32_t slot, CommandProposal* proposal);
void NavCommandHook(BattleRecord* battle, Fighter* fighter, int32_t slot, CommandProposal* proposal);
void PimCommandHook(BattleRecord* battle, Fighter* fighter, int32_t slot, CommandProposal* proposal);
void HoxCommandHook(BattleRecord* battle, Fighter* fighter, int32_t slot, CommandProposal* proposal);
void GakCommandHook(BattleRecord* battle, Fighter* fighter, int32_t slot, CommandProposal* proposal);
void ZorCommandHook(BattleRecord* battle, Fighter* fighter, int32_t slot, CommandProposal* proposal);
void BexCommandHook(BattleRecord* battle, Fighter* fighter, int32_t slot, CommandProposal* proposal);
void FidCommandHook(BattleRecord* battle, Fighter* fighter, int32_t slot, CommandProposal* proposal);
void YolCommandHook(BattleRecord* battle, Fighter* fighter, int32_t slot, CommandProposal* proposal);
void WepCommandHook(BattleRecord* battle, Fighter* fighter, int32_t slot, CommandProposal* proposal);
// Only two post-command hooks are declared here. CallPostCommandHook tests the group's postCommand
// for nullptr and skips the call, so a character can go without one.
void KubPostCommandHook(BattleRecord* battle, Fighter* fighter);
void ZorPostCommandHook(BattleRecord* battle, Fighter* fighter);
