// The plain attack and defence declarations every action makes: attack flags, the attack
// itself and the defence of the frame.
#include "battle/fighter_api.h"
#include "battle/reactions.h"

namespace {
constexpr uint16_t UNDECLARED_TIMER = 0xFFFF;
constexpr ReactionRecord NO_REACTION = {1, 0, 0, 1};

// Spark kinds 13, 14 and 15 belong to hit levels 1-2, 3-4 and 5-6.
bool SparkFitsLevel(int32_t sparkKind, uint8_t hitLevel) {
    switch (sparkKind) {
        case 13:
            return hitLevel != 3 && hitLevel != 4 && hitLevel != 5 && hitLevel != 6;
        case 14:
            return hitLevel != 1 && hitLevel != 2 && hitLevel != 5 && hitLevel != 6;
        case 15:
            return hitLevel != 1 && hitLevel != 2 && hitLevel != 3 && hitLevel != 4;
        default:
            return true;
    }
}

// A timer takes the declared value when it is undeclared or smaller, so a long declaration
// made once runs on while later frames declare less.
void MergeTimer(uint16_t* timer, uint16_t value) {
    if (*timer == UNDECLARED_TIMER || *timer < value) {
        *timer = value;
    }
}
}  // namespace

void SetAttackFlags(Fighter* fighter, int32_t flags) {
    fighter->attack.flags = flags;
}

void DeclareAttack(AttackBlock* attack, int32_t attackClass, uint8_t hits, uint16_t damage, uint8_t hitLevel,
                   int32_t hitstopKind, int32_t sparkKind, int32_t tintKind) {
    attack->attackClass = attackClass;
    attack->hits = hits;
    attack->damage = damage;
    attack->hitLevel = hitLevel;
    attack->hitstopKind = hitstopKind;
    attack->sparkKind = sparkKind;
    attack->tintKind = tintKind;
    attack->bounce = NO_REACTION;
    attack->counterHit = NO_REACTION;
    attack->onHitEvent = 1;
}

void SetAttack(Fighter* fighter, int32_t attackClass, uint8_t hits, uint16_t damage, uint8_t hitLevel,
               int32_t hitstopKind, int32_t sparkKind, int32_t tintKind) {
    FatalCheck(!SparkFitsLevel(sparkKind, hitLevel));
    DeclareAttack(&fighter->attack, attackClass, hits, damage, hitLevel, hitstopKind, sparkKind, tintKind);
}

void SetDefense(Fighter* fighter, uint16_t strikeInvuln, uint16_t throwInvuln, uint16_t airThrowInvuln,
                int16_t counterHitState, uint32_t guardFlags, uint8_t tapDefendEnable) {
    MergeTimer(&fighter->strikeInvuln, strikeInvuln);
    MergeTimer(&fighter->throwInvuln, throwInvuln);
    MergeTimer(&fighter->airThrowInvuln, airThrowInvuln);
    fighter->counterHitState = counterHitState;
    fighter->guardFlags = guardFlags;
    fighter->tapDefendEnable = tapDefendEnable;
}
