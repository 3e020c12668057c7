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
void CheckSpriteFields(BattleRecord* battle) {}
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
void SpawnEffect(int32_t kind, int8_t dir, int16_t x, int16_t y) {}
void SetShakeX(int8_t amount) {}
void SetShakeY(int8_t amount) {}
void SetAfterimage(Fighter* fighter, int32_t kind, uint8_t frames) {}
void RequestVoice(Fighter* fighter, int32_t priority, int32_t voice, uint16_t percent) {}
void PlayBattleSound(int32_t id) {}
