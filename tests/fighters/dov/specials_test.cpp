// Dov's specials: the rushes and 214 strikes by their table of steps, the grab strikes and their
// continuations, the leap with its command grab.
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <vector>

#include "battle/dispatch.h"
#include "battle/engine.h"
#include "fighters/dov/dov_test.h"
#include "fighters/families/common_actions/common_test.h"

namespace dovtest {
namespace {

using rig::PrintTo;

using familytest::FramesIn;
using familytest::StartOn;

// The frames a routine ran in: its step and tick move on every frame it is not frozen.
struct RunTracker {
    explicit RunTracker(const Fighter* fighter)
        : f(fighter), place{fighter->action.step, fighter->action.tick} {}
    bool Ran() {
        const bool ran = f->action.step != place[0] || f->action.tick != place[1];
        place[0] = f->action.step;
        place[1] = f->action.tick;
        return ran;
    }
    const Fighter* f;
    int32_t place[2];
};

struct StrikeCase {
    const char* name;
    int32_t action;
    int frames;
    std::vector<int> walkingFrames;  // first and last frame of the walk (98 a frame)
    std::vector<int> hitFrames;      // frames declaring a hit
    std::vector<int> activeFrames;   // first and last frame of attack flags, pair by pair
    int32_t flags;
};

const StrikeCase STRIKES[] = {
    {"rush_light", ACT_SPECIAL1_LIGHT, 43, {1, 27}, {6, 12, 18, 24}, {6, 9, 12, 15, 18, 21, 24, 27}, 3},
    {"rush_heavy",
     ACT_SPECIAL1_HEAVY,
     60,
     {1, 39},
     {6, 12, 18, 24, 30, 36},
     {6, 9, 12, 15, 18, 21, 24, 27, 30, 33, 36, 39},
     3},
    {"strike_214_light", ACT_SPECIAL3_LIGHT, 60, {}, {1}, {35, 36}, 64},
    {"strike_214_heavy", ACT_SPECIAL3_HEAVY, 60, {}, {1}, {35, 36}, 64},
};

class DovStrikeTest : public ::testing::TestWithParam<StrikeCase> {};

TEST_P(DovStrikeTest, WalksStrikesAndOpensItsSlots) {
    const StrikeCase& c = GetParam();
    Fighter* f = StartOn(ROSTER_DOV, c.action);
    f->x = 3000;
    std::vector<int> walking, hits, active;
    const int frames = FramesIn(c.action, 200, [&](int frame) {
        if (f->motion.kind == MOTION_NONE && f->motion.dx == 98) walking.push_back(frame);
        if (f->attack.hits == 1) {
            hits.push_back(frame);
            for (int slot = 0; slot < CANCEL_SLOT_COUNT; ++slot) {
                EXPECT_EQ(f->attack.hitCancel[slot], slot >= 17 && slot <= 19 ? 1 : 0) << "slot " << slot;
            }
            f->attack.hits = 0;
        }
        if (f->attack.flags != 0) {
            EXPECT_EQ(f->attack.flags, c.flags);
            if (active.empty() || active.back() != frame - 1) {
                active.push_back(frame);
                active.push_back(frame);
            } else {
                active.back() = frame;
            }
        }
    });
    EXPECT_EQ(frames, c.frames);
    if (!walking.empty()) walking = {walking.front(), walking.back()};
    EXPECT_EQ(walking, c.walkingFrames);
    EXPECT_EQ(hits, c.hitFrames);
    EXPECT_EQ(active, c.activeFrames);
    EXPECT_EQ(f->action.current, ACT_STAND);
    EXPECT_FALSE(Failed());
}

INSTANTIATE_TEST_SUITE_P(Dov, DovStrikeTest, ::testing::ValuesIn(STRIKES), CaseName());

// The gauge rush: its flash on the fifth frame freezes both fighters for 60; it spends 1000, is
// strike-invulnerable through its first four steps, and strikes thirteen times.
TEST(DovGaugeRushTest, FlashesSpendsAndStrikesThirteenTimes) {
    Fighter* f = StartOn(ROSTER_DOV, ACT_SPECIAL1_GAUGE);
    f->superGauge = 1500;
    f->x = 3000;
    RunTracker runs(f);
    int ran = 0;
    int hits = 0;
    int frames = 0;
    for (; frames < 400; ++frames) {
        RunActionFrame();
        if (f->action.current != ACT_SPECIAL1_GAUGE) break;
        if (!runs.Ran()) continue;
        ++ran;
        if (ran == 5) {
            EXPECT_EQ(f->superGauge, 500);
            EXPECT_EQ(f->afterimageKind, 4);
        }
        if (f->attack.hits == 1) {
            ++hits;
            f->attack.hits = 0;
        }
        if (ran <= 5 + 2 * 3) {
            EXPECT_GT(f->strikeInvuln, 0) << "run " << ran;
        }
    }
    EXPECT_EQ(hits, 13);
    EXPECT_EQ(ran, 5 + 36 * 2 + 3 * 5 + 25 + 5);
    EXPECT_GT(frames, ran + 50);
    EXPECT_EQ(f->afterimageKind, 0);
    EXPECT_FALSE(Failed());
}

// A grab strike's hit on a standing opponent: its continuation, the victim held at its places.
class DovGrabTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ResetDovs();
        f_ = &g_battle.fighters[0];
        victim_ = &g_battle.fighters[1];
    }
    // Dov at x facing `facing`, the victim `gap` in front, both standing; the strike starts.
    void Place(int16_t x, int8_t facing, int16_t gap, int32_t action) {
        f_->x = x;
        victim_->x = static_cast<int16_t>(x + facing * gap);
        f_->facing = f_->opponentDir = facing;
        victim_->facing = victim_->opponentDir = static_cast<int8_t>(-facing);
        f_->action.requestA = action;
    }
    // Runs until dov leaves the move, with the hit tests; calls `each` on every frame it ran.
    int Run(int32_t action, const std::function<void(int ran)>& each) {
        RunTracker runs(f_);
        int ran = 0;
        for (int frame = 0; frame < 600; ++frame) {
            RunActionFrame();
            if (f_->action.current != action) break;
            if (runs.Ran()) each(++ran);
            RunHitTests();
        }
        return ran;
    }
    Fighter* f_ = nullptr;
    Fighter* victim_ = nullptr;
};

TEST_F(DovGrabTest, AGuardedStrikeRaisesNoEventAndDealsNothing) {
    Place(6000, 1, 700, ACT_SPECIAL2_HEAVY);
    victim_->action.requestA = ACT_GUARD_STAND;
    Run(ACT_SPECIAL2_HEAVY, [&](int) { EXPECT_EQ(f_->action.variant, 0); });
    EXPECT_EQ(victim_->life, 10000);
    EXPECT_NE(victim_->action.current, ACT_THROWN);
    EXPECT_EQ(f_->action.current, ACT_STAND);
    EXPECT_FALSE(Failed());
}

TEST_F(DovGrabTest, ALandedStrikeHoldsTheVictimAndTurnsItAround) {
    Place(6000, 1, 700, ACT_SPECIAL2_LIGHT);
    std::vector<int> sides;  // the victim's side of dov in each held phase
    std::vector<uint16_t> damage;
    Run(ACT_SPECIAL2_LIGHT, [&](int) {
        if (f_->action.variant >= 1 && f_->action.variant <= 4 && victim_->action.current == ACT_THROWN) {
            const int side = Sign(victim_->x - f_->x);
            if (sides.empty() || sides.back() != side) sides.push_back(side);
        }
        if (f_->attack.flags != 0 && f_->action.variant > 0) damage.push_back(f_->attack.damage);
    });
    EXPECT_EQ(sides, (std::vector<int>{1, -1}));
    EXPECT_EQ(damage, (std::vector<uint16_t>{1000}));
    EXPECT_LT(victim_->life, 10000);
    EXPECT_EQ(f_->action.current, ACT_STAND);
    EXPECT_FALSE(Failed());
}

TEST_F(DovGrabTest, TheGaugeGrabBouncesThreeTimesAndFinishes) {
    Place(6000, 1, 700, ACT_SPECIAL2_GAUGE);
    f_->superGauge = 1000;
    std::vector<uint16_t> damage;
    std::vector<int32_t> flags;
    Run(ACT_SPECIAL2_GAUGE, [&](int) {
        if (f_->attack.flags != 0 && f_->action.variant > 0) {
            damage.push_back(f_->attack.damage);
            flags.push_back(f_->attack.flags);
        }
    });
    EXPECT_EQ(damage, (std::vector<uint16_t>{720, 880, 720, 1240}));
    EXPECT_EQ(flags, (std::vector<int32_t>{928, 928, 928, 288}));
    EXPECT_EQ(f_->afterimageKind, 0);
    EXPECT_FALSE(Failed());
}

struct WallCase {
    const char* name;
    int16_t x;
    int8_t facing;
    int16_t placedX;  // dov after the grab lands
};

// 421 + A's wall rule keeps dov 4200 from the centre, but only when it faces the near wall.
const WallCase WALLS[] = {
    {"facing_the_near_wall", 14800, 1, 12200},
    {"back_to_the_wall", 14800, -1, 14800},
    {"facing_the_left_wall", 1200, -1, 3800},
    {"nearer_the_centre", 11000, 1, 11000},
};

class DovGrabWallTest : public DovGrabTest, public ::testing::WithParamInterface<WallCase> {};

TEST_P(DovGrabWallTest, MovesDovOnlyWhenItFacesTheNearWall) {
    const WallCase& c = GetParam();
    Place(c.x, c.facing, 600, ACT_SPECIAL2_LIGHT);
    int16_t placed = 0;
    Run(ACT_SPECIAL2_LIGHT, [&](int) {
        if (placed == 0 && f_->action.variant == 1) placed = f_->x;
    });
    EXPECT_EQ(placed, c.placedX);
    EXPECT_FALSE(Failed());
}

INSTANTIATE_TEST_SUITE_P(Dov, DovGrabWallTest, ::testing::ValuesIn(WALLS), CaseName());

// 111: a leap a twentieth of the distance a frame, the command grab armed on step 8 tick 0 only.
TEST(DovLeapTest, LeapsATwentiethOfTheDistanceAndArmsItsGrabOnce) {
    for (int16_t opponentX : {9000, 4000}) {
        ResetDovs();
        Fighter* f = &g_battle.fighters[0];
        Fighter* opponent = &g_battle.fighters[1];
        f->x = 6600;
        opponent->x = opponentX;
        f->superGauge = 1000;
        f->action.requestA = ACT_SPECIAL3_GAUGE;
        std::vector<int> armed;
        int16_t leapDx = 0;
        RunTracker runs(f);
        for (int frame = 0, ran = 0; frame < 200 && ran < 40; ++frame) {
            StartRequestedAction(&g_battle);
            StageFreezeTimers(&g_battle);
            UpdateFighterFrame(&g_battle);
            if (FighterIsFrozen(f)) {
                TickFreezeTimers(&g_battle);
                continue;
            }
            ResetDeclarations();
            CallActionRunHook(&g_battle, f);
            ++ran;
            if (f->throwEvent == EVT_GRAB_50) armed.push_back(ran);
            if (ran == 6) leapDx = f->motion.dx;
            ApplyOwnMotion(f);
            TickFreezeTimers(&g_battle);
        }
        EXPECT_EQ(leapDx, (opponentX - 6600) / 20);
        EXPECT_EQ(armed, (std::vector<int>{5 + 7 * 4 + 1}));
    }
}

}  // namespace
}  // namespace dovtest
