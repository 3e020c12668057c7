// The per-frame steps of the fighter record: staged freezes, the frame's bookkeeping, guard
// regeneration, turning, the resets of the declare-every-frame protocol and its end checks.
#include <cstdlib>

#include "battle/engine.h"
#include "battle/fighter_api.h"

namespace {
// Marks an invulnerability timer that has not been declared. CountDownDeclared never counts it and
// CheckOneDefense treats it as fatal, so an expired timer must be declared again before the
// defense check.
constexpr uint16_t UNDECLARED_TIMER = 0xFFFF;
constexpr int16_t UNDECLARED_COUNTER_HIT = -1;
// Shared marker for the byte fields of the declare-every-frame protocol. The resets write it, and
// the end checks treat it as fatal wherever they test that field.
constexpr uint8_t UNDECLARED_BYTE = 255;
// Same value as the byte marker, held at the width of attack.flags; hit_outcome.cpp compares flags
// against the literal 255.
constexpr int32_t UNDECLARED_FLAGS = 255;
constexpr uint16_t UNDECLARED_DAMAGE = 0xFFFF;
// Guard-gauge ceiling. RegenGuardGauge keeps 9999 + 1 = 10000, and a gauge already at 10000 goes
// to 10001 and falls back to 10000.
constexpr uint16_t GUARD_GAUGE_MAX = 10000;
// Per-frame step of the displayed life bar toward comboStartLife. With comboStartLife 500 and
// lifeBar 555, the bar goes 535, then 515, then snaps to 500 because the gap of 15 is under the
// step.
constexpr int32_t LIFE_BAR_STEP = 20;

// A pending value of 0 means nothing is staged and the active timer keeps running. A staged value
// can replace a running freeze but never cancel it.
void PromotePending(uint8_t* active, uint8_t* pending) {
    if (*pending > 0) {
        *active = *pending;
        *pending = 0;
    }
}

// Stops at zero instead of wrapping to 255.
void CountDown(uint8_t* timer) {
    if (*timer > 0) {
        *timer = static_cast<uint8_t>(*timer - 1);
    }
}

// An invulnerability timer counts down from a declared value and becomes undeclared once it
// runs out; the undeclared value itself never counts (it would turn into a long invulnerability).
void CountDownDeclared(uint16_t* timer) {
    // A timer declared as 0 stays 0; only positive declared values count down.
    if (*timer > 0 && *timer != UNDECLARED_TIMER) {
        *timer = static_cast<uint16_t>(*timer - 1);
        if (*timer == 0) {
            *timer = UNDECLARED_TIMER;
        }
    }
}

// The request is range-checked on both sides, and the result is kept so that an out-of-range
// requestA is never made current below.
void UpdateOneFighter(Fighter* fighter) {
    ActionBlock& action = fighter->action;
    const bool badRequest = action.requestA >= ACTION_ID_LIMIT || action.requestA < 0;
    FatalCheck(badRequest);

    // The life bar and gaugeLock advance before the freeze test, so they keep moving while the
    // fighter is frozen.
    const int32_t gap = fighter->comboStartLife - fighter->lifeBar;
    if (std::abs(gap) < LIFE_BAR_STEP) {
        fighter->lifeBar = fighter->comboStartLife;
    } else {
        fighter->lifeBar =
            static_cast<uint16_t>(fighter->lifeBar + (gap > 0 ? LIFE_BAR_STEP : -LIFE_BAR_STEP));
    }

    if (fighter->gaugeLock > 0) {
        fighter->gaugeLock = static_cast<uint16_t>(fighter->gaugeLock - 1);
    }

    // A frozen fighter keeps its action ids and its neutral declaration untouched until it thaws.
    if (FighterIsFrozen(fighter)) {
        return;
    }
    // The pending request is already visible as the current action to the input steps; its
    // start proper comes later in the frame.
    action.previous = action.current;
    if (action.requestA != 0 && !badRequest) {
        action.current = action.requestA;
    }
    if (action.requestB != 0) {
        action.current = action.requestB;
    }
    // A neutral declaration of 1 ends what the opponent was building on this fighter. The
    // opponent's combo, chip and guard counters restart, and comboStartLife catches up to life so
    // the bar eases to the real value.
    if (fighter->neutral == 1) {
        Fighter* opponent = fighter->opponent;
        fighter->facing = fighter->opponentDir;
        opponent->comboCount = 0;
        opponent->comboTimer = 255;
        fighter->comboStartLife = fighter->life;
        fighter->bounced = 0;
        opponent->chipHits = 0;
        opponent->guardHits = 0;
        fighter->tintKind = 1;
    }
    // Each unfrozen frame clears the declaration, so neutral must be declared as 1 again every
    // frame for the block above to run.
    fighter->neutral = UNDECLARED_BYTE;
}

// A reaction whose kind is 0 has not been declared.
bool ReactionDeclared(const ReactionRecord& reaction) {
    return reaction.kind != 0;
}

// Relies on ResetAttackFlags having marked every unfrozen fighter's flags as undeclared, so flags
// must have been written since then.
void CheckOneAttack(Fighter* fighter) {
    AttackBlock& attack = fighter->attack;
    if (attack.flags == UNDECLARED_FLAGS) {
        // Contact tests run after this check: they must never see undeclared flags as an attack.
        FatalCheck(1);
        attack.flags = 0;
        return;
    }
    // Flags of 0 declare that there is no attack this frame, so none of the other fields are
    // checked.
    if (attack.flags == 0) {
        return;
    }
    // For a declared attack, each field must hold a declared value: a class other than 0, hits and
    // damage off their markers, all four checked reactions, and nonzero hitstop, spark and tint
    // kinds.
    FatalCheck(attack.attackClass == 0);
    FatalCheck(attack.hits == UNDECLARED_BYTE);
    FatalCheck(attack.damage == UNDECLARED_DAMAGE);
    FatalCheck(!ReactionDeclared(attack.standing) || !ReactionDeclared(attack.crouching) ||
               !ReactionDeclared(attack.air) || !ReactionDeclared(attack.counterHit));
    FatalCheck(attack.hitstopKind == 0 || attack.sparkKind == 0 || attack.tintKind == 0);
    FatalCheck(attack.onHitEvent == 0);
    // Cancel slots are checked both in the attack and in the fighter's cancel window, and only
    // when an attack is declared.
    for (int slot = 0; slot < CANCEL_SLOT_COUNT; ++slot) {
        FatalCheck(attack.hitCancel[slot] == UNDECLARED_BYTE);
        FatalCheck(fighter->cancelWindow.slots[slot] == UNDECLARED_BYTE);
    }
}

// Runs for frozen fighters too. TickInvulnerability skips them, so they still hold the values they
// declared before the freeze.
void CheckOneDefense(const Fighter* fighter) {
    FatalCheck(fighter->strikeInvuln == UNDECLARED_TIMER);
    FatalCheck(fighter->throwInvuln == UNDECLARED_TIMER);
    FatalCheck(fighter->airThrowInvuln == UNDECLARED_TIMER);
    FatalCheck(fighter->counterHitState == UNDECLARED_COUNTER_HIT);
    FatalCheck(fighter->guardFlags == UNDECLARED_BYTE);
    FatalCheck(fighter->tapDefendEnable == UNDECLARED_BYTE);
}
}  // namespace

// Runs on every fighter, frozen or not, so a staged freeze replaces the running one even
// mid-freeze.
void StageFreezeTimers(BattleRecord* battle) {
    for (Fighter& f : battle->fighters) {
        PromotePending(&f.windowFreeze, &f.windowFreezePending);
        PromotePending(&f.hitstop, &f.hitstopPending);
        PromotePending(&f.objectFreeze, &f.objectFreezePending);
        PromotePending(&f.freezeExempt, &f.freezeExemptPending);
    }
}

void UpdateFighterFrame(BattleRecord* battle) {
    for (Fighter& f : battle->fighters) {
        UpdateOneFighter(&f);
    }
}

// Regenerates one point per unfrozen frame.
void RegenGuardGauge(BattleRecord* battle) {
    for (Fighter& f : battle->fighters) {
        if (!FighterIsFrozen(&f)) {
            const int32_t gauge = f.guardGauge + 1;
            f.guardGauge = gauge > GUARD_GAUGE_MAX - 1 ? GUARD_GAUGE_MAX : static_cast<uint16_t>(gauge);
        }
    }
}

void ApplyTurn(BattleRecord* battle) {
    for (Fighter& f : battle->fighters) {
        // The request stays set while the fighter is frozen and is applied on its first unfrozen
        // frame; Interrupt in hit_outcome.cpp clears it.
        if (!FighterIsFrozen(&f) && f.turnRequest == 1) {
            f.facing = static_cast<int8_t>(-f.facing);
            f.turnRequest = 0;
        }
    }
}

// CheckAttackFields later requires each of these fighters to have set its flags to 0 or to a fully
// declared attack.
void ResetAttackFlags(BattleRecord* battle) {
    for (Fighter& f : battle->fighters) {
        if (!FighterIsFrozen(&f)) {
            f.attack.flags = UNDECLARED_FLAGS;
        }
    }
}

void TickInvulnerability(BattleRecord* battle) {
    for (Fighter& f : battle->fighters) {
        if (FighterIsFrozen(&f)) {
            continue;
        }
        CountDownDeclared(&f.strikeInvuln);
        CountDownDeclared(&f.throwInvuln);
        CountDownDeclared(&f.airThrowInvuln);
        // counterHitState counts down like the timers, but its undeclared marker is -1. Values of
        // 0 or below are left as they are.
        if (f.counterHitState > 0) {
            f.counterHitState = static_cast<int16_t>(f.counterHitState - 1);
            if (f.counterHitState == 0) {
                f.counterHitState = UNDECLARED_COUNTER_HIT;
            }
        }
        // Unlike the timers, these two are cleared every unfrozen frame and must be declared anew
        // each frame.
        f.guardFlags = UNDECLARED_BYTE;
        f.tapDefendEnable = UNDECLARED_BYTE;
    }
}

void ResetJitter(BattleRecord* battle) {
    for (Fighter& f : battle->fighters) {
        if (!FighterIsFrozen(&f)) {
            // Facing must be exactly 1 or -1. The negation in ApplyTurn and the copy of
            // opponentDir in the neutral step must keep it so.
            FatalCheck(f.facing != 1 && f.facing != -1);
            f.jitter = 0;
        }
    }
}

// Counts frozen fighters too, which the other steps skip; a hitstop of 3 reaches 0 after three
// calls.
void TickFreezeTimers(BattleRecord* battle) {
    for (Fighter& f : battle->fighters) {
        CountDown(&f.windowFreeze);
        CountDown(&f.hitstop);
        CountDown(&f.objectFreeze);
        CountDown(&f.freezeExempt);
    }
}

void CheckAttackFields(BattleRecord* battle) {
    for (Fighter& f : battle->fighters) {
        CheckOneAttack(&f);
    }
}

void CheckDefenseFields(BattleRecord* battle) {
    for (const Fighter& f : battle->fighters) {
        CheckOneDefense(&f);
    }
}
