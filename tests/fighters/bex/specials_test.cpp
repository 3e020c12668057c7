// Bex's specials: the 236 + A bolt's flight (armed from its 3rd frame, fading over frames 23-29,
// gone at its 30th) and its impact at once on a hit, the slow orb's knock-down, the gauge the 214
// flurries charge, the 623 flurry that ends standing once it has landed, and the gauge rush's
// closing overhead.
#include <gtest/gtest.h>

#include <vector>

#include "battle/engine.h"
#include "fighters/bex/bex_test.h"

namespace bextest {
namespace {

using rig::PrintTo;

using BexSpecialsMatch = BexMatch;

BattleObject* FindObject(int32_t kind) {
    for (BattleObject& o : harness::Battle().objects) {
        if (o.owner == 0 && o.action == kind) return &o;
    }
    return nullptr;
}

// Runs frames until side 1 owns an object of `kind`.
BattleObject* RunUntilObject(int32_t kind, int maxFrames) {
    for (int frame = 0; frame < maxFrames; ++frame) {
        harness::RunFrames(1);
        if (BattleObject* o = FindObject(kind)) return o;
    }
    return nullptr;
}

// A bolt that meets nothing: armed on frames 3-22 of its flight, fading over 23-29 (blend 112 down
// to 16), released on its 30th frame.
TEST_F(BexSpecialsMatch, AMissedBoltFadesAndVanishesAtItsThirtiethFrame) {
    Place(0, 2000);
    Place(1, 14000);
    Start(0, ACT_SPECIAL1_LIGHT);
    BattleObject* bolt = RunUntilObject(BEX_OBJECT_BOLT, 60);
    ASSERT_NE(bolt, nullptr);
    std::vector<int> blends;
    std::vector<int> armed;
    int frames = 0;
    while (frames < 40) {
        harness::RunFrames(1);
        ++frames;
        if (bolt->action != BEX_OBJECT_BOLT) break;
        blends.push_back(bolt->blendValue);
        if (bolt->attack.flags == HITS_ANY_GUARD) armed.push_back(frames);
    }
    EXPECT_EQ(frames, 30);
    EXPECT_NE(bolt->action, BEX_OBJECT_BOLT_IMPACT);
    std::vector<int> expectedBlends(22, 128);                                         // frames 1-22
    for (int blend : {112, 96, 80, 64, 48, 32, 16}) expectedBlends.push_back(blend);  // 23-29
    EXPECT_EQ(blends, expectedBlends);
    ASSERT_FALSE(armed.empty());
    EXPECT_EQ(armed.front(), 3);
    EXPECT_EQ(armed.back(), 22);
}

// A bolt that hits turns into its impact on its next run, which plays 6 frames and leaves.
TEST_F(BexSpecialsMatch, ABoltThatHitsTurnsIntoItsImpactAtOnce) {
    Place(0, 3000);
    Place(1, 5200);
    Start(0, ACT_SPECIAL1_LIGHT);
    BattleObject* bolt = RunUntilObject(BEX_OBJECT_BOLT, 60);
    ASSERT_NE(bolt, nullptr);
    const uint16_t life = P2().life;
    harness::RunUntil([&] { return P2().life != life; }, 40);
    ASSERT_LT(P2().life, life);
    EXPECT_EQ(bolt->attack.hits, 0);
    harness::RunUntil([&] { return P2().hitstop == 0 && harness::Side(0).hitstop == 0; }, 40);
    harness::RunFrames(1);
    EXPECT_EQ(bolt->action, BEX_OBJECT_BOLT_IMPACT);
    EXPECT_EQ(bolt->sprite, 348);
}

// Each 236 shot runs its launch, then its flight, then, its hits spent, its impact: the kind after
// each, whose first picture shows once the hit's stop is over.
struct ShotKindsCase {
    const char* name;
    int32_t action;
    uint16_t gauge;
    int32_t launch;
    int32_t shot;
    int32_t impact;
    int32_t impactSprite;
};
const ShotKindsCase SHOT_KINDS[] = {
    {"bolt", ACT_SPECIAL1_LIGHT, 0, BEX_OBJECT_BOLT_LAUNCH, BEX_OBJECT_BOLT, BEX_OBJECT_BOLT_IMPACT, 348},
    {"orb", ACT_SPECIAL1_HEAVY, 0, BEX_OBJECT_ORB_LAUNCH, BEX_OBJECT_ORB, BEX_OBJECT_ORB_IMPACT, 358},
    {"gauge_bolt", ACT_SPECIAL1_GAUGE, 1000, BEX_OBJECT_GAUGE_LAUNCH, BEX_OBJECT_GAUGE_BOLT,
     BEX_OBJECT_GAUGE_IMPACT, 371},
};

class BexShotKindsTest : public BexMatch, public ::testing::WithParamInterface<ShotKindsCase> {};

TEST_P(BexShotKindsTest, LaunchFlightAndImpactFollowOneAnother) {
    const ShotKindsCase& c = GetParam();
    Place(0, 3000);
    Place(1, 5200);
    harness::Side(0).superGauge = c.gauge;
    Start(0, c.action);
    ASSERT_NE(RunUntilObject(c.launch, 150), nullptr);  // past a flash's freeze
    BattleObject* shot = RunUntilObject(c.shot, 60);
    ASSERT_NE(shot, nullptr);
    harness::RunUntil([&] { return shot->action != c.shot; }, 120);
    EXPECT_EQ(shot->action, c.impact);
    harness::RunUntil([&] { return P2().hitstop == 0 && harness::Side(0).hitstop == 0; }, 40);
    harness::RunFrames(1);
    EXPECT_EQ(shot->sprite, c.impactSprite);
}

INSTANTIATE_TEST_SUITE_P(Bex, BexShotKindsTest, ::testing::ValuesIn(SHOT_KINDS), CaseName());

// The slow orb of 236 + B deals 200 and knocks down with reaction kind 21 (event 29).
TEST_F(BexSpecialsMatch, TheSlowOrbKnocksDown) {
    Place(0, 3000);
    Place(1, 5000);
    Start(0, ACT_SPECIAL1_HEAVY);
    BattleObject* orb = RunUntilObject(BEX_OBJECT_ORB, 80);
    ASSERT_NE(orb, nullptr);
    harness::RunFrames(1);
    EXPECT_EQ(orb->attack.damage, 200);
    EXPECT_EQ(orb->attack.standing.kind, 21u);
    EXPECT_EQ(orb->attack.crouching.kind, 21u);
    EXPECT_EQ(orb->attack.air.kind, 21u);
    harness::RunUntil([&] { return P2().action.current == ACT_LAUNCHED; }, 80);
    EXPECT_EQ(P2().action.current, ACT_LAUNCHED);
    EXPECT_EQ(P2().action.variant, 7);  // event 29 is launch variant 7
}

struct ChargeCase {
    const char* name;
    int32_t action;
    uint16_t gauge;  // at the start
    uint16_t after;  // once the move has run to its end unhit
};
const ChargeCase CHARGES[] = {
    {"light_25_and_345", ACT_SPECIAL3_LIGHT, 0, 25 + 345},
    {"heavy_25_and_1410", ACT_SPECIAL3_HEAVY, 0, 25 + 1410},
    // it spends 1000 and charges 2832: more than it spent
    {"gauge_2832", ACT_SPECIAL3_GAUGE, 1000, 2832},
};

class BexChargeTest : public ::testing::TestWithParam<ChargeCase> {};

TEST_P(BexChargeTest, TheFlurryChargesTheGaugeWhileItRuns) {
    const ChargeCase& c = GetParam();
    ResetBexes();
    Fighter* f = &g_battle.fighters[0];
    g_battle.fighters[1].x = static_cast<int16_t>(f->x + 6000);
    f->superGauge = c.gauge;
    f->action.requestA = c.action;
    int frames = 0;
    while (frames < 400 && (frames == 0 || f->action.current == c.action)) {
        RunActionFrame();
        ++frames;
    }
    EXPECT_EQ(f->action.current, ACT_STAND);
    EXPECT_EQ(f->superGauge, c.after);
    EXPECT_FALSE(Failed());
}

INSTANTIATE_TEST_SUITE_P(Bex, BexChargeTest, ::testing::ValuesIn(CHARGES), CaseName());

struct AirRushCase {
    const char* name;
    int16_t dy;  // the flight it starts in
    int32_t next;
    int32_t variant;
};
const AirRushCase AIR_RUSHES[] = {
    {"landed_early_stands", 0, ACT_STAND, 1},
    {"still_flying_falls_as_the_air_state", -300, ACT_AIRBORNE, 2},
};

class BexAirRushTest : public ::testing::TestWithParam<AirRushCase> {};

// 623 + A in the air keeps the jump's arc; landed before its last frame it stops and ends in 2
// with slots 0-18, else it hands over to 19 with variant 2, an air normal and an air special left.
TEST_P(BexAirRushTest, EndsByWhereItIs) {
    const AirRushCase& c = GetParam();
    ResetBexes();
    Fighter* f = &g_battle.fighters[0];
    g_battle.fighters[1].x = static_cast<int16_t>(f->x + 6000);
    f->airborne = 1;
    f->y = 6500;
    SetMotion(f, 0, c.dy, 0, 5, MOTION_BALLISTIC);
    f->action.requestA = ACT_SPECIAL2_LIGHT;
    int32_t requestA = 0;
    int32_t requestB = 0;
    int frames = 0;
    while (frames < 100 && requestA == 0 && requestB == 0) {
        RunActionFrame();
        ++frames;
        requestA = f->action.requestA;
        requestB = f->action.requestB;
    }
    EXPECT_EQ(frames, 38);
    EXPECT_EQ(requestA == 0 ? requestB : requestA, c.next);
    EXPECT_EQ(f->action.variant, c.variant);
    EXPECT_EQ(f->cancelWindow.slots[CMD_MOVE], c.next == ACT_STAND ? 1 : 0);
    if (c.next == ACT_AIRBORNE) {
        EXPECT_EQ(f->stocks[2], 1);
        EXPECT_EQ(f->stocks[3], 1);
    } else {
        EXPECT_EQ(f->airborne, 0);
    }
    EXPECT_FALSE(Failed());
}

INSTANTIATE_TEST_SUITE_P(Bex, BexAirRushTest, ::testing::ValuesIn(AIR_RUSHES), CaseName());

// 623 + C with gauge: steps 1-18 strike standing or crouching, steps 21-23 from above only.
TEST(BexGaugeRushTest, EndsInAnOverhead) {
    ResetBexes();
    Fighter* f = &g_battle.fighters[0];
    g_battle.fighters[1].x = static_cast<int16_t>(f->x + 9000);
    f->superGauge = 1000;
    f->action.requestA = ACT_SPECIAL2_GAUGE;
    int frames = 0;
    while (frames < 300 && (frames == 0 || f->action.current == ACT_SPECIAL2_GAUGE)) {
        const int32_t step = f->action.current == ACT_SPECIAL2_GAUGE ? f->action.step : 0;
        RunActionFrame();
        ++frames;
        if (f->action.current != ACT_SPECIAL2_GAUGE || f->hitstop > 0) continue;
        const int32_t expected = step >= 1 && step <= 18    ? HITS_MID
                                 : step >= 21 && step <= 23 ? HITS_OVERHEAD
                                                            : 0;
        EXPECT_EQ(f->attack.flags, expected) << "step " << step;
    }
    EXPECT_EQ(f->superGauge, 0);
    EXPECT_FALSE(Failed());
}

}  // namespace
}  // namespace bextest
