// What a contact becomes: back defend, tap defend, guard point, guard (or guard cancel) or a
// clean hit, with damage, chip, guard gauge, knock-back, freezes, sparks, tints and notices.
// The attacker is the attacking fighter or a projectile's owner; the defender is always the
// attacker's opponent. flag is 0 for a fighter's attack, 1 for a projectile's; dir is the
// attacker's facing or the projectile's direction; (x, y) is the contact point.
#pragma once

#include <cstdint>

#include "battle/battle_record.h"

extern const uint16_t HitDefenceTable[ROSTER_SIZE];
extern const uint16_t ChipDefenceTable[ROSTER_SIZE];
extern const uint8_t ComboScaleTable[10];
extern const uint8_t ChipScaleTable[10];
extern const uint8_t GuardGaugeScaleTable[10];

// The chain for one contact: the first outcome that applies, else the clean hit. In a trade the
// clean hit delivers no on-hit event.
void ResolveContact(BattleRecord* battle, Fighter* attacker, int16_t x, int16_t y, uint8_t flag, int8_t dir,
                    AttackBlock* attack, bool trade);

int TryBackDefend(BattleRecord* battle, Fighter* attacker, int16_t x, int16_t y, uint8_t flag, int8_t dir,
                  AttackBlock* attack);
int TryTapDefend(BattleRecord* battle, Fighter* attacker, int16_t x, int16_t y, uint8_t flag, int8_t dir,
                 int32_t attackFlags);
int TryGuardPoint(BattleRecord* battle, Fighter* attacker, int16_t x, int16_t y, uint8_t flag, int8_t dir,
                  AttackBlock* attack);
int TryGuard(BattleRecord* battle, Fighter* attacker, int16_t x, int16_t y, uint8_t flag, int8_t dir,
             AttackBlock* attack);
int ApplyHit(BattleRecord* battle, Fighter* attacker, int16_t x, int16_t y, uint8_t flag, int8_t dir,
             AttackBlock* attack);
void ApplyBackDefend(BattleRecord* battle, Fighter* attacker, int16_t x, int16_t y, uint8_t flag, int8_t dir,
                     AttackBlock* attack, const ReactionRecord* record, int32_t event);
void ApplyGuard(BattleRecord* battle, Fighter* attacker, int16_t x, int16_t y, uint8_t flag, int8_t dir,
                AttackBlock* attack, const ReactionRecord* record, int32_t event);
void ApplyGuardCancel(BattleRecord* battle, Fighter* attacker, int16_t x, int16_t y, uint8_t flag, int8_t dir,
                      AttackBlock* attack, const ReactionRecord* record, int32_t event);

// Life of the attacker's opponent after a clean hit (ApplyDamage) or a guarded one (chip).
void ApplyDamage(BattleRecord* battle, Fighter* attacker, uint16_t damage, int32_t flags);
void ApplyChipDamage(BattleRecord* battle, Fighter* attacker, uint16_t damage, int32_t flags);
void ApplyGuardGaugeDamage(BattleRecord* battle, Fighter* attacker, uint16_t damage);

// The defender's reaction block.
void SetKnockback(Fighter* attacker, int8_t dir, uint8_t knockX, uint8_t knockY, uint32_t length);
void SpawnHitSpark(BattleRecord* battle, Fighter* defender, int32_t level, int32_t kind, int8_t dir,
                   int16_t x, int16_t y);
void SetHitTint(Fighter* defender, int32_t tintKind);
// Freeze both fighters by the hitstop kind of a clean hit or a guard.
void SetHitHitstop(Fighter* attacker, int32_t level, int32_t hitstopKind);
void SetGuardHitstop(Fighter* attacker, int32_t level, int32_t hitstopKind);

// Both fighters freeze for the same number of frames (window, hitstop and objects).
void FreezeBoth(Fighter* fighter, int32_t frames);
