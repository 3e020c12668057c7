// The effect ring: lifetimes, motions, pictures and corner orders of all 84 kinds, the
// ring's overwriting, and the afterimage trail.
#include "battle/effects.h"

#include <gtest/gtest.h>

#include "app/random.h"
#include "app/wrappers.h"
#include "battle/engine.h"
#include "battle/fighter_api.h"
#include "present_support.h"

namespace {

class EffectsTest : public present_test::PresentTest {
  protected:
    void SetUp() override {
        PresentTest::SetUp();
        for (int32_t& handle : g_battle.effectImages) {
            handle = present_test::MakeImage(8, 8, 200, 200, 200);
        }
        g_battle.cameraX = 480;
        g_battle.cameraY = 319;
        GameSeedRandom(11);
    }
};

// DrawImageQuad's rule: top and bottom edges run the same way, and so do left and right.
bool CornersAgree(const EffectQuad& q) {
    return Sign(q.x[0] - q.x[1]) == Sign(q.x[3] - q.x[2]) && Sign(q.y[1] - q.y[2]) == Sign(q.y[0] - q.y[3]);
}

int FirstImage(const EffectDrawing& d) {
    if (d.hasGraph) {
        return d.graphImage;
    }
    return d.quadCount > 0 ? d.quads[0].image : -1;
}

struct KindRow {
    int firstKind;
    int lastKind;
    int life;
    int imageAtAge1;     // first picture drawn
    int imageAtLastAge;  // at age life - 1; -1 when no picture is drawn then
};

const KindRow kKinds[] = {
    {1, 1, 30, 0, 5},       {2, 2, 45, 6, 14},      {3, 3, 20, 15, 18},     {4, 4, 35, 19, 25},
    {5, 5, 40, 26, 33},     {6, 6, 20, 34, 37},     {7, 7, 25, 38, 42},     {8, 8, 20, 43, 46},
    {9, 9, 25, 47, 51},     {10, 10, 25, 52, 56},   {11, 16, 25, 57, 57},   {17, 17, 25, 58, 62},
    {18, 19, 25, 63, 63},   {20, 20, 25, 64, 68},   {21, 21, 25, 69, 73},   {22, 22, 25, 74, 78},
    {23, 23, 25, 79, 83},   {24, 29, 25, 84, 84},   {30, 30, 25, 85, 89},   {31, 31, 25, 90, 94},
    {32, 32, 25, 95, 99},   {33, 38, 25, 100, 100}, {39, 44, 25, 101, 101}, {45, 50, 25, 102, 102},
    {51, 56, 25, 103, 103}, {57, 62, 25, 104, 104}, {63, 68, 25, 105, 105}, {69, 69, 60, 106, 106},
    {70, 70, 60, 107, 107}, {71, 71, 30, 108, 108}, {72, 72, 30, 109, 109}, {73, 73, 120, 110, -1},
    {74, 74, 30, 110, 110}, {75, 75, 25, 111, 111}, {76, 76, 61, 112, 121}, {77, 77, 61, 124, 122},
    {78, 78, 61, 125, 126}, {79, 82, 25, 127, 131}, {83, 83, 35, 132, 138}, {84, 84, 25, 139, 143},
};

TEST_F(EffectsTest, EveryKindRunsItsWholeLifeWithValidPicturesAndCorners) {
    int covered = 0;
    for (const KindRow& row : kKinds) {
        for (int kind = row.firstKind; kind <= row.lastKind; ++kind) {
            for (int8_t dir : {int8_t{1}, int8_t{-1}}) {
                SCOPED_TRACE(testing::Message() << "kind " << kind << " dir " << int(dir));
                ClearEffects(&g_battle);
                effectRingIndex = 0;
                SpawnEffect(kind, dir, 8000, 7000);
                EffectSlot& slot = g_battle.effects[0];
                int updates = 0;
                while (slot.kind != 0 && updates < 500) {
                    UpdateEffects(&g_battle);
                    ++updates;
                    if (slot.kind == 0) {
                        break;
                    }
                    EffectDrawing d;
                    DescribeEffect(&slot, slot.x / 10 - g_battle.cameraX, slot.y / 10 - g_battle.cameraY, &d);
                    for (int i = 0; i < d.quadCount; ++i) {
                        EXPECT_TRUE(CornersAgree(d.quads[i])) << "age " << slot.age;
                        EXPECT_GE(d.quads[i].image, 0);
                        EXPECT_LT(d.quads[i].image, EFFECT_IMAGE_COUNT);
                    }
                    if (slot.age == 1) {
                        EXPECT_EQ(FirstImage(d), row.imageAtAge1);
                    }
                    if (slot.age == row.life - 1) {
                        EXPECT_EQ(FirstImage(d), row.imageAtLastAge);
                    }
                    DrawEffects(&g_battle);
                }
                EXPECT_EQ(updates, row.life);
                EXPECT_EQ(g_game.exitStatus, EXIT_RUNNING);
            }
            ++covered;
        }
    }
    EXPECT_EQ(covered, EFFECT_KIND_COUNT);
}

// The update runs before the drawing, so an effect spawned in the hit test of a frame is first
// drawn at age 1; only a pause beginning that frame draws it at age 0, where kind 72's width
// divides by the age.
TEST_F(EffectsTest, FirstDrawnAtAgeOneAndAgeZeroIsSafe) {
    SpawnEffect(72, 1, 8000, 7000);
    DrawEffects(&g_battle);
    EXPECT_EQ(g_game.exitStatus, EXIT_RUNNING);
    UpdateEffects(&g_battle);
    EXPECT_EQ(g_battle.effects[0].age, 1);
}

TEST_F(EffectsTest, RingOf200OverwritesItsOldest) {
    for (int i = 0; i < EFFECT_RING_SIZE + 1; ++i) {
        SpawnEffect(1, 1, static_cast<int16_t>(i), 7000);
    }
    EXPECT_EQ(g_battle.effects[0].x, EFFECT_RING_SIZE);  // the 201st took the first slot
    EXPECT_EQ(g_battle.effects[1].x, 1);
    EXPECT_EQ(effectRingIndex, 1);
}

TEST_F(EffectsTest, BadKindFailsAndIsNotWritten) {
    SpawnEffect(85, 1, 0, 0);
    EXPECT_EQ(g_game.exitStatus, EXIT_FATAL_CHECK);
    EXPECT_EQ(effectRingIndex, 0);
    EXPECT_EQ(g_battle.effects[0].kind, 0);
}

TEST_F(EffectsTest, MotionsMoveByTheirRules) {
    for (int trial = 0; trial < 50; ++trial) {
        ClearEffects(&g_battle);
        effectRingIndex = 0;
        SpawnEffect(19, 1, 8000, 7000);   // tech dust: always upward
        SpawnEffect(69, 1, 8000, 7300);   // debris: backward and up, then down to its line
        SpawnEffect(11, -1, 8000, 7000);  // particle: a straight line mirrored by dir
        UpdateEffects(&g_battle);
        EXPECT_LE(g_battle.effects[0].work[1], 0);
        EXPECT_LT(g_battle.effects[1].x, 8000);
        const EffectSlot& particle = g_battle.effects[2];
        EXPECT_EQ(particle.x, 8000 - particle.work[0]);
        EXPECT_EQ(particle.y, 7000 + particle.work[1]);
        for (int age = 2; age < 60; ++age) {
            UpdateEffects(&g_battle);
        }
        const EffectSlot& debris = g_battle.effects[1];
        EXPECT_GE(debris.y, (debris.work[0] / 3) * 10 + 7349);
    }
}

TEST_F(EffectsTest, AfterimageTrailRecordsAndFadesOut) {
    Fighter& f = g_battle.fighters[0];
    f.sprite = 12;
    SetAfterimage(&f, 2, 3);
    for (int frame = 0; frame < 3; ++frame) {
        f.x = static_cast<int16_t>(7000 + frame);
        RecordAfterimages(&g_battle);
    }
    EXPECT_EQ(f.afterimageKind, 0);
    EXPECT_EQ(f.afterimageFrames, 255);
    EXPECT_EQ(f.afterimages[0].sprite, -1);  // the third frame's count ran out
    EXPECT_EQ(f.afterimages[1].x, 7001);
    EXPECT_EQ(f.afterimages[2].x, 7000);
    EXPECT_EQ(f.afterimages[2].kind, 2);
    // A frozen fighter's trail stands still.
    f.hitstop = 5;
    RecordAfterimages(&g_battle);
    EXPECT_EQ(f.afterimages[2].x, 7000);
    EXPECT_EQ(g_game.exitStatus, EXIT_RUNNING);
}

TEST_F(EffectsTest, AfterimageWithZeroFramesFailsAndEnds) {
    Fighter& f = g_battle.fighters[0];
    SetAfterimage(&f, 1, 0);
    EXPECT_EQ(g_game.exitStatus, EXIT_FATAL_CHECK);
    RecordAfterimages(&g_battle);
    EXPECT_EQ(f.afterimageKind, 0);  // never wraps round to "until switched off"
    EXPECT_EQ(f.afterimageFrames, 255);
}

}  // namespace
