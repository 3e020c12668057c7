// Zor's and wep's hit and launch reactions: the stagger of event 30, a launch that allows no
// recovery, the knock-down's steps, and each fighter's voices (the family's shared cases are in
// tests/fighters/families/back_defend/back_defend_family_test.cpp).
#include <gtest/gtest.h>

#include <tuple>
#include <vector>

#include "battle/engine.h"
#include "fighters/zor/zor_test.h"

namespace zortest {
namespace {

using rig::PrintTo;

using ZorReactionTest = ZorMatch;

// Event 30 holds the victim in place, flashing, for |kx| x 16 / 100 + 3 frames, then launches it
// as event 22 does.
TEST_F(ZorReactionTest, Event30StaggersBeforeTheLaunch) {
    for (const int32_t kx : {200, -400}) {
        Place(0, 7000);
        Place(1, 9000);
        P1().knockbackX = kx;
        P1().knockbackY = 400;
        P1().reactionFrames = 4;
        DeliverEvent(&P1(), EVT_LAUNCH_0 + 8, 0);
        int staggered = 0;
        while (P1().action.variant == 8 && staggered < 200) {
            EXPECT_EQ(P1().x, 7000);
            harness::RunFrames(1);
            ++staggered;
        }
        EXPECT_EQ(staggered, std::abs(kx) * 16 / 100 + 3) << "kx " << kx;
        EXPECT_EQ(P1().action.variant, 0);
        EXPECT_EQ(P1().motion.kind, MOTION_BALLISTIC);
        harness::RunUntil([this] { return P1().action.current == ACT_STAND; }, 300);
    }
}

// A launch of length 4 (crouch C's second hit) lets neither the air recovery nor the techs
// through: with D and a tech motion all along, the victim still bounces and lies down.
TEST_F(ZorReactionTest, ALaunchOfLength4AllowsNoRecovery) {
    for (const auto& [length, recovers] : {std::pair<uint8_t, bool>{4, false}, {2, true}}) {
        Place(0, 7000);
        Place(1, 9000);
        P1().knockbackX = 400;
        P1().knockbackY = 400;
        P1().reactionFrames = length;
        DeliverEvent(&P1(), EVT_LAUNCH_0, 0);
        harness::SetInputScript([](int frame) {
            if (frame % 2 == 0) {
                harness::SetKeys(0, {KEY_UP, KEY_A, KEY_B});
            } else {
                harness::SetKeys(0, {KEY_UP});
            }
        });
        bool recovered = false;
        bool knockedDown = false;
        for (int frame = 0; frame < 150; ++frame) {
            harness::RunFrames(1);
            recovered =
                recovered || (P1().action.current >= ACT_AIR_RECOVER_UP && P1().action.current <= ACT_TECH_B);
            knockedDown = knockedDown || P1().action.current == ACT_KNOCKDOWN;
        }
        harness::SetInputScript(nullptr);
        harness::SetKeys(0, {});
        EXPECT_EQ(recovered, recovers) << "length " << int{length};
        EXPECT_EQ(knockedDown, !recovers) << "length " << int{length};
        harness::RunUntil([this] { return P1().action.current == ACT_STAND; }, 300);
        harness::RunFrames(30);
    }
}

// Steps of 4, 21, 8 and 4 frames, lying in the first two, strike-invulnerable from tick 17 of
// step 1; a knocked-out fighter stays lying in step 1.
TEST(ZorKnockdownTest, LiesThenGetsUpUnlessKnockedOut) {
    for (const int32_t character : {ROSTER_ZOR, ROSTER_WEP}) {
        for (const int8_t ko : {int8_t{-1}, int8_t{1}}) {
            ResetSides(character);
            Fighter* f = &g_battle.fighters[0];
            f->koState = ko;
            f->action.current = ACT_KNOCKDOWN;
            int frames = 0;
            while (frames < 100 && f->action.requestA == 0) {
                const int32_t step = f->action.step;
                const int32_t tick = f->action.tick;
                RunOnce(character);
                ++frames;
                EXPECT_EQ(f->airborne, step <= 1 ? 1 : 0) << "frame " << frames;
                EXPECT_EQ(f->strikeInvuln, step >= 2 || (step == 1 && tick >= 17) ? 1 : 0)
                    << "frame " << frames;
            }
            if (ko == 1) {
                EXPECT_EQ(frames, 100);
                EXPECT_EQ(f->action.step, 1);
            } else {
                EXPECT_EQ(frames, 4 + 21 + 8 + 4);
                EXPECT_EQ(f->action.requestA, ACT_STAND);
            }
            EXPECT_FALSE(Failed());
        }
    }
}

// The air guard stun shows entry tick x 3 / Lg of its three pictures, the tick taken before it
// counts: with kx 100 (Lg 6) entries 0, 0, 1, 1, 2, 2, then the air state takes over.
TEST(ZorGuardAirStunTest, ShowsItsThreePicturesByTheTickBeforeTheCount) {
    ResetSides(ROSTER_ZOR);
    Fighter* f = &g_battle.fighters[0];
    f->y = 4000;
    f->airborne = 1;
    f->knockbackX = 100;
    f->action.current = ACT_GUARD_AIR_STUN;
    std::vector<int> entries;
    while (entries.size() < 10 && f->action.requestB == 0) {
        ResetDeclarations();
        f->motion = MotionRecord{0, 10, 0, 1, 0, MOTION_BALLISTIC_PUSH};
        ZorActionRunHook(&g_battle, f);
        int entry = -1;
        for (int i = 0; i < 3; ++i) entry = f->sprite == ZW_GUARD_STUNS[2][i].sprite ? i : entry;
        entries.push_back(entry);
    }
    EXPECT_EQ(entries, (std::vector<int>{0, 0, 1, 1, 2, 2}));
    EXPECT_EQ(f->action.requestB, ACT_AIRBORNE);
    EXPECT_FALSE(Failed());
}

struct VoiceCase {
    const char* name;
    int32_t character;
    int8_t koState;
    uint8_t opponentRounds;
    int32_t event;
    int32_t knockbackX;
    int32_t first;  // -1: no voice
    int32_t last;
    int32_t priority;
};

// With one round to win, the opponent's round 1 decides the match.
const VoiceCase VOICE_CASES[] = {
    {"zor deciding knock-out", ROSTER_ZOR, 1, 1, EVT_LAUNCH_0, 400, 16, 17, 10},
    {"zor knock-out", ROSTER_ZOR, 1, 0, EVT_LAUNCH_0, 400, 15, 15, 10},
    {"zor sweep", ROSTER_ZOR, -1, 0, EVT_LAUNCH_0 + 2, 400, 12, 14, 9},
    {"zor heavy pain", ROSTER_ZOR, -1, 0, EVT_HIT_0, 600, 10, 11, 9},
    {"zor pain", ROSTER_ZOR, -1, 0, EVT_LAUNCH_0, 400, 7, 9, 9},
    {"zor light pain", ROSTER_ZOR, -1, 0, EVT_HIT_0 + 1, 300, 5, 6, 9},
    {"wep deciding knock-out", ROSTER_WEP, 1, 1, EVT_LAUNCH_0, 400, -1, -1, 0},
    {"wep knock-out", ROSTER_WEP, 1, 0, EVT_LAUNCH_0, 400, 10, 10, 10},
    {"wep sweep", ROSTER_WEP, -1, 0, EVT_LAUNCH_0 + 2, 400, 7, 9, 9},
    {"wep heavy pain", ROSTER_WEP, -1, 0, EVT_HIT_0, 600, 5, 6, 9},
    {"wep pain", ROSTER_WEP, -1, 0, EVT_HIT_0 + 4, -400, 2, 4, 9},
    {"wep light pain", ROSTER_WEP, -1, 0, EVT_LAUNCH_0 + 1, 100, 0, 1, 9},
    {"wep back defend", ROSTER_WEP, -1, 0, EVT_BACK_DEFEND_STAND, 600, -1, -1, 0},
    {"zor back defend", ROSTER_ZOR, -1, 0, EVT_BACK_DEFEND_STAND, 600, 3, 4, 7},
};

class ZorWepVoiceTest : public ::testing::TestWithParam<VoiceCase> {};

// Over twenty seeds: never a voice outside the case's, and some (the pains come by chance).
TEST_P(ZorWepVoiceTest, CallsItsVoice) {
    const VoiceCase& c = GetParam();
    int heard = 0;
    for (uint32_t seed = 1; seed <= 20; ++seed) {
        ResetSides(c.character);
        GameSeedRandom(seed);
        g_game.settings.roundsToWinMinusOne = 1;
        Fighter* f = &g_battle.fighters[0];
        f->koState = c.koState;
        f->opponent->roundsWon = c.opponentRounds;
        f->knockbackX = c.knockbackX;
        f->knockbackY = 400;
        f->reactionFrames = 2;
        f->voiceRequest = -1;
        DeliverEvent(f, c.event, 0);
        if (f->voiceRequest >= 0) {
            ++heard;
            EXPECT_GE(f->voiceRequest, c.first);
            EXPECT_LE(f->voiceRequest, c.last);
            EXPECT_EQ(f->voiceRequestPriority, c.priority);
        }
        EXPECT_FALSE(Failed());
    }
    EXPECT_EQ(heard > 0, c.first >= 0);
}

INSTANTIATE_TEST_SUITE_P(ZorWep, ZorWepVoiceTest, ::testing::ValuesIn(VOICE_CASES), CaseName{});

}  // namespace
}  // namespace zortest
