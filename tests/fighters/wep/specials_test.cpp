// Wep's specials where they differ from zor's: 105's ring at tick 5 of its short step 17, the air
// hops 102, 104 and 106 that raise their bursts on the floor line, the shots 168 (three hits) and
// 172 (four, then a launch), and the dives of a reflected 176 that stay wep's.
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "battle/engine.h"
#include "fighters/zor/zor_test.h"

namespace zortest {
namespace {

using rig::PrintTo;

Fighter* Wep() {
    return &g_battle.fighters[0];
}

// 105 raises the ring (196 to 203) at the opponent's x on tick 5 of step 17, only when its second
// strike landed on an opponent now launched.
TEST(WepGaugeSlideTest, RaisesTheRingOnTickFive) {
    struct RingCase {
        bool landed;
        int32_t opponentAction;
        int ringFrame;  // the frame, from tick 3 of step 17, that raises it; -1 none
    };
    for (const RingCase& c : {RingCase{true, ACT_LAUNCHED, 3}, RingCase{true, ACT_LAUNCHED_RECOVER_BACK, 3},
                              RingCase{true, ACT_STAND, -1}, RingCase{false, ACT_LAUNCHED, -1}}) {
        ResetSides(ROSTER_WEP);
        Fighter* them = &g_battle.fighters[1];
        Wep()->x = 5000;
        them->x = 6500;
        them->action.current = c.opponentAction;
        Wep()->action.current = ACT_SPECIAL2_GAUGE;
        Wep()->action.step = 17;
        Wep()->action.tick = 3;
        Wep()->attack.hits = c.landed ? 0 : 1;
        int ringFrame = -1;
        std::vector<int32_t> kinds;
        for (int frame = 1; frame <= 8; ++frame) {
            RunOnce(ROSTER_WEP);
            for (const BattleObject& o : g_battle.objects) {
                if (o.action < 196 || o.action > 203) continue;
                if (ringFrame < 0) ringFrame = frame;
                if (ringFrame == frame) {
                    kinds.push_back(o.action);
                    EXPECT_EQ(o.x, 6500);
                }
            }
        }
        EXPECT_EQ(ringFrame, c.ringFrame) << c.landed << " " << c.opponentAction;
        EXPECT_EQ(kinds.size(), c.ringFrame > 0 ? 8U : 0U);
        EXPECT_FALSE(Failed());
    }
}

// The air hops raise their bursts on the floor line ahead, whatever the height: 102 and 104 one,
// 106 five, further ahead each time, at their steps and ticks.
TEST(WepAirHopTest, RaisesItsBurstsOnTheFloorLine) {
    struct Burst {
        int frame;  // counted from the move's first frame
        int ahead;
    };
    struct HopCase {
        int32_t action;
        int32_t kind;
        std::vector<Burst> bursts;
    };
    // 102 and 104: steps of 10 and 3 frames, then step 2; 106: 10, 3, then 5 frames of step 2
    // and 10 of step 3.
    for (const HopCase& c :
         {HopCase{ACT_SPECIAL2_LIGHT_AIR, 204, {{14, 950}}},
          HopCase{ACT_SPECIAL2_HEAVY_AIR, 205, {{14, 1450}}},
          HopCase{
              ACT_SPECIAL2_GAUGE_AIR, 206, {{14, 950}, {17, 1450}, {21, 1950}, {24, 2450}, {27, 2950}}}}) {
        for (const int8_t facing : {1, -1}) {
            ResetSides(ROSTER_WEP);
            Wep()->x = 8000;
            Wep()->y = 4000;
            Wep()->airborne = 1;
            Wep()->facing = facing;
            Wep()->superGauge = 5000;
            Wep()->action.current = c.action;
            std::vector<Burst> seen;
            std::vector<bool> known(OBJECT_POOL_SIZE, false);
            for (int frame = 1; frame <= 30; ++frame) {
                RunOnce(ROSTER_WEP);
                for (int i = 0; i < OBJECT_POOL_SIZE; ++i) {
                    const BattleObject& o = g_battle.objects[i];
                    if (o.action != c.kind || known[static_cast<size_t>(i)]) continue;
                    known[static_cast<size_t>(i)] = true;
                    seen.push_back({frame, (o.x - Wep()->x) * facing});
                    EXPECT_EQ(o.y, STAGE_FLOOR);
                }
            }
            ASSERT_EQ(seen.size(), c.bursts.size()) << c.action;
            for (size_t i = 0; i < seen.size(); ++i) {
                EXPECT_EQ(seen[i].frame, c.bursts[i].frame) << c.action << " burst " << i;
                EXPECT_EQ(seen[i].ahead, c.bursts[i].ahead) << c.action << " burst " << i;
            }
            EXPECT_FALSE(Failed());
        }
    }
}

// 168 hits three times before it bursts into 173; 172 four times, then once more as a launch.
TEST(WepShotTest, HitsAsOftenAsItsKindAllows) {
    struct ShotCase {
        int32_t kind;
        int hitsBeforeBurst;
    };
    for (const ShotCase& c : {ShotCase{168, 3}, ShotCase{172, 5}}) {
        ResetSides(ROSTER_WEP);
        BattleObject* shot = SpawnObject(Wep(), c.kind, 0, 0, 1, 5000, 6000, 1, 0);
        ASSERT_NE(shot, nullptr);
        RunObjects(&g_battle);
        int landed = 0;
        int launches = 0;
        for (int frame = 0; frame < 20 && shot->action == c.kind; ++frame) {
            if (shot->attack.hits > 0) {
                shot->attack.hits -= 1;  // one hit connects
                landed += 1;
                launches += shot->attack.standing.kind == 19 ? 1 : 0;
            }
            RunObjects(&g_battle);
        }
        EXPECT_EQ(shot->action, 173) << c.kind;
        EXPECT_EQ(landed, c.hitsBeforeBurst) << c.kind;
        EXPECT_EQ(launches, c.kind == 172 ? 1 : 0) << c.kind;
        EXPECT_FALSE(Failed());
    }
}

// A falling shot of 106's family reflected by zor turns zor's, but it and the dives it starts keep
// wep's pictures and script: run by zor's script, wep's kinds would end the game.
TEST(WepDiveTest, AReflectedShotsDivesStayWeps) {
    ResetFighters(ROSTER_WEP, ROSTER_ZOR);
    Wep()->slot->cpuControlled = 1;
    Fighter* zor = &g_battle.fighters[1];
    Wep()->x = 4000;
    zor->x = 9000;
    BattleObject* shot = SpawnObject(Wep(), 176, 0, 0, 1, 6000, 5000, 1, 0);
    ASSERT_NE(shot, nullptr);
    RunObjects(&g_battle);
    shot->attack.flags = HITS_ANY_GUARD;
    BattleObject* mirror =
        SpawnObject(zor, 100, 0, HITS_ANY_GUARD, OBJF_REFLECTS | OBJF_NO_TRADE, shot->x, shot->y, -1, 1);
    ASSERT_NE(mirror, nullptr);
    mirror->attack.hits = 1;
    mirror->sprite = shot->sprite;
    mirror->frameBox = shot->frameBox;
    DetectObjectClash(&g_battle);
    ASSERT_EQ(shot->owner, 1);  // turned over to zor's side
    ReleaseObject(mirror);
    FreeObject(mirror);
    // It connects on wep, launched.
    Wep()->action.current = ACT_LAUNCHED;
    shot->attack.hits = 0;
    for (int frame = 0; frame < 12; ++frame) RunObjects(&g_battle);
    int dives = 0;
    for (const BattleObject& o : g_battle.objects) {
        if (o.action < 177 || o.action > 183) continue;
        ++dives;
        EXPECT_EQ(o.owner, 1);
        EXPECT_EQ(o.imageFighter, 0);
    }
    EXPECT_EQ(dives, 2);
    EXPECT_FALSE(Failed());
}

}  // namespace
}  // namespace zortest

namespace zortest {
namespace {

using rig::PrintTo;

// 101 on bare records, far from the opponent: the next phase written into knockbackX on given
// frames (as the slot-16 check does), the frame after which the phase first changed, the phase
// it ended in and its length. Wep's phase 0 is the quicker slide strike; the later phases are
// zor's.
struct WepChainCase {
    const char* name;
    std::vector<std::pair<int, int>> entries;  // (frame, next phase)
    int switchFrame;                           // -1: never
    int32_t finalPhase;
    int frames;
};

const WepChainCase WEP_CHAINS[] = {
    {"alone", {}, -1, 0, 26},
    {"to_the_low_launcher", {{2, 1}}, 15, 1, 15 + 33},
    {"a_choice_after_step_7_waits_for_step_8", {{16, 2}}, 20, 2, 20 + 58},
    {"to_the_hop", {{2, 3}}, 15, 3, 15 + 56},
};

class WepChainTest : public ::testing::TestWithParam<WepChainCase> {};

TEST_P(WepChainTest, SlidesStrikesAndSwitchesOnlyAtItsSwitchPoints) {
    const WepChainCase& c = GetParam();
    ResetSides(ROSTER_WEP);
    Fighter* f = Wep();
    f->x = 3000;
    g_battle.fighters[1].x = 12000;
    f->action.requestA = ACT_SPECIAL2_LIGHT;
    RunActionFrame();
    ASSERT_EQ(f->action.current, ACT_SPECIAL2_LIGHT);
    int frame = 1;
    int switchFrame = -1;
    int attackFrame = f->attack.hits == 1 ? 1 : -1;
    int16_t firstSlide = 0;
    int slideFrame = -1;
    int16_t x = f->x;
    int32_t phase = 0;
    while (frame < 300) {
        for (const auto& [at, next] : c.entries) {
            if (at == frame) f->knockbackX = next;
        }
        RunActionFrame();
        if (f->action.current != ACT_SPECIAL2_LIGHT) break;
        ++frame;
        if (f->x != x && slideFrame < 0) {
            slideFrame = frame;
            firstSlide = static_cast<int16_t>(f->x - x);
        }
        x = f->x;
        if (attackFrame < 0 && f->attack.hits == 1) {
            attackFrame = frame;
            EXPECT_EQ(f->attack.attackClass, 3);
            EXPECT_EQ(f->attack.damage, 272);
            EXPECT_EQ(f->attack.hitLevel, 4);
        }
        phase = f->action.variant;
        if (phase != 0 && switchFrame < 0) switchFrame = frame;
    }
    EXPECT_EQ(switchFrame, c.switchFrame);
    EXPECT_EQ(phase, c.finalPhase);
    EXPECT_EQ(frame, c.frames);
    // Phase 0's slide starts at step 3 from 300 (zor: 200), 90 % of it the first frame; its
    // strike comes at step 4.
    EXPECT_EQ(firstSlide, 300 * 90 / 100);
    EXPECT_EQ(slideFrame, 4);
    EXPECT_EQ(attackFrame, 9);
    if (c.finalPhase == 0) {
        EXPECT_EQ(f->action.current, ACT_STAND);
    }
    EXPECT_FALSE(Failed());
}

INSTANTIATE_TEST_SUITE_P(Wep, WepChainTest, ::testing::ValuesIn(WEP_CHAINS), CaseName{});

}  // namespace
}  // namespace zortest
