// Nav's own command checks (slots 0, 1, 8 and 15 to 18): what each proposes for the keys, rows,
// height, form, gauge, item place and running action of a frame.
#include <gtest/gtest.h>

#include "fighters/families/evade/evade_family.h"
#include "fighters/nav/nav_test.h"

namespace navtest {
namespace {

using rig::PrintTo;

// One row of the parameterized command table: slot picks the check to run, the next fields build
// the fighter's frame, and actionA, actionB and flags are the proposal expected back. The defaults
// after flags let short rows leave out the row checks, the threat, the stocks, the gauge and the
// item offset.
struct CommandCase {
    const char* name;
    int32_t slot;
    // Any value other than FLOOR also marks nav as airborne in the test body, so a height alone
    // decides ground or air.
    int16_t y;  // the floor, or a height in the air
    NavForm form;
    int32_t current;
    std::initializer_list<int> held;
    std::initializer_list<int> pressed;
    std::initializer_list<int> rows;
    int32_t actionA;
    int32_t actionB;
    int32_t flags;
    // -1 skips the check. Otherwise the row must read 0 after the call, as in "dash", where row 0
    // was made ready and is reset by the proposal.
    int consumedRow = -1;  // a row the proposal resets
    // -1 skips the check. Otherwise the row must still be ready after the call, as in "236 A
    // away", where row 6 proposes nothing and stays set.
    int keptRow = -1;      // a row left ready
    bool threatened = false;
    // Every row that gives stocks uses {1, 0, 1, 1} except the two "without the stock" rows: the
    // air evade row clears index 2 and the air 236 B row clears index 3, and each then proposes
    // nothing.
    uint8_t stocks[4] = {1, 0, 1, 1};
    // Gauge boundaries traced by the rows: 236 C gives 109 at 999 and 111 at 1000, and the super
    // gives 113 at 3000 and nothing at 2999.
    uint16_t gauge = 0;
    // Offsets 679 and -319 still give the pick-up; 680 or -320 on either axis gives nothing.
    int16_t itemDx = 0;  // the item's place from nav's, with the item away
    int16_t itemDy = 0;
};

// The floor value sets airborne to 0; HIGH and LOW are one unit apart and set the edge for the air
// evade and the dive.
constexpr int16_t FLOOR = STAGE_FLOOR;
constexpr int16_t HIGH = 6599;
// With the air evade and the dive, 6599 proposes and 6600 does not. Air 236 B has its own edge in
// its rows: 7279 proposes and 7280 does not.
constexpr int16_t LOW = 6600;

// clang-format off
const CommandCase CASES[] = {
    // slot 0 on the floor
    {"dash", CMD_MOVE, FLOOR, NAV_ITEM_IN_HAND, ACT_STAND, {}, {}, {0}, 21, 0, 11, 0},
    {"dash while dashing stays ready", CMD_MOVE, FLOOR, NAV_ITEM_IN_HAND, ACT_DASH, {KEY_RIGHT}, {}, {0}, 0, 0, 0, -1, 0},
    {"back hop", CMD_MOVE, FLOOR, NAV_ITEM_IN_HAND, ACT_STAND, {}, {}, {4}, 23, 0, 11, 4},
    {"back hop again while hopping", CMD_MOVE, FLOOR, NAV_ITEM_AWAY, ACT_BACKDASH, {}, {}, {4}, 23, 0, 11, 4},
    {"evade forward", CMD_MOVE, FLOOR, NAV_ITEM_IN_HAND, ACT_STAND, {KEY_RIGHT}, {KEY_D}, {}, 46, 0, 13},
    {"evade back", CMD_MOVE, FLOOR, NAV_ITEM_IN_HAND, ACT_STAND, {KEY_LEFT}, {KEY_D}, {}, 47, 0, 13},
    {"D with down-forward", CMD_MOVE, FLOOR, NAV_ITEM_IN_HAND, ACT_STAND, {KEY_RIGHT, KEY_DOWN}, {KEY_D}, {}, 0, 0, 0},
    {"D with up-back", CMD_MOVE, FLOOR, NAV_ITEM_IN_HAND, ACT_STAND, {KEY_LEFT, KEY_UP}, {KEY_D}, {}, 0, 0, 0},
    {"D alone", CMD_MOVE, FLOOR, NAV_ITEM_IN_HAND, ACT_STAND, {}, {KEY_D}, {}, 0, 0, 0},
    {"down while dashing", CMD_MOVE, FLOOR, NAV_ITEM_IN_HAND, ACT_DASH, {KEY_DOWN}, {}, {}, 22, 0, 13},
    {"down while hopping back", CMD_MOVE, FLOOR, NAV_ITEM_IN_HAND, ACT_BACKDASH, {KEY_DOWN}, {}, {}, 6, 0, 13},
    {"down-back threatened", CMD_MOVE, FLOOR, NAV_ITEM_IN_HAND, ACT_STAND, {KEY_LEFT, KEY_DOWN}, {}, {}, 54, 0, 13,
     -1, -1, true},
    {"down crouching", CMD_MOVE, FLOOR, NAV_ITEM_IN_HAND, ACT_CROUCH, {KEY_DOWN}, {}, {}, 0, 0, 0},
    {"forward while dashing", CMD_MOVE, FLOOR, NAV_ITEM_IN_HAND, ACT_DASH, {KEY_RIGHT}, {}, {}, 0, 0, 0},
    {"forward while hopping back", CMD_MOVE, FLOOR, NAV_ITEM_IN_HAND, ACT_BACKDASH, {KEY_RIGHT}, {}, {}, 4, 0, 13},
    {"back threatened", CMD_MOVE, FLOOR, NAV_ITEM_IN_HAND, ACT_STAND, {KEY_LEFT}, {}, {}, 52, 0, 13, -1, -1, true},
    {"back while dashing", CMD_MOVE, FLOOR, NAV_ITEM_IN_HAND, ACT_DASH, {KEY_LEFT}, {}, {}, 0, 0, 0},
    {"back while hopping back", CMD_MOVE, FLOOR, NAV_ITEM_IN_HAND, ACT_BACKDASH, {KEY_LEFT}, {}, {}, 5, 0, 13},
    {"nothing while dashing", CMD_MOVE, FLOOR, NAV_ITEM_IN_HAND, ACT_DASH, {}, {}, {}, 22, 0, 13},
    {"nothing while hopping back", CMD_MOVE, FLOOR, NAV_ITEM_IN_HAND, ACT_BACKDASH, {}, {}, {}, 2, 0, 13},
    {"nothing crouching", CMD_MOVE, FLOOR, NAV_ITEM_IN_HAND, ACT_CROUCH, {}, {}, {}, 8, 0, 13},
    {"nothing landing", CMD_MOVE, FLOOR, NAV_ITEM_IN_HAND, ACT_LAND, {}, {}, {}, 0, 0, 0},
    // slot 1
    {"jump forward", CMD_JUMP, FLOOR, NAV_ITEM_IN_HAND, ACT_STAND, {KEY_UP, KEY_RIGHT}, {}, {}, 11, 0, 13},
    {"air evade", CMD_JUMP, HIGH, NAV_ITEM_IN_HAND, ACT_AIRBORNE, {KEY_DOWN}, {KEY_D}, {}, 0, 48, 1},
    {"air evade low", CMD_JUMP, LOW, NAV_ITEM_IN_HAND, ACT_AIRBORNE, {KEY_DOWN}, {KEY_D}, {}, 0, 0, 0},
    {"air evade without down", CMD_JUMP, HIGH, NAV_ITEM_IN_HAND, ACT_AIRBORNE, {}, {KEY_D}, {}, 0, 0, 0},
    {"air evade with a side", CMD_JUMP, HIGH, NAV_ITEM_IN_HAND, ACT_AIRBORNE, {KEY_DOWN, KEY_LEFT}, {KEY_D}, {}, 0, 0, 0},
    {"air evade without the stock", CMD_JUMP, HIGH, NAV_ITEM_IN_HAND, ACT_AIRBORNE, {KEY_DOWN, KEY_UP}, {KEY_D, KEY_UP},
     {}, 0, 0, 0, -1, -1, false, {1, 0, 0, 1}},
    {"air evade during an air normal stops the check", CMD_JUMP, HIGH, NAV_ITEM_IN_HAND, ACT_AIR_B,
     {KEY_DOWN, KEY_UP}, {KEY_D, KEY_UP}, {}, 0, 0, 0},
    {"air jump back", CMD_JUMP, HIGH, NAV_ITEM_AWAY, ACT_AIR_B, {KEY_LEFT}, {KEY_UP}, {}, 15, 0, 9},
    {"air jump low", CMD_JUMP, LOW, NAV_ITEM_IN_HAND, ACT_AIRBORNE, {}, {KEY_UP}, {}, 0, 0, 0},
    {"air guard", CMD_JUMP, LOW, NAV_ITEM_IN_HAND, ACT_AIRBORNE, {KEY_LEFT}, {}, {}, 0, 56, 1, -1, -1, true},
    {"air guard ends", CMD_JUMP, LOW, NAV_ITEM_IN_HAND, ACT_GUARD_AIR, {}, {}, {}, 0, 19, 1},
    // slot 8: the dive
    {"dive", CMD_EXTRA_1, HIGH, NAV_ITEM_IN_HAND, ACT_AIRBORNE, {KEY_DOWN}, {KEY_C}, {}, 0, 89, 11},
    {"dive low", CMD_EXTRA_1, LOW, NAV_ITEM_IN_HAND, ACT_AIRBORNE, {KEY_DOWN}, {KEY_C}, {}, 0, 0, 0},
    {"dive with the item away", CMD_EXTRA_1, HIGH, NAV_ITEM_AWAY, ACT_AIRBORNE, {KEY_DOWN}, {KEY_C}, {}, 0, 0, 0},
    {"dive down-forward", CMD_EXTRA_1, HIGH, NAV_ITEM_IN_HAND, ACT_AIRBORNE, {KEY_DOWN, KEY_RIGHT}, {KEY_C}, {}, 0, 0, 0},
    // slot 15: the summon, its dismissal, the pick-up near the item
    {"summon", CMD_D_SPECIAL, FLOOR, NAV_ITEM_IN_HAND, ACT_STAND, {}, {KEY_D}, {}, 117, 0, 11},
    {"dismissal", CMD_D_SPECIAL, FLOOR, NAV_ITEM_IN_HAND, ACT_D_SPECIAL, {}, {KEY_D}, {}, 0, 118, 3},
    {"D with a direction", CMD_D_SPECIAL, FLOOR, NAV_ITEM_IN_HAND, ACT_STAND, {KEY_LEFT}, {KEY_D}, {}, 0, 0, 0},
    {"pick-up", CMD_D_SPECIAL, FLOOR, NAV_ITEM_AWAY, ACT_STAND, {}, {KEY_D}, {}, 117, 0, 11, -1, -1, false,
     {1, 0, 1, 1}, 0, 679, -319},
    {"pick-up during the pick-up", CMD_D_SPECIAL, FLOOR, NAV_ITEM_AWAY, ACT_D_SPECIAL, {}, {KEY_D}, {}, 117, 0, 11,
     -1, -1, false, {1, 0, 1, 1}, 0, -679, 1},
    {"item too far", CMD_D_SPECIAL, FLOOR, NAV_ITEM_AWAY, ACT_STAND, {}, {KEY_D}, {}, 0, 0, 0, -1, -1, false,
     {1, 0, 1, 1}, 0, 680, 0},
    {"item too high", CMD_D_SPECIAL, FLOOR, NAV_ITEM_AWAY, ACT_STAND, {}, {KEY_D}, {}, 0, 0, 0, -1, -1, false,
     {1, 0, 1, 1}, 0, 0, -320},
    // slot 16
    {"623 A", CMD_SPECIAL, FLOOR, NAV_ITEM_IN_HAND, ACT_STAND, {}, {}, {13}, 95, 0, 13, 13},
    {"623 C away", CMD_SPECIAL, FLOOR, NAV_ITEM_AWAY, ACT_STAND, {}, {}, {15}, 97, 0, 13, 15},
    {"236 A away", CMD_SPECIAL, FLOOR, NAV_ITEM_AWAY, ACT_STAND, {}, {}, {6}, 0, 0, 0, -1, 6},
    {"236 A away with 623 A", CMD_SPECIAL, FLOOR, NAV_ITEM_AWAY, ACT_STAND, {}, {}, {6, 13}, 95, 0, 13, 13, 6},
    {"214 B", CMD_SPECIAL, FLOOR, NAV_ITEM_IN_HAND, ACT_STAND, {}, {}, {10}, 103, 0, 13, 10},
    {"214 B away", CMD_SPECIAL, FLOOR, NAV_ITEM_AWAY, ACT_STAND, {}, {}, {10}, 0, 0, 0},
    {"236 C at 999", CMD_SPECIAL, FLOOR, NAV_ITEM_IN_HAND, ACT_STAND, {}, {}, {8}, 109, 0, 13, 8, -1, false,
     {1, 0, 1, 1}, 999},
    {"236 C during 111 falls to 109", CMD_SPECIAL, FLOOR, NAV_ITEM_IN_HAND, ACT_SPECIAL3_GAUGE, {}, {}, {8}, 109, 0,
     13, 8, -1, false, {1, 0, 1, 1}, 1000},
    {"air 236 B", CMD_SPECIAL, 7279, NAV_ITEM_IN_HAND, ACT_AIRBORNE, {}, {}, {7}, 109, 0, 9, 7},
    {"air 236 B low", CMD_SPECIAL, 7280, NAV_ITEM_IN_HAND, ACT_AIRBORNE, {}, {}, {7}, 0, 0, 0},
    {"air 236 B without the stock", CMD_SPECIAL, HIGH, NAV_ITEM_IN_HAND, ACT_AIRBORNE, {}, {}, {7}, 0, 0, 0, -1, -1,
     false, {1, 0, 1, 0}},
    {"air 623 A", CMD_SPECIAL, HIGH, NAV_ITEM_IN_HAND, ACT_AIRBORNE, {}, {}, {13}, 0, 0, 0},
    // slot 17
    {"236 C at 1000", CMD_GAUGE_SPECIAL, FLOOR, NAV_ITEM_IN_HAND, ACT_STAND, {}, {}, {8}, 111, 0, 13, 8, -1, false,
     {1, 0, 1, 1}, 1000},
    {"236 C during 111", CMD_GAUGE_SPECIAL, FLOOR, NAV_ITEM_IN_HAND, ACT_SPECIAL3_GAUGE, {}, {}, {8}, 0, 0, 0, -1, 8,
     false, {1, 0, 1, 1}, 1000},
    {"623 C away at 1000", CMD_GAUGE_SPECIAL, FLOOR, NAV_ITEM_AWAY, ACT_STAND, {}, {}, {15}, 99, 0, 13, 15, -1,
     false, {1, 0, 1, 1}, 1000},
    {"214 C away at 1000", CMD_GAUGE_SPECIAL, FLOOR, NAV_ITEM_AWAY, ACT_STAND, {}, {}, {11}, 0, 0, 0, -1, 11, false,
     {1, 0, 1, 1}, 1000},
    {"236 C away at 1000", CMD_GAUGE_SPECIAL, FLOOR, NAV_ITEM_AWAY, ACT_STAND, {}, {}, {8}, 0, 0, 0, -1, 8, false,
     {1, 0, 1, 1}, 1000},
    {"236 C and 623 C away at 1000", CMD_GAUGE_SPECIAL, FLOOR, NAV_ITEM_AWAY, ACT_STAND, {}, {}, {8, 15}, 99, 0, 13,
     15, 8, false, {1, 0, 1, 1}, 1000},
    {"air 236 C at 1000", CMD_GAUGE_SPECIAL, HIGH, NAV_ITEM_IN_HAND, ACT_AIRBORNE, {}, {}, {8}, 111, 0, 9, 8, -1,
     false, {1, 0, 1, 1}, 1000},
    // slot 18
    {"super", CMD_SUPER, FLOOR, NAV_ITEM_AWAY, ACT_STAND, {}, {}, {50}, 113, 0, 13, 50, -1, false, {1, 0, 1, 1}, 3000},
    {"super at 2999", CMD_SUPER, FLOOR, NAV_ITEM_IN_HAND, ACT_STAND, {}, {}, {50}, 0, 0, 0, -1, 50, false,
     {1, 0, 1, 1}, 2999},
    {"super during the super", CMD_SUPER, FLOOR, NAV_ITEM_IN_HAND, ACT_SUPER, {}, {}, {50}, 0, 0, 0, -1, 50, false,
     {1, 0, 1, 1}, 3000},
};
// clang-format on

class NavCommandTest : public ::testing::TestWithParam<CommandCase> {};

// Builds the frame from one row, calls the one command function of the row's slot on a zeroed
// proposal, and compares the three proposal fields and the two row checks.
TEST_P(NavCommandTest, ProposesAsItsKeysRowsAndFormSay) {
    const CommandCase& c = GetParam();
    ResetNavs(c.form);
    Fighter* f = &g_battle.fighters[0];
    f->y = c.y;
    // Derived from y only, so "jump forward" runs grounded and every HIGH, LOW or 7279 row runs in
    // the air.
    f->airborne = c.y == FLOOR ? 0 : 1;
    f->action.current = c.current;
    // All four stocks are copied every time, so no value from a previous case or from ResetNavs
    // stays.
    for (int s = 0; s < 4; ++s) f->stocks[s] = c.stocks[s];
    SetInput(f, c.held, c.pressed);
    // Each listed row is made ready before the call. A row not listed stays as ResetNavs left it,
    // so "236 A away with 623 A" has rows 6 and 13 both ready and shows 13 winning.
    for (int row : c.rows) f->commands[row].ready = 1;
    // The opponent's attack flags are the only threat the test sets: with them, back proposes 52,
    // down-back 54 and the air guard 56.
    if (c.threatened) g_battle.fighters[1].attack.flags = HITS_MID;
    f->superGauge = c.gauge;
    // Written for every case, even with the item in hand, so the item is always placed at nav's x
    // and y plus the row's offset. The cast keeps the sum in the 16-bit type of the position.
    SetNavItemPosition(f, static_cast<int16_t>(f->x + c.itemDx), static_cast<int16_t>(f->y + c.itemDy));
    // Zero-initialized so a check that proposes nothing leaves actionA, actionB and flags at 0,
    // which is what the all-zero rows expect.
    CommandProposal proposal{};
    // Slots map one to one to the checks; CMD_JUMP runs the evade family's shared jump check, and
    // default serves CMD_SUPER.
    switch (c.slot) {
        case CMD_MOVE:
            NavMoveCommand(&g_battle, f, &proposal);
            break;
        case CMD_JUMP:
            EvadeFamilyJumpCommand(f, &proposal);
            break;
        case CMD_EXTRA_1:
            NavAirDownCCommand(f, &proposal);
            break;
        case CMD_D_SPECIAL:
            NavDSpecialCommand(f, &proposal);
            break;
        case CMD_SPECIAL:
            NavSpecialCommand(f, &proposal);
            break;
        case CMD_GAUGE_SPECIAL:
            NavGaugeSpecialCommand(f, &proposal);
            break;
        default:
            NavSuperCommand(f, &proposal);
            break;
    }
    EXPECT_EQ(proposal.actionA, c.actionA);
    EXPECT_EQ(proposal.actionB, c.actionB);
    EXPECT_EQ(proposal.flags, c.flags);
    // A consumed row proves the proposal took that input; without this, a check could propose and
    // leave the row set.
    if (c.consumedRow >= 0) {
        EXPECT_EQ(f->commands[c.consumedRow].ready, 0);
    }
    // A kept row proves a check that declined, or that chose another row, did not reset it.
    if (c.keptRow >= 0) {
        EXPECT_NE(f->commands[c.keptRow].ready, 0);
    }
    EXPECT_FALSE(Failed());
}

// One test instance per row of CASES.
INSTANTIATE_TEST_SUITE_P(Nav, NavCommandTest, ::testing::ValuesIn(CASES), CaseName{});

// During the super a C press adds one to the count, which wraps; nothing is proposed.
TEST(NavSuperCommandTest, CountsCPressesDuringTheSuperAndWraps) {
    // The super's mash counter sits in a char var. During ACT_SUPER with the gauge and row 50
    // ready, each C press adds one to it, and no proposal is made.
    ResetNavs();
    Fighter* f = &g_battle.fighters[0];
    f->action.current = ACT_SUPER;
    f->superGauge = 3000;
    f->commands[50].ready = 1;
    // Starting at 254 makes three presses read 255, then 0, then 1, which shows the byte wrapping
    // instead of stopping at 255.
    f->charVars[NAV_MASH_BYTE] = 254;
    for (uint8_t expected : {uint8_t{255}, uint8_t{0}, uint8_t{1}}) {
        SetInput(f, {}, {KEY_C});
        CommandProposal proposal{};
        NavSuperCommand(f, &proposal);
        EXPECT_EQ(f->charVars[NAV_MASH_BYTE], expected);
        // Flags 0 here means the super is not proposed again while it runs, as in the "super
        // during the super" row.
        EXPECT_EQ(proposal.flags, 0);
    }
    // Only held keys count as no press, so the count stays at 1 from the last pressed frame.
    SetInput(f, {KEY_C});  // held, not pressed
    CommandProposal proposal{};
    NavSuperCommand(f, &proposal);
    EXPECT_EQ(f->charVars[NAV_MASH_BYTE], 1);
}

// The win pose comes first once the round is well decided, whatever else the frame holds.
TEST(NavMoveCommandTest, OffersTheWinPoseAfterTheRoundIsCredited) {
    // Traced clock values: 300 still gives the dash, 301 gives the win pose, and 0xFFFF gives the
    // dash again. The win pose is offered above 300, but not at the largest clock value.
    for (const auto& [clock, expected] :
         {std::pair<uint16_t, int32_t>{300, ACT_DASH}, {301, ACT_WIN_POSE}, {0xFFFF, ACT_DASH}}) {
        ResetNavs();
        Fighter* f = &g_battle.fighters[0];
        // The round-end clock is the only input that changes between the three runs; ResetNavs
        // runs first each time, so nothing else carries over.
        g_battle.roundEndClock = clock;
        SetInput(f, {});
        // Row 0 is ready with no keys, the setup that proposes the dash in the "dash" row. The win
        // pose must still come first when the clock allows it.
        f->commands[0].ready = 1;
        CommandProposal proposal{};
        NavMoveCommand(&g_battle, f, &proposal);
        EXPECT_EQ(proposal.actionA, expected) << "clock " << clock;
    }
}

}  // namespace
}  // namespace navtest
