// Stand-ins for engine steps whose code has not been written yet. Each is removed when its
// real definition lands; until then the pipeline runs with it doing nothing.
#include "battle/engine.h"
#include "battle/fighter_api.h"

namespace {
template <typename T> T Nothing() { return T(); }
}  // namespace

void BattleLoad(GameState* game, BattleRecord* battle) {}
void BattleMatchInit(GameState* game, BattleRecord* battle) {}
void BattleRoundInit(GameState* game, BattleRecord* battle) {}
void BattleIntro(GameState* game, BattleRecord* battle) {}
void BattleFight(GameState* game, BattleRecord* battle) {}
void BattleRoundOut(GameState* game, BattleRecord* battle) {}
void BattlePause(GameState* game, BattleRecord* battle) {}
void BattleMatchEnd(GameState* game, BattleRecord* battle) {}
void RunFightPipeline(GameState* game, BattleRecord* battle, int selectCommands) {}
void TickRoundIntro(BattleRecord* battle) {}
void UpdateRoundEnd(BattleRecord* battle) {}
void StageFreezeTimers(BattleRecord* battle) {}
void UpdateFighterFrame(BattleRecord* battle) {}
void RegenGuardGauge(BattleRecord* battle) {}
void ApplyTurn(BattleRecord* battle) {}
void ResetAttackFlags(BattleRecord* battle) {}
void ResetThrow(BattleRecord* battle) {}
void TickInvulnerability(BattleRecord* battle) {}
void ResetJitter(BattleRecord* battle) {}
void TickFreezeTimers(BattleRecord* battle) {}
void ResetCharVars(Fighter* fighter) {}
void TickCancelWindows(BattleRecord* battle) {}
void CheckCancelWindows(BattleRecord* battle) {}
void StartRequestedAction(BattleRecord* battle) {}
void StartRequestedActionB(BattleRecord* battle) {}
void RunActions(BattleRecord* battle) {}
void DeliverEvent(Fighter* fighter, int32_t event, uint8_t flag) {}
void UpdateOpponentDirection(BattleRecord* battle) {}
void ResetMotionRecords(BattleRecord* battle) {}
void ResetPosture(BattleRecord* battle) {}
void IntegrateMotion(BattleRecord* battle) {}
void CheckMotionDeclared(BattleRecord* battle) {}
void CheckPostureDeclared(BattleRecord* battle) {}
void ResetSpriteFields(BattleRecord* battle) {}
void TickBackDefendWindow(BattleRecord* battle) {}
void TickTapDefendWindow(BattleRecord* battle) {}
void CheckAttackFields(BattleRecord* battle) {}
void CheckThrowFields(BattleRecord* battle) {}
void CheckDefenseFields(BattleRecord* battle) {}
void CheckBackDefendWindow(BattleRecord* battle) {}
void CheckTapDefendWindow(BattleRecord* battle) {}
void PushApart(BattleRecord* battle) {}
void ResolveThrows(BattleRecord* battle) {}
void CompactObjects(BattleRecord* battle) {}
void RunObjects(BattleRecord* battle) {}
void DetectAttackHits(BattleRecord* battle) {}
void DetectClash(BattleRecord* battle) {}
void DetectLimbHits(BattleRecord* battle) {}
void DetectObjectClash(BattleRecord* battle) {}
void DetectObjectHits(BattleRecord* battle) {}
void RecoverLife(Fighter* fighter, uint16_t amount) {}
void AddSuperGauge(Fighter* fighter, uint16_t amount) {}
void SpendSuperGauge(Fighter* fighter, uint16_t amount) {}
void LockGaugeGain(Fighter* fighter, uint16_t frames) {}
int OpponentIsAttacking(Fighter* fighter) { return Nothing<int>(); }
void SetStocks(Fighter* fighter, uint8_t s0, uint8_t s1, uint8_t s2, uint8_t s3) {}
int HasStocks(Fighter* fighter, uint8_t s0, uint8_t s1, uint8_t s2, uint8_t s3) { return Nothing<int>(); }
void UseStocks(Fighter* fighter, uint8_t s0, uint8_t s1, uint8_t s2, uint8_t s3) {}
void SetNeutral(Fighter* fighter, uint8_t flag) {}
void FaceOpponent(Fighter* fighter) {}
void ForceTurn(Fighter* fighter) {}
void SetFreezeTimers(Fighter* fighter, uint8_t ownWindow, uint8_t ownHitstop, uint8_t ownObjects, uint8_t oppWindow, uint8_t oppHitstop, uint8_t oppObjects) {}
void SetFreezeExemption(Fighter* fighter, uint8_t frames) {}
void StartCutIn(Fighter* fighter, int32_t kind) {}
void RequestAction(int32_t actionId, Fighter* fighter) {}
void RequestActionB(int32_t actionId, Fighter* fighter) {}
void SetAction(int32_t actionId, Fighter* fighter) {}
void SetAttackFlags(Fighter* fighter, int32_t flags) {}
void SetAttack(Fighter* fighter, int32_t attackClass, uint8_t hits, uint16_t damage, uint8_t hitLevel, int32_t hitstopKind, int32_t sparkKind, int32_t tintKind) {}
void SetAttackReactions(Fighter* fighter, int32_t standKind, uint8_t standKnockX, uint8_t standKnockY, int32_t standClass, int32_t crouchKind, uint8_t crouchKnockX, uint8_t crouchKnockY, int32_t crouchClass, int32_t airKind, uint8_t airKnockX, uint8_t airKnockY, int32_t airClass) {}
void SetOnHitEvent(Fighter* fighter, int32_t event) {}
void SetThrow(Fighter* fighter, int16_t rangeX, int16_t rangeY, int32_t event) {}
void SetDefense(Fighter* fighter, uint16_t strikeInvuln, uint16_t throwInvuln, uint16_t airThrowInvuln, int16_t counterHitState, uint32_t guardFlags, uint8_t tapDefendEnable) {}
void SetCancelWindow(CancelWindow* window, const SlotValues& slots) {}
void ClearCancelWindow(CancelWindow* window) {}
void SetMotion(Fighter* fighter, int16_t dx, int16_t dy, int16_t param, int16_t accel, int32_t kind) {}
void SetOpponentMotion(Fighter* fighter, int16_t dx, int16_t dy, int16_t param, int16_t accel, int32_t kind) {}
void ClearCarriedMotion(Fighter* fighter) {}
void SetPosture(Fighter* fighter, uint8_t airborne, uint8_t crouching, uint8_t pushable) {}
BattleObject* SpawnObject(Fighter* fighter, int32_t action, uint8_t exemptFrames, int32_t attackFlags, uint32_t objectFlags, int16_t x, int16_t y, int8_t dir, uint8_t imageFighter) { return Nothing<BattleObject*>(); }
void ReleaseObject(BattleObject* object) {}
void SetObjectAction(BattleObject* object, int32_t action) {}
void SetObjectAttack(BattleObject* object, int32_t attackClass, uint8_t hits, uint16_t damage, uint8_t hitLevel, int32_t hitstopKind, int32_t sparkKind, int32_t tintKind) {}
void SetObjectReactions(BattleObject* object, int32_t standKind, uint8_t standKnockX, uint8_t standKnockY, int32_t standClass, int32_t crouchKind, uint8_t crouchKnockX, uint8_t crouchKnockY, int32_t crouchClass, int32_t airKind, uint8_t airKnockX, uint8_t airKnockY, int32_t airClass) {}
void SetObjectSprite(BattleObject* object, int32_t sprite, uint8_t layer, uint8_t shadow, int32_t blendMode, uint8_t blendValue, int16_t scalePercent, uint16_t frameBox) {}
void SetSprite(Fighter* fighter, uint8_t cameraFocus, uint32_t sprite, int32_t priority, uint16_t frameBox) {}
void SetOverlaySprite(Fighter* fighter, uint32_t sprite, int16_t dx, int16_t dy, int32_t blendMode, uint8_t blendValue) {}
void SetTint(Fighter* fighter, uint8_t jitter, int32_t tintKind) {}
void PushNotice(Fighter* fighter, int32_t id) {}
int32_t PoseSprite(Fighter* fighter, int32_t pose) { return Nothing<int32_t>(); }
int32_t PoseFrameBox(Fighter* fighter, int32_t pose) { return Nothing<int32_t>(); }
