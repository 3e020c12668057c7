// Nav's own command checks (slots 0, 1 and 8): what each proposes for the keys, rows, height,
// form and running action of a frame.
#include <gtest/gtest.h>

#include "fighters/nav/nav_test.h"

namespace navtest {
namespace {

struct CommandCase {
    const char* name;
    int32_t slot;
    int16_t y;  // the floor, or a height in the air
    NavForm form;
    int32_t current;
    std::initializer_list<int> held;
    std::initializer_list<int> pressed;
    std::initializer_list<int> rows;
    int32_t actionA;
    int32_t actionB;
    int32_t flags;
    int consumedRow = -1;  // a row the proposal resets
    int keptRow = -1;      // a row left ready
    bool threatened = false;
    uint8_t stocks[4] = {1, 0, 1, 1};
};

constexpr int16_t FLOOR = STAGE_FLOOR;
constexpr int16_t HIGH = 6599;
constexpr int16_t LOW = 6600;

// clang-format off
const CommandCase CASES[] = {
    // slot 0 on the floor
    {"dash", CMD_MOVE, FLOOR, NAV_ITEM_IN_HAND, ACT_STAND, {}, {}, {0}, 21, 0, 11, 0},
    {"dash while dashing stays ready", CMD_MOVE, FLOOR, NAV_ITEM_IN_HAND, ACT_DASH, {KEY_RIGHT}, {}, {0}, 0, 0, 0, -1, 0},
    {"back hop", CMD_MOVE, FLOOR, NAV_ITEM_IN_HAND, ACT_STAND, {}, {}, {4}, 23, 0, 11, 4},
    {"back hop again while hopping", CMD_MOVE, FLOOR, NAV_ITEM_AWAY, ACT_BACKDASH, {}, {}, {4}, 23, 0, 11, 4},
    {"evade forward", CMD_MOVE, FLOOR, NAV_ITEM_IN_HAND, ACT_STAND, {KEY_RIGHT}, {KEY_D}, {}, 46, 0, 13},
    {"evade back", CMD_MOVE, FLOOR, NAV_ITEM_IN_HAND, ACT_STAND, {KEY_LEFT}, {KEY_D}, {}, 47, 0, 13},
    {"D with down-forward", CMD_MOVE, FLOOR, NAV_ITEM_IN_HAND, ACT_STAND, {KEY_RIGHT, KEY_DOWN}, {KEY_D}, {}, 0, 0, 0},
    {"D with up-back", CMD_MOVE, FLOOR, NAV_ITEM_IN_HAND, ACT_STAND, {KEY_LEFT, KEY_UP}, {KEY_D}, {}, 0, 0, 0},
    {"D alone", CMD_MOVE, FLOOR, NAV_ITEM_IN_HAND, ACT_STAND, {}, {KEY_D}, {}, 0, 0, 0},
    {"down while dashing", CMD_MOVE, FLOOR, NAV_ITEM_IN_HAND, ACT_DASH, {KEY_DOWN}, {}, {}, 22, 0, 13},
    {"down while hopping back", CMD_MOVE, FLOOR, NAV_ITEM_IN_HAND, ACT_BACKDASH, {KEY_DOWN}, {}, {}, 6, 0, 13},
    {"down-back threatened", CMD_MOVE, FLOOR, NAV_ITEM_IN_HAND, ACT_STAND, {KEY_LEFT, KEY_DOWN}, {}, {}, 54, 0, 13,
     -1, -1, true},
    {"down crouching", CMD_MOVE, FLOOR, NAV_ITEM_IN_HAND, ACT_CROUCH, {KEY_DOWN}, {}, {}, 0, 0, 0},
    {"forward while dashing", CMD_MOVE, FLOOR, NAV_ITEM_IN_HAND, ACT_DASH, {KEY_RIGHT}, {}, {}, 0, 0, 0},
    {"forward while hopping back", CMD_MOVE, FLOOR, NAV_ITEM_IN_HAND, ACT_BACKDASH, {KEY_RIGHT}, {}, {}, 4, 0, 13},
    {"back threatened", CMD_MOVE, FLOOR, NAV_ITEM_IN_HAND, ACT_STAND, {KEY_LEFT}, {}, {}, 52, 0, 13, -1, -1, true},
    {"back while dashing", CMD_MOVE, FLOOR, NAV_ITEM_IN_HAND, ACT_DASH, {KEY_LEFT}, {}, {}, 0, 0, 0},
    {"back while hopping back", CMD_MOVE, FLOOR, NAV_ITEM_IN_HAND, ACT_BACKDASH, {KEY_LEFT}, {}, {}, 5, 0, 13},
    {"nothing while dashing", CMD_MOVE, FLOOR, NAV_ITEM_IN_HAND, ACT_DASH, {}, {}, {}, 22, 0, 13},
    {"nothing while hopping back", CMD_MOVE, FLOOR, NAV_ITEM_IN_HAND, ACT_BACKDASH, {}, {}, {}, 2, 0, 13},
    {"nothing crouching", CMD_MOVE, FLOOR, NAV_ITEM_IN_HAND, ACT_CROUCH, {}, {}, {}, 8, 0, 13},
    {"nothing landing", CMD_MOVE, FLOOR, NAV_ITEM_IN_HAND, ACT_LAND, {}, {}, {}, 0, 0, 0},
    // slot 1
    {"jump forward", CMD_JUMP, FLOOR, NAV_ITEM_IN_HAND, ACT_STAND, {KEY_UP, KEY_RIGHT}, {}, {}, 11, 0, 13},
    {"air evade", CMD_JUMP, HIGH, NAV_ITEM_IN_HAND, ACT_AIRBORNE, {KEY_DOWN}, {KEY_D}, {}, 0, 48, 1},
    {"air evade low", CMD_JUMP, LOW, NAV_ITEM_IN_HAND, ACT_AIRBORNE, {KEY_DOWN}, {KEY_D}, {}, 0, 0, 0},
    {"air evade without down", CMD_JUMP, HIGH, NAV_ITEM_IN_HAND, ACT_AIRBORNE, {}, {KEY_D}, {}, 0, 0, 0},
    {"air evade with a side", CMD_JUMP, HIGH, NAV_ITEM_IN_HAND, ACT_AIRBORNE, {KEY_DOWN, KEY_LEFT}, {KEY_D}, {}, 0, 0, 0},
    {"air evade without the stock", CMD_JUMP, HIGH, NAV_ITEM_IN_HAND, ACT_AIRBORNE, {KEY_DOWN, KEY_UP}, {KEY_D, KEY_UP},
     {}, 0, 0, 0, -1, -1, false, {1, 0, 0, 1}},
    {"air evade during an air normal stops the check", CMD_JUMP, HIGH, NAV_ITEM_IN_HAND, ACT_AIR_B,
     {KEY_DOWN, KEY_UP}, {KEY_D, KEY_UP}, {}, 0, 0, 0},
    {"air jump back", CMD_JUMP, HIGH, NAV_ITEM_AWAY, ACT_AIR_B, {KEY_LEFT}, {KEY_UP}, {}, 15, 0, 9},
    {"air jump low", CMD_JUMP, LOW, NAV_ITEM_IN_HAND, ACT_AIRBORNE, {}, {KEY_UP}, {}, 0, 0, 0},
    {"air guard", CMD_JUMP, LOW, NAV_ITEM_IN_HAND, ACT_AIRBORNE, {KEY_LEFT}, {}, {}, 0, 56, 1, -1, -1, true},
    {"air guard ends", CMD_JUMP, LOW, NAV_ITEM_IN_HAND, ACT_GUARD_AIR, {}, {}, {}, 0, 19, 1},
    // slot 8: the dive
    {"dive", CMD_EXTRA_1, HIGH, NAV_ITEM_IN_HAND, ACT_AIRBORNE, {KEY_DOWN}, {KEY_C}, {}, 0, 89, 11},
    {"dive low", CMD_EXTRA_1, LOW, NAV_ITEM_IN_HAND, ACT_AIRBORNE, {KEY_DOWN}, {KEY_C}, {}, 0, 0, 0},
    {"dive with the item away", CMD_EXTRA_1, HIGH, NAV_ITEM_AWAY, ACT_AIRBORNE, {KEY_DOWN}, {KEY_C}, {}, 0, 0, 0},
    {"dive down-forward", CMD_EXTRA_1, HIGH, NAV_ITEM_IN_HAND, ACT_AIRBORNE, {KEY_DOWN, KEY_RIGHT}, {KEY_C}, {}, 0, 0, 0},
};
// clang-format on

class NavCommandTest : public ::testing::TestWithParam<CommandCase> {};

TEST_P(NavCommandTest, ProposesAsItsKeysRowsAndFormSay) {
    const CommandCase& c = GetParam();
    ResetNavs(c.form);
    Fighter* f = &g_battle.fighters[0];
    f->y = c.y;
    f->airborne = c.y == FLOOR ? 0 : 1;
    f->action.current = c.current;
    for (int s = 0; s < 4; ++s) f->stocks[s] = c.stocks[s];
    SetInput(f, c.held, c.pressed);
    for (int row : c.rows) f->commands[row].ready = 1;
    if (c.threatened) g_battle.fighters[1].attack.flags = HITS_MID;
    CommandProposal proposal{};
    switch (c.slot) {
        case CMD_MOVE:
            NavMoveCommand(&g_battle, f, &proposal);
            break;
        case CMD_JUMP:
            NavJumpCommand(&g_battle, f, &proposal);
            break;
        default:
            NavAirDownCCommand(f, &proposal);
            break;
    }
    EXPECT_EQ(proposal.actionA, c.actionA);
    EXPECT_EQ(proposal.actionB, c.actionB);
    EXPECT_EQ(proposal.flags, c.flags);
    if (c.consumedRow >= 0) {
        EXPECT_EQ(f->commands[c.consumedRow].ready, 0);
    }
    if (c.keptRow >= 0) {
        EXPECT_NE(f->commands[c.keptRow].ready, 0);
    }
    EXPECT_FALSE(Failed());
}

INSTANTIATE_TEST_SUITE_P(Nav, NavCommandTest, ::testing::ValuesIn(CASES), CaseName{});

// The win pose comes first once the round is well decided, whatever else the frame holds.
TEST(NavMoveCommandTest, OffersTheWinPoseAfterTheRoundIsCredited) {
    for (const auto& [clock, expected] :
         {std::pair<uint16_t, int32_t>{300, ACT_DASH}, {301, ACT_WIN_POSE}, {0xFFFF, ACT_DASH}}) {
        ResetNavs();
        Fighter* f = &g_battle.fighters[0];
        g_battle.roundEndClock = clock;
        SetInput(f, {});
        f->commands[0].ready = 1;
        CommandProposal proposal{};
        NavMoveCommand(&g_battle, f, &proposal);
        EXPECT_EQ(proposal.actionA, expected) << "clock " << clock;
    }
}

}  // namespace
}  // namespace navtest
