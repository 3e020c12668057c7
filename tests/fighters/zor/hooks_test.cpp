// Zor's and wep's hook tables: what each switch rejects, the variants the start hook sets, the
// requests B the validity hook (both fighters') accepts, the art's pinned pictures and the roster
// and replay rules for wep.
#include <gtest/gtest.h>

#include "battle/dispatch.h"
#include "battle/engine.h"
#include "battle/fighter_data.h"
#include "battle/replay_file.h"
#include "battle/roster.h"
#include "fighters/toolkit/fighter_art.h"
#include "fighters/zor/zor_test.h"

namespace zortest {
namespace {

// The variant a start gives: the direction of a jump, air jump, air dash or air recovery, 3 and 4
// for the launches of 16 and 17; every other action keeps what it had (9 here).
int32_t StartVariant(int32_t id) {
    switch (id) {
        case 10:
        case 13:
        case 24:
        case 67:
            return 0;
        case 11:
        case 14:
        case 25:
        case 68:
            return 1;
        case 12:
        case 15:
        case 69:
            return 2;
        case 16:
        case 70:
            return 3;
        case 17:
            return 4;
        default:
            return 9;
    }
}

TEST(ZorWepHookTest, TheEventHooksTakeTheirEvents) {
    for (const auto& [character, hook] :
         {std::pair<int32_t, EventHookFn>{ROSTER_ZOR, ZorEventHook}, {ROSTER_WEP, WepEventHook}}) {
        for (int32_t event = 0; event <= 55; ++event) {
            ResetSides(character);
            Fighter* f = &g_battle.fighters[0];
            f->knockbackX = 300;
            f->knockbackY = 300;
            f->reactionFrames = 2;
            hook(&g_battle, f, event, 0);
            // 51 is the super's grab.
            const bool taken = (event >= 2 && event <= 4) || (event >= 13 && event <= 41) || event == 51;
            EXPECT_EQ(Failed(), !taken) << character << " event " << event;
        }
    }
}

TEST(ZorWepHookTest, TheStartHooksSetTheVariantsAndRejectWhatIsNeverARequestA) {
    for (const ActionStartHookFn hook : {ZorActionStartHook, WepActionStartHook}) {
        for (int32_t id = 0; id <= ACTION_ID_LIMIT; ++id) {
            ResetSides(ROSTER_ZOR);
            Fighter* f = &g_battle.fighters[0];
            f->action.current = id;
            f->action.variant = 9;
            hook(&g_battle, f, &f->action);
            const bool rejected = id < 1 || id > 119 || (id >= 27 && id <= 32) || id == 85 || id == 118;
            EXPECT_EQ(Failed(), rejected) << "action " << id;
            if (!rejected) {
                EXPECT_EQ(f->action.variant, StartVariant(id)) << "action " << id;
            }
        }
    }
}

TEST(ZorWepHookTest, TheValidityHookAcceptsTheirRequestsB) {
    const int32_t accepted[] = {18, 19, 26, 28, 30, 32, 53, 55, 56, 57, 60,
                                61, 62, 63, 64, 65, 66, 82, 83, 84, 85, 118};
    for (int32_t id = 1; id < ACTION_ID_LIMIT; ++id) {
        ResetSides(ROSTER_ZOR);
        Fighter* f = &g_battle.fighters[0];
        f->action.current = id;
        WepActionValidHook(&g_battle, f, &f->action);
        bool ok = false;
        for (int32_t a : accepted) ok = ok || a == id;
        EXPECT_EQ(Failed(), !ok) << "action " << id;
    }
}

// Actions without a routine fail; 114 is never entered.
TEST(ZorWepHookTest, TheRunHooksRejectWhatNeitherFighterRuns) {
    for (const int32_t character : {ROSTER_ZOR, ROSTER_WEP}) {
        for (int32_t id : {0, 27, 29, 31, 33, 42, 51, 120}) {
            ResetSides(character);
            g_battle.fighters[0].action.current = id;
            RunOnce(character);
            EXPECT_TRUE(Failed()) << character << " action " << id;
        }
        ResetSides(character);
        g_battle.fighters[0].action.current = 114;
        RunOnce(character);
        EXPECT_FALSE(Failed());
    }
}

// The pictures the engine and the shared routines name: box set 0 for the intro, sprite 31 with
// set 64 the landing, the trail's image 336 with set 640, the common poses of slot 8, and the
// portraits; each fighter's art holds its roster's count of images and 642 sets.
TEST(ZorWepArtTest, HoldsThePinnedPictures) {
    EXPECT_EQ(FighterImageCounts[ROSTER_ZOR], 368);
    EXPECT_EQ(FighterImageCounts[ROSTER_WEP], 374);
    EXPECT_EQ(FighterFrameBoxCounts[ROSTER_ZOR], 642);
    EXPECT_EQ(FighterFrameBoxCounts[ROSTER_WEP], 642);
    for (const FrameBoxes* sets : {ROSTER[ROSTER_ZOR].art->boxSets, ROSTER[ROSTER_WEP].art->boxSets}) {
        EXPECT_GT(sets[ZW_LANDING.box].boxes[BOX_PUSH].halfWidth, 0);
        EXPECT_EQ(sets[ZW_OBJECT_BOX].boxes[BOX_PUSH].halfWidth, 0);
    }
    ResetSides(ROSTER_ZOR);
    for (int pose = 0; pose < 13; ++pose) {
        const int32_t sprite = PoseSprite(&g_battle.fighters[0], pose);
        EXPECT_GE(sprite, 91);
        EXPECT_LE(sprite, 107);
    }
    EXPECT_EQ(ZW_TRAIL_IMAGE, 336);
    EXPECT_EQ(ZW_LANDING.sprite, 31);
}

// Wep fights with hooks of its own, but a person never plays it: it is never picked, and a
// replay naming it (or slot 12) is refused.
TEST(ZorWepRosterTest, WepFightsButIsNeverInAReplay) {
    const HookGroup* wep = HookGroupFor(ROSTER_WEP);
    ASSERT_NE(wep, nullptr);
    EXPECT_NE(wep, HookGroupFor(ROSTER_ZOR));
    EXPECT_NE(wep->cpuRoutine, nullptr);
    EXPECT_TRUE(FighterPickable(ROSTER_ZOR));
    EXPECT_FALSE(FighterPickable(ROSTER_WEP));
    EXPECT_FALSE(FighterPickable(ROSTER_KUB_DATA));
    ReplayRecord record{};
    record.p1Character = ROSTER_ZOR;
    record.p2Character = ROSTER_ZOR;
    record.frameCount = 1;
    EXPECT_TRUE(ReplayHeaderValid(&record));
    for (const int32_t other : {ROSTER_WEP, ROSTER_KUB_DATA}) {
        record.p2Character = other;
        EXPECT_FALSE(ReplayHeaderValid(&record)) << other;
    }
}

}  // namespace
}  // namespace zortest
