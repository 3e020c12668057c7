// PENDING: placeholder until the battle core lands its hook declarations.
#pragma once

#include "battle/battle_record.h"

void KubObjectScript(BattleRecord* battle, Fighter* owner, BattleObject* object);
void DovObjectScript(BattleRecord* battle, Fighter* owner, BattleObject* object);
void WoxObjectScript(BattleRecord* battle, Fighter* owner, BattleObject* object);
void NavObjectScript(BattleRecord* battle, Fighter* owner, BattleObject* object);
void PimObjectScript(BattleRecord* battle, Fighter* owner, BattleObject* object);
void HoxObjectScript(BattleRecord* battle, Fighter* owner, BattleObject* object);
void GakObjectScript(BattleRecord* battle, Fighter* owner, BattleObject* object);
void ZorObjectScript(BattleRecord* battle, Fighter* owner, BattleObject* object);
void BexObjectScript(BattleRecord* battle, Fighter* owner, BattleObject* object);
void FidObjectScript(BattleRecord* battle, Fighter* owner, BattleObject* object);
void YolObjectScript(BattleRecord* battle, Fighter* owner, BattleObject* object);
void WepObjectScript(BattleRecord* battle, Fighter* owner, BattleObject* object);
