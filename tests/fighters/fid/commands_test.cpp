// Fid's command checks through its hook, on bare records: the chains into the command normals,
// the air specials and the super with its chosen ending.
#include <gtest/gtest.h>

#include "fighters/fid/fid_test.h"

namespace fidtest {
namespace {

using rig::PrintTo;

struct CommandCase {
    const char* name;
    int32_t slot;
    int32_t current;
    std::initializer_list<int> held;
    std::initializer_list<int> pressed;
    std::initializer_list<int> rows;
    int32_t actionA;
    int32_t actionB;
    int32_t flags;
    uint16_t gauge = 0;
    int16_t y = STAGE_FLOOR;  // above the floor: airborne
    uint8_t airAttacks = 1;   // stock 2
    uint8_t airSpecials = 1;  // stock 3
};

// Side 1 faces right: KEY_RIGHT is forward.
const CommandCase CASES[] = {
    {"air forward A dives", CMD_EXTRA_2, ACT_AIRBORNE, {KEY_RIGHT}, {KEY_A}, {}, 0, 90, 1, 0, 6000},
    {"no dive without stock", CMD_EXTRA_2, ACT_AIRBORNE, {KEY_RIGHT}, {KEY_A}, {}, 0, 0, 0, 0, 6000, 0},
    {"no dive with down", CMD_EXTRA_2, ACT_AIRBORNE, {KEY_RIGHT, KEY_DOWN}, {KEY_A}, {}, 0, 0, 0, 0, 6000},
    {"another dive from the dive",
     CMD_EXTRA_2,
     ACT_COMMAND_NORMAL_2,
     {KEY_RIGHT},
     {KEY_A},
     {},
     0,
     90,
     1,
     0,
     6000},
    {"B during standing B", CMD_EXTRA_1, ACT_STAND_B, {}, {KEY_B}, {}, 89, 0, 13},
    {"B during standing A", CMD_EXTRA_1, ACT_STAND_A, {}, {KEY_B}, {}, 0, 0, 0},
    {"B during air B", CMD_EXTRA_3, ACT_AIR_B, {}, {KEY_B}, {}, 0, 91, 1, 0, 6000},
    {"B during air A", CMD_EXTRA_3, ACT_AIR_A, {}, {KEY_B}, {}, 0, 0, 0, 0, 6000},
    {"slot 11", CMD_EXTRA_4, ACT_AIR_B, {KEY_DOWN}, {KEY_B}, {}, 0, 0, 0, 0, 6000},
    {"air 236C with 1000", CMD_GAUGE_SPECIAL, ACT_AIRBORNE, {}, {}, {8}, 99, 0, 11, 1000, 6000},
    {"air 236C with 999", CMD_GAUGE_SPECIAL, ACT_AIRBORNE, {}, {}, {8}, 0, 0, 0, 999, 6000},
    {"air 236C as the heavy", CMD_SPECIAL, ACT_AIRBORNE, {}, {}, {8}, 97, 0, 11, 999, 6000},
    {"air 236A during it, 236B", CMD_SPECIAL, ACT_SPECIAL1_LIGHT, {}, {}, {6, 7}, 97, 0, 11, 0, 6000},
    {"air 623A", CMD_SPECIAL, ACT_AIRBORNE, {}, {}, {13}, 0, 0, 0, 0, 6000},
    {"air 236A too low", CMD_SPECIAL, ACT_AIRBORNE, {}, {}, {6}, 0, 0, 0, 0, 7280},
    {"ground 623C with 1000", CMD_GAUGE_SPECIAL, ACT_STAND, {}, {}, {15}, 105, 0, 13, 1000},
    {"super", CMD_SUPER, ACT_STAND, {}, {}, {48}, 113, 0, 11, 3000},
    {"super high in the air", CMD_SUPER, ACT_AIRBORNE, {}, {}, {48}, 113, 0, 11, 3000, -20000},
    {"no air super without stock", CMD_SUPER, ACT_AIRBORNE, {}, {}, {48}, 0, 0, 0, 3000, 6000, 1, 0},
    {"super short of gauge", CMD_SUPER, ACT_STAND, {}, {}, {48}, 0, 0, 0, 2999},
};

class FidCommandTest : public ::testing::TestWithParam<CommandCase> {};

TEST_P(FidCommandTest, ProposesAsItsRowsAndKeysSay) {
    const CommandCase& c = GetParam();
    ResetFids();
    Fighter* f = &g_battle.fighters[0];
    f->y = c.y;
    f->airborne = c.y < STAGE_FLOOR ? 1 : 0;
    f->superGauge = c.gauge;
    f->action.current = c.current;
    f->stocks[2] = c.airAttacks;
    f->stocks[3] = c.airSpecials;
    SetInput(f, c.held, c.pressed);
    for (int row : c.rows) f->commands[row].ready = 1;
    CommandProposal proposal{};
    FidCommandHook(&g_battle, f, c.slot, &proposal);
    EXPECT_EQ(proposal.actionA, c.actionA);
    EXPECT_EQ(proposal.actionB, c.actionB);
    EXPECT_EQ(proposal.flags, c.flags);
    EXPECT_FALSE(Failed());
}

INSTANTIATE_TEST_SUITE_P(Fid, FidCommandTest, ::testing::ValuesIn(CASES), CaseName{});

// During the super its check proposes nothing: the first of A, B and C pressed sets the ending
// in the reaction block and closes the window.
TEST(FidSuperCommandTest, ABOrCChoosesTheEndingAndClosesTheWindow) {
    struct Case {
        std::initializer_list<int> pressed;
        int32_t ending;
    };
    for (const Case& c :
         {Case{{KEY_A, KEY_B, KEY_C}, 1}, Case{{KEY_B, KEY_C}, 2}, Case{{KEY_C}, 3}, Case{{}, 0}}) {
        ResetFids();
        Fighter* f = &g_battle.fighters[0];
        f->superGauge = 3000;
        f->action.current = ACT_SUPER;
        f->knockbackX = 0;
        SetInput(f, {}, c.pressed);
        f->commands[48].ready = 1;
        CommandProposal proposal{};
        FidCommandHook(&g_battle, f, CMD_SUPER, &proposal);
        EXPECT_EQ(proposal.flags, 0);
        EXPECT_EQ(f->knockbackX, c.ending);
        EXPECT_EQ(f->cancelWindow.slots[CMD_MOVE], c.ending == 0 ? 1 : 0);
    }
}

}  // namespace
}  // namespace fidtest
