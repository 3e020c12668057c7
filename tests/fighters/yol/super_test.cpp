// Yol's super: the meter's patterns and zones, the pointer, a whiffed grab, and the healing stance
// of its D special.
#include <gtest/gtest.h>

#include <vector>

#include "fighters/shared/family_test.h"
#include "fighters/yol/yol_test.h"

namespace yoltest {
namespace {

constexpr int32_t MISS = 0;
constexpr int32_t HEAVY = 1;     // 8000
constexpr int32_t HEAVIER = 2;   // 10000
constexpr int32_t HEAVIEST = 3;  // 20000

struct MeterCase {
    int32_t pattern;
    int32_t position;
    int32_t outcome;
};

// The zones' edges; a position in no zone misses.
const MeterCase METER[] = {
    {0, 62, MISS},      {0, 64, HEAVY},    {0, 108, HEAVY},    {0, 110, HEAVIER}, {0, 118, HEAVIER},
    {0, 120, HEAVIEST}, {0, 122, HEAVY},   {0, 142, HEAVY},    {0, 144, MISS},    {1, 46, MISS},
    {1, 48, HEAVY},     {1, 58, HEAVIER},  {1, 128, HEAVIEST}, {1, 126, MISS},    {2, 144, HEAVIEST},
    {2, 112, HEAVIER},  {2, 88, MISS},     {3, 126, HEAVIEST}, {3, 110, HEAVY},   {3, 108, MISS},
    {4, 72, MISS},      {4, 74, HEAVIEST}, {4, 158, HEAVIEST}, {4, 160, MISS},    {0, 0, MISS},
};

TEST(YolMeterTest, EachPatternPaysByItsZones) {
    for (const MeterCase& c : METER) {
        EXPECT_EQ(YolMeterOutcome(c.pattern, c.position), c.outcome)
            << "pattern " << c.pattern << " position " << c.position;
    }
}

// The pattern from the sum of both fighters' places and lives by 11: 0-2, 3-5, 6-8, 9, 10; a sum
// below 0 still gives one of them.
TEST(YolMeterTest, ThePatternComesFromPlacesAndLives) {
    ResetYols();
    Fighter* f = &g_battle.fighters[0];
    Fighter* o = &g_battle.fighters[1];
    const int32_t expected[11] = {0, 0, 0, 1, 1, 1, 2, 2, 2, 3, 4};
    f->y = o->y = 0;
    f->life = o->life = 0;
    o->x = 0;
    for (int32_t r = 0; r < 11; ++r) {
        f->x = static_cast<int16_t>(1100 + r);
        EXPECT_EQ(YolMeterPattern(f), expected[r]) << "remainder " << r;
    }
    f->x = 0;
    o->y = -14;  // a sum of -14: the remainder 8 once taken non-negative
    EXPECT_EQ(YolMeterPattern(f), 2);
}

// A whiffed grab: 72 frames of its own (and the 60 its flash freezes it), the gauge spent on frame
// 7, the afterimage on from the first frame and off on the last, which asks for the stand.
TEST(YolSuperTest, AWhiffedGrabLastsSeventyTwoFrames) {
    Fighter* f = familytest::StartOn(YOL, ACT_SUPER);
    f->superGauge = 3000;
    g_battle.fighters[1].x = 12000;
    int spentOn = 0;
    int frames = 0;
    while (frames < 200) {
        RunActionFrame();
        if (f->action.current != ACT_SUPER) break;
        ++frames;
        if (spentOn == 0 && f->superGauge < 3000) spentOn = frames;
        if (frames == 1) {
            EXPECT_NE(f->afterimageKind, 0);
        }
    }
    EXPECT_EQ(frames, 72 + 60);
    EXPECT_EQ(spentOn, 7);
    EXPECT_EQ(f->afterimageKind, 0);
    EXPECT_EQ(f->action.current, ACT_STAND);
}

// The D special: 230 frames, 27 life a frame from its 11th frame on.
TEST(YolDSpecialTest, HealsFromItsEleventhFrame) {
    Fighter* f = familytest::StartOn(YOL, ACT_D_SPECIAL);
    f->life = 1000;
    std::vector<int> healed;
    int frames = 0;
    while (frames < 300) {
        const uint16_t life = f->life;
        RunActionFrame();
        if (f->action.current != ACT_D_SPECIAL) break;
        ++frames;
        if (f->life != life) {
            EXPECT_EQ(f->life - life, 27);
            healed.push_back(frames);
        }
    }
    EXPECT_EQ(frames, 230);
    ASSERT_FALSE(healed.empty());
    EXPECT_EQ(healed.front(), 11);
    EXPECT_EQ(healed.size(), 220u);
    EXPECT_FALSE(Failed());
}

}  // namespace
}  // namespace yoltest
