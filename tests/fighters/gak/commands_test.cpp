// Gak's command checks through its hook, on bare records: the slot-0, slot-1 and slot-20 checks
// it shares with fid, its specials, gauge specials, super and burst.
#include <gtest/gtest.h>

#include "fighters/gak/gak_test.h"
#include "support/command_check.h"

namespace gaktest {
namespace {

// Side 1 faces right: KEY_LEFT is back.
// clang-format off
const CheckCase CASES[] = {
    // slot 0: the gauge guard by D and 100 gauge, the dash stop, an unconsumed dash
    {.name = "back D with 99 gauge guards", .slot = CMD_MOVE, .held = {KEY_LEFT, KEY_D}, .gauge = 99,
     .threatened = true, .actionA = 52, .flags = 13},
    {.name = "back D with 100 gauge gauge-guards", .slot = CMD_MOVE, .held = {KEY_LEFT, KEY_D}, .gauge = 100,
     .threatened = true, .actionA = 36, .flags = 13},
    {.name = "down back D gauge-guards crouching", .slot = CMD_MOVE, .held = {KEY_LEFT, KEY_DOWN, KEY_D},
     .gauge = 100, .threatened = true, .actionA = 38, .flags = 13},
    {.name = "down back without D guards crouching", .slot = CMD_MOVE, .held = {KEY_LEFT, KEY_DOWN},
     .gauge = 100, .threatened = true, .actionA = 54, .flags = 13},
    {.name = "the gauge guard goes on", .slot = CMD_MOVE, .current = ACT_GAUGE_GUARD_STAND,
     .held = {KEY_LEFT, KEY_D}, .gauge = 100, .threatened = true},
    {.name = "back without a threat walks", .slot = CMD_MOVE, .held = {KEY_LEFT, KEY_D}, .gauge = 100,
     .actionA = 5, .flags = 13},
    {.name = "down while dashing stops", .slot = CMD_MOVE, .current = ACT_DASH, .held = {KEY_DOWN},
     .actionA = 22, .flags = 13},
    {.name = "down while back-dashing crouches", .slot = CMD_MOVE, .current = ACT_BACKDASH,
     .held = {KEY_DOWN}, .actionA = 6, .flags = 13},
    {.name = "dash while dashing stays ready", .slot = CMD_MOVE, .current = ACT_DASH, .ready = {0}},
    {.name = "dash", .slot = CMD_MOVE, .ready = {0}, .actionA = 21, .flags = 11, .consumed = {0}},
    {.name = "back-dash", .slot = CMD_MOVE, .ready = {4}, .actionA = 23, .flags = 11, .consumed = {4}},
    {.name = "nothing from the crouch stands up", .slot = CMD_MOVE, .current = ACT_CROUCH, .actionA = 8,
     .flags = 13},
    {.name = "up alone proposes nothing", .slot = CMD_MOVE, .current = ACT_WALK_FORWARD, .held = {KEY_UP}},
    // slot 1: the air dash blocks the slot when its motion is recognised
    {.name = "air dash", .slot = CMD_JUMP, .current = ACT_AIRBORNE, .ready = {0}, .y = 6000, .actionA = 24,
     .flags = 11, .consumed = {0}},
    {.name = "air back-dash from the air guard", .slot = CMD_JUMP, .current = ACT_GUARD_AIR, .ready = {4},
     .y = 6000, .actionA = 25, .flags = 11, .consumed = {4}},
    {.name = "air dash during an air normal", .slot = CMD_JUMP, .current = ACT_AIR_A, .pressed = {KEY_UP},
     .ready = {0}, .y = 6000},
    {.name = "air dash and air jump too low", .slot = CMD_JUMP, .current = ACT_AIR_A, .pressed = {KEY_UP},
     .ready = {0}, .y = 6600},
    {.name = "air jump", .slot = CMD_JUMP, .current = ACT_AIR_A, .held = {KEY_RIGHT}, .pressed = {KEY_UP},
     .y = 6000, .actionA = 14, .flags = 9},
    {.name = "air gauge guard", .slot = CMD_JUMP, .current = ACT_AIRBORNE, .held = {KEY_LEFT, KEY_D},
     .y = 6000, .gauge = 100, .threatened = true, .actionB = 40, .flags = 1},
    {.name = "air gauge guard from the air guard", .slot = CMD_JUMP, .current = ACT_GUARD_AIR,
     .held = {KEY_LEFT, KEY_D}, .y = 6000, .gauge = 100, .threatened = true, .actionB = 40, .flags = 1},
    {.name = "air guard when D goes", .slot = CMD_JUMP, .current = ACT_GAUGE_GUARD_AIR, .held = {KEY_LEFT},
     .y = 6000, .gauge = 100, .threatened = true, .actionB = 56, .flags = 1},
    {.name = "no air guard after an air dash", .slot = CMD_JUMP, .current = ACT_AIRBORNE, .held = {KEY_LEFT},
     .y = 6000, .gauge = 100, .threatened = true, .variant = 5},
    {.name = "no air guard without stock", .slot = CMD_JUMP, .current = ACT_AIRBORNE, .held = {KEY_LEFT},
     .y = 6000, .stocks = {{1, 0, 0, 1}}, .gauge = 100, .threatened = true},
    {.name = "the air gauge guard ends with back", .slot = CMD_JUMP, .current = ACT_GAUGE_GUARD_AIR,
     .held = {KEY_D}, .y = 6000, .gauge = 100, .threatened = true, .actionB = 19, .flags = 1},
    {.name = "ground jump", .slot = CMD_JUMP, .held = {KEY_UP, KEY_LEFT}, .actionA = 12, .flags = 13},
    // slots 16-18
    {.name = "623A", .slot = CMD_SPECIAL, .ready = {13, 6}, .actionA = 101, .flags = 13, .consumed = {13}},
    {.name = "214C", .slot = CMD_SPECIAL, .ready = {11}, .actionA = 109, .flags = 13, .consumed = {11}},
    {.name = "air 623C", .slot = CMD_SPECIAL, .current = ACT_AIRBORNE, .ready = {15}, .y = 7279,
     .actionA = 103, .flags = 11, .consumed = {15}},
    {.name = "air 623C too low", .slot = CMD_SPECIAL, .current = ACT_AIRBORNE, .ready = {15}, .y = 7280},
    {.name = "air 236A", .slot = CMD_SPECIAL, .current = ACT_AIRBORNE, .ready = {6}, .y = 6000},
    {.name = "gauge 623C", .slot = CMD_GAUGE_SPECIAL, .ready = {15}, .gauge = 1000, .actionA = 105,
     .flags = 13, .consumed = {15}},
    {.name = "gauge 236C short of gauge", .slot = CMD_GAUGE_SPECIAL, .ready = {8}, .gauge = 999},
    {.name = "gauge 623C during it, 214C next", .slot = CMD_GAUGE_SPECIAL, .current = ACT_SPECIAL2_GAUGE,
     .ready = {15, 11}, .gauge = 1000, .actionA = 111, .flags = 13, .consumed = {11}},
    {.name = "air gauge 623C while it runs", .slot = CMD_GAUGE_SPECIAL, .current = ACT_SPECIAL2_GAUGE,
     .ready = {15}, .y = 6000, .gauge = 1000, .actionA = 105, .flags = 11, .consumed = {15}},
    {.name = "air gauge 623C with 999", .slot = CMD_GAUGE_SPECIAL, .current = ACT_AIRBORNE, .ready = {15},
     .y = 6000, .gauge = 999},
    {.name = "super", .slot = CMD_SUPER, .ready = {50}, .gauge = 3000, .actionA = 113, .flags = 13,
     .consumed = {50}},
    {.name = "super during the super", .slot = CMD_SUPER, .current = ACT_SUPER, .ready = {50}, .gauge = 3000},
    // slot 19: the burst on the floor line is the ground burst, whatever the airborne byte says
    {.name = "burst", .slot = CMD_BURST, .ready = {5}, .gauge = 1000, .actionA = 115, .flags = 9,
     .consumed = {5}},
    {.name = "burst by B and C", .slot = CMD_BURST, .pressed = {KEY_BC}, .gauge = 1000, .actionA = 115,
     .flags = 9},
    {.name = "air burst", .slot = CMD_BURST, .current = ACT_AIRBORNE, .ready = {5}, .y = 7598, .gauge = 1000,
     .actionA = 116, .flags = 9, .consumed = {5}},
    {.name = "burst on the floor line still airborne", .slot = CMD_BURST, .current = ACT_AIRBORNE,
     .ready = {5}, .airborne = true, .gauge = 1000, .actionA = 115, .flags = 9, .consumed = {5}},
    {.name = "burst short of gauge", .slot = CMD_BURST, .ready = {5}, .gauge = 999},
    // slots 8-11 never propose
    {.name = "slot 8 proposes nothing", .slot = CMD_EXTRA_1, .current = ACT_STAND_B, .held = {KEY_RIGHT},
     .pressed = {KEY_A, KEY_B}},
    {.name = "slot 11 proposes nothing", .slot = CMD_EXTRA_4, .current = ACT_AIR_B, .held = {KEY_DOWN},
     .pressed = {KEY_B}, .y = 6000},
    // slot 20 beyond the stun swaps
    {.name = "tech A", .slot = CMD_FOLLOW_UP, .current = ACT_LAUNCHED, .pressed = {KEY_D}, .ready = {20},
     .y = 6000, .actionB = 60, .flags = 1, .consumed = {20}},
    {.name = "recover up", .slot = CMD_FOLLOW_UP, .current = ACT_LAUNCHED_RECOVER_BACK, .held = {KEY_UP},
     .pressed = {KEY_D}, .y = 6000, .actionB = 64, .flags = 1},
    {.name = "throw escape", .slot = CMD_FOLLOW_UP, .current = ACT_THROWN, .held = {KEY_RIGHT},
     .pressed = {KEY_C}, .actionA = 74, .flags = 11},
    {.name = "no throw escape with down", .slot = CMD_FOLLOW_UP, .current = ACT_THROWN,
     .held = {KEY_RIGHT, KEY_DOWN}, .pressed = {KEY_C}},
};
// clang-format on

class GakCommandTest : public ::testing::TestWithParam<CheckCase> {};

// Each row runs through ExpectCheck with gak's own hook; the lambda gives the checked fighter one
// of each of its four stocks, so the air guard and air dash rows are not refused for want of stock
// unless a row sets its own.
TEST_P(GakCommandTest, ProposesAsItsRowsAndKeysSay) {
    // One of each stock.
    ExpectCheck(ROSTER_GAK, GakCommandHook, GetParam(), [](Fighter* f) { SetStocks(f, 1, 1, 1, 1); });
}

// Each row of CASES becomes its own instance under the Gak prefix, named through CaseName{}, so a
// failing row shows up by its name.
INSTANTIATE_TEST_SUITE_P(Gak, GakCommandTest, ::testing::ValuesIn(CASES), CaseName{});

// The swaps of slot 20 between the guard stuns and the gauge-guard stuns: D (and 100 gauge to
// enter a gauge-guard stun) and down decide.
struct SwapCase {
    // The stun gak is in when slot 20 is checked.
    int32_t current;
    // Whether KEY_DOWN is held.
    bool down;
    // Whether KEY_D is held.
    bool d;
    // The super gauge before the check. The rows show that entering a gauge-guard stun from a
    // plain one needs 100: 53 with D and 100 gives 37, with 99 it gives nothing. Leaving a
    // gauge-guard stun works at 0.
    uint16_t gauge;
    // A row whose keys ask for the stun it is already in expects 0: 53 with neither key, or 55
    // with down alone, stays put.
    int32_t next;  // the B request, 0: none
};

// Down picks the crouching stun of a pair (55, 39) over the standing one (53, 37), and D picks the
// gauge-guard stun (37, 39, 41) over the plain one (53, 55, 57). For example, 53 with down, D and
// 100 gauge gives 39, but with 99 it gives 55: down still crouches while the gauge is too short
// for the gauge guard. For 57 and 41, down changes nothing.
const SwapCase SWAPS[] = {
    {53, false, false, 100, 0}, {53, true, false, 100, 55}, {53, false, true, 100, 37},
    {53, true, true, 100, 39},  {53, false, true, 99, 0},   {53, true, true, 99, 55},
    {55, false, false, 0, 53},  {55, true, false, 0, 0},    {55, false, true, 100, 37},
    {55, true, true, 100, 39},  {55, true, true, 99, 0},    {37, false, false, 0, 53},
    {37, true, false, 0, 55},   {37, false, true, 0, 0},    {37, true, true, 0, 39},
    {39, false, false, 0, 53},  {39, true, false, 0, 55},   {39, false, true, 0, 37},
    {39, true, true, 0, 0},     {57, false, true, 100, 41}, {57, true, true, 99, 0},
    {57, false, false, 100, 0}, {41, false, false, 0, 57},  {41, true, true, 0, 0},
};

// Each row calls the hook directly on a bare record, not on a running match, so the request is
// checked on the very frame the keys are set.
TEST(GakFollowUpTest, SwapsTheStunsByDAndDown) {
    for (const SwapCase& c : SWAPS) {
        // Reset for every row so the previous row's action, gauge and keys do not carry over.
        ResetGaks();
        // Side 1, the fighter whose keys and stun each row sets.
        Fighter* f = &g_battle.fighters[0];
        f->action.current = c.current;
        f->superGauge = c.gauge;
        std::initializer_list<int> none = {};
        std::initializer_list<int> down = {KEY_DOWN};
        std::initializer_list<int> d = {KEY_D};
        std::initializer_list<int> both = {KEY_DOWN, KEY_D};
        // Picks the one of the four held-key sets that matches the row's down and D.
        SetInput(f, c.down ? (c.d ? both : down) : (c.d ? d : none));
        // Zeroed, so a check that asks for nothing leaves actionB and flags at 0, which is what
        // rows with a next of 0 compare against.
        CommandProposal proposal{};
        GakCommandHook(&g_battle, f, CMD_FOLLOW_UP, &proposal);
        EXPECT_EQ(proposal.actionB, c.next) << "from " << c.current << " down " << c.down << " D " << c.d;
        // The flags are 1 exactly when a B request is made, and stay 0 otherwise.
        EXPECT_EQ(proposal.flags, c.next != 0 ? 1 : 0);
        EXPECT_FALSE(Failed());
    }
}

}  // namespace
}  // namespace gaktest
