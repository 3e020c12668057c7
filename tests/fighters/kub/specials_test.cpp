// kub's specials and the objects they call: the allies of the 236 family and of the D special,
// their projectiles, the rising rush's hits, the dive's guard, and the super's shock wave.
#include <gtest/gtest.h>

#include <vector>

#include "fighters/kub/kub_test.h"
#include "fighters/toolkit/attack.h"

namespace kubtest {
namespace {

constexpr uint32_t ALLY_FLAGS = 7;

// Runs one action frame of side 1 on bare records.
void RunAction(Fighter* f) {
    ResetDeclarations();
    KubActionRunHook(&g_battle, f);
}

// Starts `action` on side 1 on bare records, as a request A would.
void StartOnRecords(Fighter* f, int32_t action) {
    f->action = ActionBlock{};
    f->action.current = action;
    KubActionStartHook(&g_battle, f, &f->action);
}

BattleObject* Spawn(Fighter* f, int32_t kind, int16_t x, int8_t dir) {
    return SpawnObject(f, kind, 0, 0, ALLY_FLAGS, x, STAGE_FLOOR, dir, 0);
}

int LiveObjects(int32_t kind) {
    int count = 0;
    for (const BattleObject& o : g_battle.objects) count += o.action == kind ? 1 : 0;
    return count;
}

// ---- the ally call -------------------------------------------------------------------------------

// The ally appears 80 pixels outside the screen behind kub, whichever way kub faces.
TEST(KubAllyTest, TheAllyEntersBehindKubFromOutsideTheScreen) {
    for (const auto& [facing, x] :
         {std::pair<int8_t, int16_t>{1, 3000 + 3200 - 4000}, {-1, 3000 + 3200 + 4000}}) {
        ResetKubs();
        g_battle.cameraX = 300;
        Fighter* f = &g_battle.fighters[0];
        f->facing = facing;
        StartOnRecords(f, ACT_SPECIAL1_LIGHT);
        for (int frame = 0; frame < 6; ++frame) RunAction(f);
        const BattleObject& ally = g_battle.objects[0];
        EXPECT_EQ(ally.action, 2);
        EXPECT_EQ(ally.x, x);
        EXPECT_EQ(ally.dir, facing);
        EXPECT_EQ(ally.flags, ALLY_FLAGS);
        EXPECT_EQ(KubObjectOut(f), 1);
        EXPECT_FALSE(Failed());
    }
}

struct RunnerCase {
    int32_t kind;
    int throwFrame;  // the frame on which its projectile is thrown
    int32_t projectile;
    int leaveFrame;  // the frame from which it runs off (kind 6)
};

// It runs 30 a frame until within 70 of a point 2000 ahead (65 frames), then throws on the first
// frame of step 13 (17 for kind 3) and turns to leave after its last step.
const RunnerCase RUNNERS[] = {{2, 90, 7, 140}, {3, 110, 10, 170}, {4, 90, 13, 160}};

TEST(KubAllyTest, TheRunnersWalkTwoThousandThrowAndLeave) {
    for (const RunnerCase& c : RUNNERS) {
        ResetKubs();
        Fighter* f = &g_battle.fighters[0];
        BattleObject* ally = Spawn(f, c.kind, 2000, 1);
        int thrown = -1;
        int left = -1;
        for (int frame = 0; frame < 200 && left < 0; ++frame) {
            KubObjectScript(&g_battle, f, ally);
            if (frame == 70) {
                EXPECT_EQ(ally->x, 2000 + 65 * 30) << "kind " << c.kind;
            }
            if (thrown < 0 && LiveObjects(c.projectile) == 1) {
                thrown = frame;
                const BattleObject& p = g_battle.objects[1];
                EXPECT_EQ(p.x, ally->x + 500);
                EXPECT_EQ(p.y, STAGE_FLOOR - 1000);
                EXPECT_EQ(p.dir, 1);
                EXPECT_EQ(p.flags, 1u);
            }
            if (ally->action == 6) left = frame;
        }
        EXPECT_EQ(thrown, c.throwFrame) << "kind " << c.kind;
        EXPECT_EQ(left + 1, c.leaveFrame) << "kind " << c.kind;
        EXPECT_EQ(ally->dir, -1);
        EXPECT_FALSE(Failed());
    }
}

// The leaving ally lets kub call again once it is more than 3700 from the screen's middle (the
// fighters' mean x, kept within 3200 to 12800); its projectile may still fly.
TEST(KubAllyTest, The236FamilyWaitsForTheLeavingAllyNotItsProjectile) {
    // Fighters at 6600 and 9600 (middle 8100), or at 1000 and 2000 (middle 1500, kept at 3200).
    for (const auto& [p1, p2, start, dir] :
         {std::tuple<int16_t, int16_t, int16_t, int8_t>{6600, 9600, 4500, -1}, {1000, 2000, 6800, 1}}) {
        ResetKubs();
        Fighter* f = &g_battle.fighters[0];
        f->x = p1;
        f->opponent->x = p2;
        KubObjectOut(f) = 1;
        BattleObject* projectile = SpawnObject(f, 8, 0, 255, 1, 5000, 6000, 1, 0);
        BattleObject* ally = Spawn(f, 6, start, dir);
        int run = 0;
        while (ally->action == 6 && run < 100) {
            CommandProposal proposal{};
            f->commands[6].ready = 1;
            KubSpecialCommand(f, &proposal);
            EXPECT_EQ(proposal.actionA, 0);
            KubObjectScript(&g_battle, f, ally);
            ++run;
        }
        EXPECT_EQ(run, 2);           // 80 a frame: 3680, then 3760 from the middle
        EXPECT_EQ(ally->action, 1);  // released
        EXPECT_EQ(projectile->action, 8);
        CommandProposal proposal{};
        f->commands[6].ready = 1;
        KubSpecialCommand(f, &proposal);
        EXPECT_EQ(proposal.actionA, ACT_SPECIAL1_LIGHT);
    }
}

// An ally that found no free slot never went out: the calls stay open.
TEST(KubAllyTest, ACallIntoAFullPoolLeavesTheCallsOpen) {
    for (int32_t action : {ACT_SPECIAL1_LIGHT, ACT_D_SPECIAL}) {
        ResetKubs();
        Fighter* f = &g_battle.fighters[0];
        while (SpawnObject(f, 8, 0, 0, 1, 100, 100, 1, 0) != nullptr) {
        }
        StartOnRecords(f, action);
        for (int frame = 0; frame < 12; ++frame) RunAction(f);
        EXPECT_EQ(KubObjectOut(f), 0) << "action " << action;
        EXPECT_FALSE(Failed());
    }
}

// ---- the projectiles -----------------------------------------------------------------------------

// The wind-up turns into the flight on the second frame of its last step; kind 14 is re-armed every
// 7 frames and bursts once its five hits are used up.
TEST(KubProjectileTest, TheFiveHitProjectileBurstsAfterItsFifthHit) {
    ResetKubs();
    Fighter* f = &g_battle.fighters[0];
    BattleObject* p = SpawnObject(f, 13, 0, 255, 1, 4000, 6000, 1, 0);
    int flying = -1;
    for (int frame = 0; frame < 40 && flying < 0; ++frame) {
        KubObjectScript(&g_battle, f, p);
        if (p->action == 14) flying = frame;
    }
    EXPECT_EQ(flying, 6 * 3 + 1);  // seven steps of 3 frames, the last one's second frame
    EXPECT_EQ(p->attack.hits, 5);
    EXPECT_EQ(p->attack.damage, 500);
    std::vector<int> rearmed;
    int hits = 0;
    for (int frame = 1; frame < 60 && p->action == 14; ++frame) {
        if (p->attack.flags == 7 && frame > 1) {
            // A hit lands: the engine clears the flags and takes one hit.
            p->attack.flags = 0;
            p->attack.hits -= 1;
            ++hits;
        }
        const bool spent = p->attack.flags == 0;
        KubObjectScript(&g_battle, f, p);
        if (spent && p->attack.flags == 7) rearmed.push_back(frame);
    }
    EXPECT_EQ(hits, 5);
    EXPECT_EQ(p->action, 15);
    EXPECT_EQ(rearmed, (std::vector<int>{7, 14, 21, 28}));
    for (int frame = 0; frame < 20 && p->action == 15; ++frame) KubObjectScript(&g_battle, f, p);
    EXPECT_EQ(p->action, 1);
    EXPECT_FALSE(Failed());
}

// ---- the healer ---------------------------------------------------------------------------------

// The healer gives 24 life a frame from its step 3 (its 26th frame) and leaves as soon as kub stops
// calling.
TEST(KubHealerTest, HealsInItsStepsThreeToTwentyThreeWhileKubCalls) {
    ResetKubs();
    Fighter* f = &g_battle.fighters[0];
    f->life = 5000;
    f->comboStartLife = 5000;
    f->action.current = ACT_D_SPECIAL;
    BattleObject* healer = Spawn(f, 5, 6000, 1);
    KubObjectOut(f) = 1;
    std::vector<uint16_t> life;
    for (int frame = 0; frame < 40; ++frame) {
        KubObjectScript(&g_battle, f, healer);
        life.push_back(f->life);
    }
    EXPECT_EQ(life[24], 5000);
    EXPECT_EQ(life[25], 5024);
    EXPECT_EQ(life[39], 5000 + 24 * 15);
    f->action.current = ACT_STAND;
    KubObjectScript(&g_battle, f, healer);
    EXPECT_EQ(healer->action, 6);
    EXPECT_EQ(healer->dir, -1);
    EXPECT_EQ(f->life, life[39]);
    EXPECT_EQ(KubObjectOut(f), 1);  // until it is off the screen
    EXPECT_FALSE(Failed());
}

// ---- the shock wave -----------------------------------------------------------------------------

// One hit of 8000, re-armed at every 3-frame step, released on its 35th frame.
TEST(KubShockWaveTest, HitsOnceAndGoesAfterThirtyFiveFrames) {
    ResetKubs();
    Fighter* f = &g_battle.fighters[0];
    BattleObject* wave = SpawnObject(f, 16, 0, 3, ALLY_FLAGS, 7000, STAGE_FLOOR, 1, 0);
    int frames = 0;
    while (wave->action == 16 && frames < 100) {
        KubObjectScript(&g_battle, f, wave);
        ++frames;
        if (frames == 1) {
            EXPECT_EQ(wave->attack.hits, 1);
            EXPECT_EQ(wave->attack.damage, 8000);
            EXPECT_EQ(wave->attack.flags, 3);
            EXPECT_EQ(wave->frameBox, 292);
        }
    }
    EXPECT_EQ(frames, 35);
    EXPECT_EQ(wave->action, 1);
    EXPECT_FALSE(Failed());
}

// ---- on the pipeline ---------------------------------------------------------------------------

class KubSpecialsTest : public KubMatch {
  protected:
    // Frames the action ran (frozen frames not counted) and, per such frame, its attack flags and
    // whether it declared a new hit.
    struct Run {
        std::vector<int32_t> flags;
        std::vector<int> newHits;
    };
    Run RunMove(int32_t action, int maxFrames = 600) {
        Start(0, action);
        Run run;
        ActionBlock last{};
        RunWhile([&] { return run.flags.empty() || P1().action.current == action; },
                 [&](int) {
                     Fighter& f = P1();
                     if (f.action.current != action) return;
                     if (f.action.step == last.step && f.action.tick == last.tick) return;  // frozen
                     last = f.action;
                     if (f.attack.hits == 1) run.newHits.push_back(static_cast<int>(run.flags.size()));
                     f.attack.hits = 0;  // spent, so the next declaration shows
                     run.flags.push_back(f.attack.flags);
                 },
                 maxFrames);
        return run;
    }
};

// The gauge 623 hits three times on the ground, 15 frames apart, then rises; the others once.
TEST_F(KubSpecialsTest, TheGaugeRushHitsThreeTimesBeforeRising) {
    Place(0, 2000);
    Place(1, 9000);
    P1().superGauge = 3000;
    const Run gauge = RunMove(ACT_SPECIAL2_GAUGE);
    ASSERT_GE(gauge.newHits.size(), 4u);
    EXPECT_EQ(std::vector<int>(gauge.newHits.begin(), gauge.newHits.begin() + 4),
              (std::vector<int>{0, 15, 30, 45}));
    harness::RunFrames(120);
    Place(0, 2000);
    const Run light = RunMove(ACT_SPECIAL2_LIGHT);
    ASSERT_GE(light.newHits.size(), 2u);
    EXPECT_EQ(light.newHits[0], 0);
    EXPECT_EQ(light.newHits[1], 15);  // the rise
}

// The dive is guarded standing only; the gauge version's slide must be guarded low.
TEST_F(KubSpecialsTest, TheDiveHitsHighAndItsGaugeSlideLow) {
    Place(0, 2000);
    Place(1, 9000);
    const Run dive = RunMove(ACT_SPECIAL3_HEAVY);
    std::vector<int32_t> used;
    for (int32_t flags : dive.flags) {
        if (flags != 0 && (used.empty() || used.back() != flags)) used.push_back(flags);
    }
    EXPECT_EQ(used, std::vector<int32_t>{HITS_OVERHEAD});
    harness::RunFrames(60);
    Place(0, 2000);
    P1().superGauge = 1000;
    const Run gauge = RunMove(ACT_SPECIAL3_GAUGE);
    used.clear();
    for (int32_t flags : gauge.flags) {
        if (flags != 0 && (used.empty() || used.back() != flags)) used.push_back(flags);
    }
    // The dive and its landing, the slide, the hop kick, the last blow.
    EXPECT_EQ(used, (std::vector<int32_t>{HITS_OVERHEAD, HITS_LOW, HITS_AIR, HITS_OVERHEAD}));
}

// The super's drop lands a shock wave 80 pixels in front of kub.
TEST_F(KubSpecialsTest, TheSuperLandsItsShockWaveInFront) {
    Place(0, 4000);
    Place(1, 9500);
    P1().superGauge = 3000;
    Start(0, ACT_SUPER);
    RunWhile([] { return LiveObjects(16) == 0; }, [](int) {}, 400);
    ASSERT_EQ(LiveObjects(16), 1);
    const BattleObject& wave = harness::Battle().objects[0];
    EXPECT_EQ(wave.x, P1().x + 800 * P1().facing);
    EXPECT_EQ(wave.y, STAGE_FLOOR);
    EXPECT_EQ(P1().superGauge, 0);
    const int frames = FramesIn(0, ACT_SUPER, 200);
    EXPECT_EQ(frames + 1, 49 + 15);  // the impact and the recovery
}

}  // namespace
}  // namespace kubtest
