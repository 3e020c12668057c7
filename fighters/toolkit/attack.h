// The one way fighters declare an attack: its class, damage and sparks, the three reactions a hit
// gives a standing, crouching or airborne defender, and the slots a landed hit opens. Normals,
// specials, throws, supers and projectiles all fill the same record.
#pragma once

#include <cstdint>

#include "battle/fighter_api.h"

// Attack classes: a special's and a gauge move's hits give the attacker less or no gauge.
enum AttackClass : int32_t {
    ATTACK_NORMAL = 2,  // normals and throws
    ATTACK_SPECIAL = 3,
    ATTACK_GAUGE = 4,
    ATTACK_SUPER = 5,
};

// Attack flags as the moves use them.
constexpr int32_t HITS_MID = ATTACKF_GUARD_STAND | ATTACKF_GUARD_CROUCH;          // 3
constexpr int32_t HITS_LOW = ATTACKF_GUARD_CROUCH;                                // 2: guarded crouching only
constexpr int32_t HITS_OVERHEAD = ATTACKF_GUARD_STAND;                            // 1: guarded standing only
constexpr int32_t HITS_AIR = ATTACKF_GUARD_STAND | ATTACKF_GUARD_AIR;             // 5: not guarded crouching
constexpr int32_t HITS_ANY_GUARD = HITS_MID | ATTACKF_GUARD_AIR;                  // 7
constexpr int32_t HITS_THROWN = ATTACKF_AUTO_HIT | ATTACKF_PIERCE;                // 288: a held victim's hit
constexpr int32_t HITS_HELD = HITS_THROWN | ATTACKF_NO_KO | ATTACKF_NO_REACTION;  // 928: held on, no reaction

// One reaction record, written as the tables of the moves write it: kind, knock x, knock y, length.
// A kind k raises event k + 8 on the defender; a launch's length is its tech class.
struct Reaction {
    uint8_t kind;
    uint8_t knockX;
    uint8_t knockY;
    uint8_t length;
};

// The reactions of a standing, a crouching and an airborne defender.
struct Reactions {
    Reaction stand;
    Reaction crouch;
    Reaction air;
};
constexpr Reactions AllThree(Reaction reaction) {
    return Reactions{reaction, reaction, reaction};
}
// The usual records of a normal: a ground hit of `standKind` standing (8, or 9 for a low), a
// crouching hit (10), and a launch in the air (14), each of length 2.
constexpr Reactions UsualReactions(uint8_t standKind, uint8_t level, uint8_t airKnockY = 4) {
    return Reactions{{standKind, level, level, 2}, {10, level, level, 2}, {14, level, airKnockY, 2}};
}

// Defaults are those of a normal: class 2, one hit, hitstop kind 3, tint kind 1, no hit cancels.
struct Attack {
    int32_t attackClass = ATTACK_NORMAL;
    uint8_t hits = 1;
    uint16_t damage = 0;
    uint8_t level = 0;
    int32_t hitstop = 3;
    int32_t spark = 0;
    int32_t tint = 1;
    Reactions reactions{};
    SlotValues cancels{};
};
// A normal's hit: the defaults but its damage, level, spark, reactions and hit cancels.
constexpr Attack Normal(uint16_t damage, uint8_t level, int32_t spark, Reactions reactions,
                        SlotValues cancels) {
    return {.damage = damage, .level = level, .spark = spark, .reactions = reactions, .cancels = cancels};
}

// SetAttack, SetAttackReactions and SetHitCancels from one record. Each declaration gives the
// attack a new hit, so declaring again on a later step makes a multi-hit move.
void DeclareAttack(Fighter* fighter, const Attack& attack);
// Only the reactions (a move whose later hits react differently from its first).
void DeclareReactions(Fighter* fighter, const Reactions& reactions);
// An object's attack and reactions from the same record (objects open no hit cancels).
void DeclareObjectAttack(BattleObject* object, const Attack& attack);
