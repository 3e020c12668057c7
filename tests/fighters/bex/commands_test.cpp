// Bex's own checks: the specials of slot 16 (on the ground in the order 623, 236, 214; in the
// air the 623 family alone, taken without turning), the gauge specials of slot 17, the super of
// slot 18 that needs a full gauge and the burst of slot 19 that keeps a carried motion. One table
// of situations.
#include <gtest/gtest.h>

#include "battle/dispatch.h"
#include "fighters/bex/bex_test.h"
#include "fighters/toolkit/command_rows.h"
#include "support/command_check.h"

namespace bextest {
namespace {

constexpr int32_t ROW_41236C = ROWS_41236.c;
constexpr int16_t AIR = 7000;

// clang-format off
const CheckCase CASES[] = {
    {.name = "rush_before_shot", .slot = CMD_SPECIAL, .ready = {ROWS_236.a, ROWS_623.a},
     .actionA = ACT_SPECIAL2_LIGHT, .flags = PROPOSE_CARRYING, .consumed = {ROWS_623.a}},
    {.name = "623c_is_the_heavy_rush", .slot = CMD_SPECIAL, .ready = {ROWS_623.c},
     .actionA = ACT_SPECIAL2_HEAVY, .flags = PROPOSE_CARRYING, .consumed = {ROWS_623.c}},
    {.name = "shot_before_flurry", .slot = CMD_SPECIAL, .ready = {ROWS_214.a, ROWS_236.a},
     .actionA = ACT_SPECIAL1_LIGHT, .flags = PROPOSE_CARRYING, .consumed = {ROWS_236.a}},
    {.name = "236c_orb", .slot = CMD_SPECIAL, .ready = {ROWS_236.c}, .actionA = ACT_SPECIAL1_HEAVY,
     .flags = PROPOSE_CARRYING, .consumed = {ROWS_236.c}},
    {.name = "214b_flurry", .slot = CMD_SPECIAL, .ready = {ROWS_214.b}, .actionA = ACT_SPECIAL3_HEAVY,
     .flags = PROPOSE_CARRYING, .consumed = {ROWS_214.b}},
    {.name = "air_623b_without_turning", .slot = CMD_SPECIAL, .current = ACT_AIRBORNE, .ready = {ROWS_623.b},
     .y = AIR, .actionA = ACT_SPECIAL2_HEAVY, .flags = PROPOSE_TAKE, .consumed = {ROWS_623.b}},
    {.name = "no_air_214a", .slot = CMD_SPECIAL, .current = ACT_AIRBORNE, .ready = {ROWS_214.a}, .y = AIR},
    {.name = "no_air_shot", .slot = CMD_SPECIAL, .current = ACT_AIRBORNE, .ready = {ROWS_236.a}, .y = AIR},
    {.name = "no_air_rush_near_the_floor", .slot = CMD_SPECIAL, .current = ACT_AIRBORNE,
     .ready = {ROWS_623.a}, .y = 7280},
    {.name = "no_air_rush_without_its_stock", .slot = CMD_SPECIAL, .current = ACT_AIRBORNE,
     .ready = {ROWS_623.a}, .y = AIR, .stocks = {{1, 0, 1, 0}}},
    // slot 17: C with 1000 gauge; a move already running is skipped for the next row
    {.name = "gauge_rush_needs_1000", .slot = CMD_GAUGE_SPECIAL, .ready = {ROWS_623.c}, .gauge = 999},
    {.name = "gauge_rush", .slot = CMD_GAUGE_SPECIAL, .ready = {ROWS_623.c}, .gauge = 1000,
     .actionA = ACT_SPECIAL2_GAUGE, .flags = PROPOSE_CARRYING, .consumed = {ROWS_623.c}},
    {.name = "gauge_rush_running_skips_to_the_shot", .slot = CMD_GAUGE_SPECIAL, .current = ACT_SPECIAL2_GAUGE,
     .ready = {ROWS_623.c, ROWS_236.c}, .gauge = 1000, .actionA = ACT_SPECIAL1_GAUGE,
     .flags = PROPOSE_CARRYING, .consumed = {ROWS_236.c}},
    {.name = "gauge_flurry", .slot = CMD_GAUGE_SPECIAL, .ready = {ROWS_214.c}, .gauge = 1000,
     .actionA = ACT_SPECIAL3_GAUGE, .flags = PROPOSE_CARRYING, .consumed = {ROWS_214.c}},
    {.name = "gauge_rush_in_the_air", .slot = CMD_GAUGE_SPECIAL, .current = ACT_AIRBORNE,
     .ready = {ROWS_623.c}, .y = AIR, .gauge = 1000, .actionA = ACT_SPECIAL2_GAUGE, .flags = PROPOSE_TAKE,
     .consumed = {ROWS_623.c}},
    {.name = "no_gauge_flurry_in_the_air", .slot = CMD_GAUGE_SPECIAL, .current = ACT_AIRBORNE,
     .ready = {ROWS_214.c}, .y = AIR, .gauge = 1000},
    // slot 18: 41236 + C with a full gauge, on the ground, not while it runs
    {.name = "super_at_9000", .slot = CMD_SUPER, .ready = {ROW_41236C}, .gauge = 9000, .actionA = ACT_SUPER,
     .flags = PROPOSE_CARRYING, .consumed = {ROW_41236C}},
    {.name = "no_super_at_8999", .slot = CMD_SUPER, .ready = {ROW_41236C}, .gauge = 8999},
    {.name = "super_not_twice", .slot = CMD_SUPER, .current = ACT_SUPER, .ready = {ROW_41236C},
     .gauge = 9000},
    {.name = "super_not_in_the_air", .slot = CMD_SUPER, .current = ACT_AIRBORNE, .ready = {ROW_41236C},
     .y = AIR, .gauge = 9000},
    // slot 19: B + C or 2 5 2 + D with 1000 gauge, facing the opponent, the carried motion kept
    {.name = "burst_by_b_and_c", .slot = CMD_BURST, .pressed = {KEY_BC}, .gauge = 1000, .actionA = ACT_BURST,
     .flags = PROPOSE_FACING},
    {.name = "burst_by_252d", .slot = CMD_BURST, .ready = {ROW_DOWN_DOWN_D}, .gauge = 1000,
     .actionA = ACT_BURST, .flags = PROPOSE_FACING, .consumed = {ROW_DOWN_DOWN_D}},
    {.name = "air_burst", .slot = CMD_BURST, .current = ACT_AIRBORNE, .pressed = {KEY_BC}, .y = AIR,
     .gauge = 1000, .actionA = ACT_BURST_AIR, .flags = PROPOSE_FACING},
    {.name = "no_burst_at_999", .slot = CMD_BURST, .pressed = {KEY_BC}, .ready = {ROW_DOWN_DOWN_D},
     .gauge = 999},
};
// clang-format on

class BexCommandTest : public ::testing::TestWithParam<CheckCase> {};

TEST_P(BexCommandTest, ProposesWhatTheCommandsAndGaugeAsk) {
    ExpectCheck(ROSTER_BEX, CallCommandHook, GetParam());
}

INSTANTIATE_TEST_SUITE_P(Bex, BexCommandTest, ::testing::ValuesIn(CASES), CaseName());

// The burst taken through the engine: bex's keeps the motion it carries into the burst, hox's
// (the common check) clears it.
TEST(BexBurstTest, KeepsTheCarriedMotionWhereHoxsClearsIt) {
    for (const auto& [character, keeps] : {std::pair{ROSTER_BEX, true}, std::pair{ROSTER_HOX, false}}) {
        harness::ResetRecords(character, character);
        Fighter* f = &g_battle.fighters[0];
        f->superGauge = 1000;
        f->input.pressed[KEY_BC] = 1;
        CommandProposal proposal{};
        CallCommandHook(&g_battle, f, CMD_BURST, &proposal);
        EXPECT_EQ(proposal.actionA, ACT_BURST) << "character " << character;
        EXPECT_EQ((proposal.flags & CMDF_CLEAR_CARRIED) == 0, keeps) << "character " << character;
    }
}

}  // namespace
}  // namespace bextest
