// The projectile pool: 100 slots kept compact (used slots first, in spawn order), each object
// run by its image fighter's object script.
#include <algorithm>
#include <utility>

#include "battle/dispatch.h"
#include "battle/engine.h"
#include "battle/fighter_api.h"
#include "battle/reactions.h"

namespace {
constexpr int LAST_USABLE_SLOT = OBJECT_POOL_SIZE - 2;  // the last slot stays free

void ClearReaction(ReactionRecord* record) {
    *record = {0, 255, 255, 0};
}

// The attack fields a spawn, a new action and a freed slot all return to undeclared.
void ResetObjectAttack(AttackBlock* attack) {
    attack->flags = 255;
    attack->hits = 255;
    attack->damage = 0xFFFF;
    ClearReaction(&attack->standing);
    ClearReaction(&attack->crouching);
    ClearReaction(&attack->air);
    ClearReaction(&attack->counterHit);
    attack->hitstopKind = 0;
    attack->sparkKind = 0;
    attack->tintKind = 0;
    attack->onHitEvent = 0;
}

}  // namespace

BattleObject* SpawnObject(Fighter* fighter, int32_t action, uint8_t exemptFrames, int32_t attackFlags,
                          uint32_t objectFlags, int16_t x, int16_t y, int8_t dir, uint8_t imageFighter) {
    FatalCheck(fighter->objectFreeze > 0 && exemptFrames == 0);
    if (imageFighter > 1) {
        FatalCheck(1);
        return nullptr;
    }
    BattleObject* pool = g_battle.objects;
    int slot = 0;
    while (slot < OBJECT_POOL_SIZE && pool[slot].action != 0) {
        ++slot;
    }
    // A full pool skips the spawn; the caller sees nullptr and keeps no state for it.
    if (slot > LAST_USABLE_SLOT) {
        return nullptr;
    }
    FatalCheck(pool[slot + 1].action != 0);
    BattleObject* object = &pool[slot];
    object->owner = fighter->slot->playerIndex;
    object->flags = objectFlags;
    object->action = action;
    object->exemptFrames = exemptFrames;
    ResetObjectAttack(&object->attack);
    object->attack.flags = attackFlags;
    object->attack.attackClass = 0;
    object->x = x;
    object->y = y;
    object->dir = dir;
    object->imageFighter = imageFighter;
    object->sprite = -1;
    object->frameBox = 0xFFFF;
    object->blendValue = 255;
    object->blendMode = 0;
    std::fill(std::begin(object->locals), std::end(object->locals), 0);
    return object;
}

void ReleaseObject(BattleObject* object) {
    object->action = 1;
}

void FreeObject(BattleObject* object) {
    FatalCheck(object->action != 1);
    object->owner = 255;
    object->action = 0;
    object->exemptFrames = 0;
    ResetObjectAttack(&object->attack);
    object->x = -1;
    object->y = -1;
    object->dir = 0;
    object->imageFighter = 255;
    object->sprite = -1;
    std::fill(std::begin(object->locals), std::end(object->locals), 0);
}

void SetObjectAction(BattleObject* object, int32_t action) {
    object->action = action;
    ResetObjectAttack(&object->attack);
    object->exemptFrames = 0;
}

void SetObjectAttack(BattleObject* object, int32_t attackClass, uint8_t hits, uint16_t damage,
                     uint8_t hitLevel, int32_t hitstopKind, int32_t sparkKind, int32_t tintKind) {
    // As a fighter's attack, without its spark check.
    DeclareAttack(&object->attack, attackClass, hits, damage, hitLevel, hitstopKind, sparkKind, tintKind);
}

void SetObjectReactions(BattleObject* object, int32_t standKind, uint8_t standKnockX, uint8_t standKnockY,
                        int32_t standClass, int32_t crouchKind, uint8_t crouchKnockX, uint8_t crouchKnockY,
                        int32_t crouchClass, int32_t airKind, uint8_t airKnockX, uint8_t airKnockY,
                        int32_t airClass) {
    DeclareReactions(&object->attack, standKind, standKnockX, standKnockY, standClass, crouchKind,
                     crouchKnockX, crouchKnockY, crouchClass, airKind, airKnockX, airKnockY, airClass);
}

void SetObjectCounterReaction(BattleObject* object, int32_t kind, uint8_t knockX, uint8_t knockY,
                              int32_t length) {
    FatalCheck(object->attack.counterHit.kind != 1);
    object->attack.counterHit = {static_cast<uint32_t>(kind), knockX, knockY, static_cast<uint32_t>(length)};
}

void SetObjectSprite(BattleObject* object, int32_t sprite, uint8_t layer, uint8_t shadow, int32_t blendMode,
                     uint8_t blendValue, int16_t scalePercent, uint16_t frameBox) {
    object->sprite = sprite;
    object->layer = layer;
    object->shadow = shadow;
    object->blendMode = blendMode;
    object->blendValue = blendValue;
    object->scalePercent = scalePercent;
    object->frameBox = frameBox;
}

void CompactObjects(BattleRecord* battle) {
    BattleObject* pool = battle->objects;
    // Each free slot takes the first used slot after it, whole records exchanged, so live
    // objects keep their order and free slots keep what their last occupant left. In one pass:
    // the slot a used one moves to is always the first free slot, and the slot it leaves is
    // the next free slot's first choice after it.
    int free = 0;
    for (int i = 0; i < OBJECT_POOL_SIZE; ++i) {
        if (pool[i].action == 0) {
            continue;
        }
        if (i != free) {
            std::swap(pool[free], pool[i]);
        }
        ++free;
    }
}

void RunObjects(BattleRecord* battle) {
    for (BattleObject& object : battle->objects) {
        if (object.owner == 255) {
            continue;
        }
        if (object.owner > 1) {
            FatalCheck(1);
            continue;
        }
        Fighter* owner = &battle->fighters[object.owner];
        if (owner->objectFreeze != 0 && object.exemptFrames == 0) {
            continue;
        }
        if (object.exemptFrames > 0) {
            --object.exemptFrames;
        }
        CallObjectScript(battle, owner, &object);
    }
    for (BattleObject& object : battle->objects) {
        if (object.action == 1) {
            FreeObject(&object);
        }
    }
    // Spawns can come before the next frame's compaction (reactions during hit detection).
    CompactObjects(battle);
}
