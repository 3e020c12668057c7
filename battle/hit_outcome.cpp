// The outcome chain of a contact: back defend, tap defend, guard point, guard, clean hit.
#include "battle/hit_outcome.h"

#include "battle/engine.h"
#include "battle/fighter_api.h"

namespace {
// Back defends and guards in the air require both of these bits in guardFlags, not just one.
constexpr uint32_t GUARD_BOTH = GUARDF_STAND | GUARDF_CROUCH;
// In the air an attack qualifies if it carries either of these bits, while tap defend also needs
// both in its mask.
constexpr int32_t ATTACK_STAND_OR_CROUCH = ATTACKF_GUARD_STAND | ATTACKF_GUARD_CROUCH;
constexpr int32_t NOTICE_BACK_DEFEND = 0;
constexpr int32_t NOTICE_TAP_DEFEND = 2;
constexpr int32_t NOTICE_COUNTER_HIT = 8;
constexpr int32_t NOTICE_KNOCK_OUT = 9;
// As defender, this character gets counter-hit spark 23 instead of 22.
constexpr int32_t CHARACTER_WITH_OWN_COUNTER_SPARK = ROSTER_HOX;
// Refill value after a guard crush, equal to the ceiling RegenGuardGauge clamps to.
constexpr uint16_t GUARD_GAUGE_FULL = 10000;
// Super gauge a guard cancel needs and spends. At 99 the defender guards normally; at 100 it
// cancels and drops to 0.
constexpr uint16_t GUARD_CANCEL_COST = 100;

// Stops at 255 so that long strings of chip or guard hits never wrap a counter back to 0.
void SaturatingIncrement(uint8_t* count) {
    if (*count < UINT8_MAX) {
        ++*count;
    }
}

// Always called with the attacker. The record chosen for the defender's state supplies the push
// and its length.
void Knockback(Fighter* attacker, int8_t dir, const ReactionRecord* record) {
    SetKnockback(attacker, dir, record->knockX, record->knockY, record->length);
}

// The defender turns to the attacker and drops what it carried from its last action.
void TurnAndStop(Fighter* defender) {
    FaceOpponent(defender);
    ClearCarriedMotion(defender);
}

// The defender is pulled out of whatever it was doing: no turn, not neutral, no trail.
void Interrupt(Fighter* defender) {
    defender->turnRequest = 0;
    SetNeutral(defender, 0);
    SetAfterimage(defender, 0, 255);
}

// Delivers the event of a reaction kind (8..30 give events 16..38).
void DeliverReaction(Fighter* defender, uint32_t kind, uint8_t flag) {
    // Kinds 0 and 1, which ApplyHit treats as undeclared and as unused, fall outside this range;
    // they are fatal here and no event is delivered.
    if (kind < 8 || kind > 30) {
        FatalCheck(1);
        return;
    }
    DeliverEvent(defender, static_cast<int32_t>(kind) + 8, flag);
}
}  // namespace

// The tries run in a fixed order, and the first one that returns nonzero ends the contact. A
// defender able both to back defend and to guard only back defends, and a clean hit happens only
// when all four decline.
void ResolveContact(BattleRecord* battle, Fighter* attacker, int16_t x, int16_t y, uint8_t flag, int8_t dir,
                    AttackBlock* attack, bool trade) {
    if (TryBackDefend(battle, attacker, x, y, flag, dir, attack) ||
        TryTapDefend(battle, attacker, x, y, flag, dir, attack->flags) ||
        TryGuardPoint(battle, attacker, x, y, flag, dir, attack) ||
        TryGuard(battle, attacker, x, y, flag, dir, attack)) {
        return;
    }
    // Setting onHitEvent to 1 makes ApplyHit skip its follow-up block. The change stays in the
    // attacker's attack block for the rest of the frame.
    if (trade) {
        attack->onHitEvent = 1;
    }
    ApplyHit(battle, attacker, x, y, flag, dir, attack);
}

int TryBackDefend(BattleRecord* battle, Fighter* attacker, int16_t x, int16_t y, uint8_t flag, int8_t dir,
                  AttackBlock* attack) {
    Fighter* defender = attacker->opponent;
    // Back defend needs a running timer (255 marks none) and a held value of exactly 1.
    if (defender->backDefendTimer == 255 || defender->backDefendHeld != 1) {
        return 0;
    }
    const int32_t flags = attack->flags;
    const uint32_t guard = defender->guardFlags;
    // In the air, the attack must be guardable standing or crouching and the defender must guard
    // both ways; the air record and event are then used.
    if (defender->airborne == 1) {
        if ((flags & ATTACK_STAND_OR_CROUCH) == 0 || (guard & GUARD_BOTH) != GUARD_BOTH) {
            return 0;
        }
        ApplyBackDefend(battle, attacker, x, y, flag, dir, attack, &attack->air, EVT_BACK_DEFEND_AIR);
    } else if ((flags & ATTACKF_GUARD_STAND) != 0 && (guard & GUARDF_STAND) != 0) {
        FatalCheck(defender->y != STAGE_FLOOR);
        ApplyBackDefend(battle, attacker, x, y, flag, dir, attack, &attack->standing, EVT_BACK_DEFEND_STAND);
    } else if ((flags & ATTACKF_GUARD_CROUCH) != 0 && (guard & GUARDF_CROUCH) != 0) {
        FatalCheck(defender->crouching != 1 || defender->y != STAGE_FLOOR);
        ApplyBackDefend(battle, attacker, x, y, flag, dir, attack, &attack->crouching,
                        EVT_BACK_DEFEND_CROUCH);
    } else {
        return 0;
    }
    return 1;
}

// The defender gains damage/20 super gauge (600 damage gives 30) and loses no life or guard gauge.
void ApplyBackDefend(BattleRecord* battle, Fighter* attacker, int16_t x, int16_t y, uint8_t flag, int8_t dir,
                     AttackBlock* attack, const ReactionRecord* record, int32_t event) {
    Fighter* defender = attacker->opponent;
    const int32_t level = attack->hitLevel;
    defender->backDefendDone = 1;
    AddSuperGauge(defender, attack->damage / 20);
    TurnAndStop(defender);
    Knockback(attacker, dir, record);
    // The defender's knockback is cut to 75% with integer math, truncating toward zero: 8 becomes
    // 6 and -7 becomes -5.
    defender->knockbackX = defender->knockbackX * 75 / 100;
    defender->knockbackY = defender->knockbackY * 75 / 100;
    // The reaction lasts one frame past the shared freeze: hitLevel 3 gives a 13-frame freeze and
    // 14 reaction frames.
    defender->reactionFrames = level + 11;
    SpawnHitSpark(battle, defender, level, 2, dir, x, y);
    SetHitTint(defender, 2);
    FreezeBoth(attacker, level + 10);
    PushNotice(defender, NOTICE_BACK_DEFEND);
    DeliverEvent(defender, event, flag);
}

int TryTapDefend(BattleRecord* battle, Fighter* attacker, int16_t x, int16_t y, uint8_t flag, int8_t dir,
                 int32_t attackFlags) {
    // Receives only the flags, so no reaction record or knockback is involved.
    if (attackFlags == 255) {
        FatalCheck(1);
        return 0;
    }
    Fighter* defender = attacker->opponent;
    // Tap defend needs enable exactly 1 and a timer from 1 to 254; a timer of 0 or 255 refuses it.
    if (defender->tapDefendEnable != 1 || defender->tapDefendTimer < 1 || defender->tapDefendTimer > 254) {
        return 0;
    }
    if (defender->tapDefendGuard == 255) {
        FatalCheck(1);
        return 0;
    }
    // The mask is tested against the attack's ATTACKF_ bits, not against GUARDF_ bits.
    const int32_t mask = defender->tapDefendGuard;
    int32_t event;
    // Any nonzero airborne value counts here, whereas back defend and guard test for exactly 1.
    if (defender->airborne != 0) {
        if ((attackFlags & ATTACK_STAND_OR_CROUCH) == 0 ||
            (mask & ATTACK_STAND_OR_CROUCH) != ATTACK_STAND_OR_CROUCH) {
            return 0;
        }
        event = EVT_TAP_DEFEND_AIR;
    } else {
        FatalCheck(defender->y != STAGE_FLOOR);
        if ((attackFlags & ATTACKF_GUARD_STAND) != 0 && (mask & ATTACKF_GUARD_STAND) != 0) {
            event = EVT_TAP_DEFEND_STAND;
        } else if ((attackFlags & ATTACKF_GUARD_CROUCH) != 0 && (mask & ATTACKF_GUARD_CROUCH) != 0) {
            event = EVT_TAP_DEFEND_CROUCH;
        } else {
            return 0;
        }
    }
    // The outcome is fixed whatever the hit level: 16 frames of shared freeze, 16 frames of
    // exemption for the defender, spark kind 3 at level 0, no knockback and no gauge change.
    defender->tapDefendDone = 1;
    TurnAndStop(defender);
    DeliverEvent(defender, event, flag);
    SpawnHitSpark(battle, defender, 0, 3, dir, x, y);
    SetHitTint(defender, 3);
    FreezeBoth(attacker, 16);
    SetFreezeExemption(defender, 16);
    PushNotice(defender, NOTICE_TAP_DEFEND);
    return 1;
}

int TryGuardPoint(BattleRecord* battle, Fighter* attacker, int16_t x, int16_t y, uint8_t flag, int8_t dir,
                  AttackBlock* attack) {
    if (attack->flags == 255) {
        FatalCheck(1);
        return 0;
    }
    Fighter* defender = attacker->opponent;
    // Guard point needs no stand, crouch or air match. It takes any guardable attack against a
    // point-guarding defender, unless that defender is also flagged no-guard.
    if ((defender->guardFlags & GUARDF_POINT) == 0 || (attack->flags & ATTACKF_UNGUARDABLE) != 0 ||
        (defender->guardFlags & GUARDF_NO_GUARD) != 0) {
        return 0;
    }
    defender->reactionFrames = 0;
    TurnAndStop(defender);
    SpawnHitSpark(battle, defender, 0, 5, dir, x, y);
    FreezeBoth(attacker, 16);
    const bool air = defender->airborne == 1;
    // A grounded defender always takes the standing record, even when crouching.
    Knockback(attacker, dir, air ? &attack->air : &attack->standing);
    DeliverEvent(defender, air ? EVT_GUARD_POINT_AIR : EVT_GUARD_POINT, flag);
    return 1;
}

int TryGuard(BattleRecord* battle, Fighter* attacker, int16_t x, int16_t y, uint8_t flag, int8_t dir,
             AttackBlock* attack) {
    Fighter* defender = attacker->opponent;
    const int32_t flags = attack->flags;
    const uint32_t guard = defender->guardFlags;
    // Either marker value is fatal and counts as no guard.
    if (flags == 255 || guard == 255) {
        FatalCheck(1);
        return 0;
    }
    if ((flags & ATTACKF_UNGUARDABLE) != 0 || (guard & GUARDF_NO_GUARD) != 0) {
        return 0;
    }
    const ReactionRecord* record;
    int32_t event;
    int32_t cancelEvent;
    if (defender->airborne == 1) {
        // In the air, both the stand and crouch guard bits are required, plus either an
        // air-guardable attack or a defender with GUARDF_AIR. An attack without ATTACKF_GUARD_AIR
        // is still guarded by a defender holding all three bits.
        if ((guard & GUARD_BOTH) != GUARD_BOTH ||
            ((flags & ATTACKF_GUARD_AIR) == 0 && (guard & GUARDF_AIR) == 0)) {
            return 0;
        }
        record = &attack->air;
        event = EVT_GUARD_AIR;
        cancelEvent = EVT_GAUGE_GUARD_AIR;
    } else if ((flags & ATTACKF_GUARD_STAND) != 0 && (guard & GUARDF_STAND) != 0) {
        FatalCheck(defender->y != STAGE_FLOOR);
        record = &attack->standing;
        event = EVT_GUARD_STAND;
        cancelEvent = EVT_GAUGE_GUARD_STAND;
    } else if ((flags & ATTACKF_GUARD_CROUCH) != 0 && (guard & GUARDF_CROUCH) != 0) {
        FatalCheck(defender->crouching != 1 || defender->y != STAGE_FLOOR);
        record = &attack->crouching;
        event = EVT_GUARD_CROUCH;
        cancelEvent = EVT_GAUGE_GUARD_CROUCH;
    } else {
        return 0;
    }
    // A cancel needs the cancel bit and at least GUARD_CANCEL_COST gauge. Otherwise the same
    // record is used with the plain guard event.
    if ((guard & GUARDF_CANCEL) != 0 && defender->superGauge >= GUARD_CANCEL_COST) {
        ApplyGuardCancel(battle, attacker, x, y, flag, dir, attack, record, cancelEvent);
    } else {
        ApplyGuard(battle, attacker, x, y, flag, dir, attack, record, event);
    }
    return 1;
}

// A guard cancel deals no chip or guard-gauge damage. Only the attacker gains gauge, and only for
// classes below 4.
void ApplyGuardCancel(BattleRecord* battle, Fighter* attacker, int16_t x, int16_t y, uint8_t flag, int8_t dir,
                      AttackBlock* attack, const ReactionRecord* record, int32_t event) {
    Fighter* defender = attacker->opponent;
    if (attack->attackClass < 4) {
        AddSuperGauge(attacker, attack->damage / 20);
    }
    SpendSuperGauge(defender, GUARD_CANCEL_COST);
    TurnAndStop(defender);
    Knockback(attacker, dir, record);
    defender->reactionFrames = 0;
    SpawnHitSpark(battle, defender, attack->hitLevel, 4, dir, x, y);
    SetHitTint(defender, 1);
    SetGuardHitstop(attacker, attack->hitLevel, attack->hitstopKind);
    DeliverEvent(defender, event, flag);
}

void ApplyGuard(BattleRecord* battle, Fighter* attacker, int16_t x, int16_t y, uint8_t flag, int8_t dir,
                AttackBlock* attack, const ReactionRecord* record, int32_t event) {
    Fighter* defender = attacker->opponent;
    // Classes above 2 deal chip damage. comboStartLife then matches the new life, so the life bar
    // in fighter_frame.cpp eases straight to it.
    if (attack->attackClass > 2) {
        ApplyChipDamage(battle, attacker, attack->damage, attack->flags);
        SaturatingIncrement(&attacker->chipHits);
        defender->comboStartLife = defender->life;
    }
    // Guard-gauge damage and the guard-hit count apply to every guard, whatever the class.
    ApplyGuardGaugeDamage(battle, attacker, attack->damage);
    SaturatingIncrement(&attacker->guardHits);
    // Gauge gains for 800 damage at a class below 4: the attacker gets 40 and the defender 20.
    if (attack->attackClass < 4) {
        AddSuperGauge(attacker, attack->damage / 20);
    }
    AddSuperGauge(defender, attack->damage / 40);
    TurnAndStop(defender);
    Knockback(attacker, dir, record);
    defender->reactionFrames = 0;
    // Spark kind is 6 for classes up to 2 and 7 above, and 8 whenever the guard gauge reads 0
    // after the damage.
    int32_t spark = attack->attackClass <= 2 ? 6 : 7;
    if (defender->guardGauge == 0) {
        spark = 8;
    }
    SpawnHitSpark(battle, defender, attack->hitLevel, spark, dir, x, y);
    SetHitTint(defender, 1);
    // A knocked-out defender gets hitstop kind 6 and the air reaction instead of a guard event,
    // even on the ground, and the guard-crush refill is skipped.
    const bool knockedOut = defender->koState == 1;
    SetGuardHitstop(attacker, attack->hitLevel, knockedOut ? 6 : attack->hitstopKind);
    if (knockedOut) {
        DeliverReaction(defender, attack->air.kind, flag);
        return;
    }
    if (defender->guardGauge == 0) {
        // Guard crush: the gauge refills and the guard turns into a hit reaction.
        defender->guardGauge = GUARD_GAUGE_FULL;
        // EVT_GUARD_AIR becomes EVT_LAUNCH_0 + 3, and any other guard event becomes EVT_HIT_0 + 3.
        event = event == EVT_GUARD_AIR ? EVT_LAUNCH_0 + 3 : EVT_HIT_0 + 3;
    }
    DeliverEvent(defender, event, flag);
}

int ApplyHit(BattleRecord* battle, Fighter* attacker, int16_t x, int16_t y, uint8_t flag, int8_t dir,
             AttackBlock* attack) {
    Fighter* defender = attacker->opponent;
    // Damage is applied first, and koState is read only afterwards.
    ApplyDamage(battle, attacker, attack->damage, attack->flags);

    const bool counterHit = defender->counterHitState != 0;
    const ReactionRecord* record;
    // Reaction priority is counter hit, then bounce, then air (which also covers any knocked-out
    // defender), then crouching, then standing. Kind 1 in the counter-hit or bounce record skips
    // that record, and kind 0 there is fatal.
    if (attack->counterHit.kind != 1 && counterHit) {
        FatalCheck(attack->counterHit.kind == 0);
        record = &attack->counterHit;
    } else if (attack->bounce.kind != 1 && defender->bounced != 0) {
        FatalCheck(attack->bounce.kind == 0);
        record = &attack->bounce;
    } else if (defender->airborne == 1 || defender->koState == 1) {
        record = &attack->air;
    } else if (defender->crouching == 1) {
        record = &attack->crouching;
    } else {
        record = &attack->standing;
    }

    const bool knockedOut = defender->koState == 1;
    const bool armor = (defender->guardFlags & GUARDF_ARMOR) != 0;
    // An armored defender that is not knocked out leaves the combo count unchanged. Otherwise the
    // attacker's count rises modulo 100, so 99 wraps to 0, and its timer restarts.
    if (!knockedOut && armor) {
        defender->comboStartLife = defender->life;
    } else {
        attacker->comboCount = static_cast<uint8_t>((attacker->comboCount + 1) % 100);
        attacker->comboTimer = 0;
    }

    const int32_t level = attack->hitLevel;
    // Auto-hit attacks spawn no sparks. A counter hit adds a second spark before the attack's own.
    if ((attack->flags & ATTACKF_AUTO_HIT) == 0) {
        if (counterHit) {
            const bool ownSpark = defender->slot->character == CHARACTER_WITH_OWN_COUNTER_SPARK;
            SpawnHitSpark(battle, defender, level, ownSpark ? 23 : 22, dir, x, y);
        }
        SpawnHitSpark(battle, defender, level, attack->sparkKind, dir, x, y);
    }
    if (knockedOut || !armor) {
        SetHitTint(defender, attack->tintKind);
    }
    SetHitHitstop(attacker, level, knockedOut ? 6 : attack->hitstopKind);
    if (counterHit) {
        // A dir of 1 or -1 gives a shake of 5 or -5.
        SetShakeX(static_cast<int8_t>(dir * 5));
        PushNotice(attacker, NOTICE_COUNTER_HIT);
    }
    if (knockedOut) {
        PushNotice(attacker, NOTICE_KNOCK_OUT);
    }

    // The reaction runs on a knockout, or when the attack allows a reaction and the defender has
    // no armor. For 500 damage at a class below 4, the attacker gains 50 and the defender 25.
    if (knockedOut || ((attack->flags & ATTACKF_NO_REACTION) == 0 && !armor)) {
        if (attack->attackClass < 4) {
            AddSuperGauge(attacker, attack->damage / 10);
        }
        AddSuperGauge(defender, attack->damage / 20);
        Interrupt(defender);
        Knockback(attacker, dir, record);
        ClearCarriedMotion(defender);
        DeliverReaction(defender, record->kind, flag);
    }

    // An onHitEvent of 1 means there is no follow-up, and 0 (undeclared) is fatal.
    if (attack->onHitEvent != 1) {
        // A projectile's hit has no attacker action to hand an event to.
        if (attack->onHitEvent == 0 || flag == 1) {
            FatalCheck(1);
            return 1;
        }
        Interrupt(defender);
        ClearCarriedMotion(attacker);
        ClearCarriedMotion(defender);
        // The attacker gets the event with flag 0. Then both own motions apply, the defender's
        // only when it has no armor.
        DeliverEvent(attacker, attack->onHitEvent, 0);
        ApplyOwnMotion(attacker);
        if ((defender->guardFlags & GUARDF_ARMOR) == 0) {
            ApplyOwnMotion(defender);
        }
    }
    return 1;
}
