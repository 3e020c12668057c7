// Zor's and wep's command checks slot by slot (both fighters' hooks take every case alike), the
// walk's precedence between slots 9 and 4, the slots their windows never open, and wep's
// computer-only lock.
#include <gtest/gtest.h>

#include "battle/engine.h"
#include "fighters/zor/zor_test.h"

namespace zortest {
namespace {

using rig::PrintTo;

// A height off the floor that stays under both air limits the cases probe: the air dash proposes
// at 6599 but not 6600, and the air gauge specials at 7279 but not 7280, so 6000 passes both.
constexpr int16_t HIGH = 6000;

// One call to a command hook and the proposal it should make. Aggregate order matters: the table
// fills the fields positionally, so the stocks and gauge after flags are reached only by rows that
// spell out every earlier field.
struct CheckCase {
    const char* name;
    int32_t slot;
    int16_t y;  // 7599 on the ground (airborne 0), else airborne
    int32_t current;
    // Keys held this frame, handed to SetInput with `pressed`; the two lists are kept apart
    // because some checks want a direction held while a button is newly pressed.
    std::initializer_list<int> held;
    std::initializer_list<int> pressed;
    // Indexes into the fighter's commands array that are marked ready before the call, standing
    // for motions already recognised.
    std::initializer_list<int> rows;
    // Expected proposal fields; all three 0 means the hook proposed nothing.
    int32_t actionA;
    int32_t actionB;
    int32_t flags;
    // The defaults give every stock and enough gauge, so a row fails a check only through the one
    // value it lowers, e.g. "air dash without the dash stock" sets jump 1, dash 0.
    uint8_t jumpStock = 1;
    uint8_t dashStock = 1;
    uint8_t attackStock = 1;
    uint8_t specialStock = 1;
    uint16_t gauge = 5000;
};

// Rows with the same slot probe one check from both sides of a limit: "gauge 214C with 1000"
// proposes 99 while 999 proposes nothing, so the gauge rule is at least 1000.
const CheckCase CHECK_CASES[] = {
    {"ground jump back", CMD_JUMP, STAGE_FLOOR, ACT_STAND, {KEY_UP, KEY_LEFT}, {}, {}, 12, 0, 13},
    {"air dash", CMD_JUMP, 6599, ACT_AIRBORNE, {}, {}, {0}, 24, 0, 11},
    {"air dash back", CMD_JUMP, HIGH, ACT_AIRBORNE, {}, {}, {4}, 25, 0, 11},
    {"air dash out of the air guard", CMD_JUMP, HIGH, ACT_GUARD_AIR, {}, {}, {0}, 24, 0, 11},
    {"air dash at 6600", CMD_JUMP, 6600, ACT_AIRBORNE, {}, {}, {0}, 0, 0, 0},
    {"air dash without the dash stock", CMD_JUMP, HIGH, ACT_AIRBORNE, {}, {}, {0}, 0, 0, 0, 1, 0},
    {"air dash without the jump stock", CMD_JUMP, HIGH, ACT_AIRBORNE, {}, {}, {0}, 0, 0, 0, 0, 1},
    {"air dash out of an air normal", CMD_JUMP, HIGH, ACT_AIR_A, {}, {}, {0}, 0, 0, 0},
    {"a ready dash blocks the air jump", CMD_JUMP, HIGH, ACT_AIR_A, {}, {KEY_UP}, {0}, 0, 0, 0},
    {"the air jump out of an air normal", CMD_JUMP, 6599, ACT_AIR_A, {}, {KEY_UP}, {}, 13, 0, 9},
    {"a dash too low falls through", CMD_JUMP, 6600, ACT_GUARD_AIR, {}, {}, {0}, 0, 19, 1},
    {"air jump forward", CMD_JUMP, HIGH, ACT_AIRBORNE, {KEY_RIGHT}, {KEY_UP}, {}, 14, 0, 9},
    {"air jump without the dash stock", CMD_JUMP, HIGH, ACT_AIRBORNE, {}, {KEY_UP}, {}, 0, 0, 0, 1, 0},
    {"air guard ends", CMD_JUMP, HIGH, ACT_GUARD_AIR, {}, {}, {}, 0, 19, 1},
    {"forward C", CMD_EXTRA_2, STAGE_FLOOR, ACT_STAND, {KEY_RIGHT}, {KEY_C}, {}, 91, 0, 13},
    {"forward C out of the dash stop",
     CMD_EXTRA_2,
     STAGE_FLOOR,
     ACT_DASH_STOP,
     {KEY_RIGHT},
     {KEY_C},
     {},
     90,
     0,
     13},
    {"forward C with up", CMD_EXTRA_2, STAGE_FLOOR, ACT_STAND, {KEY_RIGHT, KEY_UP}, {KEY_C}, {}, 0, 0, 0},
    {"back C", CMD_C, STAGE_FLOOR, ACT_STAND, {KEY_LEFT}, {KEY_C}, {}, 78, 0, 13},
    {"C with forward and up", CMD_C, STAGE_FLOOR, ACT_STAND, {KEY_RIGHT, KEY_UP}, {KEY_C}, {}, 77, 0, 13},
    {"back C out of the dash stop", CMD_C, STAGE_FLOOR, ACT_DASH_STOP, {KEY_LEFT}, {KEY_C}, {}, 77, 0, 13},
    {"down C", CMD_C, STAGE_FLOOR, ACT_STAND, {KEY_DOWN}, {KEY_C}, {}, 0, 0, 0},
    {"air C", CMD_C, HIGH, ACT_AIRBORNE, {}, {KEY_C}, {}, 0, 84, 1},
    {"air C with a direction", CMD_C, HIGH, ACT_AIRBORNE, {KEY_LEFT}, {KEY_C}, {}, 0, 85, 1},
    {"air C without the stock", CMD_C, HIGH, ACT_AIRBORNE, {}, {KEY_C}, {}, 0, 0, 0, 1, 1, 0},
    {"forward A", CMD_EXTRA_1, STAGE_FLOOR, ACT_STAND, {KEY_RIGHT}, {KEY_A}, {}, 89, 0, 13},
    {"D special", CMD_D_SPECIAL, STAGE_FLOOR, ACT_STAND, {}, {KEY_D}, {}, 117, 0, 11},
    {"D again during the D special", CMD_D_SPECIAL, STAGE_FLOOR, ACT_D_SPECIAL, {}, {KEY_D}, {}, 0, 118, 3},
    {"D with a direction", CMD_D_SPECIAL, STAGE_FLOOR, ACT_STAND, {KEY_DOWN}, {KEY_D}, {}, 0, 0, 0},
    {"a special", CMD_SPECIAL, STAGE_FLOOR, ACT_STAND, {}, {}, {6}, 101, 0, 13},
    // The gauge specials: C motions with 1000 gauge, each line skipped inside its own move.
    {"gauge 236C", CMD_GAUGE_SPECIAL, STAGE_FLOOR, ACT_STAND, {}, {}, {8}, 105, 0, 13},
    {"gauge 421C", CMD_GAUGE_SPECIAL, STAGE_FLOOR, ACT_STAND, {}, {}, {18}, 111, 0, 13},
    {"gauge 214C", CMD_GAUGE_SPECIAL, STAGE_FLOOR, ACT_STAND, {}, {}, {11}, 99, 0, 13},
    {"236C before 421C and 214C", CMD_GAUGE_SPECIAL, STAGE_FLOOR, ACT_STAND, {}, {}, {8, 11, 18}, 105, 0, 13},
    {"gauge 214C with 1000",
     CMD_GAUGE_SPECIAL,
     STAGE_FLOOR,
     ACT_STAND,
     {},
     {},
     {11},
     99,
     0,
     13,
     1,
     1,
     1,
     1,
     1000},
    {"gauge 214C with 999",
     CMD_GAUGE_SPECIAL,
     STAGE_FLOOR,
     ACT_STAND,
     {},
     {},
     {11},
     0,
     0,
     0,
     1,
     1,
     1,
     1,
     999},
    {"236C inside 105", CMD_GAUGE_SPECIAL, STAGE_FLOOR, ACT_SPECIAL2_GAUGE, {}, {}, {8}, 0, 0, 0},
    {"421C inside 105", CMD_GAUGE_SPECIAL, STAGE_FLOOR, ACT_SPECIAL2_GAUGE, {}, {}, {8, 18}, 111, 0, 13},
    {"214C inside 99", CMD_GAUGE_SPECIAL, STAGE_FLOOR, ACT_SPECIAL1_GAUGE, {}, {}, {11}, 0, 0, 0},
    {"air gauge 236C", CMD_GAUGE_SPECIAL, HIGH, ACT_AIRBORNE, {}, {}, {8}, 106, 0, 11},
    {"air gauge 421C", CMD_GAUGE_SPECIAL, HIGH, ACT_AIRBORNE, {}, {}, {18}, 112, 0, 11},
    {"air gauge 214C", CMD_GAUGE_SPECIAL, 7279, ACT_AIRBORNE, {}, {}, {11}, 100, 0, 11},
    {"air gauge 214C inside 100", CMD_GAUGE_SPECIAL, HIGH, ACT_SPECIAL1_GAUGE_AIR, {}, {}, {11}, 0, 0, 0},
    {"air gauge 421C inside 112", CMD_GAUGE_SPECIAL, HIGH, ACT_SPECIAL3_GAUGE_AIR, {}, {}, {18}, 0, 0, 0},
    {"air gauge at 7280", CMD_GAUGE_SPECIAL, 7280, ACT_AIRBORNE, {}, {}, {8}, 0, 0, 0},
    {"air gauge without the special stock",
     CMD_GAUGE_SPECIAL,
     HIGH,
     ACT_AIRBORNE,
     {},
     {},
     {8},
     0,
     0,
     0,
     1,
     1,
     1,
     0},
    {"no super on 632146 C alone", CMD_SUPER, STAGE_FLOOR, ACT_STAND, {}, {}, {51}, 0, 0, 0},
    {"burst", CMD_BURST, STAGE_FLOOR, ACT_STAND_A, {}, {KEY_BC}, {}, 115, 0, 9},
    {"air burst", CMD_BURST, HIGH, ACT_AIR_A, {}, {}, {5}, 116, 0, 9},
};

// Parameterised by CheckCase; each case runs once per fighter inside the test body.
class ZorCheckTest : public ::testing::TestWithParam<CheckCase> {};

TEST_P(ZorCheckTest, ProposesAsItsRowsAndKeysSay) {
    const CheckCase& c = GetParam();
    // Both hooks are given the same case and expected output.
    for (const auto& [character, hook] :
         {std::pair<int32_t, CommandHookFn>{ROSTER_ZOR, ZorCommandHook}, {ROSTER_WEP, WepCommandHook}}) {
        // Resetting per fighter keeps state from the first hook's run out of the second's.
        ResetSides(character);
        Fighter* f = &g_battle.fighters[0];
        // Airborne is derived from the height alone, so a row's y both places the fighter and
        // decides which branch of a check applies.
        f->airborne = c.y != STAGE_FLOOR ? 1 : 0;
        f->y = c.y;
        f->superGauge = c.gauge;
        f->stocks[0] = c.jumpStock;
        f->stocks[1] = c.dashStock;
        f->stocks[2] = c.attackStock;
        f->stocks[3] = c.specialStock;
        f->action.current = c.current;
        SetInput(f, c.held, c.pressed);
        for (int row : c.rows) f->commands[row].ready = 1;
        // Value-initialised, so a hook that proposes nothing leaves 0 in actionA, actionB and
        // flags, which the zero rows depend on.
        CommandProposal proposal{};
        hook(&g_battle, f, c.slot, &proposal);
        EXPECT_EQ(proposal.actionA, c.actionA) << "character " << character;
        EXPECT_EQ(proposal.actionB, c.actionB) << "character " << character;
        EXPECT_EQ(proposal.flags, c.flags) << "character " << character;
        // Every row, proposing or not, must leave the rig's failure flag unset.
        EXPECT_FALSE(Failed()) << "character " << character;
    }
}

INSTANTIATE_TEST_SUITE_P(ZorWep, ZorCheckTest, ::testing::ValuesIn(CHECK_CASES), CaseName{});

// Zor's super: 236236 + C on the ground with 3000 gauge; the row is spent when it proposes.
TEST(ZorSuperCommandTest, WantsTheGroundAnd3000) {
    struct SuperCase {
        int16_t y;
        uint16_t gauge;
        int32_t row;
        int32_t proposed;
    };
    // The first case proposes 113; each of the others changes one thing from it: 2999 gauge, an
    // airborne height, or row 51 instead of 50, and each of those proposes nothing.
    for (const SuperCase& c : {SuperCase{STAGE_FLOOR, 3000, 50, 113}, SuperCase{STAGE_FLOOR, 2999, 50, 0},
                               SuperCase{HIGH, 5000, 50, 0}, SuperCase{STAGE_FLOOR, 5000, 51, 0}}) {
        ResetSides(ROSTER_ZOR);
        Fighter* f = &g_battle.fighters[0];
        f->airborne = c.y != STAGE_FLOOR ? 1 : 0;
        f->y = c.y;
        f->superGauge = c.gauge;
        f->action.current = ACT_STAND;
        f->commands[c.row].ready = 1;
        CommandProposal proposal{};
        ZorCommandHook(&g_battle, f, CMD_SUPER, &proposal);
        EXPECT_EQ(proposal.actionA, c.proposed) << c.y << " " << c.gauge << " row " << c.row;
        // A proposal comes with flags 11; no proposal leaves flags 0.
        EXPECT_EQ(proposal.flags, c.proposed != 0 ? 11 : 0);
        // The ready row is spent only when the super is proposed; a refused check leaves it ready
        // for later use.
        EXPECT_EQ(f->commands[c.row].ready, c.proposed != 0 ? 0 : 1);
        EXPECT_FALSE(Failed());
    }
}

// Slot 9 is walked before slot 4: forward + C is 91 while slot 9 is open, the stand C without it.
TEST(ZorCommandWalkTest, ForwardCIsTheThrowAttemptWhileSlot9IsOpen) {
    for (const auto& [slot9Open, expected] : {std::pair<bool, int32_t>{true, 91}, {false, 78}}) {
        ResetSides(ROSTER_ZOR);
        Fighter* f = &g_battle.fighters[0];
        // Only the opening of slot 9 differs between the two runs, so the result shows which slot
        // the walk reached first with forward + C.
        f->cancelWindow.slots[CMD_EXTRA_2] = slot9Open ? 1 : 0;
        // Closing these two slots keeps them out of the walk so neither can claim the input first.
        f->cancelWindow.slots[CMD_EXTRA_3] = 0;
        f->cancelWindow.slots[CMD_EXTRA_4] = 0;
        SetInput(f, {KEY_RIGHT}, {KEY_C});
        // The walk leaves its choice in requestA; 91 with slot 9 open, 78 once only the C check
        // can take forward + C.
        SelectCommandMove(&g_battle, f);
        EXPECT_EQ(f->action.requestA, expected) << "slot 9 open " << slot9Open;
        EXPECT_FALSE(Failed());
    }
}

// No window of zor or wep opens slots 10 and 11; asked anyway, the checks fail.
TEST(ZorCommandWalkTest, Slots10And11AreNoChecks) {
    // Each hook is asked for slots 10, 11 and 21, none of which its checks handle.
    for (const CommandHookFn hook : {ZorCommandHook, WepCommandHook}) {
        for (int32_t slot : {10, 11, 21}) {
            // The reset uses zor's roster for both hooks; the hook alone decides the outcome here.
            ResetSides(ROSTER_ZOR);
            CommandProposal proposal{};
            hook(&g_battle, &g_battle.fighters[0], slot, &proposal);
            // An unhandled slot must raise the rig's failure flag rather than quietly propose
            // nothing.
            EXPECT_TRUE(Failed()) << "slot " << slot;
        }
    }
    // The free and air window tables give slots 10 and 11 a total of 0, so in normal play these
    // slots never reach the hooks at all.
    EXPECT_EQ(
        ZOR_WEP_FREE_WINDOW[10] + ZOR_WEP_FREE_WINDOW[11] + ZOR_WEP_AIR_WINDOW[10] + ZOR_WEP_AIR_WINDOW[11],
        0);
}

// Wep runs only under the computer's control, and gains 5 gauge in every frame it runs.
TEST(WepRunHookTest, RunsOnlyForTheComputerAndGainsGauge) {
    ResetSides(ROSTER_WEP);
    Fighter* f = &g_battle.fighters[0];
    f->superGauge = 100;
    // One run under computer control adds exactly 5 gauge: 100 becomes 105.
    RunOnce(ROSTER_WEP);
    EXPECT_EQ(f->superGauge, 105);
    EXPECT_FALSE(Failed());
    // Clearing the side's computer flag makes the next run a case the hook refuses, which the rig
    // records as a failure.
    f->slot->cpuControlled = 0;
    RunOnce(ROSTER_WEP);
    EXPECT_TRUE(Failed());
}

}  // namespace
}  // namespace zortest
