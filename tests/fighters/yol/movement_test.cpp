// Yol's own movement rules: the scripted dash and backdash, the crouch and walk pictures, the
// looping win poses; and on the real pipeline, the dash stopped by the move check.
#include <gtest/gtest.h>

#include <vector>

#include "fighters/families/common_actions/common_test.h"
#include "fighters/yol/yol_test.h"

namespace yoltest {
namespace {

using rig::PrintTo;

using familytest::FramesIn;
using familytest::StartOn;

// Frames 1-6 take a jump, the dash attacks and the specials; 7-30 nothing, strike-proof and
// passing through; 31-35 the move check too; 36 the ground window and the stand.
TEST(YolDashTest, MovesStrikeProofBetweenItsCancellableEnds) {
    Fighter* f = StartOn(ROSTER_YOL, ACT_DASH);
    const SlotValues start =
        OpenSlots({CMD_JUMP, CMD_DASH_A, CMD_DASH_B, CMD_DASH_C, CMD_SPECIAL, CMD_GAUGE_SPECIAL, CMD_SUPER});
    const SlotValues end = JoinSlots(start, OpenSlots({CMD_MOVE}));
    int last = 0;
    FramesIn(ACT_DASH, 50, [&](int frame) {
        last = frame;
        const bool moving = frame >= 7 && frame <= 30;
        EXPECT_EQ(f->strikeInvuln > 0, moving) << "frame " << frame;
        EXPECT_EQ(f->pushable, moving ? 0 : 1) << "frame " << frame;
        const SlotValues expected = frame <= 6    ? start
                                    : moving      ? WINDOW_CLOSED
                                    : frame <= 35 ? end
                                                  : WINDOW_ALL;
        for (int slot = 0; slot < CANCEL_SLOT_COUNT; ++slot) {
            EXPECT_EQ(f->cancelWindow.slots[slot], expected[static_cast<size_t>(slot)])
                << "frame " << frame << " slot " << slot;
        }
    });
    EXPECT_EQ(last, 36);
    EXPECT_EQ(f->action.current, ACT_STAND);
    EXPECT_FALSE(Failed());
}

// The backdash slides back strike-proof on the same frames and can be cancelled on its last only.
TEST(YolDashTest, TheBackdashOpensOnItsLastFrameOnly) {
    Fighter* f = StartOn(ROSTER_YOL, ACT_BACKDASH);
    std::vector<int> open;
    FramesIn(ACT_BACKDASH, 50, [&](int frame) {
        EXPECT_EQ(f->strikeInvuln > 0, frame >= 7 && frame <= 30) << "frame " << frame;
        for (int slot = 0; slot < CANCEL_SLOT_COUNT; ++slot) {
            if (f->cancelWindow.slots[slot] != 0) {
                open.push_back(frame);
                break;
            }
        }
    });
    EXPECT_EQ(open, std::vector<int>{36});
    EXPECT_FALSE(Failed());
}

struct PictureCase {
    const char* name;
    int32_t action;
    std::vector<uint16_t> sprites;  // by frame
};

const PictureCase PICTURES[] = {
    {"crouch_down_one_picture", ACT_CROUCH_DOWN, std::vector<uint16_t>(6, 22)},
    {"stand_up_one_picture", ACT_STAND_UP, std::vector<uint16_t>(6, 22)},
    // the walk's first picture once, then the second and third in turn
    {"walk_forward", ACT_WALK_FORWARD, {16, 16, 16, 16, 16, 17, 17, 17, 17, 17, 18,
                                        18, 18, 18, 18, 17, 17, 17, 17, 17, 18}},
    {"walk_back", ACT_WALK_BACK, {19, 19, 19, 19, 19, 20, 20, 20, 20, 20, 21, 21, 21, 21, 21, 20}},
};

class YolPictureTest : public ::testing::TestWithParam<PictureCase> {};

TEST_P(YolPictureTest, ShowsItsPicturesFrameByFrame) {
    const PictureCase& c = GetParam();
    Fighter* f = StartOn(ROSTER_YOL, c.action);
    std::vector<uint16_t> sprites;
    for (size_t frame = 0; frame < c.sprites.size(); ++frame) {
        familytest::RunActionFrame();
        sprites.push_back(static_cast<uint16_t>(f->sprite));
    }
    EXPECT_EQ(sprites, c.sprites);
    EXPECT_FALSE(Failed());
}

INSTANTIATE_TEST_SUITE_P(Yol, YolPictureTest, ::testing::ValuesIn(PICTURES), CaseName());

struct WinCase {
    const char* name;
    uint16_t life;
    std::vector<int> frames;
    std::vector<uint16_t> sprites;  // at those frames
};

// Neither win pose ever holds still: above 5000 life the 14-step pose goes on at step 11, at 5000
// or less the 9-step pose at step 2.
const WinCase WINS[] = {
    {"life_5001", 5001, {1, 6, 66, 71, 76, 81, 86, 101}, {222, 215, 229, 227, 228, 229, 227, 227}},
    {"life_5000", 5000, {1, 6, 41, 46, 51, 81, 116}, {215, 216, 216, 217, 218, 217, 217}},
};

class YolWinPoseTest : public ::testing::TestWithParam<WinCase> {};

TEST_P(YolWinPoseTest, LoopsItsLastSteps) {
    const WinCase& c = GetParam();
    Fighter* f = StartOn(ROSTER_YOL, ACT_WIN_POSE);
    f->life = c.life;
    std::vector<uint16_t> sprites;
    for (int frame = 1; frame <= c.frames.back(); ++frame) {
        familytest::RunActionFrame();
        for (int wanted : c.frames) {
            if (wanted == frame) sprites.push_back(static_cast<uint16_t>(f->sprite));
        }
    }
    EXPECT_EQ(sprites, c.sprites);
    EXPECT_EQ(f->action.current, ACT_WIN_POSE);
    EXPECT_FALSE(Failed());
}

INSTANTIATE_TEST_SUITE_P(Yol, YolWinPoseTest, ::testing::ValuesIn(WINS), CaseName());

using YolMovementMatch = YolMatch;

// In the dash's last 6 frames the move check runs: with no direction or down held it stops the
// dash; with forward held the dash runs its 36 frames.
TEST_F(YolMovementMatch, TheMoveCheckStopsTheDashOnlyWithoutADirection) {
    struct Held {
        std::initializer_list<int> keys;
        bool stops;
    };
    for (const Held& held : {Held{{}, true}, Held{{KEY_DOWN}, true}, Held{{KEY_RIGHT}, false}}) {
        Place(0, 3000);
        Place(1, 12000);
        harness::SetKeys(0, held.keys);
        Start(0, ACT_DASH);
        const int frames = FramesIn(0, ACT_DASH, 60);
        if (held.stops) {
            EXPECT_LT(frames, 36);
            EXPECT_GT(frames, 30);
            EXPECT_EQ(P1().action.current, ACT_DASH_STOP);
        } else {
            EXPECT_EQ(frames, 36);
            EXPECT_NE(P1().action.current, ACT_DASH_STOP);
        }
        harness::SetKeys(0, {});
        harness::RunFrames(40);
    }
}

}  // namespace
}  // namespace yoltest
