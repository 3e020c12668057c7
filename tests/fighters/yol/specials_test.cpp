// Yol's specials: the checks of slots 16 to 18 (the flying dash's redirects, the summons' locks,
// the gauge and the meter stop), the flying dash frame by frame, the summons' objects and their
// bytes, the projectiles and the ring.
#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <vector>

#include "battle/dispatch.h"
#include "fighters/families/common_actions/common_test.h"
#include "fighters/toolkit/command_rows.h"
#include "fighters/yol/yol_test.h"
#include "support/battle_harness.h"

namespace yoltest {
namespace {

using rig::PrintTo;

constexpr int16_t AIR = 6000;

struct CheckCase {
    const char* name;
    int32_t slot;
    std::vector<int32_t> ready;
    int32_t current = ACT_STAND;
    uint16_t gauge = 0;
    bool airborne = false;
    int16_t y = STAGE_FLOOR;
    std::vector<int> charVarsSet = {};
    int32_t actionA = 0;
    int32_t flags = 0;
    std::vector<int32_t> consumed = {};
};

// clang-format off
const CheckCase CASES[] = {
    {.name = "summon_before_dash", .slot = CMD_SPECIAL, .ready = {ROWS_236.a, ROWS_623.a},
     .actionA = ACT_SPECIAL2_LIGHT, .flags = PROPOSE_CARRYING, .consumed = {ROWS_623.a}},
    // 623 + A while 145 lives: the next rows are tried, the command stays recognised
    {.name = "summon_refused_while_its_object_lives", .slot = CMD_SPECIAL, .ready = {ROWS_623.a, ROWS_214.a},
     .charVarsSet = {YOL_VAR_SUMMON_LIGHT}, .actionA = ACT_SPECIAL3_LIGHT, .flags = PROPOSE_CARRYING,
     .consumed = {ROWS_214.a}},
    {.name = "623c_is_the_heavy_summon", .slot = CMD_SPECIAL, .ready = {ROWS_623.c}, .actionA = ACT_SPECIAL2_HEAVY,
     .flags = PROPOSE_CARRYING, .consumed = {ROWS_623.c}},
    // with 147 alive slot 17 gives nothing, and slot 16 the heavy summon
    {.name = "heavy_summon_while_147_lives", .slot = CMD_SPECIAL, .ready = {ROWS_623.c}, .gauge = 1000,
     .charVarsSet = {YOL_VAR_SUMMON_GAUGE}, .actionA = ACT_SPECIAL2_HEAVY, .flags = PROPOSE_CARRYING,
     .consumed = {ROWS_623.c}},
    {.name = "heavy_summon_refused_while_146_lives", .slot = CMD_SPECIAL, .ready = {ROWS_623.c},
     .charVarsSet = {YOL_VAR_SUMMON_HEAVY}},
    {.name = "236c_is_the_heavy_dash", .slot = CMD_SPECIAL, .ready = {ROWS_236.c}, .actionA = ACT_SPECIAL1_HEAVY,
     .flags = PROPOSE_CARRYING, .consumed = {ROWS_236.c}},
    {.name = "214b", .slot = CMD_SPECIAL, .ready = {ROWS_214.b}, .actionA = ACT_SPECIAL3_HEAVY,
     .flags = PROPOSE_CARRYING, .consumed = {ROWS_214.b}},
    {.name = "air_dash", .slot = CMD_SPECIAL, .ready = {ROWS_623.a, ROWS_236.b}, .current = ACT_AIRBORNE,
     .airborne = true, .y = AIR, .actionA = ACT_SPECIAL1_HEAVY, .flags = PROPOSE_SPECIAL,
     .consumed = {ROWS_236.b}},
    {.name = "no_air_dash_near_the_floor", .slot = CMD_SPECIAL, .ready = {ROWS_236.a}, .current = ACT_AIRBORNE,
     .airborne = true, .y = 7280},
    {.name = "no_air_projectile", .slot = CMD_SPECIAL, .ready = {ROWS_214.a}, .current = ACT_AIRBORNE,
     .airborne = true, .y = AIR},
    // slot 17: before slot 16 with 1000 gauge
    {.name = "gauge_summon", .slot = CMD_GAUGE_SPECIAL, .ready = {ROWS_623.c}, .gauge = 1000,
     .actionA = ACT_SPECIAL2_GAUGE, .flags = PROPOSE_CARRYING, .consumed = {ROWS_623.c}},
    {.name = "gauge_summon_needs_1000", .slot = CMD_GAUGE_SPECIAL, .ready = {ROWS_623.c}, .gauge = 999},
    {.name = "gauge_summon_refused_while_147_lives", .slot = CMD_GAUGE_SPECIAL, .ready = {ROWS_623.c},
     .gauge = 1000, .charVarsSet = {YOL_VAR_SUMMON_GAUGE}},
    {.name = "gauge_dash_in_the_air", .slot = CMD_GAUGE_SPECIAL, .ready = {ROWS_236.c}, .current = ACT_AIRBORNE,
     .gauge = 1000, .airborne = true, .y = AIR, .actionA = ACT_SPECIAL1_GAUGE,
     .flags = PROPOSE_SPECIAL, .consumed = {ROWS_236.c}},
    {.name = "ring_not_while_it_runs", .slot = CMD_GAUGE_SPECIAL, .ready = {ROWS_214.c},
     .current = ACT_SPECIAL3_GAUGE, .gauge = 1000},
    {.name = "ring", .slot = CMD_GAUGE_SPECIAL, .ready = {ROWS_214.c}, .gauge = 1000, .actionA = ACT_SPECIAL3_GAUGE,
     .flags = PROPOSE_CARRYING, .consumed = {ROWS_214.c}},
    // slot 18
    {.name = "super", .slot = CMD_SUPER, .ready = {ROWS_41236.c}, .gauge = 3000, .actionA = ACT_SUPER,
     .flags = PROPOSE_CARRYING, .consumed = {ROWS_41236.c}},
    {.name = "super_needs_3000", .slot = CMD_SUPER, .ready = {ROWS_41236.c}, .gauge = 2999},
};
// clang-format on

class YolSpecialCheckTest : public ::testing::TestWithParam<CheckCase> {};

TEST_P(YolSpecialCheckTest, ProposesWhatTheCommandsGaugeAndSummonsAllow) {
    const CheckCase& c = GetParam();
    ResetYols();
    Fighter* f = &g_battle.fighters[0];
    f->action.current = c.current;
    f->airborne = c.airborne ? 1 : 0;
    f->y = c.y;
    f->superGauge = c.gauge;
    SetStocks(f, 1, 0, 1, 1);
    for (int var : c.charVarsSet) f->charVars[var] = 1;
    for (int32_t row : c.ready) f->commands[row].ready = 1;
    CommandProposal proposal{};
    CallCommandHook(&g_battle, f, c.slot, &proposal);
    EXPECT_FALSE(Failed());
    EXPECT_EQ(proposal.actionA, c.actionA);
    EXPECT_EQ(proposal.actionB, 0);
    EXPECT_EQ(proposal.flags, c.flags);
    for (int32_t row : c.ready) {
        const bool consumed = std::find(c.consumed.begin(), c.consumed.end(), row) != c.consumed.end();
        EXPECT_EQ(f->commands[row].ready == 0, consumed) << "command " << row;
    }
}

INSTANTIATE_TEST_SUITE_P(Yol, YolSpecialCheckTest, ::testing::ValuesIn(CASES), CaseName());

struct RedirectCase {
    const char* name;
    int32_t current;
    int32_t slot;
    int key;
    std::vector<int> held;
    int32_t variant;  // after the press
};

// The redirect table: the held directions (facing right), and the fallback with none.
const RedirectCase REDIRECTS[] = {
    {"forward", ACT_SPECIAL1_LIGHT, CMD_SPECIAL, KEY_A, {KEY_RIGHT}, YOL_DASH_FORWARD},
    {"up_forward", ACT_SPECIAL1_LIGHT, CMD_SPECIAL, KEY_A, {KEY_UP, KEY_RIGHT}, YOL_DASH_UP_FORWARD},
    {"up", ACT_SPECIAL1_LIGHT, CMD_SPECIAL, KEY_A, {KEY_UP}, YOL_DASH_UP},
    {"up_back", ACT_SPECIAL1_LIGHT, CMD_SPECIAL, KEY_A, {KEY_UP, KEY_LEFT}, YOL_DASH_UP_BACK},
    {"back", ACT_SPECIAL1_LIGHT, CMD_SPECIAL, KEY_A, {KEY_LEFT}, YOL_DASH_BACK},
    {"down_back", ACT_SPECIAL1_LIGHT, CMD_SPECIAL, KEY_A, {KEY_DOWN, KEY_LEFT}, YOL_DASH_DOWN_BACK},
    {"down", ACT_SPECIAL1_LIGHT, CMD_SPECIAL, KEY_A, {KEY_DOWN}, YOL_DASH_DOWN},
    {"down_forward", ACT_SPECIAL1_LIGHT, CMD_SPECIAL, KEY_A, {KEY_DOWN, KEY_RIGHT}, YOL_DASH_DOWN_FORWARD},
    {"light_fallback", ACT_SPECIAL1_LIGHT, CMD_SPECIAL, KEY_A, {}, YOL_DASH_FORWARD},
    {"heavy_fallback", ACT_SPECIAL1_HEAVY, CMD_SPECIAL, KEY_B, {}, YOL_DASH_UP_FORWARD},
    {"gauge_fallback", ACT_SPECIAL1_GAUGE, CMD_GAUGE_SPECIAL, KEY_C, {KEY_UP, KEY_DOWN}, YOL_DASH_FORWARD},
};

class YolRedirectTest : public ::testing::TestWithParam<RedirectCase> {};

TEST_P(YolRedirectTest, PointsTheNextSegmentAndCountsDown) {
    const RedirectCase& c = GetParam();
    ResetYols();
    Fighter* f = &g_battle.fighters[0];
    f->action.current = c.current;
    f->action.variant = YOL_DASH_FORWARD;
    f->action.step = 5;
    f->action.tick = 2;
    f->knockbackX = 2;
    SetInput(f, std::span<const int>(c.held), std::span<const int>(std::vector<int>{c.key}));
    CommandProposal proposal{};
    CallCommandHook(&g_battle, f, c.slot, &proposal);
    EXPECT_EQ(proposal.actionA, 0);
    EXPECT_EQ(f->action.variant, c.variant);
    EXPECT_EQ(f->action.step, 0);
    EXPECT_EQ(f->action.tick, 0);
    EXPECT_EQ(f->knockbackX, 1);
    EXPECT_FALSE(Failed());
}

INSTANTIATE_TEST_SUITE_P(Yol, YolRedirectTest, ::testing::ValuesIn(REDIRECTS), CaseName());

// A press with no redirect left, or the other button, does nothing.
TEST(YolRedirectTest, NothingWithoutARedirectLeftOrWithTheOtherButton) {
    for (int key : {KEY_A, KEY_B}) {
        ResetYols();
        Fighter* f = &g_battle.fighters[0];
        f->action.current = ACT_SPECIAL1_LIGHT;
        f->action.variant = YOL_DASH_FORWARD;
        f->action.step = 5;
        f->knockbackX = key == KEY_A ? 0 : 2;
        f->commands[ROWS_236.b].ready = 1;
        SetInput(f, {KEY_UP}, {key});
        CommandProposal proposal{};
        CallCommandHook(&g_battle, f, CMD_SPECIAL, &proposal);
        EXPECT_EQ(proposal.actionA, 0);
        EXPECT_EQ(f->action.variant, YOL_DASH_FORWARD);
        EXPECT_EQ(f->action.step, 5);
    }
}

// 95 left alone: a 15-frame start, a forward segment of 24 frames (its wind-up skipped) striking
// twice, a 15-frame end, then the air state's fall (variant 3).
TEST(YolFlyingDashTest, RunsStartSegmentAndEnd) {
    Fighter* f = familytest::StartOn(ROSTER_YOL, ACT_SPECIAL1_LIGHT);
    f->x = 6000;
    g_battle.fighters[1].x = 12000;
    f->attack.hits = 0;
    std::vector<int> moves;
    std::vector<int> hitFrames;
    int frames = 0;
    uint8_t hits = 0;
    while (frames < 100) {
        const int16_t x = f->x;
        RunActionFrame();
        if (f->action.current != ACT_SPECIAL1_LIGHT) break;
        ++frames;
        moves.push_back(f->x - x);
        if (frames > 1 && f->attack.hits > hits) hitFrames.push_back(frames);
        hits = f->attack.hits;
        f->attack.hits = 0;
        hits = 0;
    }
    EXPECT_EQ(frames, 54);
    std::vector<int> expected(54, 0);
    for (int frame = 16; frame <= 39; ++frame) expected[static_cast<size_t>(frame - 1)] = 200;
    EXPECT_EQ(moves, expected);
    EXPECT_EQ(hitFrames, (std::vector<int>{16, 28}));
    EXPECT_EQ(f->action.current, ACT_AIRBORNE);
    EXPECT_EQ(f->action.variant, 3);
    EXPECT_FALSE(Failed());
}

struct FirstSegmentCase {
    const char* name;
    int32_t action;
    int16_t y;
    int32_t variant;
};

// 97 goes up-forward from the floor and down-forward in the air.
const FirstSegmentCase FIRST_SEGMENTS[] = {
    {"light_on_the_floor", ACT_SPECIAL1_LIGHT, STAGE_FLOOR, YOL_DASH_FORWARD},
    {"heavy_on_the_floor", ACT_SPECIAL1_HEAVY, STAGE_FLOOR, YOL_DASH_UP_FORWARD},
    {"heavy_in_the_air", ACT_SPECIAL1_HEAVY, 5000, YOL_DASH_DOWN_FORWARD},
    {"gauge_in_the_air", ACT_SPECIAL1_GAUGE, 5000, YOL_DASH_FORWARD},
};

class YolFirstSegmentTest : public ::testing::TestWithParam<FirstSegmentCase> {};

TEST_P(YolFirstSegmentTest, StartsItsFirstSegmentByWhereItIs) {
    const FirstSegmentCase& c = GetParam();
    Fighter* f = familytest::StartOn(ROSTER_YOL, c.action);
    f->y = c.y;
    f->airborne = c.y < STAGE_FLOOR ? 1 : 0;
    f->superGauge = 1000;
    // The start lasts 15 frames of its own (the gauge dash's flash freezes it 60 more).
    for (int frame = 0; frame < 100 && f->action.variant == YOL_DASH_START; ++frame) RunActionFrame();
    EXPECT_EQ(f->action.variant, c.variant);
    EXPECT_EQ(f->action.step, 2);
    EXPECT_FALSE(Failed());
}

INSTANTIATE_TEST_SUITE_P(Yol, YolFirstSegmentTest, ::testing::ValuesIn(FIRST_SEGMENTS), CaseName());

// A down segment on the floor keeps yol on the floor line.
TEST(YolFlyingDashTest, ADownSegmentOnTheFloorStaysOnIt) {
    Fighter* f = familytest::StartOn(ROSTER_YOL, ACT_SPECIAL1_LIGHT);
    for (int frame = 0; frame < 15; ++frame) RunActionFrame();
    f->action.variant = YOL_DASH_DOWN;
    f->action.step = 0;
    for (int frame = 0; frame < 34; ++frame) {
        RunActionFrame();
        EXPECT_EQ(f->y, STAGE_FLOOR);
    }
    EXPECT_FALSE(Failed());
}

// ---- the flying dash on the battle pipeline ----------------------------------------------------------

bool InASegment(const Fighter& f) {
    return f.action.variant >= YOL_DASH_FORWARD && f.action.variant <= YOL_DASH_DOWN_FORWARD;
}

struct Move {
    int dx;
    int dy;
    bool operator==(const Move&) const = default;
};
void PrintTo(const Move& m, std::ostream* os) {
    *os << "(" << m.dx << ", " << m.dy << ")";
}

class YolDashMatch : public YolMatch {
  protected:
    // Side 1 presses `keys` for one frame (held on it alone, so the buttons among them are pressed).
    void PressFor1Frame(std::initializer_list<int> keys) {
        harness::SetKeys(0, keys);
        harness::RunFrames(1);
        harness::SetKeys(0, {});
    }
    // The moves of side 1 over n frames, with `keys` held on the first of them.
    std::vector<Move> Moves(int n, std::initializer_list<int> keys = {}) {
        std::vector<Move> moves;
        for (int frame = 0; frame < n; ++frame) {
            const int x = P1().x;
            const int y = P1().y;
            harness::SetKeys(0, frame == 0 ? keys : std::initializer_list<int>{});
            harness::RunFrames(1);
            moves.push_back({P1().x - x, P1().y - y});
        }
        harness::SetKeys(0, {});
        return moves;
    }
};

// B during 95 starts and redirects nothing; an A press in a segment starts the next one with its
// wind-up, and an A press during that wind-up starts it again in the newly held direction. With
// both redirects spent, a third press changes nothing.
TEST_F(YolDashMatch, ARedirectDuringAWindUpStartsItAgainInTheNewDirection) {
    Place(0, 6000);
    Place(1, 11000);
    Fighter& f = P1();
    Start(0, ACT_SPECIAL1_LIGHT);
    harness::RunFrames(15 + 4);
    ASSERT_EQ(f.action.variant, YOL_DASH_FORWARD);
    const int32_t stepBefore = f.action.step;
    PressFor1Frame({KEY_UP, KEY_B});
    EXPECT_EQ(f.action.current, ACT_SPECIAL1_LIGHT);
    EXPECT_EQ(f.action.variant, YOL_DASH_FORWARD);
    EXPECT_GE(f.action.step, stepBefore);
    EXPECT_EQ(f.knockbackX, 2);

    PressFor1Frame({KEY_LEFT, KEY_A});
    EXPECT_EQ(f.action.variant, YOL_DASH_BACK);
    EXPECT_EQ(f.knockbackX, 1);
    const int16_t x = f.x;
    harness::RunFrames(3);
    ASSERT_EQ(f.action.step, 0);  // still in the back segment's wind-up, which has not moved yol
    EXPECT_EQ(f.x, x);

    std::vector<Move> moves = Moves(1, {KEY_UP, KEY_A});
    EXPECT_EQ(f.action.variant, YOL_DASH_UP);
    EXPECT_EQ(f.knockbackX, 0);
    const std::vector<Move> later = Moves(19);
    moves.insert(moves.end(), later.begin(), later.end());
    // With no redirect left a press changes nothing.
    const std::vector<Move> rest = Moves(14, {KEY_DOWN, KEY_A});
    moves.insert(moves.end(), rest.begin(), rest.end());
    // The wind-up from its start (10 frames still), then 24 frames up; never back.
    std::vector<Move> expected(10, Move{0, 0});
    expected.insert(expected.end(), 24, Move{0, -200});
    EXPECT_EQ(moves, expected);
    EXPECT_EQ(f.x, x);
    EXPECT_EQ(f.action.variant, YOL_DASH_END);
    EXPECT_EQ(FramesIn(0, ACT_SPECIAL1_LIGHT, 30), 15);
    EXPECT_EQ(f.action.current, ACT_AIRBORNE);
}

// 99 takes nine redirects by C, one a segment, pressed on each segment's last step: ten segments
// with their two strike windows each; the tenth press finds none left and the dash ends.
TEST_F(YolDashMatch, TheGaugeDashRedirectsNineTimes) {
    Place(0, 6000);
    Place(1, 14000);
    Fighter& f = P1();
    f.superGauge = 1000;
    Start(0, ACT_SPECIAL1_GAUGE);
    int presses = 0;
    int windows = 0;
    bool striking = false;
    int redirects = 0;
    for (int frame = 0; frame < 1000; ++frame) {
        const bool press = InASegment(f) && f.action.step == 9 && f.action.tick == 0;
        const int32_t left = f.knockbackX;
        if (press) {
            ++presses;
            harness::SetKeys(0, {presses % 2 == 1 ? KEY_UP : KEY_DOWN, KEY_C});
        } else {
            harness::SetKeys(0, {});
        }
        harness::RunFrames(1);
        if (f.action.current != ACT_SPECIAL1_GAUGE) break;
        if (press && f.knockbackX == left - 1) ++redirects;
        const bool strikes = f.attack.flags == HITS_ANY_GUARD;
        if (strikes && !striking) ++windows;
        striking = strikes;
    }
    EXPECT_EQ(presses, 10);
    EXPECT_EQ(redirects, 9);
    EXPECT_EQ(windows, 20);
    EXPECT_EQ(f.knockbackX, 0);
    EXPECT_EQ(f.action.current, ACT_AIRBORNE);
}

// A summon marks its byte at its spawn (step 3), and a full pool skips the spawn and leaves the
// byte clear, since no object would be there to clear it.
TEST(YolSummonTest, TheByteIsSetOnlyWhenTheSummonAppears) {
    for (bool full : {false, true}) {
        ResetYols();
        Fighter* f = &g_battle.fighters[0];
        f->action.current = ACT_SPECIAL2_LIGHT;
        f->action.step = 3;
        for (BattleObject& o : g_battle.objects) {
            o.action = full ? 50 : 0;
            o.owner = full ? 1 : 255;
        }
        ResetDeclarations();
        CallActionRunHook(&g_battle, f);
        EXPECT_EQ(f->charVars[YOL_VAR_SUMMON_LIGHT], full ? 0 : 1);
        EXPECT_EQ(g_battle.objects[0].action, full ? 50 : YOL_OBJECT_FALLER);
        for (BattleObject& o : g_battle.objects) o.action = 0;
    }
}

// The object of 101 lives 75 frames, then clears its byte: 623 + A is refused until then.
TEST(YolSummonTest, TheFallerClearsItsByteAfterItsScript) {
    Fighter* f = familytest::StartOn(ROSTER_YOL, ACT_SPECIAL2_LIGHT);
    int frames = 0;
    while (frames < 20 && f->charVars[YOL_VAR_SUMMON_LIGHT] == 0) {
        RunActionFrame();
        ++frames;
    }
    EXPECT_EQ(frames, 16);
    int alive = 0;
    while (alive < 100 && f->charVars[YOL_VAR_SUMMON_LIGHT] == 1) {
        RunActionFrame();
        ++alive;
    }
    // 75 runs, the first on the frame of its spawn
    EXPECT_EQ(alive + 1, 75);
    EXPECT_FALSE(Failed());
}

}  // namespace
}  // namespace yoltest
