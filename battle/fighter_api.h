// What fighter code may call: the engine's fighter interface, the shared command routines and
// the hook signatures every fighter's hook group follows. Fighter code includes this header
// (and the shared designs it uses) and nothing else of the engine.
#pragma once

#include <array>
#include <cstdint>

#include "app/fatal_check.h"
#include "app/random.h"
#include "app/roster_slots.h"
#include "battle/battle_record.h"
#include "battle/fighter_hooks.h"

int Sign(int v);

using SlotValues = std::array<uint8_t, CANCEL_SLOT_COUNT>;

// ---- life, gauges, stocks, turning, freezes -------------------------------------------------------
void RecoverLife(Fighter* fighter, uint16_t amount);
// Adds amount unless a lock set by LockGaugeGain is running, then caps the gauge at 9000; a locked
// call adds nothing.
void AddSuperGauge(Fighter* fighter, uint16_t amount);
// Takes amount from the gauge; asking for more than is held trips FatalCheck and empties the gauge
// instead of wrapping, so a caller that has not compared the gauge first loses all of it.
void SpendSuperGauge(Fighter* fighter, uint16_t amount);
// Sets the lock to the larger of its running value and frames: a call with 30 while 50 remain
// leaves 50.
void LockGaugeGain(Fighter* fighter, uint16_t frames);
// 1 when the opponent's attack flags or counter-hit state are non-zero, or when any object with an
// owner other than 255 and this fighter's side carries 1 to 254 hits; otherwise 0. Both opponent
// fields must no longer hold 255 and -1, else FatalCheck fires.
int OpponentIsAttacking(Fighter* fighter);
// Overwrites all four stocks at once; pass the current value for any stock that should stay.
void SetStocks(Fighter* fighter, uint8_t s0, uint8_t s1, uint8_t s2, uint8_t s3);
// 1 only when every stock is at least its wanted count, so a wanted count of zero always passes
// for that stock; nothing is spent.
int HasStocks(Fighter* fighter, uint8_t s0, uint8_t s1, uint8_t s2, uint8_t s3);
// Subtracts each count from its stock; check HasStocks first, since an overdraw trips FatalCheck
// and floors that stock at 0 while the other three are still spent.
void UseStocks(Fighter* fighter, uint8_t s0, uint8_t s1, uint8_t s2, uint8_t s3);
void SetNeutral(Fighter* fighter, uint8_t flag);
// Raises turnRequest only when facing differs from opponentDir; facing itself is not changed here,
// and a request already raised is never cleared by this call.
void FaceOpponent(Fighter* fighter);
// Raises turnRequest even when facing already matches opponentDir.
void ForceTurn(Fighter* fighter);
// Stores pending window, hitstop and object freezes for this fighter and its opponent, each merged
// by maximum with what is already pending; a 0 argument leaves that timer as it is.
void SetFreezeTimers(Fighter* fighter, uint8_t ownWindow, uint8_t ownHitstop, uint8_t ownObjects,
                     uint8_t oppWindow, uint8_t oppHitstop, uint8_t oppObjects);
// Merges frames into the pending exemption by maximum; freezeExempt, which FighterIsFrozen reads,
// is not written here.
void SetFreezeExemption(Fighter* fighter, uint8_t frames);
// Accepts kinds 2 to 14 only; any other kind trips FatalCheck and leaves the current cut-in
// untouched. A valid call resets the timer to 0, restarting a cut-in already showing.
void StartCutIn(Fighter* fighter, int32_t kind);

// ---- actions --------------------------------------------------------------------------------------
void RequestAction(int32_t actionId, Fighter* fighter);
void RequestActionB(int32_t actionId, Fighter* fighter);
void SetAction(int32_t actionId, Fighter* fighter);

// ---- attack and defence ---------------------------------------------------------------------------
void SetAttackFlags(Fighter* fighter, int32_t flags);
void SetAttack(Fighter* fighter, int32_t attackClass, uint8_t hits, uint16_t damage, uint8_t hitLevel,
               int32_t hitstopKind, int32_t sparkKind, int32_t tintKind);
void SetAttackReactions(Fighter* fighter, int32_t standKind, uint8_t standKnockX, uint8_t standKnockY,
                        int32_t standClass, int32_t crouchKind, uint8_t crouchKnockX, uint8_t crouchKnockY,
                        int32_t crouchClass, int32_t airKind, uint8_t airKnockX, uint8_t airKnockY,
                        int32_t airClass);
void SetHitCancels(Fighter* fighter, const SlotValues& slots);
void SetOnHitEvent(Fighter* fighter, int32_t event);
void SetThrow(Fighter* fighter, int16_t rangeX, int16_t rangeY, int32_t event);
void SetDefense(Fighter* fighter, uint16_t strikeInvuln, uint16_t throwInvuln, uint16_t airThrowInvuln,
                int16_t counterHitState, uint32_t guardFlags, uint8_t tapDefendEnable);
// The timed defence windows, opened by the families' defence-input checks.
void OpenBackDefendWindow(Fighter* fighter);
void HoldBackDefend(Fighter* fighter);
void OpenTapDefendWindow(Fighter* fighter, int32_t guardMask);
void RestartTapDefendWindow(Fighter* fighter);

// ---- commands and cancel windows ------------------------------------------------------------------
void SetCommandProposal(CommandProposal* proposal, int32_t actionA, int32_t actionB, int32_t flags);
void ResetCommand(Fighter* fighter, int32_t command);
void SetCancelWindow(CancelWindow* window, const SlotValues& slots);
void ClearCancelWindow(CancelWindow* window);

// ---- motion and posture -----------------------------------------------------------------------------
void SetMotion(Fighter* fighter, int16_t dx, int16_t dy, int16_t param, int16_t accel, int32_t kind);
void SetOpponentMotion(Fighter* fighter, int16_t dx, int16_t dy, int16_t param, int16_t accel, int32_t kind);
void ClearCarriedMotion(Fighter* fighter);
void SetPosture(Fighter* fighter, uint8_t airborne, uint8_t crouching, uint8_t pushable);

// ---- projectiles ------------------------------------------------------------------------------------
// Returns the spawned object, or nullptr when no slot was free (the spawn is skipped).
BattleObject* SpawnObject(Fighter* fighter, int32_t action, uint8_t exemptFrames, int32_t attackFlags,
                          uint32_t objectFlags, int16_t x, int16_t y, int8_t dir, uint8_t imageFighter);
void ReleaseObject(BattleObject* object);
void SetObjectAction(BattleObject* object, int32_t action);
void SetObjectAttack(BattleObject* object, int32_t attackClass, uint8_t hits, uint16_t damage,
                     uint8_t hitLevel, int32_t hitstopKind, int32_t sparkKind, int32_t tintKind);
void SetObjectReactions(BattleObject* object, int32_t standKind, uint8_t standKnockX, uint8_t standKnockY,
                        int32_t standClass, int32_t crouchKind, uint8_t crouchKnockX, uint8_t crouchKnockY,
                        int32_t crouchClass, int32_t airKind, uint8_t airKnockX, uint8_t airKnockY,
                        int32_t airClass);
// The counter-hit reaction, at most once after each SetObjectAttack.
void SetObjectCounterReaction(BattleObject* object, int32_t kind, uint8_t knockX, uint8_t knockY,
                              int32_t length);
void SetObjectSprite(BattleObject* object, int32_t sprite, uint8_t layer, uint8_t shadow, int32_t blendMode,
                     uint8_t blendValue, int16_t scalePercent, uint16_t frameBox);

// ---- sprites, effects, sounds --------------------------------------------------------------------------
void SetSprite(Fighter* fighter, uint8_t cameraFocus, uint32_t sprite, int32_t priority, uint16_t frameBox);
void SetOverlaySprite(Fighter* fighter, uint32_t sprite, int16_t dx, int16_t dy, int32_t blendMode,
                      uint8_t blendValue);
void SetTint(Fighter* fighter, uint8_t jitter, int32_t tintKind);
void PushNotice(Fighter* fighter, int32_t id);
int32_t PoseSprite(Fighter* fighter, int32_t pose);
int32_t PoseFrameBox(Fighter* fighter, int32_t pose);
void SpawnEffect(int32_t kind, int8_t dir, int16_t x, int16_t y);
void SetShakeX(int8_t amount);
void SetShakeY(int8_t amount);
void SetAfterimage(Fighter* fighter, int32_t kind, uint8_t frames);
void RequestVoice(Fighter* fighter, int32_t priority, int32_t voice, uint16_t percent);
void PlayBattleSound(int32_t id);

// ---- CPU input ---------------------------------------------------------------------------------------
void CpuHoldInput(Fighter* fighter, int32_t key);
void CpuTapInput(Fighter* fighter, int32_t key);
void CpuForceCommand(Fighter* fighter, int32_t command);
bool CpuChance(int32_t n);

// ---- shared command routines ----------------------------------------------------------------------------
void CmdButtonA(Fighter* fighter, CommandProposal* proposal);
void CmdButtonB(Fighter* fighter, CommandProposal* proposal);
void CmdButtonC(Fighter* fighter, CommandProposal* proposal);
void CmdButtonCDir(Fighter* fighter, CommandProposal* proposal);
void CmdCrouchA(Fighter* fighter, CommandProposal* proposal);
void CmdCrouchB(Fighter* fighter, CommandProposal* proposal);
void CmdCrouchC(Fighter* fighter, CommandProposal* proposal);
void CmdDashA(Fighter* fighter, CommandProposal* proposal);
void CmdDashB(Fighter* fighter, CommandProposal* proposal);
void CmdDashC(Fighter* fighter, CommandProposal* proposal);
void CmdNeutralD(Fighter* fighter, CommandProposal* proposal);
void CmdGaugeMove(BattleRecord* battle, Fighter* fighter, CommandProposal* proposal);
void NoOp();
void ActionNotAllowed();
