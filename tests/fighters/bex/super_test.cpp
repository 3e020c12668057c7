// Bex's super: it spends all 9000 on its flash and stops bex in mid-air, its leap aims at the
// middle between the fighters kept inside 3700..12300, its storm strikes on every fourth frame of
// steps 15 to 30 (24 chances for 20 hits), and started out of a parry it shows the reversal notice.
#include <gtest/gtest.h>

#include "fighters/bex/bex_test.h"

namespace bextest {
namespace {

using rig::PrintTo;

constexpr int LEAP_FRAME = 9;    // steps 0-2 take 9 frames
constexpr int FLASH_FRAME = 29;  // the leap takes 20
// 216 frames of script, and the flash freezes bex for 60.
constexpr int FRAMES = 216 + 60;

struct LeapCase {
    const char* name;
    int16_t x;
    int16_t opponentX;
    int16_t dx;  // the leap's speed: (aim - x) / 20
};
const LeapCase LEAPS[] = {
    {"near_the_left_end_aims_at_3700", 1000, 2000, 135},
    {"mid_stage_aims_at_the_middle", 6000, 10000, 100},
    {"near_the_right_end_aims_at_12300", 15000, 14000, -135},
};

class BexSuperTest : public ::testing::TestWithParam<LeapCase> {};

TEST_P(BexSuperTest, LeapsFlashesHoversAndStorms) {
    const LeapCase& c = GetParam();
    ResetBexes();
    Fighter* f = &g_battle.fighters[0];
    f->x = c.x;
    g_battle.fighters[1].x = c.opponentX;
    f->superGauge = 9000;
    f->action.requestA = ACT_SUPER;
    int strikes = 0;
    int16_t hoverY = 0;
    for (int frame = 0; frame < FRAMES; ++frame) {
        RunActionFrame();
        ASSERT_EQ(f->action.current, ACT_SUPER) << "frame " << frame;
        if (frame == LEAP_FRAME) {
            EXPECT_EQ(f->motion.kind, MOTION_BALLISTIC);
            EXPECT_EQ(f->motion.dx, c.dx);
            EXPECT_EQ(f->motion.dy, -100 + 2);  // the first move adds the accel
        }
        if (frame < FLASH_FRAME) {
            EXPECT_EQ(f->superGauge, 9000) << "frame " << frame;
        }
        if (frame == FLASH_FRAME) {
            EXPECT_EQ(f->superGauge, 0);
            hoverY = f->y;
        }
        if (frame > FLASH_FRAME && frame <= FLASH_FRAME + 100) {
            EXPECT_EQ(f->y, hoverY) << "frame " << frame;
            EXPECT_EQ(f->airborne, 1);
            EXPECT_LT(f->y, STAGE_FLOOR);
        }
        if (f->attack.flags == HITS_ANY_GUARD) {
            ++strikes;
            EXPECT_EQ(frame % 4, 0) << "frame " << frame;
            EXPECT_GE(f->action.step, 15);
            EXPECT_LE(f->action.step, 30);
        }
    }
    EXPECT_EQ(strikes, 24);
    EXPECT_EQ(f->attack.hits, 20);
    RunActionFrame();
    EXPECT_EQ(f->action.current, ACT_STAND);
    EXPECT_FALSE(Failed());
}

INSTANTIATE_TEST_SUITE_P(Bex, BexSuperTest, ::testing::ValuesIn(LEAPS), CaseName());

bool HasNotice(const Fighter* f, int32_t id) {
    for (const NoticeSlot& slot : f->notices) {
        if (slot.id == id) return true;
    }
    return false;
}

// Straight out of the ground parry (43) the super shows the reversal notice (4); from the stand not.
TEST(BexSuperNoticeTest, AfterAParryItIsAReversal) {
    for (const auto& [previous, reversal] :
         {std::pair{ACT_GUARD_POINT_PARRY, true}, std::pair{ACT_STAND, false}}) {
        ResetBexes();
        Fighter* f = &g_battle.fighters[0];
        f->superGauge = 9000;
        f->action.current = previous;
        f->action.requestA = ACT_SUPER;
        RunActionFrame();
        EXPECT_EQ(f->action.previous, previous);
        EXPECT_EQ(HasNotice(f, 4), reversal) << "previous " << previous;
        EXPECT_FALSE(Failed());
    }
}

}  // namespace
}  // namespace bextest
