/*
 * Walks frame scripts one frame at a time and turns their steps into declarations for fighters and
 * battle objects, plus the cancel-window, request and start checks shared by action routines. The
 * caller owns the step and tick, which live in an action's fields, a phase's counters or an
 * object's locals. AdvanceScript moves that pair on once per frame, and AdvanceLoop, MoveOn and
 * the Begin/End pair all route through it. Begin/End place the advance before or after the frame's
 * declarations. Pictures read the current step through ScriptStepAt, so the step and tick must be
 * read and advanced in the same order every frame.
 */
#include "fighters/toolkit/frame_script.h"

#include "fighters/toolkit/fixed_list.h"

// An out-of-range step reports Unreachable and then clamps: -1 reads steps[0], and count reads
// steps[count - 1].
const ScriptStep& ScriptStepAt(const FrameScript& script, int32_t step) {
    if (step < 0 || step >= script.count) {
        Unreachable();
        return script.steps[step < 0 ? 0 : script.count - 1];
    }
    return script.steps[step];
}

// Held steps add their stored value too, so a script of 4, 4, 16 gives 24.
int32_t ScriptFrames(const FrameScript& script) {
    int32_t frames = 0;
    for (int32_t i = 0; i < script.count; ++i) {
        frames += script.steps[i].frames;
    }
    return frames;
}

// A step of 3 frames is shown at ticks 0, 1 and 2; the third call brings tick to 3, resets it and
// moves the step on. Once step equals count, another call reads it through ScriptStepAt and trips
// Unreachable, so the caller must stop or wrap.
void AdvanceScript(const FrameScript& script, int32_t* step, int32_t* tick) {
    const uint16_t frames = ScriptStepAt(script, *step).frames;
    *tick += 1;
    // A held step keeps counting its frames (a landing may read how long it was held).
    if (IsHeldStep(frames)) {
        return;
    }
    if (*tick >= frames) {
        *tick = 0;
        *step += 1;
    }
}

// The wrap is tested after the advance, which has already reset the tick. With count 5 and
// loopStep 2, step 5 becomes 2 at tick 0.
void AdvanceLoop(const FrameScript& script, int32_t* step, int32_t* tick, int32_t loopStep) {
    AdvanceScript(script, step, tick);
    if (*step >= script.count) {
        *step = loopStep;
    }
}

// For a last step of 6 frames this is true at tick 5, the frame whose advance would leave the
// script.
bool OnLastTick(const FrameScript& script, int32_t step, int32_t tick) {
    if (step != script.count - 1) return false;
    const uint16_t frames = ScriptStepAt(script, step).frames;
    return !IsHeldStep(frames) && tick == frames - 1;
}

// With steps of 4, 4, 16 frames and time 9, the walk subtracts 4 twice and stops on step 2. It
// never passes the last step or a held step, so any later time reads one of those.
const ScriptStep& ScriptStepAtTime(const FrameScript& script, int32_t time) {
    int32_t step = 0;
    while (step < script.count - 1) {
        const uint16_t frames = script.steps[step].frames;
        if (IsHeldStep(frames) || time < frames) break;
        time -= frames;
        ++step;
    }
    return ScriptStepAt(script, step);
}

// Step 2 at tick 1 over steps of 4, 4 gives 9, which ScriptStepAtTime maps back to step 2; a step
// past the end adds every step's frames.
int32_t ScriptTimeAt(const FrameScript& script, int32_t step, int32_t tick) {
    int32_t time = tick;
    for (int32_t s = 0; s < step && s < script.count; ++s) time += script.steps[s].frames;
    return time;
}

namespace {

// A negative loopStep means no wrap, so the step may run past the end.
void MoveOn(const FrameScript& script, int32_t* step, int32_t* tick, int32_t loopStep) {
    if (loopStep >= 0) {
        AdvanceLoop(script, step, tick, loopStep);
    } else {
        AdvanceScript(script, step, tick);
    }
}

}  // namespace

// The place is taken before any advance, so StartsStep on it still sees the step's tick 0 when
// advancing first.
ScriptPlace BeginScriptFrame(const FrameScript& script, ScriptTiming timing, int32_t* step, int32_t* tick,
                             int32_t loopStep) {
    const ScriptPlace start = {*step, *tick};
    if (timing == ADVANCE_FIRST) MoveOn(script, step, tick, loopStep);
    return start;
}

void EndScriptFrame(const FrameScript& script, ScriptTiming timing, int32_t* step, int32_t* tick,
                    int32_t loopStep) {
    if (timing == ADVANCE_LAST) MoveOn(script, step, tick, loopStep);
}

Picture StepPicture(const FrameScript& script, int32_t step) {
    const ScriptStep& s = ScriptStepAt(script, step);
    return Picture{s.sprite, s.box};
}

void ShowPicture(Fighter* fighter, Picture picture, int32_t priority, uint8_t cameraFocus) {
    SetSprite(fighter, cameraFocus, picture.sprite, priority, picture.box);
}

void ShowStep(Fighter* fighter, const FrameScript& script, int32_t step, int32_t priority,
              uint8_t cameraFocus) {
    ShowPicture(fighter, StepPicture(script, step), priority, cameraFocus);
}

// Ending opens the `free` slots and requests `next`. Otherwise every count is set to 0, while
// running hit-cancel counts are left alone, unlike EndOrClear.
void EndOrClose(Fighter* fighter, bool ends, int32_t next, const SlotValues& free) {
    if (ends) {
        SetCancelWindow(&fighter->cancelWindow, free);
        RequestAction(next, fighter);
    } else {
        WindowClosed(fighter);
    }
}

// The afterimage is turned off on the same last tick that opens WINDOW_ALL and requests ACT_STAND.
void EndOrClose(Fighter* fighter, const FrameScript& script, int32_t step, int32_t tick,
                bool endsAfterimage) {
    const bool ends = OnLastTick(script, step, tick);
    if (ends && endsAfterimage) SetAfterimage(fighter, 0, 0);
    EndOrClose(fighter, ends);
}

// Only the not-ending branch differs from EndOrClose: ClearCancelWindow zeroes the window at once.
void EndOrClear(Fighter* fighter, bool ends, int32_t next, const SlotValues& free) {
    if (ends) {
        EndOrClose(fighter, true, next, free);
    } else {
        WindowCleared(fighter);
    }
}

// A rising dy (negative) picks the rising list. With every 2 and three pictures, frames 0-1 show
// the first, 2-3 the second, 4-5 the third, and 6 the first again.
Picture HopPicture(const HopPictures& pictures, const Fighter* fighter, int32_t frames) {
    const FixedList<Picture, 3>& shown = fighter->motion.dy < 0 ? pictures.rising : pictures.falling;
    return shown[frames / pictures.every % shown.size()];
}

// With first 10 and choices 3, the index is 10, 11 or 12; a single choice draws no random number.
void RequestVoiceRoll(Fighter* fighter, const VoiceRoll& voice) {
    if (voice.percent == 0) return;
    const int32_t choice = voice.choices > 1 ? GameRandom() % voice.choices : 0;
    RequestVoice(fighter, voice.priority, voice.first + choice, voice.percent);
}

// It is not constexpr, so a constant-evaluated FixedList overflow fails to compile.
void FixedListOverflow() {
    Unreachable();
}

// Ids not listed keep whatever variant they already had.
void SetCommonStartVariant(ActionBlock* action) {
    switch (action->current) {
        case ACT_JUMP_START_UP:
        case ACT_AIR_JUMP_UP:
        case ACT_AIR_DASH_FORWARD:
        case ACT_AIR_RECOVER_UP:
            action->variant = 0;
            break;
        case ACT_JUMP_START_FORWARD:
        case ACT_AIR_JUMP_FORWARD:
        case ACT_AIR_DASH_BACK:
        case ACT_AIR_RECOVER_FORWARD:
            action->variant = 1;
            break;
        case ACT_JUMP_START_BACK:
        case ACT_AIR_JUMP_BACK:
        case ACT_AIR_RECOVER_BACK:
            action->variant = 2;
            break;
        case ACT_LAUNCH_16:
        case ACT_AIR_RECOVER_NEUTRAL:
            action->variant = 3;
            break;
        case ACT_LAUNCH_BURST:
            action->variant = 4;
            break;
        default:
            break;
    }
}

// Returns false only for an id from 1 to ACTION_ID_LIMIT - 1 that is not refused; every other id
// reports Unreachable and returns true.
bool RefusesStart(const ActionBlock* action, const RefusedStarts& refused) {
    const int32_t id = action->current;
    if (id >= 1 && id < ACTION_ID_LIMIT && !refused.ids[id]) return false;
    Unreachable();
    return true;
}

// An empty list accepts nothing, so every call reports Unreachable.
void AcceptRequestB(const ActionBlock* action, std::initializer_list<int32_t> accepted) {
    for (int32_t id : accepted) {
        if (id == action->current) return;
    }
    Unreachable();
}

namespace {

constexpr int32_t SHARED_REQUESTS_B[] = {ACT_JUMP_LAUNCH,
                                         ACT_AIRBORNE,
                                         ACT_GUARD_STAND_STUN,
                                         ACT_GUARD_CROUCH_STUN,
                                         ACT_GUARD_AIR,
                                         ACT_LAUNCHED_TECH_A,
                                         ACT_LAUNCHED_TECH_B,
                                         ACT_LAUNCHED_RECOVER_FORWARD,
                                         ACT_LAUNCHED_RECOVER_BACK,
                                         ACT_LAUNCHED_RECOVER_UP,
                                         ACT_LAUNCHED_RECOVER_NEUTRAL,
                                         ACT_KNOCKDOWN,
                                         ACT_AIR_A,
                                         ACT_AIR_B,
                                         ACT_AIR_C,
                                         ACT_D_SPECIAL_FOLLOW};

}  // namespace

// The shared ids are tried first, then the family's; only a miss in all three lists reaches
// Unreachable.
void AcceptFamilyRequestB(const ActionBlock* action, std::initializer_list<int32_t> family,
                          std::initializer_list<int32_t> own) {
    for (int32_t id : SHARED_REQUESTS_B) {
        if (id == action->current) return;
    }
    for (int32_t id : family) {
        if (id == action->current) return;
    }
    AcceptRequestB(action, own);
}

void DeclareMoveDefence(Fighter* fighter, MoveDefence defence) {
    SetDefense(fighter, defence.strike, defence.throwInvuln, defence.airThrow, 0, 0, defence.tap);
}

// SetPosture's third argument is the same pushable 1 that PostureStanding and PostureCrouching
// pass by default.
void DeclareStill(Fighter* fighter, bool crouching, Picture picture, MoveDefence defence, int32_t priority) {
    DeclareStop(fighter);
    SetPosture(fighter, 0, crouching ? 1 : 0, 1);
    ShowPicture(fighter, picture, priority);
    SetAttackFlags(fighter, 0);
    DeclareMoveDefence(fighter, defence);
}

void ShowObjectPicture(BattleObject* object, Picture picture, const ObjectLook& look) {
    SetObjectSprite(object, picture.sprite, look.layer, look.shadow, look.blendMode, look.blendValue,
                    look.scale, picture.box);
}

void ShowObjectStep(BattleObject* object, const FrameScript& script, const ObjectLook& look) {
    ShowObjectPicture(object, StepPicture(script, object->locals[OBJECT_STEP]), look);
}

// True once the step reaches count; calling again then reads past the end through ScriptStepAt.
bool AdvanceObjectScript(BattleObject* object, const FrameScript& script) {
    AdvanceScript(script, &object->locals[OBJECT_STEP], &object->locals[OBJECT_TICK]);
    return object->locals[OBJECT_STEP] >= script.count;
}

// Also true on the frame the last step runs out, since the step still changes, to count.
bool AdvanceObjectStep(BattleObject* object, const FrameScript& script) {
    const int32_t step = ObjectStep(object);
    AdvanceScript(script, &ObjectStep(object), &ObjectTick(object));
    return ObjectStep(object) != step;
}

// Has no script and no bound on the step. With frames 3 it returns true on every third call.
bool AdvanceEvenStep(BattleObject* object, int32_t frames) {
    if (++ObjectTick(object) < frames) return false;
    ObjectTick(object) = 0;
    ++ObjectStep(object);
    return true;
}
