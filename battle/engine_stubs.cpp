// Stand-ins for engine steps whose code has not been written yet. Each is removed when its
// real definition lands; until then the pipeline runs with it doing nothing.
#include "battle/engine.h"
#include "battle/fighter_api.h"

namespace {
template <typename T> T Nothing() { return T(); }
}  // namespace

void LoadHudImages(BattleRecord* battle) {}
void LoadEffectImages(BattleRecord* battle) {}
void LoadStageImages(BattleRecord* battle, int32_t stageId) {}
void LoadAnnouncerSounds(BattleRecord* battle, uint8_t announcerSet) {}
void LoadEffectSounds(BattleRecord* battle) {}
void LoadFighterAssets(BattleRecord* battle, Fighter* fighter) {}
void ClearSoundFlags(BattleRecord* battle) {}
void ResetVoiceRequests(BattleRecord* battle) {}
void PlayAnnouncer(GameState* game, BattleRecord* battle) {}
void PlayVoices(GameState* game, BattleRecord* battle) {}
void TrainingRefill(GameState* game, BattleRecord* battle) {}
void ReplayRefill(GameState* game, BattleRecord* battle) {}
void RecordInputHistory(GameState* game, BattleRecord* battle) {}
void RunTrainingDummy(BattleRecord* battle, Fighter* fighter) {}
int PauseMenuInput(GameState* game, BattleRecord* battle) { return Nothing<int>(); }
void DrawPauseMenu(GameState* game, BattleRecord* battle) {}
void DrawDamageDisplay(GameState* game, BattleRecord* battle) {}
void DrawInputHistory(GameState* game, BattleRecord* battle) {}
void WriteReplayFile(GameState* game) {}
void ResetThrow(BattleRecord* battle) {}
void CheckSpriteFields(BattleRecord* battle) {}
void TickBackDefendWindow(BattleRecord* battle) {}
void TickTapDefendWindow(BattleRecord* battle) {}
void CheckThrowFields(BattleRecord* battle) {}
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
void InitCamera(BattleRecord* battle) {}
void ClearEffects(BattleRecord* battle) {}
void RecordAfterimages(BattleRecord* battle) {}
void UpdateCamera(BattleRecord* battle) {}
void TickCutIn(BattleRecord* battle) {}
void UpdateEffects(BattleRecord* battle) {}
void DrawStage(BattleRecord* battle) {}
void DrawSuperDarkening(BattleRecord* battle) {}
void DrawCutIn(BattleRecord* battle) {}
void DrawObjectsBehind(BattleRecord* battle) {}
void DrawAfterimages(BattleRecord* battle) {}
void DrawFighters(GameState* game, BattleRecord* battle) {}
void DrawObjectsFront(BattleRecord* battle) {}
void DrawEffects(BattleRecord* battle) {}
void DrawHudGauges(GameState* game, BattleRecord* battle) {}
void DrawNotices(BattleRecord* battle) {}
void DrawHudTexts(GameState* game, BattleRecord* battle) {}
void SetAttackReactions(Fighter* fighter, int32_t standKind, uint8_t standKnockX, uint8_t standKnockY, int32_t standClass, int32_t crouchKind, uint8_t crouchKnockX, uint8_t crouchKnockY, int32_t crouchClass, int32_t airKind, uint8_t airKnockX, uint8_t airKnockY, int32_t airClass) {}
void SetOnHitEvent(Fighter* fighter, int32_t event) {}
void SetThrow(Fighter* fighter, int16_t rangeX, int16_t rangeY, int32_t event) {}
BattleObject* SpawnObject(Fighter* fighter, int32_t action, uint8_t exemptFrames, int32_t attackFlags, uint32_t objectFlags, int16_t x, int16_t y, int8_t dir, uint8_t imageFighter) { return Nothing<BattleObject*>(); }
void ReleaseObject(BattleObject* object) {}
void SetObjectAction(BattleObject* object, int32_t action) {}
void SetObjectAttack(BattleObject* object, int32_t attackClass, uint8_t hits, uint16_t damage, uint8_t hitLevel, int32_t hitstopKind, int32_t sparkKind, int32_t tintKind) {}
void SetObjectReactions(BattleObject* object, int32_t standKind, uint8_t standKnockX, uint8_t standKnockY, int32_t standClass, int32_t crouchKind, uint8_t crouchKnockX, uint8_t crouchKnockY, int32_t crouchClass, int32_t airKind, uint8_t airKnockX, uint8_t airKnockY, int32_t airClass) {}
void SetObjectSprite(BattleObject* object, int32_t sprite, uint8_t layer, uint8_t shadow, int32_t blendMode, uint8_t blendValue, int16_t scalePercent, uint16_t frameBox) {}
void SpawnEffect(int32_t kind, int8_t dir, int16_t x, int16_t y) {}
void SetShakeX(int8_t amount) {}
void SetShakeY(int8_t amount) {}
void SetAfterimage(Fighter* fighter, int32_t kind, uint8_t frames) {}
void RequestVoice(Fighter* fighter, int32_t priority, int32_t voice, uint16_t percent) {}
void PlayBattleSound(int32_t id) {}
