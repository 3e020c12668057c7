// The jump and air design, a row per fighter: the stocks a jump leaves, the launch rows, the
// airborne pictures by vertical speed, and the air dash.
#include <gtest/gtest.h>

#include <vector>

#include "battle/dispatch.h"
#include "fighters/families/common_actions/common_test.h"

namespace familytest {
namespace {

using rig::PrintTo;

// The form value that StartOn takes as its third argument and the band test writes into
// charVars[1].
constexpr uint8_t AWAY = 1;  // nav's item away

// One row per fighter and form. The defaults of one air dash and form 0 let a row spell out only
// what differs.
struct JumpCase {
    const char* name;
    int32_t character;
    uint8_t airJumpsLeft;  // after the launch
    // Measured from STAGE_FLOOR, where up is negative y, once the jump start has handed over to
    // the launch action.
    int16_t dy;            // the launch's first move up (dy + accel)
    uint8_t airDashes = 1;
    uint8_t form = 0;
};

// A fifth field of 0 expects no air dash stock after the launch, and yol's 2 expects two. nav_away
// differs from nav only in its form, and it launches higher (-216 against -190).
const JumpCase JUMPS[] = {{"dov", ROSTER_DOV, 1, -172},
                          {"nav", ROSTER_NAV, 1, -190, 0},
                          {"nav_away", ROSTER_NAV, 1, -216, 0, AWAY},
                          {"gak", ROSTER_GAK, 1, -153},
                          {"hox", ROSTER_HOX, 1, -109, 0},
                          {"bex", ROSTER_BEX, 1, -143, 0},
                          {"fid", ROSTER_FID, 1, -171, 0},
                          // yol's jump gives it two air dashes
                          {"yol", ROSTER_YOL, 1, -248, 2}};

class JumpTest : public ::testing::TestWithParam<JumpCase> {};

// Ten frames of jump start must end on the launch, one launch frame above the floor. One more
// frame must settle in the air state, with the stocks set as air jumps, air dashes, air attacks
// and air specials. The last two are 1 for every row.
TEST_P(JumpTest, LeavesOneAirJumpAfterTheLaunch) {
    const JumpCase& c = GetParam();
    Fighter* f = StartOn(c.character, ACT_JUMP_START_UP, c.form);
    FramesIn(ACT_JUMP_START_UP, 10);
    EXPECT_EQ(f->action.current, ACT_JUMP_LAUNCH);
    // An absolute height: the launch's single frame from the floor is exactly dy. For dov that is
    // STAGE_FLOOR - 172.
    EXPECT_EQ(f->y, STAGE_FLOOR + c.dy);
    RunActionFrame();
    EXPECT_EQ(f->action.current, ACT_AIRBORNE);
    EXPECT_EQ(f->stocks[0], c.airJumpsLeft);
    EXPECT_EQ(f->stocks[1], c.airDashes);
    EXPECT_EQ(f->stocks[2], 1);
    EXPECT_EQ(f->stocks[3], 1);
    EXPECT_FALSE(Failed());
}

INSTANTIATE_TEST_SUITE_P(CommonActions, JumpTest, ::testing::ValuesIn(JUMPS), CaseName());

// One first frame of a launch or burst row, as a position delta.
struct LaunchRowCase {
    const char* name;
    int32_t character;
    int32_t action;
    int16_t dx;  // the first frame's move, facing right
    int16_t dy;
    // Lifts the fighter before the frame. Rows with a positive dy fall on their first frame and
    // need room below them.
    int16_t height = 0;  // above the floor at the start
    uint8_t form = 0;
};

// The first move is dy + accel: the engine adds the accel before it moves.
const LaunchRowCase LAUNCH_ROWS[] = {
    {"dov_forward", ROSTER_DOV, ACT_AIR_JUMP_FORWARD, 38, -172},
    {"dov_back", ROSTER_DOV, ACT_AIR_JUMP_BACK, -38, -172},
    {"dov_burst_row", ROSTER_DOV, ACT_LAUNCH_BURST, 38, -225},
    {"nav_forward", ROSTER_NAV, ACT_AIR_JUMP_FORWARD, 41, -190},
    // nav's burst rows drop
    {"nav_burst_row_drops", ROSTER_NAV, ACT_LAUNCH_BURST, 0, 106, 2000},
    {"nav_away_forward", ROSTER_NAV, ACT_AIR_JUMP_FORWARD, 46, -216, 0, AWAY},
    {"nav_away_burst_row_drops", ROSTER_NAV, ACT_LAUNCH_BURST, 5, 121, 2000, AWAY},
    {"gak_forward", ROSTER_GAK, ACT_AIR_JUMP_FORWARD, 41, -153},
    {"gak_back", ROSTER_GAK, ACT_AIR_JUMP_BACK, -41, -153},
    {"gak_burst_row_starts_still", ROSTER_GAK, ACT_LAUNCH_BURST, 0, 5, 1000},
    {"fid_forward", ROSTER_FID, ACT_AIR_JUMP_FORWARD, 49, -171},
    {"fid_back", ROSTER_FID, ACT_AIR_JUMP_BACK, -49, -171},
    {"fid_burst_row_drops", ROSTER_FID, ACT_LAUNCH_BURST, 0, 95, 1000},
    {"hox_forward", ROSTER_HOX, ACT_AIR_JUMP_FORWARD, 30, -109},
    {"hox_back", ROSTER_HOX, ACT_AIR_JUMP_BACK, -30, -109},
    // hox's burst row drops
    {"hox_burst_row", ROSTER_HOX, ACT_LAUNCH_BURST, 0, 60, 2000},
    {"bex_forward", ROSTER_BEX, ACT_AIR_JUMP_FORWARD, 41, -143},
    {"bex_back", ROSTER_BEX, ACT_AIR_JUMP_BACK, -41, -143},
    {"yol_forward", ROSTER_YOL, ACT_AIR_JUMP_FORWARD, 39, -248},
    {"yol_back", ROSTER_YOL, ACT_AIR_JUMP_BACK, -39, -248},
    // yol's burst row rises faster than its jump
    {"yol_burst_row_rises", ROSTER_YOL, ACT_LAUNCH_BURST, 39, -325, 2000},
};

class LaunchRowTest : public ::testing::TestWithParam<LaunchRowCase> {};

// Each row runs exactly one frame from a known position. The launch must move by the row's delta
// and ask, through requestB, to become the air state. For dov_back that means x - 38 and y - 172.
TEST_P(LaunchRowTest, FliesByItsRow) {
    const LaunchRowCase& c = GetParam();
    Fighter* f = StartOn(c.character, c.action, c.form);
    // Subtracted because up is negative y. A height of 0 starts on the floor.
    f->y = static_cast<int16_t>(STAGE_FLOOR - c.height);
    const int16_t x = f->x;
    const int16_t y = f->y;
    RunActionFrame();
    EXPECT_EQ(f->x - x, c.dx);
    EXPECT_EQ(f->y - y, c.dy);
    EXPECT_EQ(f->action.requestB, ACT_AIRBORNE);
}

INSTANTIATE_TEST_SUITE_P(CommonActions, LaunchRowTest, ::testing::ValuesIn(LAUNCH_ROWS), CaseName());

// One picture check in the air state: the row (variant), the vertical speed and the frame pick a
// sprite and a hitbox frame.
struct BandCase {
    const char* name;
    int32_t character;
    int32_t variant;
    int16_t dy;
    // Becomes the action's tick as frame - 1.
    int32_t frame;  // the frame of the airborne action (from 1)
    uint16_t sprite;
    uint16_t box;
    uint8_t form = 0;
};

// Adjacent rows mark each band's edge. For dov, -120 still shows the fast rising picture 33, and
// -119 already shows 34. The edges are at -60/-59 for nav and at -70/-69 for gak, bex, fid and
// yol. In the fast fall the pictures alternate with the frame: dov shows 38 at frame 4, 39 at
// frame 5 and 38 again at frame 10.
const BandCase BANDS[] = {
    {"dov_rising_fast", ROSTER_DOV, 0, -120, 1, 33, 30},
    {"dov_rising", ROSTER_DOV, 0, -119, 1, 34, 31},
    {"dov_forward_apex", ROSTER_DOV, 1, 0, 1, 42, 43},
    {"dov_back_falling", ROSTER_DOV, 2, 60, 1, 40, 57},
    {"dov_falling_fast_first", ROSTER_DOV, 0, 120, 4, 38, 35},
    {"dov_falling_fast_second", ROSTER_DOV, 0, 120, 5, 39, 36},
    {"dov_falling_fast_again", ROSTER_DOV, 0, 200, 10, 38, 35},
    {"dov_fall_row", ROSTER_DOV, 3, -10, 1, 35, 32},
    {"nav_rising_fast", ROSTER_NAV, 0, -60, 1, 43, 224},
    {"nav_rising", ROSTER_NAV, 0, -59, 1, 44, 225},
    {"nav_falling_fast_first", ROSTER_NAV, 0, 60, 4, 43, 228},
    {"nav_falling_fast_second", ROSTER_NAV, 0, 60, 5, 42, 229},
    {"nav_away_forward_apex", ROSTER_NAV, 1, 0, 1, 56, 29, AWAY},
    // hox cycles three pictures every 5 frames (its counter is 1 in the first frame), whatever
    // its speed and row
    {"hox_first", ROSTER_HOX, 1, -120, 1, 24, 34},
    {"hox_still_first", ROSTER_HOX, 2, 120, 4, 24, 34},
    {"hox_second", ROSTER_HOX, 0, 0, 5, 25, 35},
    {"hox_third", ROSTER_HOX, 3, -60, 10, 26, 36},
    {"hox_around_again", ROSTER_HOX, 4, 60, 15, 24, 34},
    {"gak_rising_fast", ROSTER_GAK, 0, -70, 1, 29, 22},
    {"gak_rising", ROSTER_GAK, 0, -69, 1, 30, 23},
    {"gak_forward_apex", ROSTER_GAK, 1, 9, 1, 38, 35},
    {"gak_back_falling", ROSTER_GAK, 2, 50, 1, 34, 49},
    {"gak_falling_fast_second", ROSTER_GAK, 0, 50, 5, 35, 28},
    // bex's bands are gak's, its counter 0 in the first frame: the last two alternate from frame 6
    {"bex_rising_fast", ROSTER_BEX, 0, -70, 1, 79, 64},
    {"bex_rising", ROSTER_BEX, 0, -69, 1, 80, 65},
    {"bex_forward_apex", ROSTER_BEX, 1, 9, 1, 93, 78},
    {"bex_back_falling", ROSTER_BEX, 2, 49, 1, 91, 88},
    {"bex_falling_fast_first", ROSTER_BEX, 0, 50, 5, 86, 71},
    {"bex_falling_fast_second", ROSTER_BEX, 0, 50, 6, 87, 72},
    {"bex_burst_row_is_row_0", ROSTER_BEX, 4, -10, 1, 82, 67},
    {"fid_rising_fast", ROSTER_FID, 0, -70, 1, 25, 16},
    {"fid_rising", ROSTER_FID, 0, -69, 1, 26, 17},
    {"fid_forward_apex", ROSTER_FID, 1, 9, 1, 34, 29},
    {"fid_back_falling", ROSTER_FID, 2, 50, 1, 30, 43},
    {"fid_falling_fast_second", ROSTER_FID, 0, 50, 6, 31, 22},
    // yol's counter is 0 in its first frame
    {"yol_rising_fast", ROSTER_YOL, 0, -70, 1, 24, 17},
    {"yol_forward_apex", ROSTER_YOL, 1, 9, 1, 33, 30},
    {"yol_back_falling", ROSTER_YOL, 2, 49, 1, 40, 43},
    {"yol_falling_fast_first", ROSTER_YOL, 0, 50, 5, 29, 22},
    {"yol_falling_fast_second", ROSTER_YOL, 0, 50, 6, 30, 23},
    {"yol_fall_row_is_row_0", ROSTER_YOL, 3, -10, 1, 26, 19},
    {"yol_burst_row_is_row_1", ROSTER_YOL, 4, -50, 1, 25, 27},
};

class AirborneBandTest : public ::testing::TestWithParam<BandCase> {};

// Builds the state by hand instead of jumping. It sets both sides to the character, the form, a
// height, the air action with its row and tick, and a motion with the row's vertical speed. Then
// it calls the action's run hook once and reads the picture it chose.
TEST_P(AirborneBandTest, ShowsThePictureOfItsSpeedBand) {
    const BandCase& c = GetParam();
    ResetFighters(c.character, c.character);
    Fighter* f = &g_battle.fighters[0];
    f->charVars[1] = c.form;
    // Above the 6000 mark that the dash tests climb past from the floor, so the fighter is in the
    // air.
    f->y = 4000;
    f->action.current = ACT_AIRBORNE;
    f->action.variant = c.variant;
    // The case counts frames from 1, so frame 1 is tick 0.
    f->action.tick = c.frame - 1;
    // Clears declarations left over from earlier rows before the hook runs.
    ResetDeclarations();
    SetMotion(f, 0, c.dy, 0, 1, MOTION_BALLISTIC);
    CallActionRunHook(&g_battle, f);
    EXPECT_EQ(f->sprite, c.sprite);
    EXPECT_EQ(f->frameBox, c.box);
}

INSTANTIATE_TEST_SUITE_P(CommonActions, AirborneBandTest, ::testing::ValuesIn(BANDS), CaseName());

// An air dash that holds its height and then falls.
struct AirDashCase {
    const char* name;
    int32_t character;
    int32_t action;
    int levelFrames;  // frames of level flight, window closed, before the fall
    int16_t speed;    // a frame, facing right
    int16_t fallDx;
};

const AirDashCase AIR_DASHES[] = {
    {"dov_forward", ROSTER_DOV, ACT_AIR_DASH_FORWARD, 10, 165, 38},
    {"dov_back", ROSTER_DOV, ACT_AIR_DASH_BACK, 10, -155, -38},
};

class AirDashTest : public ::testing::TestWithParam<AirDashCase> {};

// Jumps until the fighter is above 6000 and then requests the dash. For levelFrames frames it must
// move by speed at a constant height, with every cancel slot closed. On the next frame it must be
// in the air state's row 3, drift by fallDx and drop, with the jump slot open.
TEST_P(AirDashTest, FliesLevelWithItsWindowClosedThenFalls) {
    const AirDashCase& c = GetParam();
    Fighter* f = StartOn(c.character, ACT_JUMP_START_UP);
    while (f->y > 6000 && !Failed()) RunActionFrame();
    ASSERT_EQ(f->action.current, ACT_AIRBORNE);
    // A fixed x, so the horizontal moves are measured from the same place in every row.
    f->x = 7000;
    f->action.requestA = c.action;
    // Taken once: every level frame must sit at this same height, not merely move by 0 from the
    // frame before.
    const int16_t y = f->y;
    for (int frame = 1; frame <= c.levelFrames; ++frame) {
        const int16_t x = f->x;
        RunActionFrame();
        EXPECT_EQ(f->x - x, c.speed) << "frame " << frame;
        EXPECT_EQ(f->y, y) << "frame " << frame;
        for (int slot = 0; slot < CANCEL_SLOT_COUNT; ++slot) EXPECT_EQ(f->cancelWindow.slots[slot], 0);
    }
    const int16_t x = f->x;
    RunActionFrame();
    EXPECT_EQ(f->action.variant, 3);
    EXPECT_EQ(f->x - x, c.fallDx);
    // A larger y is lower, so the fall has begun.
    EXPECT_GT(f->y, y);
    EXPECT_EQ(f->cancelWindow.slots[CMD_JUMP], 1);
    EXPECT_FALSE(Failed());
}

INSTANTIATE_TEST_SUITE_P(CommonActions, AirDashTest, ::testing::ValuesIn(AIR_DASHES), CaseName());

// A dash that sinks from its first frame instead of flying level.
struct FallingDashCase {
    const char* name;
    int32_t character;
    int32_t action;
    int16_t speed;  // a frame, facing right
    // With 3, the drop is 3 on frame 1, 6 on frame 2 and 24 on frame 8.
    int16_t accel;  // the fall gathers this much a frame from the first
};

const FallingDashCase FALLING_DASHES[] = {
    {"gak_forward", ROSTER_GAK, ACT_AIR_DASH_FORWARD, 123, 3},
    {"gak_back", ROSTER_GAK, ACT_AIR_DASH_BACK, -98, 3},
};

class FallingDashTest : public ::testing::TestWithParam<FallingDashCase> {};

// Requests the dash from the air and runs 8 frames. x must move by speed on every frame, and the
// drop must grow by accel each frame. From frame 2 on, the jump and special slots must be open.
TEST_P(FallingDashTest, SinksFromItsFirstFrameThenFliesWithTheAirWindowOpen) {
    const FallingDashCase& c = GetParam();
    Fighter* f = StartOn(c.character, ACT_JUMP_START_UP);
    while (f->y > 6000 && !Failed()) RunActionFrame();
    ASSERT_EQ(f->action.current, ACT_AIRBORNE);
    f->x = 7000;
    f->action.requestA = c.action;
    for (int frame = 1; frame <= 8; ++frame) {
        const int16_t x = f->x;
        const int16_t y = f->y;
        RunActionFrame();
        EXPECT_EQ(f->x - x, c.speed) << "frame " << frame;
        EXPECT_EQ(f->y - y, c.accel * frame) << "frame " << frame;
        if (frame == 1) continue;  // the dash's own frame; the flight opens the air window
        EXPECT_EQ(f->cancelWindow.slots[CMD_JUMP], 1) << "frame " << frame;
        EXPECT_EQ(f->cancelWindow.slots[CMD_SPECIAL], 1) << "frame " << frame;
    }
    // After eight frames the fighter is back in the air state rather than still dashing.
    EXPECT_EQ(f->action.current, ACT_AIRBORNE);
    EXPECT_FALSE(Failed());
}

INSTANTIATE_TEST_SUITE_P(CommonActions, FallingDashTest, ::testing::ValuesIn(FALLING_DASHES), CaseName());

// yol's air dash. Only the action and the glide speed vary, since the character is fixed.
struct HoverDashCase {
    const char* name;
    int32_t action;
    int16_t glide;  // a frame, facing right
};

const HoverDashCase HOVER_DASHES[] = {
    {"yol_forward", ACT_AIR_DASH_FORWARD, 128},
    {"yol_back", ACT_AIR_DASH_BACK, -128},
};

class HoverDashTest : public ::testing::TestWithParam<HoverDashCase> {};

// The air dash spends one of its two stocks, hangs 7 frames, glides 24 frames strike-proof and not
// pushable, hangs 5 more with every slot closed, and on its last frame drops along the dash at 64
// a frame under gravity 10 into the air state's row 3, the air window open.
TEST_P(HoverDashTest, HangsGlidesHangsThenDrops) {
    const HoverDashCase& c = GetParam();
    Fighter* f = StartOn(ROSTER_YOL, ACT_JUMP_START_UP);
    while (f->y > 5000 && !Failed()) RunActionFrame();
    ASSERT_EQ(f->action.current, ACT_AIRBORNE);
    // yol's jump leaves two air dash stocks, and the dash must spend one of them.
    ASSERT_EQ(f->stocks[1], 2);
    // A fixed start x, so only the per-frame moves matter.
    f->x = 8000;
    f->action.requestA = c.action;
    std::vector<int> moves;
    for (int frame = 1; frame <= 36; ++frame) {
        const int16_t x = f->x;
        const int16_t y = f->y;
        RunActionFrame();
        moves.push_back(f->x - x);
        EXPECT_EQ(f->y, y) << "frame " << frame;
        // Frames 8 to 31 are the 24 glide frames. Frames 1 to 7 and 32 to 36 are the hangs.
        const bool gliding = frame >= 8 && frame <= 31;
        EXPECT_EQ(f->strikeInvuln > 0, gliding) << "frame " << frame;
        EXPECT_EQ(f->pushable, gliding ? 0 : 1) << "frame " << frame;
        for (int slot = 0; slot < CANCEL_SLOT_COUNT; ++slot) EXPECT_EQ(f->cancelWindow.slots[slot], 0);
    }
    // Index frame - 1, so frames 1 to 7 and 32 to 36 stay 0 and the glide frames hold c.glide. For
    // yol_forward that is seven 0s, twenty-four 128s and five 0s.
    std::vector<int> expected(36, 0);
    for (int frame = 8; frame <= 31; ++frame) expected[static_cast<size_t>(frame - 1)] = c.glide;
    EXPECT_EQ(moves, expected);
    EXPECT_EQ(f->stocks[1], 1);
    const int16_t x = f->x;
    const int16_t y = f->y;
    RunActionFrame();
    // Half the glide: 64 forward, -64 back.
    EXPECT_EQ(f->x - x, c.glide / 2);
    // The first frame's drop equals the gravity of 10, since the fall starts from zero vertical
    // speed.
    EXPECT_EQ(f->y - y, 10);
    EXPECT_EQ(f->action.variant, 3);
    EXPECT_EQ(f->action.requestB, ACT_AIRBORNE);
    EXPECT_EQ(f->cancelWindow.slots[CMD_JUMP], 1);
    EXPECT_EQ(f->cancelWindow.slots[CMD_SPECIAL], 1);
    EXPECT_FALSE(Failed());
}

INSTANTIATE_TEST_SUITE_P(CommonActions, HoverDashTest, ::testing::ValuesIn(HOVER_DASHES), CaseName());

}  // namespace
}  // namespace familytest
