// Pim's command checks (slots 8-11, 15-18) and the walk's precedence between them.
#include <gtest/gtest.h>

#include "battle/engine.h"
#include "fighters/pim/pim_test.h"
#include "support/command_check.h"

namespace pimtest {
namespace {

// Every row that starts in ACT_AIRBORNE, and no ground row, pairs it with y = HIGH.
constexpr int16_t HIGH = 6000;  // in the air

// clang-format off
const CheckCase COMMAND_CASES[] = {
    {.name = "forward A", .slot = CMD_EXTRA_1, .held = {KEY_RIGHT}, .pressed = {KEY_A}, .actionA = 89,
     .flags = 11},
    {.name = "up-forward A", .slot = CMD_EXTRA_1, .held = {KEY_RIGHT, KEY_UP}, .pressed = {KEY_A}},
    {.name = "forward A in the air", .slot = CMD_EXTRA_1, .current = ACT_AIRBORNE, .held = {KEY_RIGHT},
     .pressed = {KEY_A}, .y = HIGH},
    {.name = "down-forward C", .slot = CMD_EXTRA_2, .held = {KEY_RIGHT, KEY_DOWN}, .pressed = {KEY_C},
     .actionA = 90, .flags = 11},
    {.name = "forward B", .slot = CMD_EXTRA_3, .held = {KEY_RIGHT}, .pressed = {KEY_B}, .actionA = 91,
     .flags = 11},
    {.name = "back B", .slot = CMD_EXTRA_3, .held = {KEY_LEFT}, .pressed = {KEY_B}},
    {.name = "air down B", .slot = CMD_EXTRA_4, .current = ACT_AIRBORNE, .held = {KEY_DOWN},
     .pressed = {KEY_B}, .y = HIGH, .actionA = 92, .flags = 11},
    {.name = "air down-forward B", .slot = CMD_EXTRA_4, .current = ACT_AIRBORNE,
     .held = {KEY_DOWN, KEY_RIGHT}, .pressed = {KEY_B}, .y = HIGH},
    {.name = "ground down B", .slot = CMD_EXTRA_4, .held = {KEY_DOWN}, .pressed = {KEY_B}},
    {.name = "D special", .slot = CMD_D_SPECIAL, .pressed = {KEY_D}, .actionA = 117, .flags = 11},
    {.name = "D special follow-up", .slot = CMD_D_SPECIAL, .current = ACT_D_SPECIAL, .pressed = {KEY_D},
     .actionB = 118, .flags = 3},
    {.name = "D special with a direction", .slot = CMD_D_SPECIAL, .held = {KEY_LEFT}, .pressed = {KEY_D}},
    {.name = "D special in the air", .slot = CMD_D_SPECIAL, .current = ACT_AIRBORNE, .pressed = {KEY_D},
     .y = HIGH},
    {.name = "circle A", .slot = CMD_SPECIAL, .ready = {45}, .actionA = 107, .flags = 13, .consumed = {45}},
    {.name = "circle C", .slot = CMD_SPECIAL, .ready = {47}, .actionA = 109, .flags = 13, .consumed = {47}},
    {.name = "circle A before 236 A", .slot = CMD_SPECIAL, .ready = {6, 45}, .actionA = 107, .flags = 13,
     .consumed = {45}},
    {.name = "236 C", .slot = CMD_SPECIAL, .ready = {8}, .actionA = 97, .flags = 13, .consumed = {8}},
    {.name = "214 A", .slot = CMD_SPECIAL, .ready = {9}, .actionA = 101, .flags = 11, .consumed = {9}},
    {.name = "air 214 B", .slot = CMD_SPECIAL, .current = ACT_AIRBORNE, .ready = {10}, .y = HIGH,
     .actionA = 103, .flags = 11, .consumed = {10}},
    {.name = "air 236 A", .slot = CMD_SPECIAL, .current = ACT_AIRBORNE, .ready = {6}, .y = HIGH},
    {.name = "gauge circle C", .slot = CMD_GAUGE_SPECIAL, .ready = {47}, .gauge = 1000, .actionA = 111,
     .flags = 13, .consumed = {47}},
    {.name = "gauge 236 C", .slot = CMD_GAUGE_SPECIAL, .ready = {8}, .gauge = 1000, .actionA = 99,
     .flags = 13, .consumed = {8}},
    {.name = "gauge 236 C during 99", .slot = CMD_GAUGE_SPECIAL, .current = ACT_SPECIAL1_GAUGE, .ready = {8},
     .gauge = 2000},
    {.name = "gauge 214 C in the air", .slot = CMD_GAUGE_SPECIAL, .current = ACT_AIRBORNE, .ready = {11},
     .y = HIGH, .gauge = 1000, .actionA = 105, .flags = 11, .consumed = {11}},
    {.name = "gauge 236 C in the air", .slot = CMD_GAUGE_SPECIAL, .current = ACT_AIRBORNE, .ready = {8},
     .y = HIGH, .gauge = 1000},
    {.name = "gauge 236 C short of gauge", .slot = CMD_GAUGE_SPECIAL, .ready = {8}, .gauge = 999},
    {.name = "super", .slot = CMD_SUPER, .ready = {50}, .gauge = 3000, .actionA = 113, .flags = 13,
     .consumed = {50}},
    {.name = "super short of gauge", .slot = CMD_SUPER, .ready = {50}, .gauge = 2999},
    {.name = "super in the air", .slot = CMD_SUPER, .current = ACT_AIRBORNE, .ready = {50}, .y = HIGH,
     .gauge = 3000},
};
// clang-format on

class PimCommandTest : public ::testing::TestWithParam<CheckCase> {};

// Rows come in threshold pairs: the gauge specials are given 1000 and their short row 999, the
// super 3000 and its short row 2999, so each gauge limit is pinned from both sides.
TEST_P(PimCommandTest, ProposesAsItsRowsAndKeysSay) {
    ExpectCheck(ROSTER_PIM, PimCommandHook, GetParam());
}

// CaseName{} is passed as gtest's name generator, so each instance is named from its row.
INSTANTIATE_TEST_SUITE_P(Pim, PimCommandTest, ::testing::ValuesIn(COMMAND_CASES), CaseName{});

// The whole walk: slot 17 comes before slot 16, so the gauge decides between 99 and 97.
TEST(PimCommandWalkTest, TheGaugeDecidesBetweenTheGaugeAndTheHeavyStrike) {
    // Command 8 is the one the "236 C" row readies; at 999 gauge the walk must settle on 97 and at
    // 1000 on 99.
    for (const auto& [gauge, expected] : {std::pair<uint16_t, int32_t>{999, 97}, {1000, 99}}) {
        // Each pass starts from ResetPims, so the first pass's request cannot show up in the
        // second.
        ResetPims();
        Fighter* f = &g_battle.fighters[0];
        f->superGauge = gauge;
        // No keys are held or pressed, so only the ready flag on command 8 can lead to a move.
        SetInput(f, {});
        f->commands[8].ready = 1;
        // The whole walk runs here, and its outcome is read from action.requestA.
        SelectCommandMove(&g_battle, f);
        EXPECT_EQ(f->action.requestA, expected) << "gauge " << gauge;
        EXPECT_FALSE(Failed());
    }
}

// A wall-dive choice closes every slot, so nothing lower in the walk is taken that frame.
TEST(PimCommandWalkTest, ADiveChoiceClosesTheWindow) {
    // Pim in ACT_SPECIAL2_LIGHT, in the air at y 6000, with B pressed, is the state in which the
    // dive choice is taken.
    ResetPims();
    Fighter* f = &g_battle.fighters[0];
    f->action.current = ACT_SPECIAL2_LIGHT;
    f->airborne = 1;
    f->y = 6000;
    SetInput(f, {}, {KEY_B});
    SelectCommandMove(&g_battle, f);
    // Variant 2 shows the choice was taken; both requests stay 0 and each cancel-window slot reads
    // 0.
    EXPECT_EQ(f->action.variant, 2);
    EXPECT_EQ(f->action.requestA, 0);
    EXPECT_EQ(f->action.requestB, 0);
    for (uint8_t slot : f->cancelWindow.slots) EXPECT_EQ(slot, 0);
}

// One case for PimSpecialCommand: the running action, the charged frame count placed in locals[0],
// the keys held, and the variant expected after, 1 for a release, 2 for a cancel, 0 for neither.
struct ChargeCase {
    int32_t action;
    int32_t frames;
    // An empty list means every button is let go.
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
    // For ACT_SPECIAL1_LIGHT, 7 frames with A still held gives 0, and A with B gives 0 at 18
    // frames and 2 at 19; for the heavy, A held still releases at 7 while B alone held for 30
    // frames does not, so the button that keeps the charge differs between the two.
    for (const ChargeCase& c : CHARGE_CASES) {
        ResetPims();
        Fighter* f = &g_battle.fighters[0];
        f->action.current = c.action;
        // The charged frame count is written straight into locals[0], where the command reads it.
        f->action.locals[0] = c.frames;
        SetInput(f, c.held);
        CommandProposal proposal{};
        // The special slot's command is called directly, outside the walk, with a zeroed proposal.
        PimSpecialCommand(f, &proposal);
        EXPECT_EQ(f->action.variant, c.variant) << c.action << " after " << c.frames;
        // A release or a cancel changes the running action's variant and proposes no new action,
        // so the flags stay 0.
        EXPECT_EQ(proposal.flags, 0);
    }
}

}  // namespace
}  // namespace pimtest
