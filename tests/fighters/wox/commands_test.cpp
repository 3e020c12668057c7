// Wox's command checks (and the back-defend family's checks it uses) slot by slot, and the
// walk's precedence between them.
#include <gtest/gtest.h>

#include "battle/engine.h"
#include "fighters/wox/wox_test.h"
#include "support/command_check.h"

namespace woxtest {
namespace {

// Smaller y is higher, so 6000 clears both height limits the rows test (air jumps refused from
// 6600, air specials and the super from 7280). A row at HIGH that proposes nothing is refused only
// for the reason its name gives: the stock, the gauge or the running action.
constexpr int16_t HIGH = 6000;

// clang-format off
const CheckCase COMMAND_CASES[] = {
    {.name = "dash", .slot = CMD_MOVE, .ready = {0}, .actionA = 21, .flags = 11, .consumed = {0}},
    {.name = "dash while dashing stays ready", .slot = CMD_MOVE, .current = ACT_DASH, .ready = {0}},
    {.name = "backdash while backdashing stays ready", .slot = CMD_MOVE, .current = ACT_BACKDASH,
     .ready = {4}},
    {.name = "turn when facing away", .slot = CMD_MOVE, .facing = -1, .actionA = 3, .flags = 13},
    {.name = "no turn when facing", .slot = CMD_MOVE},
    {.name = "crouching turn when facing away", .slot = CMD_MOVE, .current = ACT_CROUCH, .held = {KEY_DOWN},
     .facing = -1, .actionA = 9, .flags = 13},
    {.name = "down-back without a threat", .slot = CMD_MOVE, .held = {KEY_DOWN, KEY_LEFT}, .actionA = 6,
     .flags = 13},
    {.name = "stand up", .slot = CMD_MOVE, .current = ACT_CROUCH, .actionA = 8, .flags = 13},
    {.name = "ground jump forward", .slot = CMD_JUMP, .held = {KEY_UP, KEY_RIGHT}, .actionA = 11,
     .flags = 13},
    {.name = "air jump below 6600", .slot = CMD_JUMP, .current = ACT_AIRBORNE, .pressed = {KEY_UP}, .y = 6599,
     .actionA = 13, .flags = 9},
    {.name = "air jump at 6600", .slot = CMD_JUMP, .current = ACT_AIRBORNE, .pressed = {KEY_UP}, .y = 6600},
    {.name = "air guard ends with back released", .slot = CMD_JUMP, .current = ACT_GUARD_AIR, .y = HIGH,
     .actionB = 19, .flags = 1},
    {.name = "no air dash", .slot = CMD_JUMP, .current = ACT_AIRBORNE, .ready = {0}, .y = HIGH},
    {.name = "stand C", .slot = CMD_C, .pressed = {KEY_C}, .actionA = 77, .flags = 13},
    {.name = "back C", .slot = CMD_C, .held = {KEY_LEFT}, .pressed = {KEY_C}, .actionA = 78, .flags = 13},
    {.name = "forward C out of the dash stop", .slot = CMD_C, .current = ACT_DASH_STOP, .held = {KEY_RIGHT},
     .pressed = {KEY_C}, .actionA = 77, .flags = 13},
    {.name = "air C with a direction", .slot = CMD_C, .current = ACT_AIRBORNE, .held = {KEY_RIGHT},
     .pressed = {KEY_C}, .y = HIGH, .actionB = 84, .flags = 1},
    {.name = "forward A", .slot = CMD_EXTRA_1, .held = {KEY_RIGHT}, .pressed = {KEY_A}, .actionA = 89,
     .flags = 13},
    {.name = "forward B", .slot = CMD_EXTRA_2, .held = {KEY_RIGHT}, .pressed = {KEY_B}, .actionA = 90,
     .flags = 13},
    {.name = "down-forward B", .slot = CMD_EXTRA_2, .held = {KEY_RIGHT, KEY_DOWN}, .pressed = {KEY_B}},
    {.name = "down-forward C", .slot = CMD_EXTRA_3, .held = {KEY_RIGHT, KEY_DOWN}, .pressed = {KEY_C},
     .actionA = 91, .flags = 13},
    {.name = "slot 11 proposes nothing", .slot = CMD_EXTRA_4, .held = {KEY_RIGHT},
     .pressed = {KEY_A, KEY_B, KEY_C}},
    {.name = "623 A", .slot = CMD_SPECIAL, .ready = {13}, .actionA = 101, .flags = 13, .consumed = {13}},
    {.name = "623 before 236", .slot = CMD_SPECIAL, .ready = {6, 13}, .actionA = 101, .flags = 13,
     .consumed = {13}},
    {.name = "214 C", .slot = CMD_SPECIAL, .ready = {11}, .actionA = 97, .flags = 13, .consumed = {11}},
    {.name = "air 236 B", .slot = CMD_SPECIAL, .current = ACT_AIRBORNE, .ready = {7}, .y = 7279,
     .actionA = 109, .flags = 11, .consumed = {7}},
    {.name = "air 236 B at 7280", .slot = CMD_SPECIAL, .current = ACT_AIRBORNE, .ready = {7}, .y = 7280},
    {.name = "air 236 B without the stock", .slot = CMD_SPECIAL, .current = ACT_AIRBORNE, .ready = {7},
     .y = HIGH, .stocks = {{1, 0, 1, 0}}},
    {.name = "air 623 A", .slot = CMD_SPECIAL, .current = ACT_AIRBORNE, .ready = {13}, .y = HIGH},
    {.name = "gauge 623 C", .slot = CMD_GAUGE_SPECIAL, .ready = {15}, .gauge = 1000, .actionA = 105,
     .flags = 13, .consumed = {15}},
    {.name = "gauge 623 C during 105", .slot = CMD_GAUGE_SPECIAL, .current = ACT_SPECIAL2_GAUGE,
     .ready = {15}, .gauge = 2000},
    {.name = "gauge 214 C", .slot = CMD_GAUGE_SPECIAL, .ready = {11}, .gauge = 1000, .actionA = 99,
     .flags = 13, .consumed = {11}},
    {.name = "gauge 236 C in the air", .slot = CMD_GAUGE_SPECIAL, .current = ACT_AIRBORNE, .ready = {8},
     .y = HIGH, .gauge = 1000, .actionA = 111, .flags = 11, .consumed = {8}},
    {.name = "gauge 214 C in the air", .slot = CMD_GAUGE_SPECIAL, .current = ACT_AIRBORNE, .ready = {11},
     .y = HIGH, .gauge = 1000},
    {.name = "super in the air", .slot = CMD_SUPER, .current = ACT_AIRBORNE, .ready = {51}, .y = 7279,
     .gauge = 3000, .actionA = 113, .flags = 11, .consumed = {51}},
    {.name = "super at 7280", .slot = CMD_SUPER, .current = ACT_AIRBORNE, .ready = {51}, .y = 7280,
     .gauge = 3000},
    {.name = "super short of gauge", .slot = CMD_SUPER, .current = ACT_AIRBORNE, .ready = {51}, .y = HIGH,
     .gauge = 2999},
    {.name = "super without the stock", .slot = CMD_SUPER, .current = ACT_AIRBORNE, .ready = {51}, .y = HIGH,
     .stocks = {{1, 0, 1, 0}}, .gauge = 3000},
    {.name = "super on the ground", .slot = CMD_SUPER, .ready = {51}, .gauge = 3000},
    {.name = "burst", .slot = CMD_BURST, .current = ACT_STAND_A, .pressed = {KEY_BC}, .gauge = 1000,
     .actionA = 115, .flags = 9},
    {.name = "air burst", .slot = CMD_BURST, .current = ACT_AIR_A, .ready = {5}, .y = HIGH, .gauge = 1000,
     .actionA = 116, .flags = 9, .consumed = {5}},
    {.name = "burst short of gauge", .slot = CMD_BURST, .current = ACT_STAND_A, .ready = {5}, .gauge = 999},
    {.name = "stance to crouching", .slot = CMD_FOLLOW_UP, .current = ACT_BACK_DEFEND_STAND,
     .held = {KEY_DOWN}, .actionB = 30, .flags = 17},
    {.name = "stance to standing", .slot = CMD_FOLLOW_UP, .current = ACT_BACK_DEFEND_CROUCH, .actionB = 28,
     .flags = 17},
    {.name = "stance start", .slot = CMD_FOLLOW_UP, .current = ACT_BACK_DEFEND_STAND_START,
     .held = {KEY_DOWN}},
    {.name = "guard stun to crouching", .slot = CMD_FOLLOW_UP, .current = ACT_GUARD_STAND_STUN,
     .held = {KEY_DOWN}, .actionB = 55, .flags = 1},
    {.name = "throw escape", .slot = CMD_FOLLOW_UP, .current = ACT_THROWN, .held = {KEY_LEFT},
     .pressed = {KEY_C}, .actionA = 74, .flags = 11},
    {.name = "tech", .slot = CMD_FOLLOW_UP, .current = ACT_LAUNCHED, .pressed = {KEY_D}, .ready = {20},
     .y = HIGH, .actionB = 60, .flags = 1, .consumed = {20}},
    {.name = "up recovery", .slot = CMD_FOLLOW_UP, .current = ACT_LAUNCHED, .held = {KEY_UP},
     .pressed = {KEY_D}, .y = HIGH, .actionB = 64, .flags = 1},
};
// clang-format on

class WoxCommandTest : public ::testing::TestWithParam<CheckCase> {};

// Each row of COMMAND_CASES goes through the shared ExpectCheck with WoxCommandHook, so a new case
// needs only a new row. Fields a row leaves out are zero, and the rows use a zero actionA, actionB
// and flags to mean that the slot proposes nothing.
TEST_P(WoxCommandTest, ProposesAsItsRowsAndKeysSay) {
    ExpectCheck(ROSTER_WOX, WoxCommandHook, GetParam());
}

INSTANTIATE_TEST_SUITE_P(Wox, WoxCommandTest, ::testing::ValuesIn(COMMAND_CASES), CaseName{});

// The whole walk: slot 17 comes before slot 16, so the gauge decides between 105 and 103; and
// slot 9 before slot 3, so forward + B is 90 while slot 9 is open.
TEST(WoxCommandWalkTest, HigherSlotsComeFirst) {
    // One pass of the whole slot walk: the gauge, an optional ready command row, the keys held and
    // pressed, whether slot 9 is open in the cancel window, and the requestA the walk must leave.
    struct WalkCase {
        uint16_t gauge;
        // The command row to mark ready, or -1 to mark none.
        int row;
        std::initializer_list<int> held;
        std::initializer_list<int> pressed;
        // Written into cancelWindow.slots[CMD_EXTRA_2], the slot that proposes forward B in
        // COMMAND_CASES.
        bool slot9Open;
        int32_t expected;
    };
    // The first two cases differ only in gauge. With row 15 ready, 1000 lets slot 17 propose the
    // gauge 623 C, while 999 falls short of the 1000 it needs, so the walk goes on to slot 16 and
    // its ordinary heavy version. The last two differ only in slot 9: open, forward + B is the
    // command normal; closed, the walk reaches the plain standing B.
    const WalkCase cases[] = {
        {999, 15, {}, {}, true, ACT_SPECIAL2_HEAVY},
        {1000, 15, {}, {}, true, ACT_SPECIAL2_GAUGE},
        {0, -1, {KEY_RIGHT}, {KEY_B}, true, ACT_COMMAND_NORMAL_2},
        {0, -1, {KEY_RIGHT}, {KEY_B}, false, ACT_STAND_B},
    };
    // Every case starts from a fresh reset, so the gauge, rows, keys and cancel window of one case
    // never leak into the next.
    for (const WalkCase& c : cases) {
        ResetWoxes();
        Fighter* f = &g_battle.fighters[0];
        f->superGauge = c.gauge;
        f->cancelWindow.slots[CMD_EXTRA_2] = c.slot9Open ? 1 : 0;
        SetInput(f, c.held, c.pressed);
        // A ready row stands for a motion the input reader has just completed; the case with -1
        // leaves every row unready so only the keys decide.
        if (c.row >= 0) f->commands[c.row].ready = 1;
        // SelectCommandMove walks the slots, higher first, and writes the first proposal it takes
        // into action.requestA, which is what the check reads.
        SelectCommandMove(&g_battle, f);
        EXPECT_EQ(f->action.requestA, c.expected) << "gauge " << c.gauge;
        EXPECT_FALSE(Failed());
    }
}

// Slot 10 is walked before slot 7: down-forward + C is 91, down-back + C the crouching C.
TEST(WoxCommandWalkTest, DownForwardCBeatsTheCrouchingC) {
    // Down plus a side plus C: with right (down-forward), slot 10 takes it as 91; with left
    // (down-back), slot 10 proposes nothing and the walk falls through to slot 7's crouching C,
    // 81.
    for (const auto& [side, expected] : {std::pair<int, int32_t>{KEY_RIGHT, 91}, {KEY_LEFT, 81}}) {
        ResetWoxes();
        Fighter* f = &g_battle.fighters[0];
        SetInput(f, {KEY_DOWN, side}, {KEY_C});
        SelectCommandMove(&g_battle, f);
        EXPECT_EQ(f->action.requestA, expected);
    }
}

// A second jump needs the stock the first left; the ground jump spends one of two.
TEST(WoxCommandWalkTest, AGroundJumpLeavesOneAirJump) {
    // Stocks set to two air jumps, then one spent, stand for the state a ground jump leaves
    // behind.
    ResetWoxes();
    Fighter* f = &g_battle.fighters[0];
    SetStocks(f, 2, 0, 1, 1);
    UseStocks(f, 1, 0, 0, 0);
    // Airborne, at HIGH and in ACT_AIRBORNE, so the action and the height limit both allow an air
    // jump and only the stock decides.
    f->airborne = 1;
    f->y = HIGH;
    f->action.current = ACT_AIRBORNE;
    SetInput(f, {}, {KEY_UP});
    CommandProposal proposal{};
    // One stock is left, so the jump check proposes the upward air jump on a bare up press.
    WoxJumpCommand(f, &proposal);
    EXPECT_EQ(proposal.actionA, ACT_AIR_JUMP_UP);
    // Spending the last stock stands for the first air jump; no stock is left now.
    UseStocks(f, 1, 0, 0, 0);
    // The proposal is cleared first, so the check below reads only what the second call wrote.
    proposal = {};
    WoxJumpCommand(f, &proposal);
    // With no stock the same input proposes nothing.
    EXPECT_EQ(proposal.actionA, 0);
    EXPECT_FALSE(Failed());
}

}  // namespace
}  // namespace woxtest
