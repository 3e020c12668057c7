// Yol's super: the meter's patterns and zones, the pointer, a whiffed grab, and the slots its D
// special's healing stance keeps.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <vector>

#include "battle/dispatch.h"
#include "fighters/families/common_actions/common_test.h"
#include "fighters/yol/yol_test.h"
#include "support/battle_harness.h"

namespace yoltest {
namespace {

using rig::PrintTo;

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
    Fighter* f = familytest::StartOn(ROSTER_YOL, ACT_SUPER);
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

// The stance and its follow-up declare every other slot closed: the count a landed hit opened
// (slot 15 here, from a normal cancelled into the stance) runs on instead of ending.
TEST(YolDSpecialTest, ALandedHitsCountRunsOnThroughTheStanceAndItsFollowUp) {
    for (int32_t action : {ACT_D_SPECIAL, ACT_D_SPECIAL_FOLLOW}) {
        ResetYols();
        Fighter* f = &g_battle.fighters[0];
        f->action.current = action;
        f->action.tick = 1;  // the follow-up's effect shown
        f->knockbackY = 1;   // step 1, tick 2: neither an end nor slot 15's own frames
        f->knockbackX = 2;
        f->reactionFrames = 12;
        f->cancelWindow.slots[CMD_D_SPECIAL] = 5;
        ResetDeclarations();
        CallActionRunHook(&g_battle, f);
        EXPECT_EQ(f->cancelWindow.slots[CMD_D_SPECIAL], 4) << "action " << action;
        EXPECT_EQ(f->cancelWindow.slots[CMD_A], 0) << "action " << action;
        EXPECT_FALSE(Failed());
    }
}

class YolSuperMatch : public YolMatch {
  protected:
    // Side 1 starts the super next to side 2 and runs it until the grab lands (the frame that ends
    // in the hold phase), checking on the way that the trail runs from the first frame and is off
    // from the frame the grab lands; false when it did not land.
    bool GrabLands() {
        Place(0, 7000);
        Place(1, 7500);
        Fighter& f = P1();
        f.superGauge = 3000;
        Start(0, ACT_SUPER);
        for (int frame = 1; frame <= 200; ++frame) {
            const int32_t step = f.action.step;
            const int32_t tick = f.action.tick;
            harness::RunFrames(1);
            if (f.action.current != ACT_SUPER) return false;
            if (f.action.variant == YOL_SUPER_HOLD) {
                EXPECT_EQ(step, 5) << "the grab lands on its first active frame";
                EXPECT_EQ(tick, 0);
                EXPECT_EQ(f.afterimageKind, 0);
                EXPECT_EQ(P2().action.current, ACT_THROWN);
                return true;
            }
            EXPECT_EQ(f.afterimageKind, 3) << "frame " << frame;
        }
        return false;
    }
    // Runs the hold to its end, calling `each` after each of its own frames (not those the grab's
    // hitstop freezes) with its number, and pressing C before its own frame `cOn`; its own frames.
    int Hold(int cOn = 0, const std::function<void(int)>& each = nullptr) {
        Fighter& f = P1();
        int own = 0;
        for (int frame = 0; frame < 100 && f.action.variant == YOL_SUPER_HOLD; ++frame) {
            const int32_t counted = f.action.locals[0];
            harness::SetKeys(
                0, own + 1 == cOn ? std::initializer_list<int>{KEY_C} : std::initializer_list<int>{});
            harness::RunFrames(1);
            if (f.action.locals[0] == counted && f.action.variant == YOL_SUPER_HOLD) continue;
            ++own;
            if (each) each(own);
        }
        harness::SetKeys(0, {});
        return own;
    }
};

// The hold lasts 50 frames of its own (after the grab's hitstop) while the weight (160) comes down 200 a
// frame onto the held opponent, fading in by 25 a frame, and waits there opaque; C in the hold stops nothing.
// Then the pointer moves 2 a frame from its second meter frame on and wraps from 178 to 0, until C.
TEST_F(YolSuperMatch, HoldsFiftyFramesThenRunsThePointer) {
    ASSERT_TRUE(GrabLands());
    Fighter& f = P1();
    std::vector<int> dropY;
    std::vector<int> dropBlend;
    const int frames = Hold(20, [&](int) {
        const BattleObject* drop = FindObject(YOL_OBJECT_SUPER_DROP);
        ASSERT_NE(drop, nullptr);
        dropY.push_back(drop->y - f.y);
        dropBlend.push_back(drop->blendValue);
        EXPECT_EQ(P2().action.current, ACT_THROWN);
    });
    EXPECT_EQ(frames, 50);
    EXPECT_EQ(f.charVars[YOL_VAR_METER_STOP], 0);
    std::vector<int> expected;
    for (int frame = 1; frame <= 50; ++frame) expected.push_back(-2000 + 200 * std::min(frame, 10));
    EXPECT_EQ(dropY, expected);
    std::vector<int> fadeIn;
    for (int frame = 1; frame <= 50; ++frame) fadeIn.push_back(frame <= 10 ? 25 * (frame - 1) : 255);
    EXPECT_EQ(dropBlend, fadeIn);

    std::vector<int> pointer;
    for (int frame = 1; frame <= 100; ++frame) {
        harness::RunFrames(1);
        pointer.push_back(f.charVars[YOL_VAR_METER_POINTER]);
    }
    std::vector<int> moving;
    for (int frame = 1; frame <= 100; ++frame) moving.push_back(2 * (frame - 1) % 180);
    EXPECT_EQ(pointer, moving);
    EXPECT_EQ(f.action.variant, YOL_SUPER_METER);
    EXPECT_NE(FindObject(YOL_OBJECT_METER), nullptr);
    EXPECT_NE(FindObject(YOL_OBJECT_POINTER), nullptr);
}

struct StopCase {
    const char* name;
    int meterFrame;  // the meter's frame (from 1) on which C is pressed
    uint8_t pattern;
    uint16_t damage;
};

// A stop on meter frame k reads the pointer at 2 x (k - 2), modulo 180 (0 on frames 1 and 2).
const StopCase STOPS[] = {
    {"first_frame_misses", 1, 4, 100},
    {"second_frame_misses", 2, 4, 100},
    {"pattern_4_below_its_zone", 38, 4, 100},
    {"pattern_4_first_of_its_zone", 39, 4, 20000},
    {"pattern_4_last_of_its_zone", 81, 4, 20000},
    {"pattern_4_past_its_zone", 82, 4, 100},
    {"pattern_0_at_118", 61, 0, 10000},
    {"pattern_0_at_120", 62, 0, 20000},
    {"pattern_0_at_122", 63, 0, 8000},
    {"after_the_wrap", 130, 4, 20000},  // 256 is 76 once wrapped at 180
};

class YolStopMatch : public YolSuperMatch, public ::testing::WithParamInterface<StopCase> {};

TEST_P(YolStopMatch, TheStopReadsThePointerAndStrikes) {
    const StopCase& c = GetParam();
    ASSERT_TRUE(GrabLands());
    Fighter& f = P1();
    f.charVars[YOL_VAR_METER_PATTERN] = c.pattern;
    ASSERT_EQ(Hold(), 50);
    const uint16_t life = P2().life;
    harness::RunFrames(c.meterFrame - 1);
    ASSERT_EQ(f.action.variant, YOL_SUPER_METER);
    harness::SetKeys(0, {KEY_C});
    harness::RunFrames(1);
    harness::SetKeys(0, {});
    EXPECT_EQ(f.charVars[YOL_VAR_METER_STOP], 1);
    EXPECT_EQ(f.attack.damage, c.damage);
    EXPECT_EQ(f.action.variant, YOL_SUPER_FINISH);
    EXPECT_LT(P2().life, life);
    EXPECT_NE(P2().action.current, ACT_THROWN);
    // The meter goes with the stop; the weight fades out.
    harness::RunFrames(1);
    EXPECT_EQ(FindObject(YOL_OBJECT_METER), nullptr);
    EXPECT_EQ(FindObject(YOL_OBJECT_POINTER), nullptr);
    // The finish's 35 frames (the first just run), and those the blow's hitstop freezes it.
    EXPECT_GE(FramesIn(0, ACT_SUPER, 100), 34);
    EXPECT_EQ(f.action.current, ACT_STAND);
}

INSTANTIATE_TEST_SUITE_P(Yol, YolStopMatch, ::testing::ValuesIn(STOPS), CaseName());

}  // namespace
}  // namespace yoltest
