// Gak's objects on the real pipeline: launchers that go with a cancelled special, the delayed
// triple hits, the shot and its burst, the close field's life, the super object's flashes and a
// reflection that leaves a shot its own script.
#include <gtest/gtest.h>

#include <vector>

#include "fighters/gak/gak_test.h"

namespace gaktest {
namespace {

using rig::PrintTo;

class GakObjectMatch : public GakMatch {
  protected:
    void SetUp() override {
        GakMatch::SetUp();
        Place(0, 3000);
        Place(1, 8900);
    }
    BattleObject* Spawn(Fighter& owner, int32_t kind, int16_t x, int8_t dir, uint32_t flags) {
        return SpawnObject(&owner, kind, 0, 0, flags, x, STAGE_FLOOR, dir, 0);
    }
    static BattleObject* Find(int32_t kind) {
        for (BattleObject& o : harness::Battle().objects) {
            if (o.owner != 255 && o.action == kind) return &o;
        }
        return nullptr;
    }
    static int Count(int32_t first, int32_t last) {
        int count = 0;
        for (const BattleObject& o : harness::Battle().objects) {
            if (o.owner != 255 && o.action >= first && o.action <= last) ++count;
        }
        return count;
    }
};

struct LauncherCase {
    const char* name;
    int32_t special;
    int32_t kind;
    int leaveSeenOnRun;  // the launcher's run that first finds gak out of the special
    int32_t firstChild;
    int32_t lastChild;
    int children;
};

const LauncherCase LAUNCHERS[] = {
    {"236A left on run 10", 95, 64, 10, 65, 65, 0}, {"236A left on run 11", 95, 64, 11, 65, 65, 4},
    {"236B left on run 16", 97, 66, 16, 67, 70, 0}, {"236B left on run 17", 97, 66, 17, 67, 70, 4},
    {"236C left on run 10", 99, 71, 10, 72, 72, 0}, {"236C left on run 11", 99, 71, 11, 72, 72, 4},
};

class GakLauncherTest : public GakObjectMatch, public ::testing::WithParamInterface<LauncherCase> {};

// In its first two steps a launcher goes with its special; after them its spots come whatever
// gak does.
TEST_P(GakLauncherTest, GoesWithItsSpecialOnlyInItsFirstTwoSteps) {
    const LauncherCase& c = GetParam();
    P1().superGauge = 1000;
    Start(0, c.special);
    ASSERT_GT(harness::RunUntil([&] { return Find(c.kind) != nullptr; }, 200), 0);
    // The launcher has run once, in the frame it was put down.
    harness::RunFrames(c.leaveSeenOnRun - 2);
    Start(0, ACT_STAND);
    int children = 0;
    harness::RunUntil(
        [&] {
            children = Count(c.firstChild, c.lastChild);
            return Find(c.kind) == nullptr;
        },
        40);
    EXPECT_EQ(Find(c.kind), nullptr);
    EXPECT_EQ(children, c.children);
}

INSTANTIATE_TEST_SUITE_P(Gak, GakLauncherTest, ::testing::ValuesIn(LAUNCHERS), CaseName{});

// Shown at once where they are put, the 623 objects arm themselves only after their 120-run wait.
TEST_F(GakObjectMatch, TheDelayedHitsArmOnlyAfterTheirWait) {
    for (const auto& [kind, released] : {std::pair<int32_t, int>{73, 138}, {74, 144}}) {
        BattleObject* o = Spawn(P1(), kind, 5000, 1, 5);
        ASSERT_NE(o, nullptr);
        int armedOn = 0;
        int run = 0;
        while (o->action == kind && run < 200) {
            harness::RunFrames(1);
            ++run;
            if (armedOn == 0 && o->attack.flags == 7) armedOn = run;
        }
        EXPECT_EQ(armedOn, 123) << "kind " << kind;
        EXPECT_EQ(run, released) << "kind " << kind;
    }
}

// A shot that is guarded spends its hit and bursts at once; the burst lasts 11 runs. A shot that
// flies out of the stage goes without a burst.
TEST_F(GakObjectMatch, AGuardedShotBurstsAndAFarShotGoesWithout) {
    harness::SetKeys(1, {KEY_RIGHT});  // pim guards the shot
    BattleObject* shot = Spawn(P1(), 62, 7500, 1, 1);
    ASSERT_GE(harness::RunUntil([&] { return shot->action == 63; }, 60), 0);
    EXPECT_EQ(P2().action.current, ACT_GUARD_STAND_STUN);
    EXPECT_EQ(harness::RunUntil([&] { return shot->action != 63; }, 20), 11);

    harness::SetKeys(1, {});
    shot = Spawn(P1(), 62, 1000, -1, 1);
    int runs = 0;
    while (shot->action == 62 && runs < 100) {
        harness::RunFrames(1);
        ++runs;
    }
    EXPECT_EQ(shot->action, 0);
    EXPECT_EQ(runs, 21);  // 100 a run from x 1000 to past 9000 from the centre
    EXPECT_EQ(Count(63, 63), 0);
}

// The gauge 214's field lasts 720 runs when nobody comes near, and goes as soon as its six hits
// are spent.
TEST_F(GakObjectMatch, TheFieldLasts720RunsOrSixHits) {
    BattleObject* field = Spawn(P1(), 77, 4000, 1, 15);
    EXPECT_EQ(harness::RunUntil([&] { return field->action != 77; }, 800), 720);
    field = Spawn(P1(), 77, 4000, 1, 15);
    harness::RunFrames(30);
    field->attack.hits = 0;
    harness::RunFrames(1);
    EXPECT_EQ(field->action, 0);
}

// The super object strikes once a step; a step whose strike connected flashes on the opponent at
// its second run, and once its 20th step's strike connected the four steps after it flash too.
TEST_F(GakObjectMatch, TheSuperObjectFlashesAfterEachConnectedStep) {
    Place(1, 9000);
    P1().superGauge = 3000;
    Start(0, ACT_SUPER);
    ASSERT_GE(harness::RunUntil([&] { return Find(78) != nullptr; }, 200), 0);
    BattleObject* object = Find(78);
    std::vector<int32_t> flashSteps;
    int flashes = 0;
    while (object->action == 78) {
        if (object->locals[1] == 19 && object->locals[0] == 1) object->attack.hits = 0;  // step 19 connects
        harness::RunFrames(1);
        const int now = Count(80, 80);
        if (now > flashes) flashSteps.push_back(object->locals[1]);
        flashes = now;
    }
    EXPECT_EQ(flashSteps, (std::vector<int32_t>{19, 20, 21, 22, 23}));
}

// With the pool full, the 236 launcher and the super object are never put down and the moves run
// to their end all the same; what they would have done with their objects is left undone.
TEST_F(GakObjectMatch, AFullPoolSkipsTheObjectsAndTheMovesGoOn) {
    int filled = 0;
    while (Spawn(P1(), 77, 1000, 1, 15) != nullptr) ++filled;  // fields of 720 runs, far from pim
    ASSERT_GT(filled, 0);
    P1().superGauge = 3000;
    for (const int32_t move : {ACT_SPECIAL1_LIGHT, ACT_SUPER}) {
        Start(0, move);
        const int frames = harness::RunUntil(
            [&] {
                EXPECT_EQ(Count(64, 65) + Count(78, 80), 0) << "move " << move;
                return P1().action.current != move;
            },
            300);
        EXPECT_GT(frames, 0) << "move " << move;
    }
}

// A reflected shot changes owner and direction, and keeps running gak's script as a shot.
TEST_F(GakObjectMatch, AReflectedShotKeepsItsOwnScript) {
    BattleObject* wall = Spawn(P1(), 75, 5000, 1, 15);
    BattleObject* shot = SpawnObject(&P2(), 62, 0, 0, 1, 6000, STAGE_FLOOR - 400, -1, 0);
    ASSERT_NE(shot, nullptr);
    ASSERT_GE(harness::RunUntil([&] { return shot->owner == 0; }, 30), 0);
    EXPECT_EQ(shot->dir, 1);
    EXPECT_EQ(shot->imageFighter, 0);
    EXPECT_EQ(wall->attack.hits, 0);
    const int16_t x = shot->x;
    harness::RunFrames(1);
    EXPECT_EQ(shot->action, 62);
    EXPECT_EQ(shot->x, x + 100);
}

}  // namespace
}  // namespace gaktest
