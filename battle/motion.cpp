// Motion: the declarations, the moves within the stage and the 6000 limit, the per-frame
// integration of the six motion records in kind order, posture and the opponent direction.
#include <algorithm>
#include <cstdlib>
#include <utility>

#include "battle/engine.h"
#include "battle/fighter_api.h"

namespace {

// A record whose work is done; ResetMotionRecords turns it into UNSET_MOTION at the next reset
// unless its fighter is frozen.
constexpr MotionRecord NO_MOTION = {0, 0, 0, 0, 0, MOTION_NONE};
constexpr MotionRecord UNSET_MOTION = {0, 0, 0, 0, 0, MOTION_UNSET};
// A slide or decay ends once |dx| drops below 10, after that frame's move: from dx 80 at param 50
// it moves 40, 20, 10 and 5, and then ends.
constexpr int32_t MIN_SLIDE_STEP = 10;
// A percent of 100 or more would keep |dx| from ever shrinking below MIN_SLIDE_STEP, so FatalCheck
// fires above 99.
constexpr int32_t MAX_PERCENT = 99;
constexpr int RECORD_COUNT = 6;

// Position and speed sums are done in 32 bits and clamped before they are stored in 16.
int16_t ClampToInt16(int32_t v) {
    return static_cast<int16_t>(std::clamp<int32_t>(v, INT16_MIN, INT16_MAX));
}

int32_t Percent(int32_t value, int32_t percent) {
    // Integer division truncates toward zero, so Percent(-15, 50) is -7.
    return percent * value / 100;
}

void MoveBy(Fighter* fighter, const MotionRecord* m, int wallPush) {
    MoveX(fighter, m->dx, wallPush);
    MoveY(fighter, m->dy);
}

// A ballistic arc: speed first, then the move; it ends when the fighter comes down.
void ApplyBallistic(Fighter* fighter, MotionRecord* m, bool pushKind) {
    FatalCheck(m->accel == 0);
    // The speed changes before the move: dy -20 with accel 2 moves -18 on the first frame.
    m->dy = ClampToInt16(m->dy + m->accel);
    // Only the push variant with param 1 pushes the opponent at a wall, and only while rising (dy
    // < 0).
    const int wallPush = pushKind && m->param == 1 && m->dy < 0 ? 1 : 0;
    MoveX(fighter, m->dx, wallPush);
    if (MoveY(fighter, m->dy) == 1) {
        m->kind = MOTION_NONE;
    }
}

void ApplyDecay(Fighter* fighter, MotionRecord* m, int wallPush) {
    FatalCheck(m->param > MAX_PERCENT);
    m->dx = ClampToInt16(Percent(m->dx, m->param));
    MoveBy(fighter, m, wallPush);
    if (std::abs(m->dx) < MIN_SLIDE_STEP) {
        m->kind = MOTION_NONE;
    }
}

// One application of a record to the fighter it moves.
void ApplyMotion(Fighter* fighter, MotionRecord* m) {
    switch (m->kind) {
        case MOTION_STOP:
            MoveX(fighter, 0, 0);
            MoveY(fighter, 0);
            m->kind = MOTION_NONE;
            break;
        case MOTION_STEP:
            MoveBy(fighter, m, 0);
            m->kind = MOTION_NONE;
            break;
        case MOTION_STEPS:
            MoveBy(fighter, m, 0);
            // Each application uses up one step from param.
            m->param = ClampToInt16(m->param - 1);
            // A count declared as 0 or less ends after one step instead of running for ever.
            if (m->param <= 0) {
                m->kind = MOTION_NONE;
            }
            break;
        case MOTION_BALLISTIC:
            ApplyBallistic(fighter, m, false);
            break;
        case MOTION_SLIDE:
            FatalCheck(m->param > MAX_PERCENT);
            // On the floor dx shrinks by param percent every frame; in the air it is quartered
            // once, tracked by progress, and then held until landing, so 100 becomes 25.
            if (fighter->y == STAGE_FLOOR) {
                m->dx = ClampToInt16(Percent(m->dx, m->param));
            } else if (m->progress == 0) {
                m->progress = 1;
                m->dx = static_cast<int16_t>(m->dx / 4);
            }
            MoveBy(fighter, m, 0);
            if (std::abs(m->dx) < MIN_SLIDE_STEP) {
                m->kind = MOTION_NONE;
            }
            break;
        case MOTION_DECAY:
            ApplyDecay(fighter, m, 0);
            break;
        case MOTION_DASH_FALL:
            // Phase 0 counts param down before each move, so param 3 gives 3 horizontal frames
            // with y untouched; on the last of them dx drops to 25 percent and phase 1 falls under
            // accel until landing.
            if (m->progress == 0) {
                m->param = ClampToInt16(m->param - 1);
                MoveX(fighter, m->dx, 0);
                if (m->param <= 0) {
                    m->dx = static_cast<int16_t>(m->dx * 25 / 100);
                    m->progress = 1;
                }
            } else {
                m->dy = ClampToInt16(m->dy + m->accel);
                MoveX(fighter, m->dx, 0);
                if (MoveY(fighter, m->dy) == 1) {
                    m->kind = MOTION_NONE;
                }
            }
            break;
        case MOTION_PLACE:
            // dx and dy are absolute coordinates here, reached through MoveX and MoveY so that the
            // stage bounds and the distance limit still apply.
            MoveX(fighter, m->dx - fighter->x, 0);
            MoveY(fighter, m->dy - fighter->y);
            m->kind = MOTION_NONE;
            break;
        case MOTION_PLACE_OPPONENT:
            MoveX(fighter, fighter->opponent->x + m->dx - fighter->x, 0);
            MoveY(fighter, fighter->opponent->y + m->dy - fighter->y);
            m->kind = MOTION_NONE;
            break;
        case MOTION_DECAY_PUSH:
            // In this kind accel is a wall-push switch, not an acceleration.
            ApplyDecay(fighter, m, m->accel == 1 ? 1 : 0);
            break;
        case MOTION_BALLISTIC_PUSH:
            ApplyBallistic(fighter, m, true);
            break;
        default:  // unset, none: nothing to apply
            break;
    }
}

// Keeps x on the stage and within 6000 of the other fighter, on the side dirToOther (the
// direction from x's fighter to the other) gives; 1 when a bound applied.
int BoundX(int32_t* x, int32_t otherX, int32_t dirToOther) {
    int clamped = 0;
    // The stage bounds are tested first, and the distance limit only when x is already on the
    // stage; with the other fighter at 1000, x 7500 and dirToOther -1, x becomes 1000 + 6000 =
    // 7000.
    if (*x < STAGE_LEFT) {
        *x = STAGE_LEFT;
        clamped = 1;
    } else if (*x > STAGE_RIGHT) {
        *x = STAGE_RIGHT;
        clamped = 1;
    } else if (std::abs(*x - otherX) > FIGHTER_MAX_DISTANCE) {
        // A stale direction could put the result past the stage: the stage bounds hold anyway.
        *x = std::clamp<int32_t>(otherX - dirToOther * FIGHTER_MAX_DISTANCE, STAGE_LEFT, STAGE_RIGHT);
        clamped = 1;
    }
    return clamped;
}

}  // namespace

void SetMotion(Fighter* fighter, int16_t dx, int16_t dy, int16_t param, int16_t accel, int32_t kind) {
    // The record is always stored with progress 0; a kind outside UNSET to NONE raises FatalCheck
    // and leaves the current motion unchanged.
    FatalCheck(kind == MOTION_SLIDE && accel != 0);
    FatalCheck(kind == MOTION_BALLISTIC && accel < 0);
    if (kind < MOTION_UNSET || kind > MOTION_NONE) {
        FatalCheck(1);
        return;
    }
    fighter->motion = {dx, dy, param, accel, 0, kind};
}

void SetOpponentMotion(Fighter* fighter, int16_t dx, int16_t dy, int16_t param, int16_t accel, int32_t kind) {
    // This writes the opponent's held record with no kind or accel checks, replacing whatever it
    // held.
    fighter->opponent->heldMotion = {dx, dy, param, accel, 0, kind};
}

void CarryMotion(Fighter* fighter) {
    // carriedMotion is overwritten even if it was still running, and the fighter's own record is
    // left NONE.
    if (fighter->motion.kind != MOTION_NONE) {
        fighter->carriedMotion = fighter->motion;
        fighter->motion = NO_MOTION;
    }
}

void ClearCarriedMotion(Fighter* fighter) {
    fighter->carriedMotion = NO_MOTION;
}

void SetPosture(Fighter* fighter, uint8_t airborne, uint8_t crouching, uint8_t pushable) {
    fighter->airborne = airborne;
    fighter->crouching = crouching;
    fighter->pushable = pushable;
}

int MoveX(Fighter* fighter, int32_t dx, int wallPush) {
    Fighter* opponent = fighter->opponent;
    if (wallPush == 1 && (fighter->x == STAGE_LEFT || fighter->x == STAGE_RIGHT)) {
        // Pinned at a wall, the fighter stays and its opponent gives way instead.
        int32_t x = opponent->x - dx;
        const int clamped = BoundX(&x, fighter->x, opponent->opponentDir);
        opponent->x = static_cast<int16_t>(x);
        return clamped;
    }
    int32_t x = fighter->x + dx;
    const int clamped = BoundX(&x, opponent->x, fighter->opponentDir);
    fighter->x = static_cast<int16_t>(x);
    return clamped;
}

int MoveY(Fighter* fighter, int32_t dy) {
    const int32_t y = fighter->y + dy;
    int landed = 0;
    // Only passing below the floor counts as landing: a sum that lands exactly on STAGE_FLOOR
    // returns 0, and the arc ends on a later frame once dy carries it past the floor; the ceiling
    // clamps without a flag.
    if (y < STAGE_CEILING) {
        fighter->y = STAGE_CEILING;
    } else if (y > STAGE_FLOOR) {
        fighter->y = STAGE_FLOOR;
        landed = 1;
    } else {
        fighter->y = static_cast<int16_t>(y);
    }
    return landed;
}

void IntegrateMotion(BattleRecord* battle) {
    Fighter* p1 = &battle->fighters[0];
    Fighter* p2 = &battle->fighters[1];
    // The order before sorting is held, carried and own, each for p1 and then p2, which decides
    // where records of equal kind end up.
    std::pair<MotionRecord*, Fighter*> list[RECORD_COUNT] = {
        {&p1->heldMotion, p1},    {&p2->heldMotion, p2}, {&p1->carriedMotion, p1},
        {&p2->carriedMotion, p2}, {&p1->motion, p1},     {&p2->motion, p2},
    };
    // This exchange sort is not stable; equal kinds end up in exactly the order it leaves them.
    for (int i = 0; i < RECORD_COUNT - 1; ++i) {
        for (int j = i + 1; j < RECORD_COUNT; ++j) {
            // SetMotion only accepts kinds from UNSET to NONE, so UNSET records sort to the front
            // and NONE records to the back.
            if (list[i].first->kind > list[j].first->kind) {
                std::swap(list[i], list[j]);
            }
        }
    }
    for (int i = 0; i < RECORD_COUNT; ++i) {
        MotionRecord* m = list[i].first;
        Fighter* fighter = list[i].second;
        // A frozen fighter's records are skipped, not cleared, so they resume once it is no longer
        // frozen.
        if (FighterIsFrozen(fighter) || m->kind == MOTION_UNSET) {
            continue;
        }
        if (m->kind == MOTION_NONE) {
            // list[0] holds the lowest kind, so NONE here means no record holds a lower kind.
            FatalCheck(i == 0);
            continue;
        }
        ApplyMotion(fighter, m);
    }
}

void ApplyOwnMotion(Fighter* fighter) {
    // Callers must have declared a motion first; a NONE record raises FatalCheck and then does
    // nothing.
    FatalCheck(fighter->motion.kind == MOTION_NONE);
    ApplyMotion(fighter, &fighter->motion);
}

void UpdateOpponentDirection(BattleRecord* battle) {
    for (Fighter& f : battle->fighters) {
        const int16_t other = f.opponent->x;
        // When the x values are equal the fighter keeps its facing as its direction.
        f.opponentDir = f.x < other ? 1 : (f.x > other ? -1 : f.facing);
    }
}

void ResetMotionRecords(BattleRecord* battle) {
    for (Fighter& f : battle->fighters) {
        // Frozen fighters keep their records and posture through the reset, so they do not have to
        // declare them again.
        if (FighterIsFrozen(&f)) {
            continue;
        }
        for (MotionRecord* m : {&f.motion, &f.carriedMotion, &f.heldMotion}) {
            if (m->kind == MOTION_NONE) {
                *m = UNSET_MOTION;
            }
        }
    }
}

void ResetPosture(BattleRecord* battle) {
    for (Fighter& f : battle->fighters) {
        if (!FighterIsFrozen(&f)) {
            // 255 means not yet declared this frame; CheckPostureDeclared fails on any 255 left,
            // or on airborne 0 while y is off STAGE_FLOOR.
            f.airborne = 255;
            f.crouching = 255;
            f.pushable = 255;
        }
    }
}

void CheckMotionDeclared(BattleRecord* battle) {
    for (const Fighter& f : battle->fighters) {
        // Only the fighter's own record has to be declared; the carried and held records may stay
        // UNSET.
        FatalCheck(f.motion.kind == MOTION_UNSET);
    }
}

void CheckPostureDeclared(BattleRecord* battle) {
    for (const Fighter& f : battle->fighters) {
        FatalCheck(f.airborne == 255 || f.crouching == 255 || f.pushable == 255);
        FatalCheck(f.airborne == 0 && f.y != STAGE_FLOOR);
    }
}
