// Gak's command checks through its hook, on bare records: the slot-0, slot-1 and slot-20 checks
// it shares with fid, its specials, gauge specials, super and burst.
#include <gtest/gtest.h>

#include "fighters/gak/gak_test.h"

namespace gaktest {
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
    bool threat = false;      // the opponent attacks
    int32_t variant = 0;
    uint8_t airStocks = 1;  // stocks 1 and 2
    uint8_t airborne = 2;   // 2: by the height
};

// Side 1 faces right: KEY_LEFT is back.
const CommandCase CASES[] = {
    // slot 0: the gauge guard by D and 100 gauge, the dash stop, an unconsumed dash
    {"back D with 99 gauge guards",
     CMD_MOVE,
     ACT_STAND,
     {KEY_LEFT, KEY_D},
     {},
     {},
     52,
     0,
     13,
     99,
     STAGE_FLOOR,
     true},
    {"back D with 100 gauge gauge-guards",
     CMD_MOVE,
     ACT_STAND,
     {KEY_LEFT, KEY_D},
     {},
     {},
     36,
     0,
     13,
     100,
     STAGE_FLOOR,
     true},
    {"down back D gauge-guards crouching",
     CMD_MOVE,
     ACT_STAND,
     {KEY_LEFT, KEY_DOWN, KEY_D},
     {},
     {},
     38,
     0,
     13,
     100,
     STAGE_FLOOR,
     true},
    {"down back without D guards crouching",
     CMD_MOVE,
     ACT_STAND,
     {KEY_LEFT, KEY_DOWN},
     {},
     {},
     54,
     0,
     13,
     100,
     STAGE_FLOOR,
     true},
    {"the gauge guard goes on",
     CMD_MOVE,
     ACT_GAUGE_GUARD_STAND,
     {KEY_LEFT, KEY_D},
     {},
     {},
     0,
     0,
     0,
     100,
     STAGE_FLOOR,
     true},
    {"back without a threat walks", CMD_MOVE, ACT_STAND, {KEY_LEFT, KEY_D}, {}, {}, 5, 0, 13, 100},
    {"down while dashing stops", CMD_MOVE, ACT_DASH, {KEY_DOWN}, {}, {}, 22, 0, 13},
    {"down while back-dashing crouches", CMD_MOVE, ACT_BACKDASH, {KEY_DOWN}, {}, {}, 6, 0, 13},
    {"dash while dashing", CMD_MOVE, ACT_DASH, {}, {}, {0}, 0, 0, 0},
    {"dash", CMD_MOVE, ACT_STAND, {}, {}, {0}, 21, 0, 11},
    {"back-dash", CMD_MOVE, ACT_STAND, {}, {}, {4}, 23, 0, 11},
    {"nothing from the crouch stands up", CMD_MOVE, ACT_CROUCH, {}, {}, {}, 8, 0, 13},
    {"up alone proposes nothing", CMD_MOVE, ACT_WALK_FORWARD, {KEY_UP}, {}, {}, 0, 0, 0},
    // slot 1: the air dash blocks the slot when its motion is recognised
    {"air dash", CMD_JUMP, ACT_AIRBORNE, {}, {}, {0}, 24, 0, 11, 0, 6000},
    {"air back-dash from the air guard", CMD_JUMP, ACT_GUARD_AIR, {}, {}, {4}, 25, 0, 11, 0, 6000},
    {"air dash during an air normal", CMD_JUMP, ACT_AIR_A, {}, {KEY_UP}, {0}, 0, 0, 0, 0, 6000},
    {"air dash and air jump too low", CMD_JUMP, ACT_AIR_A, {}, {KEY_UP}, {0}, 0, 0, 0, 0, 6600},
    {"air jump", CMD_JUMP, ACT_AIR_A, {KEY_RIGHT}, {KEY_UP}, {}, 14, 0, 9, 0, 6000},
    {"air gauge guard", CMD_JUMP, ACT_AIRBORNE, {KEY_LEFT, KEY_D}, {}, {}, 0, 40, 1, 100, 6000, true},
    {"air gauge guard from the air guard",
     CMD_JUMP,
     ACT_GUARD_AIR,
     {KEY_LEFT, KEY_D},
     {},
     {},
     0,
     40,
     1,
     100,
     6000,
     true},
    {"air guard when D goes", CMD_JUMP, ACT_GAUGE_GUARD_AIR, {KEY_LEFT}, {}, {}, 0, 56, 1, 100, 6000, true},
    {"no air guard after an air dash",
     CMD_JUMP,
     ACT_AIRBORNE,
     {KEY_LEFT},
     {},
     {},
     0,
     0,
     0,
     100,
     6000,
     true,
     5},
    {"no air guard without stock",
     CMD_JUMP,
     ACT_AIRBORNE,
     {KEY_LEFT},
     {},
     {},
     0,
     0,
     0,
     100,
     6000,
     true,
     0,
     0},
    {"the air gauge guard ends with back",
     CMD_JUMP,
     ACT_GAUGE_GUARD_AIR,
     {KEY_D},
     {},
     {},
     0,
     19,
     1,
     100,
     6000,
     true},
    {"ground jump", CMD_JUMP, ACT_STAND, {KEY_UP, KEY_LEFT}, {}, {}, 12, 0, 13},
    // slots 16-18
    {"623A", CMD_SPECIAL, ACT_STAND, {}, {}, {13, 6}, 101, 0, 13},
    {"214C", CMD_SPECIAL, ACT_STAND, {}, {}, {11}, 109, 0, 13},
    {"air 623C", CMD_SPECIAL, ACT_AIRBORNE, {}, {}, {15}, 103, 0, 11, 0, 7279},
    {"air 623C too low", CMD_SPECIAL, ACT_AIRBORNE, {}, {}, {15}, 0, 0, 0, 0, 7280},
    {"air 236A", CMD_SPECIAL, ACT_AIRBORNE, {}, {}, {6}, 0, 0, 0, 0, 6000},
    {"gauge 623C", CMD_GAUGE_SPECIAL, ACT_STAND, {}, {}, {15}, 105, 0, 13, 1000},
    {"gauge 236C short of gauge", CMD_GAUGE_SPECIAL, ACT_STAND, {}, {}, {8}, 0, 0, 0, 999},
    {"gauge 623C during it, 214C next",
     CMD_GAUGE_SPECIAL,
     ACT_SPECIAL2_GAUGE,
     {},
     {},
     {15, 11},
     111,
     0,
     13,
     1000},
    {"air gauge 623C while it runs",
     CMD_GAUGE_SPECIAL,
     ACT_SPECIAL2_GAUGE,
     {},
     {},
     {15},
     105,
     0,
     11,
     1000,
     6000},
    {"air gauge 623C with 999", CMD_GAUGE_SPECIAL, ACT_AIRBORNE, {}, {}, {15}, 0, 0, 0, 999, 6000},
    {"super", CMD_SUPER, ACT_STAND, {}, {}, {50}, 113, 0, 13, 3000},
    {"super during the super", CMD_SUPER, ACT_SUPER, {}, {}, {50}, 0, 0, 0, 3000},
    // slot 19: the burst on the floor line is the ground burst, whatever the airborne byte says
    {"burst", CMD_BURST, ACT_STAND, {}, {}, {5}, 115, 0, 9, 1000},
    {"burst by B and C", CMD_BURST, ACT_STAND, {}, {KEY_BC}, {}, 115, 0, 9, 1000},
    {"air burst", CMD_BURST, ACT_AIRBORNE, {}, {}, {5}, 116, 0, 9, 1000, 7598},
    {"burst on the floor line still airborne",
     CMD_BURST,
     ACT_AIRBORNE,
     {},
     {},
     {5},
     115,
     0,
     9,
     1000,
     STAGE_FLOOR,
     false,
     0,
     1,
     1},
    {"burst short of gauge", CMD_BURST, ACT_STAND, {}, {}, {5}, 0, 0, 0, 999},
    // slots 8-11 never propose
    {"slot 8", CMD_EXTRA_1, ACT_STAND_B, {KEY_RIGHT}, {KEY_A, KEY_B}, {}, 0, 0, 0},
    {"slot 11", CMD_EXTRA_4, ACT_AIR_B, {KEY_DOWN}, {KEY_B}, {}, 0, 0, 0, 0, 6000},
    // slot 20 beyond the stun swaps
    {"tech A", CMD_FOLLOW_UP, ACT_LAUNCHED, {}, {KEY_D}, {20}, 0, 60, 1, 0, 6000},
    {"recover up", CMD_FOLLOW_UP, ACT_LAUNCHED_RECOVER_BACK, {KEY_UP}, {KEY_D}, {}, 0, 64, 1, 0, 6000},
    {"throw escape", CMD_FOLLOW_UP, ACT_THROWN, {KEY_RIGHT}, {KEY_C}, {}, 74, 0, 11},
    {"no throw escape with down", CMD_FOLLOW_UP, ACT_THROWN, {KEY_RIGHT, KEY_DOWN}, {KEY_C}, {}, 0, 0, 0},
};

class GakCommandTest : public ::testing::TestWithParam<CommandCase> {};

TEST_P(GakCommandTest, ProposesAsItsRowsAndKeysSay) {
    const CommandCase& c = GetParam();
    ResetGaks();
    Fighter* f = &g_battle.fighters[0];
    f->y = c.y;
    f->airborne = c.airborne == 2 ? (c.y < STAGE_FLOOR ? 1 : 0) : c.airborne;
    f->superGauge = c.gauge;
    f->action.current = c.current;
    f->action.variant = c.variant;
    f->stocks[1] = c.airStocks;
    f->stocks[2] = c.airStocks;
    f->opponent->attack.flags = c.threat ? 3 : 0;
    SetInput(f, c.held, c.pressed);
    for (int row : c.rows) f->commands[row].ready = 1;
    CommandProposal proposal{};
    GakCommandHook(&g_battle, f, c.slot, &proposal);
    EXPECT_EQ(proposal.actionA, c.actionA);
    EXPECT_EQ(proposal.actionB, c.actionB);
    EXPECT_EQ(proposal.flags, c.flags);
    EXPECT_FALSE(Failed());
    if (c.slot == CMD_MOVE && c.current == ACT_DASH && c.actionA == 0) {
        EXPECT_EQ(f->commands[0].ready, 1);  // the dash command is left for later
    }
}

INSTANTIATE_TEST_SUITE_P(Gak, GakCommandTest, ::testing::ValuesIn(CASES), CaseName{});

// The swaps of slot 20 between the guard stuns and the gauge-guard stuns: D (and 100 gauge to
// enter a gauge-guard stun) and down decide.
struct SwapCase {
    int32_t current;
    bool down;
    bool d;
    uint16_t gauge;
    int32_t next;  // the B request, 0: none
};

const SwapCase SWAPS[] = {
    {53, false, false, 100, 0}, {53, true, false, 100, 55}, {53, false, true, 100, 37},
    {53, true, true, 100, 39},  {53, false, true, 99, 0},   {53, true, true, 99, 55},
    {55, false, false, 0, 53},  {55, true, false, 0, 0},    {55, false, true, 100, 37},
    {55, true, true, 100, 39},  {55, true, true, 99, 0},    {37, false, false, 0, 53},
    {37, true, false, 0, 55},   {37, false, true, 0, 0},    {37, true, true, 0, 39},
    {39, false, false, 0, 53},  {39, true, false, 0, 55},   {39, false, true, 0, 37},
    {39, true, true, 0, 0},     {57, false, true, 100, 41}, {57, true, true, 99, 0},
    {57, false, false, 100, 0}, {41, false, false, 0, 57},  {41, true, true, 0, 0},
};

TEST(GakFollowUpTest, SwapsTheStunsByDAndDown) {
    for (const SwapCase& c : SWAPS) {
        ResetGaks();
        Fighter* f = &g_battle.fighters[0];
        f->action.current = c.current;
        f->superGauge = c.gauge;
        std::initializer_list<int> none = {};
        std::initializer_list<int> down = {KEY_DOWN};
        std::initializer_list<int> d = {KEY_D};
        std::initializer_list<int> both = {KEY_DOWN, KEY_D};
        SetInput(f, c.down ? (c.d ? both : down) : (c.d ? d : none));
        CommandProposal proposal{};
        GakCommandHook(&g_battle, f, CMD_FOLLOW_UP, &proposal);
        EXPECT_EQ(proposal.actionB, c.next) << "from " << c.current << " down " << c.down << " D " << c.d;
        EXPECT_EQ(proposal.flags, c.next != 0 ? 1 : 0);
        EXPECT_FALSE(Failed());
    }
}

}  // namespace
}  // namespace gaktest
