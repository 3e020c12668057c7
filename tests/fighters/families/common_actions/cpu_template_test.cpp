// The CPU template, a row per fighter: what the computer inputs in a situation and how many
// numbers it draws (chances only when reached; CpuChance(0) draws nothing), under a seeded
// generator at CPU level 2, where a chance of 1 always holds.
#include "fighters/families/common_actions/cpu_template.h"

#include <gtest/gtest.h>

#include <vector>

#include "app/random.h"
#include "battle/dispatch.h"
#include "fighters/families/common_actions/air_movement.h"
#include "fighters/families/common_actions/common_test.h"
#include "support/cpu_rig.h"

namespace familytest {
namespace {

using rig::PrintTo;

constexpr uint32_t SEED = 7;

struct CpuCase {
    const char* name;
    int32_t character;
    int16_t distance;
    int32_t own;
    int32_t opp;
    bool attacking;
    int draws;
    std::vector<int> held;  // logical keys held (facing right: forward is right)
    std::vector<int> pressed;
    std::vector<int32_t> forced;
    uint16_t gauge = 0;
    uint32_t seed = SEED;
    int32_t variant = 0;  // the fighter's action variant
};

const CpuCase CASES[] = {
    // far, dashing: forward on every frame, with no draw (the rule's chance is CpuChance(0))
    {"dov_dash_goes_on", ROSTER_DOV, 5000, ACT_DASH, ACT_STAND, false, 0, {KEY_RIGHT}, {KEY_RIGHT}, {}},
    // near, attacked: the guard rule's chance of 1, then the reversal's chance of 50 (no gauge)
    {"dov_guards_low",
     ROSTER_DOV,
     1500,
     ACT_STAND,
     ACT_STAND,
     true,
     2,
     {KEY_DOWN, KEY_LEFT},
     {KEY_DOWN, KEY_LEFT},
     {}},
    // near, the opponent in hit stun after dov's stand A: down and C
    {"dov_links_stand_a",
     ROSTER_DOV,
     1500,
     ACT_STAND_A,
     ACT_HIT_STUN,
     false,
     1,
     {KEY_DOWN, KEY_C},
     {KEY_DOWN, KEY_C},
     {}},
    // middle, the opponent launched: 421 + B
    {"dov_follows_a_launch", ROSTER_DOV, 3000, ACT_STAND, ACT_LAUNCHED, false, 1, {}, {}, {17}},
    // far, the opponent in hit stun: 421 + A
    {"dov_far_hit_stun", ROSTER_DOV, 4500, ACT_STAND, ACT_HIT_STUN, false, 1, {}, {}, {16}},
    // hox near, the opponent in hit stun: after stand B the rush (623 + A) ...
    {"hox_rush_after_stand_b", ROSTER_HOX, 1500, ACT_STAND_B, ACT_HIT_STUN, false, 1, {}, {}, {13}},
    // ... after anything else but air A the rule holds and inputs nothing: the routine ends
    {"hox_near_hit_stun_ends_the_routine",
     ROSTER_HOX,
     1500,
     ACT_CROUCH_A,
     ACT_HIT_STUN,
     false,
     1,
     {},
     {},
     {}},
    // near, attacked without gauge: the rule's chance, the spins' chance of 50 failing, the guard
    {"hox_guards_low",
     ROSTER_HOX,
     1500,
     ACT_STAND,
     ACT_STAND,
     true,
     2,
     {KEY_DOWN, KEY_LEFT},
     {KEY_DOWN, KEY_LEFT},
     {}},
    // middle, the opponent in hit stun: dash C
    {"hox_middle_hit_stun", ROSTER_HOX, 3000, ACT_STAND, ACT_HIT_STUN, false, 1, {}, {}, {3}},
    // near, attacked without gauge: the guard rule's chance, no draw for the gauge reversal, then
    // the 623's chance of 50
    {"nav_guards_low",
     ROSTER_NAV,
     1500,
     ACT_STAND,
     ACT_STAND,
     true,
     2,
     {KEY_DOWN, KEY_LEFT},
     {KEY_DOWN, KEY_LEFT},
     {}},
    // near, the opponent in hit stun after crouch B: down and C
    {"nav_links_crouch_b",
     ROSTER_NAV,
     1500,
     ACT_CROUCH_B,
     ACT_HIT_STUN,
     false,
     1,
     {KEY_DOWN, KEY_C},
     {KEY_DOWN, KEY_C},
     {}},
    // after crouch C without gauge the 214 + C is not tried (no draw): down and A
    {"nav_crouch_c_without_gauge",
     ROSTER_NAV,
     1500,
     ACT_CROUCH_C,
     ACT_HIT_STUN,
     false,
     1,
     {KEY_DOWN, KEY_A},
     {KEY_DOWN, KEY_A},
     {}},
    // middle, the opponent in hit stun: dash C
    {"nav_middle_hit_stun", ROSTER_NAV, 3000, ACT_STAND, ACT_HIT_STUN, false, 1, {}, {}, {3}},
    // middle and far, dashing: forward with no draw
    {"nav_middle_dash_goes_on",
     ROSTER_NAV,
     3000,
     ACT_DASH,
     ACT_STAND_A,
     false,
     0,
     {KEY_RIGHT},
     {KEY_RIGHT},
     {}},
    {"nav_far_dash_goes_on", ROSTER_NAV, 5000, ACT_DASH, ACT_STAND, false, 0, {KEY_RIGHT}, {KEY_RIGHT}, {}},
    // near, attacked: gak's guard rule holds D for the gauge guard, with no further draw
    {"gak_gauge_guards_low",
     ROSTER_GAK,
     1500,
     ACT_STAND,
     ACT_STAND,
     true,
     1,
     {KEY_DOWN, KEY_LEFT, KEY_D},
     {KEY_DOWN, KEY_LEFT, KEY_D},
     {}},
    // near, the opponent in hit stun after gak's stand C: 236 + A
    {"gak_links_stand_c", ROSTER_GAK, 1500, ACT_STAND_C, ACT_HIT_STUN, false, 1, {}, {}, {6}},
    // near, the opponent launched: short of gauge 623 + C with no draw for the gauge's chance;
    // with it, the chance of 2 (15854, even) gives 623 + A
    {"gak_follows_a_launch", ROSTER_GAK, 1500, ACT_STAND, ACT_LAUNCHED, false, 1, {}, {}, {13}, 999, 16},
    {"gak_follows_a_launch_with_gauge",
     ROSTER_GAK,
     1500,
     ACT_STAND,
     ACT_LAUNCHED,
     false,
     2,
     {},
     {},
     {11},
     1000,
     16},
    // middle: the guard rule draws its chance though nobody attacks, then the link's chance
    {"gak_middle_draws_its_guard_chance",
     ROSTER_GAK,
     3000,
     ACT_CROUCH_B,
     ACT_HIT_STUN,
     false,
     2,
     {},
     {},
     {2}},
    // far: no draw for the guard rule when nobody attacks
    {"gak_far_hit_stun", ROSTER_GAK, 4500, ACT_STAND, ACT_HIT_STUN, false, 1, {}, {}, {6}},
    // middle, landed with 3000 gauge: the guard rule's chance, then the super's chance of 20
    // (4060)
    {"gak_middle_super_on_landing", ROSTER_GAK, 3000, ACT_LAND, ACT_STAND, false, 2, {}, {}, {50}, 3000, 21},
    // far, the opponent in the air: its chance of 10 (90), then down and C
    {"gak_far_meets_a_jump",
     ROSTER_GAK,
     4500,
     ACT_STAND,
     ACT_AIRBORNE,
     false,
     1,
     {KEY_DOWN, KEY_C},
     {KEY_DOWN, KEY_C},
     {},
     0,
     16},
    // near, falling from an air dash (airborne in the dash's variant 5): the air A's chance of 10
    // fails (64), the air B's holds (28170)
    {"gak_air_b_after_an_air_dash",
     ROSTER_GAK,
     1500,
     ACT_AIRBORNE,
     ACT_STAND,
     false,
     2,
     {KEY_B},
     {KEY_B},
     {},
     0,
     8,
     VARIANT_AIR_DASH_FORWARD},
    // bex near, attacked without gauge: the guard rule's chance, then the 623 + C's chance of 100
    // (drawn before the gauge is looked at), then the guard
    {"bex_guards_low",
     ROSTER_BEX,
     1500,
     ACT_STAND,
     ACT_STAND,
     true,
     2,
     {KEY_DOWN, KEY_LEFT},
     {KEY_DOWN, KEY_LEFT},
     {}},
    // near, the opponent hit: after a light normal down and B, after crouch B the 623 + A rush
    {"bex_links_stand_a",
     ROSTER_BEX,
     1500,
     ACT_STAND_A,
     ACT_HIT_STUN,
     false,
     1,
     {KEY_DOWN, KEY_B},
     {KEY_DOWN, KEY_B},
     {}},
    // fid, the opponent in hit stun: near after its stand A down and B, after its stand C 214 + A;
    // in the middle band 236 + B, far 236 + B as well
    {"fid_links_stand_a",
     ROSTER_FID,
     1500,
     ACT_STAND_A,
     ACT_HIT_STUN,
     false,
     1,
     {KEY_DOWN, KEY_B},
     {KEY_DOWN, KEY_B},
     {}},
    {"bex_rush_after_crouch_b", ROSTER_BEX, 1500, ACT_CROUCH_B, ACT_HIT_STUN, false, 1, {}, {}, {13}},
    {"bex_near_hit_stun_taps_a", ROSTER_BEX, 1500, ACT_DASH_C, ACT_HIT_STUN, false, 1, {KEY_A}, {KEY_A}, {}},
    // middle: the shot after stand B, the orb otherwise; far: the shot
    {"bex_middle_shot_after_stand_b", ROSTER_BEX, 3000, ACT_STAND_B, ACT_HIT_STUN, false, 1, {}, {}, {6}},
    {"bex_middle_orb", ROSTER_BEX, 3000, ACT_STAND_A, ACT_HIT_STUN, false, 1, {}, {}, {7}},
    {"bex_far_hit_stun", ROSTER_BEX, 4500, ACT_STAND, ACT_HIT_STUN, false, 1, {}, {}, {6}},
    {"fid_links_stand_c", ROSTER_FID, 1500, ACT_STAND_C, ACT_HIT_STUN, false, 1, {}, {}, {9}},
    {"fid_middle_hit_stun", ROSTER_FID, 3000, ACT_STAND, ACT_HIT_STUN, false, 1, {}, {}, {7}},
    {"fid_far_hit_stun", ROSTER_FID, 4500, ACT_STAND, ACT_HIT_STUN, false, 1, {}, {}, {7}},
    // fid attacked in the middle band guards low; far without gauge it guards too, with no draw for
    // the super or the gauge 236 it cannot pay for
    {"fid_middle_guards_low",
     ROSTER_FID,
     3000,
     ACT_STAND,
     ACT_STAND,
     true,
     1,
     {KEY_DOWN, KEY_LEFT},
     {KEY_DOWN, KEY_LEFT},
     {}},
    {"fid_far_guards_without_gauge",
     ROSTER_FID,
     4500,
     ACT_STAND,
     ACT_STAND,
     true,
     1,
     {KEY_DOWN, KEY_LEFT},
     {KEY_DOWN, KEY_LEFT},
     {}},
};

class CpuTemplateTest : public ::testing::TestWithParam<CpuCase> {};

void Prepare(int32_t character, int16_t distance, int32_t own, int32_t opp, bool attacking) {
    ResetFighters(character, character);
    Fighter* f = &g_battle.fighters[0];
    Fighter* opponent = &g_battle.fighters[1];
    f->x = 3000;
    opponent->x = static_cast<int16_t>(3000 + distance);
    f->action.current = own;
    opponent->action.current = opp;
    opponent->attack.flags = attacking ? 3 : 0;
    f->input = InputState{};
    g_game.settings.cpuLevel = 2;
}

TEST_P(CpuTemplateTest, InputsWhatItsRuleSaysAndDrawsOnlyWhatItReaches) {
    const CpuCase& c = GetParam();
    Prepare(c.character, c.distance, c.own, c.opp, c.attacking);
    Fighter* f = &g_battle.fighters[0];
    f->superGauge = c.gauge;
    f->action.variant = c.variant;
    GameSeedRandom(c.seed);
    CallCpuRoutine(&g_battle, f);
    EXPECT_EQ(GameRandomState(), StateAfterDraws(c.seed, c.draws));
    std::vector<int> held, pressed;
    for (int key = 0; key < 8; ++key) {
        if (f->input.held[key]) held.push_back(key);
        if (f->input.pressed[key]) pressed.push_back(key);
    }
    std::vector<int32_t> forced;
    for (int32_t row = 0; row < COMMAND_COUNT; ++row) {
        if (f->commands[row].ready) forced.push_back(row);
    }
    EXPECT_EQ(held, c.held);
    EXPECT_EQ(pressed, c.pressed);
    EXPECT_EQ(forced, c.forced);
    EXPECT_FALSE(Failed());
}

INSTANTIATE_TEST_SUITE_P(CommonActions, CpuTemplateTest, ::testing::ValuesIn(CASES), CaseName());

// Launched: one draw picks a recovery direction (class 2) or a tech motion, and D is tapped;
// thrown: one chance for the escape, each fighter's own.
TEST(CpuTemplateTest, LaunchedAndThrownDrawOnce) {
    struct Escape {
        int32_t character;
        int chance;  // N of the throw escape's CpuChance(N)
    };
    for (const Escape& escape : {Escape{ROSTER_DOV, 10}, Escape{ROSTER_NAV, 5}, Escape{ROSTER_HOX, 25},
                                 Escape{ROSTER_GAK, 15}, Escape{ROSTER_BEX, 50}, Escape{ROSTER_FID, 15}}) {
        const int32_t character = escape.character;
        for (uint32_t seed = 1; seed <= 8; ++seed) {
            GameSeedRandom(seed);
            const int r = GameRandom();
            for (int32_t recoveryClass : {2, 3}) {
                Prepare(character, 1500, ACT_LAUNCHED, ACT_STAND, false);
                Fighter* f = &g_battle.fighters[0];
                f->reactionFrames = recoveryClass;
                GameSeedRandom(seed);
                CallCpuRoutine(&g_battle, f);
                EXPECT_EQ(GameRandomState(), StateAfterDraws(seed, 1));
                EXPECT_EQ(f->input.pressed[KEY_D], 1);
                if (recoveryClass == 2) {
                    EXPECT_EQ(f->input.held[KEY_UP], r % 4 == 0 ? 1 : 0);
                    EXPECT_EQ(f->input.held[KEY_LEFT], r % 4 == 1 ? 1 : 0);
                    EXPECT_EQ(f->input.held[KEY_RIGHT], r % 4 == 2 ? 1 : 0);
                } else {
                    EXPECT_EQ(f->commands[r % 2 == 0 ? 19 : 20].ready, 1);
                }
            }
            Prepare(character, 1500, ACT_THROWN, ACT_THROW, false);
            Fighter* f = &g_battle.fighters[0];
            GameSeedRandom(seed);
            CallCpuRoutine(&g_battle, f);
            EXPECT_EQ(GameRandomState(), StateAfterDraws(seed, 1));
            EXPECT_EQ(f->input.pressed[KEY_C], r % escape.chance == 0 ? 1 : 0);
        }
    }
}

// With nothing else holding, a band's rules draw only their last chance: every test before it
// fails without a draw.
TEST(CpuTemplateTest, UnreachedChancesDrawNothing) {
    const int32_t lastChances[][2] = {{ROSTER_DOV, 10},
                                      {ROSTER_NAV, 5},
                                      {ROSTER_GAK, 15},
                                      {ROSTER_FID, 5}};  // of the near band's last rule
    for (const auto& [character, lastChance] : lastChances) {
        for (uint32_t seed = 1; seed <= 30; ++seed) {
            GameSeedRandom(seed);
            if (GameRandom() % lastChance == 0) continue;  // the last rule would hold and draw on
            Prepare(character, 1500, ACT_STAND, ACT_STAND, false);
            GameSeedRandom(seed);
            CallCpuRoutine(&g_battle, &g_battle.fighters[0]);
            EXPECT_EQ(GameRandomState(), StateAfterDraws(seed, 1))
                << "character " << character << " seed " << seed;
        }
    }
}

// Each kind of term: whether it holds, and how many numbers it draws (at level 2 a chance of 1
// holds, and NotP(1) draws and fails).
struct TermCase {
    const char* name;
    CpuTest test;
    int16_t distance;
    int16_t opponentAbove;  // how far above the floor the opponent is
    uint16_t gauge;
    bool holds;
    int draws;
    int32_t own = ACT_STAND;
    int32_t variant = 0;
};

const TermCase TERMS[] = {
    {"chance_of_one", P(1), 1500, 0, 0, true, 1},
    {"chance_of_zero_draws_nothing", P(0), 1500, 0, 0, true, 0},
    {"not_chance_of_one", NotP(1), 1500, 0, 0, false, 1},
    {"gauge_enough", Gauge(1000), 1500, 0, 1000, true, 0},
    {"gauge_short", Gauge(1000), 1500, 0, 999, false, 0},
    {"near_throw", NearThrow(), 999, 0, 0, true, 0},
    {"near_throw_too_far", NearThrow(), 1000, 0, 0, false, 0},
    {"near_throw_off_the_floor", NearThrow(), 999, 1, 0, false, 0},
    {"distance_below", DistanceBelow(1000), 999, 0, 0, true, 0},
    {"distance_not_below", DistanceBelow(1000), 1000, 0, 0, false, 0},
    {"height_below", HeightBelow(500), 999, 499, 0, true, 0},
    {"height_not_below", HeightBelow(500), 999, 500, 0, false, 0},
    {"air_dash_fall_forward", AirDashFall(), 1500, 0, 0, true, 0, ACT_AIRBORNE, VARIANT_AIR_DASH_FORWARD},
    {"air_dash_fall_back", AirDashFall(), 1500, 0, 0, true, 0, ACT_AIRBORNE, VARIANT_AIR_DASH_BACK},
    {"a_jump_is_no_air_dash", AirDashFall(), 1500, 0, 0, false, 0, ACT_AIRBORNE, 1},
    {"the_dash_frame_itself", AirDashFall(), 1500, 0, 0, false, 0, ACT_AIR_DASH_FORWARD, 0},
};

class CpuTermTest : public ::testing::TestWithParam<TermCase> {};

TEST_P(CpuTermTest, HoldsAndDrawsAsItSays) {
    const TermCase& c = GetParam();
    Prepare(ROSTER_DOV, c.distance, c.own, ACT_STAND, false);
    Fighter* f = &g_battle.fighters[0];
    f->action.variant = c.variant;
    Fighter* opponent = &g_battle.fighters[1];
    opponent->y = static_cast<int16_t>(STAGE_FLOOR - c.opponentAbove);
    f->superGauge = c.gauge;
    const CpuView view = {f, opponent, f->action.current, opponent->action.current, c.distance};
    GameSeedRandom(SEED);
    EXPECT_EQ(TermHolds(view, c.test), c.holds);
    EXPECT_EQ(GameRandomState(), StateAfterDraws(SEED, c.draws));
    EXPECT_FALSE(Failed());
}

INSTANTIATE_TEST_SUITE_P(CommonActions, CpuTermTest, ::testing::ValuesIn(TERMS), CaseName());

// A rule's terms are tested left to right and its second list only when the first fails: a
// chance drawn before a failing test is drawn all the same, and the band goes on to the next rule.
int g_ruleRun = 0;
constexpr CpuTable ORDER_TABLE = {
    .escapeChance = 1,
    .near =
        {
            {{{P(1), Own(ACT_CROUCH)}}, [](const CpuView&) { g_ruleRun = 1; }},
            {{{Own(ACT_AIR_A), P(1)}, {Own(ACT_AIR_B), P(1)}}, [](const CpuView&) { g_ruleRun = 2; }},
            {{{P(0)}}, [](const CpuView&) { g_ruleRun = 3; }},
        },
    .middle = {},
    .far = {},
};

TEST(CpuTemplateTest, TestsTermsInOrderAndTheSecondListOnlyWhenTheFirstFails) {
    struct OrderCase {
        int32_t own;
        int ruleRun;
        int draws;
    };
    const OrderCase cases[] = {
        {ACT_CROUCH, 1, 1},  // the first rule's chance, then its action
        {ACT_AIR_A, 2, 2},   // the first rule's chance drawn in vain, the second's first list
        {ACT_AIR_B, 2, 2},   // the second's first list fails before its chance: one draw
        {ACT_STAND, 3, 1},   // only the first rule draws; P(0) draws nothing
    };
    for (const OrderCase& c : cases) {
        Prepare(ROSTER_DOV, 1500, c.own, ACT_STAND, false);
        g_ruleRun = 0;
        GameSeedRandom(SEED);
        RunCpuTemplate(&g_battle.fighters[0], ORDER_TABLE);
        EXPECT_EQ(g_ruleRun, c.ruleRun) << "own " << c.own;
        EXPECT_EQ(GameRandomState(), StateAfterDraws(SEED, c.draws)) << "own " << c.own;
    }
    EXPECT_FALSE(Failed());
}

}  // namespace
}  // namespace familytest
