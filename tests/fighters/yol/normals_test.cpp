// Yol's normals on the real pipeline: each one's length, the frames its attack is out, how long
// it can be counter-hit and the attack it declares; then the air A that lands at once, the dive
// high and low, and dash A's hits on a guarding opponent.
#include <gtest/gtest.h>

#include <vector>

#include "fighters/yol/yol_test.h"

namespace yoltest {
namespace {

using rig::PrintTo;

struct NormalTiming {
    int32_t action;
    std::vector<int> durations;
    std::vector<ActiveRange> active;
    int counterHitBelow;
    uint16_t damage;
    uint8_t level;
    std::vector<int> hitFrames;  // frames (from 0) that declare a hit
    uint8_t firstHits = 1;
};

const std::vector<int> STAND_C = {2, 2, 2, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 10};
constexpr int EVERY_STEP = 127;

const NormalTiming TIMINGS[] = {
    {ACT_STAND_A, {4, 5, 5}, {{1, 1, 3}}, 2, 400, 2, {0}},
    {ACT_STAND_B, {2, 2, 3, 3, 3, 3, 5, 5}, {{4, 5, 3}}, 6, 700, 4, {0}},
    // two hits, the second declared on step 9; 78 too when its throw finds nobody
    {ACT_STAND_C, STAND_C, {{4, 5, 3}, {9, 10, 3}}, 14, 800, 4, {0, 24}},
    {ACT_STAND_C_DIR, STAND_C, {{4, 5, 3}, {9, 10, 3}}, 14, 800, 4, {0, 24}},
    {ACT_CROUCH_A, {4, 5, 5}, {{1, 1, 2}}, 2, 320, 2, {0}},
    {ACT_CROUCH_B, {8, 3, 3, 3, 5, 5}, {{1, 2, 2}}, 4, 700, 4, {0}},
    {ACT_CROUCH_C, {2, 2, 3, 3, 3, 3, 3, 3, 3, 10, 5}, {{4, 7, 2}}, 9, 1280, 6, {0}},
    {ACT_AIR_A, {5, 5, 6}, {{1, 1, 5}}, 2, 320, 2, {0}},
    {ACT_AIR_B, {4, 3, 3, 3, 3, 3, 3, 3, 3, 6}, {{2, 4, 5}, {6, 7, 5}}, 9, 400, 4, {0, 19}},
    {ACT_AIR_C, {3, 3, 2, 2, 2, 2, 4, 4, 4, 4, 10}, {{6, 6, 5}}, 10, 1200, 6, {0}},
    // four hits, out on the first frame of steps 1 to 7 only, counter-hit throughout
    {ACT_DASH_A, std::vector<int>(8, 5), {{1, 7, 3, true}}, EVERY_STEP, 200, 2, {}, 4},
    // an overhead in the middle of a hop
    {ACT_DASH_B, {19, 3, 5, 6}, {{2, 2, 1}}, 3, 500, 4, {0}},
    {ACT_DASH_C, std::vector<int>(13, 5), {{1, 2, 3}, {5, 6, 3}, {9, 10, 3}}, 11, 320, 6, {0}},
    {ACT_COMMAND_NORMAL_1, {2, 2, 3, 3, 3, 3, 3, 8, 4, 11, 6}, {{4, 7, 2}}, 9, 400, 2, {0}},
};

bool IsAir(int32_t action) {
    return action >= ACT_AIR_A && action <= ACT_AIR_C;
}
int32_t EndOf(int32_t action) {
    if (IsAir(action)) return ACT_AIRBORNE;
    const bool crouching = action == ACT_CROUCH_A || action == ACT_CROUCH_B || action == ACT_CROUCH_C ||
                           action == ACT_COMMAND_NORMAL_1;
    return crouching ? ACT_CROUCH : ACT_STAND;
}

class YolNormalTest : public YolMatch, public ::testing::WithParamInterface<NormalTiming> {};

TEST_P(YolNormalTest, RunsItsScriptWithItsActiveAndCounterHitFrames) {
    const NormalTiming& t = GetParam();
    int frames = 0;
    for (int d : t.durations) frames += d;
    const NormalTrace trace = TraceNormal(t.action, IsAir(t.action), static_cast<size_t>(frames) + 5);
    EXPECT_EQ(trace.flags, ExpectedFlags(t.durations, t.active));
    EXPECT_EQ(trace.counterHit, ExpectedCounterHit(t.durations, t.counterHitBelow));
    EXPECT_EQ(trace.damage, t.damage);
    EXPECT_EQ(trace.level, t.level);
    EXPECT_EQ(trace.attackClass, 2);
    EXPECT_EQ(trace.firstHits, t.firstHits);
    if (t.firstHits == 1) {
        EXPECT_EQ(trace.hitFrames, t.hitFrames);
    }
    EXPECT_EQ(trace.endRequest, EndOf(t.action));
}

INSTANTIATE_TEST_SUITE_P(Yol, YolNormalTest, ::testing::ValuesIn(TIMINGS), rig::PrintedName{});

using YolNormalsMatch = YolMatch;

// An air A started as the flight comes down: the landing is declared on the frame the flight has
// ended, with the stand's window and a request of the landing; no attack frame comes out.
TEST_F(YolNormalsMatch, AnAirAAboutToLandOnlyLands) {
    Place(0, 4000);
    Place(1, 12000);
    Airborne(0, STAGE_FLOOR - 25, 20, 10, ACT_AIR_A);
    Fighter& f = P1();
    std::vector<int32_t> flags;
    while (flags.size() < 20) {
        harness::RunFrames(1);
        if (f.action.current != ACT_AIR_A) break;
        flags.push_back(f.attack.flags);
    }
    EXPECT_EQ(flags, (std::vector<int32_t>{0, 0}));
    EXPECT_EQ(f.action.current, ACT_LAND);
    EXPECT_EQ(f.y, STAGE_FLOOR);
}

struct DiveCase {
    const char* name;
    int16_t height;  // above the floor at the start, falling from rest
    bool strikes;
};

class YolDiveTest : public YolMatch, public ::testing::WithParamInterface<DiveCase> {};

// The dive falls straight down: its first step (15 frames) never strikes, then steps 1 and 2
// take turns, striking, until it lands; the landing shows 12 frames and crouches.
TEST_P(YolDiveTest, AlternatesItsStrikingStepsUntilItLands) {
    const DiveCase& c = GetParam();
    Place(0, 4000);
    Place(1, 12000);
    harness::SetKeys(0, {KEY_DOWN});  // so the crouch it ends in goes on
    Airborne(0, static_cast<int16_t>(STAGE_FLOOR - c.height), 0, 10, ACT_COMMAND_NORMAL_2);
    Fighter& f = P1();
    const int16_t x = f.x;
    std::vector<int32_t> diving;   // sprites in the air
    std::vector<int32_t> landing;  // sprites on the floor
    bool struck = false;
    int frames = 0;
    while (frames < 200) {
        harness::RunFrames(1);
        if (f.action.current != ACT_COMMAND_NORMAL_2) break;
        ++frames;
        if (f.airborne == 1) {
            diving.push_back(f.sprite);
            const bool firstStep = diving.size() <= 15;
            EXPECT_EQ(f.attack.flags, firstStep ? 0 : HITS_AIR) << "frame " << frames;
            struck = struck || f.attack.flags != 0;
        } else {
            landing.push_back(f.sprite);
            EXPECT_EQ(f.attack.flags, 0);
        }
    }
    EXPECT_EQ(struck, c.strikes);
    EXPECT_EQ(f.x, x);
    for (size_t i = 15; i < diving.size(); ++i) {
        EXPECT_EQ(diving[i], ((i - 15) / 5) % 2 == 0 ? 148 : 149) << "dive frame " << i + 1;
    }
    EXPECT_EQ(landing, (std::vector<int32_t>{150, 150, 150, 151, 151, 151, 152, 152, 152, 15, 15, 15}));
    EXPECT_EQ(f.action.current, ACT_CROUCH);
}

const DiveCase DIVES[] = {{"high", 4000, true}, {"low", 200, false}};

INSTANTIATE_TEST_SUITE_P(Yol, YolDiveTest, ::testing::ValuesIn(DIVES), CaseName());

// Dash A against a guarding opponent at the wall: each contact spends one of its four hits, never
// two in a step, and once they are spent nothing more lands.
TEST_F(YolNormalsMatch, DashAHitsAtMostOnceAStepFourTimesInAll) {
    Place(0, 14700);
    Place(1, 15300);
    harness::SetKeys(1, {KEY_RIGHT});
    harness::RunFrames(2);
    Start(0, ACT_DASH_A);
    Fighter& f = P1();
    std::vector<int> contactSteps;
    int frame = 0;
    uint8_t hits = 0;
    while (frame < 60) {
        harness::RunFrames(1);
        if (f.action.current != ACT_DASH_A) break;
        if (frame > 0 && f.attack.hits < hits) contactSteps.push_back(f.action.step);
        hits = f.attack.hits;
        ++frame;
    }
    EXPECT_EQ(contactSteps.size(), 4u);
    for (size_t i = 1; i < contactSteps.size(); ++i) EXPECT_NE(contactSteps[i], contactSteps[i - 1]);
    EXPECT_EQ(hits, 0);
    EXPECT_NE(P2().action.current, ACT_HIT_STUN);
}

}  // namespace
}  // namespace yoltest
