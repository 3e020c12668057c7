// Zor's and wep's movement and system actions: the intros and win poses by fighter, the jumps'
// stocks, the hops that land as their last step starts, the air dash and its trail, the air
// burst, the D special's heal and its follow-up.
#include <gtest/gtest.h>

#include <vector>

#include "battle/engine.h"
#include "fighters/zor/zor_test.h"

namespace zortest {
namespace {

using ZorMovementTest = ZorMatch;

// On bare records: the frames side 1 stays in `action` (at most 400).
int FramesOnRecords(int32_t character, int32_t action) {
    Fighter* f = &g_battle.fighters[0];
    f->action = ActionBlock{};
    f->action.current = action;
    int frames = 0;
    while (frames < 400 && f->action.requestA == 0 && f->action.requestB == 0) {
        RunOnce(character);
        ++frames;
    }
    return frames;
}

TEST(ZorWepScriptTest, IntrosAndDashStopsRunTheirFighterLengths) {
    struct LengthCase {
        int32_t character;
        int32_t opponent;
        int32_t action;
        int frames;
    };
    for (const LengthCase& c : {LengthCase{ROSTER_ZOR, ROSTER_ZOR, ACT_INTRO, 190},
                                {ROSTER_ZOR, ROSTER_WEP, ACT_INTRO, 190},
                                {ROSTER_ZOR, 5, ACT_INTRO, 190},
                                {ROSTER_WEP, ROSTER_ZOR, ACT_INTRO, 195},
                                {ROSTER_ZOR, ROSTER_ZOR, ACT_DASH_STOP, 12},
                                {ROSTER_WEP, ROSTER_WEP, ACT_DASH_STOP, 2},
                                {ROSTER_ZOR, ROSTER_ZOR, ACT_D_SPECIAL, 170},
                                {ROSTER_WEP, ROSTER_WEP, ACT_D_SPECIAL, 170}}) {
        ResetSides(c.character);
        g_battle.fighters[1].slot->character = c.opponent;
        EXPECT_EQ(FramesOnRecords(c.character, c.action), c.frames)
            << c.character << " in " << c.action << " against " << c.opponent;
        EXPECT_FALSE(Failed());
    }
}

// Zor against zor calls voice 2, against anyone else 0 or 1; wep calls nothing. The win pose calls
// 50 after a perfect round once its third step starts, else 49 at once; wep's calls nothing.
TEST(ZorWepScriptTest, VoicesByFighterAndOpponent) {
    struct VoiceCase {
        int32_t character;
        int32_t opponent;
        int32_t action;
        uint16_t life;
        int frame;
        std::vector<int32_t> voices;
    };
    const VoiceCase cases[] = {
        {ROSTER_ZOR, ROSTER_ZOR, ACT_INTRO, 10000, 0, {2}},
        {ROSTER_ZOR, 3, ACT_INTRO, 10000, 0, {0, 1}},
        {ROSTER_WEP, ROSTER_ZOR, ACT_INTRO, 10000, -1, {}},
        {ROSTER_ZOR, ROSTER_ZOR, ACT_WIN_POSE, 10000, 30, {50}},
        {ROSTER_ZOR, ROSTER_ZOR, ACT_WIN_POSE, 9999, 0, {49}},
        {ROSTER_WEP, ROSTER_WEP, ACT_WIN_POSE, 10000, -1, {}},
    };
    for (const VoiceCase& c : cases) {
        ResetSides(c.character);
        Fighter* f = &g_battle.fighters[0];
        g_battle.fighters[1].slot->character = c.opponent;
        f->life = c.life;
        f->action.current = c.action;
        int heard = -1;
        int32_t voice = -1;
        for (int frame = 0; frame < 60 && heard < 0; ++frame) {
            f->voiceRequest = -1;
            RunOnce(c.character);
            if (f->voiceRequest >= 0) {
                heard = frame;
                voice = f->voiceRequest;
            }
        }
        EXPECT_EQ(heard, c.frame) << c.character << " in " << c.action;
        if (!c.voices.empty()) {
            EXPECT_NE(std::find(c.voices.begin(), c.voices.end(), voice), c.voices.end()) << voice;
        }
        EXPECT_FALSE(Failed());
    }
}

// The jump start gives (2, 2, 1, 1); the launch and the air jump each spend one of the first two.
TEST_F(ZorMovementTest, AJumpAndAnAirJumpLeaveNoJumpAndNoDash) {
    Start(0, ACT_JUMP_START_UP);
    harness::RunUntil([this] { return P1().action.current == ACT_AIRBORNE && P1().y < 6400; }, 60);
    EXPECT_EQ((std::vector<int>{P1().stocks[0], P1().stocks[1], P1().stocks[2], P1().stocks[3]}),
              (std::vector<int>{1, 1, 1, 1}));
    harness::SetKeys(0, {KEY_UP});
    harness::RunUntil([this] { return P1().action.current == ACT_AIR_JUMP_UP; }, 5);
    harness::SetKeys(0, {});
    harness::RunFrames(2);
    EXPECT_EQ(P1().action.current, ACT_AIRBORNE);
    EXPECT_EQ((std::vector<int>{P1().stocks[0], P1().stocks[1], P1().stocks[2], P1().stocks[3]}),
              (std::vector<int>{0, 0, 1, 1}));
}

// Steps 1, 5, 5, 5, 2, 2: in the air from the hop's frame 2 until it lands on frame 18, the last of
// step 4; the landing dust on frame 19, as step 5 starts.
TEST_F(ZorMovementTest, TheBackdashLandsAsItsLastStepStarts) {
    Place(0, 7000);
    Place(1, 9000);
    Start(0, ACT_BACKDASH);
    std::vector<int> offFloor;
    int landingDust = 0;
    int frames = 0;
    while (frames < 40) {
        harness::RunFrames(1);
        if (P1().action.current != ACT_BACKDASH) break;
        ++frames;
        if (P1().y != STAGE_FLOOR) offFloor.push_back(frames);
        if (harness::Battle().soundPlayed[4] != 0) landingDust = frames;
    }
    ASSERT_FALSE(offFloor.empty());
    EXPECT_EQ(offFloor.front(), 2);
    EXPECT_EQ(offFloor.back(), 17);
    EXPECT_EQ(landingDust, 19);
    EXPECT_EQ(frames, 20);
    EXPECT_EQ(P1().x, 7000 - 79 * 17);
}

// Dash C's hop (dx 85, dy -81, gravity 4) spans its first nine steps, 40 frames for both fighters,
// and lands as step 9 starts.
TEST_F(ZorMovementTest, TheDashCHopLandsAsItsLastStepStarts) {
    for (const ZorWepTable* table : {&ZOR_TABLE, &WEP_TABLE}) {
        const NormalMove* dashC = FindNormalMove(table->normals, ACT_DASH_C);
        ASSERT_NE(dashC, nullptr);
        int hop = 0;
        for (int step = 0; step < 9; ++step) hop += dashC->script->steps[step].frames;
        EXPECT_EQ(hop, 40);
    }
    Place(0, 4000);
    Place(1, 9000);
    Start(0, ACT_DASH_C);
    int lastOffFloor = 0;
    for (int frame = 1; frame <= 50; ++frame) {
        harness::RunFrames(1);
        if (P1().action.current != ACT_DASH_C) break;
        if (P1().y != STAGE_FLOOR) lastOffFloor = frame;
        if (frame == 41) {
            EXPECT_EQ(P1().action.step, 9);
            EXPECT_EQ(P1().airborne, 0);
        }
    }
    EXPECT_EQ(lastOffFloor, 39);
}

// A trail spark every frame the dash flies level, none once it falls; an air A out of the fall
// goes back to it.
TEST_F(ZorMovementTest, TheAirDashLeavesItsTrailAndAnAirNormalReturnsToIt) {
    Place(0, 4000);
    Place(1, 12000);
    P1().y = 2000;
    P1().airborne = 1;
    for (int i = 0; i < 4; ++i) P1().stocks[i] = 1;
    Start(0, ACT_AIR_DASH_FORWARD);
    harness::RunFrames(1);
    ASSERT_EQ(P1().action.current, ACT_AIR_DASH_FORWARD);
    int levelFrames = 0;
    int spawns = 0;
    while (P1().action.current != ACT_AIR_DASH_FALL || P1().action.tick < 12) {
        const bool level = P1().motion.progress == 0;
        int before = 0;
        for (const BattleObject& o : harness::Battle().objects) before += o.action == 81 ? 1 : 0;
        harness::RunFrames(1);
        int after = 0;
        for (const BattleObject& o : harness::Battle().objects) after += o.action == 81 ? 1 : 0;
        if (P1().action.current == ACT_AIR_DASH_FALL) {
            levelFrames += level ? 1 : 0;
            spawns += after > before ? after - before : 0;
        }
        ASSERT_LT(P1().action.tick, 40);
    }
    EXPECT_GT(levelFrames, 10);
    EXPECT_EQ(spawns, levelFrames);
    harness::SetKeys(0, {KEY_A});
    harness::RunFrames(2);
    harness::SetKeys(0, {});
    ASSERT_EQ(P1().action.current, ACT_AIR_A);
    EXPECT_EQ(FramesIn(0, ACT_AIR_A, 40) + 2, 16);
    EXPECT_EQ(P1().action.current, ACT_AIR_DASH_FALL);
}

// The trail runs while its owner's objects are frozen, drifts down and is gone after 25 frames.
TEST(ZorTrailTest, TheTrailRunsThroughTheOwnersFreeze) {
    ResetSides(ROSTER_ZOR);
    Fighter* f = &g_battle.fighters[0];
    BattleObject* spark = SpawnObject(f, 81, 1, 0, 7, 5000, 3000, 1, 0);
    ASSERT_NE(spark, nullptr);
    f->objectFreeze = 100;
    int frames = 0;
    while (spark->action == 81 && frames < 40) {
        RunObjects(&g_battle);
        ++frames;
    }
    EXPECT_EQ(frames, 25);
    EXPECT_FALSE(Failed());
}

// The air burst needs a flight, and leaves air normals, the air guard and air specials, but no air
// jump or air dash.
TEST(ZorWepScriptTest, TheAirBurstResetsTheStocksInAFlight) {
    for (const int32_t character : {ROSTER_ZOR, ROSTER_WEP}) {
        for (const auto& [kind, flies] : {std::pair<int32_t, bool>{MOTION_BALLISTIC, true},
                                          {MOTION_DASH_FALL, true},
                                          {MOTION_BALLISTIC_PUSH, true},
                                          {MOTION_UNSET, false}}) {
            ResetSides(character);
            Fighter* f = &g_battle.fighters[0];
            f->superGauge = 1000;
            f->action.current = ACT_BURST_AIR;
            ResetDeclarations();
            f->motion.kind = kind;
            RunHookOf(character)(&g_battle, f);
            EXPECT_EQ(Failed(), !flies) << "motion " << kind;
            EXPECT_EQ((std::vector<int>{f->stocks[0], f->stocks[1], f->stocks[2], f->stocks[3]}),
                      (std::vector<int>{1, 0, 1, 1}));
            EXPECT_EQ(f->action.requestB, ACT_AIRBORNE);
            EXPECT_EQ(f->action.variant, 4);
        }
    }
}

// 3333 life comes back on frame 86, after 85 frames of the special; D pressed again while step 1
// opens its slot (read in frames 7 to 11) cuts it into the follow-up first, and no life comes back.
TEST_F(ZorMovementTest, TheDSpecialHealsOnceUnlessCutShort) {
    for (const auto& [pressFrame, follows] :
         {std::pair<int, bool>{6, false}, {7, true}, {11, true}, {12, false}}) {
        P1().life = 5000;
        P1().comboStartLife = 5000;
        Start(0, ACT_D_SPECIAL);
        int healedOn = -1;
        bool followed = false;
        for (int frame = 1; frame <= 100; ++frame) {
            harness::SetKeys(0, frame == pressFrame ? std::initializer_list<int>{KEY_A, KEY_B}
                                                    : std::initializer_list<int>{});
            harness::RunFrames(1);
            followed = followed || P1().action.current == ACT_D_SPECIAL_FOLLOW;
            if (healedOn < 0 && P1().life != 5000) healedOn = frame;
        }
        harness::SetKeys(0, {});
        EXPECT_EQ(followed, follows) << "D on frame " << pressFrame;
        EXPECT_EQ(healedOn, follows ? -1 : 86) << "D on frame " << pressFrame;
        EXPECT_EQ(P1().life, follows ? 5000 : 5000 + 3333);
        harness::RunUntil([this] { return P1().action.current == ACT_STAND; }, 200);
    }
}

}  // namespace
}  // namespace zortest
