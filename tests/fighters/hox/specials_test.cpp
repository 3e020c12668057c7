// Hox's specials: a cast cancelled into its gauge version takes its burst along; a bolt's hit
// shows one flash; a rush is cut by a guarded contact but not by a launching hit; the heavy rush
// strikes on even frames only; the air spin hangs, then falls with nothing left; the gauge spin
// flashes on its sixth frame.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "fighters/hox/hox_test.h"

namespace hoxtest {
namespace {

using rig::PrintTo;

int LiveObjects(int32_t kind) {
    int count = 0;
    for (const BattleObject& o : g_battle.objects) {
        if (o.action == kind) ++count;
    }
    return count;
}
const BattleObject* FirstObject(int32_t kind) {
    for (const BattleObject& o : g_battle.objects) {
        if (o.action == kind) return &o;
    }
    return nullptr;
}

// The scripts as their tables give them: steps, frames, and the pictures of some steps.
struct ScriptCase {
    const char* name;
    const FrameScript* script;
    int32_t steps;
    int32_t frames;
    std::vector<ScriptStep> shown;  // (step, sprite, box) as {frames = step, sprite, box}
};
const ScriptCase SCRIPTS[] = {
    {"bolt", &HOX_SPECIAL1_LIGHT, 11, 55, {{0, 20, 211}, {6, 103, 217}, {10, 20, 221}}},
    {"burst", &HOX_SPECIAL1_HEAVY, 11, 60, {{7, 100, 218}}},
    {"gauge_burst", &HOX_SPECIAL1_GAUGE, 11, 75, {{4, 101, 215}}},
    {"rush", &HOX_SPECIAL2_LIGHT, 9, 51, {{3, 107, 259}, {4, 105, 257}, {8, 104, 256}}},
    {"heavy_rush", &HOX_SPECIAL2_HEAVY, 18, 89, {{9, 104, 262}, {12, 107, 265}, {17, 104, 262}}},
    {"gauge_rush",
     &HOX_SPECIAL2_GAUGE,
     47,
     253,
     {{27, 104, 268},
      {29, 106, 270},
      {30, 86, 274},
      {37, 87, 275},
      {42, 92, 280},
      {44, 24, 281},
      {46, 85, 281}}},
    {"spin",
     &HOX_SPECIAL3_LIGHT,
     12,
     37,
     {{0, 39, 282}, {1, 59, 283}, {5, 108, 284}, {10, 110, 286}, {11, 59, 287}}},
    {"air_spin", &HOX_SPECIAL3_LIGHT_AIR, 12, 27, {{0, 43, 288}, {3, 112, 291}, {11, 79, 293}}},
    {"heavy_spin", &HOX_SPECIAL3_HEAVY, 18, 55, {{16, 110, 298}, {17, 59, 299}}},
    {"air_heavy_spin", &HOX_SPECIAL3_HEAVY_AIR, 18, 35, {{2, 111, 302}, {17, 79, 305}}},
    {"gauge_spin", &HOX_SPECIAL3_GAUGE, 48, 95, {{46, 110, 310}, {47, 59, 311}}},
    {"air_gauge_spin", &HOX_SPECIAL3_GAUGE_AIR, 48, 65, {{45, 112, 315}, {47, 79, 317}}},
    {"super", &HOX_SUPER, 7, 110, {{0, 59, 334}, {3, 93, 337}, {6, 59, 340}}},
};

class HoxScriptTest : public ::testing::TestWithParam<ScriptCase> {};

TEST_P(HoxScriptTest, HasItsStepsFramesAndPictures) {
    const ScriptCase& c = GetParam();
    EXPECT_EQ(c.script->count, c.steps);
    EXPECT_EQ(ScriptFrames(*c.script), c.frames);
    for (const ScriptStep& s : c.shown) {
        EXPECT_EQ(c.script->steps[s.frames].sprite, s.sprite) << "step " << s.frames;
        EXPECT_EQ(c.script->steps[s.frames].box, s.box) << "step " << s.frames;
    }
}

INSTANTIATE_TEST_SUITE_P(Hox, HoxScriptTest, ::testing::ValuesIn(SCRIPTS), CaseName());

// 236 + B cancelled into 236 + C while its burst stands (step 6): the burst goes at once, and the
// gauge version's burst comes on its own step 6, after the flash has spent the gauge.
TEST(HoxSpecialTest, ACastCancelledIntoTheGaugeCastTakesItsBurstAlong) {
    ResetHoxes();
    Fighter* f = &g_battle.fighters[0];
    f->superGauge = 1000;
    f->action.requestA = ACT_SPECIAL1_HEAVY;
    for (int frame = 0; frame < 40 && LiveObjects(HOX_OBJECT_BURST) == 0; ++frame) RunActionFrame();
    ASSERT_EQ(LiveObjects(HOX_OBJECT_BURST), 1);
    EXPECT_EQ(f->action.step, 6);
    EXPECT_EQ(FirstObject(HOX_OBJECT_BURST)->x, f->x + 500);
    EXPECT_NE(f->cancelWindow.slots[CMD_GAUGE_SPECIAL], 0);
    EXPECT_NE(f->cancelWindow.slots[CMD_SUPER], 0);
    EXPECT_EQ(f->cancelWindow.slots[CMD_SPECIAL], 0);

    f->action.requestA = ACT_SPECIAL1_GAUGE;
    RunActionFrame();
    EXPECT_EQ(f->action.current, ACT_SPECIAL1_GAUGE);
    EXPECT_EQ(LiveObjects(HOX_OBJECT_BURST), 0);
    int frames = 1;
    for (; frames < 200 && LiveObjects(HOX_OBJECT_GAUGE_BURST) == 0; ++frames) RunActionFrame();
    ASSERT_EQ(LiveObjects(HOX_OBJECT_GAUGE_BURST), 1);
    EXPECT_EQ(f->action.step, 6);
    EXPECT_EQ(f->superGauge, 25);  // the heavy cast's 25, the flash's 1000 spent
    EXPECT_EQ(f->cancelWindow.slots[CMD_GAUGE_SPECIAL], 0);
    EXPECT_NE(f->cancelWindow.slots[CMD_SUPER], 0);
    EXPECT_FALSE(Failed());
}

using HoxSpecialMatch = HoxMatch;

// A bolt that hits shows one flash at the opponent's x, 100 pixels above the bolt, and flies on.
TEST_F(HoxSpecialMatch, ABoltsHitShowsOneFlashAndTheBoltFliesOn) {
    Place(0, 3000);
    Place(1, 6000);
    Start(0, ACT_SPECIAL1_LIGHT);
    int flashes = 0;
    int16_t boltX = 0;
    RunWhile([&] { return flashes == 0 || LiveObjects(HOX_OBJECT_HIT_FLASH) > 0; },
             [&](int) {
                 const BattleObject* flash = FirstObject(HOX_OBJECT_HIT_FLASH);
                 const BattleObject* bolt = FirstObject(HOX_OBJECT_BOLT);
                 if (flash != nullptr && flashes == 0) {
                     ++flashes;
                     ASSERT_NE(bolt, nullptr);
                     EXPECT_EQ(flash->x, P2().x);
                     EXPECT_EQ(flash->y, bolt->y - 1000);
                     EXPECT_EQ(bolt->attack.hits, 0);
                     boltX = bolt->x;
                 }
                 EXPECT_LE(LiveObjects(HOX_OBJECT_HIT_FLASH), 1);
             },
             200);
    EXPECT_EQ(flashes, 1);
    EXPECT_EQ(P2().life < 10000, true);
    const BattleObject* bolt = FirstObject(HOX_OBJECT_BOLT);
    ASSERT_NE(bolt, nullptr);
    EXPECT_GT(bolt->x, boltX);
    EXPECT_FALSE(Fatal());
}

// 623 + A into a guarding opponent: the spent hit stops the rush, the recovery (step 7) follows
// the contact's step at once. A launching hit lets the rush run on.
struct RushCase {
    const char* name;
    bool guarding;
    int32_t stepAfterContact;
    int32_t opponentAction;
};
const RushCase RUSHES[] = {{"guarded_is_cut", true, 7, ACT_GUARD_STAND_STUN},
                           {"launching_hit_runs_on", false, 3, ACT_LAUNCHED}};

class HoxRushTest : public HoxMatch, public ::testing::WithParamInterface<RushCase> {};

TEST_P(HoxRushTest, AContactThatDoesNotLaunchCutsTheRush) {
    const RushCase& c = GetParam();
    Place(0, 6000);
    Place(1, 7400);
    if (c.guarding) harness::SetKeys(1, {KEY_RIGHT});
    harness::RunFrames(1);
    Start(0, ACT_SPECIAL2_LIGHT);
    Fighter& f = P1();
    int32_t contactStep = -1;
    std::vector<int32_t> stepsAfter;
    RunWhile([&] { return f.action.current == ACT_SPECIAL2_LIGHT || contactStep < 0; },
             [&](int) {
                 if (f.action.current != ACT_SPECIAL2_LIGHT) return;
                 if (contactStep < 0 && f.attack.hits == 0) {
                     contactStep = f.action.step;
                     EXPECT_EQ(P2().action.current, c.opponentAction);
                 } else if (contactStep >= 0 && f.action.step != contactStep && stepsAfter.empty()) {
                     stepsAfter.push_back(f.action.step);
                 }
             },
             120);
    ASSERT_EQ(contactStep, 2);
    ASSERT_FALSE(stepsAfter.empty());
    EXPECT_EQ(stepsAfter.front(), c.stepAfterContact);
    EXPECT_FALSE(Fatal());
}

INSTANTIATE_TEST_SUITE_P(Hox, HoxRushTest, ::testing::ValuesIn(RUSHES), CaseName());

// 623 + C with gauge through an opponent its hits launch: three rushes and a half, the rise of 46
// frames at 108 a frame, the pop, and back on the floor standing when it ends on its step 45.
TEST_F(HoxSpecialMatch, TheGaugeRushRisesAndComesBackDown) {
    Place(0, 1500);
    Place(1, 15000);
    P1().superGauge = 1000;
    Start(0, ACT_SPECIAL2_GAUGE);
    Fighter& f = P1();
    int16_t highest = STAGE_FLOOR;
    int32_t lastStep = -1;
    RunWhile([&] { return lastStep < 0 || f.action.current == ACT_SPECIAL2_GAUGE; },
             [&](int) {
                 if (f.action.current != ACT_SPECIAL2_GAUGE) return;
                 highest = std::min(highest, f.y);
                 lastStep = f.action.step;
             },
             400);
    EXPECT_EQ(f.superGauge, 0);
    EXPECT_LT(P2().life, 10000);
    EXPECT_LT(highest, STAGE_FLOOR - 46 * 108);
    EXPECT_EQ(lastStep, 46);  // the last frame of step 45 advanced into 46 as it ended
    EXPECT_EQ(f.action.current, ACT_STAND);
    EXPECT_EQ(f.y, STAGE_FLOOR);
    EXPECT_EQ(f.airborne, 0);
    EXPECT_FALSE(Fatal());
}

// 623 + B strikes on its active steps (1, 2, 4, 5, 7, 10, 11, 13, 14, 16) on even frames only.
TEST(HoxSpecialTest, TheHeavyRushStrikesOnEvenFramesOnly) {
    std::vector<int> durations = {15};
    for (int i = 0; i < 15; ++i) durations.push_back(3);
    durations.push_back(10);
    durations.push_back(19);
    const std::vector<int> active = {1, 2, 4, 5, 7, 10, 11, 13, 14, 16};
    std::vector<int32_t> expected;
    for (int step = 0; step < static_cast<int>(durations.size()); ++step) {
        const bool striking = std::find(active.begin(), active.end(), step) != active.end();
        for (int i = 0; i < durations[static_cast<std::size_t>(step)]; ++i) {
            expected.push_back(striking && expected.size() % 2 == 0 ? HITS_MID : 0);
        }
    }
    ResetHoxes();
    Fighter* f = &g_battle.fighters[0];
    f->action.requestA = ACT_SPECIAL2_HEAVY;
    std::vector<int32_t> flags;
    RunActionFrame();
    while (flags.size() < 120 && f->action.current == ACT_SPECIAL2_HEAVY) {
        flags.push_back(f->attack.flags);
        RunActionFrame();
    }
    EXPECT_EQ(flags, expected);
    EXPECT_FALSE(Failed());
}

// 214 + A in the air hangs where it started for its 27 frames, then falls as the air state with
// every stock spent; the spin is strike-invulnerable for its first 9 frames.
TEST(HoxSpecialTest, TheAirSpinHangsThenFallsWithNothingLeft) {
    ResetHoxes();
    Fighter* f = &g_battle.fighters[0];
    f->y = 5000;
    f->airborne = 1;
    f->action.current = ACT_AIRBORNE;
    f->action.requestA = ACT_SPECIAL3_LIGHT;
    std::vector<uint16_t> invulnerable;
    int frames = 0;
    RunActionFrame();
    while (frames < 60 && f->action.current == ACT_SPECIAL3_LIGHT) {
        ++frames;
        // it falls from rest on its last frame
        if (frames < 27) {
            EXPECT_EQ(f->y, 5000);
        }
        EXPECT_EQ(f->airborne, 1);
        invulnerable.push_back(f->strikeInvuln);
        RunActionFrame();
    }
    EXPECT_EQ(frames, 27);
    EXPECT_EQ(f->action.current, ACT_AIRBORNE);
    EXPECT_EQ(f->action.variant, 3);
    for (int s = 0; s < 4; ++s) EXPECT_EQ(f->stocks[s], 0);
    EXPECT_GT(f->y, 5000);
    std::vector<uint16_t> expected(27, 0);
    for (int i = 0; i < 9; ++i) expected[static_cast<std::size_t>(i)] = 1;
    EXPECT_EQ(invulnerable, expected);
    EXPECT_FALSE(Failed());
}

// 214 + C on the ground: strike-invulnerable from its first frame, the flash (the gauge spent) on
// its sixth.
TEST(HoxSpecialTest, TheGaugeSpinFlashesOnItsSixthFrame) {
    ResetHoxes();
    Fighter* f = &g_battle.fighters[0];
    f->superGauge = 1500;
    f->action.requestA = ACT_SPECIAL3_GAUGE;
    std::vector<uint16_t> gauge;
    for (int frame = 0; frame < 7; ++frame) {
        RunActionFrame();
        gauge.push_back(f->superGauge);
        EXPECT_EQ(f->strikeInvuln, 1);
    }
    EXPECT_EQ(gauge, (std::vector<uint16_t>{1500, 1500, 1500, 1500, 1500, 500, 500}));
    EXPECT_EQ(f->action.current, ACT_SPECIAL3_GAUGE);
    EXPECT_FALSE(Failed());
}

}  // namespace
}  // namespace hoxtest
