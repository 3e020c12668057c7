// The reach of the family's command grabs on bare records: when the light and the gauge grab reach,
// gain or spend gauge, and are invulnerable or open to a counter-hit.
#include "fighters/families/tap_defence/tap_defence_grabs.h"

#include <gtest/gtest.h>

#include <vector>

#include "fighters/pim/pim_test.h"

namespace pimtest {
namespace {

struct ReachCase {
    const char* name;
    bool gauge;
    GrabReachTiming timing;
    std::vector<int> reachFrames;  // counted from 0, over the script's first step
    int flashFrame;                // -1: none
    uint16_t gaugeAfter;           // of 1000 at the start, once the first step is over
};

// The gauge grab's first step runs long enough for both timings.
const ReachCase CASES[] = {
    {"light",
     false,
     {.cutIn = PIM_CUT_IN, .flashTick = 2, .invulnerableSteps = 1, .counterSteps = 3},
     {0},
     -1,
     1025},
    {"gauge_flash_on_2",
     true,
     {.cutIn = PIM_CUT_IN, .flashTick = 2, .invulnerableSteps = 1, .counterSteps = 3},
     {3},
     2,
     0},
    {"gauge_flash_on_3",
     true,
     {.cutIn = PIM_CUT_IN, .flashTick = 3, .invulnerableSteps = 2, .counterSteps = 7},
     {4},
     3,
     0},
};

TEST(TapDefenceGrabReachTest, ReachesOnceAndOnlyOnItsFrame) {
    for (const ReachCase& c : CASES) {
        ResetPims();
        Fighter* f = &g_battle.fighters[0];
        f->superGauge = 1000;
        f->action.current = c.gauge ? ACT_SPECIAL3_GAUGE : ACT_SPECIAL3_LIGHT;
        const FrameScript& script = c.gauge ? PIM_GRAB_GAUGE : PIM_GRAB_LIGHT;
        std::vector<int> reached;
        int flashed = -1;
        for (int frame = 0; f->action.step == 0; ++frame) {
            ASSERT_LT(frame, 100) << c.name;
            ResetDeclarations();
            f->throwRangeX = -1;
            const uint16_t gaugeBefore = f->superGauge;
            GrabReachFrame(f, &f->action, script, {.rangeX = 750, .event = EVT_GRAB_48}, 6, c.gauge,
                           c.timing);
            if (f->throwRangeX == 750) reached.push_back(frame);
            if (f->superGauge < gaugeBefore) flashed = frame;
        }
        EXPECT_EQ(reached, c.reachFrames) << c.name;
        EXPECT_EQ(flashed, c.flashFrame) << c.name;
        EXPECT_EQ(f->superGauge, c.gaugeAfter) << c.name;
        EXPECT_FALSE(Failed()) << c.name;
    }
}

// Strike- and throw-invulnerable through the gauge grab's first steps (never the light grab's),
// open to a counter-hit through its first `counterSteps`.
TEST(TapDefenceGrabReachTest, DefendsByStep) {
    for (const ReachCase& c : CASES) {
        ResetPims();
        Fighter* f = &g_battle.fighters[0];
        f->superGauge = 1000;
        const FrameScript& script = c.gauge ? PIM_GRAB_GAUGE : PIM_GRAB_LIGHT;
        for (int frame = 0; frame < 200 && f->action.step < script.count - 1; ++frame) {
            ResetDeclarations();
            f->strikeInvuln = 0;
            f->throwInvuln = 0;
            const int32_t step = f->action.step;
            GrabReachFrame(f, &f->action, script, {.rangeX = 750, .event = EVT_GRAB_48}, 6, c.gauge,
                           c.timing);
            const bool invulnerable = c.gauge && step < c.timing.invulnerableSteps;
            EXPECT_EQ(f->strikeInvuln, invulnerable ? 1 : 0) << c.name << " step " << step;
            EXPECT_EQ(f->throwInvuln, invulnerable ? 1 : 0) << c.name << " step " << step;
            EXPECT_EQ(f->counterHitState, step < c.timing.counterSteps ? 1 : 0) << c.name << " step " << step;
        }
        EXPECT_FALSE(Failed()) << c.name;
    }
}

}  // namespace
}  // namespace pimtest
