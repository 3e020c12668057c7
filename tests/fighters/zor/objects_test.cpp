// Zor's objects on bare records, run by the engine's object pass: the shots' hits and bursts, the
// chain of seven dives, the ring's paths, and a reflected object's children.
#include <gtest/gtest.h>

#include <vector>

#include "battle/engine.h"
#include "fighters/zor/zor_test.h"

namespace zortest {
namespace {

BattleObject* SpawnZorObject(int32_t kind, int16_t x, int16_t y, int8_t dir) {
    return SpawnObject(&g_battle.fighters[0], kind, 0, 0, 1, x, y, dir, 0);
}

int CountKinds(int32_t first, int32_t last) {
    int n = 0;
    for (const BattleObject& o : g_battle.objects) n += o.action >= first && o.action <= last ? 1 : 0;
    return n;
}

// A shot whose hit is spent turns into its burst at once; the fourth of 99's shots, kind 87, is
// declared again on its third spent frame and bursts only when that second hit is spent too.
TEST(ZorShotTest, TheLastGaugeShotHitsTwice) {
    struct ShotCase {
        int32_t kind;
        std::vector<int> spentAfter;  // its hit is spent after these frames
        int burstFrame;               // the frame it becomes kind 88
        int declarations;
    };
    for (const ShotCase& c : {ShotCase{82, {1}, 2, 1}, ShotCase{87, {1}, -1, 2}, ShotCase{87, {1, 5}, 6, 2},
                              ShotCase{84, {3}, 4, 1}}) {
        ResetSides(ROSTER_ZOR);
        BattleObject* shot = SpawnZorObject(c.kind, 5000, 6000, 1);
        ASSERT_NE(shot, nullptr);
        int declarations = 0;
        int burstFrame = -1;
        for (int frame = 1; frame <= 12; ++frame) {
            const uint8_t before = shot->attack.hits;
            RunObjects(&g_battle);
            if (shot->action == 88 && burstFrame < 0) burstFrame = frame;
            if (shot->attack.hits == 1 && before != 1) ++declarations;
            for (int at : c.spentAfter) {
                if (at == frame) shot->attack.hits = 0;
            }
        }
        EXPECT_EQ(burstFrame, c.burstFrame) << "kind " << c.kind;
        EXPECT_EQ(declarations, c.declarations) << "kind " << c.kind;
        EXPECT_FALSE(Failed());
    }
}

// A shot that hits nothing leaves the stage and is released 1000 beyond its edge.
TEST(ZorShotTest, LeavesTheStage) {
    ResetSides(ROSTER_ZOR);
    SpawnZorObject(83, 16000, 6000, 1);
    int frames = 0;
    while (CountKinds(83, 83) > 0 && frames < 20) {
        RunObjects(&g_battle);
        ++frames;
    }
    EXPECT_EQ(frames, 7);  // 16150 ... 17050, then gone
    EXPECT_FALSE(Failed());
}

// 100's falling shot starts the chain only when it connects on a launched opponent; the chain's
// seven dives come six frames apart whatever the opponent does meanwhile, each aimed at where the
// opponent is when it comes.
TEST(ZorDiveTest, AConnectingShotOnALaunchedOpponentStartsSevenDives) {
    for (const int32_t opponentAction : {ACT_LAUNCHED, ACT_STAND}) {
        ResetSides(ROSTER_ZOR);
        Fighter* them = &g_battle.fighters[1];
        them->x = 8000;
        them->y = 5000;
        them->action.current = opponentAction;
        BattleObject* shot = SpawnZorObject(91, 7000, 4000, 1);
        ASSERT_NE(shot, nullptr);
        RunObjects(&g_battle);
        shot->attack.hits = 0;  // it connected
        struct Seen {
            int frame;
            int32_t kind;
            int dx;
            int dy;
        };
        std::vector<Seen> dives;
        std::vector<bool> known(OBJECT_POOL_SIZE, false);
        for (int frame = 1; frame <= 80; ++frame) {
            RunObjects(&g_battle);
            them->action.current = ACT_STAND;  // it has recovered: the chain goes on
            for (int i = 0; i < OBJECT_POOL_SIZE; ++i) {
                const BattleObject& o = g_battle.objects[i];
                if (o.action >= 92 && o.action <= 98 && o.locals[3] == 1) {
                    dives.push_back({frame, o.action, 0, 0});
                }
            }
            them->x = static_cast<int16_t>(them->x + 37);  // the opponent drifts
        }
        if (opponentAction == ACT_STAND) {
            EXPECT_TRUE(dives.empty());
            EXPECT_EQ(CountKinds(99, 99), 0);  // the burst has run its course
            continue;
        }
        const std::vector<int32_t> order = {94, 97, 92, 95, 98, 93, 96};
        ASSERT_EQ(dives.size(), order.size());
        for (size_t i = 0; i < order.size(); ++i) {
            EXPECT_EQ(dives[i].kind, order[i]) << i;
            if (i > 0) {
                EXPECT_EQ(dives[i].frame - dives[i - 1].frame, 6) << i;
            }
        }
        EXPECT_FALSE(Failed());
    }
}

// Where each dive of the chain appears, relative to the opponent at that moment.
TEST(ZorDiveTest, EachDiveAimsAtTheOpponentWhereItIsNow) {
    struct Aim {
        int32_t parent;
        int32_t child;
        int dx;  // times the parent's direction
        int dy;
    };
    for (const Aim& a : {Aim{94, 97, -1400, 900}, Aim{97, 92, 0, -2500}, Aim{92, 95, 1400, 900},
                         Aim{95, 98, -2000, -500}, Aim{98, 93, 1400, -1900}, Aim{93, 96, 0, 1500}}) {
        for (const int8_t dir : {int8_t{1}, int8_t{-1}}) {
            ResetSides(ROSTER_ZOR);
            Fighter* them = &g_battle.fighters[1];
            them->x = 8000;
            them->y = 3000;
            SpawnZorObject(a.parent, 6000, 2000, dir);
            for (int frame = 0; frame < 7; ++frame) RunObjects(&g_battle);
            const BattleObject* child = nullptr;
            for (const BattleObject& o : g_battle.objects) {
                if (o.action == a.child) child = &o;
            }
            ASSERT_NE(child, nullptr) << a.parent;
            EXPECT_EQ(child->x, 8000 + a.dx * dir) << a.parent;
            EXPECT_EQ(child->y, 3000 + a.dy) << a.parent;
            EXPECT_EQ(child->dir, dir);
            EXPECT_FALSE(Failed());
        }
    }
}

// The ring moves each frame by cos and sin of its angle, in double precision from the integer
// position and truncated toward zero: leftward, the truncation takes it one unit further.
TEST(ZorRingTest, FollowsItsEllipseWithTruncation) {
    struct RingPath {
        int32_t kind;
        int8_t dir;
        std::vector<int> xs;
        std::vector<int> ys;
    };
    for (const RingPath& p : {RingPath{111, 1, {5150, 5298, 5443, 5583}, {7000, 7004, 7012, 7024}},
                              RingPath{111, -1, {4850, 4701, 4555, 4414}, {7000, 7004, 7012, 7024}},
                              RingPath{118, 1, {5106, 5224, 5352, 5489}, {6975, 6953, 6934, 6919}}}) {
        ResetSides(ROSTER_ZOR);
        BattleObject* ring = SpawnObject(&g_battle.fighters[0], p.kind, 0, 0, 7, 5000, 7000, p.dir, 0);
        ASSERT_NE(ring, nullptr);
        std::vector<int> xs;
        std::vector<int> ys;
        std::vector<int32_t> flags;
        for (int frame = 0; frame < 25; ++frame) {
            RunObjects(&g_battle);
            if (frame < 4) {
                xs.push_back(ring->x);
                ys.push_back(ring->y);
            }
            flags.push_back(ring->action == p.kind ? ring->attack.flags : -1);
        }
        EXPECT_EQ(xs, p.xs) << p.kind << " " << int{p.dir};
        EXPECT_EQ(ys, p.ys) << p.kind << " " << int{p.dir};
        // Armed only in the sixth to tenth frames of its 25; released after them.
        for (int frame = 0; frame < 24; ++frame) {
            EXPECT_EQ(flags[static_cast<size_t>(frame)], frame >= 5 && frame <= 9 ? 7 : 0) << frame;
        }
        EXPECT_EQ(flags[24], -1);
        EXPECT_FALSE(Failed());
    }
}

// A falling shot reflected to the other side keeps zor's pictures and script, and so do the dives
// it starts: were they drawn and run as the reflector's, its script would meet zor's kinds.
TEST(ZorDiveTest, AReflectedShotsDivesStayZors) {
    ResetFighters(ROSTER_ZOR, ROSTER_WEP);
    g_battle.fighters[1].slot->cpuControlled = 1;
    Fighter* zor = &g_battle.fighters[0];
    Fighter* wep = &g_battle.fighters[1];
    zor->x = 4000;
    wep->x = 9000;
    BattleObject* shot = SpawnZorObject(91, 6000, 5000, 1);
    ASSERT_NE(shot, nullptr);
    RunObjects(&g_battle);  // declared and shown
    shot->attack.flags = HITS_ANY_GUARD;
    BattleObject* mirror =
        SpawnObject(wep, 100, 0, HITS_ANY_GUARD, OBJF_REFLECTS | OBJF_NO_TRADE, shot->x, shot->y, -1, 1);
    ASSERT_NE(mirror, nullptr);
    mirror->attack.hits = 1;
    mirror->sprite = shot->sprite;
    mirror->frameBox = shot->frameBox;
    DetectObjectClash(&g_battle);
    ASSERT_EQ(shot->owner, 1);  // turned over to wep's side
    EXPECT_EQ(shot->imageFighter, 0);
    ReleaseObject(mirror);
    FreeObject(mirror);
    // The reflected shot connects on zor, launched.
    zor->action.current = ACT_LAUNCHED;
    shot->attack.hits = 0;
    for (int frame = 0; frame < 12; ++frame) RunObjects(&g_battle);
    int dives = 0;
    for (const BattleObject& o : g_battle.objects) {
        if (o.action < 92 || o.action > 98) continue;
        ++dives;
        EXPECT_EQ(o.owner, 1);
        EXPECT_EQ(o.imageFighter, 0);
    }
    EXPECT_EQ(dives, 2);
    EXPECT_FALSE(Failed());
}

}  // namespace
}  // namespace zortest
