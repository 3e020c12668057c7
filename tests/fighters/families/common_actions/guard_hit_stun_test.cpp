// The guard and hit stun design, a row per fighter: stun lengths from the knock-back, the poses
// by the count, the follow-up window, the swap that keeps the count, and the hit stun's phases.
#include <gtest/gtest.h>

#include <vector>

#include "battle/fighter_api.h"
#include "fighters/families/common_actions/common_test.h"

namespace familytest {
namespace {

using rig::PrintTo;

constexpr uint8_t AWAY = 1;  // nav's item away

struct GuardStunCase {
    const char* name;
    int32_t character;
    int32_t knockX;
    int swapAt;                    // the frame before which down swaps the stun (0: never)
    std::vector<int32_t> sprites;  // the pose of each frame of the stun
    int32_t next;
    uint8_t form = 0;
};

// D = 400 x 4 / 100 + 2 = 18; dov's pose offsets 4c/D: 0 on 1-4, 1 on 5-8, 2 on 9-13, 3 on 14-17,
// 4 on 18.
const GuardStunCase GUARD_STUNS[] = {
    {"dov_standing",
     ROSTER_DOV,
     400,
     0,
     {69, 69, 69, 69, 70, 70, 70, 70, 71, 71, 71, 71, 71, 72, 72, 72, 72, 73},
     ACT_STAND},
    {"dov_swapped_down",
     ROSTER_DOV,
     400,
     10,
     {69, 69, 69, 69, 70, 70, 70, 70, 71, 77, 77, 77, 77, 78, 78, 78, 78, 79},
     ACT_CROUCH},
    {"dov_short", ROSTER_DOV, -100, 0, {69, 70, 71, 71, 72, 73}, ACT_STAND},
    // nav's poses stay
    {"nav_short", ROSTER_NAV, -100, 0, {81, 81, 81, 81, 81, 81}, ACT_STAND},
    {"nav_away_swapped_down",
     ROSTER_NAV,
     400,
     10,
     {83, 83, 83, 83, 83, 83, 83, 83, 83, 87, 87, 87, 87, 87, 87, 87, 87, 87},
     ACT_CROUCH,
     AWAY},
    // gak's offsets 4(c - 1)/D: 0 to 3
    {"gak_standing",
     ROSTER_GAK,
     400,
     0,
     {66, 66, 66, 66, 66, 67, 67, 67, 67, 68, 68, 68, 68, 68, 69, 69, 69, 69},
     ACT_STAND},
    {"gak_swapped_down",
     ROSTER_GAK,
     400,
     10,
     {66, 66, 66, 66, 66, 67, 67, 67, 67, 75, 75, 75, 75, 75, 76, 76, 76, 76},
     ACT_CROUCH},
    {"gak_short", ROSTER_GAK, -100, 0, {66, 66, 67, 68, 68, 69}, ACT_STAND},
    // fid holds one pose
    {"fid_standing", ROSTER_FID, 400, 0, std::vector<int32_t>(18, 53), ACT_STAND},
    {"fid_swapped_down",
     ROSTER_FID,
     400,
     10,
     {53, 53, 53, 53, 53, 53, 53, 53, 53, 55, 55, 55, 55, 55, 55, 55, 55, 55},
     ACT_CROUCH},
    {"fid_short", ROSTER_FID, -100, 0, std::vector<int32_t>(6, 53), ACT_STAND},
    // hox's stun poses are fixed
    {"hox_standing", ROSTER_HOX, 400, 0, std::vector<int32_t>(18, 40), ACT_STAND},
    {"hox_swapped_down",
     ROSTER_HOX,
     400,
     10,
     {40, 40, 40, 40, 40, 40, 40, 40, 40, 42, 42, 42, 42, 42, 42, 42, 42, 42},
     ACT_CROUCH},
    {"bex_swapped_down",
     ROSTER_BEX,
     400,
     10,
     {116, 116, 116, 116, 116, 116, 116, 116, 116, 118, 118, 118, 118, 118, 118, 118, 118, 118},
     ACT_CROUCH},
};

class GuardStunTest : public ::testing::TestWithParam<GuardStunCase> {};

TEST_P(GuardStunTest, LastsDFramesWithTheFollowUpOpenUntilTheLast) {
    const GuardStunCase& c = GetParam();
    Fighter* f = React(c.character, EVT_GUARD_STAND, c.knockX, c.knockX, 0, 2, c.form);
    EXPECT_EQ(f->action.current, ACT_GUARD_STAND_STUN);
    EXPECT_EQ(f->cancelWindow.slots[CMD_FOLLOW_UP], 1);
    std::vector<int32_t> sprites;
    const int frames = static_cast<int>(c.sprites.size());
    for (int frame = 1; frame <= frames; ++frame) {
        if (frame == c.swapAt) f->action.requestB = ACT_GUARD_CROUCH_STUN;
        RunActionFrame();
        sprites.push_back(f->sprite);
        const bool last = frame == frames;
        EXPECT_EQ(f->cancelWindow.slots[CMD_FOLLOW_UP], last ? 0 : 1) << "frame " << frame;
        EXPECT_EQ(f->cancelWindow.slots[CMD_MOVE], last ? 1 : 0) << "frame " << frame;
        EXPECT_EQ(f->throwInvuln, 20) << "frame " << frame;
    }
    EXPECT_EQ(sprites, c.sprites);
    RunActionFrame();
    EXPECT_EQ(f->action.current, c.next);
    EXPECT_FALSE(Failed());
}

INSTANTIATE_TEST_SUITE_P(CommonActions, GuardStunTest, ::testing::ValuesIn(GUARD_STUNS), CaseName());

struct HitStunCase {
    const char* name;
    int32_t character;
    int32_t event;
    int32_t knockX;
    int frames;                    // H
    std::vector<int> phaseStarts;  // the frames that start phases 1 and 2 (or 1 to 4)
    int32_t next;
    uint8_t form = 0;
};

// H = 400 x L / 100 + 3: 19 with L 4, 67 for event 19 (L 16).
const HitStunCase HIT_STUNS[] = {
    {"dov_standing", ROSTER_DOV, EVT_HIT_0, 400, 19, {7, 12}, ACT_STAND},
    {"dov_crouching", ROSTER_DOV, EVT_HIT_0 + 2, 400, 19, {7, 12}, ACT_CROUCH},
    {"dov_crush", ROSTER_DOV, EVT_HIT_0 + 3, 400, 67, {23, 44}, ACT_STAND},
    {"dov_pulled", ROSTER_DOV, EVT_HIT_0 + 4, -100, 7, {3, 4}, ACT_STAND},
    // nav counts its frames first too, in a local
    {"nav_standing", ROSTER_NAV, EVT_HIT_0, 400, 19, {7, 12}, ACT_STAND},
    {"nav_away_crouching", ROSTER_NAV, EVT_HIT_0 + 5, 400, 19, {7, 12}, ACT_CROUCH, AWAY},
    // gak tests its phases before it counts the frame: each starts a frame later
    {"gak_standing", ROSTER_GAK, EVT_HIT_0, 400, 19, {8, 13}, ACT_STAND},
    {"gak_crush", ROSTER_GAK, EVT_HIT_0 + 3, 400, 67, {24, 45}, ACT_STAND},
    {"gak_pulled", ROSTER_GAK, EVT_HIT_0 + 4, -100, 7, {4, 5}, ACT_STAND},
    // fid counts as gak does
    {"fid_standing", ROSTER_FID, EVT_HIT_0, 400, 19, {8, 13}, ACT_STAND},
    {"fid_crouching", ROSTER_FID, EVT_HIT_0 + 2, 400, 19, {8, 13}, ACT_CROUCH},
    {"fid_crush", ROSTER_FID, EVT_HIT_0 + 3, 400, 67, {24, 45}, ACT_STAND},
    {"fid_pulled", ROSTER_FID, EVT_HIT_0 + 4, -100, 7, {4, 5}, ACT_STAND},
    // hox counts first too, in locals[0]
    {"hox_standing", ROSTER_HOX, EVT_HIT_0, 400, 19, {7, 12}, ACT_STAND},
    {"hox_crouching", ROSTER_HOX, EVT_HIT_0 + 5, 400, 19, {7, 12}, ACT_CROUCH},
    // bex's five phases: below 400 x 4 / 500 + 2 = 5, / 400 + 2 = 6, / 300 + 2 = 7, / 200 + 2 = 10
    {"bex_standing", ROSTER_BEX, EVT_HIT_0, 400, 19, {5, 6, 7, 10}, ACT_STAND},
};

class HitStunTest : public ::testing::TestWithParam<HitStunCase> {};

TEST_P(HitStunTest, LastsHFramesThroughItsPhases) {
    const HitStunCase& c = GetParam();
    Fighter* f = React(c.character, c.event, c.knockX, c.knockX, 0, 2, c.form);
    EXPECT_EQ(f->action.current, ACT_HIT_STUN);
    std::vector<int> phaseStarts;
    int32_t sprite = f->sprite;
    uint16_t box = f->frameBox;
    const int frames = FramesIn(ACT_HIT_STUN, 200, [&](int frame) {
        if (frame > 1 && (f->sprite != sprite || f->frameBox != box)) phaseStarts.push_back(frame);
        sprite = f->sprite;
        box = f->frameBox;
        EXPECT_EQ(f->cancelWindow.slots[CMD_MOVE], frame == c.frames ? 1 : 0);
    });
    EXPECT_EQ(frames, c.frames);
    EXPECT_EQ(phaseStarts, c.phaseStarts);
    EXPECT_EQ(f->action.current, c.next);
    EXPECT_FALSE(Failed());
}

INSTANTIATE_TEST_SUITE_P(CommonActions, HitStunTest, ::testing::ValuesIn(HIT_STUNS), CaseName());

struct AirGuardCase {
    const char* name;
    int32_t character;
    uint8_t stocks[4];
    int16_t rise;      // the first move up: rise + accel 5
    uint8_t followUp;  // slot 20 after the reaction, for the next frame's walk
};

// hox's, bex's and yol's air guard stuns keep slot 20 closed, and so do their reactions; yol gets
// its two air dashes back.
const AirGuardCase AIR_GUARDS[] = {
    {"dov", ROSTER_DOV, {1, 1, 1, 1}, -83, 1}, {"nav", ROSTER_NAV, {1, 0, 1, 1}, -83, 1},
    {"gak", ROSTER_GAK, {1, 1, 1, 1}, -83, 1}, {"hox", ROSTER_HOX, {1, 0, 1, 1}, -67, 0},
    {"bex", ROSTER_BEX, {1, 0, 1, 1}, -83, 0}, {"fid", ROSTER_FID, {1, 1, 1, 1}, -83, 1},
    {"yol", ROSTER_YOL, {1, 2, 1, 1}, -83, 0},
};

class AirGuardTest : public ::testing::TestWithParam<AirGuardCase> {};

TEST_P(AirGuardTest, RefillsTheStocksRisesAndLandsIntoTheLanding) {
    const AirGuardCase& c = GetParam();
    ResetFighters(c.character, c.character);
    Fighter* f = &g_battle.fighters[0];
    f->y = 5000;
    SetStocks(f, 0, 0, 0, 0);
    f->knockbackX = f->knockbackY = 400;
    DeliverEvent(f, EVT_GUARD_AIR, 0);
    EXPECT_EQ(f->action.current, ACT_GUARD_AIR_STUN);
    EXPECT_EQ(f->cancelWindow.slots[CMD_FOLLOW_UP], c.followUp);
    for (int s = 0; s < 4; ++s) EXPECT_EQ(f->stocks[s], c.stocks[s]);
    RunActionFrame();
    EXPECT_EQ(f->y, 5000 + c.rise);
    // D = 18 frames in the air, then the air state with variant 2 while still falling.
    const int frames = FramesIn(ACT_GUARD_AIR_STUN, 100) + 1;
    EXPECT_EQ(frames, 18);
    EXPECT_EQ(f->action.current, ACT_AIRBORNE);
    EXPECT_EQ(f->action.variant, 2);
    EXPECT_FALSE(Failed());
}

INSTANTIATE_TEST_SUITE_P(CommonActions, AirGuardTest, ::testing::ValuesIn(AIR_GUARDS), CaseName());

}  // namespace
}  // namespace familytest
