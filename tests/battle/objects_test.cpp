// The projectile pool: spawning, compaction order, freezing and freeing.
#include <algorithm>
#include <iterator>
#include <utility>

#include "battle/engine.h"
#include "battle/fighter_api.h"
#include "contact_rig.h"

namespace {

using PoolTest = ContactRig;

BattleObject* Spawn(Fighter* owner, int32_t action, uint8_t exempt = 0) {
    return SpawnObject(owner, action, exempt, 0, 0, 6000, STAGE_FLOOR, 1, owner->slot->playerIndex);
}

TEST_F(PoolTest, CompactionKeepsTheOrderOfLiveObjects) {
    for (int i = 0; i < 7; ++i) Spawn(&P1(), 10 + i);
    for (int i : {2, 5}) {
        ReleaseObject(&g_battle.objects[i]);
        FreeObject(&g_battle.objects[i]);
    }
    CompactObjects(&g_battle);
    const int32_t expected[] = {10, 11, 13, 14, 16, 0, 0};
    for (int i = 0; i < 7; ++i) EXPECT_EQ(g_battle.objects[i].action, expected[i]) << i;
    EXPECT_FALSE(Failed());
}

// Compaction by its rule: each free slot, in order, exchanges with the first used slot after it.
void CompactByExchanges(BattleObject* pool) {
    for (int i = 0; i < OBJECT_POOL_SIZE - 1; ++i) {
        for (int j = i + 1; j < OBJECT_POOL_SIZE && pool[i].action == 0; ++j) {
            if (pool[j].action != 0) std::swap(pool[i], pool[j]);
        }
    }
}

TEST_F(PoolTest, FreeSlotsKeepWhatTheExchangesLeftThem) {
    // Spawns keep a slot's hit level, layer, shadow and scale: after compaction each free slot
    // must hold what the rule's exchanges leave there. Pools of every density, marked slots.
    uint32_t seed = 5;
    for (int pattern = 0; pattern < 300; ++pattern) {
        BattleObject pool[OBJECT_POOL_SIZE] = {};
        for (int i = 0; i < OBJECT_POOL_SIZE; ++i) {
            seed = seed * 1103515245u + 12345u;
            pool[i].action = (seed >> 16) % 100 < static_cast<uint32_t>(pattern % 100) ? 10 + i : 0;
            pool[i].locals[0] = i;
        }
        BattleObject expected[OBJECT_POOL_SIZE];
        std::copy(std::begin(pool), std::end(pool), expected);
        CompactByExchanges(expected);
        std::copy(std::begin(pool), std::end(pool), g_battle.objects);
        CompactObjects(&g_battle);
        for (int i = 0; i < OBJECT_POOL_SIZE; ++i) {
            ASSERT_EQ(g_battle.objects[i].action, expected[i].action) << pattern << " slot " << i;
            ASSERT_EQ(g_battle.objects[i].locals[0], expected[i].locals[0]) << pattern << " slot " << i;
        }
    }
    EXPECT_FALSE(Failed());
}

TEST_F(PoolTest, ReleasedObjectsAreFreedAfterTheRunAndThePoolStaysCompact) {
    SetObjectScript([](BattleObject* o) {
        if (o->action == 11) ReleaseObject(o);
    });
    for (int i = 0; i < 3; ++i) Spawn(&P1(), 10 + i);
    RunObjects(&g_battle);
    EXPECT_EQ(g_battle.objects[0].action, 10);
    EXPECT_EQ(g_battle.objects[1].action, 12);
    EXPECT_EQ(g_battle.objects[2].action, 0);
    EXPECT_EQ(g_battle.objects[2].owner, 255);
    // A spawn right after the run (a reaction during hit detection) finds a compact pool.
    EXPECT_EQ(Spawn(&P2(), 20), &g_battle.objects[2]);
    EXPECT_FALSE(Failed());
}

TEST_F(PoolTest, ObjectsSpawnedDuringTheRunRunInTheSameFrame) {
    int runs = 0;
    SetObjectScript([&runs, this](BattleObject* o) {
        ++runs;
        if (o->action == 10) {
            SetObjectAction(o, 11);
            Spawn(&P1(), 30);
        }
    });
    Spawn(&P1(), 10);
    RunObjects(&g_battle);
    EXPECT_EQ(runs, 2);
}

TEST_F(PoolTest, ExemptFramesRunThroughTheOwnersObjectFreeze) {
    int runs = 0;
    SetObjectScript([&runs](BattleObject*) { ++runs; });
    P1().objectFreeze = 20;
    BattleObject* o = Spawn(&P1(), 10, 3);
    const uint8_t expected[] = {2, 1, 0, 0, 0};
    for (uint8_t e : expected) {
        RunObjects(&g_battle);
        EXPECT_EQ(o->exemptFrames, e);
    }
    EXPECT_EQ(runs, 3);
    o->exemptFrames = 5;
    SetObjectAction(o, 12);
    EXPECT_EQ(o->exemptFrames, 0);
    RunObjects(&g_battle);
    EXPECT_EQ(runs, 3);
    EXPECT_FALSE(Failed());
}

TEST_F(PoolTest, SpawnDuringObjectFreezeNeedsExemptFrames) {
    P1().objectFreeze = 5;
    Spawn(&P1(), 10, 2);
    EXPECT_FALSE(Failed());
    Spawn(&P1(), 10, 0);
    EXPECT_TRUE(Failed());
}

TEST_F(PoolTest, SpawnKeepsSomeOfThePreviousOccupant) {
    BattleObject* o = Spawn(&P1(), 10);
    SetObjectAttack(o, 3, 2, 300, 5, 2, 9, 2);
    o->attack.bounce = {20, 5, 5, 4};
    o->attack.hitCancel[7] = 1;
    SetObjectSprite(o, 40, 1, 1, 2, 90, 150, 3);
    o->locals[2] = 77;
    o->attack.flags = 3;
    ReleaseObject(o);
    RunObjects(&g_battle);
    BattleObject* again = SpawnObject(&P2(), 12, 0, 7, OBJF_NO_TRADE, 5000, 7000, -1, 1);
    ASSERT_EQ(again, o);
    // Kept from the last occupant:
    EXPECT_EQ(again->attack.hitLevel, 5);
    EXPECT_EQ(again->attack.bounce.kind, 20u);
    EXPECT_EQ(again->attack.hitCancel[7], 1);
    EXPECT_EQ(again->layer, 1);
    EXPECT_EQ(again->shadow, 1);
    EXPECT_EQ(again->scalePercent, 150);
    // Set by the spawn:
    EXPECT_EQ(again->owner, 1);
    EXPECT_EQ(again->imageFighter, 1);
    EXPECT_EQ(again->attack.flags, 7);
    EXPECT_EQ(again->flags, OBJF_NO_TRADE);
    EXPECT_EQ(again->attack.attackClass, 0);
    EXPECT_EQ(again->attack.hits, 255);
    EXPECT_EQ(again->attack.damage, 0xFFFF);
    EXPECT_EQ(again->attack.counterHit.kind, 0u);
    EXPECT_EQ(again->attack.standing.knockX, 255);
    EXPECT_EQ(again->attack.sparkKind, 0);
    EXPECT_EQ(again->sprite, -1);
    EXPECT_EQ(again->frameBox, 0xFFFF);
    EXPECT_EQ(again->blendMode, 0);
    EXPECT_EQ(again->blendValue, 255);
    EXPECT_EQ(again->locals[2], 0);
    EXPECT_EQ(again->x, 5000);
    EXPECT_EQ(again->dir, -1);
}

TEST_F(PoolTest, AFullPoolSkipsTheSpawn) {
    for (int i = 0; i < OBJECT_POOL_SIZE - 1; ++i) ASSERT_NE(Spawn(&P1(), 10), nullptr);
    EXPECT_EQ(Spawn(&P1(), 10), nullptr);
    EXPECT_EQ(g_battle.objects[OBJECT_POOL_SIZE - 1].action, 0);
    EXPECT_FALSE(Failed());
}

TEST_F(PoolTest, BadImageFighterIsRefused) {
    EXPECT_EQ(SpawnObject(&P1(), 10, 0, 0, 0, 6000, STAGE_FLOOR, 1, 2), nullptr);
    EXPECT_TRUE(Failed());
}

TEST_F(PoolTest, CounterReactionOncePerAttack) {
    BattleObject* o = Spawn(&P1(), 10);
    SetObjectAttack(o, 3, 1, 300, 4, 2, 9, 2);
    SetObjectCounterReaction(o, 26, 4, 4, 4);
    EXPECT_EQ(o->attack.counterHit.kind, 26u);
    EXPECT_FALSE(Failed());
    SetObjectCounterReaction(o, 26, 4, 4, 4);
    EXPECT_TRUE(Failed());
}

TEST_F(PoolTest, ObjectReactionsFollowTheObjectsHitLevel) {
    BattleObject* o = Spawn(&P1(), 10);
    SetObjectAttack(o, 3, 1, 300, 4, 2, 9, 2);
    SetObjectReactions(o, 9, 4, 4, 2, 9, 4, 4, 2, 16, 4, 6, 2);
    EXPECT_FALSE(Failed());
    SetObjectReactions(o, 9, 3, 3, 2, 9, 3, 3, 2, 16, 3, 6, 2);
    EXPECT_TRUE(Failed());
}

TEST_F(PoolTest, FreeingALiveObjectFails) {
    BattleObject* o = Spawn(&P1(), 10);
    FreeObject(o);
    EXPECT_TRUE(Failed());
}

}  // namespace
