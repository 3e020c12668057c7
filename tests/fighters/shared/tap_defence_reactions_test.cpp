// The tap-defence family's reactions read their fighter's table: a table unlike pim's (a silent
// tap defence with three timed pictures and a shorter hold, a hit stun in two stages, as kub and
// jem have them) changes what the same routines show and how long they last.
#include "fighters/shared/tap_defence_reactions.h"

#include <gtest/gtest.h>

#include <vector>

#include "fighters/pim/pim_test.h"

namespace pimtest {
namespace {

class TapDefenceReactionsTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ResetPims();
        f_ = &g_battle.fighters[0];
        table_ = PIM_REACTIONS;
    }
    // One frame of the action on bare records; the sprite shown.
    template <typename Routine>
    int32_t Frame(Routine routine) {
        ResetDeclarations();
        routine();
        EXPECT_FALSE(Failed());
        return f_->sprite;
    }
    Fighter* f_ = nullptr;
    TapDefenceReactions table_{};
};

TEST_F(TapDefenceReactionsTest, ASilentTapDefenceShowsItsTimedPicturesForItsFrames) {
    table_.tap.voice = {.priority = 8, .first = 35, .percent = 0};
    table_.tap.stand = {{0, {65, 137}}, {4, {68, 140}}, {8, {70, 142}}};
    table_.tap.frames = 10;
    f_->voiceRequest = -1;
    TapDefendReaction(f_, table_, FAMILY_STANDING);
    EXPECT_EQ(f_->voiceRequest, -1);
    EXPECT_EQ(f_->sprite, 65);
    std::vector<int32_t> sprites;
    while (f_->action.requestA == 0 && sprites.size() < 20) {
        sprites.push_back(Frame([this] { TapDefendAction(f_, &f_->action, table_, FAMILY_STANDING); }));
    }
    EXPECT_EQ(sprites, (std::vector<int32_t>{65, 65, 65, 65, 68, 68, 68, 68, 70, 70}));
    EXPECT_EQ(f_->action.requestA, ACT_STAND);
}

TEST_F(TapDefenceReactionsTest, AHitStunInTwoStagesShowsTwoPictures) {
    table_.hit.stages = {{.divisor = 200, .sprite = 0, .box = 0}};
    table_.hit.lastSprite = 1;
    table_.hit.lastBox = 1;
    f_->knockbackX = -400;  // K = 400 x 4: the first picture below 10 frames, 19 frames in all
    f_->knockbackY = -400;
    HitReaction(f_, table_, EVT_HIT_0, 0);
    std::vector<int32_t> sprites;
    while (f_->action.requestA == 0 && sprites.size() < 40) {
        sprites.push_back(Frame([this] { HitStun(f_, &f_->action, table_); }));
    }
    std::vector<int32_t> expected(9, 79);
    expected.resize(19, 80);
    EXPECT_EQ(sprites, expected);
    EXPECT_EQ(f_->action.requestA, ACT_STAND);
}

}  // namespace
}  // namespace pimtest
