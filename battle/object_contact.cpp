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

// The clash test's view of an object: its box set and which attack boxes it has, looked up at
// its first pairing in a frame (the clash itself changes neither). A failed lookup is not kept,
// so it fails each time it is asked, as a direct lookup would.
struct ClashView {
    const FrameBoxes* set;
    uint8_t attackBoxes;  // bit (i - BOX_ATTACK_FIRST): attack box i present
};

constexpr uint8_t AttackBit(int box) {
    return static_cast<uint8_t>(1u << (box - BOX_ATTACK_FIRST));
}

const ClashView* ViewOf(const BattleRecord* battle, const BattleObject* object, ClashView* view) {
    if (view->set == nullptr) {
        view->set = ObjectBoxSet(battle, object);
        if (view->set == nullptr) {
            return nullptr;
        }
        view->attackBoxes = 0;
        for (int i = BOX_ATTACK_FIRST; i <= BOX_ATTACK_LAST; ++i) {
            if (BoxPresent(BoxOf(view->set, i))) view->attackBoxes |= AttackBit(i);
        }
    }
    return view;
}

// Every overlapping pair of attack boxes acts once while A has hits left: a trade takes one hit
// from each, a reflection turns B over to A's owner.
void ClashPair(BattleObject* a, const PlacedBoxes& boxesA, uint8_t presentA, BattleObject* b,
               const PlacedBoxes& boxesB, uint8_t presentB) {
    for (int i = BOX_ATTACK_FIRST; i <= BOX_ATTACK_LAST; ++i) {
        if ((presentA & AttackBit(i)) == 0) {
            continue;
        }
        for (int j = BOX_ATTACK_FIRST; j <= BOX_ATTACK_LAST; ++j) {
            // A second reflection in the same frame would turn B straight back.
            if (a->attack.hits == 0 || a->owner == b->owner) {
                return;
            }
            if ((presentB & AttackBit(j)) == 0 || !BoxesOverlap(boxesA, i, boxesB, j)) {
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
    // A clash only ever takes an object out of the test (its flags cleared; a reflection keeps
    // it live on the other side), so the objects live now are all the pairings can reach.
    int live[OBJECT_POOL_SIZE];
    int liveCount = 0;
    for (int i = 0; i < OBJECT_POOL_SIZE; ++i) {
        if (AttackLive(&battle->objects[i])) live[liveCount++] = i;
    }
    ClashView views[OBJECT_POOL_SIZE] = {};
    for (int la = 0; la < liveCount; ++la) {
        const int ia = live[la];
        BattleObject& a = battle->objects[ia];
        if (!AttackLive(&a) || !ActionPresent(&a)) {
            continue;
        }
        for (int lb = 0; lb < liveCount; ++lb) {
            const int ib = live[lb];
            BattleObject& b = battle->objects[ib];
            if (ia == ib || !AttackLive(&a) || !AttackLive(&b) || a.owner == b.owner) {
                continue;
            }
            const ClashView* viewA = ViewOf(battle, &a, &views[ia]);
            const ClashView* viewB = ViewOf(battle, &b, &views[ib]);
            // Without attack boxes on either side the pair cannot clash.
            if (viewA == nullptr || viewB == nullptr || viewA->attackBoxes == 0 || viewB->attackBoxes == 0) {
                continue;
            }
            ClashPair(&a, PlaceObject(&a, viewA->set), viewA->attackBoxes, &b, PlaceObject(&b, viewB->set),
                      viewB->attackBoxes);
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
