// Wep's super: the check that needs both motions at once, the harmless strike that lifts the
// victim into the hold, the hold's 48 hits and its finisher through the ordinary damage rules,
// what the hold shows, and the rush's ends on the ground and in the air.
#include <gtest/gtest.h>

#include <algorithm>

#include "fighters/zor/zor_test.h"

namespace zortest {
namespace {

using rig::PrintTo;

constexpr int32_t STREAK = 208;
constexpr int32_t FIRST_ORBITER = 209;
constexpr int32_t LAST_ORBITER = 220;
constexpr int32_t HOLD = 1;

Fighter* Wep() {
    return &g_battle.fighters[0];
}
Fighter* Victim() {
    return &g_battle.fighters[1];
}

// Wep on side 1 under the computer's control, `opponent` on side 2, both on the floor facing
// each other.
void Face(int32_t opponent, int16_t wepX, int16_t opponentX) {
    ResetFighters(ROSTER_WEP, opponent);
    Wep()->slot->cpuControlled = 1;
    Wep()->superGauge = 5000;
    Wep()->x = wepX;
    Victim()->x = opponentX;
    Wep()->facing = Wep()->opponentDir = static_cast<int8_t>(opponentX > wepX ? 1 : -1);
    Victim()->facing = Victim()->opponentDir = static_cast<int8_t>(-Wep()->facing);
}

void Frame() {
    RunActionFrame();
    RunHitTests();
}

struct SuperCheckCase {
    const char* name;
    bool airborne;
    uint16_t gauge;
    std::initializer_list<int> rows;
    int32_t actionA;
};

const SuperCheckCase SUPER_CHECK_CASES[] = {
    {"both motions", false, 3000, {50, 51}, 113}, {"both motions in the air", true, 3000, {50, 51}, 113},
    {"short of gauge", false, 2999, {50, 51}, 0}, {"236236 C alone", false, 5000, {50}, 0},
    {"632146 C alone", true, 5000, {51}, 0},
};

class WepSuperCheckTest : public ::testing::TestWithParam<SuperCheckCase> {};

TEST_P(WepSuperCheckTest, NeedsBothMotionsAtOnceAnywhere) {
    const SuperCheckCase& c = GetParam();
    Fighter* f = PrepareForCheck(ROSTER_WEP, c.airborne, c.gauge, ACT_STAND, {}, {}, c.rows);
    CommandProposal proposal{};
    WepCommandHook(&g_battle, f, CMD_SUPER, &proposal);
    EXPECT_EQ(proposal.actionA, c.actionA);
    EXPECT_EQ(proposal.flags, c.actionA != 0 ? 11 : 0);
    if (c.actionA != 0) {
        EXPECT_EQ(f->commands[50].ready + f->commands[51].ready, 0);
    }
    EXPECT_FALSE(Failed());
}

INSTANTIATE_TEST_SUITE_P(Wep, WepSuperCheckTest, ::testing::ValuesIn(SUPER_CHECK_CASES), CaseName{});

// What one super that lands does to its victim, frame by frame.
struct HoldRun {
    bool grabbed = false;
    int32_t lifeAfterStrike = 0;
    int16_t wepX = 0;  // where the hold placed wep, and the victim
    int16_t victimX = 0;
    int16_t wepY = 0;
    int holdFrames = 0;  // frames the hold ran, not frozen
    int32_t lowestLifeBeforeFinisher = 0;
    bool knockedOutBeforeFinisher = false;
    int maxStreaks = 0;
    int maxOrbiters = 0;
    int32_t after = 0;  // wep's action after the hold, and its variant
    int32_t afterVariant = 0;
};

HoldRun RunLandedSuper(int32_t opponent, int16_t wepX, uint16_t victimLife, int16_t victimX = -1) {
    Face(opponent, wepX, victimX >= 0 ? victimX : static_cast<int16_t>(wepX + 1000));
    Victim()->life = victimLife;
    HoldRun run;
    RequestAction(ACT_SUPER, Wep());
    for (int frame = 0; frame < 200 && Wep()->action.variant != HOLD; ++frame) Frame();
    run.grabbed = Wep()->action.current == ACT_SUPER && Wep()->action.variant == HOLD &&
                  Victim()->action.current == ACT_THROWN;
    run.lifeAfterStrike = Victim()->life;
    run.lowestLifeBeforeFinisher = Victim()->life;
    for (int frame = 0; frame < 700 && Wep()->action.current == ACT_SUPER; ++frame) {
        const ActionBlock before = Wep()->action;
        const bool beforeFinisher = before.step == 0 && before.tick < 510;
        Frame();
        const bool ran = Wep()->action.step != before.step || Wep()->action.tick != before.tick;
        run.holdFrames += ran && before.variant == HOLD ? 1 : 0;  // hitstop holds the count
        if (run.holdFrames == 2) {
            run.wepX = Wep()->x;
            run.wepY = Wep()->y;
            run.victimX = Victim()->x;
        }
        if (beforeFinisher) {
            run.lowestLifeBeforeFinisher = std::min<int32_t>(run.lowestLifeBeforeFinisher, Victim()->life);
            run.knockedOutBeforeFinisher = run.knockedOutBeforeFinisher || Victim()->koState == 1;
        }
        int streaks = 0;
        int orbiters = 0;
        for (const BattleObject& o : g_battle.objects) {
            if (o.owner == 255 || o.action <= 1) continue;
            streaks += o.action == STREAK ? 1 : 0;
            orbiters += o.action >= FIRST_ORBITER && o.action <= LAST_ORBITER ? 1 : 0;
        }
        run.maxStreaks = std::max(run.maxStreaks, streaks);
        run.maxOrbiters = std::max(run.maxOrbiters, orbiters);
    }
    Frame();
    run.after = Wep()->action.current;
    run.afterVariant = Wep()->action.variant;
    return run;
}

struct FinisherCase {
    const char* name;
    int32_t opponent;
    uint16_t life;
    int32_t lifeLeft;
};

// The finisher is 50000 through the ordinary rules: defence, the life factor and 30 % after the
// hold's hits. Defence 100 at full life loses 15000 of 10000; defence 150 loses 9999.
const FinisherCase FINISHER_CASES[] = {
    {"defence 100 at full life", ROSTER_ZOR, 10000, 0},
    {"defence 150 at full life", ROSTER_JEM, 10000, 1},
    {"defence 150 nearly out", ROSTER_JEM, 1, 0},
};

class WepSuperFinisherTest : public ::testing::TestWithParam<FinisherCase> {};

TEST_P(WepSuperFinisherTest, TheHoldHarmsOnlyWithItsLastHit) {
    const FinisherCase& c = GetParam();
    const HoldRun run = RunLandedSuper(c.opponent, 7000, c.life);
    ASSERT_TRUE(run.grabbed);
    EXPECT_EQ(run.lifeAfterStrike, c.life) << "the strike does no damage";
    EXPECT_EQ(run.holdFrames, 511);
    EXPECT_EQ(run.lowestLifeBeforeFinisher, c.life) << "the 48 hits do no damage";
    EXPECT_FALSE(run.knockedOutBeforeFinisher);
    EXPECT_EQ(Victim()->life, c.lifeLeft);
    EXPECT_EQ(Victim()->koState == 1, c.lifeLeft == 0);
    EXPECT_EQ(Wep()->comboCount, 50) << "the strike, 48 hits and the finisher";
    EXPECT_EQ(run.after, ACT_AIRBORNE);
    EXPECT_EQ(run.afterVariant, 3);
    EXPECT_FALSE(Failed());
}

INSTANTIATE_TEST_SUITE_P(Wep, WepSuperFinisherTest, ::testing::ValuesIn(FINISHER_CASES), CaseName{});

// The hold lifts wep to 6400, kept 3200 from either end of the stage, with the victim on it, and
// never shows more than 20 streaks and the 12 orbiters at once.
TEST(WepSuperHoldTest, HoldsAwayFromTheWallsWithinThePool) {
    struct Place {
        int16_t wepX;
        int16_t victimX;
        int16_t heldFrom;  // the hold's x lies in [heldFrom, heldTo]
        int16_t heldTo;
    };
    for (const Place& p :
         {Place{1500, 2500, 3200, 3200}, Place{14500, 13500, 12800, 12800}, Place{7000, 8000, 7001, 7999}}) {
        const HoldRun run = RunLandedSuper(ROSTER_ZOR, p.wepX, 10000, p.victimX);
        ASSERT_TRUE(run.grabbed) << p.wepX;
        EXPECT_GE(run.wepX, p.heldFrom) << p.wepX;
        EXPECT_LE(run.wepX, p.heldTo) << p.wepX;
        EXPECT_EQ(run.victimX, run.wepX) << p.wepX;
        EXPECT_EQ(run.wepY, 6400);
        EXPECT_EQ(run.maxStreaks, 20);
        EXPECT_EQ(run.maxOrbiters, 12);
        EXPECT_FALSE(Failed());
    }
}

struct RushEndCase {
    const char* name;
    int16_t y;
    int32_t after;
    int32_t afterVariant;
};

// A rush that meets nobody (its back to the opponent): one started low in the air lands during its dash and
// ends as a ground rush does, without a frame left undeclared; one started high ends in the air-dash fall.
const RushEndCase RUSH_END_CASES[] = {
    {"on the ground", STAGE_FLOOR, ACT_AIRBORNE, 3},
    {"low in the air", 7500, ACT_AIRBORNE, 3},
    {"high in the air", 3000, ACT_AIR_DASH_FALL, 0},
};

class WepSuperRushEndTest : public ::testing::TestWithParam<RushEndCase> {};

TEST_P(WepSuperRushEndTest, EndsByTheHeightItFinishesAt) {
    const RushEndCase& c = GetParam();
    Face(ROSTER_ZOR, 12000, 14000);
    Wep()->facing = -1;  // its back to the opponent: the dash runs away from it
    Wep()->neutral = 0;
    Wep()->y = c.y;
    Wep()->airborne = c.y < STAGE_FLOOR ? 1 : 0;
    RequestAction(ACT_SUPER, Wep());
    int frames = 0;
    Frame();
    while (frames < 300 && Wep()->action.current == ACT_SUPER && !Failed()) {
        Frame();
        frames += 1;
    }
    EXPECT_FALSE(Failed());
    EXPECT_EQ(frames, 104) << "19 steps, 104 frames";
    EXPECT_EQ(Wep()->action.current, c.after);
    EXPECT_EQ(Wep()->action.variant, c.afterVariant);
    EXPECT_EQ(Wep()->superGauge, 5000 - 3000 + 5 * 105) << "the flash spent 3000";
}

INSTANTIATE_TEST_SUITE_P(Wep, WepSuperRushEndTest, ::testing::ValuesIn(RUSH_END_CASES), CaseName{});

}  // namespace
}  // namespace zortest
