// Hox's movement on the real pipeline where its sounds and pictures are the point: the intro's
// sounds, the runs' sound without dust, the jump's cycling pictures and landing sound, the air
// guard that opens no follow-up, and the air guard point's landing picture.
#include <gtest/gtest.h>

#include <vector>

#include "battle/engine.h"
#include "fighters/hox/hox_test.h"

namespace hoxtest {
namespace {

constexpr int32_t RUN_SOUND = 2;
constexpr int32_t INTRO_SOUND = 0;
constexpr int32_t LANDING_SOUND = 5;

using HoxMovementMatch = HoxMatch;

// Sound 0 while the intro shows its second and sixth pictures (sprite 0, box 110), the stand after
// 169 frames.
TEST_F(HoxMovementMatch, TheIntroSoundsAtItsSecondAndSixthPictures) {
    Start(0, ACT_INTRO);
    Fighter& f = P1();
    std::vector<int> sounds;
    int frames = 0;
    RunWhile([&] { return frames == 0 || f.action.current == ACT_INTRO; },
             [&](int) {
                 if (f.action.current != ACT_INTRO) return;
                 ++frames;
                 if (harness::Battle().soundPlayed[INTRO_SOUND] != 0) {
                     sounds.push_back(frames);
                     EXPECT_EQ(f.sprite, 0);
                     EXPECT_EQ(f.frameBox, 110);
                 }
             },
             300);
    EXPECT_EQ(frames, 169);
    EXPECT_EQ(sounds.size(), 2u);
}

// The runs play sound 2 on their first frame and raise no dust (held on by their direction).
TEST_F(HoxMovementMatch, TheRunsSoundOnceAndRaiseNoDust) {
    for (int32_t run : {ACT_DASH, ACT_BACKDASH}) {
        Place(0, 7000);
        Place(1, 9000);
        harness::SetKeys(0, {run == ACT_DASH ? KEY_RIGHT : KEY_LEFT});
        Start(0, run);
        const uint8_t effects = effectRingIndex;
        std::vector<int> sounds;
        for (int frame = 1; frame <= 20; ++frame) {
            harness::RunFrames(1);
            ASSERT_EQ(P1().action.current, run);
            if (harness::Battle().soundPlayed[RUN_SOUND] != 0) sounds.push_back(frame);
        }
        EXPECT_EQ(sounds, std::vector<int>{1}) << "action " << run;
        for (uint8_t i = effects; i != effectRingIndex;
             i = static_cast<uint8_t>((i + 1) % EFFECT_RING_SIZE)) {
            EXPECT_NE(harness::Battle().effects[i].kind, 1);
        }
        harness::SetKeys(0, {});
        harness::RunFrames(10);
    }
}

// A jump: 4 frames of take-off, the flight's three pictures every 5 frames, sound 5 on the
// landing frame, and 9 frames of landing.
TEST_F(HoxMovementMatch, AJumpCyclesItsPicturesAndLandsWithSoundFive) {
    Place(0, 5000);
    Place(1, 9000);
    Start(0, ACT_JUMP_START_UP);
    Fighter& f = P1();
    EXPECT_EQ(FramesIn(0, ACT_JUMP_START_UP, 10), 4);
    std::vector<uint32_t> sprites;
    bool landed = false;
    RunWhile([&] { return !landed; },
             [&](int) {
                 if (f.action.current == ACT_AIRBORNE && f.airborne == 1) sprites.push_back(f.sprite);
                 if (f.action.current == ACT_AIRBORNE && f.airborne == 0) {
                     landed = true;
                     EXPECT_NE(harness::Battle().soundPlayed[LANDING_SOUND], 0);
                     EXPECT_EQ(f.frameBox, 30);
                 }
             },
             200);
    ASSERT_TRUE(landed);
    ASSERT_GT(sprites.size(), 15u);
    for (size_t i = 0; i < sprites.size(); ++i) {
        EXPECT_EQ(sprites[i], 24 + ((i + 1) / 5) % 3) << "airborne frame " << i + 1;
    }
    EXPECT_EQ(FramesIn(0, ACT_LAND, 20), 9);
}

// The air guard stun keeps slot 20 closed, reaction included: D in it is never read, and the
// follow-up check, which has no case for 57, is never called.
TEST(HoxAirGuardTest, DInTheAirGuardStunDoesNothing) {
    ResetHoxes();
    Fighter* f = &g_battle.fighters[0];
    f->y = 5000;
    f->airborne = 1;
    f->knockbackX = f->knockbackY = 400;
    DeliverEvent(f, EVT_GUARD_AIR, 0);
    ASSERT_EQ(f->action.current, ACT_GUARD_AIR_STUN);
    for (int frame = 0; frame < 6; ++frame) {
        SetInput(f, {}, {KEY_D});
        SelectCommandMove(&g_battle, f);
        EXPECT_EQ(f->action.requestA, 0);
        EXPECT_EQ(f->action.requestB, 0);
        RunActionFrame();
        EXPECT_EQ(f->cancelWindow.slots[CMD_FOLLOW_UP], 0);
    }
    EXPECT_EQ(f->action.current, ACT_GUARD_AIR_STUN);
    EXPECT_FALSE(Failed());
}

// The air guard point's landing shows the picture of the stance's tick: its last step holds, and
// its tick goes on counting while it falls.
TEST(HoxGuardPointAirTest, TheLandingPictureFollowsTheHeldTick) {
    ResetHoxes();
    Fighter* f = &g_battle.fighters[0];
    f->y = 1000;
    f->airborne = 1;
    f->action.requestA = ACT_GUARD_POINT_AIR;
    SetMotion(f, 0, 0, 0, 1, MOTION_BALLISTIC);
    int frames = 0;
    while (frames < 300 && f->y < STAGE_FLOOR) {
        RunActionFrame();
        ++frames;
    }
    ASSERT_EQ(f->action.step, 13);
    ASSERT_GT(f->action.tick, 20);
    RunActionFrame();
    EXPECT_EQ(f->action.step, 13);
    EXPECT_EQ(static_cast<int32_t>(f->sprite), 46 + f->action.tick / 10);
    EXPECT_EQ(static_cast<int32_t>(f->frameBox), 95 + f->action.tick / 10);
    EXPECT_EQ(f->guardFlags, 0u);
    // 20 landing frames, then the stand.
    int landing = 1;
    while (landing < 40 && f->action.current == ACT_GUARD_POINT_AIR) {
        RunActionFrame();
        ++landing;
    }
    EXPECT_EQ(landing, 21);
    EXPECT_EQ(f->action.current, ACT_STAND);
    EXPECT_FALSE(Failed());
}

}  // namespace
}  // namespace hoxtest
