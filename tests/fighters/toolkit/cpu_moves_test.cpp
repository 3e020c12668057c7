// The CPU moves several routines share, under a seeded generator: which band a routine by range
// runs, and how many numbers the chained draws take and what they input.
#include "fighters/toolkit/cpu_moves.h"

#include <gtest/gtest.h>

#include <vector>

#include "app/random.h"
#include "support/cpu_rig.h"

namespace {

using rig::ChanceDraw;
using rig::SeedForDraws;
using rig::StateAfterDraws;

enum Band { NONE, CLOSE, MIDDLE, FAR };
Band g_band = NONE;
int32_t g_distance = -1;

void Close(Fighter* fighter, int32_t distance) {
    g_band = CLOSE;
    g_distance = distance;
}
void Middle(Fighter* fighter) {
    g_band = MIDDLE;
}
void Far(Fighter* fighter) {
    g_band = FAR;
}

class CpuMovesTest : public rig::CpuRoutineTest {
  protected:
    CpuMovesTest()
        : CpuRoutineTest(ROSTER_ZOR, [](BattleRecord*, Fighter* fighter) {
              g_band = NONE;
              g_distance = -1;
              CpuPlayByRange(fighter, 1, Close, Middle, Far);
          }) {}
    // Runs `draw` on fresh keys from a seed whose draws come out as `draws`; true when it took
    // exactly those.
    template <typename Draw>
    bool DrawsExactly(const std::vector<ChanceDraw>& draws, Draw draw) {
        const uint32_t seed = SeedForDraws(draws);
        GameSeedRandom(seed);
        Me()->input = InputState{};
        for (CommandRecognizer& r : Me()->commands) r.ready = 0;
        draw(Me());
        return GameRandomState() == StateAfterDraws(seed, static_cast<int>(draws.size()));
    }
    std::vector<int32_t> ForcedRows() {
        std::vector<int32_t> rows;
        for (int32_t row = 0; row < COMMAND_COUNT; ++row) {
            if (Forced(row)) rows.push_back(row);
        }
        return rows;
    }
};

// The band by the distance either side, with the distance handed to the close rules.
TEST_F(CpuMovesTest, TheRangeDecidesTheBand) {
    struct Case {
        int16_t distance;
        Band band;
    };
    for (const Case& c : {Case{0, CLOSE}, Case{1999, CLOSE}, Case{-1999, CLOSE}, Case{2000, MIDDLE},
                          Case{-3999, MIDDLE}, Case{4000, FAR}, Case{-4000, FAR}}) {
        SCOPED_TRACE(c.distance);
        Distance(c.distance);
        Think();
        EXPECT_EQ(g_band, c.band);
        EXPECT_EQ(g_distance, c.band == CLOSE ? (c.distance < 0 ? -c.distance : c.distance) : -1);
    }
}

// Launched or thrown, the fighter's own answer is the whole frame: no band runs, even close by.
TEST_F(CpuMovesTest, LaunchedOrThrownNoBandRuns) {
    Distance(500);
    Me()->action.current = ACT_LAUNCHED;
    Think();
    EXPECT_EQ(g_band, NONE);
    EXPECT_TRUE(Pressed(KEY_D));
    Me()->action.current = ACT_THROWN;
    Think();
    EXPECT_EQ(g_band, NONE);
    EXPECT_TRUE(Held(KEY_RIGHT) && Pressed(KEY_C));  // the escape at a chance of 1
}

// The first chance that comes up forces its row and ends the draws; when none does, nothing is
// forced and every chance has drawn.
TEST_F(CpuMovesTest, ForceFirstOfStopsAtTheFirstChanceThatComesUp) {
    struct Case {
        std::vector<ChanceDraw> draws;
        std::vector<int32_t> forced;
    };
    const Case cases[] = {
        {{{5, true}}, {7}},
        {{{5, false}, {2, true}}, {6}},
        {{{5, false}, {2, false}, {2, true}}, {0}},
        {{{5, false}, {2, false}, {2, false}}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.draws.size());
        bool forced = false;
        EXPECT_TRUE(DrawsExactly(c.draws, [&](Fighter* f) {
            forced = CpuForceFirstOf(f, {{5, 7}, {2, 6}, {2, 0}});
        }));
        EXPECT_EQ(forced, !c.forced.empty());
        EXPECT_EQ(ForcedRows(), c.forced);
    }
}

// Up always; the first lean at the first chance, else the other way at the second.
TEST_F(CpuMovesTest, JumpEitherWayLeansFirstThenTheOtherWay) {
    struct Case {
        CpuKey first;
        std::vector<ChanceDraw> draws;
        int lean;  // the key held besides up, or -1
    };
    const Case cases[] = {
        {CPU_BACK, {{3, true}}, KEY_LEFT},
        {CPU_BACK, {{3, false}, {3, true}}, KEY_RIGHT},
        {CPU_BACK, {{3, false}, {3, false}}, -1},
        {CPU_FORWARD, {{2, true}}, KEY_RIGHT},
        {CPU_FORWARD, {{2, false}, {2, true}}, KEY_LEFT},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.first << " after " << c.draws.size() << " draws");
        const int32_t chance = c.draws[0].n;
        EXPECT_TRUE(DrawsExactly(c.draws, [&](Fighter* f) { CpuJumpEitherWay(f, c.first, chance); }));
        EXPECT_TRUE(Held(KEY_UP));
        EXPECT_EQ(Held(KEY_LEFT), c.lean == KEY_LEFT);
        EXPECT_EQ(Held(KEY_RIGHT), c.lean == KEY_RIGHT);
    }
}

// The forward jump or the crouch, each at one in three; false, and nothing held, when neither.
TEST_F(CpuMovesTest, ForwardJumpOrCrouch) {
    bool acted = false;
    EXPECT_TRUE(DrawsExactly({{3, true}}, [&](Fighter* f) { acted = CpuForwardJumpOrCrouch(f); }));
    EXPECT_TRUE(acted && Held(KEY_UP) && Held(KEY_RIGHT) && !Held(KEY_DOWN));
    EXPECT_TRUE(
        DrawsExactly({{3, false}, {3, true}}, [&](Fighter* f) { acted = CpuForwardJumpOrCrouch(f); }));
    EXPECT_TRUE(acted && Held(KEY_DOWN) && !Held(KEY_UP));
    EXPECT_TRUE(
        DrawsExactly({{3, false}, {3, false}}, [&](Fighter* f) { acted = CpuForwardJumpOrCrouch(f); }));
    EXPECT_FALSE(acted || Held(KEY_UP) || Held(KEY_DOWN) || Held(KEY_RIGHT));
}

}  // namespace
