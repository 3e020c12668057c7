// Wox's command checks (and the back-defend family's checks it uses) slot by slot, and the
// walk's precedence between them.
#include <gtest/gtest.h>

#include "battle/engine.h"
#include "fighters/wox/wox_test.h"

namespace woxtest {
namespace {

using rig::PrintTo;

struct CommandCase {
    const char* name;
    int32_t slot;
    int16_t y;  // 7599 on the ground (airborne 0), else airborne
    uint16_t gauge;
    int32_t current;
    std::initializer_list<int> held;
    std::initializer_list<int> pressed;
    std::initializer_list<int> rows;
    int32_t actionA;
    int32_t actionB;
    int32_t flags;
    uint8_t stock3 = 1;
    int8_t facing = 1;
};

constexpr int16_t HIGH = 6000;

const CommandCase COMMAND_CASES[] = {
    {"dash", CMD_MOVE, STAGE_FLOOR, 0, ACT_STAND, {}, {}, {0}, 21, 0, 11},
    {"dash while dashing", CMD_MOVE, STAGE_FLOOR, 0, ACT_DASH, {}, {}, {0}, 0, 0, 0},
    {"backdash while backdashing", CMD_MOVE, STAGE_FLOOR, 0, ACT_BACKDASH, {}, {}, {4}, 0, 0, 0},
    {"turn when facing away", CMD_MOVE, STAGE_FLOOR, 0, ACT_STAND, {}, {}, {}, 3, 0, 13, 1, -1},
    {"no turn when facing", CMD_MOVE, STAGE_FLOOR, 0, ACT_STAND, {}, {}, {}, 0, 0, 0},
    {"crouching turn when facing away",
     CMD_MOVE,
     STAGE_FLOOR,
     0,
     ACT_CROUCH,
     {KEY_DOWN},
     {},
     {},
     9,
     0,
     13,
     1,
     -1},
    {"down-back without a threat",
     CMD_MOVE,
     STAGE_FLOOR,
     0,
     ACT_STAND,
     {KEY_DOWN, KEY_LEFT},
     {},
     {},
     6,
     0,
     13},
    {"stand up", CMD_MOVE, STAGE_FLOOR, 0, ACT_CROUCH, {}, {}, {}, 8, 0, 13},
    {"ground jump forward", CMD_JUMP, STAGE_FLOOR, 0, ACT_STAND, {KEY_UP, KEY_RIGHT}, {}, {}, 11, 0, 13},
    {"air jump below 6600", CMD_JUMP, 6599, 0, ACT_AIRBORNE, {}, {KEY_UP}, {}, 13, 0, 9},
    {"air jump at 6600", CMD_JUMP, 6600, 0, ACT_AIRBORNE, {}, {KEY_UP}, {}, 0, 0, 0},
    {"air guard ends with back released", CMD_JUMP, HIGH, 0, ACT_GUARD_AIR, {}, {}, {}, 0, 19, 1},
    {"no air dash", CMD_JUMP, HIGH, 0, ACT_AIRBORNE, {}, {}, {0}, 0, 0, 0},
    {"stand C", CMD_C, STAGE_FLOOR, 0, ACT_STAND, {}, {KEY_C}, {}, 77, 0, 13},
    {"back C", CMD_C, STAGE_FLOOR, 0, ACT_STAND, {KEY_LEFT}, {KEY_C}, {}, 78, 0, 13},
    {"forward C out of the dash stop",
     CMD_C,
     STAGE_FLOOR,
     0,
     ACT_DASH_STOP,
     {KEY_RIGHT},
     {KEY_C},
     {},
     77,
     0,
     13},
    {"air C with a direction", CMD_C, HIGH, 0, ACT_AIRBORNE, {KEY_RIGHT}, {KEY_C}, {}, 0, 84, 1},
    {"forward A", CMD_EXTRA_1, STAGE_FLOOR, 0, ACT_STAND, {KEY_RIGHT}, {KEY_A}, {}, 89, 0, 13},
    {"forward B", CMD_EXTRA_2, STAGE_FLOOR, 0, ACT_STAND, {KEY_RIGHT}, {KEY_B}, {}, 90, 0, 13},
    {"down-forward B", CMD_EXTRA_2, STAGE_FLOOR, 0, ACT_STAND, {KEY_RIGHT, KEY_DOWN}, {KEY_B}, {}, 0, 0, 0},
    {"down-forward C", CMD_EXTRA_3, STAGE_FLOOR, 0, ACT_STAND, {KEY_RIGHT, KEY_DOWN}, {KEY_C}, {}, 91, 0, 13},
    {"slot 11", CMD_EXTRA_4, STAGE_FLOOR, 0, ACT_STAND, {KEY_RIGHT}, {KEY_A, KEY_B, KEY_C}, {}, 0, 0, 0},
    {"623 A", CMD_SPECIAL, STAGE_FLOOR, 0, ACT_STAND, {}, {}, {13}, 101, 0, 13},
    {"623 before 236", CMD_SPECIAL, STAGE_FLOOR, 0, ACT_STAND, {}, {}, {6, 13}, 101, 0, 13},
    {"214 C", CMD_SPECIAL, STAGE_FLOOR, 0, ACT_STAND, {}, {}, {11}, 97, 0, 13},
    {"air 236 B", CMD_SPECIAL, 7279, 0, ACT_AIRBORNE, {}, {}, {7}, 109, 0, 11},
    {"air 236 B at 7280", CMD_SPECIAL, 7280, 0, ACT_AIRBORNE, {}, {}, {7}, 0, 0, 0},
    {"air 236 B without the stock", CMD_SPECIAL, HIGH, 0, ACT_AIRBORNE, {}, {}, {7}, 0, 0, 0, 0},
    {"air 623 A", CMD_SPECIAL, HIGH, 0, ACT_AIRBORNE, {}, {}, {13}, 0, 0, 0},
    {"gauge 623 C", CMD_GAUGE_SPECIAL, STAGE_FLOOR, 1000, ACT_STAND, {}, {}, {15}, 105, 0, 13},
    {"gauge 623 C during 105",
     CMD_GAUGE_SPECIAL,
     STAGE_FLOOR,
     2000,
     ACT_SPECIAL2_GAUGE,
     {},
     {},
     {15},
     0,
     0,
     0},
    {"gauge 214 C", CMD_GAUGE_SPECIAL, STAGE_FLOOR, 1000, ACT_STAND, {}, {}, {11}, 99, 0, 13},
    {"gauge 236 C in the air", CMD_GAUGE_SPECIAL, HIGH, 1000, ACT_AIRBORNE, {}, {}, {8}, 111, 0, 11},
    {"gauge 214 C in the air", CMD_GAUGE_SPECIAL, HIGH, 1000, ACT_AIRBORNE, {}, {}, {11}, 0, 0, 0},
    {"super in the air", CMD_SUPER, 7279, 3000, ACT_AIRBORNE, {}, {}, {51}, 113, 0, 11},
    {"super at 7280", CMD_SUPER, 7280, 3000, ACT_AIRBORNE, {}, {}, {51}, 0, 0, 0},
    {"super short of gauge", CMD_SUPER, HIGH, 2999, ACT_AIRBORNE, {}, {}, {51}, 0, 0, 0},
    {"super without the stock", CMD_SUPER, HIGH, 3000, ACT_AIRBORNE, {}, {}, {51}, 0, 0, 0, 0},
    {"super on the ground", CMD_SUPER, STAGE_FLOOR, 3000, ACT_STAND, {}, {}, {51}, 0, 0, 0},
    {"burst", CMD_BURST, STAGE_FLOOR, 1000, ACT_STAND_A, {}, {KEY_BC}, {}, 115, 0, 9},
    {"air burst", CMD_BURST, HIGH, 1000, ACT_AIR_A, {}, {}, {5}, 116, 0, 9},
    {"burst short of gauge", CMD_BURST, STAGE_FLOOR, 999, ACT_STAND_A, {}, {}, {5}, 0, 0, 0},
    {"stance to crouching",
     CMD_FOLLOW_UP,
     STAGE_FLOOR,
     0,
     ACT_BACK_DEFEND_STAND,
     {KEY_DOWN},
     {},
     {},
     0,
     30,
     17},
    {"stance to standing", CMD_FOLLOW_UP, STAGE_FLOOR, 0, ACT_BACK_DEFEND_CROUCH, {}, {}, {}, 0, 28, 17},
    {"stance start", CMD_FOLLOW_UP, STAGE_FLOOR, 0, ACT_BACK_DEFEND_STAND_START, {KEY_DOWN}, {}, {}, 0, 0, 0},
    {"guard stun to crouching",
     CMD_FOLLOW_UP,
     STAGE_FLOOR,
     0,
     ACT_GUARD_STAND_STUN,
     {KEY_DOWN},
     {},
     {},
     0,
     55,
     1},
    {"throw escape", CMD_FOLLOW_UP, STAGE_FLOOR, 0, ACT_THROWN, {KEY_LEFT}, {KEY_C}, {}, 74, 0, 11},
    {"tech", CMD_FOLLOW_UP, HIGH, 0, ACT_LAUNCHED, {}, {KEY_D}, {20}, 0, 60, 1},
    {"up recovery", CMD_FOLLOW_UP, HIGH, 0, ACT_LAUNCHED, {KEY_UP}, {KEY_D}, {}, 0, 64, 1},
};

class WoxCommandTest : public ::testing::TestWithParam<CommandCase> {};

TEST_P(WoxCommandTest, ProposesAsItsRowsAndKeysSay) {
    const CommandCase& c = GetParam();
    ResetWoxes();
    Fighter* f = &g_battle.fighters[0];
    const bool air = c.y != STAGE_FLOOR;
    f->airborne = air ? 1 : 0;
    f->y = c.y;
    f->superGauge = c.gauge;
    f->stocks[3] = c.stock3;
    f->action.current = c.current;
    f->facing = c.facing;
    SetInput(f, c.held, c.pressed);
    for (int row : c.rows) f->commands[row].ready = 1;
    CommandProposal proposal{};
    WoxCommandHook(&g_battle, f, c.slot, &proposal);
    EXPECT_EQ(proposal.actionA, c.actionA);
    EXPECT_EQ(proposal.actionB, c.actionB);
    EXPECT_EQ(proposal.flags, c.flags);
    EXPECT_FALSE(Failed());
}

INSTANTIATE_TEST_SUITE_P(Wox, WoxCommandTest, ::testing::ValuesIn(COMMAND_CASES), CaseName{});

// The whole walk: slot 17 comes before slot 16, so the gauge decides between 105 and 103; and
// slot 9 before slot 3, so forward + B is 90 while slot 9 is open.
TEST(WoxCommandWalkTest, HigherSlotsComeFirst) {
    struct WalkCase {
        uint16_t gauge;
        int row;
        std::initializer_list<int> held;
        std::initializer_list<int> pressed;
        bool slot9Open;
        int32_t expected;
    };
    const WalkCase cases[] = {
        {999, 15, {}, {}, true, ACT_SPECIAL2_HEAVY},
        {1000, 15, {}, {}, true, ACT_SPECIAL2_GAUGE},
        {0, -1, {KEY_RIGHT}, {KEY_B}, true, ACT_COMMAND_NORMAL_2},
        {0, -1, {KEY_RIGHT}, {KEY_B}, false, ACT_STAND_B},
    };
    for (const WalkCase& c : cases) {
        ResetWoxes();
        Fighter* f = &g_battle.fighters[0];
        f->superGauge = c.gauge;
        f->cancelWindow.slots[CMD_EXTRA_2] = c.slot9Open ? 1 : 0;
        SetInput(f, c.held, c.pressed);
        if (c.row >= 0) f->commands[c.row].ready = 1;
        SelectCommandMove(&g_battle, f);
        EXPECT_EQ(f->action.requestA, c.expected) << "gauge " << c.gauge;
        EXPECT_FALSE(Failed());
    }
}

// Slot 10 is walked before slot 7: down-forward + C is 91, down-back + C the crouching C.
TEST(WoxCommandWalkTest, DownForwardCBeatsTheCrouchingC) {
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
    ResetWoxes();
    Fighter* f = &g_battle.fighters[0];
    SetStocks(f, 2, 0, 1, 1);
    UseStocks(f, 1, 0, 0, 0);
    f->airborne = 1;
    f->y = HIGH;
    f->action.current = ACT_AIRBORNE;
    SetInput(f, {}, {KEY_UP});
    CommandProposal proposal{};
    WoxJumpCommand(f, &proposal);
    EXPECT_EQ(proposal.actionA, ACT_AIR_JUMP_UP);
    UseStocks(f, 1, 0, 0, 0);
    proposal = {};
    WoxJumpCommand(f, &proposal);
    EXPECT_EQ(proposal.actionA, 0);
    EXPECT_FALSE(Failed());
}

}  // namespace
}  // namespace woxtest
