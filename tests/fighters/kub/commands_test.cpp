// kub's command checks (slots 8-10, 15-18), the walk's precedence between them, and what an ally
// still out blocks.
#include <gtest/gtest.h>

#include <utility>

#include "battle/engine.h"
#include "fighters/kub/kub_test.h"
#include "support/command_check.h"

namespace kubtest {
namespace {

// Rows whose current action is ACT_AIRBORNE pair it with this y, so the checks see a fighter that
// is both in its air action and off the floor; rows that leave y unset are the grounded cases.
constexpr int16_t HIGH = 6000;  // in the air
// KubObjectOut's byte set: an ally is out.
const std::pair<int, uint8_t> ALLY_OUT = {0, 1};

// clang-format off
const CheckCase COMMAND_CASES[] = {
    {.name = "forward B", .slot = CMD_EXTRA_1, .held = {KEY_RIGHT}, .pressed = {KEY_B}, .actionA = 89,
     .flags = 13},
    {.name = "up-forward B", .slot = CMD_EXTRA_1, .held = {KEY_RIGHT, KEY_UP}, .pressed = {KEY_B}},
    {.name = "forward B in the air", .slot = CMD_EXTRA_1, .current = ACT_AIRBORNE, .held = {KEY_RIGHT},
     .pressed = {KEY_B}, .y = HIGH},
    {.name = "down-forward B", .slot = CMD_EXTRA_2, .held = {KEY_RIGHT, KEY_DOWN}, .pressed = {KEY_B},
     .actionA = 90, .flags = 13},
    {.name = "down-forward B takes no forward B", .slot = CMD_EXTRA_1, .held = {KEY_RIGHT, KEY_DOWN},
     .pressed = {KEY_B}},
    {.name = "air down C", .slot = CMD_EXTRA_3, .current = ACT_AIRBORNE, .held = {KEY_DOWN},
     .pressed = {KEY_C}, .y = HIGH, .actionA = 91, .flags = 1},
    {.name = "air down-forward C", .slot = CMD_EXTRA_3, .current = ACT_AIRBORNE,
     .held = {KEY_DOWN, KEY_RIGHT}, .pressed = {KEY_C}, .y = HIGH},
    {.name = "ground down C", .slot = CMD_EXTRA_3, .held = {KEY_DOWN}, .pressed = {KEY_C}},
    {.name = "D special", .slot = CMD_D_SPECIAL, .pressed = {KEY_D}, .actionA = 117, .flags = 11},
    {.name = "D special during 117", .slot = CMD_D_SPECIAL, .current = ACT_D_SPECIAL, .pressed = {KEY_D}},
    {.name = "D special with an ally out", .slot = CMD_D_SPECIAL, .pressed = {KEY_D}, .charVars = {ALLY_OUT}},
    {.name = "D special with a direction", .slot = CMD_D_SPECIAL, .held = {KEY_LEFT}, .pressed = {KEY_D}},
    {.name = "D special in the air", .slot = CMD_D_SPECIAL, .current = ACT_AIRBORNE, .pressed = {KEY_D},
     .y = HIGH},
    {.name = "623 A", .slot = CMD_SPECIAL, .ready = {13}, .actionA = 101, .flags = 13, .consumed = {13}},
    {.name = "623 B", .slot = CMD_SPECIAL, .ready = {14}, .actionA = 103, .flags = 13, .consumed = {14}},
    {.name = "623 C", .slot = CMD_SPECIAL, .ready = {15}, .actionA = 103, .flags = 13, .consumed = {15}},
    {.name = "236 A", .slot = CMD_SPECIAL, .ready = {6}, .actionA = 95, .flags = 13, .consumed = {6}},
    {.name = "236 B", .slot = CMD_SPECIAL, .ready = {7}, .actionA = 97, .flags = 13, .consumed = {7}},
    {.name = "236 C", .slot = CMD_SPECIAL, .ready = {8}, .actionA = 97, .flags = 13, .consumed = {8}},
    {.name = "214 A", .slot = CMD_SPECIAL, .ready = {9}, .actionA = 107, .flags = 13, .consumed = {9}},
    {.name = "214 C", .slot = CMD_SPECIAL, .ready = {11}, .actionA = 109, .flags = 13, .consumed = {11}},
    {.name = "623 A before 236 A", .slot = CMD_SPECIAL, .ready = {6, 13}, .actionA = 101, .flags = 13,
     .consumed = {13}},
    {.name = "236 A with an ally out", .slot = CMD_SPECIAL, .ready = {6}, .charVars = {ALLY_OUT}},
    {.name = "236 C with an ally out", .slot = CMD_SPECIAL, .ready = {8}, .charVars = {ALLY_OUT}},
    {.name = "623 A with an ally out", .slot = CMD_SPECIAL, .ready = {13}, .charVars = {ALLY_OUT},
     .actionA = 101, .flags = 13, .consumed = {13}},
    {.name = "214 B past 236 B with an ally out", .slot = CMD_SPECIAL, .ready = {7, 10},
     .charVars = {ALLY_OUT}, .actionA = 109, .flags = 13, .consumed = {10}},
    {.name = "air 623 A", .slot = CMD_SPECIAL, .current = ACT_AIRBORNE, .ready = {13}, .y = HIGH},
    {.name = "gauge 623 C", .slot = CMD_GAUGE_SPECIAL, .ready = {15}, .gauge = 1000, .actionA = 105,
     .flags = 13, .consumed = {15}},
    {.name = "gauge 623 C short of gauge", .slot = CMD_GAUGE_SPECIAL, .ready = {15}, .gauge = 999},
    {.name = "gauge 623 C during 105", .slot = CMD_GAUGE_SPECIAL, .current = ACT_SPECIAL2_GAUGE,
     .ready = {15}, .gauge = 2000},
    {.name = "gauge 236 C", .slot = CMD_GAUGE_SPECIAL, .ready = {8}, .gauge = 1000, .actionA = 99,
     .flags = 13, .consumed = {8}},
    {.name = "gauge 236 C with an ally out", .slot = CMD_GAUGE_SPECIAL, .ready = {8}, .gauge = 1000,
     .charVars = {ALLY_OUT}},
    {.name = "gauge 214 C", .slot = CMD_GAUGE_SPECIAL, .ready = {11}, .gauge = 1000, .actionA = 111,
     .flags = 13, .consumed = {11}},
    {.name = "gauge 214 C in the air", .slot = CMD_GAUGE_SPECIAL, .current = ACT_AIRBORNE, .ready = {11},
     .y = HIGH, .gauge = 1000},
    {.name = "super", .slot = CMD_SUPER, .ready = {48}, .gauge = 3000, .actionA = 113, .flags = 13,
     .consumed = {48}},
    {.name = "super short of gauge", .slot = CMD_SUPER, .ready = {48}, .gauge = 2999},
    {.name = "super during the super", .slot = CMD_SUPER, .current = ACT_SUPER, .ready = {48}, .gauge = 3000},
    {.name = "super in the air", .slot = CMD_SUPER, .current = ACT_AIRBORNE, .ready = {48}, .y = HIGH,
     .gauge = 3000},
};
// clang-format on

class KubCommandTest : public ::testing::TestWithParam<CheckCase> {};

// Each row goes unchanged to ExpectCheck with kub's roster id and command hook, so a new case
// needs only a new row in COMMAND_CASES.
TEST_P(KubCommandTest, ProposesAsItsRowsAndKeysSay) {
    ExpectCheck(ROSTER_KUB, KubCommandHook, GetParam());
}

// Instantiates one test per row of COMMAND_CASES, each named by CaseName{}.
INSTANTIATE_TEST_SUITE_P(Kub, KubCommandTest, ::testing::ValuesIn(COMMAND_CASES), CaseName{});

// The whole walk: slot 17 comes before slot 16, so the gauge decides between 105 and 103.
TEST(KubCommandWalkTest, TheGaugeDecidesBetweenTheGaugeAndTheHeavyRush) {
    // The 1000 boundary matches the "gauge 623 C" rows: 999 falls through to slot 16's heavy rush
    // (103), while 1000 lets slot 17 take it first (105).
    for (const auto& [gauge, expected] : {std::pair<uint16_t, int32_t>{999, 103}, {1000, 105}}) {
        ResetKubs();
        Fighter* f = &g_battle.fighters[0];
        f->superGauge = gauge;
        // No keys are held or pressed, so the readied motion row is the only input the walk can
        // act on.
        SetInput(f, {});
        // Row 15 is the motion both slot 16 and slot 17 accept (see the "623 C" and "gauge 623 C"
        // rows), so whichever slot the walk reaches first decides the request.
        f->commands[15].ready = 1;
        SelectCommandMove(&g_battle, f);
        EXPECT_EQ(f->action.requestA, expected) << "gauge " << gauge;
        // Neither the walk nor a hook may report an error on the way.
        EXPECT_FALSE(Failed());
    }
}

// With an ally out the 236 motions and D give nothing at all, though every slot is open.
TEST(KubCommandWalkTest, AnAllyOutLeavesThe236FamilyAndDWithNothing) {
    // Rows 6, 7 and 8 are the 236 A, B and C motions. -1 marks the unused half of each pair: a row
    // case presses nothing, and the last case readies no row and presses D.
    for (const auto& [row, pressed] : {std::pair<int, int>{6, -1}, {7, -1}, {8, -1}, {-1, KEY_D}}) {
        ResetKubs();
        Fighter* f = &g_battle.fighters[0];
        // At 3000 every gauge slot, the super included, is affordable, so a lack of gauge cannot
        // explain the empty result.
        f->superGauge = 3000;
        // The same byte that ALLY_OUT sets in the table rows.
        KubObjectOut(f) = 1;
        if (pressed >= 0) {
            SetInput(f, {}, {pressed});
        } else {
            SetInput(f, {});
            f->commands[row].ready = 1;
        }
        SelectCommandMove(&g_battle, f);
        // Both requests must stay 0, so no later slot in the walk may step in once the ally blocks
        // these.
        EXPECT_EQ(f->action.requestA, 0) << "row " << row;
        EXPECT_EQ(f->action.requestB, 0) << "row " << row;
    }
}

// 91 is a request A, spends every stock and so leaves nothing to follow it in the air.
TEST(KubCommandWalkTest, TheAirDownCEmptiesTheStocks) {
    ResetKubs();
    Fighter* f = &g_battle.fighters[0];
    // Builds a fighter in mid-jump by hand: airborne flag, above the floor, in ACT_AIRBORNE, with
    // a ballistic motion.
    f->airborne = 1;
    f->y = 5000;
    f->action.current = ACT_AIRBORNE;
    f->motion = MotionRecord{0, 10, 0, 6, 0, MOTION_BALLISTIC};  // the jump's flight
    // One stock each in slots 0 and 2, so the check below can see both being emptied by the move.
    f->stocks[0] = 1;
    f->stocks[2] = 1;
    SetInput(f, {KEY_DOWN}, {KEY_C});
    SelectCommandMove(&g_battle, f);
    // ASSERT stops here if the walk picked anything else, since the steps below only mean
    // something once 91 has been requested.
    ASSERT_EQ(f->action.requestA, ACT_COMMAND_NORMAL_3);
    // Promotes the request to the current action, then clears the declarations before exactly one
    // frame of the run hook.
    StartRequestedAction(&g_battle);
    ResetDeclarations();
    KubActionRunHook(&g_battle, f);
    // Walks the whole stocks array, so any stock slot added later must also be emptied by 91.
    for (uint8_t stock : f->stocks) EXPECT_EQ(stock, 0);
    // The move keeps the jump's ballistic flight rather than replacing the motion.
    EXPECT_EQ(f->motion.kind, MOTION_BALLISTIC);
    EXPECT_FALSE(Failed());
}

// One row of the start-hook check: the action started and the variant the hook must leave in
// action.variant.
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
        // The variant is preset to 9, so the rows that expect 9 (113, 117 and 75) pass only if the
        // hook leaves the variant untouched for those actions.
        f->action.variant = 9;
        f->action.current = c.action;
        // Called directly on bare records, without the request path that StartRequestedAction
        // would take.
        KubActionStartHook(&g_battle, f, &f->action);
        // The action id is printed so a failing row can be found in VARIANTS.
        EXPECT_EQ(f->action.variant, c.variant) << "action " << c.action;
        EXPECT_FALSE(Failed());
    }
}

}  // namespace
}  // namespace kubtest
