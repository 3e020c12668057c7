/*
 * Unpacks an Attack record into the engine's positional setters. DeclareAttack sets the attack
 * fields, then the three reactions through DeclareReactions, then the hit cancels.
 * DeclareObjectAttack does the same for a battle object but sets no cancels.
 */
#include "fighters/toolkit/attack.h"

void DeclareAttack(Fighter* fighter, const Attack& attack) {
    SetAttack(fighter, attack.attackClass, attack.hits, attack.damage, attack.level, attack.hitstop,
              attack.spark, attack.tint);
    DeclareReactions(fighter, attack.reactions);
    SetHitCancels(fighter, attack.cancels);
}

void DeclareReactions(Fighter* fighter, const Reactions& r) {
    // The setter takes the standing, crouching and airborne reactions in that order, each as kind,
    // knock x, knock y and length.
    SetAttackReactions(fighter, r.stand.kind, r.stand.knockX, r.stand.knockY, r.stand.length, r.crouch.kind,
                       r.crouch.knockX, r.crouch.knockY, r.crouch.length, r.air.kind, r.air.knockX,
                       r.air.knockY, r.air.length);
}

void DeclareObjectAttack(BattleObject* object, const Attack& attack) {
    SetObjectAttack(object, attack.attackClass, attack.hits, attack.damage, attack.level, attack.hitstop,
                    attack.spark, attack.tint);
    const Reactions& r = attack.reactions;
    // The reactions are set here directly, because DeclareReactions takes a Fighter and not a
    // BattleObject.
    SetObjectReactions(object, r.stand.kind, r.stand.knockX, r.stand.knockY, r.stand.length, r.crouch.kind,
                       r.crouch.knockX, r.crouch.knockY, r.crouch.length, r.air.kind, r.air.knockX,
                       r.air.knockY, r.air.length);
}
