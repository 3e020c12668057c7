// Slot 16 of zor and wep: the specials by motion and button, their air versions, and inside the
// chain of 101 and 103 the next phase, kept in Fighter.knockbackX and never a proposal.
#include <gtest/gtest.h>

#include <algorithm>

#include "fighters/zor/zor_test.h"
#include "fighters/zor_wep/zor_wep_specials.h"

namespace zortest {
namespace {

using rig::PrintTo;

// Air cases use this height to sit well above the cutoff that "air 421 A" (7279, accepted) and
// "air too low" (7280, refused) pin down.
constexpr int16_t HIGH = 6000;

// Each case sets up a fighter, marks command rows ready, runs the slot-16 hook once with
// CMD_SPECIAL, then checks the proposal, the phase written to knockbackX and which rows are still
// ready.
struct SpecialCase {
    const char* name;
    int16_t y;  // 7599 on the ground, else airborne
    int32_t current;
    int32_t variant;
    // Rows marked ready before the hook runs; every other row stays unready after ResetSides.
    std::initializer_list<int> rows;
    int32_t actionA;
    int32_t flags;
    int32_t nextPhase;  // Fighter.knockbackX afterwards; it starts at -1
    // Rows expected still ready afterwards: the hook clears only the row it acts on. In "236
    // before 214", rows 9 and 6 go in, row 6 is used for 101, and row 9 is left.
    std::initializer_list<int> rowsLeft;
    // Copied into stocks[3]; only "air without the special stock" sets 0, and that case gets no
    // proposal.
    uint8_t specialStock = 1;
};

// Ground proposals carry flags 13 and air ones 11. When current is 101 or 103, the proposal stays
// empty and only knockbackX changes. Variant 0 maps motions to phases, with 33 taking precedence
// over 6, 9 and 16, and 16 over 9. Variants 1, 2, 4 and 5 accept only 236 A, as CHAIN_HOP_AGAIN;
// variants 3, 6 and 7 accept nothing and leave their rows ready.
const SpecialCase SPECIAL_CASES[] = {
    {"236 A", STAGE_FLOOR, ACT_STAND, 0, {6}, 101, 13, -1, {}},
    {"236 C is the heavy one", STAGE_FLOOR, ACT_STAND, 0, {8}, 103, 13, -1, {}},
    {"236 before 214", STAGE_FLOOR, ACT_STAND, 0, {9, 6}, 101, 13, -1, {9}},
    {"421 before 214", STAGE_FLOOR, ACT_STAND, 0, {10, 17}, 109, 13, -1, {10}},
    {"214 C", STAGE_FLOOR, ACT_STAND, 0, {11}, 97, 13, -1, {}},
    {"air 236 B", HIGH, ACT_AIRBORNE, 0, {7}, 104, 11, -1, {}},
    {"air 421 A", 7279, ACT_AIRBORNE, 0, {16}, 108, 11, -1, {}},
    {"air 214 C", HIGH, ACT_AIR_A, 0, {11}, 98, 11, -1, {}},
    {"air too low", 7280, ACT_AIRBORNE, 0, {6}, 0, 0, -1, {6}},
    {"air without the special stock", HIGH, ACT_AIRBORNE, 0, {6}, 0, 0, -1, {6}, 0},
    // the chain: a phase, never a proposal
    {"slide, 236 A", STAGE_FLOOR, 101, 0, {6}, 0, 0, CHAIN_HOP, {}},
    {"slide, full circle B beats all", STAGE_FLOOR, 103, 0, {6, 9, 16, 33}, 0, 0, CHAIN_THROUGH, {6, 9, 16}},
    {"slide, 421 A", STAGE_FLOOR, 101, 0, {16}, 0, 0, CHAIN_OVERHEAD, {}},
    {"slide, 421 B", STAGE_FLOOR, 101, 0, {17}, 0, 0, CHAIN_THROUGH_OVERHEAD, {}},
    {"slide, 214 A", STAGE_FLOOR, 101, 0, {9}, 0, 0, CHAIN_LOW, {}},
    {"slide, 214 B", STAGE_FLOOR, 103, 0, {10}, 0, 0, CHAIN_THROUGH_LOW, {}},
    {"slide, 421 A before 214 A", STAGE_FLOOR, 101, 0, {9, 16}, 0, 0, CHAIN_OVERHEAD, {9}},
    {"slide, 214 C picks nothing", STAGE_FLOOR, 101, 0, {11}, 0, 0, -1, {11}},
    {"low launcher, 236 A", STAGE_FLOOR, 101, 1, {6}, 0, 0, CHAIN_HOP_AGAIN, {}},
    {"overhead launcher, 236 A", STAGE_FLOOR, 103, 2, {6}, 0, 0, CHAIN_HOP_AGAIN, {}},
    {"dash-through low, 236 A", STAGE_FLOOR, 101, 4, {6}, 0, 0, CHAIN_HOP_AGAIN, {}},
    {"dash-through overhead, 236 A", STAGE_FLOOR, 101, 5, {6}, 0, 0, CHAIN_HOP_AGAIN, {}},
    {"launcher, 421 A picks nothing", STAGE_FLOOR, 101, 1, {16, 29}, 0, 0, -1, {16, 29}},
    {"hop-back throw ends the chain", STAGE_FLOOR, 101, 3, {6}, 0, 0, -1, {6}},
    {"second hop-back throw too", STAGE_FLOOR, 103, 6, {6}, 0, 0, -1, {6}},
    {"dash-through too", STAGE_FLOOR, 101, 7, {6}, 0, 0, -1, {6}},
};

class ZorSpecialCommandTest : public ::testing::TestWithParam<SpecialCase> {};

TEST_P(ZorSpecialCommandTest, ProposesOrChoosesThePhase) {
    const SpecialCase& c = GetParam();
    // Zor's and wep's hooks must give identical results for every case.
    for (const auto& [character, hook] :
         {std::pair<int32_t, CommandHookFn>{ROSTER_ZOR, ZorCommandHook}, {ROSTER_WEP, WepCommandHook}}) {
        ResetSides(character);
        Fighter* f = &g_battle.fighters[0];
        f->airborne = c.y != STAGE_FLOOR ? 1 : 0;
        f->y = c.y;
        f->stocks[3] = c.specialStock;
        f->action.current = c.current;
        f->action.variant = c.variant;
        // Starting at -1 makes "picks nothing" visible as an unchanged -1.
        f->knockbackX = -1;
        for (int row : c.rows) f->commands[row].ready = 1;
        CommandProposal proposal{};
        hook(&g_battle, f, CMD_SPECIAL, &proposal);
        EXPECT_EQ(proposal.actionA, c.actionA) << "character " << character;
        EXPECT_EQ(proposal.actionB, 0) << "character " << character;
        EXPECT_EQ(proposal.flags, c.flags) << "character " << character;
        EXPECT_EQ(f->knockbackX, c.nextPhase) << "character " << character;
        // Scans every row, so a row cleared by mistake also fails the case.
        for (int row = 0; row < COMMAND_COUNT; ++row) {
            const bool left = std::find(c.rowsLeft.begin(), c.rowsLeft.end(), row) != c.rowsLeft.end();
            EXPECT_EQ(f->commands[row].ready, left ? 1 : 0) << "row " << row << ", character " << character;
        }
        EXPECT_FALSE(Failed()) << "character " << character;
    }
}

INSTANTIATE_TEST_SUITE_P(ZorWep, ZorSpecialCommandTest, ::testing::ValuesIn(SPECIAL_CASES), CaseName{});

// A second follow-up before the switch point overwrites the first.
TEST(ZorSpecialCommandTest, ALaterFollowUpOverwritesTheFirst) {
    ResetSides(ROSTER_ZOR);
    Fighter* f = &g_battle.fighters[0];
    f->action.current = ACT_SPECIAL2_LIGHT;
    // Starts at phase 0, and the proposal is reused across both calls.
    f->knockbackX = 0;
    CommandProposal proposal{};
    // Row 9 is used up by the first call, so the second call sees only row 17 and replaces
    // CHAIN_LOW.
    for (const auto& [row, phase] : {std::pair{9, CHAIN_LOW}, {17, CHAIN_THROUGH_OVERHEAD}}) {
        f->commands[row].ready = 1;
        ZorCommandHook(&g_battle, f, CMD_SPECIAL, &proposal);
        EXPECT_EQ(f->knockbackX, phase);
    }
    EXPECT_EQ(proposal.actionA, 0);
}

}  // namespace
}  // namespace zortest
