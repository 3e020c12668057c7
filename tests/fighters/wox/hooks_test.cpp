// Wox's hook tables: what each switch rejects, the variants the start hook sets, the requests B
// it accepts, and the lifetimes of its animation objects.
#include <gtest/gtest.h>

#include "battle/engine.h"
#include "fighters/wox/wox_test.h"

namespace woxtest {
namespace {

// The even ids from 96 to 114. The specials Wox requests are the odd ones (97, 99, 101, 105, 109,
// 111, 113), and the start hook rejects these even ids.
bool EvenSpecial(int32_t id) {
    return id >= 96 && id <= 114 && id % 2 == 0;
}

TEST(WoxHookTest, TheEventHookTakesOnlyWoxsEvents) {
    // Each event runs after a fresh reset, so a failure from one event is not counted against the
    // next.
    for (int32_t event = 0; event <= 55; ++event) {
        ResetWoxes();
        Fighter* f = &g_battle.fighters[0];
        // Knockback and reaction frames are set, so events that read them have values to work with
        // and fail only when the hook itself refuses the event.
        f->knockbackX = 300;
        f->knockbackY = 300;
        f->reactionFrames = 2;
        f->opponent->action.current = ACT_SUPER;  // a grab connects on the super
        WoxEventHook(&g_battle, f, event, 0);
        // The events Wox handles: 2 to 4, 13 to 39, 41 and 51. Any other event must fail.
        const bool taken =
            (event >= 2 && event <= 4) || (event >= 13 && event <= 39) || event == 41 || event == 51;
        EXPECT_EQ(Failed(), !taken) << "event " << event;
    }
}

TEST(WoxHookTest, TheStartHookRejectsWhatWoxNeverStartsAsARequestA) {
    for (int32_t id = 0; id <= ACTION_ID_LIMIT; ++id) {
        ResetWoxes();
        Fighter* f = &g_battle.fighters[0];
        f->action.current = id;
        // Variant 9 is a marker: if the hook leaves it in place, it set no variant.
        f->action.variant = 9;
        WoxActionStartHook(&g_battle, f, &f->action);
        // Rejected: anything outside 1 to 119, 27 to 32, 85, 94, the even specials, and 118.
        const bool rejected = id < 1 || id > 119 || (id >= 27 && id <= 32) || id == 85 || id == 94 ||
                              EvenSpecial(id) || id == 118;
        EXPECT_EQ(Failed(), rejected) << "action " << id;
        if (id == 24 || id == 25) {
            EXPECT_EQ(f->action.variant, 9);  // no variant: never requested
        }
    }
}

TEST(WoxHookTest, TheValidityHookAcceptsItsRequestsB) {
    // The only ids Wox accepts as a request B; every other id below ACTION_ID_LIMIT must fail.
    const int32_t accepted[] = {18, 19, 28, 30, 32, 53, 55, 56, 57, 60,
                                61, 62, 63, 64, 65, 66, 82, 83, 84, 118};
    for (int32_t id = 1; id < ACTION_ID_LIMIT; ++id) {
        ResetWoxes();
        Fighter* f = &g_battle.fighters[0];
        f->action.current = id;
        WoxActionValidHook(&g_battle, f, &f->action);
        bool ok = false;
        for (int32_t a : accepted) ok = ok || a == id;
        EXPECT_EQ(Failed(), !ok) << "action " << id;
    }
}

TEST(WoxHookTest, TheRunHookRejectsTheActionsWoxHasNot) {
    // Ids Wox has no script for; the run hook must fail on each of them.
    for (int32_t id : {0, 24, 25, 26, 27, 29, 31, 33, 51, 85, 94, 96, 114, 120}) {
        ResetWoxes();
        Fighter* f = &g_battle.fighters[0];
        f->action.current = id;
        // The declarations are cleared first, so the run hook's failure comes from the action id
        // and not from declarations left over from the reset.
        ResetDeclarations();
        WoxActionRunHook(&g_battle, f);
        EXPECT_TRUE(Failed()) << "action " << id;
    }
    ResetWoxes();
    Fighter* f = &g_battle.fighters[0];
    f->action.current = ACT_COMMAND_NORMAL_4;  // never requested: nothing at all
    WoxActionRunHook(&g_battle, f);
    EXPECT_FALSE(Failed());
}

TEST(WoxHookTest, TheCommandHookRejectsSlotsPastTwenty) {
    ResetWoxes();
    CommandProposal proposal{};
    // Slots run from 0 to 20; slot 21 must fail rather than propose.
    WoxCommandHook(&g_battle, &g_battle.fighters[0], 21, &proposal);
    EXPECT_TRUE(Failed());
}

struct ObjectCase {
    int32_t kind;
    // The run on which the object's action drops to 1, the released state.
    int runs;  // the run on which it is released
};

const ObjectCase OBJECT_CASES[] = {{26, 15}, {27, 15}, {28, 15}, {29, 9},
                                   {30, 44}, {31, 32}, {32, 18}, {33, 30}};

TEST(WoxObjectTest, AnimationsGoWhenTheyEnd) {
    for (const ObjectCase& c : OBJECT_CASES) {
        ResetWoxes();
        Fighter* f = &g_battle.fighters[0];
        // The object is spawned directly with the kind as its action, so the script sees it from
        // its first frame.
        BattleObject* object = SpawnObject(f, c.kind, 0, 0, 7, f->x, f->y, 1, 0);
        ASSERT_NE(object, nullptr);
        int run = 0;
        // Runs until the script releases the object; the cap of 100 ends the loop if it never
        // does.
        while (object->action == c.kind && run < 100) {
            WoxObjectScript(&g_battle, f, object);
            ++run;
            if (run == 1) {
                EXPECT_EQ(object->layer, 1);
                // Kinds 26 to 28 use blend mode 0 and the rest use 2, both set on the first run.
                EXPECT_EQ(object->blendMode, c.kind <= 28 ? 0 : 2);
            }
            if (c.kind >= 30 && c.kind <= 32 && run == 1) {
                EXPECT_EQ(object->blendValue, 68);
                EXPECT_EQ(object->scalePercent, 300);
            }
            if (c.kind == 33 && run == 30) {
                // Kind 33 fades by 4 and grows by 10 per run from 128 and 100. By run 30, 29 steps
                // later, that is a blend of 12 and a scale of 390 %.
                EXPECT_EQ(object->blendValue, 128 - 4 * 29);
                EXPECT_EQ(object->scalePercent, 100 + 10 * 29);
            }
        }
        EXPECT_EQ(run, c.runs) << "kind " << c.kind;
        // The super test likewise skips objects whose action is 1 or less, treating them as gone.
        EXPECT_EQ(object->action, 1);
        EXPECT_FALSE(Failed());
    }
}

TEST(WoxObjectTest, OtherKindsAreRefused) {
    // Kinds outside 26 to 33: the object script must fail on them.
    for (int32_t kind : {17, 34, 43}) {
        ResetWoxes();
        Fighter* f = &g_battle.fighters[0];
        BattleObject* object = SpawnObject(f, kind, 0, 0, 7, f->x, f->y, 1, 0);
        ASSERT_NE(object, nullptr);
        WoxObjectScript(&g_battle, f, object);
        EXPECT_TRUE(Failed()) << "kind " << kind;
    }
}

}  // namespace
}  // namespace woxtest
