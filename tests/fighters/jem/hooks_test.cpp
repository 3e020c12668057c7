// jem's hook tables: what each switch rejects and which request B it accepts, and the art those
// tables name.
#include <gtest/gtest.h>

#include "battle/dispatch.h"
#include "battle/engine.h"
#include "battle/fighter_data.h"
#include "fighters/jem/jem_test.h"
#include "fighters/toolkit/art_generator.h"
#include "fighters/toolkit/normal_move.h"

namespace jemtest {
namespace {

// The even ids 96, 98 up to 114, ten in all, which the start hook rejects as a request A.
bool EvenSpecial(int32_t id) {
    return id >= 96 && id <= 114 && id % 2 == 0;
}

// jem reacts to 5-7, 13-41 and its grabs 48-51.
TEST(JemHookTest, TheEventHookRejectsTheEventsJemNeverGets) {
    for (int32_t event = 0; event <= 55; ++event) {
        ResetJems();
        Fighter* f = &g_battle.fighters[0];
        f->knockbackX = 300;
        f->knockbackY = 300;
        f->reactionFrames = 2;
        // Only EVT_GRAB_51 is delivered with jem in the super; every other event arrives while
        // standing.
        f->action.current = event == EVT_GRAB_51 ? ACT_SUPER : ACT_STAND;
        JemEventHook(&g_battle, f, event, 0);
        const bool reacts =
            (event >= 5 && event <= 7) || (event >= 13 && event <= 41) || (event >= 48 && event <= 51);
        // Failed() must be true exactly for the events outside the three ranges, so a wrong
        // rejection and a missed one both fail.
        EXPECT_EQ(Failed(), !reacts) << "event " << event;
    }
}

TEST(JemHookTest, TheStartHookRejectsWhatJemNeverStartsAsARequestA) {
    // Walks every id up to and including ACTION_ID_LIMIT; ids above 119 must be rejected.
    for (int32_t id = 0; id <= ACTION_ID_LIMIT; ++id) {
        ResetJems();
        Fighter* f = &g_battle.fighters[0];
        f->action.current = id;
        JemActionStartHook(&g_battle, f, &f->action);
        const bool rejected =
            id < 1 || id > 119 || (id >= 27 && id <= 32) || id == 85 || id == 94 || EvenSpecial(id);
        EXPECT_EQ(Failed(), rejected) << "action " << id;
    }
}

TEST(JemHookTest, TheValidHookAcceptsItsRequestsB) {
    // Each id below ACTION_ID_LIMIT is offered as a request B; only the listed ones may pass.
    for (int32_t id = 0; id < ACTION_ID_LIMIT; ++id) {
        ResetJems();
        Fighter* f = &g_battle.fighters[0];
        f->action.current = id;
        JemActionValidHook(&g_battle, f, &f->action);
        const bool accepted = id == 18 || id == 19 || id == 26 || id == 35 || id == 48 || id == 53 ||
                              (id >= 55 && id <= 66) || (id >= 82 && id <= 85) || id == 118;
        EXPECT_EQ(Failed(), !accepted) << "action " << id;
    }
}

TEST(JemHookTest, TheRunHookRejectsTheActionsJemHasNot) {
    // A sample of ids jem has no action for, including 0 and 120, below and above its range.
    for (int32_t id : {0, 24, 25, 26, 27, 32, 36, 51, 92, 96, 114, 120}) {
        ResetJems();
        Fighter* f = &g_battle.fighters[0];
        f->action.current = id;
        ResetDeclarations();
        // Declarations are cleared first so only this run's failure is seen.
        JemActionRunHook(&g_battle, f);
        EXPECT_TRUE(Failed()) << "action " << id;
    }
}

TEST(JemHookTest, TheCommandHookRejectsSlotsPastTwentyAndLeavesEightToElevenEmpty) {
    ResetJems();
    Fighter* f = &g_battle.fighters[0];
    SetInput(f, {KEY_RIGHT, KEY_DOWN}, {KEY_A, KEY_B, KEY_C});
    // With every direction and button down, the extra slots still propose nothing.
    for (int32_t slot = CMD_EXTRA_1; slot <= CMD_EXTRA_4; ++slot) {
        CommandProposal proposal{};
        JemCommandHook(&g_battle, f, slot, &proposal);
        EXPECT_EQ(proposal.actionA, 0) << "slot " << slot;
    }
    EXPECT_FALSE(Failed());
    CommandProposal proposal{};
    // Slot 21, one past the last slot handled, must report a failure.
    JemCommandHook(&g_battle, f, 21, &proposal);
    EXPECT_TRUE(Failed());
}

// ---- the art ------------------------------------------------------------------------------------

// The reactions show the pictures and the sets of the engine's common poses.
TEST(JemArtTest, TheReactionsShowThePosePictures) {
    EXPECT_EQ(JEM_REACTIONS.hit.rows[0].sprites[0], 62);
    EXPECT_EQ(JEM_REACTIONS.hit.rows[0].boxes[0], 65);
    EXPECT_EQ(JEM_REACTIONS.hit.rows[2].sprites[0], 69);
    EXPECT_EQ(JEM_REACTIONS.hit.rows[2].boxes[0], 71);
    EXPECT_EQ(JEM_REACTIONS.launch.rows[0].pictures.sprites[0], 71);
    EXPECT_EQ(JEM_REACTIONS.launch.rows[0].pictures.boxes[4], 80);
    // Box set 80, the launch row's fifth box above, reads as down, and 76 as launched.
    EXPECT_EQ(BoxSetArtRange(ROSTER_JEM, 80).posture, POSTURE_DOWN);
    EXPECT_EQ(BoxSetArtRange(ROSTER_JEM, 76).posture, POSTURE_LAUNCHED);
}

}  // namespace
}  // namespace jemtest
