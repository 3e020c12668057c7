// The evades and guard cancels of the evade family, a row per fighter: their length, passing
// through the opponent, their invulnerability, the guard cancel's price and freeze, and the air
// ones crouching after a landing until their 25th frame.
#include <gtest/gtest.h>

#include <vector>

#include "battle/fighter_api.h"
#include "fighters/families/common_actions/common_test.h"

namespace familytest {
namespace {

using rig::PrintTo;

constexpr uint8_t AWAY = 1;  // nav's item away

struct EvadeCase {
    const char* name;
    int32_t character;
    int32_t action;
    int frames;         // the frames it runs
    int passingFrames;  // not pushable on the first ones
    int strikeProof;    // strike-invulnerable on the first ones
    int distance;       // moved, facing right
    bool cancel;        // a guard cancel: 1000 gauge and a 16-frame freeze of both
    uint8_t form = 0;
};

const EvadeCase EVADES[] = {
    {"dov_evade_forward", ROSTER_DOV, ACT_EVADE_FORWARD, 28, 20, 20, 1400, false},
    {"dov_evade_back", ROSTER_DOV, ACT_EVADE_BACK, 28, 20, 20, -800, false},
    {"dov_cancel_forward", ROSTER_DOV, ACT_GUARD_CANCEL_FORWARD, 28, 20, 28, 1400, true},
    {"dov_cancel_back", ROSTER_DOV, ACT_GUARD_CANCEL_BACK, 28, 20, 28, -800, true},
    // nav's guard cancel forward advances first: a frame less on its first step, and a shorter last
    {"nav_evade_forward", ROSTER_NAV, ACT_EVADE_FORWARD, 28, 20, 20, 1400, false},
    {"nav_cancel_forward_away", ROSTER_NAV, ACT_GUARD_CANCEL_FORWARD, 24, 19, 24, 1330, true, AWAY},
    // nav's back ones hop: 6 landed frames after the evade, 5 after the guard cancel, which stays
    // pushable; the evade is strike-invulnerable for 14 frames
    {"nav_evade_back_away", ROSTER_NAV, ACT_EVADE_BACK, 26, 20, 14, -1580, false, AWAY},
    {"nav_cancel_back", ROSTER_NAV, ACT_GUARD_CANCEL_BACK, 25, 0, 25, -1580, true},
};

class EvadeTest : public ::testing::TestWithParam<EvadeCase> {};

TEST_P(EvadeTest, PassesThroughInvulnerableForItsFrames) {
    const EvadeCase& c = GetParam();
    Fighter* f = StartOn(c.character, c.action, c.form);
    Fighter* opponent = &g_battle.fighters[1];
    f->x = 5000;
    opponent->x = 7500;  // near enough for the longest hop back
    f->superGauge = c.cancel ? 1200 : 0;
    int32_t place[2] = {0, 0};
    int ran = 0;
    int passing = 0;
    int strikeProof = 0;
    int opponentFrozen = 0;
    int32_t opponentPlace[2] = {opponent->action.step, opponent->action.tick};
    for (int frame = 0; frame < 100; ++frame) {
        RunActionFrame();
        if (opponent->action.step == opponentPlace[0] && opponent->action.tick == opponentPlace[1]) {
            ++opponentFrozen;
        }
        opponentPlace[0] = opponent->action.step;
        opponentPlace[1] = opponent->action.tick;
        if (f->action.current != c.action) break;
        if (f->action.step == place[0] && f->action.tick == place[1]) continue;  // frozen
        place[0] = f->action.step;
        place[1] = f->action.tick;
        ++ran;
        if (f->pushable == 0) ++passing;
        if (f->strikeInvuln > 0) ++strikeProof;
    }
    EXPECT_EQ(ran, c.frames);
    EXPECT_EQ(passing, c.passingFrames);
    EXPECT_EQ(strikeProof, c.strikeProof);
    EXPECT_EQ(f->x - 5000, c.distance);
    EXPECT_EQ(f->superGauge, c.cancel ? 200 : 0);
    EXPECT_EQ(opponentFrozen, c.cancel ? 16 : 0);
    EXPECT_EQ(f->afterimageKind, 0);
    EXPECT_EQ(f->action.current, ACT_STAND);
    EXPECT_FALSE(Failed());
}

INSTANTIATE_TEST_SUITE_P(CommonActions, EvadeTest, ::testing::ValuesIn(EVADES), CaseName());

struct BlinkCase {
    const char* name;
    int32_t character;
    int32_t action;
    uint8_t form;
    std::vector<std::pair<int, int>> sprites;  // each sprite shown and for how many frames in a row
};

// nav's forward ones blink on their step 1, every 5 frames; the guard cancel a frame earlier.
const BlinkCase BLINKS[] = {
    {"nav_evade", ROSTER_NAV, ACT_EVADE_FORWARD, 0, {{147, 5}, {74, 5}, {75, 5}, {74, 5}, {76, 8}}},
    {"nav_cancel_away",
     ROSTER_NAV,
     ACT_GUARD_CANCEL_FORWARD,
     AWAY,
     {{164, 4}, {77, 5}, {78, 5}, {77, 5}, {79, 5}}},
};

class EvadeBlinkTest : public ::testing::TestWithParam<BlinkCase> {};

TEST_P(EvadeBlinkTest, ShowsItsSpritesFrameByFrame) {
    const BlinkCase& c = GetParam();
    Fighter* f = StartOn(c.character, c.action, c.form);
    f->superGauge = 1000;
    std::vector<std::pair<int, int>> shown;
    int32_t place[2] = {-1, -1};
    for (int frame = 0; frame < 60; ++frame) {
        RunActionFrame();
        if (f->action.current != c.action) break;
        if (f->action.step == place[0] && f->action.tick == place[1]) continue;  // frozen
        place[0] = f->action.step;
        place[1] = f->action.tick;
        if (shown.empty() || shown.back().first != f->sprite) {
            shown.push_back({f->sprite, 0});
        }
        ++shown.back().second;
    }
    EXPECT_EQ(shown, c.sprites);
    EXPECT_FALSE(Failed());
}

INSTANTIATE_TEST_SUITE_P(CommonActions, EvadeBlinkTest, ::testing::ValuesIn(BLINKS), CaseName());

struct AirEvadeCase {
    const char* name;
    int32_t character;
    int32_t action;
    int frames;  // begun just above the floor: landed at once, crouched until this frame
};

const AirEvadeCase AIR_EVADES[] = {
    {"dov_evade", ROSTER_DOV, ACT_EVADE_AIR, 25},
    {"dov_cancel", ROSTER_DOV, ACT_GUARD_CANCEL_AIR, 25},
    {"nav_evade", ROSTER_NAV, ACT_EVADE_AIR, 25},
};

class AirEvadeTest : public ::testing::TestWithParam<AirEvadeCase> {};

TEST_P(AirEvadeTest, LandingEarlyStaysCrouchedUntilItsEnd) {
    const AirEvadeCase& c = GetParam();
    Fighter* f = StartOn(c.character, c.action);
    f->y = STAGE_FLOOR - 100;
    f->superGauge = 1000;
    SetMotion(f, 0, 150, 0, 1, MOTION_BALLISTIC);
    std::vector<int> crouched;
    int ran = 0;
    int32_t tick = 0;
    for (int frame = 0; frame < 100; ++frame) {
        RunActionFrame();
        if (f->action.current != c.action) break;
        if (f->action.tick == tick) continue;  // frozen
        tick = f->action.tick;
        ++ran;
        if (f->crouching == 1) crouched.push_back(ran);
        if (ran == 1) {
            EXPECT_EQ(f->stocks[0] + f->stocks[1] + f->stocks[2] + f->stocks[3], 0);
        }
    }
    EXPECT_EQ(ran, c.frames);
    ASSERT_FALSE(crouched.empty());
    EXPECT_EQ(crouched.front(), 2);
    EXPECT_EQ(crouched.back(), c.frames);
    EXPECT_EQ(f->action.current, ACT_STAND);
    EXPECT_FALSE(Failed());
}

INSTANTIATE_TEST_SUITE_P(CommonActions, AirEvadeTest, ::testing::ValuesIn(AIR_EVADES), CaseName());

}  // namespace
}  // namespace familytest
