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
        f->action.current = event == EVT_GRAB_51 ? ACT_SUPER : ACT_STAND;
        JemEventHook(&g_battle, f, event, 0);
        const bool reacts =
            (event >= 5 && event <= 7) || (event >= 13 && event <= 41) || (event >= 48 && event <= 51);
        EXPECT_EQ(Failed(), !reacts) << "event " << event;
    }
}

TEST(JemHookTest, TheStartHookRejectsWhatJemNeverStartsAsARequestA) {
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
    for (int32_t id : {0, 24, 25, 26, 27, 32, 36, 51, 92, 96, 114, 120}) {
        ResetJems();
        Fighter* f = &g_battle.fighters[0];
        f->action.current = id;
        ResetDeclarations();
        JemActionRunHook(&g_battle, f);
        EXPECT_TRUE(Failed()) << "action " << id;
    }
}

TEST(JemHookTest, TheCommandHookRejectsSlotsPastTwentyAndLeavesEightToElevenEmpty) {
    ResetJems();
    Fighter* f = &g_battle.fighters[0];
    SetInput(f, {KEY_RIGHT, KEY_DOWN}, {KEY_A, KEY_B, KEY_C});
    for (int32_t slot = CMD_EXTRA_1; slot <= CMD_EXTRA_4; ++slot) {
        CommandProposal proposal{};
        JemCommandHook(&g_battle, f, slot, &proposal);
        EXPECT_EQ(proposal.actionA, 0) << "slot " << slot;
    }
    EXPECT_FALSE(Failed());
    CommandProposal proposal{};
    JemCommandHook(&g_battle, f, 21, &proposal);
    EXPECT_TRUE(Failed());
}

// ---- the art ------------------------------------------------------------------------------------

bool Present(const HitBox& box) {
    return box.halfWidth > 0 && box.halfHeight > 0;
}

TEST(JemArtTest, TheCountsAreTheRosters) {
    EXPECT_EQ(FighterImageCounts[ROSTER_JEM], 254);
    EXPECT_EQ(FighterFrameBoxCounts[ROSTER_JEM], 400);
    EXPECT_EQ(FighterSpriteGeometry(ROSTER_JEM, 253)->width, 256);  // the cut-in portrait
}

const FrameScript* const SCRIPTS[] = {
    &JEM_INTRO,
    &JEM_STAND,
    &JEM_WALK_FORWARD,
    &JEM_WALK_BACK,
    &JEM_CROUCH_DOWN,
    &JEM_STAND_UP,
    &JEM_DASH,
    &JEM_WIN_HIGH,
    &JEM_WIN_LOW,
    &JEM_D_SPECIAL,
    &JEM_D_SPECIAL_FOLLOW,
    &JEM_GET_UP,
    &JEM_STAND_A,
    &JEM_STAND_B,
    &JEM_STAND_C,
    &JEM_CROUCH_A,
    &JEM_CROUCH_B,
    &JEM_CROUCH_C,
    &JEM_AIR_A,
    &JEM_AIR_B,
    &JEM_AIR_C,
    &JEM_DASH_A,
    &JEM_DASH_B,
    &JEM_DASH_C,
    &JEM_THROW,
    &JEM_RUSH_LIGHT,
    &JEM_RUSH_HEAVY,
    &JEM_RELEASE,
    &JEM_RELEASE_STRONG,
    &JEM_RISING_LIGHT,
    &JEM_RISING_HEAVY,
    &JEM_STANCE,
    &JEM_COUNTER,
    &JEM_GRAB_ATTEMPT,
    &JEM_GRAB_ATTEMPT_GAUGE,
    &JEM_GRAB_HOLD,
    &JEM_GRAB_HOLD_GAUGE,
    &JEM_GRAB_RISE,
    &JEM_GRAB_SPIN,
};

TEST(JemArtTest, EveryScriptedPictureAndBoxSetExists) {
    const int32_t portrait = FighterImageCounts[ROSTER_JEM] - 1;
    auto check = [&](const FrameScript& script) {
        for (int32_t i = 0; i < script.count; ++i) {
            const ScriptStep& step = script.steps[i];
            EXPECT_LT(step.sprite, portrait);
            const FrameBoxes* set = FighterFrameBoxes(ROSTER_JEM, step.box);
            ASSERT_NE(set, nullptr) << "box set " << step.box;
            EXPECT_TRUE(Present(set->boxes[BOX_PUSH])) << "box set " << step.box;
            EXPECT_TRUE(Present(set->boxes[BOX_BODY_FIRST])) << "box set " << step.box;
            EXPECT_TRUE(Present(set->boxes[BOX_ATTACK_FIRST])) << "box set " << step.box;
        }
    };
    for (const FrameScript* script : SCRIPTS) check(*script);
    for (const FrameScript& script : JEM_SUPER_STAGES) check(script);
}

// The engine's common poses of jem: its hit, launched and lying pictures.
TEST(JemArtTest, ThePosePicturesAreThoseOfTheReactions) {
    ResetJems();
    Fighter* f = &g_battle.fighters[0];
    const int32_t sprites[13] = {62, 63, 67, 68, 69, 70, 82, 73, 71, 72, 73, 75, 75};
    const int32_t boxes[13] = {65, 66, 68, 69, 71, 72, 75, 78, 76, 77, 78, 80, 80};
    for (int pose = 0; pose < 13; ++pose) {
        EXPECT_EQ(PoseSprite(f, pose), sprites[pose]);
        EXPECT_EQ(PoseFrameBox(f, pose), boxes[pose]);
    }
    // The reactions show the same pictures with the same sets.
    EXPECT_EQ(JEM_REACTIONS.hit.rows[0].sprites[0], 62);
    EXPECT_EQ(JEM_REACTIONS.hit.rows[0].boxes[0], 65);
    EXPECT_EQ(JEM_REACTIONS.hit.rows[2].sprites[0], 69);
    EXPECT_EQ(JEM_REACTIONS.hit.rows[2].boxes[0], 71);
    EXPECT_EQ(JEM_REACTIONS.launch.rows[0].pictures.sprites[0], 71);
    EXPECT_EQ(JEM_REACTIONS.launch.rows[0].pictures.boxes[4], 80);
    EXPECT_EQ(BoxSetArtRange(ROSTER_JEM, 80).posture, POSTURE_DOWN);
    EXPECT_EQ(BoxSetArtRange(ROSTER_JEM, 76).posture, POSTURE_LAUNCHED);
}

// Each normal's active steps show box sets with the move's reach; its other steps only a fist.
TEST(JemArtTest, ANormalReachesOutOnItsActiveStepsOnly) {
    for (int32_t action = 75; action <= 88; ++action) {
        const NormalMove* n = JemNormalFor(action);
        ASSERT_NE(n, nullptr);
        for (int32_t step = 0; step < n->script->count; ++step) {
            bool active = false;
            for (const ActiveSteps& a : n->active) active = active || (step >= a.first && step <= a.last);
            const ArtReach reach = BoxSetArtRange(ROSTER_JEM, n->script->steps[step].box).reach;
            EXPECT_EQ(reach != REACH_NONE, active) << "action " << action << " step " << step;
        }
    }
}

}  // namespace
}  // namespace jemtest
