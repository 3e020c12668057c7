// Projectiles against projectiles (trade and reflection) and against the owner's opponent.
#include "battle/boxes.h"
#include "battle/engine.h"
#include "battle/fighter_api.h"
#include "battle/hit_outcome.h"

namespace {
bool AttackLive(const BattleObject* object) {
    return object->owner != 255 && object->attack.flags != 0 && object->attack.flags != 255;
}

// A live object with no action has lost its script; it takes no part.
bool ActionPresent(const BattleObject* object) {
    if (object->action == 0) {
        FatalCheck(1);
        return false;
    }
    return true;
}

// Every overlapping pair of attack boxes acts once while A has hits left: a trade takes one hit
// from each, a reflection turns B over to A's owner.
void ClashPair(BattleObject* a, const PlacedBoxes& boxesA, BattleObject* b, const PlacedBoxes& boxesB) {
    for (int i = BOX_ATTACK_FIRST; i <= BOX_ATTACK_LAST; ++i) {
        if (!BoxPresent(BoxOf(boxesA.set, i))) {
            continue;
        }
        for (int j = BOX_ATTACK_FIRST; j <= BOX_ATTACK_LAST; ++j) {
            // A second reflection in the same frame would turn B straight back.
            if (a->attack.hits == 0 || a->owner == b->owner) {
                return;
            }
            if (!BoxPresent(BoxOf(boxesB.set, j)) || !BoxesOverlap(boxesA, i, boxesB, j)) {
                continue;
            }
            if ((a->flags & OBJF_NO_TRADE) == 0 && (b->flags & OBJF_NO_TRADE) == 0 && b->attack.hits > 0) {
                a->attack.flags = 0;
                b->attack.flags = 0;
                --a->attack.hits;
                --b->attack.hits;
            } else if ((a->flags & OBJF_REFLECTS) != 0 && (b->flags & OBJF_NOT_REFLECTABLE) == 0) {
                a->attack.flags = 0;
                --a->attack.hits;
                b->owner = a->owner;
                b->dir = static_cast<int8_t>(-b->dir);
            }
        }
    }
}
}  // namespace

void DetectObjectClash(BattleRecord* battle) {
    for (BattleObject& a : battle->objects) {
        if (!AttackLive(&a) || !ActionPresent(&a)) {
            continue;
        }
        for (BattleObject& b : battle->objects) {
            if (&a == &b || !AttackLive(&a) || !AttackLive(&b) || a.owner == b.owner) {
                continue;
            }
            const FrameBoxes* setA = ObjectBoxSet(battle, &a);
            const FrameBoxes* setB = ObjectBoxSet(battle, &b);
            if (setA == nullptr || setB == nullptr) {
                continue;
            }
            ClashPair(&a, PlaceObject(&a, setA), &b, PlaceObject(&b, setB));
        }
    }
}

void DetectObjectHits(BattleRecord* battle) {
    struct ObjectContact {
        bool found;
        ContactPoint point;
    };
    ObjectContact contacts[OBJECT_POOL_SIZE] = {};
    for (int i = 0; i < OBJECT_POOL_SIZE; ++i) {
        BattleObject* object = &battle->objects[i];
        if (!AttackLive(object) || !ActionPresent(object)) {
            continue;
        }
        if (object->owner > 1) {
            FatalCheck(1);
            continue;
        }
        const Fighter* target = battle->fighters[object->owner].opponent;
        // Strike invulnerability always holds against projectiles.
        if (target->strikeInvuln != 0) {
            continue;
        }
        const FrameBoxes* objectSet = ObjectBoxSet(battle, object);
        const FrameBoxes* targetSet = FighterBoxSet(target);
        if (objectSet == nullptr || targetSet == nullptr) {
            continue;
        }
        const bool autoHit = (object->attack.flags & ATTACKF_AUTO_HIT) != 0;
        contacts[i].found = FindBoxContact(PlaceObject(object, objectSet), PlaceFighter(target, targetSet),
                                           BOX_BODY_FIRST, BOX_BODY_LAST, autoHit, &contacts[i].point);
    }
    for (int i = 0; i < OBJECT_POOL_SIZE; ++i) {
        BattleObject* object = &battle->objects[i];
        if (!contacts[i].found || object->attack.hits == 0 || object->attack.hits == 255 ||
            object->owner > 1) {
            continue;
        }
        ResolveContact(battle, &battle->fighters[object->owner], contacts[i].point.x, contacts[i].point.y, 1,
                       object->dir, &object->attack, false);
        object->attack.flags = 0;
        --object->attack.hits;
    }
}
