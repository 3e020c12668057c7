// Zor's and wep's CPU routines under a seeded generator: the launched and thrown answers they
// share, and which keys and commands their rules give, in their order.
#include <gtest/gtest.h>

#include <tuple>
#include <vector>

#include "app/random.h"
#include "fighters/toolkit/command_rows.h"
#include "fighters/zor/zor_test.h"
#include "support/cpu_rig.h"

namespace zortest {
namespace {

class ZorWepCpuTest : public CpuRoutineTest, public ::testing::WithParamInterface<int32_t> {
  protected:
    ZorWepCpuTest() : CpuRoutineTest(GetParam(), GetParam() == ROSTER_WEP ? WepCpuRoutine : ZorCpuRoutine) {}
    void SetUp() override {
        CpuRoutineTest::SetUp();
        Them()->action.current = ACT_WALK_BACK;  // nothing any rule looks for
    }
};

// Launched, it taps D: with a launch that allows the air recovery a random direction (none one
// time in four), otherwise one of the two techs.
TEST_P(ZorWepCpuTest, ALaunchedCpuTapsD) {
    for (const uint8_t length : {uint8_t{2}, uint8_t{4}}) {
        int directions = 0;
        GameSeedRandom(3);
        for (int i = 0; i < 400; ++i) {
            Me()->action.current = ACT_LAUNCHED + i % 7;
            Me()->reactionFrames = length;
            Think();
            EXPECT_TRUE(Pressed(KEY_D));
            const bool direction = Held(KEY_UP) || Held(KEY_LEFT) || Held(KEY_RIGHT);
            directions += direction ? 1 : 0;
            if (length == 2) {
                EXPECT_FALSE(Forced(ROW_TECH_A) || Forced(ROW_TECH_B));
            } else {
                EXPECT_TRUE(Forced(ROW_TECH_A) != Forced(ROW_TECH_B));
                EXPECT_FALSE(direction);
            }
        }
        if (length == 2) {
            EXPECT_GT(directions, 250);  // three in four
            EXPECT_LT(directions, 350);
        }
    }
}

TEST_P(ZorWepCpuTest, AThrownCpuTriesToEscapeOneTimeInTen) {
    Me()->action.current = ACT_THROWN;
    int tries = 0;
    GameSeedRandom(11);
    for (int i = 0; i < 2000; ++i) {
        Think();
        if (Pressed(KEY_C)) {
            ++tries;
            EXPECT_TRUE(Held(KEY_RIGHT));
        }
    }
    EXPECT_GT(tries, 140);
    EXPECT_LT(tries, 260);
}

// An opponent in hit stun close by is always chained into, by what is running.
TEST_P(ZorWepCpuTest, ACloseOpponentInHitStunIsChainedByWhatRuns) {
    Distance(1500);
    Them()->action.current = ACT_HIT_STUN;
    for (const auto& [own, key, row] : {std::tuple<int32_t, int, int>{ACT_STAND_A, KEY_B, -1},
                                        {ACT_AIR_A, KEY_B, -1},
                                        {ACT_CROUCH_B, KEY_C, -1},
                                        {ACT_STAND_C, -1, 7},
                                        {ACT_CROUCH_C, -1, 7},
                                        {ACT_STAND_C_DIR, KEY_A, -1},
                                        {ACT_SPECIAL2_HEAVY, -1, 6},
                                        {ACT_STAND, KEY_A, -1}}) {
        Me()->action.current = own;
        GameSeedRandom(7);
        Think();
        for (int k : {KEY_A, KEY_B, KEY_C}) EXPECT_EQ(Pressed(k), k == key) << "own " << own;
        for (int r : {6, 7}) EXPECT_EQ(Forced(r), r == row) << "own " << own;
    }
}

// Far away and dashing it keeps holding forward, so it runs on until it is within range.
TEST_P(ZorWepCpuTest, FarAwayTheDashRunsOn) {
    Distance(4500);
    Me()->action.current = ACT_DASH;
    for (uint32_t seed = 1; seed <= 30; ++seed) {
        GameSeedRandom(seed);
        Think();
        EXPECT_TRUE(Held(KEY_RIGHT)) << "seed " << seed;
    }
}

// The rules come in order: close by, an opponent on the floor within 1000 is thrown one time in
// twenty; of the rest, an airborne opponent is backed away from one time in ten, which a grounded
// one never is.
TEST_P(ZorWepCpuTest, CloseByTheThrowComesBeforeTheBackdash) {
    Distance(900);
    Them()->action.current = ACT_AIRBORNE;
    int throws = 0;
    int backdashes = 0;
    GameSeedRandom(9);
    for (int i = 0; i < 4000; ++i) {
        Think();
        const bool threw = Held(KEY_RIGHT) && Pressed(KEY_C);
        throws += threw ? 1 : 0;
        backdashes += Forced(ROW_BACKDASH) ? 1 : 0;
        EXPECT_FALSE(threw && Forced(ROW_BACKDASH));
    }
    EXPECT_GT(throws, 140);  // 1 in 20
    EXPECT_LT(throws, 260);
    EXPECT_GT(backdashes, 300);  // 19 in 20 of the rest, then 1 in 10
    EXPECT_LT(backdashes, 470);
}

INSTANTIATE_TEST_SUITE_P(ZorWep, ZorWepCpuTest, ::testing::Values(ROSTER_ZOR, ROSTER_WEP),
                         [](const ::testing::TestParamInfo<int32_t>& info) {
                             return info.param == ROSTER_ZOR ? std::string("zor") : std::string("wep");
                         });

class ZorCpuTest : public CpuRoutineTest {
  protected:
    ZorCpuTest() : CpuRoutineTest(ROSTER_ZOR, ZorCpuRoutine) {}
};
class WepCpuTest : public CpuRoutineTest {
  protected:
    WepCpuTest() : CpuRoutineTest(ROSTER_WEP, WepCpuRoutine) {}
};

// Zor forces its super only close by, within 200 in height, with 3000 gauge, one time in 100 of
// the attacks it sees; it guards the rest.
TEST_F(ZorCpuTest, TheSuperAnswersACloseAttackRarely) {
    Them()->attack.flags = 3;
    for (const auto& [distance, height, gauge, supers] :
         {std::tuple<int16_t, int16_t, uint16_t, bool>{1500, 100, 3000, true},
          {1500, 300, 3000, false},
          {1500, 100, 2999, false},
          {3000, 100, 3000, false}}) {
        Distance(distance);
        Them()->y = static_cast<int16_t>(Me()->y - height);
        Them()->airborne = 0;
        Me()->superGauge = gauge;
        int count = 0;
        int guards = 0;
        GameSeedRandom(5);
        for (int i = 0; i < 3000; ++i) {
            Think();
            count += Forced(ROW_236236_C) ? 1 : 0;
            guards += Held(KEY_LEFT) ? 1 : 0;
        }
        EXPECT_EQ(count > 0, supers) << distance << " " << height << " " << gauge;
        EXPECT_LT(count, 80);
        EXPECT_GT(guards, 2900);
    }
}

// Wep meets an attack close by or at middle range with the guard and nothing else, unless chance
// 100 comes up; then instead the super (within 200 in height, with 3000 gauge and a further chance
// 2), else the gauge special (1000 gauge and chance 2), else the plain one. Each chance is drawn
// only when its rule is reached, in that order, after the rule's own chance 1.
TEST_F(WepCpuTest, AnAttackIsGuardedAndOnlyRarelyAnswered) {
    enum Answer { GUARD, SUPER, GAUGE_SPECIAL, PLAIN_SPECIAL };
    struct AnswerCase {
        const char* name;
        uint16_t gauge;
        int16_t height;
        std::vector<ChanceDraw> draws;  // every draw the routine makes, in order
        Answer answer;
    };
    const AnswerCase cases[] = {
        {"no chance 100, full gauge", 3000, 0, {{1, true}, {100, false}}, GUARD},
        {"no chance 100, no gauge", 0, 0, {{1, true}, {100, false}}, GUARD},
        {"super", 3000, 100, {{1, true}, {100, true}, {2, true}}, SUPER},
        {"super missed, gauge special",
         3000,
         100,
         {{1, true}, {100, true}, {2, false}, {2, true}},
         GAUGE_SPECIAL},
        {"super missed, plain", 3000, 100, {{1, true}, {100, true}, {2, false}, {2, false}}, PLAIN_SPECIAL},
        {"too high for the super", 3000, 200, {{1, true}, {100, true}, {2, true}}, GAUGE_SPECIAL},
        {"short of the super", 2999, 0, {{1, true}, {100, true}, {2, true}}, GAUGE_SPECIAL},
        {"gauge special missed", 1000, 0, {{1, true}, {100, true}, {2, false}}, PLAIN_SPECIAL},
        {"short of the gauge special", 999, 0, {{1, true}, {100, true}}, PLAIN_SPECIAL},
    };
    struct Range {
        int16_t distance;
        int32_t gaugeSpecial;
        int32_t plainSpecial;
    };
    Them()->attack.flags = 3;
    Them()->airborne = 0;
    // close by: 421 + C with gauge, else 421 + A; at middle range 214 + C, else 421 + B
    for (const Range& range : {Range{1500, 18, 16}, Range{3000, 11, 17}}) {
        Distance(range.distance);
        for (const AnswerCase& c : cases) {
            SCOPED_TRACE(testing::Message() << c.name << " at " << range.distance);
            Me()->superGauge = c.gauge;
            Them()->y = static_cast<int16_t>(Me()->y - c.height);
            const uint32_t seed = SeedForDraws(c.draws);
            GameSeedRandom(seed);
            Think();
            EXPECT_EQ(GameRandomState(), StateAfterDraws(seed, static_cast<int>(c.draws.size())));
            std::vector<int32_t> forced;
            for (int32_t row = 0; row < COMMAND_COUNT; ++row) {
                if (Forced(row)) forced.push_back(row);
            }
            const std::vector<int32_t> expected =
                c.answer == GUARD           ? std::vector<int32_t>{}
                : c.answer == SUPER         ? std::vector<int32_t>{ROW_236236_C, ROW_632146_C}
                : c.answer == GAUGE_SPECIAL ? std::vector<int32_t>{range.gaugeSpecial}
                                            : std::vector<int32_t>{range.plainSpecial};
            EXPECT_EQ(forced, expected);
            for (int key = KEY_UP; key <= KEY_D; ++key) {
                const bool guardKey = key == KEY_DOWN || key == KEY_LEFT;
                EXPECT_EQ(Held(key), c.answer == GUARD && guardKey) << "key " << key;
            }
        }
    }
}

}  // namespace
}  // namespace zortest
