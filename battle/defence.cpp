// Attack reactions and on-hit events, and the back-defend and tap-defend windows.
#include "battle/engine.h"
#include "battle/fighter_api.h"
#include "battle/reactions.h"

namespace {
// Reaction kinds from this value up are launches. GroundHitConsistent exempts them, and
// ReactionsConsistent requires the air reaction to be one.
constexpr uint32_t FIRST_LAUNCH_KIND = 14;
constexpr uint32_t GROUND_HIT_LENGTH = 2;
// Window timings are in frames, and 255 in any of these fields means unset. The tap timer starts
// at 3 instead of 6 when opened in guard stun and at 5 after a restart, while the tap window
// itself runs 30 frames.
constexpr uint8_t BACK_DEFEND_TIMER = 7;
constexpr uint8_t BACK_DEFEND_FRAMES = 11;
constexpr uint8_t TAP_DEFEND_TIMER = 6;
constexpr uint8_t TAP_DEFEND_TIMER_IN_STUN = 3;
constexpr uint8_t TAP_DEFEND_TIMER_RESTARTED = 5;
constexpr uint8_t TAP_DEFEND_FRAMES = 30;

enum TapDefendKind : int32_t {
    TAP_KIND_CLOSED = 0,
    TAP_KIND_NORMAL = 1,
    TAP_KIND_IN_TAP_DEFEND = 2,
    TAP_KIND_IN_GUARD_STUN = 3,
};

// A tapDefendGuard of 255 is what the tick and the check treat as a closed window.
void CloseTapDefendWindow(Fighter* fighter) {
    fighter->tapDefendGuard = 255;
    fighter->tapDefendKind = TAP_KIND_CLOSED;
    fighter->tapDefendStage = 255;
    fighter->tapDefendTimer = 255;
    fighter->tapDefendFrames = 255;
}

ReactionRecord Reaction(int32_t kind, uint8_t knockX, uint8_t knockY, int32_t length) {
    return {static_cast<uint32_t>(kind), knockX, knockY, static_cast<uint32_t>(length)};
}

bool SameKnock(const ReactionRecord& a, const ReactionRecord& b) {
    return a.knockY == b.knockY && a.length == b.length;
}

// A non-launch row must have knockX equal to knockY and length 2. In that case the air row must
// also have length 2.
bool GroundHitConsistent(const ReactionRecord& record, const ReactionRecord& air) {
    if (record.kind >= FIRST_LAUNCH_KIND) {
        return true;
    }
    return record.knockX == record.knockY && record.length == GROUND_HIT_LENGTH &&
           air.length == GROUND_HIT_LENGTH;
}

// This example passes: hitLevel 3, standing and crouching {kind 5, 3, 3, 2}, air {kind 14, 3, 3,
// 2}. Every knockX equals the level, stand and crouch share knock, both ground rows meet the
// non-launch rule, and 14 is a launch. An air kind of 5 would fail only the final launch rule.
bool ReactionsConsistent(const AttackBlock* attack) {
    const ReactionRecord& stand = attack->standing;
    const ReactionRecord& crouch = attack->crouching;
    const ReactionRecord& air = attack->air;
    const uint8_t level = attack->hitLevel;
    if (stand.knockX != level || crouch.knockX != level || air.knockX != level) {
        return false;
    }
    if (stand.knockX != crouch.knockX || !SameKnock(stand, crouch)) {
        return false;
    }
    if (!GroundHitConsistent(stand, air) || !GroundHitConsistent(crouch, air)) {
        return false;
    }
    if ((air.kind == stand.kind && !SameKnock(air, stand)) ||
        (air.kind == crouch.kind && !SameKnock(air, crouch))) {
        return false;
    }
    return air.kind >= FIRST_LAUNCH_KIND;
}

void TickTapWindow(Fighter* fighter) {
    // A finished window is closed first, even for a frozen fighter. The countdowns below pause
    // while the fighter is frozen.
    if (fighter->tapDefendDone == 1) {
        fighter->tapDefendDone = 0;
        CloseTapDefendWindow(fighter);
    }
    if (FighterIsFrozen(fighter) || fighter->tapDefendGuard == 255) {
        return;
    }
    // Neither 255 (unset) nor 0 moves, so the timer rests at 0 while the window's frames keep
    // running.
    if (fighter->tapDefendTimer > 0 && fighter->tapDefendTimer != 255) {
        --fighter->tapDefendTimer;
    }
    if (fighter->tapDefendFrames > 0 && fighter->tapDefendFrames != 255) {
        --fighter->tapDefendFrames;
        if (fighter->tapDefendFrames == 0) {
            CloseTapDefendWindow(fighter);
        }
    }
}

void TickBackWindow(Fighter* fighter) {
    if (fighter->backDefendDone == 1) {
        fighter->backDefendDone = 0;
        fighter->backDefendTimer = 255;
        fighter->backDefendFrames = 255;
    }
    // Unlike the tap window, these countdowns run while the fighter is frozen.
    if (fighter->backDefendTimer != 255 && fighter->backDefendTimer > 0) {
        --fighter->backDefendTimer;
    }
    if (fighter->backDefendFrames != 255 && fighter->backDefendFrames > 0) {
        --fighter->backDefendFrames;
        if (fighter->backDefendFrames == 0) {
            fighter->backDefendTimer = 255;
            fighter->backDefendFrames = 255;
        }
    }
    // Reset on every tick, so a HoldBackDefend call lasts only until the next
    // TickBackDefendWindow.
    fighter->backDefendHeld = 255;
}
}  // namespace

void DeclareReactions(AttackBlock* attack, int32_t standKind, uint8_t standKnockX, uint8_t standKnockY,
                      int32_t standLength, int32_t crouchKind, uint8_t crouchKnockX, uint8_t crouchKnockY,
                      int32_t crouchLength, int32_t airKind, uint8_t airKnockX, uint8_t airKnockY,
                      int32_t airLength) {
    attack->standing = Reaction(standKind, standKnockX, standKnockY, standLength);
    attack->crouching = Reaction(crouchKind, crouchKnockX, crouchKnockY, crouchLength);
    attack->air = Reaction(airKind, airKnockX, airKnockY, airLength);
    // The three records are stored before the check, so a failing set stays in place after
    // FatalCheck.
    FatalCheck(!ReactionsConsistent(attack));
}

void SetAttackReactions(Fighter* fighter, int32_t standKind, uint8_t standKnockX, uint8_t standKnockY,
                        int32_t standClass, int32_t crouchKind, uint8_t crouchKnockX, uint8_t crouchKnockY,
                        int32_t crouchClass, int32_t airKind, uint8_t airKnockX, uint8_t airKnockY,
                        int32_t airClass) {
    DeclareReactions(&fighter->attack, standKind, standKnockX, standKnockY, standClass, crouchKind,
                     crouchKnockX, crouchKnockY, crouchClass, airKind, airKnockX, airKnockY, airClass);
}

void SetOnHitEvent(Fighter* fighter, int32_t event) {
    fighter->attack.onHitEvent = event;
}

void OpenBackDefendWindow(Fighter* fighter) {
    // The precondition is that no back window is open and guardFlags is set. A breach fails
    // FatalCheck, but the window opens anyway.
    FatalCheck(fighter->backDefendFrames != 255 || fighter->guardFlags == 255);
    fighter->backDefendTimer = BACK_DEFEND_TIMER;
    fighter->backDefendFrames = BACK_DEFEND_FRAMES;
}

void HoldBackDefend(Fighter* fighter) {
    fighter->backDefendHeld = 1;
}

void OpenTapDefendWindow(Fighter* fighter, int32_t guardMask) {
    FatalCheck(fighter->tapDefendFrames != 255 || fighter->guardFlags == 255);
    fighter->tapDefendGuard = guardMask;
    fighter->tapDefendStage = 0;
    // The starting timer depends on the current action: 3 frames in any guard-stun action, 6
    // otherwise. tapDefendKind records which case applied so that a restart can be refused for
    // guard-stun windows.
    switch (fighter->action.current) {
        case ACT_GUARD_STAND_STUN:
        case ACT_GUARD_CROUCH_STUN:
        case ACT_GUARD_AIR_STUN:
            fighter->tapDefendKind = TAP_KIND_IN_GUARD_STUN;
            fighter->tapDefendTimer = TAP_DEFEND_TIMER_IN_STUN;
            break;
        case ACT_TAP_DEFEND_STAND:
        case ACT_TAP_DEFEND_CROUCH:
        case ACT_TAP_DEFEND_AIR:
            fighter->tapDefendKind = TAP_KIND_IN_TAP_DEFEND;
            fighter->tapDefendTimer = TAP_DEFEND_TIMER;
            break;
        default:
            fighter->tapDefendKind = TAP_KIND_NORMAL;
            fighter->tapDefendTimer = TAP_DEFEND_TIMER;
            break;
    }
    fighter->tapDefendFrames = TAP_DEFEND_FRAMES;
}

void RestartTapDefendWindow(Fighter* fighter) {
    FatalCheck(fighter->tapDefendFrames == 255 || fighter->guardFlags == 255);
    // A window restarts at most once, from stage 0 to 1, only while its timer still runs and never
    // when opened in guard stun. For example, a timer with 2 frames left becomes 5, with 30 fresh
    // frames.
    if (fighter->tapDefendStage == 0 && fighter->tapDefendKind != TAP_KIND_IN_GUARD_STUN &&
        fighter->tapDefendTimer > 0 && fighter->tapDefendTimer != 255) {
        fighter->tapDefendStage = 1;
        fighter->tapDefendTimer = TAP_DEFEND_TIMER_RESTARTED;
        fighter->tapDefendFrames = TAP_DEFEND_FRAMES;
    }
}

void TickBackDefendWindow(BattleRecord* battle) {
    for (Fighter& fighter : battle->fighters) {
        TickBackWindow(&fighter);
    }
}

void TickTapDefendWindow(BattleRecord* battle) {
    for (Fighter& fighter : battle->fighters) {
        TickTapWindow(&fighter);
    }
}

void CheckBackDefendWindow(BattleRecord* battle) {
    for (const Fighter& fighter : battle->fighters) {
        // A back window whose timer is set must also have its frames set.
        FatalCheck(fighter.backDefendTimer != 255 && fighter.backDefendFrames == 255);
    }
}

void CheckTapDefendWindow(BattleRecord* battle) {
    for (const Fighter& fighter : battle->fighters) {
        FatalCheck(fighter.tapDefendGuard != 255 &&
                   (fighter.tapDefendTimer == 255 || fighter.tapDefendFrames == 255));
    }
}
