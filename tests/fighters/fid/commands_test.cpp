// Fid's command checks through its hook, on bare records: the chains into the command normals,
// the air specials and the super with its chosen ending.
#include <gtest/gtest.h>

#include "fighters/fid/fid_test.h"
#include "support/command_check.h"

namespace fidtest {
namespace {

// Side 1 faces right: KEY_RIGHT is forward.
// clang-format off
const CheckCase CASES[] = {
    {.name = "air forward A dives", .slot = CMD_EXTRA_2, .current = ACT_AIRBORNE, .held = {KEY_RIGHT},
     .pressed = {KEY_A}, .y = 6000, .actionB = 90, .flags = 1},
    {.name = "no dive without stock", .slot = CMD_EXTRA_2, .current = ACT_AIRBORNE, .held = {KEY_RIGHT},
     .pressed = {KEY_A}, .y = 6000, .stocks = {{1, 0, 0, 1}}},
    {.name = "no dive with down", .slot = CMD_EXTRA_2, .current = ACT_AIRBORNE, .held = {KEY_RIGHT, KEY_DOWN},
     .pressed = {KEY_A}, .y = 6000},
    {.name = "another dive from the dive", .slot = CMD_EXTRA_2, .current = ACT_COMMAND_NORMAL_2,
     .held = {KEY_RIGHT}, .pressed = {KEY_A}, .y = 6000, .actionB = 90, .flags = 1},
    {.name = "B during standing B", .slot = CMD_EXTRA_1, .current = ACT_STAND_B, .pressed = {KEY_B},
     .actionA = 89, .flags = 13},
    {.name = "B during standing A", .slot = CMD_EXTRA_1, .current = ACT_STAND_A, .pressed = {KEY_B}},
    {.name = "B during air B", .slot = CMD_EXTRA_3, .current = ACT_AIR_B, .pressed = {KEY_B}, .y = 6000,
     .actionB = 91, .flags = 1},
    {.name = "B during air A", .slot = CMD_EXTRA_3, .current = ACT_AIR_A, .pressed = {KEY_B}, .y = 6000},
    {.name = "slot 11 proposes nothing", .slot = CMD_EXTRA_4, .current = ACT_AIR_B, .held = {KEY_DOWN},
     .pressed = {KEY_B}, .y = 6000},
    {.name = "air 236C with 1000", .slot = CMD_GAUGE_SPECIAL, .current = ACT_AIRBORNE, .ready = {8},
     .y = 6000, .gauge = 1000, .actionA = 99, .flags = 11, .consumed = {8}},
    {.name = "air 236C with 999", .slot = CMD_GAUGE_SPECIAL, .current = ACT_AIRBORNE, .ready = {8}, .y = 6000,
     .gauge = 999},
    {.name = "air 236C as the heavy", .slot = CMD_SPECIAL, .current = ACT_AIRBORNE, .ready = {8}, .y = 6000,
     .gauge = 999, .actionA = 97, .flags = 11, .consumed = {8}},
    {.name = "air 236A during it, 236B", .slot = CMD_SPECIAL, .current = ACT_SPECIAL1_LIGHT, .ready = {6, 7},
     .y = 6000, .actionA = 97, .flags = 11, .consumed = {7}},
    {.name = "air 623A", .slot = CMD_SPECIAL, .current = ACT_AIRBORNE, .ready = {13}, .y = 6000},
    {.name = "air 236A too low", .slot = CMD_SPECIAL, .current = ACT_AIRBORNE, .ready = {6}, .y = 7280},
    {.name = "ground 623C with 1000", .slot = CMD_GAUGE_SPECIAL, .ready = {15}, .gauge = 1000, .actionA = 105,
     .flags = 13, .consumed = {15}},
    {.name = "super", .slot = CMD_SUPER, .ready = {48}, .gauge = 3000, .actionA = 113, .flags = 11,
     .consumed = {48}},
    {.name = "super high in the air", .slot = CMD_SUPER, .current = ACT_AIRBORNE, .ready = {48}, .y = -20000,
     .gauge = 3000, .actionA = 113, .flags = 11, .consumed = {48}},
    {.name = "no air super without stock", .slot = CMD_SUPER, .current = ACT_AIRBORNE, .ready = {48},
     .y = 6000, .stocks = {{1, 0, 1, 0}}, .gauge = 3000},
    {.name = "super short of gauge", .slot = CMD_SUPER, .ready = {48}, .gauge = 2999},
};
// clang-format on

class FidCommandTest : public ::testing::TestWithParam<CheckCase> {};

// Each CASES row goes, with fid's roster id and FidCommandHook, to ExpectCheck; the rows pin the
// edges of each cost, e.g. the air gauge special proposes 99 at 1000 gauge but not at 999, where
// its heavy version (97) still comes through the CMD_SPECIAL slot, and the super proposes at 3000
// but not at 2999.
TEST_P(FidCommandTest, ProposesAsItsRowsAndKeysSay) {
    ExpectCheck(ROSTER_FID, FidCommandHook, GetParam());
}

// CaseName{} is the name generator, so each instance is reported under its row rather than a bare
// index.
INSTANTIATE_TEST_SUITE_P(Fid, FidCommandTest, ::testing::ValuesIn(CASES), CaseName{});

// During the super its check proposes nothing: the first of A, B and C pressed sets the ending
// in the reaction block and closes the window.
TEST(FidSuperCommandTest, ABOrCChoosesTheEndingAndClosesTheWindow) {
    // Pairs the keys pressed on the checked frame with the ending the hook is expected to write
    // into knockbackX.
    struct Case {
        std::initializer_list<int> pressed;
        int32_t ending;
    };
    // The four cases fix the precedence: A wins over B and C (ending 1), B over C (2), C alone
    // gives 3, and no button leaves 0.
    for (const Case& c :
         {Case{{KEY_A, KEY_B, KEY_C}, 1}, Case{{KEY_B, KEY_C}, 2}, Case{{KEY_C}, 3}, Case{{}, 0}}) {
        // Reset per case so a window closed or an ending written by the previous case cannot carry
        // into the next.
        ResetFids();
        Fighter* f = &g_battle.fighters[0];
        f->superGauge = 3000;
        f->action.current = ACT_SUPER;
        // Cleared first so the no-button case can show 0 only if the hook wrote nothing.
        f->knockbackX = 0;
        // Nothing held, only the case's keys pressed, so the ending depends on presses alone.
        SetInput(f, {}, c.pressed);
        // Command 48 is the one the super rows ready; readying it here means a proposal would be
        // possible, so a zero flags result shows the hook declines during ACT_SUPER rather than
        // lacking input.
        f->commands[48].ready = 1;
        CommandProposal proposal{};
        FidCommandHook(&g_battle, f, CMD_SUPER, &proposal);
        EXPECT_EQ(proposal.flags, 0);
        EXPECT_EQ(f->knockbackX, c.ending);
        // The move slot is expected open only when no ending was chosen; any pressed A, B or C
        // leaves it at 0.
        EXPECT_EQ(f->cancelWindow.slots[CMD_MOVE], c.ending == 0 ? 1 : 0);
    }
}

}  // namespace
}  // namespace fidtest
