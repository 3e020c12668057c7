// Fid's specials and objects on the real pipeline: each special's length, objects and gauge; the
// projectiles' lives; the gauge 214's combination; the D special's heal.
#include <gtest/gtest.h>

#include <algorithm>
#include <tuple>
#include <vector>

#include "fighters/fid/fid_test.h"

namespace fidtest {
namespace {

using rig::PrintTo;

struct Spawned {
    int frame;
    int32_t kind;
    int dx;
    int dy;

    bool operator==(const Spawned&) const = default;
};

struct SpecialCase {
    const char* name;
    int32_t action;
    int frames;
    std::vector<Spawned> spawns;
    int gaugeFrame;
    int gaugeChange;
};

const SpecialCase CASES[] = {
    {"236A", 95, 48, {{20, 131, 600, 0}}, 1, 25},
    {"236B", 97, 59, {{20, 133, 600, -2000}}, 1, 25},
    {"236C gauge", 99, 78, {{15, 135, 600, 0}, {26, 137, 600, -850}}, 7, -1000},
    {"623A", 101, 58, {}, 1, 25},
    {"623B", 103, 86, {}, 1, 25},
    {"623C gauge", 105, 86, {}, 4, -1000},
    {"214A", 107, 51, {}, 1, 25},
    {"214B", 109, 87, {}, 1, 25},
    {"214C gauge, missed", 111, 45, {}, 6, -1000},
};

class FidSpecialTest : public FidMatch, public ::testing::WithParamInterface<SpecialCase> {};

TEST_P(FidSpecialTest, PutsDownItsObjectsAndSpendsItsGauge) {
    const SpecialCase& c = GetParam();
    Place(0, 3000);
    Place(1, 8900);
    Fighter& f = P1();
    f.superGauge = 5000;
    Start(0, c.action);
    std::vector<Spawned> spawns;
    int frame = 0;
    int gaugeFrame = 0;
    int objects = 0;
    while (frame < c.frames + 3) {
        const int32_t step = f.action.step, tick = f.action.tick;
        const uint16_t gauge = f.superGauge;
        harness::RunFrames(1);
        if (f.action.current != c.action) break;
        if (f.action.step == step && f.action.tick == tick && frame > 0) continue;  // frozen
        ++frame;
        if (f.superGauge != gauge) {
            gaugeFrame = frame;
            EXPECT_EQ(f.superGauge - gauge, c.gaugeChange);
        }
        int count = 0;
        for (const BattleObject& o : harness::Battle().objects) {
            if (o.owner != 0 || o.action < 131 || o.action > 144) continue;
            if (++count > objects) spawns.push_back({frame, o.action, (o.x - f.x) * f.facing, o.y - f.y});
        }
        objects = count;
    }
    EXPECT_EQ(frame, c.frames);
    // Objects are placed where they are put down and move on their first run.
    for (Spawned& s : spawns) {
        if (s.kind == 131) s.dx -= 150;
        if (s.kind == 133) s.dx -= 250;
    }
    EXPECT_EQ(spawns, c.spawns);
    EXPECT_EQ(gaugeFrame, c.gaugeFrame);
}

INSTANTIATE_TEST_SUITE_P(Fid, FidSpecialTest, ::testing::ValuesIn(CASES), CaseName{});

class FidObjectMatch : public FidMatch {
  protected:
    void SetUp() override {
        FidMatch::SetUp();
        Place(0, 3000);
        Place(1, 8900);
    }
    BattleObject* Spawn(int32_t kind, int16_t x, int16_t y, uint32_t flags = 1) {
        return SpawnObject(&P1(), kind, 0, 0, flags, x, y, 1, 0);
    }
    // The object's kind after each run, until it is gone or `runs` have passed.
    static std::vector<int32_t> Kinds(BattleObject* o, int runs) {
        std::vector<int32_t> kinds;
        for (int i = 0; i < runs && o->action != 0; ++i) {
            harness::RunFrames(1);
            kinds.push_back(o->action);
        }
        return kinds;
    }
};

// The travelling projectiles fade once their hit is used; 137 turns into the travelling 138
// after six runs.
TEST_F(FidObjectMatch, ProjectilesFadeOnAUsedHitAnd137Travels) {
    for (int32_t kind : {131, 133, 138}) {
        BattleObject* o = Spawn(kind, 4000, 7000);
        harness::RunFrames(2);
        o->attack.hits = 0;  // its hit used
        const std::vector<int32_t> kinds = Kinds(o, 20);
        EXPECT_EQ(kinds.front(), kind + 1) << "kind " << kind;
        EXPECT_EQ(kinds.size(), 7u) << "kind " << kind;  // the fade's six runs
    }
    BattleObject* charge = Spawn(137, 4000, 7000);
    const std::vector<int32_t> kinds = Kinds(charge, 7);
    EXPECT_EQ(kinds[5], 138);
    const int16_t x = charge->x;
    harness::RunFrames(1);
    EXPECT_EQ(charge->x, x + 350);
}

// The standing gauge projectile has one hit and three chances to land it: armed as each of its
// three steps starts, then it fades.
TEST_F(FidObjectMatch, TheStandingProjectileHasOneHitInThreeChances) {
    BattleObject* o = Spawn(135, 4000, 7000, 3);
    std::vector<int> armedRuns;
    for (int run = 1; run <= 12 && o->action == 135; ++run) {
        const int32_t flags = o->attack.flags;
        harness::RunFrames(1);
        if (o->action == 135 && o->attack.flags == 3 && flags != 3) armedRuns.push_back(run);
        if (o->action == 135 && o->attack.flags == 3) o->attack.flags = 0;  // a chance missed
    }
    EXPECT_EQ(armedRuns, (std::vector<int>{3, 6, 9}));
    EXPECT_EQ(o->action, 136);
    EXPECT_EQ(o->attack.hits, 255);  // the fade strikes nothing
}

// An air projectile that reaches the floor explodes without a hit; the explosion strikes from
// its third run and is gone after six.
TEST_F(FidObjectMatch, AnAirProjectileExplodesOnTheFloor) {
    for (const auto& [kind, explosion] : {std::pair<int32_t, int32_t>{140, 143}, {142, 144}}) {
        BattleObject* o = Spawn(kind, 4000, 7000);
        const std::vector<int32_t> kinds = Kinds(o, 20);
        const auto first = std::find(kinds.begin(), kinds.end(), explosion);
        ASSERT_NE(first, kinds.end()) << "kind " << kind;
        EXPECT_EQ(kinds.end() - first, 7) << "kind " << kind;
    }
}

// The gauge 214 turns into its combination once its opener's hit is used, on a hit or a guard.
TEST_F(FidObjectMatch, TheGauge214CombinesOnlyAfterItsOpenersHit) {
    for (const auto& [guard, opponentAt] :
         {std::tuple<bool, int16_t>{false, 3900}, {true, 3900}, {false, 8900}}) {
        Place(0, 3000);
        Place(1, opponentAt);
        harness::SetKeys(1, guard ? std::initializer_list<int>{KEY_RIGHT} : std::initializer_list<int>{});
        P1().superGauge = 1000;
        Start(0, ACT_SPECIAL3_GAUGE);
        bool combined = false;
        harness::RunUntil(
            [&] {
                combined = combined || P1().action.variant == 1;
                return P1().action.current != ACT_SPECIAL3_GAUGE;
            },
            300);
        EXPECT_EQ(combined, opponentAt < 8000) << "guard " << guard << " at " << opponentAt;
        harness::SetKeys(1, {});
        harness::RunFrames(60);
    }
}

// The D special heals 30 a frame over its steps 4 to 15 (3600); D again in its second step gives
// the follow-up and no heal.
TEST_F(FidObjectMatch, TheDSpecialHeals3600UnlessDComesAgainInItsSecondStep) {
    for (int pressFrame : {0, 7}) {
        P1().life = 5000;
        Start(0, ACT_D_SPECIAL);
        for (int frame = 1; frame <= 160; ++frame) {
            harness::SetKeys(
                0, frame == pressFrame ? std::initializer_list<int>{KEY_D} : std::initializer_list<int>{});
            harness::RunFrames(1);
        }
        EXPECT_EQ(P1().life, pressFrame == 0 ? 8600 : 5000) << "D in frame " << pressFrame;
        harness::RunFrames(20);
    }
}

}  // namespace
}  // namespace fidtest
