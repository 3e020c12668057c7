// Fid's super on bare records and on the pipeline: the lunges' vectors and classes, their end
// tests, the fifth lunge's damage and reaction, the leap's pictures, and a whole super.
#include <gtest/gtest.h>

#include "fighters/fid/fid_test.h"

namespace fidtest {
namespace {

constexpr int32_t LEAP = 2;
constexpr int32_t LUNGE = 4;
constexpr int32_t TURN = 5;

class FidSuperTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ResetFids();
        f_ = &g_battle.fighters[0];
        f_->action.current = ACT_SUPER;
        f_->knockbackX = 0;
    }
    // One frame of the super in phase `phase` at `tick`, after the per-frame resets.
    void Run(int32_t phase, int32_t tick) {
        f_->action.variant = phase;
        f_->action.tick = tick;
        ResetDeclarations();
        FidSuperAction(f_, &f_->action);
    }
    void Place(int16_t x, int16_t y, int16_t ox, int16_t oy) {
        f_->x = x;
        f_->y = y;
        f_->opponent->x = ox;
        f_->opponent->y = oy;
        f_->facing = f_->opponentDir = ox >= x ? 1 : -1;
    }
    Fighter* f_ = nullptr;
};

// The first lunge goes by the chosen button, else straight at the opponent by the arc tangent,
// each part truncated: straight above gives no horizontal part.
TEST_F(FidSuperTest, TheFirstLungeGoesByTheButtonOrAtTheOpponent) {
    struct Case {
        int32_t ending;
        int16_t ox;
        int16_t oy;
        int32_t dx;
        int32_t dy;
        int32_t directionClass;
    };
    for (const Case& c :
         {Case{1, 9000, 7599, 464, 184, 0}, Case{2, 9000, 7599, 500, 0, 2}, Case{3, 9000, 7599, 464, -184, 1},
          Case{0, 5000, 3000, 0, -500, 3}, Case{0, 9000, 5000, 500, 0, 2}, Case{0, 8000, 8000, 353, 353, 0},
          Case{0, 5000, 7599, 0, 500, 4}}) {
        SetUp();
        Place(5000, 5000, c.ox, c.oy);
        f_->knockbackX = c.ending;
        Run(LUNGE, 0);
        EXPECT_EQ(f_->action.locals[0], c.dx) << "ending " << c.ending << " to " << c.ox << "," << c.oy;
        EXPECT_EQ(f_->action.locals[1], c.dy);
        EXPECT_EQ(f_->action.locals[2], c.directionClass);
        EXPECT_EQ(f_->attack.damage, 400);
        EXPECT_EQ(f_->attack.flags, 7);
    }
}

// From its fourth frame a lunge ends at a wall (class 0), or past the limits from the target.
TEST_F(FidSuperTest, ALungeEndsAtTheWallOrPastItsLimits) {
    struct Case {
        int16_t x;
        int32_t dx;
        int32_t dy;
        int32_t tick;
        bool landed;
        int32_t endClass;  // -1: goes on
    };
    // Opponent at x 8000, y 5000 (inside the target's clamp).
    for (const Case& c : {Case{15499, 500, 0, 3, false, 0}, Case{15499, 500, 0, 2, false, -1},
                          Case{13000, 500, 0, 3, false, -1}, Case{13900, 500, 0, 3, false, 0},
                          Case{10700, 500, 0, 3, true, 0}, Case{10500, 500, 0, 3, true, -1},
                          Case{8000, 0, 500, 3, true, -1}}) {
        SetUp();
        Place(c.x, 5000, 8000, 5000);
        f_->action.locals[0] = c.dx;
        f_->action.locals[1] = c.dy;
        f_->action.locals[2] = 2;
        f_->opponent->action.current = c.landed ? ACT_LAUNCHED : ACT_STAND;
        f_->attack.hits = c.landed ? 0 : 1;
        Run(LUNGE, c.tick);
        const bool ended = f_->action.variant == TURN;
        EXPECT_EQ(ended, c.endClass >= 0) << "x " << c.x << " tick " << c.tick;
        if (ended) {
            EXPECT_EQ(f_->action.locals[2], c.endClass);
        }
    }
}

// The fifth lunge strikes for 5400 and launches by its class.
TEST_F(FidSuperTest, TheFifthLungeStrikesHardAndLaunchesByItsClass) {
    struct Case {
        int16_t oy;
        int16_t ox;
        uint32_t kind;
    };
    for (const Case& c : {Case{5000, 9000, 19}, Case{2000, 5000, 26}, Case{7599, 5000, 23}}) {
        SetUp();
        Place(5000, 5000, c.ox, c.oy);
        f_->action.locals[3] = 4;
        Run(LUNGE, 0);
        EXPECT_EQ(f_->attack.damage, 5400);
        EXPECT_EQ(f_->attack.standing.kind, c.kind);
        EXPECT_EQ(f_->attack.air.kind, c.kind);
    }
}

// The leap's picture steps every third frame: five pictures over its fifteen frames.
TEST_F(FidSuperTest, TheLeapsPictureCounterRunsZeroToFour) {
    Place(5000, 6000, 9000, 7599);
    f_->action.variant = LEAP;
    f_->action.tick = 0;
    f_->motion = MotionRecord{0, -20, 0, 6, 0, MOTION_BALLISTIC};
    for (int frame = 0; frame < 15; ++frame) {
        ResetDeclarations();
        FidSuperAction(f_, &f_->action);
        EXPECT_EQ(f_->sprite, 80 - frame / 3) << "frame " << frame;
        EXPECT_EQ(f_->frameBox, 428 + frame / 3);
    }
    EXPECT_EQ(f_->action.variant, 3);
}

using FidSuperMatch = FidMatch;

// A whole super against a standing opponent: the gauge goes at the flash, at most five lunges,
// and it ends in the air state.
TEST_F(FidSuperMatch, AWholeSuperEndsInTheAir) {
    Place(0, 5000);
    Place(1, 7000);
    P1().superGauge = 3000;
    Start(0, ACT_SUPER);
    int lunges = 0;
    int32_t phase = -1;
    const int frames = harness::RunUntil(
        [&] {
            const int32_t now = P1().action.current == ACT_SUPER ? P1().action.variant : -1;
            if (now == LUNGE && phase != LUNGE) ++lunges;
            phase = now;
            return P1().action.current != ACT_SUPER;
        },
        2000);
    EXPECT_GT(frames, 0);
    EXPECT_EQ(P1().superGauge, 0);
    EXPECT_GE(lunges, 1);
    EXPECT_LE(lunges, 5);
    EXPECT_EQ(P1().action.current, ACT_AIRBORNE);
}

}  // namespace
}  // namespace fidtest
