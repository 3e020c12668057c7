// Requests, starting them, running actions and delivering events through the hook dispatch.
#include <gtest/gtest.h>

#include <vector>

#include "app/game_state.h"
#include "battle/dispatch.h"
#include "battle/engine.h"
#include "battle/fighter_api.h"
#include "battle/roster.h"
#include "support/battle_harness.h"

namespace {

// What the recording hooks saw, in order: (hook letter, value).
std::vector<std::pair<char, int32_t>> g_calls;

// The letter identifies the dispatcher that fired. The command hook records the slot it was asked
// about, and the event hook records the event number, so a test can check which slot or event
// reached the hook.
void RecCommand(BattleRecord*, Fighter*, int32_t slot, CommandProposal*) {
    g_calls.push_back({'c', slot});
}
void RecPost(BattleRecord*, Fighter*) {
    g_calls.push_back({'p', 0});
}
void RecEvent(BattleRecord*, Fighter*, int32_t event, uint8_t) {
    g_calls.push_back({'e', event});
}
// The start and valid hooks record the action on the block they are handed, so a test sees which
// action was being started or checked when the hook fired.
void RecStart(BattleRecord*, Fighter*, ActionBlock* a) {
    g_calls.push_back({'s', a->current});
}
void RecValid(BattleRecord*, Fighter*, ActionBlock* a) {
    g_calls.push_back({'v', a->current});
}
// The run hook reads the fighter's own current action because it is given no action block.
void RecRun(BattleRecord*, Fighter* f) {
    g_calls.push_back({'r', f->action.current});
}
void RecObject(BattleRecord*, Fighter*, BattleObject* o) {
    g_calls.push_back({'o', o->action});
}
void RecCpu(BattleRecord*, Fighter*) {
    g_calls.push_back({'u', 0});
}
// Aggregate initialisation fills HookGroup's members in declaration order. Each recorder must sit
// in the position of the member it stands for, or the letters it records will belong to the wrong
// dispatcher.
constexpr HookGroup RECORDER = {RecCommand, RecPost, RecEvent, RecStart, RecValid, RecRun, RecObject, RecCpu};

class ActionsTest : public ::testing::Test {
  protected:
    // Both sides play Kub, so every dispatcher reached for either side lands in the recorder.
    // g_calls is cleared last, which leaves it empty at the start of each test whatever the reset
    // did.
    void SetUp() override {
        harness::ResetRecords(ROSTER_KUB, ROSTER_KUB);
        SetTestHookGroup(ROSTER_KUB, &RECORDER);
        g_calls.clear();
    }
    // Passing nullptr hands Kub back to the group HookGroupFor returns, so later suites do not
    // record into g_calls.
    void TearDown() override { SetTestHookGroup(ROSTER_KUB, nullptr); }
    // These references are bound once to the global battle's two fighters. ResetRecords changes
    // what they hold, not what they refer to.
    Fighter& p1 = g_battle.fighters[0];
    Fighter& p2 = g_battle.fighters[1];
    // A failed check is only visible through the game's exit status. A test that checks several
    // failures calls ResetRecords between them so each one is judged on its own.
    bool Failed() const { return g_game.exitStatus == EXIT_FATAL_CHECK; }
};

TEST_F(ActionsTest, StandingRequestsNeedTheFloor) {
    p1.airborne = 255;  // undeclared posture still passes on the floor
    RequestAction(ACT_STAND, &p1);
    EXPECT_FALSE(Failed());
    p1.airborne = 1;
    RequestAction(ACT_CROUCH, &p1);
    EXPECT_TRUE(Failed());
    // The reset clears the earlier failure. A fighter whose y is off the floor then fails the same
    // floor check when the stand is requested through B.
    harness::ResetRecords();
    p1.y = 7598;
    RequestActionB(ACT_STAND, &p1);
    EXPECT_TRUE(Failed());
}

// A refused id leaves the pending request as it was. SetAction(-1) leaves the current action at
// the stand the reset set up, rather than storing -1.
TEST_F(ActionsTest, ActionIdsOutsideTheCatalogueAreRefused) {
    p1.action.requestA = ACT_WALK_FORWARD;
    RequestAction(120, &p1);
    EXPECT_TRUE(Failed());
    EXPECT_EQ(p1.action.requestA, ACT_WALK_FORWARD);
    SetAction(-1, &p1);
    EXPECT_EQ(p1.action.current, ACT_STAND);
}

TEST_F(ActionsTest, LaterRequestWinsAndBKeepsTheVariant) {
    p1.action.variant = 2;
    RequestAction(ACT_WALK_FORWARD, &p1);
    RequestActionB(ACT_JUMP_LAUNCH, &p1);
    // A B request made after an A request clears A, so only the later request is pending.
    // StartRequestedAction then finds nothing to start.
    EXPECT_EQ(p1.action.requestA, 0);
    StartRequestedAction(&g_battle);
    StartRequestedActionB(&g_battle);
    EXPECT_EQ(p1.action.current, ACT_JUMP_LAUNCH);
    EXPECT_EQ(p1.action.variant, 2);
    // Starting through B fires only the valid hook. The start hook, which a start through A fires,
    // is never called here.
    ASSERT_EQ(g_calls.size(), 1u);
    EXPECT_EQ(g_calls[0], std::make_pair('v', int32_t{ACT_JUMP_LAUNCH}));
}

TEST_F(ActionsTest, StartingARequestResetsTheDeclarationsButKeepsHitLevelAndBounce) {
    p1.attack.hitLevel = 4;
    p1.attack.bounce = {20, 4, 3, 2};
    p1.attack.damage = 500;
    p1.attack.hitCancel[3] = 1;
    p1.action.variant = 3;
    p1.action.step = 4;
    p1.action.locals[8] = 9;
    p1.knockbackX = 7;
    p1.reactionWork[1] = 5;
    RequestAction(ACT_STAND_A, &p1);
    StartRequestedAction(&g_battle);
    EXPECT_EQ(p1.action.current, ACT_STAND_A);
    EXPECT_EQ(p1.action.requestA, 0);
    // Starting through A sets the attack declarations back to their undeclared markers: 255 for
    // the byte fields and 0xFFFF for damage. The hit level and the bounce record survive, while
    // the action's variant, step, locals, knockback and reaction work all go to zero.
    EXPECT_EQ(p1.attack.flags, 255);
    EXPECT_EQ(p1.attack.damage, 0xFFFF);
    EXPECT_EQ(p1.attack.hitCancel[3], 255);
    EXPECT_EQ(p1.attack.standing.knockX, 255);
    EXPECT_EQ(p1.attack.hitLevel, 4);
    EXPECT_EQ(p1.attack.bounce.kind, 20u);
    EXPECT_EQ(p1.action.variant, 0);
    EXPECT_EQ(p1.action.step, 0);
    EXPECT_EQ(p1.action.locals[8], 0);
    EXPECT_EQ(p1.knockbackX, 0);
    EXPECT_EQ(p1.reactionWork[1], 0);
    // The start hook runs after the reset, so it sees the new action in a cleared block.
    EXPECT_EQ(g_calls.back(), std::make_pair('s', int32_t{ACT_STAND_A}));
}

TEST_F(ActionsTest, RequestBKeepsTheReactionBlock) {
    p1.knockbackX = 7;
    p1.reactionFrames = 12;
    RequestActionB(ACT_LAUNCHED_TECH_A, &p1);
    StartRequestedActionB(&g_battle);
    // Unlike a start through A, which zeroes knockbackX, a start through B leaves the reaction
    // block as it was.
    EXPECT_EQ(p1.knockbackX, 7);
    EXPECT_EQ(p1.reactionFrames, 12);
}

TEST_F(ActionsTest, TwoPendingRequestsAtTheStartFail) {
    p1.action.requestA = ACT_WALK_FORWARD;
    p1.action.requestB = ACT_JUMP_LAUNCH;
    StartRequestedAction(&g_battle);
    // Having both request kinds pending when a start is attempted is itself a fatal check,
    // whichever of the two would win.
    EXPECT_TRUE(Failed());
}

TEST_F(ActionsTest, SetActionSwitchesAtOnceKeepingTheVariant) {
    p1.action.requestA = ACT_WALK_BACK;
    p1.action.variant = 5;
    p1.action.tick = 3;
    p1.attack.damage = 900;
    // SetAction switches immediately. It records the old action as previous, keeps the variant,
    // drops the pending A request and zeroes the tick. It leaves the attack declarations alone and
    // calls no hook.
    SetAction(ACT_HIT_STUN, &p1);
    EXPECT_EQ(p1.action.current, ACT_HIT_STUN);
    EXPECT_EQ(p1.action.previous, ACT_STAND);
    EXPECT_EQ(p1.action.variant, 5);
    EXPECT_EQ(p1.action.requestA, 0);
    EXPECT_EQ(p1.action.tick, 0);
    EXPECT_EQ(p1.attack.damage, 900);
    EXPECT_TRUE(g_calls.empty());
}

TEST_F(ActionsTest, FrozenFighterStartsItsRequestOnlyOnceUnfrozen) {
    p1.hitstop = 2;
    RequestAction(ACT_WALK_FORWARD, &p1);
    // Hitstop 2 holds the fighter for two full frames of start, run and timer tick. The request
    // survives those frames and is taken on the third start, once TickFreezeTimers has counted
    // hitstop down to zero.
    for (int frame = 0; frame < 2; ++frame) {
        StartRequestedAction(&g_battle);
        RunActions(&g_battle);
        EXPECT_EQ(p1.action.current, ACT_STAND);
        TickFreezeTimers(&g_battle);
    }
    StartRequestedAction(&g_battle);
    EXPECT_EQ(p1.action.current, ACT_WALK_FORWARD);
}

TEST_F(ActionsTest, RunActionsGoesSideOneFirstAndEventsReachFrozenFightersAtOnce) {
    p2.hitstop = 5;
    RunActions(&g_battle);
    // RunActions calls the run hook once for each fighter that is not frozen.
    EXPECT_EQ(g_calls.size(), 1u);  // only side 1: side 2 is frozen
    // Event delivery ignores hitstop, so the event hook fires for p2 while it is frozen.
    DeliverEvent(&p2, EVT_HIT_0, 1);
    EXPECT_EQ(g_calls.back(), std::make_pair('e', int32_t{EVT_HIT_0}));
}

// Kub's data slot has data but no code: every dispatcher refuses it.
TEST_F(ActionsTest, DataOnlySlotFailsEveryDispatcher) {
    using Call = void (*)(Fighter*);
    // Each captureless lambda converts to the plain function pointer Call, and each one reaches
    // exactly one dispatcher with side 1.
    const Call calls[] = {
        [](Fighter* f) {
            CommandProposal p{};
            CallCommandHook(&g_battle, f, 0, &p);
        },
        [](Fighter* f) { CallPostCommandHook(&g_battle, f); },
        [](Fighter* f) { DeliverEvent(f, EVT_GUARD_STAND, 0); },
        [](Fighter* f) { CallActionStartHook(&g_battle, f); },
        [](Fighter* f) { CallActionValidHook(&g_battle, f); },
        [](Fighter* f) { CallActionRunHook(&g_battle, f); },
        [](Fighter* f) {
            BattleObject& o = g_battle.objects[0];
            // An object's script is chosen by its image fighter, and image fighter 0 is side 1,
            // which is on the data slot.
            o.imageFighter = 0;
            CallObjectScript(&g_battle, f, &o);
        },
    };
    for (Call call : calls) {
        // Resetting before each call clears the previous failure and puts side 1 back on the data
        // slot, so each dispatcher is judged alone.
        harness::ResetRecords(ROSTER_KUB_DATA, ROSTER_KUB);
        call(&g_battle.fighters[0]);
        EXPECT_TRUE(Failed());
    }
    harness::ResetRecords(ROSTER_KUB_DATA, ROSTER_KUB);
    CallCpuRoutine(&g_battle, &g_battle.fighters[0]);  // a CPU side of slot 12 just stands
    EXPECT_FALSE(Failed());
    // Putting side 1 on slot 14 is also refused by the run dispatcher.
    harness::ResetRecords(14, ROSTER_KUB);
    CallActionRunHook(&g_battle, &g_battle.fighters[0]);
    EXPECT_TRUE(Failed());
}

// What the CPU driver leaves idle is read from the roster's rows, not from a slot's number: every
// slot a fighter plays gets its computer play, and only a slot no fighter plays stands idle.
TEST_F(ActionsTest, EveryFightersCpuRoutineRunsAndOnlyASlotWithoutOneStandsIdle) {
    for (int32_t slot = 0; slot < ROSTER_SIZE; ++slot) {
        SCOPED_TRACE(slot);
        // Whether a slot is played is read from the roster's player column for that slot.
        const bool played = ROSTER[slot].player != PLAYED_BY_NOBODY;
        harness::ResetRecords(slot, ROSTER_KUB);
        // Only played slots get the recorder, so their CPU routine leaves exactly one 'u'. An
        // unplayed slot records nothing and must not fail either.
        if (played) SetTestHookGroup(slot, &RECORDER);
        g_calls.clear();
        CallCpuRoutine(&g_battle, &p1);
        EXPECT_EQ(g_calls.size(), played ? 1u : 0u);
        EXPECT_FALSE(Failed());
        // The recorder is removed each pass so the next slot starts from its table group. When the
        // slot is Kub, this also removes the recorder SetUp installed.
        if (played) SetTestHookGroup(slot, nullptr);
    }
}

TEST_F(ActionsTest, ObjectsRunTheirImageFightersScriptAndJemsAreNeverScripted) {
    harness::ResetRecords(ROSTER_JEM, ROSTER_KUB);
    BattleObject& object = g_battle.objects[0];
    object.owner = 1;
    object.action = 30;
    // The fighter passed to the dispatcher is side 1, yet the script that runs belongs to side 2.
    // It records the object's action, 30.
    object.imageFighter = 1;  // side 2, the recorder
    CallObjectScript(&g_battle, &g_battle.fighters[0], &object);
    EXPECT_EQ(g_calls.back(), std::make_pair('o', 30));
    g_calls.clear();
    object.imageFighter = 0;  // side 1 plays jem
    // Side 1 plays Jem, whose object script is nullptr. The dispatcher skips it without recording
    // anything and without a fatal check.
    CallObjectScript(&g_battle, &g_battle.fighters[1], &object);
    EXPECT_TRUE(g_calls.empty());
    EXPECT_FALSE(Failed());
}

TEST_F(ActionsTest, HookGroupsFollowTheRosterTable) {
    // Dropping the recorder makes HookGroupFor return Kub's table group. Equal function pointers
    // below mean two fighters share one hook function.
    SetTestHookGroup(ROSTER_KUB, nullptr);
    EXPECT_EQ(HookGroupFor(ROSTER_KUB)->actionValid,
              HookGroupFor(ROSTER_PIM)->actionValid);  // kub uses pim's
    EXPECT_EQ(HookGroupFor(ROSTER_DOV)->actionValid,
              HookGroupFor(ROSTER_NAV)->actionValid);  // dov uses nav's
    EXPECT_EQ(HookGroupFor(ROSTER_HOX)->actionValid,
              HookGroupFor(ROSTER_BEX)->actionValid);  // hox uses bex's
    EXPECT_EQ(HookGroupFor(ROSTER_ZOR)->actionValid,
              HookGroupFor(ROSTER_WEP)->actionValid);  // zor uses wep's
    EXPECT_EQ(HookGroupFor(ROSTER_JEM)->postCommand, HookGroupFor(ROSTER_KUB)->postCommand);
    EXPECT_EQ(HookGroupFor(ROSTER_PIM)->postCommand, HookGroupFor(ROSTER_KUB)->postCommand);
    EXPECT_EQ(HookGroupFor(ROSTER_WOX)->postCommand, HookGroupFor(ROSTER_ZOR)->postCommand);
    EXPECT_EQ(HookGroupFor(ROSTER_WEP)->postCommand, HookGroupFor(ROSTER_ZOR)->postCommand);
    for (int32_t character :
         {ROSTER_DOV, ROSTER_NAV, ROSTER_HOX, ROSTER_GAK, ROSTER_BEX, ROSTER_FID, ROSTER_YOL}) {
        // These fighters have no post-command hook in their group.
        EXPECT_EQ(HookGroupFor(character)->postCommand, nullptr) << character;
    }
    EXPECT_EQ(HookGroupFor(ROSTER_JEM)->objectScript, nullptr);
    EXPECT_FALSE(Failed());
}

}  // namespace
