// The healing stance of the common-actions fighters, one row per fighter: how long the stance
// lasts, which of its frames heal and by how much, that a knocked-out fighter heals nothing, and D
// pressed again early in the stance giving the follow-up with no heal at all.
#include <gtest/gtest.h>

#include <vector>

#include "fighters/families/common_actions/common_test.h"
#include "support/fighter_rig.h"

namespace rig {
namespace {

using rig::PrintTo;

using familytest::FramesIn;
using familytest::StartOn;

struct StanceRow {
    const char* name;
    int32_t character;
    uint16_t life;  // before the stance
    int frames;     // in the stance, the starting frame counted
    int healPerFrame;
    int firstHealFrame;  // from 0
    int healFrames;
    // The frames of step 0: D again moves the follow-up on to the stance's step and tick (0: the
    // place is not checked for this fighter).
    int firstStepFrames = 0;
};

const StanceRow STANCES[] = {
    // 63 life a frame on the 150 frames of steps 12 to 26
    {"bex", ROSTER_BEX, 500, 260, 63, 110, 150},
    // 31 life a frame on the 80 frames of steps 5 to 12
    {"hox", ROSTER_HOX, 5000, 126, 31, 10, 80},
    // 34 life a frame through steps 2 to 13
    {"dov", ROSTER_DOV, 5000, 13 * 5 + 55 + 5 + 5, 34, 10, 110},
    {"yol", ROSTER_YOL, 1000, 230, 27, 10, 220, 10},
};

class HealingStanceTest : public ::testing::TestWithParam<StanceRow> {};

TEST_P(HealingStanceTest, HealsOnItsHealingStepsAndStands) {
    const StanceRow& c = GetParam();
    Fighter* f = StartOn(c.character, ACT_D_SPECIAL);
    f->life = c.life;
    std::vector<int> healed;  // frames from 0
    uint16_t life = f->life;
    const int frames = FramesIn(ACT_D_SPECIAL, 400, [&](int frame) {
        if (f->life != life) {
            EXPECT_EQ(f->life - life, c.healPerFrame) << "frame " << frame - 1;
            healed.push_back(frame - 1);
        }
        life = f->life;
    });
    EXPECT_EQ(frames, c.frames);
    EXPECT_EQ(f->life, c.life + c.healPerFrame * c.healFrames);
    ASSERT_EQ(healed.size(), static_cast<size_t>(c.healFrames));
    EXPECT_EQ(healed.front(), c.firstHealFrame);
    EXPECT_EQ(healed.back(), c.firstHealFrame + c.healFrames - 1);
    EXPECT_EQ(f->action.current, ACT_STAND);
    EXPECT_FALSE(Failed());
}

// Knocked out, the stance runs its course and heals nothing.
TEST_P(HealingStanceTest, HealsNothingWhileKnockedOut) {
    const StanceRow& c = GetParam();
    Fighter* f = StartOn(c.character, ACT_D_SPECIAL);
    f->life = c.life;
    f->koState = 1;
    EXPECT_EQ(FramesIn(ACT_D_SPECIAL, 400), c.frames);
    EXPECT_EQ(f->life, c.life);
}

INSTANTIATE_TEST_SUITE_P(Roster, HealingStanceTest, ::testing::ValuesIn(STANCES), CaseName());

class HealingStanceMatch : public FighterMatch, public ::testing::WithParamInterface<StanceRow> {
  protected:
    HealingStanceMatch() : FighterMatch(GetParam().character) {}
};

// The stance opens slot 15 on its frames 5 to 9, which the next frame's walk reads: D then gives
// the follow-up, which runs the rest of the stance's first 10 frames from where the stance was and
// 5 of its own, and heals nothing.
TEST_P(HealingStanceMatch, DAgainEarlyInTheStanceGivesTheFollowUpAndNoHeal) {
    const StanceRow& c = GetParam();
    for (int pressFrame : {5, 6, 9, 10, 11}) {
        const bool follows = pressFrame >= 6 && pressFrame <= 10;
        Fighter& f = P1();
        f.life = 5000;
        Place(0, 3000);
        Place(1, 9000);
        Start(0, ACT_D_SPECIAL);
        harness::RunFrames(pressFrame);
        ASSERT_EQ(f.action.current, ACT_D_SPECIAL);
        harness::SetKeys(0, {KEY_D});
        harness::RunFrames(1);
        harness::SetKeys(0, {});
        EXPECT_EQ(f.action.current == ACT_D_SPECIAL_FOLLOW, follows) << "frame " << pressFrame;
        if (follows) {
            // The follow-up ran the stance's frame `pressFrame` and moved on by one.
            const int next = pressFrame + 1;
            if (c.firstStepFrames > 0) {
                const bool firstStep = next < c.firstStepFrames;
                EXPECT_EQ(f.knockbackY, firstStep ? 0 : 1) << "frame " << pressFrame;
                EXPECT_EQ(f.knockbackX, firstStep ? next : next - c.firstStepFrames)
                    << "frame " << pressFrame;
            }
            const int frames = FramesIn(0, ACT_D_SPECIAL_FOLLOW, 30) + 1;
            EXPECT_EQ(frames, 10 - pressFrame + 5) << "frame " << pressFrame;
            EXPECT_EQ(f.life, 5000);
        }
        harness::RunUntil([&] { return f.action.current == ACT_STAND; }, 400);
    }
}

INSTANTIATE_TEST_SUITE_P(Roster, HealingStanceMatch, ::testing::ValuesIn(STANCES), CaseName());

}  // namespace
}  // namespace rig
