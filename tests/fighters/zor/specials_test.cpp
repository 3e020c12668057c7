// Zor's specials and super: the chain's phases and switch points, the rising strikes' second and
// third hits, 105's ring, the super's connection test and finish.
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "battle/engine.h"
#include "fighters/zor/zor_test.h"

namespace zortest {
namespace {

using rig::PrintTo;

class ZorSpecialTest : public ZorMatch {
  protected:
    void SetUp() override {
        ZorMatch::SetUp();
        Place(0, 3000);
        Place(1, 12000);
        P1().superGauge = 5000;
    }
};

// A chain run far from the opponent: the next phase written into knockbackX on given frames of
// the action (as the slot-16 check does), the frame after which the phase first changed, the
// phase it ended in, its length and how often the fighter turned.
struct ChainCase {
    const char* name;
    int32_t action;
    std::vector<std::pair<int, int>> entries;  // (frame, next phase)
    int switchFrame;                           // -1: never
    int32_t finalPhase;
    int frames;
    int turns;
};

const ChainCase CHAIN_CASES[] = {
    {"light alone", ACT_SPECIAL2_LIGHT, {}, -1, 0, 35, 0},
    {"heavy alone", ACT_SPECIAL2_HEAVY, {}, -1, 0, 48, 0},
    // An early choice waits for the end of step 7 (light) or 8 (heavy): the slide strike comes first.
    {"light to the low launcher", ACT_SPECIAL2_LIGHT, {{2, 1}}, 18, 1, 18 + 33, 0},
    {"a second entry overwrites the first", ACT_SPECIAL2_LIGHT, {{2, 1}, {10, 2}}, 18, 2, 18 + 58, 0},
    {"a choice after step 7 waits for step 8", ACT_SPECIAL2_LIGHT, {{19, 3}}, 23, 3, 23 + 56, 0},
    {"heavy to the dash-through overhead", ACT_SPECIAL2_HEAVY, {{2, 5}}, 23, 5, 23 + 89, 1},
    {"heavy's second switch point", ACT_SPECIAL2_HEAVY, {{24, 7}}, 28, 7, 28 + 36, 1},
    // From 1, 2, 4 and 5 the chain goes on at their one switch point; 3, 6 and 7 never switch.
    {"low launcher, then the hop", ACT_SPECIAL2_LIGHT, {{2, 1}, {20, 6}}, 18, 6, 31 + 56, 0},
    {"dash-through low, then the hop", ACT_SPECIAL2_LIGHT, {{2, 4}, {20, 6}}, 18, 6, 18 + 34 + 56, 1},
    {"the hop never chains", ACT_SPECIAL2_LIGHT, {{2, 3}, {20, 6}}, 18, 3, 18 + 56, 0},
    {"the dash-through never chains", ACT_SPECIAL2_LIGHT, {{2, 7}, {20, 6}}, 18, 7, 18 + 26, 1},
};

class ZorChainTest : public ZorSpecialTest, public ::testing::WithParamInterface<ChainCase> {};

TEST_P(ZorChainTest, SwitchesOnlyAtItsSwitchPoints) {
    const ChainCase& c = GetParam();
    Start(0, c.action);
    harness::RunFrames(1);
    ASSERT_EQ(P1().action.current, c.action);
    EXPECT_EQ(P1().knockbackX, 0);
    int frame = 1;
    int switchFrame = -1;
    int turns = 0;
    int8_t facing = P1().facing;
    int32_t phase = 0;
    while (P1().action.current == c.action && frame < 300) {
        for (const auto& [at, next] : c.entries) {
            if (at == frame) P1().knockbackX = next;
        }
        harness::RunFrames(1);
        if (P1().action.current != c.action) break;
        ++frame;
        phase = P1().action.variant;
        if (phase != 0 && switchFrame < 0) switchFrame = frame;
        if (P1().facing != facing) ++turns;
        facing = P1().facing;
    }
    EXPECT_EQ(switchFrame, c.switchFrame);
    EXPECT_EQ(phase, c.finalPhase);
    EXPECT_EQ(frame, c.frames);
    EXPECT_EQ(turns, c.turns);
    // Facing away from the opponent, it turns as it stands.
    EXPECT_EQ(P1().action.current, c.turns == 1 ? ACT_TURN : ACT_STAND);
    EXPECT_FALSE(Fatal());
}

INSTANTIATE_TEST_SUITE_P(Zor, ZorChainTest, ::testing::ValuesIn(CHAIN_CASES), CaseName{});

// The rising strikes on bare records, one action frame a run: the frames on which a strike is
// declared when each hit lands on the frames given (the hit code spends the attack's hit).
struct RisingCase {
    const char* name;
    int32_t action;
    std::vector<int> landsAfter;  // the attack's hit is spent after these frames
    std::vector<int> strikes;
    int32_t lastReaction;  // the standing reaction of the last strike
};

const RisingCase RISING_CASES[] = {
    {"109 missing", ACT_SPECIAL3_HEAVY, {}, {11}, 8},
    {"109 landing at once", ACT_SPECIAL3_HEAVY, {11}, {11, 23}, 8},
    {"109 landing late", ACT_SPECIAL3_HEAVY, {22}, {11, 26}, 8},
    {"109 twice at most", ACT_SPECIAL3_HEAVY, {11, 23}, {11, 23}, 8},
    {"110 a frame sooner after the hit", ACT_SPECIAL3_HEAVY_AIR, {22}, {11, 25}, 8},
    {"111 three times, the third launching", ACT_SPECIAL3_GAUGE, {6, 23, 35}, {6, 23, 35}, 19},
    {"111 stops where a hit missed", ACT_SPECIAL3_GAUGE, {6}, {6, 23}, 8},
    {"112 three times", ACT_SPECIAL3_GAUGE_AIR, {11, 23, 35}, {11, 23, 35}, 19},
    {"107 once", ACT_SPECIAL3_LIGHT, {11}, {11}, 8},
};

class ZorRisingTest : public ::testing::TestWithParam<RisingCase> {};

TEST_P(ZorRisingTest, HitsAgainOnlyAfterALandedHit) {
    const RisingCase& c = GetParam();
    ResetSides(ROSTER_ZOR);
    Fighter* f = &g_battle.fighters[0];
    f->superGauge = 5000;
    f->action.current = c.action;
    if (c.action % 2 == 0) {
        f->y = 5000;
        f->airborne = 1;
        f->motion = MotionRecord{0, -50, 0, 1, 0, MOTION_BALLISTIC};
    }
    std::vector<int> strikes;
    for (int frame = 1; frame <= 80 && f->action.requestA == 0 && f->action.requestB == 0; ++frame) {
        const uint8_t before = f->attack.hits;
        RunOnce(ROSTER_ZOR);
        if (f->attack.hits == 1 && before != 1) strikes.push_back(frame);
        for (int at : c.landsAfter) {
            if (at == frame) f->attack.hits = 0;
        }
        ASSERT_FALSE(Failed()) << "frame " << frame;
    }
    EXPECT_EQ(strikes, c.strikes);
    EXPECT_EQ(f->attack.standing.kind, c.lastReaction);
}

INSTANTIATE_TEST_SUITE_P(Zor, ZorRisingTest, ::testing::ValuesIn(RISING_CASES), CaseName{});

// 105 raises its ring of eight at the opponent's x on tick 35 of step 17, only when its second
// strike landed on an opponent now launched; then, from tick 45, the super cancels open.
TEST(ZorGaugeSlideTest, RaisesTheRingOnlyOverALaunchedOpponent) {
    struct RingCase {
        bool landed;
        int32_t opponentAction;
        int rings;
    };
    for (const RingCase& c :
         {RingCase{true, ACT_LAUNCHED, 8}, RingCase{true, ACT_LAUNCHED_RECOVER_NEUTRAL, 8},
          RingCase{true, ACT_HIT_STUN, 0}, RingCase{false, ACT_LAUNCHED, 0}}) {
        ResetSides(ROSTER_ZOR);
        Fighter* f = &g_battle.fighters[0];
        Fighter* them = &g_battle.fighters[1];
        f->x = 5000;
        them->x = 6500;
        them->y = 6000;
        them->action.current = c.opponentAction;
        f->action.current = ACT_SPECIAL2_GAUGE;
        f->action.step = 17;
        f->action.tick = 34;
        f->attack.hits = c.landed ? 0 : 1;
        std::vector<int> kinds;
        bool cancels = false;
        for (int frame = 0; frame < 12; ++frame) {
            RunOnce(ROSTER_ZOR);
            cancels = cancels || f->cancelWindow.slots[CMD_SUPER] != 0;
        }
        for (const BattleObject& o : g_battle.objects) {
            if (o.action < 111 || o.action > 118) continue;
            kinds.push_back(o.action);
            EXPECT_EQ(o.x, 6500);
            EXPECT_EQ(o.y, STAGE_FLOOR);
        }
        EXPECT_EQ(static_cast<int>(kinds.size()), c.rings) << c.landed << " " << c.opponentAction;
        EXPECT_EQ(cancels, c.rings > 0);
        EXPECT_FALSE(Failed());
    }
}

// The super's dash reaches the opponent within 1280 across and 640 up or down, with the opponent
// still ahead: straight to the strike on the next frame, pressing on with the short slide.
TEST(ZorSuperTest, TheConnectionTestSkipsToTheStrike) {
    struct ReachCase {
        int32_t step;
        int16_t dx;
        int16_t dy;
        bool behind;
        bool skips;
    };
    for (const ReachCase& c : {ReachCase{10, 1279, 0, false, true}, ReachCase{11, 1279, 639, false, true},
                               ReachCase{10, 1280, 0, false, false}, ReachCase{10, 500, 640, false, false},
                               ReachCase{10, 500, 0, true, false}, ReachCase{9, 500, 0, false, false}}) {
        ResetSides(ROSTER_ZOR);
        Fighter* f = &g_battle.fighters[0];
        Fighter* them = &g_battle.fighters[1];
        f->x = 5000;
        f->facing = 1;
        f->opponentDir = c.behind ? -1 : 1;
        them->x = static_cast<int16_t>(5000 + (c.behind ? -c.dx : c.dx));
        them->y = static_cast<int16_t>(STAGE_FLOOR - c.dy);
        f->action.current = ACT_SUPER;
        f->action.step = c.step;
        f->action.tick = 3;
        f->motion = MotionRecord{1000, 0, 95, 0, 0, MOTION_SLIDE};
        RunOnce(ROSTER_ZOR);
        EXPECT_EQ(f->action.step == 12 && f->action.tick == 0, c.skips) << c.dx << " " << c.dy;
        EXPECT_EQ(f->action.locals[0], c.skips ? 1 : 0);
        if (c.skips) {
            RunOnce(ROSTER_ZOR);
            EXPECT_EQ(f->attack.damage, 2863);
            EXPECT_EQ(f->motion.kind, MOTION_SLIDE);
            EXPECT_EQ(f->motion.dx, 100);
        }
        EXPECT_FALSE(Failed());
    }
}

// A landed strike places zor 2000 beyond its victim, whose flight starts, for a 27-frame finish.
TEST_F(ZorSpecialTest, TheSuperFinishesBeyondItsVictim) {
    Place(0, 3000);
    Place(1, 6000);
    Start(0, ACT_SUPER);
    harness::RunUntil([this] { return P1().action.variant == 1 || P1().action.current != ACT_SUPER; }, 300);
    ASSERT_EQ(P1().action.current, ACT_SUPER);
    ASSERT_EQ(P1().action.variant, 1);
    EXPECT_EQ(P1().superGauge, 2000);
    EXPECT_EQ(P1().x - P2().x, 2000);
    EXPECT_TRUE(InLaunch(P2().action.current));
    // The finish's frames, not those the strike's hitstop holds still.
    int finish = 0;
    for (int frame = 0; frame < 120 && P1().action.current == ACT_SUPER; ++frame) {
        const int32_t step = P1().action.step;
        const int32_t tick = P1().action.tick;
        harness::RunFrames(1);
        if (P1().action.current == ACT_SUPER && (P1().action.step != step || P1().action.tick != tick))
            ++finish;
    }
    EXPECT_EQ(finish, 27);
    EXPECT_EQ(P1().action.current, ACT_TURN);  // it ends facing away from its victim
    EXPECT_FALSE(Fatal());
}

}  // namespace
}  // namespace zortest
