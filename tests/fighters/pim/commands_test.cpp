// Pim's command checks (slots 8-11, 15-18) and the walk's precedence between them.
#include <gtest/gtest.h>

#include "battle/engine.h"
#include "fighters/pim/pim_test.h"

namespace pimtest {
namespace {

using rig::PrintTo;

struct CommandCase {
    const char* name;
    int32_t slot;
    bool airborne;
    uint16_t gauge;
    int32_t current;
    std::initializer_list<int> held;
    std::initializer_list<int> pressed;
    std::initializer_list<int> rows;
    int32_t actionA;
    int32_t actionB;
    int32_t flags;
};

const CommandCase COMMAND_CASES[] = {
    {"forward A", CMD_EXTRA_1, false, 0, ACT_STAND, {KEY_RIGHT}, {KEY_A}, {}, 89, 0, 11},
    {"up-forward A", CMD_EXTRA_1, false, 0, ACT_STAND, {KEY_RIGHT, KEY_UP}, {KEY_A}, {}, 0, 0, 0},
    {"forward A in the air", CMD_EXTRA_1, true, 0, ACT_AIRBORNE, {KEY_RIGHT}, {KEY_A}, {}, 0, 0, 0},
    {"down-forward C", CMD_EXTRA_2, false, 0, ACT_STAND, {KEY_RIGHT, KEY_DOWN}, {KEY_C}, {}, 90, 0, 11},
    {"forward B", CMD_EXTRA_3, false, 0, ACT_STAND, {KEY_RIGHT}, {KEY_B}, {}, 91, 0, 11},
    {"back B", CMD_EXTRA_3, false, 0, ACT_STAND, {KEY_LEFT}, {KEY_B}, {}, 0, 0, 0},
    {"air down B", CMD_EXTRA_4, true, 0, ACT_AIRBORNE, {KEY_DOWN}, {KEY_B}, {}, 92, 0, 11},
    {"air down-forward B", CMD_EXTRA_4, true, 0, ACT_AIRBORNE, {KEY_DOWN, KEY_RIGHT}, {KEY_B}, {}, 0, 0, 0},
    {"ground down B", CMD_EXTRA_4, false, 0, ACT_STAND, {KEY_DOWN}, {KEY_B}, {}, 0, 0, 0},
    {"D special", CMD_D_SPECIAL, false, 0, ACT_STAND, {}, {KEY_D}, {}, 117, 0, 11},
    {"D special follow-up", CMD_D_SPECIAL, false, 0, ACT_D_SPECIAL, {}, {KEY_D}, {}, 0, 118, 3},
    {"D special with a direction", CMD_D_SPECIAL, false, 0, ACT_STAND, {KEY_LEFT}, {KEY_D}, {}, 0, 0, 0},
    {"D special in the air", CMD_D_SPECIAL, true, 0, ACT_AIRBORNE, {}, {KEY_D}, {}, 0, 0, 0},
    {"circle A", CMD_SPECIAL, false, 0, ACT_STAND, {}, {}, {45}, 107, 0, 13},
    {"circle C", CMD_SPECIAL, false, 0, ACT_STAND, {}, {}, {47}, 109, 0, 13},
    {"circle A before 236 A", CMD_SPECIAL, false, 0, ACT_STAND, {}, {}, {6, 45}, 107, 0, 13},
    {"236 C", CMD_SPECIAL, false, 0, ACT_STAND, {}, {}, {8}, 97, 0, 13},
    {"214 A", CMD_SPECIAL, false, 0, ACT_STAND, {}, {}, {9}, 101, 0, 11},
    {"air 214 B", CMD_SPECIAL, true, 0, ACT_AIRBORNE, {}, {}, {10}, 103, 0, 11},
    {"air 236 A", CMD_SPECIAL, true, 0, ACT_AIRBORNE, {}, {}, {6}, 0, 0, 0},
    {"gauge circle C", CMD_GAUGE_SPECIAL, false, 1000, ACT_STAND, {}, {}, {47}, 111, 0, 13},
    {"gauge 236 C", CMD_GAUGE_SPECIAL, false, 1000, ACT_STAND, {}, {}, {8}, 99, 0, 13},
    {"gauge 236 C during 99", CMD_GAUGE_SPECIAL, false, 2000, ACT_SPECIAL1_GAUGE, {}, {}, {8}, 0, 0, 0},
    {"gauge 214 C in the air", CMD_GAUGE_SPECIAL, true, 1000, ACT_AIRBORNE, {}, {}, {11}, 105, 0, 11},
    {"gauge 236 C in the air", CMD_GAUGE_SPECIAL, true, 1000, ACT_AIRBORNE, {}, {}, {8}, 0, 0, 0},
    {"gauge 236 C short of gauge", CMD_GAUGE_SPECIAL, false, 999, ACT_STAND, {}, {}, {8}, 0, 0, 0},
    {"super", CMD_SUPER, false, 3000, ACT_STAND, {}, {}, {50}, 113, 0, 13},
    {"super short of gauge", CMD_SUPER, false, 2999, ACT_STAND, {}, {}, {50}, 0, 0, 0},
    {"super in the air", CMD_SUPER, true, 3000, ACT_AIRBORNE, {}, {}, {50}, 0, 0, 0},
};

class PimCommandTest : public ::testing::TestWithParam<CommandCase> {};

TEST_P(PimCommandTest, ProposesAsItsRowsAndKeysSay) {
    const CommandCase& c = GetParam();
    Fighter* f = PrepareForCheck(ROSTER_PIM, c.airborne, c.gauge, c.current, c.held, c.pressed, c.rows);
    CommandProposal proposal{};
    PimCommandHook(&g_battle, f, c.slot, &proposal);
    EXPECT_EQ(proposal.actionA, c.actionA);
    EXPECT_EQ(proposal.actionB, c.actionB);
    EXPECT_EQ(proposal.flags, c.flags);
    EXPECT_FALSE(Failed());
}

INSTANTIATE_TEST_SUITE_P(Pim, PimCommandTest, ::testing::ValuesIn(COMMAND_CASES), CaseName{});

// The whole walk: slot 17 comes before slot 16, so the gauge decides between 99 and 97.
TEST(PimCommandWalkTest, TheGaugeDecidesBetweenTheGaugeAndTheHeavyStrike) {
    for (const auto& [gauge, expected] : {std::pair<uint16_t, int32_t>{999, 97}, {1000, 99}}) {
        ResetPims();
        Fighter* f = &g_battle.fighters[0];
        f->superGauge = gauge;
        SetInput(f, {});
        f->commands[8].ready = 1;
        SelectCommandMove(&g_battle, f);
        EXPECT_EQ(f->action.requestA, expected) << "gauge " << gauge;
        EXPECT_FALSE(Failed());
    }
}

// A wall-dive choice closes every slot, so nothing lower in the walk is taken that frame.
TEST(PimCommandWalkTest, ADiveChoiceClosesTheWindow) {
    ResetPims();
    Fighter* f = &g_battle.fighters[0];
    f->action.current = ACT_SPECIAL2_LIGHT;
    f->airborne = 1;
    f->y = 6000;
    SetInput(f, {}, {KEY_B});
    SelectCommandMove(&g_battle, f);
    EXPECT_EQ(f->action.variant, 2);
    EXPECT_EQ(f->action.requestA, 0);
    EXPECT_EQ(f->action.requestB, 0);
    for (uint8_t slot : f->cancelWindow.slots) EXPECT_EQ(slot, 0);
}

struct ChargeCase {
    int32_t action;
    int32_t frames;
    std::initializer_list<int> held;
    int32_t variant;
};

// Releasing needs 7 charged frames; cancelling with another button needs 19.
const ChargeCase CHARGE_CASES[] = {
    {ACT_SPECIAL1_LIGHT, 6, {}, 0},
    {ACT_SPECIAL1_LIGHT, 7, {}, 1},
    {ACT_SPECIAL1_LIGHT, 7, {KEY_A}, 0},
    {ACT_SPECIAL1_LIGHT, 18, {KEY_A, KEY_B}, 0},
    {ACT_SPECIAL1_LIGHT, 19, {KEY_A, KEY_B}, 2},
    {ACT_SPECIAL1_LIGHT, 19, {KEY_A, KEY_C}, 2},
    {ACT_SPECIAL1_HEAVY, 7, {KEY_A}, 1},
    {ACT_SPECIAL1_HEAVY, 30, {KEY_B}, 0},
    {ACT_SPECIAL1_HEAVY, 19, {KEY_B, KEY_A}, 2},
};

TEST(PimCommandWalkTest, TheChargeIsReleasedOrCancelledThroughTheSpecialSlot) {
    for (const ChargeCase& c : CHARGE_CASES) {
        ResetPims();
        Fighter* f = &g_battle.fighters[0];
        f->action.current = c.action;
        f->action.locals[0] = c.frames;
        SetInput(f, c.held);
        CommandProposal proposal{};
        PimSpecialCommand(f, &proposal);
        EXPECT_EQ(f->action.variant, c.variant) << c.action << " after " << c.frames;
        EXPECT_EQ(proposal.flags, 0);
    }
}

}  // namespace
}  // namespace pimtest
