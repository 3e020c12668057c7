// What wep's super hold shows: the streaks that start at the top of the stage and jump forward
// once, the orbiters' side of their orbit and size, the lifetimes of every kind, and the kinds the
// script refuses.
#include <gtest/gtest.h>

#include "app/random.h"
#include "fighters/zor/zor_test.h"

namespace zortest {
namespace {

using rig::PrintTo;

BattleObject* SpawnHoldObject(int32_t kind, int16_t x, int16_t y, int8_t dir) {
    ResetSides(ROSTER_WEP);
    Fighter* owner = &g_battle.fighters[0];
    return SpawnObject(owner, kind, 0, 0, 7, x, y, dir, owner->slot->playerIndex);
}

// Runs the object until it is released; its frames.
int LifeOf(BattleObject* object) {
    int frames = 0;
    while (object->action > 1 && frames < 1000) {
        WepObjectScript(&g_battle, &g_battle.fighters[0], object);
        frames += 1;
    }
    return frames;
}

TEST(WepHoldObjectTest, EachKindLivesItsFrames) {
    const std::pair<int32_t, int> LIVES[] = {{207, 550}, {208, 100}, {209, 240}, {220, 240}, {221, 150},
                                             {222, 110}, {223, 20},  {224, 20},  {225, 125}};
    for (const auto& [kind, life] : LIVES) {
        BattleObject* o = SpawnHoldObject(kind, 8000, 5000, 1);
        ASSERT_NE(o, nullptr);
        EXPECT_EQ(LifeOf(o), life) << "kind " << kind;
        EXPECT_FALSE(Failed()) << "kind " << kind;
    }
}

// A streak starts at 3200 whatever its height, falls 50 a frame aslant, and jumps 6400 ahead once
// when its drawn moment comes within its 100 frames.
TEST(WepHoldObjectTest, AStreakFallsFromTheTopAndJumpsOnce) {
    GameSeedRandom(1);  // the same draws whichever tests ran before
    for (const int8_t dir : {1, -1}) {
        BattleObject* o = SpawnHoldObject(208, 8000, 6000, dir);
        WepObjectScript(&g_battle, &g_battle.fighters[0], o);
        EXPECT_EQ(o->y, 3200 + 50);
        const int32_t jumpAt = o->locals[1];
        ASSERT_GE(jumpAt, 0);
        ASSERT_LT(jumpAt, 128);
        const int32_t start = 8000 + dir * (jumpAt - 64) * 50;
        int jumps = 0;
        int16_t x = o->x;
        EXPECT_EQ(x, start - dir * 50);
        for (int age = 1; age < 100; ++age) {
            WepObjectScript(&g_battle, &g_battle.fighters[0], o);
            if (o->x - x != -dir * 50) {
                EXPECT_EQ(o->x - x, dir * (6400 - 50));
                EXPECT_EQ(age + 1, jumpAt);
                jumps += 1;
            }
            x = o->x;
        }
        EXPECT_EQ(jumps, jumpAt >= 2 && jumpAt <= 100 ? 1 : 0) << "jump drawn at " << jumpAt;
    }
}

struct OrbiterCase {
    const char* name;
    int32_t kind;
    int8_t dir;
    uint8_t layer;
    int16_t scale;
    int16_t dx;  // from the centre, on the first frame
    int16_t dy;
};

// Kind 209 starts at 0 degrees, 215 at 180, 212 at 90: in front (layer 1) and larger where cos
// times the direction is below 0. The first radius is 4500, twice that downward. Five degrees a
// unit in double precision is not exact, and every value is truncated: 180 degrees shows at 99 %,
// 90 degrees a hair off the vertical.
const OrbiterCase ORBITER_CASES[] = {
    {"0 degrees facing right", 209, 1, 0, 50, 4500, 0},
    {"0 degrees facing left", 209, -1, 1, 100, 4500, 0},
    {"180 degrees facing right", 215, 1, 1, 99, -4500, 0},
    {"90 degrees facing right", 212, 1, 0, 74, 4500, 8999},
    {"90 degrees facing left", 212, -1, 1, 75, -4500, 8999},
};

class WepOrbiterTest : public ::testing::TestWithParam<OrbiterCase> {};

TEST_P(WepOrbiterTest, SitsOnItsOrbitInFrontOrBehind) {
    const OrbiterCase& c = GetParam();
    BattleObject* o = SpawnHoldObject(c.kind, 8000, 6000, c.dir);
    WepObjectScript(&g_battle, &g_battle.fighters[0], o);
    EXPECT_EQ(o->layer, c.layer);
    EXPECT_EQ(o->scalePercent, c.scale);
    EXPECT_EQ(o->x - 8000, c.dx);
    EXPECT_EQ(o->y - 6000, c.dy);
    EXPECT_FALSE(Failed());
}

INSTANTIATE_TEST_SUITE_P(Wep, WepOrbiterTest, ::testing::ValuesIn(ORBITER_CASES), CaseName{});

TEST(WepHoldObjectTest, KindsOutsideWepsAreRefused) {
    for (const int32_t kind : {81, 166, 226}) {
        BattleObject* o = SpawnHoldObject(kind, 8000, 6000, 1);
        ASSERT_NE(o, nullptr);
        WepObjectScript(&g_battle, &g_battle.fighters[0], o);
        EXPECT_TRUE(Failed()) << "kind " << kind;
    }
}

}  // namespace
}  // namespace zortest
