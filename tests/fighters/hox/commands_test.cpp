// Hox's own checks: the specials of slot 16 (on the ground in the order 623, 236, 214; in the
// air the 214 family alone), the gauge specials of slot 17 and the super of slot 18. One table
// of situations.
#include <gtest/gtest.h>

#include "battle/dispatch.h"
#include "fighters/hox/hox_test.h"
#include "fighters/toolkit/command_rows.h"
#include "support/command_check.h"

namespace hoxtest {
namespace {

// The C row of the 41236 rows, which is the super's command in every slot 18 case below.
constexpr int32_t ROW_41236C = ROWS_41236.c;
// The height used for the air cases. A larger y is nearer the floor: the same air spin is proposed
// at 7000 but refused at 7280 in no_air_spin_near_the_floor.
constexpr int16_t AIR = 7000;

// clang-format off
const CheckCase CASES[] = {
    {.name = "rush_before_bolt", .slot = CMD_SPECIAL, .ready = {ROWS_236.a, ROWS_623.a},
     .actionA = ACT_SPECIAL2_LIGHT, .flags = PROPOSE_CARRYING, .consumed = {ROWS_623.a}},
    {.name = "623c_is_the_heavy_rush", .slot = CMD_SPECIAL, .ready = {ROWS_623.c},
     .actionA = ACT_SPECIAL2_HEAVY, .flags = PROPOSE_CARRYING, .consumed = {ROWS_623.c}},
    {.name = "bolt_before_spin", .slot = CMD_SPECIAL, .ready = {ROWS_214.a, ROWS_236.a},
     .actionA = ACT_SPECIAL1_LIGHT, .flags = PROPOSE_CARRYING, .consumed = {ROWS_236.a}},
    {.name = "236b_burst", .slot = CMD_SPECIAL, .ready = {ROWS_236.b}, .actionA = ACT_SPECIAL1_HEAVY,
     .flags = PROPOSE_CARRYING, .consumed = {ROWS_236.b}},
    {.name = "214c_spin", .slot = CMD_SPECIAL, .ready = {ROWS_214.c}, .actionA = ACT_SPECIAL3_HEAVY,
     .flags = PROPOSE_CARRYING, .consumed = {ROWS_214.c}},
    {.name = "a_special_may_restart_itself", .slot = CMD_SPECIAL, .current = ACT_SPECIAL3_LIGHT,
     .ready = {ROWS_214.a}, .actionA = ACT_SPECIAL3_LIGHT, .flags = PROPOSE_CARRYING,
     .consumed = {ROWS_214.a}},
    {.name = "air_spin", .slot = CMD_SPECIAL, .current = ACT_AIRBORNE, .ready = {ROWS_214.b}, .y = AIR,
     .actionA = ACT_SPECIAL3_HEAVY, .flags = PROPOSE_CLEARING, .consumed = {ROWS_214.b}},
    {.name = "no_air_bolt", .slot = CMD_SPECIAL, .current = ACT_AIRBORNE, .ready = {ROWS_236.a}, .y = AIR},
    {.name = "no_air_spin_near_the_floor", .slot = CMD_SPECIAL, .current = ACT_AIRBORNE,
     .ready = {ROWS_214.b}, .y = 7280},
    {.name = "no_air_spin_without_its_stock", .slot = CMD_SPECIAL, .current = ACT_AIRBORNE,
     .ready = {ROWS_214.b}, .y = AIR, .stocks = {{1, 0, 1, 0}}},
    // slot 17: C with 1000 gauge; a move already running is skipped for the next row
    {.name = "gauge_rush_needs_1000", .slot = CMD_GAUGE_SPECIAL, .ready = {ROWS_623.c}, .gauge = 999},
    {.name = "gauge_rush", .slot = CMD_GAUGE_SPECIAL, .ready = {ROWS_623.c}, .gauge = 1000,
     .actionA = ACT_SPECIAL2_GAUGE, .flags = PROPOSE_CARRYING, .consumed = {ROWS_623.c}},
    {.name = "gauge_rush_running_gives_nothing", .slot = CMD_GAUGE_SPECIAL, .current = ACT_SPECIAL2_GAUGE,
     .ready = {ROWS_623.c}, .gauge = 1000},
    {.name = "gauge_rush_running_skips_to_the_burst", .slot = CMD_GAUGE_SPECIAL,
     .current = ACT_SPECIAL2_GAUGE, .ready = {ROWS_623.c, ROWS_236.c}, .gauge = 1000,
     .actionA = ACT_SPECIAL1_GAUGE, .flags = PROPOSE_CARRYING, .consumed = {ROWS_236.c}},
    {.name = "gauge_spin_in_the_air", .slot = CMD_GAUGE_SPECIAL, .current = ACT_AIRBORNE,
     .ready = {ROWS_214.c}, .y = AIR, .gauge = 1000, .actionA = ACT_SPECIAL3_GAUGE, .flags = PROPOSE_CLEARING,
     .consumed = {ROWS_214.c}},
    {.name = "no_gauge_burst_in_the_air", .slot = CMD_GAUGE_SPECIAL, .current = ACT_AIRBORNE,
     .ready = {ROWS_236.c}, .y = AIR, .gauge = 1000},
    // slot 18: 41236 + C with 3000 gauge, on the ground, not while it runs
    {.name = "super", .slot = CMD_SUPER, .ready = {ROW_41236C}, .gauge = 3000, .actionA = ACT_SUPER,
     .flags = PROPOSE_CARRYING, .consumed = {ROW_41236C}},
    {.name = "super_needs_3000", .slot = CMD_SUPER, .ready = {ROW_41236C}, .gauge = 2999},
    {.name = "super_not_twice", .slot = CMD_SUPER, .current = ACT_SUPER, .ready = {ROW_41236C},
     .gauge = 3000},
    {.name = "super_not_in_the_air", .slot = CMD_SUPER, .current = ACT_AIRBORNE, .ready = {ROW_41236C},
     .y = AIR, .gauge = 3000},
};
// clang-format on

class HoxCommandTest : public ::testing::TestWithParam<CheckCase> {};

// Each case is checked against Hox's roster entry through the command hook. A case sets the slot,
// the running action, the rows that are ready, the height, the gauge and the stocks. It then names
// the action, the flags and the rows consumed that it expects. Cases that set no action, such as
// no_air_bolt or super_needs_3000, are the refusals. Where two rows are ready, the case shows
// which one wins: 623 over 236 and 236 over 214. In gauge_rush_running_skips_to_the_burst, the
// running gauge rush passes over its own row to reach 236 + C. Ground proposals carry
// (PROPOSE_CARRYING), and air ones clear (PROPOSE_CLEARING).
TEST_P(HoxCommandTest, ProposesWhatTheCommandsAndGaugeAsk) {
    ExpectCheck(ROSTER_HOX, CallCommandHook, GetParam());
}

// Each row of CASES becomes one instance, named through CaseName().
INSTANTIATE_TEST_SUITE_P(Hox, HoxCommandTest, ::testing::ValuesIn(CASES), CaseName());

}  // namespace
}  // namespace hoxtest
