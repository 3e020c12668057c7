// Yol's objects: the riser leaving by the fighters' mean height, the runner striking once and only
// after its hop, the shot turning into its burst when its hits are spent, and the ring that rises
// and hovers while its six rounds of eight shots appear.
#include <gtest/gtest.h>

#include <vector>

#include "fighters/families/common_actions/common_test.h"
#include "fighters/yol/yol_test.h"
#include "support/battle_harness.h"

namespace yoltest {
namespace {

using rig::PrintTo;

struct RiserCase {
    const char* name;
    int16_t ownerY;
    int16_t opponentY;
    int16_t objectY;  // before the run, which lifts it 100 first
    bool leaves;
};

// It leaves once it is 4801 or more above the mean of both fighters' heights, wherever they are.
const RiserCase RISERS[] = {
    {"both_on_the_floor_just_below", STAGE_FLOOR, STAGE_FLOOR, 2899, false},
    {"both_on_the_floor", STAGE_FLOOR, STAGE_FLOOR, 2898, true},
    {"both_jumping_just_below", 5000, 6001, 800, false},
    {"both_jumping", 5000, 6001, 799, true},
    {"opponent_high_just_below", STAGE_FLOOR, 3000, 599, false},
    {"opponent_high", STAGE_FLOOR, 3000, 598, true},
};

class YolRiserTest : public ::testing::TestWithParam<RiserCase> {};

TEST_P(YolRiserTest, LeavesAboveTheFightersMeanHeight) {
    const RiserCase& c = GetParam();
    ResetYols();
    Fighter* f = &g_battle.fighters[0];
    f->y = c.ownerY;
    f->opponent->y = c.opponentY;
    f->charVars[YOL_VAR_SUMMON_HEAVY] = 1;
    BattleObject* o = SpawnObject(f, YOL_OBJECT_RISER, 0, 0, 7, 8000, c.objectY, 1, 0);
    ASSERT_NE(o, nullptr);
    o->locals[1] = 7;  // rising
    YolObjectScript(&g_battle, f, o);
    EXPECT_EQ(o->action == 1, c.leaves);
    EXPECT_EQ(f->charVars[YOL_VAR_SUMMON_HEAVY], c.leaves ? 0 : 1);
    EXPECT_FALSE(Failed());
}

INSTANTIATE_TEST_SUITE_P(Yol, YolRiserTest, ::testing::ValuesIn(RISERS), CaseName());

struct RingCase {
    const char* name;
    int16_t y;
    int rises;  // frames of 18 px up before it hovers
};

// Yol rises while at 5801 or lower down, and hovers from the first frame it is higher.
const RingCase RINGS[] = {
    {"from_the_floor", STAGE_FLOOR, 10},
    {"from_the_line", 5801, 1},
    {"above_the_line", 5800, 0},
    {"high_up", 3000, 0},
};

class YolRingTest : public ::testing::TestWithParam<RingCase> {};

TEST_P(YolRingTest, RisesThenHoversWhileSixRoundsOfEightAppear) {
    const RingCase& c = GetParam();
    Fighter* f = familytest::StartOn(ROSTER_YOL, ACT_SPECIAL3_GAUGE);
    f->superGauge = 1000;
    f->y = c.y;
    f->airborne = c.y < STAGE_FLOOR ? 1 : 0;
    int rises = 0;
    int hovering = 0;
    int spawned = 0;
    int frames = 0;
    while (frames < 200) {
        const int16_t y = f->y;
        RunActionFrame();
        if (f->action.current != ACT_SPECIAL3_GAUGE) break;
        ++frames;
        for (const BattleObject& o : g_battle.objects) {
            const bool ringShot = o.action >= YOL_OBJECT_RING_FIRST && o.action <= YOL_OBJECT_RING_LAST;
            if (ringShot && o.locals[0] == 1 && o.locals[1] == 0) ++spawned;  // on its first run
        }
        if (f->y == y - 180) {
            EXPECT_EQ(hovering, 0) << "rose again after hovering, frame " << frames;
            ++rises;
        } else if (f->y == y) {
            ++hovering;
        }
    }
    // 63 frames and the 60 its flash freezes it; the last frame starts the fall from rest.
    EXPECT_EQ(frames, 63 + 60);
    EXPECT_EQ(rises, c.rises);
    EXPECT_EQ(rises + hovering, frames - 1);
    EXPECT_EQ(spawned, 48);
    EXPECT_EQ(f->superGauge, 0);
    EXPECT_FALSE(Failed());
}

INSTANTIATE_TEST_SUITE_P(Yol, YolRingTest, ::testing::ValuesIn(RINGS), CaseName());

using YolObjectMatch = YolMatch;

// The shot of 214 + A hits a defender that does not guard three times, then turns into its burst
// (163) at once, which stays where the shot was and ends after its 6 frames.
TEST_F(YolObjectMatch, TheShotBurstsAfterItsThirdHit) {
    Place(0, 5000);
    Place(1, 7000);
    Fighter& o = P2();
    Start(0, ACT_SPECIAL3_LIGHT);
    std::vector<int> hitFrames;
    int burstFrom = -1;
    int burstUntil = -1;
    int16_t burstX = 0;
    for (int frame = 1; frame <= 120; ++frame) {
        const uint16_t life = o.life;
        harness::RunFrames(1);
        if (o.life < life) hitFrames.push_back(frame);
        const BattleObject* burst = FindObject(YOL_OBJECT_BURST_FIRST);
        if (burst != nullptr) {
            if (burstFrom < 0) {
                burstFrom = frame;
                burstX = burst->x;
                EXPECT_EQ(FindObject(YOL_OBJECT_SHOT), nullptr);
            }
            EXPECT_EQ(burst->x, burstX) << "frame " << frame;
            burstUntil = frame;
        }
    }
    ASSERT_EQ(hitFrames.size(), 3u);
    EXPECT_EQ(burstFrom, hitFrames.back() + 1);
    EXPECT_EQ(burstUntil - burstFrom + 1, 6);
    EXPECT_EQ(FindObject(YOL_OBJECT_SHOT), nullptr);
}

// 105's runner: unguardable, it hits a guarding defender once, in the 20 frames after its hop
// lands (its 86th to 105th runs: it walks 40, waits 5 and hops 40), though the defender stands where it
// passes all the time; and its byte stays set after yol is hit, until the runner has run off.
TEST_F(YolObjectMatch, TheRunnerHitsOnceAfterItsHopAndClearsItsByteWhenGone) {
    Place(0, 4000);
    Place(1, 9000);
    Fighter& f = P1();
    Fighter& o = P2();
    f.superGauge = 1000;
    Start(0, ACT_SPECIAL2_GAUGE);
    ASSERT_GT(harness::RunUntil([&] { return FindObject(YOL_OBJECT_RUNNER) != nullptr; }, 200), 0);
    EXPECT_EQ(f.charVars[YOL_VAR_SUMMON_GAUGE], 1);
    // The runner ran once in its spawn frame; it lands 6000 ahead of where it appeared.
    const int16_t landing = static_cast<int16_t>(FindObject(YOL_OBJECT_RUNNER)->x + 6000 - 75);
    Place(1, landing);
    harness::SetKeys(1, {KEY_RIGHT});  // back, for side 2 facing left
    std::vector<int> hitRuns;
    int runs = 1;
    bool yolHit = false;
    while (runs < 400 && FindObject(YOL_OBJECT_RUNNER) != nullptr) {
        const uint16_t life = o.life;
        harness::RunFrames(1);
        ++runs;
        if (o.life < life) {
            hitRuns.push_back(runs);
            EXPECT_TRUE(InLaunch(o.action.current)) << "guarded, in " << o.action.current;
        }
        if (runs == 110) {
            Deliver(EVT_HIT_0, 800, 0, 2);
            yolHit = true;
        }
        if (FindObject(YOL_OBJECT_RUNNER) != nullptr) {
            EXPECT_EQ(f.charVars[YOL_VAR_SUMMON_GAUGE], 1) << "run " << runs;
        }
    }
    EXPECT_TRUE(yolHit);
    ASSERT_EQ(hitRuns.size(), 1u);
    EXPECT_GE(hitRuns[0], 86);
    EXPECT_LE(hitRuns[0], 105);
    EXPECT_EQ(FindObject(YOL_OBJECT_RUNNER), nullptr);
    EXPECT_EQ(f.charVars[YOL_VAR_SUMMON_GAUGE], 0);
    harness::SetKeys(1, {});
}

}  // namespace
}  // namespace yoltest
