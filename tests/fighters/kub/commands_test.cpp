// kub's command checks (slots 8-10, 15-18), the walk's precedence between them, and what an ally
// still out blocks.
#include <gtest/gtest.h>

#include "battle/engine.h"
#include "fighters/kub/kub_test.h"

namespace kubtest {
namespace {

using rig::PrintTo;

struct CommandCase {
    const char* name;
    int32_t slot;
    bool airborne;
    uint16_t gauge;
    bool allyOut;
    int32_t current;
    std::initializer_list<int> held;
    std::initializer_list<int> pressed;
    std::initializer_list<int> rows;
    int32_t actionA;
    int32_t flags;
};

const CommandCase COMMAND_CASES[] = {
    {"forward B", CMD_EXTRA_1, false, 0, false, ACT_STAND, {KEY_RIGHT}, {KEY_B}, {}, 89, 13},
    {"up-forward B", CMD_EXTRA_1, false, 0, false, ACT_STAND, {KEY_RIGHT, KEY_UP}, {KEY_B}, {}, 0, 0},
    {"forward B in the air", CMD_EXTRA_1, true, 0, false, ACT_AIRBORNE, {KEY_RIGHT}, {KEY_B}, {}, 0, 0},
    {"down-forward B", CMD_EXTRA_2, false, 0, false, ACT_STAND, {KEY_RIGHT, KEY_DOWN}, {KEY_B}, {}, 90, 13},
    {"down-forward B takes no forward B",
     CMD_EXTRA_1,
     false,
     0,
     false,
     ACT_STAND,
     {KEY_RIGHT, KEY_DOWN},
     {KEY_B},
     {},
     0,
     0},
    {"air down C", CMD_EXTRA_3, true, 0, false, ACT_AIRBORNE, {KEY_DOWN}, {KEY_C}, {}, 91, 1},
    {"air down-forward C",
     CMD_EXTRA_3,
     true,
     0,
     false,
     ACT_AIRBORNE,
     {KEY_DOWN, KEY_RIGHT},
     {KEY_C},
     {},
     0,
     0},
    {"ground down C", CMD_EXTRA_3, false, 0, false, ACT_STAND, {KEY_DOWN}, {KEY_C}, {}, 0, 0},
    {"D special", CMD_D_SPECIAL, false, 0, false, ACT_STAND, {}, {KEY_D}, {}, 117, 11},
    {"D special during 117", CMD_D_SPECIAL, false, 0, false, ACT_D_SPECIAL, {}, {KEY_D}, {}, 0, 0},
    {"D special with an ally out", CMD_D_SPECIAL, false, 0, true, ACT_STAND, {}, {KEY_D}, {}, 0, 0},
    {"D special with a direction", CMD_D_SPECIAL, false, 0, false, ACT_STAND, {KEY_LEFT}, {KEY_D}, {}, 0, 0},
    {"D special in the air", CMD_D_SPECIAL, true, 0, false, ACT_AIRBORNE, {}, {KEY_D}, {}, 0, 0},
    {"623 A", CMD_SPECIAL, false, 0, false, ACT_STAND, {}, {}, {13}, 101, 13},
    {"623 B", CMD_SPECIAL, false, 0, false, ACT_STAND, {}, {}, {14}, 103, 13},
    {"623 C", CMD_SPECIAL, false, 0, false, ACT_STAND, {}, {}, {15}, 103, 13},
    {"236 A", CMD_SPECIAL, false, 0, false, ACT_STAND, {}, {}, {6}, 95, 13},
    {"236 B", CMD_SPECIAL, false, 0, false, ACT_STAND, {}, {}, {7}, 97, 13},
    {"236 C", CMD_SPECIAL, false, 0, false, ACT_STAND, {}, {}, {8}, 97, 13},
    {"214 A", CMD_SPECIAL, false, 0, false, ACT_STAND, {}, {}, {9}, 107, 13},
    {"214 C", CMD_SPECIAL, false, 0, false, ACT_STAND, {}, {}, {11}, 109, 13},
    {"623 A before 236 A", CMD_SPECIAL, false, 0, false, ACT_STAND, {}, {}, {6, 13}, 101, 13},
    {"236 A with an ally out", CMD_SPECIAL, false, 0, true, ACT_STAND, {}, {}, {6}, 0, 0},
    {"236 C with an ally out", CMD_SPECIAL, false, 0, true, ACT_STAND, {}, {}, {8}, 0, 0},
    {"623 A with an ally out", CMD_SPECIAL, false, 0, true, ACT_STAND, {}, {}, {13}, 101, 13},
    {"214 B past 236 B with an ally out", CMD_SPECIAL, false, 0, true, ACT_STAND, {}, {}, {7, 10}, 109, 13},
    {"air 623 A", CMD_SPECIAL, true, 0, false, ACT_AIRBORNE, {}, {}, {13}, 0, 0},
    {"gauge 623 C", CMD_GAUGE_SPECIAL, false, 1000, false, ACT_STAND, {}, {}, {15}, 105, 13},
    {"gauge 623 C short of gauge", CMD_GAUGE_SPECIAL, false, 999, false, ACT_STAND, {}, {}, {15}, 0, 0},
    {"gauge 623 C during 105", CMD_GAUGE_SPECIAL, false, 2000, false, ACT_SPECIAL2_GAUGE, {}, {}, {15}, 0, 0},
    {"gauge 236 C", CMD_GAUGE_SPECIAL, false, 1000, false, ACT_STAND, {}, {}, {8}, 99, 13},
    {"gauge 236 C with an ally out", CMD_GAUGE_SPECIAL, false, 1000, true, ACT_STAND, {}, {}, {8}, 0, 0},
    {"gauge 214 C", CMD_GAUGE_SPECIAL, false, 1000, false, ACT_STAND, {}, {}, {11}, 111, 13},
    {"gauge 214 C in the air", CMD_GAUGE_SPECIAL, true, 1000, false, ACT_AIRBORNE, {}, {}, {11}, 0, 0},
    {"super", CMD_SUPER, false, 3000, false, ACT_STAND, {}, {}, {48}, 113, 13},
    {"super short of gauge", CMD_SUPER, false, 2999, false, ACT_STAND, {}, {}, {48}, 0, 0},
    {"super during the super", CMD_SUPER, false, 3000, false, ACT_SUPER, {}, {}, {48}, 0, 0},
    {"super in the air", CMD_SUPER, true, 3000, false, ACT_AIRBORNE, {}, {}, {48}, 0, 0},
};

class KubCommandTest : public ::testing::TestWithParam<CommandCase> {};

TEST_P(KubCommandTest, ProposesAsItsRowsAndKeysSay) {
    const CommandCase& c = GetParam();
    Fighter* f = PrepareForCheck(ROSTER_KUB, c.airborne, c.gauge, c.current, c.held, c.pressed, c.rows);
    KubObjectOut(f) = c.allyOut ? 1 : 0;
    CommandProposal proposal{};
    KubCommandHook(&g_battle, f, c.slot, &proposal);
    EXPECT_EQ(proposal.actionA, c.actionA);
    EXPECT_EQ(proposal.actionB, 0);
    EXPECT_EQ(proposal.flags, c.flags);
    EXPECT_FALSE(Failed());
}

INSTANTIATE_TEST_SUITE_P(Kub, KubCommandTest, ::testing::ValuesIn(COMMAND_CASES), CaseName{});

// The whole walk: slot 17 comes before slot 16, so the gauge decides between 105 and 103.
TEST(KubCommandWalkTest, TheGaugeDecidesBetweenTheGaugeAndTheHeavyRush) {
    for (const auto& [gauge, expected] : {std::pair<uint16_t, int32_t>{999, 103}, {1000, 105}}) {
        ResetKubs();
        Fighter* f = &g_battle.fighters[0];
        f->superGauge = gauge;
        SetInput(f, {});
        f->commands[15].ready = 1;
        SelectCommandMove(&g_battle, f);
        EXPECT_EQ(f->action.requestA, expected) << "gauge " << gauge;
        EXPECT_FALSE(Failed());
    }
}

// With an ally out the 236 motions and D give nothing at all, though every slot is open.
TEST(KubCommandWalkTest, AnAllyOutLeavesThe236FamilyAndDWithNothing) {
    for (const auto& [row, pressed] : {std::pair<int, int>{6, -1}, {7, -1}, {8, -1}, {-1, KEY_D}}) {
        ResetKubs();
        Fighter* f = &g_battle.fighters[0];
        f->superGauge = 3000;
        KubObjectOut(f) = 1;
        if (pressed >= 0) {
            SetInput(f, {}, {pressed});
        } else {
            SetInput(f, {});
            f->commands[row].ready = 1;
        }
        SelectCommandMove(&g_battle, f);
        EXPECT_EQ(f->action.requestA, 0) << "row " << row;
        EXPECT_EQ(f->action.requestB, 0) << "row " << row;
    }
}

// 91 is a request A, spends every stock and so leaves nothing to follow it in the air.
TEST(KubCommandWalkTest, TheAirDownCEmptiesTheStocks) {
    ResetKubs();
    Fighter* f = &g_battle.fighters[0];
    f->airborne = 1;
    f->y = 5000;
    f->action.current = ACT_AIRBORNE;
    f->motion = MotionRecord{0, 10, 0, 6, 0, MOTION_BALLISTIC};  // the jump's flight
    f->stocks[0] = 1;
    f->stocks[2] = 1;
    SetInput(f, {KEY_DOWN}, {KEY_C});
    SelectCommandMove(&g_battle, f);
    ASSERT_EQ(f->action.requestA, ACT_COMMAND_NORMAL_3);
    StartRequestedAction(&g_battle);
    ResetDeclarations();
    KubActionRunHook(&g_battle, f);
    for (uint8_t stock : f->stocks) EXPECT_EQ(stock, 0);
    EXPECT_EQ(f->motion.kind, MOTION_BALLISTIC);
    EXPECT_FALSE(Failed());
}

struct VariantCase {
    int32_t action;
    int32_t variant;
};

// Each special family runs one routine: 1 light, 2 heavy, 3 gauge; the jumps get the common ones.
const VariantCase VARIANTS[] = {{95, 1},  {97, 2},  {99, 3}, {101, 1}, {103, 2}, {105, 3}, {107, 1},
                                {109, 2}, {111, 3}, {10, 0}, {11, 1},  {12, 2},  {16, 3},  {17, 4},
                                {24, 0},  {25, 1},  {70, 3}, {113, 9}, {117, 9}, {75, 9}};

TEST(KubStartHookTest, SetsTheVariantOfEachFamily) {
    for (const VariantCase& c : VARIANTS) {
        ResetKubs();
        Fighter* f = &g_battle.fighters[0];
        f->action.variant = 9;
        f->action.current = c.action;
        KubActionStartHook(&g_battle, f, &f->action);
        EXPECT_EQ(f->action.variant, c.variant) << "action " << c.action;
        EXPECT_FALSE(Failed());
    }
}

}  // namespace
}  // namespace kubtest
