// kub's hook tables: what each switch rejects, roster slot 12 sharing kub's data but no code,
// and the art those tables name.
#include <gtest/gtest.h>

#include "battle/dispatch.h"
#include "battle/engine.h"
#include "battle/fighter_data.h"
#include "fighters/kub/kub_test.h"
#include "fighters/toolkit/art_generator.h"
#include "fighters/toolkit/normal_move.h"

namespace kubtest {
namespace {

bool EvenSpecial(int32_t id) {
    return id >= 96 && id <= 114 && id % 2 == 0;
}

// kub has no air throw and no grabs: only 5-7, 13-39 and 41.
TEST(KubHookTest, TheEventHookRejectsTheEventsKubNeverGets) {
    for (int32_t event = 0; event <= 55; ++event) {
        ResetKubs();
        Fighter* f = &g_battle.fighters[0];
        f->knockbackX = 300;
        f->knockbackY = 300;
        f->reactionFrames = 2;
        KubEventHook(&g_battle, f, event, 0);
        const bool reacts = (event >= 5 && event <= 7) || (event >= 13 && event <= 39) || event == 41;
        EXPECT_EQ(Failed(), !reacts) << "event " << event;
    }
}

TEST(KubHookTest, TheStartHookRejectsWhatKubNeverStartsAsARequestA) {
    for (int32_t id = 0; id <= ACTION_ID_LIMIT; ++id) {
        ResetKubs();
        Fighter* f = &g_battle.fighters[0];
        f->action.current = id;
        KubActionStartHook(&g_battle, f, &f->action);
        const bool rejected =
            id < 1 || id > 119 || (id >= 27 && id <= 32) || id == 85 || id == 94 || EvenSpecial(id);
        EXPECT_EQ(Failed(), rejected) << "action " << id;
    }
}

TEST(KubHookTest, TheRunHookRejectsTheActionsKubHasNot) {
    for (int32_t id : {0, 27, 32, 36, 51, 85, 92, 94, 96, 114, 120}) {
        ResetKubs();
        Fighter* f = &g_battle.fighters[0];
        f->action.current = id;
        ResetDeclarations();
        KubActionRunHook(&g_battle, f);
        EXPECT_TRUE(Failed()) << "action " << id;
    }
}

TEST(KubHookTest, TheCommandHookRejectsSlotsPastTwenty) {
    ResetKubs();
    CommandProposal proposal{};
    KubCommandHook(&g_battle, &g_battle.fighters[0], 21, &proposal);
    EXPECT_TRUE(Failed());
}

// Slot 12 is kub's pictures and voices without kub's code: every hook of it is an error.
TEST(KubHookTest, SlotTwelveHasNoCode) {
    for (int hook = 0; hook < 3; ++hook) {
        harness::ResetRecords(ROSTER_KUB_DATA, ROSTER_KUB);
        Fighter* f = &g_battle.fighters[0];
        f->action.current = ACT_STAND;
        if (hook == 0) CallActionRunHook(&g_battle, f);
        if (hook == 1) CallActionStartHook(&g_battle, f);
        if (hook == 2) DeliverEvent(f, EVT_GUARD_STAND, 0);
        EXPECT_TRUE(Failed()) << "hook " << hook;
    }
    EXPECT_EQ(FighterFrameBoxes(ROSTER_KUB_DATA, 303), FighterFrameBoxes(ROSTER_KUB, 303));
    EXPECT_EQ(FighterSpriteGeometry(ROSTER_KUB_DATA, 311), FighterSpriteGeometry(ROSTER_KUB, 311));
}

// ---- kub's art by its ids -----------------------------------------------------------------------

// The pictures and box sets of the throw, the runners, the projectiles (box = sprite - 7) and the
// shock wave sit at fixed ids, each with its posture and reach.
TEST(KubArtTest, TheObjectsAndTheThrowStandWhereTheyAreNamed) {
    for (int32_t phase = 0; phase < KUB_THROW.count; ++phase) {
        EXPECT_EQ(KUB_THROW.steps[phase].sprite, 191 + phase);
        EXPECT_EQ(KUB_THROW.steps[phase].box, 184 + phase);
    }
    for (int32_t sprite : {270, 273, 280, 283, 293, 296}) {
        EXPECT_EQ(BoxSetArtRange(ROSTER_KUB, sprite - 7).reach, REACH_PROJECTILE) << "sprite " << sprite;
        EXPECT_EQ(SpriteArtRange(ROSTER_KUB, sprite).reach, REACH_PROJECTILE) << "sprite " << sprite;
    }
    for (int32_t box = 292; box <= 303; ++box)
        EXPECT_EQ(BoxSetArtRange(ROSTER_KUB, box).reach, REACH_SHOCKWAVE);
    EXPECT_EQ(BoxSetArtRange(ROSTER_KUB, KUB_RUNNER_BOX).posture, POSTURE_OBJECT);
    EXPECT_EQ(BoxSetArtRange(ROSTER_KUB, KUB_HEALER_BOX).posture, POSTURE_OBJECT);
}

}  // namespace
}  // namespace kubtest
