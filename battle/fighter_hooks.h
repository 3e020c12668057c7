// The hook groups of the roster's fighters, as the engine's dispatch reaches them (one form
// for every fighter: the battle first, even where a fighter does not use it). Each fighter's
// folder defines its own; the shared hooks serve the fighters named beside them.
#pragma once

#include <cstdint>

#include "battle/fighter_api.h"

// kub, roster slot 0 (action-B validity: PimActionValidHook; its post-command hook also serves jem and pim)
void KubCommandHook(BattleRecord* battle, Fighter* fighter, int32_t slot, CommandProposal* proposal);
void KubPostCommandHook(BattleRecord* battle, Fighter* fighter);
void KubEventHook(BattleRecord* battle, Fighter* fighter, int32_t event, uint8_t flag);
void KubActionStartHook(BattleRecord* battle, Fighter* fighter, ActionBlock* action);
void KubActionRunHook(BattleRecord* battle, Fighter* fighter);
void KubObjectScript(BattleRecord* battle, Fighter* owner, BattleObject* object);
void KubCpuRoutine(BattleRecord* battle, Fighter* fighter);

// dov, roster slot 1 (action-B validity: NavActionValidHook)
void DovCommandHook(BattleRecord* battle, Fighter* fighter, int32_t slot, CommandProposal* proposal);
void DovEventHook(BattleRecord* battle, Fighter* fighter, int32_t event, uint8_t flag);
void DovActionStartHook(BattleRecord* battle, Fighter* fighter, ActionBlock* action);
void DovActionRunHook(BattleRecord* battle, Fighter* fighter);
void DovObjectScript(BattleRecord* battle, Fighter* owner, BattleObject* object);
void DovCpuRoutine(BattleRecord* battle, Fighter* fighter);

// jem, roster slot 2 (post-command: KubPostCommandHook; no object script)
void JemCommandHook(BattleRecord* battle, Fighter* fighter, int32_t slot, CommandProposal* proposal);
void JemEventHook(BattleRecord* battle, Fighter* fighter, int32_t event, uint8_t flag);
void JemActionStartHook(BattleRecord* battle, Fighter* fighter, ActionBlock* action);
void JemActionValidHook(BattleRecord* battle, Fighter* fighter, ActionBlock* action);
void JemActionRunHook(BattleRecord* battle, Fighter* fighter);
void JemCpuRoutine(BattleRecord* battle, Fighter* fighter);

// wox, roster slot 3 (post-command: ZorPostCommandHook)
void WoxCommandHook(BattleRecord* battle, Fighter* fighter, int32_t slot, CommandProposal* proposal);
void WoxEventHook(BattleRecord* battle, Fighter* fighter, int32_t event, uint8_t flag);
void WoxActionStartHook(BattleRecord* battle, Fighter* fighter, ActionBlock* action);
void WoxActionValidHook(BattleRecord* battle, Fighter* fighter, ActionBlock* action);
void WoxActionRunHook(BattleRecord* battle, Fighter* fighter);
void WoxObjectScript(BattleRecord* battle, Fighter* owner, BattleObject* object);
void WoxCpuRoutine(BattleRecord* battle, Fighter* fighter);

// nav, roster slot 4 (its action-B validity hook also serves dov)
void NavCommandHook(BattleRecord* battle, Fighter* fighter, int32_t slot, CommandProposal* proposal);
void NavEventHook(BattleRecord* battle, Fighter* fighter, int32_t event, uint8_t flag);
void NavActionStartHook(BattleRecord* battle, Fighter* fighter, ActionBlock* action);
void NavActionValidHook(BattleRecord* battle, Fighter* fighter, ActionBlock* action);
void NavActionRunHook(BattleRecord* battle, Fighter* fighter);
void NavObjectScript(BattleRecord* battle, Fighter* owner, BattleObject* object);
void NavCpuRoutine(BattleRecord* battle, Fighter* fighter);

// pim, roster slot 5 (post-command: KubPostCommandHook; its action-B validity hook also serves kub)
void PimCommandHook(BattleRecord* battle, Fighter* fighter, int32_t slot, CommandProposal* proposal);
void PimEventHook(BattleRecord* battle, Fighter* fighter, int32_t event, uint8_t flag);
void PimActionStartHook(BattleRecord* battle, Fighter* fighter, ActionBlock* action);
void PimActionValidHook(BattleRecord* battle, Fighter* fighter, ActionBlock* action);
void PimActionRunHook(BattleRecord* battle, Fighter* fighter);
void PimObjectScript(BattleRecord* battle, Fighter* owner, BattleObject* object);
void PimCpuRoutine(BattleRecord* battle, Fighter* fighter);

// hox, roster slot 6 (action-B validity: BexActionValidHook)
void HoxCommandHook(BattleRecord* battle, Fighter* fighter, int32_t slot, CommandProposal* proposal);
void HoxEventHook(BattleRecord* battle, Fighter* fighter, int32_t event, uint8_t flag);
void HoxActionStartHook(BattleRecord* battle, Fighter* fighter, ActionBlock* action);
void HoxActionRunHook(BattleRecord* battle, Fighter* fighter);
void HoxObjectScript(BattleRecord* battle, Fighter* owner, BattleObject* object);
void HoxCpuRoutine(BattleRecord* battle, Fighter* fighter);

// gak, roster slot 7
void GakCommandHook(BattleRecord* battle, Fighter* fighter, int32_t slot, CommandProposal* proposal);
void GakEventHook(BattleRecord* battle, Fighter* fighter, int32_t event, uint8_t flag);
void GakActionStartHook(BattleRecord* battle, Fighter* fighter, ActionBlock* action);
void GakActionValidHook(BattleRecord* battle, Fighter* fighter, ActionBlock* action);
void GakActionRunHook(BattleRecord* battle, Fighter* fighter);
void GakObjectScript(BattleRecord* battle, Fighter* owner, BattleObject* object);
void GakCpuRoutine(BattleRecord* battle, Fighter* fighter);

// zor, roster slot 8 (action-B validity: WepActionValidHook; its post-command hook also serves wox and wep)
void ZorCommandHook(BattleRecord* battle, Fighter* fighter, int32_t slot, CommandProposal* proposal);
void ZorPostCommandHook(BattleRecord* battle, Fighter* fighter);
void ZorEventHook(BattleRecord* battle, Fighter* fighter, int32_t event, uint8_t flag);
void ZorActionStartHook(BattleRecord* battle, Fighter* fighter, ActionBlock* action);
void ZorActionRunHook(BattleRecord* battle, Fighter* fighter);
void ZorObjectScript(BattleRecord* battle, Fighter* owner, BattleObject* object);
void ZorCpuRoutine(BattleRecord* battle, Fighter* fighter);

// bex, roster slot 9 (its action-B validity hook also serves hox)
void BexCommandHook(BattleRecord* battle, Fighter* fighter, int32_t slot, CommandProposal* proposal);
void BexEventHook(BattleRecord* battle, Fighter* fighter, int32_t event, uint8_t flag);
void BexActionStartHook(BattleRecord* battle, Fighter* fighter, ActionBlock* action);
void BexActionValidHook(BattleRecord* battle, Fighter* fighter, ActionBlock* action);
void BexActionRunHook(BattleRecord* battle, Fighter* fighter);
void BexObjectScript(BattleRecord* battle, Fighter* owner, BattleObject* object);
void BexCpuRoutine(BattleRecord* battle, Fighter* fighter);

// fid, roster slot 10
void FidCommandHook(BattleRecord* battle, Fighter* fighter, int32_t slot, CommandProposal* proposal);
void FidEventHook(BattleRecord* battle, Fighter* fighter, int32_t event, uint8_t flag);
void FidActionStartHook(BattleRecord* battle, Fighter* fighter, ActionBlock* action);
void FidActionValidHook(BattleRecord* battle, Fighter* fighter, ActionBlock* action);
void FidActionRunHook(BattleRecord* battle, Fighter* fighter);
void FidObjectScript(BattleRecord* battle, Fighter* owner, BattleObject* object);
void FidCpuRoutine(BattleRecord* battle, Fighter* fighter);

// yol, roster slot 11
void YolCommandHook(BattleRecord* battle, Fighter* fighter, int32_t slot, CommandProposal* proposal);
void YolEventHook(BattleRecord* battle, Fighter* fighter, int32_t event, uint8_t flag);
void YolActionStartHook(BattleRecord* battle, Fighter* fighter, ActionBlock* action);
void YolActionValidHook(BattleRecord* battle, Fighter* fighter, ActionBlock* action);
void YolActionRunHook(BattleRecord* battle, Fighter* fighter);
void YolObjectScript(BattleRecord* battle, Fighter* owner, BattleObject* object);
void YolCpuRoutine(BattleRecord* battle, Fighter* fighter);

// wep, roster slot 13 (post-command: ZorPostCommandHook; its action-B validity hook also serves zor)
void WepCommandHook(BattleRecord* battle, Fighter* fighter, int32_t slot, CommandProposal* proposal);
void WepEventHook(BattleRecord* battle, Fighter* fighter, int32_t event, uint8_t flag);
void WepActionStartHook(BattleRecord* battle, Fighter* fighter, ActionBlock* action);
void WepActionValidHook(BattleRecord* battle, Fighter* fighter, ActionBlock* action);
void WepActionRunHook(BattleRecord* battle, Fighter* fighter);
void WepObjectScript(BattleRecord* battle, Fighter* owner, BattleObject* object);
void WepCpuRoutine(BattleRecord* battle, Fighter* fighter);
