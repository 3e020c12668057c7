// The two script timings of the common-actions fighters: advancing last shows every step for its whole
// duration; advancing first shows the first step one frame less. A step's cue is tested on the
// place the frame started at, so it fires on the frame that starts at that step's tick 0.
#include <gtest/gtest.h>

#include <vector>

#include "fighters/toolkit/frame_script.h"
#include "support/fighter_rig.h"

namespace {

using rig::PrintTo;

constexpr ScriptStep STEPS[] = {{3, 0, 0}, {2, 1, 0}, {HOLD_STEP, 2, 0}};
constexpr FrameScript SCRIPT = MakeScript(STEPS);
constexpr ScriptStep LOOPING[] = {{2, 0, 0}, {2, 1, 0}, {1, 2, 0}};
constexpr FrameScript LOOP = MakeScript(LOOPING);

struct TimingCase {
    const char* name;
    ScriptTiming timing;
    const FrameScript* script;
    int32_t loopStep;
    std::vector<int32_t> shown;       // the step whose picture each frame shows
    std::vector<int32_t> cueOfStep1;  // frames (from 1) on which a cue of step 1 fires
};

const TimingCase CASES[] = {
    {"last", ADVANCE_LAST, &SCRIPT, -1, {0, 0, 0, 1, 1, 2, 2, 2}, {4}},
    {"first", ADVANCE_FIRST, &SCRIPT, -1, {0, 0, 1, 1, 2, 2, 2, 2}, {4}},
    {"last_loop", ADVANCE_LAST, &LOOP, 1, {0, 0, 1, 1, 2, 1, 1, 2}, {3, 6}},
    {"first_loop", ADVANCE_FIRST, &LOOP, 1, {0, 1, 1, 2, 1, 1, 2, 1}, {3, 6}},
};

class ScriptTimingTest : public ::testing::TestWithParam<TimingCase> {};

TEST_P(ScriptTimingTest, ShowsStepsAndFiresCuesAtTheFrameStart) {
    const TimingCase& c = GetParam();
    int32_t step = 0;
    int32_t tick = 0;
    std::vector<int32_t> shown;
    std::vector<int32_t> cues;
    for (int32_t frame = 1; frame <= static_cast<int32_t>(c.shown.size()); ++frame) {
        const ScriptPlace start = BeginScriptFrame(*c.script, c.timing, &step, &tick, c.loopStep);
        if (StartsStep(start, 1)) cues.push_back(frame);
        shown.push_back(step);
        EndScriptFrame(*c.script, c.timing, &step, &tick, c.loopStep);
    }
    EXPECT_EQ(shown, c.shown);
    EXPECT_EQ(cues, c.cueOfStep1);
}

INSTANTIATE_TEST_SUITE_P(Timings, ScriptTimingTest, ::testing::ValuesIn(CASES), rig::CaseName{});

// A held step never ends, but its tick counts the frames it has been held.
TEST(ScriptTimingTest, BothHoldsKeepTheirStepAndCountTheirTick) {
    for (uint16_t hold : {HOLD_UNTIL_LANDING, HOLD_STEP}) {
        const ScriptStep held[] = {{1, 0, 0}, {hold, 1, 0}};
        const FrameScript script = MakeScript(held);
        int32_t step = 0;
        int32_t tick = 0;
        bool ended = false;
        for (int frame = 0; frame < 100; ++frame) {
            ended = ended || OnLastTick(script, step, tick);
            AdvanceScript(script, &step, &tick);
        }
        EXPECT_EQ(step, 1) << "hold " << hold;
        EXPECT_EQ(tick, 99) << "hold " << hold;
        EXPECT_FALSE(ended) << "hold " << hold;
    }
    EXPECT_TRUE(IsHeldStep(HOLD_STEP));
    EXPECT_EQ(ScriptStepAtTime(SCRIPT, 4).sprite, 1);
    EXPECT_EQ(ScriptStepAtTime(SCRIPT, 500).sprite, 2);
}

TEST(ScriptTimingTest, CountingStepsFollowTheirRule) {
    constexpr auto back = CountingSteps<8>(6, 27, -1, 218, -1);
    EXPECT_EQ(back[0].sprite, 27);
    EXPECT_EQ(back[7].sprite, 20);
    EXPECT_EQ(back[7].box, 211);
    EXPECT_EQ(back[3].frames, 6);
}

}  // namespace
