// jem's command checks (slots 15-18): circles before motions, the gauge versions, the charge
// strike's release, the D special's follow-up and the super's stage inputs.
#include <gtest/gtest.h>

#include <vector>

#include "battle/engine.h"
#include "fighters/jem/jem_test.h"
#include "support/command_check.h"

namespace jemtest {
namespace {

using rig::PrintTo;

// Rows pairing this height with ACT_AIRBORNE give no .actionA, so they expect the grounded
// special, gauge special or super to propose nothing in the air.
constexpr int16_t HIGH = 6000;  // in the air

// clang-format off
const CheckCase COMMAND_CASES[] = {
    {.name = "D special", .slot = CMD_D_SPECIAL, .pressed = {KEY_D}, .actionA = 117, .flags = 11},
    {.name = "D special with a direction", .slot = CMD_D_SPECIAL, .held = {KEY_DOWN}, .pressed = {KEY_D}},
    {.name = "D special in the air", .slot = CMD_D_SPECIAL, .current = ACT_AIRBORNE, .pressed = {KEY_D},
     .y = HIGH},
    {.name = "D during 117", .slot = CMD_D_SPECIAL, .current = ACT_D_SPECIAL, .pressed = {KEY_D},
     .actionB = 118, .flags = 3},
    {.name = "circle A", .slot = CMD_SPECIAL, .ready = {24}, .actionA = 107, .flags = 13, .consumed = {24}},
    {.name = "circle A and 623 A", .slot = CMD_SPECIAL, .ready = {13, 28}, .actionA = 107, .flags = 13,
     .consumed = {28}},
    {.name = "circle B", .slot = CMD_SPECIAL, .ready = {29}, .actionA = 109, .flags = 13, .consumed = {29}},
    {.name = "circle C", .slot = CMD_SPECIAL, .ready = {44}, .actionA = 109, .flags = 13, .consumed = {44}},
    {.name = "623 A", .slot = CMD_SPECIAL, .ready = {13}, .actionA = 101, .flags = 13, .consumed = {13}},
    {.name = "623 C", .slot = CMD_SPECIAL, .ready = {15}, .actionA = 103, .flags = 13, .consumed = {15}},
    {.name = "623 B before 236 A", .slot = CMD_SPECIAL, .ready = {6, 14}, .actionA = 103, .flags = 13,
     .consumed = {14}},
    {.name = "236 A", .slot = CMD_SPECIAL, .ready = {6}, .actionA = 95, .flags = 13, .consumed = {6}},
    {.name = "236 C", .slot = CMD_SPECIAL, .ready = {8}, .actionA = 97, .flags = 13, .consumed = {8}},
    {.name = "236 A in the air", .slot = CMD_SPECIAL, .current = ACT_AIRBORNE, .ready = {6}, .y = HIGH},
    {.name = "gauge circle C", .slot = CMD_GAUGE_SPECIAL, .ready = {40}, .gauge = 1000, .actionA = 111,
     .flags = 13, .consumed = {40}},
    {.name = "gauge circle C short of gauge", .slot = CMD_GAUGE_SPECIAL, .ready = {40}, .gauge = 999},
    {.name = "gauge circle C during 111", .slot = CMD_GAUGE_SPECIAL, .current = ACT_SPECIAL3_GAUGE,
     .ready = {40, 15, 8}, .gauge = 1000, .actionA = 105, .flags = 13, .consumed = {15}},
    {.name = "gauge 236 C during 111", .slot = CMD_GAUGE_SPECIAL, .current = ACT_SPECIAL3_GAUGE,
     .ready = {37, 8}, .gauge = 1000, .actionA = 99, .flags = 13, .consumed = {8}},
    {.name = "gauge 623 C", .slot = CMD_GAUGE_SPECIAL, .ready = {15}, .gauge = 1000, .actionA = 105,
     .flags = 13, .consumed = {15}},
    {.name = "gauge 236 C", .slot = CMD_GAUGE_SPECIAL, .ready = {8}, .gauge = 1000, .actionA = 99,
     .flags = 13, .consumed = {8}},
    {.name = "gauge 236 C in the air", .slot = CMD_GAUGE_SPECIAL, .current = ACT_AIRBORNE, .ready = {8},
     .y = HIGH, .gauge = 1000},
    {.name = "super", .slot = CMD_SUPER, .ready = {50}, .gauge = 3000, .actionA = 113, .flags = 13,
     .consumed = {50}},
    {.name = "super short of gauge", .slot = CMD_SUPER, .ready = {50}, .gauge = 2999},
    {.name = "super in the air", .slot = CMD_SUPER, .current = ACT_AIRBORNE, .ready = {50}, .y = HIGH,
     .gauge = 3000},
};
// clang-format on

class JemCommandTest : public ::testing::TestWithParam<CheckCase> {};

// Each row prepares jem from its fields and runs JemCommandHook on its slot; rows with several
// ready rows check which one wins, e.g. "circle A and 623 A" readies 13 and 28, expects 107 and
// consumes only 28.
TEST_P(JemCommandTest, ProposesAsItsRowsAndKeysSay) {
    ExpectCheck(ROSTER_JEM, JemCommandHook, GetParam());
}

INSTANTIATE_TEST_SUITE_P(Jem, JemCommandTest, ::testing::ValuesIn(COMMAND_CASES), CaseName{});

// The whole walk: slot 17 comes before slot 16, so the gauge decides between the C versions.
TEST(JemCommandWalkTest, TheGaugeDecidesTheCVersions) {
    // row is the command row readied; below is the request A expected at 999 gauge, with the one
    // expected at 1000.
    struct WalkCase {
        int row;
        int32_t below;
        int32_t with;
    };
    // Rows 40, 15 and 8 are circle C, 623 C and 236 C; the below values match the slot 16 rows of
    // the table above and the with values the gauge rows.
    for (const WalkCase& c : {WalkCase{40, 109, 111}, {15, 103, 105}, {8, 97, 99}}) {
        // 999 against 1000 brackets the gauge versions' cost: one point short falls back to the
        // plain C special.
        for (const auto& [gauge, expected] : {std::pair<uint16_t, int32_t>{999, c.below}, {1000, c.with}}) {
            ResetJems();
            Fighter* f = &g_battle.fighters[0];
            f->superGauge = gauge;
            SetInput(f, {});
            // Only this row is readied and no key is held, so the selection walk alone decides
            // which slot proposes first.
            f->commands[c.row].ready = 1;
            SelectCommandMove(&g_battle, f);
            EXPECT_EQ(f->action.requestA, expected) << "row " << c.row << " gauge " << gauge;
            EXPECT_FALSE(Failed());
        }
    }
}

// The charge lets go on the first frame its counter is above 5 with C released, not before.
TEST(JemChargeCommandTest, TheReleaseWaitsForTheSixthChargedFrame) {
    // The counter at 5 never releases; at 6 it releases only with C up, and holding C keeps it
    // charging even at 200.
    for (const auto& [charged, held, released] : {std::tuple<int32_t, bool, bool>{5, false, false},
                                                  {6, false, true},
                                                  {6, true, false},
                                                  {200, true, false}}) {
        Fighter* f = PrepareForCheck(ROSTER_JEM, false, 0, ACT_SPECIAL1_GAUGE, {}, {}, {});
        // locals[0] is the charge counter the command reads.
        f->action.locals[0] = charged;
        SetInput(f, held ? std::initializer_list<int>{KEY_C} : std::initializer_list<int>{});
        CommandProposal proposal{};
        JemGaugeSpecialCommand(f, &proposal);
        // The release shows as variant 1 on the running action, not as a proposal, so actionA
        // stays 0.
        EXPECT_EQ(f->action.variant, released ? 1 : 0) << "charged " << charged << " held " << held;
        EXPECT_EQ(proposal.actionA, 0);
    }
}

using JemCommandMatch = JemMatch;

// D in step 1 of the heal gives the follow-up, which goes on from the heal's step and tick; D later
// gives nothing.
TEST_F(JemCommandMatch, DInTheHealsSecondStepCutsItShort) {
    // D read after 7 frames falls in step 1 and brings the follow-up; after 12 frames it is
    // ignored.
    for (const auto& [pressAfter, follows] : {std::pair<int, bool>{7, true}, {12, false}}) {
        Place(0, 5000);
        Place(1, 9000);
        Start(0, ACT_D_SPECIAL);
        harness::RunFrames(pressAfter);
        // The test reads the heal's step from knockbackY and its tick from knockbackX, taken
        // before the press frame runs.
        const int32_t step = P1().knockbackY;
        const int32_t tick = P1().knockbackX;
        harness::SetKeys(0, {KEY_D});
        harness::RunFrames(1);
        harness::SetKeys(0, {});
        if (follows) {
            ASSERT_EQ(P1().action.current, ACT_D_SPECIAL_FOLLOW);
            EXPECT_EQ(step, 1);
            // Five ticks a step: the follow-up resumes one frame past the heal's position, e.g.
            // step 1 tick 1 is 6, so it resumes at 7.
            EXPECT_EQ(P1().knockbackY * 5 + P1().knockbackX, step * 5 + tick + 1);
            // The follow-up ends 15 frames into the shared count; resuming at 7 would leave 8
            // frames.
            EXPECT_EQ(FramesIn(0, ACT_D_SPECIAL_FOLLOW, 40), 15 - (step * 5 + tick + 1));
        } else {
            EXPECT_EQ(P1().action.current, ACT_D_SPECIAL);
        }
        // Running the rest out lets the next pass start from a settled match.
        harness::RunFrames(120);
        ASSERT_FALSE(Fatal());
    }
}

// ---- the super's stage inputs -----------------------------------------------------------------------

struct StageCase {
    const char* name;
    // The super's stage is held in action.variant.
    int32_t stage;
    std::initializer_list<int> held;
    std::initializer_list<int> pressed;
    // A ready command row set before the check, for stages that take a motion instead of a button.
    int row;  // a recognised row, or -1
    bool advances;
};

// Each stage takes one exact input: an extra button or direction holds it, e.g. stage 8 wants
// forward C, and down-forward C or plain C do nothing; stage 10 wants row 47 with no button, and
// stage 11 takes nothing.
const StageCase STAGE_CASES[] = {
    {"stage 0 A", 0, {}, {KEY_A}, -1, true},
    {"stage 0 A with a direction", 0, {KEY_RIGHT}, {KEY_A}, -1, false},
    {"stage 1 A and B", 1, {}, {KEY_A, KEY_B}, -1, false},
    {"stage 2 B", 2, {}, {KEY_B}, -1, true},
    {"stage 3 A", 3, {}, {KEY_A}, -1, false},
    {"stage 4 C", 4, {}, {KEY_C}, -1, true},
    {"stage 7 C and B", 7, {}, {KEY_B, KEY_C}, -1, false},
    {"stage 8 forward C", 8, {KEY_RIGHT}, {KEY_C}, -1, true},
    {"stage 8 down-forward C", 8, {KEY_RIGHT, KEY_DOWN}, {KEY_C}, -1, false},
    {"stage 8 C", 8, {}, {KEY_C}, -1, false},
    {"stage 9 up C", 9, {KEY_UP}, {KEY_C}, -1, true},
    {"stage 9 up-forward C", 9, {KEY_UP, KEY_RIGHT}, {KEY_C}, -1, false},
    {"stage 9 up-back C", 9, {KEY_UP, KEY_LEFT}, {KEY_C}, -1, false},
    {"stage 10 row 47", 10, {}, {}, 47, true},
    {"stage 10 C", 10, {}, {KEY_C}, -1, false},
    {"stage 10 row 47 with A", 10, {}, {KEY_A}, 47, false},
    {"stage 11 row 47", 11, {}, {}, 47, false},
};

class JemStageInputTest : public ::testing::TestWithParam<StageCase> {};

TEST_P(JemStageInputTest, AdvancesOnItsStagesInputOnly) {
    const StageCase& c = GetParam();
    Fighter* f = PrepareForCheck(ROSTER_JEM, false, 0, ACT_SUPER, c.held, c.pressed, {});
    if (c.row >= 0) f->commands[c.row].ready = 1;
    // Step 3, tick 1 and an open window are set so an advance visibly clears all three.
    f->action.variant = c.stage;
    f->action.step = 3;
    f->action.tick = 1;
    f->cancelWindow.slots[CMD_SUPER] = 1;
    CommandProposal proposal{};
    JemSuperCommand(f, &proposal);
    EXPECT_EQ(f->action.variant, c.advances ? c.stage + 1 : c.stage);
    if (c.advances) {
        EXPECT_EQ(f->action.step, 0);
        EXPECT_EQ(f->action.tick, 0);
        EXPECT_EQ(f->cancelWindow.slots[CMD_SUPER], 0);
    }
    // A stage input never proposes a new action.
    EXPECT_EQ(proposal.actionA, 0);
    EXPECT_FALSE(Failed());
}

INSTANTIATE_TEST_SUITE_P(Jem, JemStageInputTest, ::testing::ValuesIn(STAGE_CASES), CaseName{});

// On the real pipeline a stage's input counts only inside the window its active steps open:
// pressed on the frame after the first frame that opened it, A leads on to stage 1; pressed a
// frame earlier, or after the window has closed, it does nothing.
TEST_F(JemCommandMatch, AStagesInputCountsOnlyInsideItsWindow) {
    // 3000 gauge is the super's cost in the table above.
    const auto startSuper = [this] {
        Place(0, 2000);
        Place(1, 9000);
        P1().superGauge = 3000;
        Start(0, ACT_SUPER);
    };
    startSuper();
    harness::RunFrames(1);
    ASSERT_EQ(P1().action.current, ACT_SUPER);
    std::vector<int> open;
    int frame = 1;
    // Records each frame on which the super slot's window is open, counting from the first frame
    // run at 440.
    RunWhile([this] { return P1().action.current == ACT_SUPER; },
             [&](int) {
                 ++frame;
                 // The closing frame opens slots 0 to 18 for the stand that follows.
                 const bool closing = P1().action.requestA != 0 || P1().action.current != ACT_SUPER;
                 if (P1().cancelWindow.slots[CMD_SUPER] > 0 && !closing) open.push_back(frame);
             },
             300);
    ASSERT_FALSE(open.empty());
    EXPECT_EQ(open.back() - open.front() + 1, static_cast<int>(open.size()));  // one window
    // The window comes from stage 0's step 9 and lasts five frames.
    EXPECT_EQ(open.size(), 5u);                                                // stage 0's step 9
    // Lets the super finish before the probes start a fresh one.
    harness::RunFrames(100);
    // Probes the frame before the window, its first, its last and the frame after it.
    for (const auto& [after, advances] : {std::pair<int, bool>{open.front() - 1, false},
                                          {open.front(), true},
                                          {open.back(), true},
                                          {open.back() + 1, false}}) {
        startSuper();
        // Running after frames first makes A land on frame after + 1.
        harness::RunFrames(after);
        harness::SetKeys(0, {KEY_A});
        harness::RunFrames(1);
        harness::SetKeys(0, {});
        // Variant 1 means stage 0 took the A and the super moved on to stage 1.
        EXPECT_EQ(P1().action.variant, advances ? 1 : 0) << "after frame " << after;
        harness::RunFrames(200);
        ASSERT_FALSE(Fatal());
    }
}

}  // namespace
}  // namespace jemtest
