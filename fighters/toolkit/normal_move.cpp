/*
 * Runs normal attacks from their data rows. RunNormalFrame first notes whether the move's own
 * motion had already stopped. It then declares cues, motion, posture, picture, attack flags,
 * defence and the end or window, and advances the script last. The helpers read only the row, the
 * style and the action's step and tick. DeclareEnd uses the stop state taken at the frame's start,
 * because DeclareMotion may start a new motion on that frame.
 */
#include "fighters/toolkit/normal_move.h"

namespace {

// True when any segment is a slide or a hop; such moves are stopped only once that motion has
// ended.
bool HasOneShotMotion(const NormalMove& move) {
    for (const NormalMotion& m : move.motion) {
        if (m.kind == MOVE_SLIDE || m.kind == MOVE_HOP) return true;
    }
    return false;
}

void DeclareCues(Fighter* fighter, const ActionBlock* action, const NormalMove& move) {
    const int32_t step = action->step;
    const bool first = step == 0 && action->tick == 0;
    // With `gaugeThroughStep0` the gauge is added on every frame of step 0; a step 0 of five ticks
    // adds it five times.
    if (first || (move.gaugeThroughStep0 && step == 0)) AddSuperGauge(fighter, move.gauge);
    if (first && move.afterimage != 0) SetAfterimage(fighter, move.afterimage, 255);
    if (action->tick == 0) {
        for (const NormalHit& hit : move.hits) {
            // Every hit whose step matches is declared, so several hits may share a step.
            if (hit.step == step) DeclareAttack(fighter, hit.attack);
        }
    }
    const NormalVoice& voice = move.voice;
    if (voice.step == step && voice.tick == action->tick) {
        RequestVoiceRoll(fighter, {.priority = voice.priority,
                                   .first = voice.first,
                                   .choices = voice.choices,
                                   .percent = voice.percent});
    }
    for (const StepSound& sound : move.sounds) {
        // Unlike hits and effects, sounds may fall on any tick of their step.
        if (sound.step == step && sound.tick == action->tick) PlayBattleSound(sound.id);
    }
    if (action->tick == 0) {
        for (const StepEffect& effect : move.effects) {
            if (effect.step == step) {
                SpawnEffect(effect.kind, fighter->facing, Ahead(fighter, effect.ahead),
                            Above(fighter, effect.height));
            }
        }
    }
    // A throw reach whose event is 0 is no throw.
    if (first && move.throwReach.event != 0) DeclareThrowReach(fighter, move.throwReach);
    // Stocks are declared only when present, on tick 0 of `stocksStep`.
    if (move.stocks && step == move.stocksStep && action->tick == 0) DeclareStocks(fighter, *move.stocks);
    if (action->tick == 0) {
        for (const StepObject& o : move.objects) {
            if (o.step != step) continue;
            // The vertical position is the fighter's y plus `dy`, narrowed to int16.
            SpawnObject(fighter, o.kind, 0, 0, o.objectFlags, Ahead(fighter, o.ahead),
                        static_cast<int16_t>(fighter->y + o.dy), fighter->facing, fighter->slot->playerIndex);
        }
    }
}

void DeclareMotion(Fighter* fighter, const ActionBlock* action, const NormalMove& move,
                   const NormalFrameStyle& style) {
    const int32_t step = action->step;
    for (const NormalMotion& m : move.motion) {
        // The offset follows the facing: dx 10 while facing -1 gives -10.
        const int16_t dx = static_cast<int16_t>(fighter->facing * m.dx);
        const bool inSteps = step >= m.first && step <= m.last;
        // The first matching segment sets the motion and returns, so later segments and the stop
        // below are skipped on that frame.
        if ((m.kind == MOVE_STEP && inSteps) || (m.kind == MOVE_STEP_ONCE && inSteps && action->tick == 0)) {
            SetMotion(fighter, dx, m.dy, 1, 0, MOTION_STEP);
            return;
        }
        if ((m.kind == MOVE_SLIDE || m.kind == MOVE_HOP) && step == m.first && action->tick == 0) {
            if (m.kind == MOVE_SLIDE) {
                SetMotion(fighter, dx, m.dy, m.percent, 0, MOTION_SLIDE);
            } else {
                SetMotion(fighter, dx, m.dy, 0, m.accel, MOTION_BALLISTIC);
            }
            return;
        }
    }
    // An air normal sets no motion and keeps the jump's flight; FatalCheck fails unless that
    // flight is ballistic, ballistic push, or an allowed dash fall.
    if (move.posture == NORMAL_AIRBORNE) {
        // The jump's flight goes on: no motion of the move's own.
        const int32_t kind = fighter->motion.kind;
        const bool dashFall = style.airDashFalls && kind == MOTION_DASH_FALL;
        FatalCheck(kind != MOTION_BALLISTIC && kind != MOTION_BALLISTIC_PUSH && !dashFall);
    } else if (!HasOneShotMotion(move) || !MotionRuns(fighter)) {
        DeclareStop(fighter);
    }
}

void DeclarePosture(Fighter* fighter, const ActionBlock* action, const NormalMove& move) {
    // Within the unpushable span the posture is declared with pushable 0, so bodies pass through
    // each other.
    const bool passes =
        move.unpushable && action->step >= move.unpushable->first && action->step <= move.unpushable->last;
    const uint8_t pushable = passes ? 0 : 1;
    switch (move.posture) {
        case NORMAL_STANDING:
            PostureStanding(fighter, pushable);
            break;
        case NORMAL_CROUCHING:
            PostureCrouching(fighter, pushable);
            break;
        case NORMAL_AIRBORNE:
        case NORMAL_LEAPING:
            PostureAirborne(fighter, pushable);
            break;
        case NORMAL_HOPPING:
            // A hopping move is airborne only while its own ballistic motion runs, and after
            // landing it crouches on `crouchStep`.
            if (fighter->motion.kind == MOTION_BALLISTIC) {
                PostureAirborne(fighter, pushable);
            } else if (action->step == move.crouchStep) {
                PostureCrouching(fighter, pushable);
            } else {
                PostureStanding(fighter, pushable);
            }
            break;
    }
}

bool Within(const ActionBlock* action, UpTo upTo) {
    // With UpTo{2, 3}, every tick of steps 0 and 1 and ticks 0 to 3 of step 2 are within. The
    // default step of -1 is never within.
    return action->step < upTo.step || (action->step == upTo.step && action->tick <= upTo.tick);
}

void DeclareDefence(Fighter* fighter, const ActionBlock* action, const NormalMove& move) {
    // The default `counterHitBelow` of 0 never gives the counter-hit state.
    const int16_t counterHit = action->step < move.counterHitBelow ? 1 : 0;
    bool air =
        move.posture == NORMAL_AIRBORNE || move.posture == NORMAL_LEAPING || move.defence == DEFENCE_AIRBORNE;
    // DEFENCE_BY_FLIGHT overrides the posture: the fighter counts as in the air only while its own
    // motion is ballistic.
    if (move.defence == DEFENCE_BY_FLIGHT) {
        const int32_t kind = fighter->motion.kind;
        air = kind == MOTION_BALLISTIC || kind == MOTION_BALLISTIC_PUSH;
    }
    const uint16_t strike = Within(action, move.strikeInvulnerable) ? 1 : 0;
    // In the air the second flag is always 1, and the third is 1 only on the ground.
    const uint16_t ground = air || Within(action, move.throwInvulnerable) ? 1 : 0;
    SetDefense(fighter, strike, ground, air ? 0 : 1, counterHit, 0, 0);
}

int32_t ActiveFlags(const ActionBlock* action, const NormalMove& move) {
    // Moves that strike on their first tick show no flags on any other tick.
    if (move.strikesOnFirstTick && action->tick != 0) return 0;
    for (const ActiveSteps& a : move.active) {
        if (a.firstTickOnly && action->tick != 0) continue;
        // The first span that holds the step gives the flags.
        if (action->step >= a.first && action->step <= a.last) return a.flags;
    }
    return 0;
}

// `stopped`: the move's own motion had ended before this frame's declarations.
void DeclareEnd(Fighter* fighter, ActionBlock* action, const NormalMove& move, const NormalFrameStyle& style,
                bool stopped) {
    // An `endsWhenStopped` move ends on its last step only on a frame that began with its motion
    // stopped; any other move ends on the script's last tick.
    const bool ends = move.endsWhenStopped ? stopped && action->step == move.script->count - 1
                                           : OnLastTick(*move.script, action->step, action->tick);
    if (!ends) {
        // While not ending, a step with its own window opens it; every other step closes the
        // window.
        for (const StepWindow& w : move.windows) {
            if (w.step == action->step) {
                SetCancelWindow(&fighter->cancelWindow, w.slots);
                return;
            }
        }
        WindowClosed(fighter);
        return;
    }
    // An `endVariant` of -1 leaves the action's variant as it is.
    if (move.endVariant >= 0) action->variant = move.endVariant;
    if (move.afterimage != 0) SetAfterimage(fighter, 0, 255);
    // An air end opens the air window and requests B the air state. It goes back to the air dash
    // fall when the style allows it and the flight is one.
    if (move.end == ACT_AIRBORNE) {
        SetCancelWindow(&fighter->cancelWindow, style.airWindow);
        const bool dashFall = style.airDashFalls && fighter->motion.kind == MOTION_DASH_FALL;
        RequestActionB(dashFall ? ACT_AIR_DASH_FALL : ACT_AIRBORNE, fighter);
    } else {
        SetCancelWindow(&fighter->cancelWindow, style.freeWindow);
        RequestAction(move.end, fighter);
    }
}

// The picture a move shows on a step and tick.
Picture NormalPicture(const NormalMove& move, int32_t step, int32_t tick) {
    // The first picture whose step and tick range match is shown; otherwise the step's own picture
    // from the script.
    for (const TickPicture& p : move.tickPictures) {
        if (p.step == step && tick >= p.firstTick && tick <= p.lastTick) return p.picture;
    }
    return StepPicture(*move.script, step);
}

}  // namespace

const NormalMove* FindNormalMove(std::span<const NormalMove> moves, int32_t action) {
    for (const NormalMove& move : moves) {
        // The first row with the id is returned, so a later duplicate is never found.
        if (move.action == action) return &move;
    }
    return nullptr;
}

void RunNormalFrame(Fighter* fighter, ActionBlock* action, const NormalMove& move,
                    const NormalFrameStyle& style) {
    // Read before DeclareMotion, which may start a new motion that would hide a stop that had
    // already happened.
    const bool stopped = !MotionRuns(fighter);
    DeclareCues(fighter, action, move);
    DeclareMotion(fighter, action, move, style);
    DeclarePosture(fighter, action, move);
    ShowPicture(fighter, NormalPicture(move, action->step, action->tick), style.priority);
    SetAttackFlags(fighter, ActiveFlags(action, move));
    DeclareDefence(fighter, action, move);
    DeclareEnd(fighter, action, move, style, stopped);
    // The advance comes last, so every declaration above reads this frame's step and tick.
    AdvanceScript(*move.script, &action->step, &action->tick);
}
