// Dov's command checks: one table of situations and what each slot proposes.
#include <gtest/gtest.h>

#include "battle/dispatch.h"
#include "fighters/dov/dov_test.h"
#include "fighters/toolkit/input_checks.h"
#include "support/command_check.h"

namespace dovtest {
namespace {

// clang-format off
const CheckCase CASES[] = {
    // slot 0
    {.name = "down_while_dashing_stops", .slot = CMD_MOVE, .current = ACT_DASH, .held = {KEY_DOWN},
     .actionA = ACT_DASH_STOP, .flags = PROPOSE_CARRYING},
    {.name = "down_while_running_back_stops", .slot = CMD_MOVE, .current = ACT_BACKDASH, .held = {KEY_DOWN},
     .actionA = ACT_DASH_STOP, .flags = PROPOSE_CARRYING},
    {.name = "dash_again_while_dashing_keeps_the_command", .slot = CMD_MOVE, .current = ACT_DASH,
     .ready = {0}},
    {.name = "dash", .slot = CMD_MOVE, .ready = {0}, .actionA = ACT_DASH, .flags = PROPOSE_SPECIAL,
     .consumed = {0}},
    {.name = "backdash", .slot = CMD_MOVE, .ready = {4}, .actionA = ACT_BACKDASH, .flags = PROPOSE_SPECIAL,
     .consumed = {4}},
    {.name = "d_without_direction_is_nothing", .slot = CMD_MOVE, .held = {KEY_DOWN}, .pressed = {KEY_D}},
    {.name = "evade_forward_whatever_down_does", .slot = CMD_MOVE, .held = {KEY_DOWN, KEY_RIGHT},
     .pressed = {KEY_D}, .actionA = ACT_EVADE_FORWARD, .flags = PROPOSE_CARRYING},
    {.name = "evade_back_whatever_up_does", .slot = CMD_MOVE, .current = ACT_WALK_BACK,
     .held = {KEY_UP, KEY_LEFT}, .pressed = {KEY_D}, .actionA = ACT_EVADE_BACK, .flags = PROPOSE_CARRYING},
    {.name = "win_pose_after_300", .slot = CMD_MOVE, .roundEndClock = 301, .actionA = ACT_WIN_POSE,
     .flags = PROPOSE_SPECIAL},
    {.name = "no_win_pose_at_300", .slot = CMD_MOVE, .current = ACT_WALK_FORWARD, .roundEndClock = 300,
     .actionA = ACT_STAND, .flags = PROPOSE_CARRYING},
    {.name = "crouch_guard", .slot = CMD_MOVE, .held = {KEY_DOWN, KEY_LEFT}, .threatened = true,
     .actionA = ACT_GUARD_CROUCH, .flags = PROPOSE_CARRYING},
    {.name = "crouch_down", .slot = CMD_MOVE, .held = {KEY_DOWN, KEY_LEFT}, .actionA = ACT_CROUCH_DOWN,
     .flags = PROPOSE_CARRYING},
    {.name = "crouch_goes_on", .slot = CMD_MOVE, .current = ACT_CROUCH, .held = {KEY_DOWN}},
    {.name = "stand_guard", .slot = CMD_MOVE, .current = ACT_WALK_BACK, .held = {KEY_LEFT},
     .threatened = true, .actionA = ACT_GUARD_STAND, .flags = PROPOSE_CARRYING},
    {.name = "walk_back", .slot = CMD_MOVE, .held = {KEY_LEFT}, .actionA = ACT_WALK_BACK,
     .flags = PROPOSE_CARRYING},
    {.name = "back_while_running_back_goes_on", .slot = CMD_MOVE, .current = ACT_BACKDASH,
     .held = {KEY_LEFT}},
    {.name = "walk_forward", .slot = CMD_MOVE, .held = {KEY_RIGHT}, .actionA = ACT_WALK_FORWARD,
     .flags = PROPOSE_CARRYING},
    {.name = "forward_while_dashing_goes_on", .slot = CMD_MOVE, .current = ACT_DASH, .held = {KEY_RIGHT}},
    {.name = "neutral_stands_up", .slot = CMD_MOVE, .current = ACT_CROUCH, .actionA = ACT_STAND_UP,
     .flags = PROPOSE_CARRYING},
    {.name = "neutral_ends_the_run", .slot = CMD_MOVE, .current = ACT_DASH, .actionA = ACT_DASH_STOP,
     .flags = PROPOSE_CARRYING},
    {.name = "neutral_while_landing_goes_on", .slot = CMD_MOVE, .current = ACT_LAND},
    // slot 1
    {.name = "jump_forward", .slot = CMD_JUMP, .held = {KEY_UP, KEY_RIGHT}, .actionA = ACT_JUMP_START_FORWARD,
     .flags = PROPOSE_CARRYING},
    {.name = "jump_up", .slot = CMD_JUMP, .held = {KEY_UP}, .actionA = ACT_JUMP_START_UP,
     .flags = PROPOSE_CARRYING},
    {.name = "air_dash", .slot = CMD_JUMP, .current = ACT_AIRBORNE, .ready = {0}, .y = 6599,
     .actionA = ACT_AIR_DASH_FORWARD, .flags = PROPOSE_SPECIAL, .consumed = {0}},
    {.name = "air_dash_back_from_air_guard", .slot = CMD_JUMP, .current = ACT_GUARD_AIR, .ready = {4},
     .y = 5000, .actionA = ACT_AIR_DASH_BACK, .flags = PROPOSE_SPECIAL, .consumed = {4}},
    {.name = "no_air_dash_near_the_floor", .slot = CMD_JUMP, .current = ACT_AIRBORNE, .held = {KEY_LEFT},
     .pressed = {KEY_UP}, .ready = {0}, .y = 6600, .threatened = true, .actionB = ACT_GUARD_AIR,
     .flags = PROPOSE_TAKE},
    {.name = "air_dash_command_blocks_the_air_normal", .slot = CMD_JUMP, .current = ACT_AIR_A,
     .pressed = {KEY_UP}, .ready = {0}, .y = 5000},
    {.name = "air_jump", .slot = CMD_JUMP, .current = ACT_AIR_A, .held = {KEY_LEFT}, .pressed = {KEY_UP},
     .y = 5000, .actionA = ACT_AIR_JUMP_BACK, .flags = PROPOSE_FACING},
    {.name = "no_air_jump_near_the_floor", .slot = CMD_JUMP, .current = ACT_AIRBORNE, .pressed = {KEY_UP},
     .y = 6600},
    {.name = "air_evade", .slot = CMD_JUMP, .current = ACT_AIRBORNE, .held = {KEY_DOWN}, .pressed = {KEY_D},
     .y = 6599, .actionB = ACT_EVADE_AIR, .flags = PROPOSE_TAKE},
    {.name = "no_air_evade_with_a_side_held", .slot = CMD_JUMP, .current = ACT_AIRBORNE,
     .held = {KEY_DOWN, KEY_RIGHT}, .pressed = {KEY_D}, .y = 6599},
    {.name = "no_air_evade_without_down", .slot = CMD_JUMP, .current = ACT_AIRBORNE, .pressed = {KEY_D},
     .y = 6599},
    {.name = "no_air_evade_near_the_floor", .slot = CMD_JUMP, .current = ACT_AIRBORNE, .held = {KEY_DOWN},
     .pressed = {KEY_D}, .y = 6600},
    {.name = "no_air_evade_without_stock_2", .slot = CMD_JUMP, .current = ACT_AIRBORNE, .held = {KEY_DOWN},
     .pressed = {KEY_D}, .y = 6599, .stocks = {{1, 1, 0, 1}}},
    {.name = "no_air_evade_from_an_air_normal", .slot = CMD_JUMP, .current = ACT_AIR_A, .held = {KEY_DOWN},
     .pressed = {KEY_D, KEY_UP}, .y = 5000},
    {.name = "air_guard_ends_without_a_threat", .slot = CMD_JUMP, .current = ACT_GUARD_AIR,
     .held = {KEY_LEFT}, .y = 5000, .actionB = ACT_AIRBORNE, .flags = PROPOSE_TAKE},
    {.name = "air_guard_goes_on", .slot = CMD_JUMP, .current = ACT_GUARD_AIR, .held = {KEY_LEFT}, .y = 5000,
     .threatened = true},
    // slot 8
    {.name = "air_b_chain", .slot = CMD_EXTRA_1, .current = ACT_AIR_B, .pressed = {KEY_B}, .y = 6599,
     .actionB = ACT_COMMAND_NORMAL_1, .flags = PROPOSE_TAKE},
    {.name = "no_air_b_chain_near_the_floor", .slot = CMD_EXTRA_1, .current = ACT_AIR_B, .pressed = {KEY_B},
     .y = 6600},
    {.name = "no_air_b_chain_from_air_a", .slot = CMD_EXTRA_1, .current = ACT_AIR_A, .pressed = {KEY_B},
     .y = 5000},
    // slots 16 to 18
    {.name = "236c_below_1000_is_the_heavy_rush", .slot = CMD_SPECIAL, .ready = {8}, .gauge = 999,
     .actionA = ACT_SPECIAL1_HEAVY, .flags = PROPOSE_CARRYING, .consumed = {8}},
    {.name = "no_gauge_special_below_1000", .slot = CMD_GAUGE_SPECIAL, .ready = {8}, .gauge = 999},
    {.name = "236c_with_1000_is_the_gauge_rush", .slot = CMD_GAUGE_SPECIAL, .ready = {8}, .gauge = 1000,
     .actionA = ACT_SPECIAL1_GAUGE, .flags = PROPOSE_CARRYING, .consumed = {8}},
    {.name = "the_gauge_rush_again_is_skipped", .slot = CMD_GAUGE_SPECIAL, .current = ACT_SPECIAL1_GAUGE,
     .ready = {8}, .gauge = 1000},
    {.name = "the_next_gauge_row_is_tried", .slot = CMD_GAUGE_SPECIAL, .current = ACT_SPECIAL1_GAUGE,
     .ready = {8, 11}, .gauge = 1000, .actionA = ACT_SPECIAL3_GAUGE, .flags = PROPOSE_CARRYING,
     .consumed = {11}},
    {.name = "during_the_gauge_rush_slot_16_gives_the_heavy_rush", .slot = CMD_SPECIAL,
     .current = ACT_SPECIAL1_GAUGE, .ready = {8}, .gauge = 1000, .actionA = ACT_SPECIAL1_HEAVY,
     .flags = PROPOSE_CARRYING, .consumed = {8}},
    {.name = "421a", .slot = CMD_SPECIAL, .ready = {16}, .actionA = ACT_SPECIAL2_LIGHT,
     .flags = PROPOSE_CARRYING, .consumed = {16}},
    {.name = "236_before_214", .slot = CMD_SPECIAL, .ready = {9, 6}, .actionA = ACT_SPECIAL1_LIGHT,
     .flags = PROPOSE_CARRYING, .consumed = {6}},
    {.name = "no_special_in_the_air", .slot = CMD_SPECIAL, .current = ACT_AIRBORNE, .ready = {6}, .y = 5000},
    {.name = "super", .slot = CMD_SUPER, .ready = {48}, .gauge = 3000, .actionA = ACT_SUPER,
     .flags = PROPOSE_CARRYING, .consumed = {48}},
    {.name = "no_super_below_3000", .slot = CMD_SUPER, .ready = {48}, .gauge = 2999},
    {.name = "no_super_during_the_super", .slot = CMD_SUPER, .current = ACT_SUPER, .ready = {48},
     .gauge = 3000},
    // slot 15
    {.name = "d_special", .slot = CMD_D_SPECIAL, .pressed = {KEY_D}, .actionA = ACT_D_SPECIAL,
     .flags = PROPOSE_SPECIAL},
    {.name = "d_again_follows_up", .slot = CMD_D_SPECIAL, .current = ACT_D_SPECIAL, .pressed = {KEY_D},
     .actionB = ACT_D_SPECIAL_FOLLOW, .flags = PROPOSE_CLEARING},
    // slot 19
    {.name = "burst", .slot = CMD_BURST, .ready = {5}, .gauge = 1000, .actionA = ACT_BURST,
     .flags = PROPOSE_SPECIAL, .consumed = {5}},
    {.name = "no_burst_below_1000", .slot = CMD_BURST, .ready = {5}, .gauge = 999},
    // slot 20
    {.name = "guard_stun_swaps_down", .slot = CMD_FOLLOW_UP, .current = ACT_GUARD_STAND_STUN,
     .held = {KEY_DOWN}, .gauge = 999, .actionB = ACT_GUARD_CROUCH_STUN, .flags = PROPOSE_TAKE},
    {.name = "d_with_gauge_holds_the_swap", .slot = CMD_FOLLOW_UP, .current = ACT_GUARD_STAND_STUN,
     .held = {KEY_DOWN}, .pressed = {KEY_D}, .gauge = 1000},
    {.name = "d_with_gauge_and_no_direction", .slot = CMD_FOLLOW_UP, .current = ACT_GUARD_STAND_STUN,
     .pressed = {KEY_D}, .gauge = 1000},
    {.name = "d_without_gauge_swaps", .slot = CMD_FOLLOW_UP, .current = ACT_GUARD_STAND_STUN,
     .held = {KEY_DOWN}, .pressed = {KEY_D}, .gauge = 999, .actionB = ACT_GUARD_CROUCH_STUN,
     .flags = PROPOSE_TAKE},
    {.name = "guard_stun_swaps_up", .slot = CMD_FOLLOW_UP, .current = ACT_GUARD_CROUCH_STUN,
     .actionB = ACT_GUARD_STAND_STUN, .flags = PROPOSE_TAKE},
    {.name = "tech_a", .slot = CMD_FOLLOW_UP, .current = ACT_LAUNCHED, .held = {KEY_RIGHT},
     .pressed = {KEY_D}, .ready = {20, 19}, .y = 5000, .actionB = ACT_LAUNCHED_TECH_A, .flags = PROPOSE_TAKE,
     .consumed = {20}},
    {.name = "tech_b", .slot = CMD_FOLLOW_UP, .current = ACT_LAUNCHED_RECOVER_UP, .pressed = {KEY_D},
     .ready = {19}, .y = 5000, .actionB = ACT_LAUNCHED_TECH_B, .flags = PROPOSE_TAKE, .consumed = {19}},
    {.name = "recover_back", .slot = CMD_FOLLOW_UP, .current = ACT_LAUNCHED, .held = {KEY_LEFT, KEY_UP},
     .pressed = {KEY_D}, .y = 5000, .actionB = ACT_LAUNCHED_RECOVER_BACK, .flags = PROPOSE_TAKE},
    {.name = "recover_up", .slot = CMD_FOLLOW_UP, .current = ACT_LAUNCHED, .held = {KEY_UP},
     .pressed = {KEY_D}, .y = 5000, .actionB = ACT_LAUNCHED_RECOVER_UP, .flags = PROPOSE_TAKE},
    {.name = "recover_neutral", .slot = CMD_FOLLOW_UP, .current = ACT_LAUNCHED_TECH_A, .pressed = {KEY_D},
     .y = 5000, .actionB = ACT_LAUNCHED_RECOVER_NEUTRAL, .flags = PROPOSE_TAKE},
    {.name = "no_recovery_without_d", .slot = CMD_FOLLOW_UP, .current = ACT_LAUNCHED, .held = {KEY_RIGHT},
     .ready = {20}, .y = 5000},
    {.name = "throw_escape", .slot = CMD_FOLLOW_UP, .current = ACT_THROWN, .held = {KEY_LEFT},
     .pressed = {KEY_C}, .actionA = ACT_THROW_ESCAPE, .flags = PROPOSE_SPECIAL},
    {.name = "no_throw_escape_with_down", .slot = CMD_FOLLOW_UP, .current = ACT_THROWN,
     .held = {KEY_RIGHT, KEY_DOWN}, .pressed = {KEY_C}},
};
// clang-format on

class DovCheckTest : public ::testing::TestWithParam<CheckCase> {};

// Each row of CASES runs once through ExpectCheck for ROSTER_DOV and CallCommandHook. The row's
// slot, current action, held and pressed keys, ready commands, y, gauge, round clock and threat
// flag set the situation. Its actionA or actionB, flags and consumed list give what that slot
// should propose and which ready commands it uses up. Rows that leave the action fields unset,
// such as crouch_goes_on or no_super_below_3000, list situations where the slot is expected to
// propose no action. The lambda gives the fighter one of each stock before the check runs.
TEST_P(DovCheckTest, ProposesAndConsumesAsItsRowsAndKeysSay) {
    // One of each stock.
    ExpectCheck(ROSTER_DOV, CallCommandHook, GetParam(), [](Fighter* f) { SetStocks(f, 1, 1, 1, 1); });
}

// One test instance per CASES row under the Dov prefix; CaseName() labels each instance, so a
// failing row is reported under its own case rather than by its index.
INSTANTIATE_TEST_SUITE_P(Dov, DovCheckTest, ::testing::ValuesIn(CASES), CaseName());

// Unlike the table rows, these two calls put the hook in states it should refuse, and the test
// expects each call to leave Failed() set rather than to propose anything. The move check runs
// while airborne, and the ground jump check runs with the fighter just off the floor.
TEST(DovCheckTest, MoveCheckInTheAirAndGroundJumpOffTheFloorFail) {
    // The fighters are rebuilt first, so only the lines below shape the state this check sees.
    ResetDovs();
    Fighter* f = &g_battle.fighters[0];
    // CMD_MOVE carries the ground movement rows (dash, walk, crouch, guard), so running it with
    // the airborne flag raised is the misuse this half expects to be flagged.
    f->airborne = 1;
    // A zeroed proposal is shared by both calls. Only Failed() is checked afterwards, never what
    // the hook wrote into the proposal.
    CommandProposal proposal{};
    CallCommandHook(&g_battle, f, CMD_MOVE, &proposal);
    // The move check in the air must have reported a failure.
    EXPECT_TRUE(Failed());
    // The second half starts from fresh fighters, so its failure has to come from y and the held
    // up key below, not from the airborne flag set in the first half.
    ResetDovs();
    // Smaller y is higher: the super test expects an airborne fighter to have y below STAGE_FLOOR.
    // So STAGE_FLOOR - 1 puts the fighter one unit above the floor, not standing on it.
    f->y = STAGE_FLOOR - 1;
    // Holding up alone is what the jump_up row turns into ACT_JUMP_START_UP when the fighter
    // stands on the floor. Here that same input is given one unit too high.
    SetInput(f, {KEY_UP});
    // CMD_JUMP is the slot whose table rows give both ground jumps and air dashes or air jumps.
    // Called from this off-floor ground state, it is expected to flag a failure instead of
    // proposing a jump.
    CallCommandHook(&g_battle, f, CMD_JUMP, &proposal);
    // The ground jump check off the floor must also have reported a failure.
    EXPECT_TRUE(Failed());
}

}  // namespace
}  // namespace dovtest
