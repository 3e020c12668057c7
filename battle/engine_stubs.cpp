// Stand-ins for engine steps whose code has not been written yet. Each is removed when its
// real definition lands; until then the pipeline runs with it doing nothing.
#include "battle/engine.h"
#include "battle/fighter_api.h"

namespace {
template <typename T> T Nothing() { return T(); }
}  // namespace

void ResetThrow(BattleRecord* battle) {}
void TickBackDefendWindow(BattleRecord* battle) {}
void TickTapDefendWindow(BattleRecord* battle) {}
void CheckThrowFields(BattleRecord* battle) {}
void CheckBackDefendWindow(BattleRecord* battle) {}
void CheckTapDefendWindow(BattleRecord* battle) {}
void PushApart(BattleRecord* battle) {}
void ResolveThrows(BattleRecord* battle) {}
void CompactObjects(BattleRecord* battle) {}
void RunObjects(BattleRecord* battle) {}
void FreeObject(BattleObject* object) {}
void DetectAttackHits(BattleRecord* battle) {}
void DetectClash(BattleRecord* battle) {}
void DetectLimbHits(BattleRecord* battle) {}
void DetectObjectClash(BattleRecord* battle) {}
void DetectObjectHits(BattleRecord* battle) {}
void SetAttackReactions(Fighter* fighter, int32_t standKind, uint8_t standKnockX, uint8_t standKnockY, int32_t standClass, int32_t crouchKind, uint8_t crouchKnockX, uint8_t crouchKnockY, int32_t crouchClass, int32_t airKind, uint8_t airKnockX, uint8_t airKnockY, int32_t airClass) {}
void SetOnHitEvent(Fighter* fighter, int32_t event) {}
void SetThrow(Fighter* fighter, int16_t rangeX, int16_t rangeY, int32_t event) {}
BattleObject* SpawnObject(Fighter* fighter, int32_t action, uint8_t exemptFrames, int32_t attackFlags, uint32_t objectFlags, int16_t x, int16_t y, int8_t dir, uint8_t imageFighter) { return Nothing<BattleObject*>(); }
void ReleaseObject(BattleObject* object) {}
void SetObjectAction(BattleObject* object, int32_t action) {}
void SetObjectAttack(BattleObject* object, int32_t attackClass, uint8_t hits, uint16_t damage, uint8_t hitLevel, int32_t hitstopKind, int32_t sparkKind, int32_t tintKind) {}
void SetObjectReactions(BattleObject* object, int32_t standKind, uint8_t standKnockX, uint8_t standKnockY, int32_t standClass, int32_t crouchKind, uint8_t crouchKnockX, uint8_t crouchKnockY, int32_t crouchClass, int32_t airKind, uint8_t airKnockX, uint8_t airKnockY, int32_t airClass) {}
void SetObjectSprite(BattleObject* object, int32_t sprite, uint8_t layer, uint8_t shadow, int32_t blendMode, uint8_t blendValue, int16_t scalePercent, uint16_t frameBox) {}
