// Pim's hook tables: what each switch rejects, the variants the start hook sets, and the
// flash objects 43-49 with their lifetimes.
#include <gtest/gtest.h>

#include "battle/engine.h"
#include "fighters/pim/pim_test.h"

namespace pimtest {
namespace {

// Events below 5, from 8 to 12, from 42 to 47 and from 51 up are rejected; for example 5, 13 and
// 48 are accepted, while 8, 42 and 51 are not.
bool EventRejected(int32_t event) {
    return event < 5 || (event >= 8 && event <= 12) || (event >= 42 && event <= 47) || event >= 51;
}

// True for even ids from 96 to 114; the odd ones between, such as 97, 99 and 113, are actions
// pim's commands propose.
bool EvenSpecial(int32_t id) {
    return id >= 96 && id <= 114 && id % 2 == 0;
}

TEST(PimHookTest, TheEventHookRejectsTheEventsPimNeverGets) {
    for (int32_t event = 0; event <= 55; ++event) {
        ResetPims();
        Fighter* f = &g_battle.fighters[0];
        f->knockbackX = 300;
        f->knockbackY = 300;
        f->reactionFrames = 2;
        PimEventHook(&g_battle, f, event, 0);
        EXPECT_EQ(Failed(), EventRejected(event)) << "event " << event;
    }
}

TEST(PimHookTest, TheStartHookRejectsWhatPimNeverStartsAsARequestA) {
    // The loop includes ACTION_ID_LIMIT itself, so every id past 119 up to the limit must be
    // rejected too.
    for (int32_t id = 0; id <= ACTION_ID_LIMIT; ++id) {
        ResetPims();
        Fighter* f = &g_battle.fighters[0];
        f->action.current = id;
        PimActionStartHook(&g_battle, f, &f->action);
        // For example 26 starts, 27 to 32 are rejected, 85 and 94 are rejected, 96 is rejected as
        // even and 97 starts.
        const bool rejected =
            id < 1 || id > 119 || (id >= 27 && id <= 32) || id == 85 || id == 94 || EvenSpecial(id);
        EXPECT_EQ(Failed(), rejected) << "action " << id;
    }
}

TEST(PimHookTest, TheStartHookSetsTheCommonVariants) {
    const int32_t variants[][2] = {{10, 0}, {13, 0}, {24, 0}, {67, 0}, {11, 1}, {14, 1}, {25, 1}, {68, 1},
                                   {12, 2}, {15, 2}, {69, 2}, {16, 3}, {70, 3}, {17, 4}, {75, 9}};
    for (const auto& [id, variant] : variants) {
        ResetPims();
        Fighter* f = &g_battle.fighters[0];
        // Variant 9 is set first, so a hook that left the variant alone would fail every pair
        // except {75, 9}.
        f->action.variant = 9;
        f->action.current = id;
        PimActionStartHook(&g_battle, f, &f->action);
        EXPECT_EQ(f->action.variant, variant) << "action " << id;
    }
}

TEST(PimHookTest, TheRunHookRejectsTheActionsPimHasNot) {
    // The list includes ids the start hook accepts, such as 24 to 26, 36 and 51, yet the run hook
    // must reject each one.
    for (int32_t id : {0, 24, 25, 26, 27, 32, 36, 51, 85, 94, 96, 114, 120}) {
        ResetPims();
        Fighter* f = &g_battle.fighters[0];
        f->action.current = id;
        ResetDeclarations();
        PimActionRunHook(&g_battle, f);
        EXPECT_TRUE(Failed()) << "action " << id;
    }
}

TEST(PimHookTest, TheCommandHookRejectsSlotsPastTwenty) {
    ResetPims();
    CommandProposal proposal{};
    // Slot 21 is one past twenty, the highest slot the hook takes.
    PimCommandHook(&g_battle, &g_battle.fighters[0], 21, &proposal);
    EXPECT_TRUE(Failed());
}

// runs counts the script calls until the object's action becomes 1; firstSprite is its sprite
// after the first call.
struct ObjectCase {
    int32_t kind;
    int runs;  // the run on which it is released
    int32_t firstSprite;
};

// First sprites step by 6 from 294 to 318, then 329 and 335; lifetimes run 12 to 22 calls.
const ObjectCase OBJECT_CASES[] = {{43, 18, 294}, {44, 18, 300}, {45, 12, 306}, {46, 12, 312},
                                   {47, 22, 318}, {48, 18, 329}, {49, 18, 335}};

TEST(PimObjectTest, FlashesShowTheirPicturesAndGoWhenTheyEnd) {
    for (const ObjectCase& c : OBJECT_CASES) {
        ResetPims();
        Fighter* f = &g_battle.fighters[0];
        BattleObject* object = SpawnObject(f, c.kind, 0, 0, 7, f->x, f->y, f->facing, 0);
        ASSERT_NE(object, nullptr);
        int run = 0;
        // The 100-call cap ends the loop for a flash that never releases, showing up as run 100.
        while (object->action == c.kind && run < 100) {
            PimObjectScript(&g_battle, f, object);
            ++run;
            // Only the first call is checked for sprite, layer 1, blend mode 2 at 128 and frame
            // box 450, the same for every kind.
            if (run == 1) {
                EXPECT_EQ(object->sprite, c.firstSprite);
                EXPECT_EQ(object->layer, 1);
                EXPECT_EQ(object->blendMode, 2);
                EXPECT_EQ(object->blendValue, 128);
                EXPECT_EQ(object->frameBox, 450);
            }
        }
        EXPECT_EQ(run, c.runs) << "kind " << c.kind;
        EXPECT_EQ(object->action, 1);  // released
        EXPECT_FALSE(Failed());
    }
}

TEST(PimObjectTest, OtherKindsAreRefused) {
    ResetPims();
    Fighter* f = &g_battle.fighters[0];
    // Kind 50 is one past the last flash kind, 49.
    BattleObject* object = SpawnObject(f, 50, 0, 0, 7, f->x, f->y, f->facing, 0);
    ASSERT_NE(object, nullptr);
    PimObjectScript(&g_battle, f, object);
    EXPECT_TRUE(Failed());
}

}  // namespace
}  // namespace pimtest
