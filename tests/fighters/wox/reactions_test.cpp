// Wox's hit, launch and recovery reactions on the real pipeline: the hit stun's length, the air
// recovery as soon as the launch allows it, and the knock-out voices (the wall bounce of event 27:
// the family's tests).
#include <gtest/gtest.h>

#include "battle/engine.h"
#include "fighters/wox/wox_test.h"

namespace woxtest {
namespace {

using rig::PrintTo;

using WoxReactionTest = WoxMatch;

// Lh = |kx| x 4 / 100 + 3 frames (16 for event 19).
TEST_F(WoxReactionTest, TheHitStunLastsByItsKnockBack) {
    for (const auto& [event, kx, frames] : {std::tuple<int32_t, int32_t, int>{EVT_HIT_0, 600, 27},
                                            {EVT_HIT_0, 300, 15},
                                            {EVT_HIT_0 + 2, -300, 15},
                                            {EVT_HIT_0 + 3, 100, 19}}) {
        Place(0, 7000);
        Place(1, 9000);
        P1().knockbackX = kx;
        DeliverEvent(&P1(), event, 0);
        ASSERT_EQ(P1().action.current, ACT_HIT_STUN);
        harness::RunFrames(1);
        EXPECT_EQ(FramesIn(0, ACT_HIT_STUN, 100) + 1, frames) << "event " << event << " kx " << kx;
        harness::RunFrames(10);
    }
}

// With up and D held through a launch whose length allows it, the recovery comes on the first
// frame the launch's countdown has run out, not before.
TEST_F(WoxReactionTest, UpAndDRecoverAsSoonAsTheCountdownEnds) {
    Place(0, 7000);
    Place(1, 9000);
    P1().knockbackX = 400;
    P1().knockbackY = 400;
    P1().reactionFrames = 2;
    DeliverEvent(&P1(), EVT_LAUNCH_0, 0);
    const int countdown = 400 * 4 / 100 + 3;
    ASSERT_EQ(P1().reactionWork[0], countdown);
    harness::SetInputScript([](int frame) {
        if (frame % 2 == 0) {
            harness::SetKeys(0, {KEY_UP, KEY_A, KEY_B});
        } else {
            harness::SetKeys(0, {KEY_UP});
        }
    });
    int frames = 0;
    while (frames < 60 && P1().action.current != ACT_AIR_RECOVER_UP) {
        harness::RunFrames(1);
        ++frames;
        if (P1().action.current == ACT_AIR_RECOVER_UP) break;
        EXPECT_TRUE(P1().action.current >= ACT_LAUNCHED &&
                    P1().action.current <= ACT_LAUNCHED_RECOVER_NEUTRAL);
    }
    harness::SetInputScript(nullptr);
    harness::SetKeys(0, {});
    EXPECT_EQ(frames, countdown + 1);  // the countdown's last frame requests the recovery
    harness::RunFrames(1);
    EXPECT_EQ(P1().action.current, ACT_AIRBORNE);
    EXPECT_EQ(P1().stocks[0], 1);
}

struct KnockOutCase {
    const char* name;
    int8_t koState;
    uint8_t opponentRounds;
    int32_t event;
    int32_t first;
    int32_t last;
    int32_t priority;
};

// With one round to win, the opponent's round 1 decides the match.
const KnockOutCase KNOCK_OUT_CASES[] = {
    {"knock-out deciding the match", 1, 1, EVT_LAUNCH_0, 13, 14, 10},
    {"knock-out", 1, 0, EVT_LAUNCH_0, 12, 12, 10},
    {"sweep", -1, 0, EVT_LAUNCH_0 + 2, 11, 11, 9},
};

class WoxKnockOutVoiceTest : public ::testing::TestWithParam<KnockOutCase> {};

TEST_P(WoxKnockOutVoiceTest, CallsItsVoice) {
    const KnockOutCase& c = GetParam();
    for (uint32_t seed = 1; seed <= 10; ++seed) {
        ResetWoxes();
        GameSeedRandom(seed);
        g_game.settings.roundsToWinMinusOne = 1;
        Fighter* f = &g_battle.fighters[0];
        f->koState = c.koState;
        f->opponent->roundsWon = c.opponentRounds;
        f->knockbackX = 400;
        f->knockbackY = 400;
        f->reactionFrames = 2;
        f->voiceRequest = -1;
        DeliverEvent(f, c.event, 0);
        EXPECT_GE(f->voiceRequest, c.first);
        EXPECT_LE(f->voiceRequest, c.last);
        EXPECT_EQ(f->voiceRequestPriority, c.priority);
        EXPECT_FALSE(Failed());
    }
}

INSTANTIATE_TEST_SUITE_P(Wox, WoxKnockOutVoiceTest, ::testing::ValuesIn(KNOCK_OUT_CASES), CaseName{});

// The knock-down lies 27 frames and gets up in 7 + 7.
TEST_F(WoxReactionTest, TheKnockDownLiesThenGetsUp) {
    Place(0, 7000);
    Place(1, 9000);
    Start(0, ACT_KNOCKDOWN);
    harness::RunFrames(1);
    EXPECT_EQ(FramesIn(0, ACT_KNOCKDOWN, 100) + 1, 27 + 7 + 7);
}

// A knocked-out fighter keeps lying.
TEST(WoxKnockdownTest, AKnockedOutFighterKeepsLying) {
    ResetWoxes();
    Fighter* f = &g_battle.fighters[0];
    f->koState = 1;
    f->action.current = ACT_KNOCKDOWN;
    for (int frame = 0; frame < 100; ++frame) {
        ResetDeclarations();
        WoxActionRunHook(&g_battle, f);
    }
    EXPECT_EQ(f->action.step, 0);
    EXPECT_EQ(f->airborne, 1);
    EXPECT_EQ(f->strikeInvuln, 1);
    EXPECT_FALSE(Failed());
}

}  // namespace
}  // namespace woxtest
