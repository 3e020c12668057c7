// Yol's computer play where it departs from the template, at CPU level 2 under a seeded
// generator: the rules still run when launched or thrown, C in its own super before anything
// else, the super forced at an opponent above it up close, and its throw escape of 1 in 2.
#include <gtest/gtest.h>

#include "app/random.h"
#include "battle/dispatch.h"
#include "fighters/yol/yol_test.h"
#include "support/cpu_rig.h"

namespace yoltest {
namespace {

using rig::PrintTo;

constexpr int32_t SUPER_COMMAND = 47;
constexpr int32_t GUARD_POINT_COMMAND = 12;

Fighter* Prepare(int16_t distance, int32_t own, int32_t opp, bool attacking) {
    ResetYols();
    Fighter* f = &g_battle.fighters[0];
    Fighter* opponent = &g_battle.fighters[1];
    f->x = 3000;
    opponent->x = static_cast<int16_t>(3000 + distance);
    f->action.current = own;
    opponent->action.current = opp;
    opponent->attack.flags = attacking ? 3 : 0;
    f->input = InputState{};
    g_game.settings.cpuLevel = 2;
    return f;
}

// The n-th number (from 0) the generator draws after seeding with `seed`.
uint32_t Draw(uint32_t seed, int n) {
    GameSeedRandom(seed);
    uint32_t r = 0;
    for (int i = 0; i <= n; ++i) r = static_cast<uint32_t>(GameRandom());
    return r;
}

// Launched near an attacking opponent: D from the launch's handling, and in the same frame the
// guard (down and back) of the near band's first rule when its guard point's chance fails.
TEST(YolCpuTest, LaunchedItStillRunsItsRules) {
    int tried = 0;
    for (uint32_t seed = 1; seed <= 40; ++seed) {
        if (Draw(seed, 2) % 50 == 0) continue;  // the guard point's chance would hold
        Fighter* f = Prepare(1500, ACT_LAUNCHED, ACT_STAND, true);
        f->reactionFrames = 2;
        GameSeedRandom(seed);
        CallCpuRoutine(&g_battle, f);
        // the recovery's direction, the guard rule's chance, the guard point's chance
        EXPECT_EQ(GameRandomState(), StateAfterDraws(seed, 3)) << "seed " << seed;
        EXPECT_EQ(f->input.pressed[KEY_D], 1);
        EXPECT_EQ(f->input.held[KEY_DOWN], 1);
        EXPECT_EQ(f->input.held[KEY_LEFT], 1);
        ++tried;
    }
    EXPECT_GT(tried, 20);
}

// Thrown far away: the escape's chance of 1 in 2 first, then the far band's last rule draws its
// chance (which fails for the seeds taken).
TEST(YolCpuTest, ThrownItEscapesOneTimeInTwo) {
    int escapes = 0;
    for (uint32_t seed = 1; seed <= 40; ++seed) {
        if (Draw(seed, 1) % 10 == 0) continue;  // the far band's wander would hold
        Fighter* f = Prepare(5000, ACT_THROWN, ACT_THROW, false);
        GameSeedRandom(seed);
        CallCpuRoutine(&g_battle, f);
        EXPECT_EQ(GameRandomState(), StateAfterDraws(seed, 2)) << "seed " << seed;
        const bool escape = Draw(seed, 0) % 2 == 0;
        EXPECT_EQ(f->input.pressed[KEY_C], escape ? 1 : 0) << "seed " << seed;
        EXPECT_EQ(f->input.held[KEY_RIGHT], escape ? 1 : 0) << "seed " << seed;
        escapes += escape ? 1 : 0;
    }
    EXPECT_GT(escapes, 5);
}

// In its own super, C one time in 75, and then no band rule that frame.
TEST(YolCpuTest, InItsSuperItPressesCOneTimeInSeventyFive) {
    int pressed = 0;
    for (uint32_t seed = 1; seed <= 400; ++seed) {
        Fighter* f = Prepare(1500, ACT_SUPER, ACT_THROWN, false);
        GameSeedRandom(seed);
        CallCpuRoutine(&g_battle, f);
        if (Draw(seed, 0) % 75 != 0) continue;
        EXPECT_EQ(GameRandomState(), StateAfterDraws(seed, 1)) << "seed " << seed;
        EXPECT_EQ(f->input.pressed[KEY_C], 1);
        for (int key : {KEY_UP, KEY_DOWN, KEY_LEFT, KEY_RIGHT, KEY_A, KEY_B})
            EXPECT_EQ(f->input.held[key], 0);
        ++pressed;
    }
    EXPECT_GT(pressed, 0);
}

struct RuleZeroCase {
    const char* name;
    int16_t distance;
    int16_t opponentAbove;
    uint16_t gauge;
    bool forces;
};

// Rule 0 draws nothing: up close, at an opponent above yol, with 3000 gauge it forces the super's
// command, which the super's check then takes up.
const RuleZeroCase RULE_ZERO[] = {
    {"forces", 999, 1, 3000, true},
    {"not_at_1000", 1000, 1000, 3000, false},
    {"not_at_the_same_height", 500, 0, 3000, false},
    {"not_with_2999_gauge", 500, 1000, 2999, false},
};

class YolRuleZeroTest : public ::testing::TestWithParam<RuleZeroCase> {};

TEST_P(YolRuleZeroTest, ForcesTheSuperAtAnOpponentAbove) {
    const RuleZeroCase& c = GetParam();
    Fighter* f = Prepare(c.distance, ACT_STAND, ACT_AIRBORNE, false);
    g_battle.fighters[1].y = static_cast<int16_t>(STAGE_FLOOR - c.opponentAbove);
    f->superGauge = c.gauge;
    GameSeedRandom(3);
    CallCpuRoutine(&g_battle, f);
    EXPECT_EQ(f->commands[SUPER_COMMAND].ready != 0, c.forces);
    if (c.forces) {
        EXPECT_EQ(GameRandomState(), StateAfterDraws(3, 0));
    }
    CommandProposal proposal{};
    CallCommandHook(&g_battle, f, CMD_SUPER, &proposal);
    EXPECT_EQ(proposal.actionA, c.forces ? ACT_SUPER : 0);
    EXPECT_FALSE(Failed());
}

INSTANTIATE_TEST_SUITE_P(Yol, YolRuleZeroTest, ::testing::ValuesIn(RULE_ZERO), CaseName());

// Attacked up close at its own height, the guard point one time in two, else the guard.
TEST(YolCpuTest, AttackedUpCloseItTakesTheGuardPointOrGuards) {
    for (uint32_t seed = 1; seed <= 20; ++seed) {
        Fighter* f = Prepare(1500, ACT_STAND, ACT_STAND, true);
        GameSeedRandom(seed);
        CallCpuRoutine(&g_battle, f);
        const bool guardPoint = Draw(seed, 1) % 50 == 0;
        EXPECT_EQ(f->commands[GUARD_POINT_COMMAND].ready != 0, guardPoint) << "seed " << seed;
        EXPECT_EQ(f->input.held[KEY_LEFT] != 0, !guardPoint) << "seed " << seed;
    }
}

}  // namespace
}  // namespace yoltest
