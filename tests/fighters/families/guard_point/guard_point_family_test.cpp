// The checks hox, bex and yol share: the guard point's place in the move and jump checks, and the
// follow-up check without a guard cancel. One table of situations; a row names its fighter.
#include <gtest/gtest.h>

#include <vector>

#include "battle/dispatch.h"
#include "fighters/families/common_actions/common_test.h"
#include "fighters/toolkit/input_checks.h"
#include "support/command_check.h"

namespace familytest {
namespace {

using rig::PrintTo;

// One situation for one command slot: the fighter's action, the keys held and pressed, the command
// rows marked ready, height, stocks and threat, then the proposal expected back. The defaults
// describe hox standing on the floor with an air guard stock of 1, no air dash stock, no threat
// and nothing expected, so a row names only what differs, and a row with no action and no flags
// expects no proposal.
struct CheckCase {
    const char* name;
    // The command slot whose hook is called, such as CMD_MOVE (slot 0), CMD_JUMP (slot 1) or
    // CMD_FOLLOW_UP (slot 20).
    int32_t slot;
    int32_t current;
    // Keys held, as against keys pressed on this frame; SetInput takes the two lists separately,
    // so up held and up pressed can decide different rows.
    std::vector<int> held = {};
    std::vector<int> pressed = {};
    // Rows of f->commands given ready = 1 before the call; the same list goes to ExpectProposal,
    // so it can tell rows that stay ready from rows that are consumed.
    std::vector<int32_t> ready = {};
    bool airborne = false;
    // Air rows use HIGH; rows at 6600 have the air guard point or air dash skipped and fall
    // through to the air guard.
    int16_t y = STAGE_FLOOR;
    // Gives the opponent attack.flags 3 instead of 0; the rows that expect an air guard or start
    // from a guard action set it.
    bool threatened = false;
    // The third stock given to SetStocks; with 0 the rows expect no proposal even with the guard
    // point ready and up pressed, and yol's air down + C is refused.
    uint8_t airGuardStock = 1;
    // Expected proposal: actionA, actionB and flags; 0 means that field stays empty, and each row
    // fills at most one of the two actions.
    int32_t actionA = 0;
    int32_t actionB = 0;
    int32_t flags = 0;
    // Ready rows the proposal must use up; in dash_before_the_guard_point the dash and guard point
    // rows are both ready but only the dash row is consumed, since the dash is checked first.
    std::vector<int32_t> consumed = {};
    // Every row without a character runs on hox.
    int32_t character = ROSTER_HOX;
    // The second stock given to SetStocks; only yol's rows set it, and
    // yol_air_backdash_from_the_air_guard shows one stock is enough.
    uint8_t airDashStock = 0;
};

// Indexes into f->commands for the rows that CheckCase.ready and consumed name.
constexpr int32_t ROW_DASH = 0;
constexpr int32_t ROW_BACKDASH = 4;
constexpr int32_t ROW_GUARD_POINT = 12;
constexpr int32_t ROW_TECH_B = 19;
constexpr int32_t ROW_TECH_A = 20;
// A height the air rows use, at which the air guard point and air dashes are still checked, unlike
// the rows at 6600.
constexpr int16_t HIGH = 5000;

// clang-format off
const CheckCase CASES[] = {
    // slot 0: 214 + D whenever the slot is open, after the runs
    {.name = "guard_point", .slot = CMD_MOVE, .current = ACT_STAND, .ready = {ROW_GUARD_POINT},
     .actionA = ACT_GUARD_POINT, .flags = PROPOSE_CARRYING, .consumed = {ROW_GUARD_POINT}},
    {.name = "guard_point_restarts_itself", .slot = CMD_MOVE, .current = ACT_GUARD_POINT,
     .ready = {ROW_GUARD_POINT}, .actionA = ACT_GUARD_POINT, .flags = PROPOSE_CARRYING,
     .consumed = {ROW_GUARD_POINT}},
    {.name = "guard_point_over_walking", .slot = CMD_MOVE, .current = ACT_STAND, .held = {KEY_RIGHT},
     .ready = {ROW_GUARD_POINT}, .actionA = ACT_GUARD_POINT, .flags = PROPOSE_CARRYING,
     .consumed = {ROW_GUARD_POINT}},
    {.name = "guard_point_over_the_crouching_guard", .slot = CMD_MOVE, .current = ACT_GUARD_CROUCH,
     .held = {KEY_DOWN, KEY_LEFT}, .ready = {ROW_GUARD_POINT}, .threatened = true,
     .actionA = ACT_GUARD_POINT, .flags = PROPOSE_CARRYING, .consumed = {ROW_GUARD_POINT}},
    {.name = "dash_before_the_guard_point", .slot = CMD_MOVE, .current = ACT_STAND,
     .ready = {ROW_DASH, ROW_GUARD_POINT}, .actionA = ACT_DASH, .flags = PROPOSE_SPECIAL, .consumed = {ROW_DASH}},
    {.name = "backdash_before_the_guard_point", .slot = CMD_MOVE, .current = ACT_WALK_FORWARD,
     .ready = {ROW_BACKDASH, ROW_GUARD_POINT}, .actionA = ACT_BACKDASH, .flags = PROPOSE_SPECIAL,
     .consumed = {ROW_BACKDASH}},
    {.name = "a_dash_while_dashing_blocks_it", .slot = CMD_MOVE, .current = ACT_DASH,
     .ready = {ROW_DASH, ROW_GUARD_POINT}},
    {.name = "walk_without_it", .slot = CMD_MOVE, .current = ACT_STAND, .held = {KEY_RIGHT},
     .actionA = ACT_WALK_FORWARD, .flags = PROPOSE_CARRYING},
    // slot 1
    {.name = "ground_jump_forward", .slot = CMD_JUMP, .current = ACT_STAND, .held = {KEY_UP, KEY_RIGHT},
     .actionA = ACT_JUMP_START_FORWARD, .flags = PROPOSE_CARRYING},
    {.name = "air_guard_point", .slot = CMD_JUMP, .current = ACT_AIRBORNE, .ready = {ROW_GUARD_POINT},
     .airborne = true, .y = HIGH, .actionA = ACT_GUARD_POINT_AIR, .flags = PROPOSE_FACING,
     .consumed = {ROW_GUARD_POINT}},
    {.name = "air_guard_point_from_the_air_guard", .slot = CMD_JUMP, .current = ACT_GUARD_AIR,
     .held = {KEY_LEFT}, .ready = {ROW_GUARD_POINT}, .airborne = true, .y = HIGH, .threatened = true,
     .actionA = ACT_GUARD_POINT_AIR, .flags = PROPOSE_FACING, .consumed = {ROW_GUARD_POINT}},
    {.name = "in_an_air_normal_it_blocks_the_air_jump", .slot = CMD_JUMP, .current = ACT_AIR_A,
     .pressed = {KEY_UP}, .ready = {ROW_GUARD_POINT}, .airborne = true, .y = HIGH},
    {.name = "without_the_air_guard_stock_it_blocks_too", .slot = CMD_JUMP, .current = ACT_AIRBORNE,
     .pressed = {KEY_UP}, .ready = {ROW_GUARD_POINT}, .airborne = true, .y = HIGH, .airGuardStock = 0},
    {.name = "near_the_floor_it_is_skipped", .slot = CMD_JUMP, .current = ACT_AIRBORNE, .held = {KEY_LEFT},
     .ready = {ROW_GUARD_POINT}, .airborne = true, .y = 6600, .threatened = true, .actionB = ACT_GUARD_AIR,
     .flags = PROPOSE_TAKE},
    {.name = "air_jump", .slot = CMD_JUMP, .current = ACT_AIR_B, .pressed = {KEY_UP}, .airborne = true,
     .y = HIGH, .actionA = ACT_AIR_JUMP_UP, .flags = PROPOSE_FACING},
    {.name = "air_guard", .slot = CMD_JUMP, .current = ACT_AIRBORNE, .held = {KEY_LEFT}, .airborne = true,
     .y = HIGH, .threatened = true, .actionB = ACT_GUARD_AIR, .flags = PROPOSE_TAKE},
    {.name = "air_guard_ends", .slot = CMD_JUMP, .current = ACT_GUARD_AIR, .airborne = true, .y = HIGH,
     .actionB = ACT_AIRBORNE, .flags = PROPOSE_TAKE},
    // slot 20: the stun swaps (D changes nothing: there is no guard cancel), techs, recoveries, escape
    {.name = "stun_swaps_down", .slot = CMD_FOLLOW_UP, .current = ACT_GUARD_STAND_STUN,
     .held = {KEY_DOWN, KEY_RIGHT}, .pressed = {KEY_D}, .actionB = ACT_GUARD_CROUCH_STUN, .flags = PROPOSE_TAKE},
    {.name = "stun_swaps_up", .slot = CMD_FOLLOW_UP, .current = ACT_GUARD_CROUCH_STUN, .held = {KEY_LEFT},
     .pressed = {KEY_D}, .actionB = ACT_GUARD_STAND_STUN, .flags = PROPOSE_TAKE},
    {.name = "crouching_stun_stays", .slot = CMD_FOLLOW_UP, .current = ACT_GUARD_CROUCH_STUN, .held = {KEY_DOWN}},
    {.name = "tech_a", .slot = CMD_FOLLOW_UP, .current = ACT_LAUNCHED, .pressed = {KEY_D},
     .ready = {ROW_TECH_A, ROW_TECH_B}, .airborne = true, .y = HIGH, .actionB = ACT_LAUNCHED_TECH_A,
     .flags = PROPOSE_TAKE, .consumed = {ROW_TECH_A}},
    {.name = "tech_b", .slot = CMD_FOLLOW_UP, .current = ACT_LAUNCHED_RECOVER_UP, .pressed = {KEY_D},
     .ready = {ROW_TECH_B}, .airborne = true, .y = HIGH, .actionB = ACT_LAUNCHED_TECH_B, .flags = PROPOSE_TAKE,
     .consumed = {ROW_TECH_B}},
    {.name = "recover_back", .slot = CMD_FOLLOW_UP, .current = ACT_LAUNCHED, .held = {KEY_LEFT},
     .pressed = {KEY_D}, .airborne = true, .y = HIGH, .actionB = ACT_LAUNCHED_RECOVER_BACK, .flags = PROPOSE_TAKE},
    {.name = "recover_up", .slot = CMD_FOLLOW_UP, .current = ACT_LAUNCHED, .held = {KEY_UP}, .pressed = {KEY_D},
     .airborne = true, .y = HIGH, .actionB = ACT_LAUNCHED_RECOVER_UP, .flags = PROPOSE_TAKE},
    {.name = "recover_neutral", .slot = CMD_FOLLOW_UP, .current = ACT_LAUNCHED_TECH_A, .pressed = {KEY_D},
     .airborne = true, .y = HIGH, .actionB = ACT_LAUNCHED_RECOVER_NEUTRAL, .flags = PROPOSE_TAKE},
    {.name = "no_d_no_recovery", .slot = CMD_FOLLOW_UP, .current = ACT_LAUNCHED, .held = {KEY_RIGHT},
     .airborne = true, .y = HIGH},
    {.name = "throw_escape", .slot = CMD_FOLLOW_UP, .current = ACT_THROWN, .held = {KEY_LEFT}, .pressed = {KEY_C},
     .actionA = ACT_THROW_ESCAPE, .flags = PROPOSE_SPECIAL},
    {.name = "no_escape_with_down", .slot = CMD_FOLLOW_UP, .current = ACT_THROWN, .held = {KEY_RIGHT, KEY_DOWN},
     .pressed = {KEY_C}},
    // bex's hooks reach the same checks
    {.name = "bex_guard_point", .slot = CMD_MOVE, .current = ACT_STAND, .ready = {ROW_GUARD_POINT},
     .actionA = ACT_GUARD_POINT, .flags = PROPOSE_CARRYING, .consumed = {ROW_GUARD_POINT}, .character = ROSTER_BEX},
    {.name = "bex_air_guard_point", .slot = CMD_JUMP, .current = ACT_AIRBORNE, .ready = {ROW_GUARD_POINT},
     .airborne = true, .y = HIGH, .actionA = ACT_GUARD_POINT_AIR, .flags = PROPOSE_FACING,
     .consumed = {ROW_GUARD_POINT}, .character = ROSTER_BEX},
    {.name = "bex_stun_swaps_down", .slot = CMD_FOLLOW_UP, .current = ACT_GUARD_STAND_STUN,
     .held = {KEY_DOWN, KEY_RIGHT}, .pressed = {KEY_D}, .actionB = ACT_GUARD_CROUCH_STUN, .flags = PROPOSE_TAKE,
     .character = ROSTER_BEX},
    {.name = "bex_throw_escape", .slot = CMD_FOLLOW_UP, .current = ACT_THROWN, .held = {KEY_LEFT},
     .pressed = {KEY_C}, .actionA = ACT_THROW_ESCAPE, .flags = PROPOSE_SPECIAL, .character = ROSTER_BEX},
    // yol's jump check: its air dashes first (a recognised one decides the check above the line,
    // proposing or not), then the air guard point, the air jump and the air guard
    {.name = "yol_air_dash", .slot = CMD_JUMP, .current = ACT_AIRBORNE, .ready = {ROW_DASH, ROW_GUARD_POINT},
     .airborne = true, .y = HIGH, .actionA = ACT_AIR_DASH_FORWARD, .flags = PROPOSE_SPECIAL,
     .consumed = {ROW_DASH}, .character = ROSTER_YOL, .airDashStock = 2},
    {.name = "yol_air_backdash_from_the_air_guard", .slot = CMD_JUMP, .current = ACT_GUARD_AIR,
     .held = {KEY_LEFT}, .ready = {ROW_BACKDASH}, .airborne = true, .y = HIGH, .threatened = true,
     .actionA = ACT_AIR_DASH_BACK, .flags = PROPOSE_SPECIAL, .consumed = {ROW_BACKDASH}, .character = ROSTER_YOL,
     .airDashStock = 1},
    {.name = "yol_air_dash_in_an_air_normal_blocks_the_air_jump", .slot = CMD_JUMP, .current = ACT_AIR_A,
     .pressed = {KEY_UP}, .ready = {ROW_DASH}, .airborne = true, .y = HIGH, .character = ROSTER_YOL, .airDashStock = 2},
    {.name = "yol_air_dash_without_its_stock_blocks_the_air_jump", .slot = CMD_JUMP, .current = ACT_AIRBORNE,
     .pressed = {KEY_UP}, .ready = {ROW_DASH}, .airborne = true, .y = HIGH, .character = ROSTER_YOL},
    {.name = "yol_air_dash_near_the_floor_is_skipped", .slot = CMD_JUMP, .current = ACT_AIRBORNE,
     .held = {KEY_LEFT}, .ready = {ROW_DASH}, .airborne = true, .y = 6600, .threatened = true,
     .actionB = ACT_GUARD_AIR, .flags = PROPOSE_TAKE, .character = ROSTER_YOL, .airDashStock = 2},
    {.name = "yol_air_guard_point", .slot = CMD_JUMP, .current = ACT_GUARD_AIR, .held = {KEY_LEFT},
     .ready = {ROW_GUARD_POINT}, .airborne = true, .y = HIGH, .threatened = true,
     .actionA = ACT_GUARD_POINT_AIR, .flags = PROPOSE_FACING, .consumed = {ROW_GUARD_POINT}, .character = ROSTER_YOL},
    {.name = "yol_air_jump", .slot = CMD_JUMP, .current = ACT_AIRBORNE, .held = {KEY_RIGHT}, .pressed = {KEY_UP},
     .airborne = true, .y = HIGH, .actionA = ACT_AIR_JUMP_FORWARD, .flags = PROPOSE_FACING, .character = ROSTER_YOL},
    // yol's down-forward + C on the floor, read from the keys alone
    {.name = "yol_down_forward_c", .slot = CMD_EXTRA_1, .current = ACT_CROUCH, .held = {KEY_DOWN, KEY_RIGHT},
     .pressed = {KEY_C}, .actionA = ACT_COMMAND_NORMAL_1, .flags = PROPOSE_CARRYING, .character = ROSTER_YOL},
    {.name = "yol_down_forward_c_not_with_up", .slot = CMD_EXTRA_1, .current = ACT_STAND,
     .held = {KEY_DOWN, KEY_RIGHT, KEY_UP}, .pressed = {KEY_C}, .character = ROSTER_YOL},
    {.name = "yol_down_back_c_is_not_it", .slot = CMD_EXTRA_1, .current = ACT_STAND, .held = {KEY_DOWN, KEY_LEFT},
     .pressed = {KEY_C}, .character = ROSTER_YOL},
    {.name = "yol_down_forward_c_not_in_the_air", .slot = CMD_EXTRA_1, .current = ACT_AIRBORNE,
     .held = {KEY_DOWN, KEY_RIGHT}, .pressed = {KEY_C}, .airborne = true, .y = HIGH, .character = ROSTER_YOL},
    // yol's air down + C: the dive, as B, with the air attack's stock and no side held
    {.name = "yol_air_down_c", .slot = CMD_EXTRA_2, .current = ACT_AIRBORNE, .held = {KEY_DOWN},
     .pressed = {KEY_C}, .airborne = true, .y = HIGH, .actionB = ACT_COMMAND_NORMAL_2, .flags = PROPOSE_TAKE,
     .character = ROSTER_YOL},
    {.name = "yol_air_down_c_not_with_a_side", .slot = CMD_EXTRA_2, .current = ACT_AIRBORNE,
     .held = {KEY_DOWN, KEY_LEFT}, .pressed = {KEY_C}, .airborne = true, .y = HIGH, .character = ROSTER_YOL},
    {.name = "yol_air_down_c_needs_its_stock", .slot = CMD_EXTRA_2, .current = ACT_AIRBORNE, .held = {KEY_DOWN},
     .pressed = {KEY_C}, .airborne = true, .y = HIGH, .airGuardStock = 0, .character = ROSTER_YOL},
    // slots 10 and 11 never propose
    {.name = "yol_slot_10", .slot = CMD_EXTRA_3, .current = ACT_STAND, .held = {KEY_DOWN, KEY_RIGHT},
     .pressed = {KEY_A, KEY_B, KEY_C, KEY_D}, .character = ROSTER_YOL},
    {.name = "yol_slot_11", .slot = CMD_EXTRA_4, .current = ACT_STAND, .held = {KEY_DOWN, KEY_RIGHT},
     .pressed = {KEY_A, KEY_B, KEY_C, KEY_D}, .character = ROSTER_YOL},
};
// clang-format on

class GuardPointFamilyCheckTest : public ::testing::TestWithParam<CheckCase> {};

// Each row starts from fresh fighters of its character, sets the state the row names, calls one
// slot's hook once and compares what it proposed.
TEST_P(GuardPointFamilyCheckTest, ProposesWhatTheInputAndActionAsk) {
    const CheckCase& c = GetParam();
    ResetFighters(c.character, c.character);
    Fighter* f = &g_battle.fighters[0];
    f->action.current = c.current;
    f->airborne = c.airborne ? 1 : 0;
    f->y = c.y;
    // The first and fourth stocks are always 1, so only the air dash and air guard stocks vary
    // between rows.
    SetStocks(f, 1, c.airDashStock, c.airGuardStock, 1);
    // A threat is shown through the opponent's attack flags, which is what lets the air guard rows
    // propose ACT_GUARD_AIR.
    g_battle.fighters[1].attack.flags = c.threatened ? 3 : 0;
    g_battle.roundEndClock = 0xFFFF;
    SetInput(f, std::span<const int>(c.held), std::span<const int>(c.pressed));
    // Only the listed rows are made ready; the rest keep the state ResetFighters left them in.
    for (int32_t row : c.ready) f->commands[row].ready = 1;
    // Zero-initialised, so a hook that proposes nothing leaves every field at the 0 the rows use
    // for no proposal.
    CommandProposal proposal{};
    CallCommandHook(&g_battle, f, c.slot, &proposal);
    // Checks both actions and the flags, then, through the ready and consumed lists, that exactly
    // the consumed rows were used up.
    rig::ExpectProposal(f, proposal, c.actionA, c.actionB, c.flags, c.ready, c.consumed);
}

// Each instance takes its row's name through CaseName, so a failure names the situation, such as
// yol_air_dash.
INSTANTIATE_TEST_SUITE_P(CommonActions, GuardPointFamilyCheckTest, ::testing::ValuesIn(CASES), CaseName());

// Calls the checks cannot get: the move check in the air, a ground jump off the floor line, and
// the follow-up check outside its actions (the air guard stun among them, which keeps slot 20 shut).
TEST(GuardPointFamilyCheckTest, ChecksCalledWhereTheyCannotBeFail) {
    // A slot called where its check cannot apply: the action, the height, and whether up is held.
    struct Misplaced {
        int32_t slot;
        int32_t current;
        int16_t y;
        bool up;
    };
    // All three fighters get the same four misplaced calls, so each one's hooks must reject them
    // alike.
    for (int32_t character : {ROSTER_HOX, ROSTER_BEX, ROSTER_YOL}) {
        // The move check while airborne, a jump with up held at one unit off the floor line while
        // standing, the follow-up check in the air guard stun, and the follow-up check while
        // standing.
        for (const Misplaced& m : {Misplaced{CMD_MOVE, ACT_AIRBORNE, 5000, false},
                                   Misplaced{CMD_JUMP, ACT_STAND, STAGE_FLOOR - 1, true},
                                   Misplaced{CMD_FOLLOW_UP, ACT_GUARD_AIR_STUN, 5000, false},
                                   Misplaced{CMD_FOLLOW_UP, ACT_STAND, STAGE_FLOOR, false}}) {
            // Each combination starts from a fresh ResetFighters, so one call's state does not
            // reach the next.
            ResetFighters(character, character);
            Fighter* f = &g_battle.fighters[0];
            f->action.current = m.current;
            f->y = m.y;
            // Only the two air actions are marked airborne; the jump case stands at STAGE_FLOOR -
            // 1 while marked grounded, so height and airborne disagree.
            f->airborne = m.current == ACT_AIRBORNE || m.current == ACT_GUARD_AIR_STUN ? 1 : 0;
            // Nothing is pressed in any case; up is held only for the jump case.
            SetInput(f, m.up ? std::vector<int>{KEY_UP} : std::vector<int>{}, std::vector<int>{});
            CommandProposal proposal{};
            CallCommandHook(&g_battle, f, m.slot, &proposal);
            // Each call must mark the run failed; the message names the slot and action, since the
            // fighter is not printed.
            EXPECT_TRUE(Failed()) << "slot " << m.slot << " in " << m.current;
        }
    }
}

}  // namespace
}  // namespace familytest
