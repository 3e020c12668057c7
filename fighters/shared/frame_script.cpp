/*
 * Steps a frame script with a step index and a tick counter held by the caller, and sums its
 * frames.
 */
#include "fighters/shared/frame_script.h"

// An out-of-range step calls FatalCheck(1) and still returns a step: the first for a negative
// index, the last for one past the end.
const ScriptStep& ScriptStepAt(const FrameScript& script, int32_t step) {
    if (step < 0 || step >= script.count) {
        FatalCheck(1);
        return script.steps[step < 0 ? 0 : script.count - 1];
    }
    return script.steps[step];
}

int32_t ScriptFrames(const FrameScript& script) {
    int32_t frames = 0;
    for (int32_t i = 0; i < script.count; ++i) {
        frames += script.steps[i].frames;
    }
    return frames;
}

// A step of 3 frames: ticks go 0, 1, 2, and the third advance resets the tick to 0 and moves to
// the next step. A HOLD_STEP leaves both unchanged.
void AdvanceScript(const FrameScript& script, int32_t* step, int32_t* tick) {
    const uint16_t frames = ScriptStepAt(script, *step).frames;
    if (frames == HOLD_STEP) {
        return;
    }
    *tick += 1;
    if (*tick >= frames) {
        *tick = 0;
        *step += 1;
    }
}

// With 4 steps and loopStep 1, the index 4 reached after the last step wraps to 1 before anything
// reads it.
void AdvanceLoop(const FrameScript& script, int32_t* step, int32_t* tick, int32_t loopStep) {
    AdvanceScript(script, step, tick);
    if (*step >= script.count) {
        *step = loopStep;
    }
}

bool OnLastTick(const FrameScript& script, int32_t step, int32_t tick) {
    return step == script.count - 1 && tick == ScriptStepAt(script, step).frames - 1;
}
