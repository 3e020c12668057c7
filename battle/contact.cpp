// Fighter against fighter: push boxes, attack against body and limbs, and limb clashes.
#include <algorithm>

#include "battle/boxes.h"
#include "battle/engine.h"
#include "battle/fighter_api.h"
#include "battle/hit_outcome.h"

namespace {
struct FighterContact {
    bool found;
    ContactPoint point;
};

// Contact of one fighter's attack with the other's boxes first..last. Returns no contact after a
// failed check. With checkBoxes the defender's body box 5 must exist, and box 1 must exist
// while attacking, unless the attack hits without box contact.
FighterContact FindFighterContact(Fighter* attacker, Fighter* defender, int defendFirst, int defendLast,
                                  bool checkBoxes) {
    FighterContact contact = {};
    const int32_t flags = attacker->attack.flags;
    // 255 marks undeclared attack flags; 0 further down means no active attack.
    if (flags == 255) {
        FatalCheck(1);
        return contact;
    }
    const FrameBoxes* defendSet = FighterBoxSet(defender);
    if (defendSet == nullptr) {
        return contact;
    }
    if (checkBoxes) {
        const HitBox& body = BoxOf(defendSet, BOX_BODY_FIRST);
        FatalCheck(body.halfWidth == 0 || body.halfHeight == 0);
    }
    // Placed after the body check, so that check runs even when the fighter is not attacking.
    if (flags == 0) {
        return contact;
    }
    const FrameBoxes* attackSet = FighterBoxSet(attacker);
    if (attackSet == nullptr) {
        return contact;
    }
    // With ATTACKF_AUTO_HIT, FindBoxContact accepts any box pair, so box 1 need not exist.
    const bool autoHit = (flags & ATTACKF_AUTO_HIT) != 0;
    if (checkBoxes && !autoHit) {
        FatalCheck(!BoxPresent(BoxOf(attackSet, BOX_ATTACK_FIRST)));
    }
    // Strike invulnerability blocks every contact except from an attack flagged ATTACKF_PIERCE.
    if (defender->strikeInvuln != 0 && (flags & ATTACKF_PIERCE) == 0) {
        return contact;
    }
    contact.found = FindBoxContact(PlaceFighter(attacker, attackSet), PlaceFighter(defender, defendSet),
                                   defendFirst, defendLast, autoHit, &contact.point);
    return contact;
}

// Both fighters' contacts are found first; then side 1's is resolved before side 2's. When both
// made contact it is a trade: no on-hit event and no hit cancels.
void DetectFighterHits(BattleRecord* battle, int defendFirst, int defendLast, bool checkBoxes) {
    // Both searches finish before any resolution, so resolving side 1 cannot change what side 2's
    // search sees.
    FighterContact contacts[2];
    for (int side = 0; side < 2; ++side) {
        Fighter* attacker = &battle->fighters[side];
        contacts[side] =
            FindFighterContact(attacker, attacker->opponent, defendFirst, defendLast, checkBoxes);
    }
    for (int side = 0; side < 2; ++side) {
        Fighter* attacker = &battle->fighters[side];
        // An attack with no hits left makes no hit, even when its boxes touch.
        if (!contacts[side].found || attacker->attack.hits == 0) {
            continue;
        }
        const bool trade = contacts[1 - side].found;
        ResolveContact(battle, attacker, contacts[side].point.x, contacts[side].point.y, 0, attacker->facing,
                       &attacker->attack, trade);
        // Clearing flags makes this attack find no further contact until its flags are set again.
        // hits counts down how many contacts remain.
        attacker->attack.flags = 0;
        --attacker->attack.hits;
        if (!trade) {
            OpenHitCancels(attacker);
        }
    }
}

bool PushBoxesOverlap(const PlacedBoxes& a, const PlacedBoxes& b) {
    return BoxesOverlap(a, BOX_PUSH, b, BOX_PUSH);
}

// Fighters at the same x choose opposite push directions: by facing, then the higher one turns,
// then chance.
void BreakPushTie(Fighter* one, Fighter* two) {
    // Only called when both push the same way. With different facings, each fighter pushes by its
    // own facing. With the same facing, the fighter with the smaller y flips its direction, and on
    // equal y a random one does.
    if (one->facing != two->facing) {
        one->opponentDir = one->facing;
        two->opponentDir = two->facing;
        return;
    }
    Fighter* turner;
    if (one->y != two->y) {
        turner = one->y < two->y ? one : two;
    } else {
        turner = GameRandom() % 2 == 0 ? one : two;
    }
    turner->opponentDir = static_cast<int8_t>(-turner->opponentDir);
}

// Moves one tenth of a pixel away from the opponent, kept inside STAGE_LEFT to STAGE_RIGHT. It
// returns false when the fighter was already held at the edge.
bool StepAway(Fighter* fighter) {
    const int16_t before = fighter->x;
    fighter->x =
        static_cast<int16_t>(std::clamp<int32_t>(fighter->x - fighter->opponentDir, STAGE_LEFT, STAGE_RIGHT));
    return fighter->x != before;
}
}  // namespace

void PushApart(BattleRecord* battle) {
    Fighter* one = &battle->fighters[0];
    Fighter* two = &battle->fighters[1];
    // 0xFFFF marks an undeclared frame box.
    if (one->frameBox == 0xFFFF || two->frameBox == 0xFFFF) {
        FatalCheck(1);
        return;
    }
    const FrameBoxes* setOne = FighterBoxSet(one);
    const FrameBoxes* setTwo = FighterBoxSet(two);
    if (setOne == nullptr || setTwo == nullptr) {
        return;
    }
    if (!BoxPresent(BoxOf(setOne, BOX_PUSH)) || !BoxPresent(BoxOf(setTwo, BOX_PUSH))) {
        FatalCheck(1);
        return;
    }
    // One tenth of a pixel at a time; when both are pinned and nothing moves, give up.
    while (one->pushable == 1 && two->pushable == 1 &&
           PushBoxesOverlap(PlaceFighter(one, setOne), PlaceFighter(two, setTwo))) {
        // Equal directions would move both fighters the same way, and they would never separate.
        if (one->opponentDir == two->opponentDir) {
            BreakPushTie(one, two);
        }
        const bool movedOne = StepAway(one);
        const bool movedTwo = StepAway(two);
        // When only one fighter is pinned the other still moves, so the loop goes on one tenth a
        // pass instead of two.
        if (!movedOne && !movedTwo) {
            break;
        }
    }
}

void DetectAttackHits(BattleRecord* battle) {
    // Body boxes, with the presence checks; the limb search below skips those checks.
    DetectFighterHits(battle, BOX_BODY_FIRST, BOX_BODY_LAST, true);
}

void DetectLimbHits(BattleRecord* battle) {
    DetectFighterHits(battle, BOX_LIMB_FIRST, BOX_LIMB_LAST, false);
}

void DetectClash(BattleRecord* battle) {
    bool found = false;
    ContactPoint point = {};
    // Side 1's limbs are searched against side 2's first. The first overlapping pair found gives
    // the point: side 1's limb centre clamped into side 2's limb.
    for (int side = 0; side < 2 && !found; ++side) {
        Fighter* first = &battle->fighters[side];
        Fighter* other = first->opponent;
        if (first->attack.flags == 255) {
            FatalCheck(1);
            continue;
        }
        // Both fighters need active, declared attack flags.
        if (first->attack.flags == 0 || other->attack.flags == 0 || other->attack.flags == 255) {
            continue;
        }
        const FrameBoxes* firstSet = FighterBoxSet(first);
        const FrameBoxes* otherSet = FighterBoxSet(other);
        if (firstSet == nullptr || otherSet == nullptr) {
            continue;
        }
        const PlacedBoxes a = PlaceFighter(first, firstSet);
        const PlacedBoxes b = PlaceFighter(other, otherSet);
        for (int i = BOX_LIMB_FIRST; i <= BOX_LIMB_LAST && !found; ++i) {
            if (!BoxPresent(BoxOf(firstSet, i))) {
                continue;
            }
            for (int j = BOX_LIMB_FIRST; j <= BOX_LIMB_LAST && !found; ++j) {
                if (BoxPresent(BoxOf(otherSet, j)) && BoxesOverlap(a, i, b, j)) {
                    found = true;
                    point = BoxContactPoint(a, i, b, j);
                }
            }
        }
    }
    Fighter* one = &battle->fighters[0];
    Fighter* two = &battle->fighters[1];
    // A clash needs a hit left on both sides. It spends one hit from each, opens both fighters'
    // hit cancels and freezes both with 10.
    if (!found || one->attack.hits == 0 || two->attack.hits == 0) {
        return;
    }
    for (Fighter* fighter : {one, two}) {
        fighter->attack.flags = 0;
        --fighter->attack.hits;
        OpenHitCancels(fighter);
    }
    FreezeBoth(one, 10);
    // The effect's direction is 1 or -1 at random.
    SpawnEffect(FX_CLASH, static_cast<int8_t>(GameRandom() % 2 == 0 ? 1 : -1), point.x, point.y);
    PlayBattleSound(SE_CLASH);
}
