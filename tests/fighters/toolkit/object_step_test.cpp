// An object's animation place (tick and step in its locals) moved on a frame at a time: by its
// script, or by steps of one length. Each reports the frames its step changes on.
#include <gtest/gtest.h>

#include <vector>

#include "fighters/toolkit/frame_script.h"

namespace {

constexpr ScriptStep STEPS[] = {{2, 0, 0}, {1, 1, 0}, {3, 2, 0}};
constexpr FrameScript SCRIPT = MakeScript(STEPS);
constexpr ScriptStep HELD_STEPS[] = {{1, 0, 0}, {HOLD_STEP, 1, 0}};
constexpr FrameScript HELD = MakeScript(HELD_STEPS);

// The frames (from 1) on which `advance` reported a change, the step after each frame, and the
// object at the end.
struct Trace {
    std::vector<int32_t> changes;
    std::vector<int32_t> steps;
    BattleObject object{};
};
template <typename Advance>
Trace RunFrames(int32_t frames, Advance advance) {
    Trace trace;
    for (int32_t frame = 1; frame <= frames; ++frame) {
        if (advance(&trace.object)) trace.changes.push_back(frame);
        trace.steps.push_back(ObjectStep(&trace.object));
    }
    return trace;
}

TEST(ObjectStepTest, ScriptReportsEachStepChangeUpToItsEnd) {
    const Trace t = RunFrames(6, [](BattleObject* o) { return AdvanceObjectStep(o, SCRIPT); });
    EXPECT_EQ(t.changes, (std::vector<int32_t>{2, 3, 6}));
    EXPECT_EQ(t.steps, (std::vector<int32_t>{0, 1, 2, 2, 2, 3}));
}

TEST(ObjectStepTest, HeldStepNeverChangesButCountsItsTick) {
    const Trace t = RunFrames(4, [](BattleObject* o) { return AdvanceObjectStep(o, HELD); });
    EXPECT_EQ(t.changes, (std::vector<int32_t>{1}));
    EXPECT_EQ(t.steps, (std::vector<int32_t>{1, 1, 1, 1}));
    EXPECT_EQ(ObjectTick(&t.object), 3);
}

TEST(ObjectStepTest, EvenStepsChangeEveryLengthAndRestartTheTick) {
    const Trace every = RunFrames(3, [](BattleObject* o) { return AdvanceEvenStep(o, 1); });
    EXPECT_EQ(every.changes, (std::vector<int32_t>{1, 2, 3}));
    const Trace third = RunFrames(7, [](BattleObject* o) { return AdvanceEvenStep(o, 3); });
    EXPECT_EQ(third.changes, (std::vector<int32_t>{3, 6}));
    EXPECT_EQ(third.steps, (std::vector<int32_t>{0, 0, 1, 1, 1, 2, 2}));
    EXPECT_EQ(ObjectTick(&third.object), 1);
}

}  // namespace
