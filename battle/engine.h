// The battle engine's own steps, in the order the frame pipeline calls them. Each per-frame
// step treats side 1 before side 2. Fighter code never calls these (see fighter_api.h).
#pragma once

#include <cstdint>

#include "battle/battle_record.h"

// A fighter is frozen while its hitstop runs and no freeze exemption does: the engine then
// skips its resets, action start and run, own motion, turning and count-downs.
inline bool FighterIsFrozen(const Fighter* fighter) {
    return fighter->hitstop > 0 && fighter->freezeExempt == 0;
}

// Battle scene and round flow.
void BattleScene(GameState* game);
void BattleLoad(GameState* game, BattleRecord* battle);
void BattleMatchInit(GameState* game, BattleRecord* battle);
void BattleRoundInit(GameState* game, BattleRecord* battle);
void BattleIntro(GameState* game, BattleRecord* battle);
void BattleFight(GameState* game, BattleRecord* battle);
void BattleRoundOut(GameState* game, BattleRecord* battle);
void BattlePause(GameState* game, BattleRecord* battle);
void BattleMatchEnd(GameState* game, BattleRecord* battle);
// The fight pipeline; selectCommands is 1 only in the fight sub-state.
void RunFightPipeline(GameState* game, BattleRecord* battle, int selectCommands);
void TickRoundIntro(BattleRecord* battle);
void UpdateRoundEnd(BattleRecord* battle);

// Assets and sound cues.
void LoadHudImages(BattleRecord* battle);
void LoadEffectImages(BattleRecord* battle);
void LoadStageImages(BattleRecord* battle, int32_t stageId);
void LoadAnnouncerSounds(BattleRecord* battle, uint8_t announcerSet);
void LoadEffectSounds(BattleRecord* battle);
void LoadFighterAssets(BattleRecord* battle, Fighter* fighter);
void ClearSoundFlags(BattleRecord* battle);
void ResetVoiceRequests(BattleRecord* battle);
void PlayAnnouncer(GameState* game, BattleRecord* battle);
void PlayVoices(GameState* game, BattleRecord* battle);

// Training and replay.
void TrainingRefill(GameState* game, BattleRecord* battle);
void ReplayRefill(GameState* game, BattleRecord* battle);
void RecordInputHistory(GameState* game, BattleRecord* battle);
void RunTrainingDummy(BattleRecord* battle, Fighter* fighter);
int PauseMenuInput(GameState* game, BattleRecord* battle);
void DrawPauseMenu(GameState* game, BattleRecord* battle);
void DrawDamageDisplay(GameState* game, BattleRecord* battle);
void DrawInputHistory(GameState* game, BattleRecord* battle);
void WriteReplayFile(GameState* game);

// Fighter record steps.
void StageFreezeTimers(BattleRecord* battle);
void UpdateFighterFrame(BattleRecord* battle);
void RegenGuardGauge(BattleRecord* battle);
void ApplyTurn(BattleRecord* battle);
void ResetAttackFlags(BattleRecord* battle);
void ResetThrow(BattleRecord* battle);
void TickInvulnerability(BattleRecord* battle);
void ResetJitter(BattleRecord* battle);
void TickFreezeTimers(BattleRecord* battle);
void ResetCharVars(Fighter* fighter);

// Input and commands.
void ReadPadInput(GameState* game, BattleRecord* battle);
void ParseCommands(BattleRecord* battle, Fighter* fighter);
void UpdateCpuInput(GameState* game, BattleRecord* battle);
void ClearButtonsDuringIntro(BattleRecord* battle);
void ClearCommandsDuringIntro(BattleRecord* battle);
void ClearInputsAfterRound(BattleRecord* battle);
void ClearCommandsAfterRound(BattleRecord* battle);
void SelectCommandMove(BattleRecord* battle, Fighter* fighter);
void TickCancelWindows(BattleRecord* battle);
// After the fighter's own attack made contact (not in a trade): the whole window closes and
// the slots its hit cancels name open for the hit level + 6 frames.
void OpenHitCancels(Fighter* fighter);
void CheckCancelWindows(BattleRecord* battle);

// Actions and dispatch.
void StartRequestedAction(BattleRecord* battle);
void StartRequestedActionB(BattleRecord* battle);
void RunActions(BattleRecord* battle);
void DeliverEvent(Fighter* fighter, int32_t event, uint8_t flag);

// Motion.
void UpdateOpponentDirection(BattleRecord* battle);
void ResetMotionRecords(BattleRecord* battle);
void ResetPosture(BattleRecord* battle);
void IntegrateMotion(BattleRecord* battle);
void CheckMotionDeclared(BattleRecord* battle);
void CheckPostureDeclared(BattleRecord* battle);
// Moves by dx within the stage and the 6000 limit (with the wall push: the opponent gives way
// instead); 1 when a bound clamped the move.
int MoveX(Fighter* fighter, int32_t dx, int wallPush);
// Moves by dy between ceiling and floor; 1 when the move passed below the floor (a landing).
int MoveY(Fighter* fighter, int32_t dy);
// Applies the fighter's own motion once, at once, frozen or not.
void ApplyOwnMotion(Fighter* fighter);
// Moves a running own motion into the carried record, so it outlives an action change.
void CarryMotion(Fighter* fighter);

// Sprites.
void ResetSpriteFields(BattleRecord* battle);
void CheckSpriteFields(BattleRecord* battle);
void ResetNotices(Fighter* fighter);

// Contact, attack, throws, projectiles, hit outcomes.
void TickBackDefendWindow(BattleRecord* battle);
void TickTapDefendWindow(BattleRecord* battle);
void CheckAttackFields(BattleRecord* battle);
void CheckThrowFields(BattleRecord* battle);
void CheckDefenseFields(BattleRecord* battle);
void CheckBackDefendWindow(BattleRecord* battle);
void CheckTapDefendWindow(BattleRecord* battle);
void PushApart(BattleRecord* battle);
void ResolveThrows(BattleRecord* battle);
void CompactObjects(BattleRecord* battle);
// Returns a released slot to free (round set-up releases and frees every slot).
void FreeObject(BattleObject* object);
void RunObjects(BattleRecord* battle);
void DetectAttackHits(BattleRecord* battle);
void DetectClash(BattleRecord* battle);
void DetectLimbHits(BattleRecord* battle);
void DetectObjectClash(BattleRecord* battle);
void DetectObjectHits(BattleRecord* battle);

// Camera, effects, drawing, HUD.
void InitCamera(BattleRecord* battle);
void ClearEffects(BattleRecord* battle);
void RecordAfterimages(BattleRecord* battle);
void UpdateCamera(BattleRecord* battle);
void TickCutIn(BattleRecord* battle);
void UpdateEffects(BattleRecord* battle);
void DrawStage(BattleRecord* battle);
void DrawSuperDarkening(BattleRecord* battle);
void DrawCutIn(BattleRecord* battle);
void DrawObjectsBehind(BattleRecord* battle);
void DrawAfterimages(BattleRecord* battle);
void DrawFighters(GameState* game, BattleRecord* battle);
void DrawObjectsFront(BattleRecord* battle);
void DrawEffects(BattleRecord* battle);
void DrawHudGauges(GameState* game, BattleRecord* battle);
void DrawNotices(BattleRecord* battle);
void DrawHudTexts(GameState* game, BattleRecord* battle);
