// The fighter record's operations and per-frame steps: merges, staged freezes, the frame's
// bookkeeping, and the end checks of the declarations.
#include <gtest/gtest.h>

#include "app/game_state.h"
#include "battle/engine.h"
#include "battle/fighter_api.h"
#include "support/battle_harness.h"
#include "support/fighter_rig.h"

namespace {

using rig::PrintTo;

// Battle state is global; SetUp resets the records so each test starts clean. p1 and p2 alias
// g_battle's two fighters, and Failed reports a raised fatal check.
class FighterTest : public ::testing::Test {
  protected:
    void SetUp() override { harness::ResetRecords(); }
    Fighter& p1 = g_battle.fighters[0];
    Fighter& p2 = g_battle.fighters[1];
    bool Failed() const { return g_game.exitStatus == EXIT_FATAL_CHECK; }
};

// Pending freezes merge by keeping the larger value: 16 beats 10, 8 beats 5 for p1, and 5 beats 3
// for p2. Staging then copies pending into active even when active is larger, and clears pending.
TEST_F(FighterTest, FreezeTimersMergeIntoPendingAndReplaceWhenStaged) {
    p1.hitstopPending = 16;
    SetFreezeTimers(&p1, 0, 10, 0, 0, 0, 0);
    EXPECT_EQ(p1.hitstopPending, 16);
    p1.hitstopPending = 0;
    SetFreezeTimers(&p1, 0, 5, 0, 0, 5, 0);
    SetFreezeTimers(&p1, 0, 8, 0, 0, 3, 0);
    EXPECT_EQ(p1.hitstopPending, 8);
    EXPECT_EQ(p2.hitstopPending, 5);
    EXPECT_EQ(p1.hitstop, 0);  // active only from the next frame
    p1.hitstop = 7;
    p1.hitstopPending = 3;
    StageFreezeTimers(&g_battle);
    EXPECT_EQ(p1.hitstop, 3);  // a staged value replaces a larger active one
    EXPECT_EQ(p1.hitstopPending, 0);
    // The pending exemption also keeps the larger value, 4 over 2.
    SetFreezeExemption(&p1, 4);
    SetFreezeExemption(&p1, 2);
    EXPECT_EQ(p1.freezeExemptPending, 4);
    EXPECT_FALSE(Failed());
}

// The tick runs before the declaration each frame. While 2 is declared the value holds at 2; once
// declarations stop it ticks to 1, then becomes 0xFFFF, which CheckDefenseFields refuses.
TEST_F(FighterTest, InvulnerabilityRunsOutIntoUndeclared) {
    // Declared 2 in three frames, then not at all: 2, 2, 2, 1, then undeclared.
    const uint16_t expected[] = {2, 2, 2, 1, 0xFFFF};
    for (int frame = 0; frame < 5; ++frame) {
        TickInvulnerability(&g_battle);
        if (frame < 3) {
            SetDefense(&p1, 2, 0, 0, 0, 0, 0);
        }
        EXPECT_EQ(p1.strikeInvuln, expected[frame]) << "frame " << frame;
    }
    CheckDefenseFields(&g_battle);
    EXPECT_TRUE(Failed());
    // The undeclared value never counts down into a declared one.
    TickInvulnerability(&g_battle);
    EXPECT_EQ(p1.strikeInvuln, 0xFFFF);
}

// A declaration of 0 does not replace a running count, so one declaration of 10 counts down 10, 9,
// … 1.
TEST_F(FighterTest, LongInvulnerabilityDeclaredOnceRunsOn) {
    for (int frame = 0; frame < 10; ++frame) {
        TickInvulnerability(&g_battle);
        SetDefense(&p1, frame == 0 ? 10 : 0, 0, 0, 0, 0, 0);
        EXPECT_EQ(p1.strikeInvuln, 10 - frame);
    }
}

// The super gauge caps at 9000, and the larger lock (5) wins and blocks additions. Life recovery
// clamps to 10000, also setting lifeBar and comboStartLife, and does nothing once koState is set.
// Overspending the super gauge empties it and fails.
TEST_F(FighterTest, GaugeAndLifeOperations) {
    p1.superGauge = 8995;
    AddSuperGauge(&p1, 10);
    EXPECT_EQ(p1.superGauge, 9000);
    p1.superGauge = 100;
    LockGaugeGain(&p1, 5);
    LockGaugeGain(&p1, 3);
    EXPECT_EQ(p1.gaugeLock, 5);
    AddSuperGauge(&p1, 500);
    EXPECT_EQ(p1.superGauge, 100);
    p1.superGauge = 9500;  // the cap applies even when nothing was added
    AddSuperGauge(&p1, 1);
    EXPECT_EQ(p1.superGauge, 9000);

    p1.life = 9000;
    p1.lifeBar = 8000;
    // 9000 + 65000 = 74000 exceeds 65535.
    RecoverLife(&p1, 65000);  // would wrap in 16 bits
    EXPECT_EQ(p1.life, 10000);
    EXPECT_EQ(p1.lifeBar, 10000);
    EXPECT_EQ(p1.comboStartLife, 10000);
    p1.koState = 1;
    p1.life = 0;
    RecoverLife(&p1, 100);
    EXPECT_EQ(p1.life, 0);
    EXPECT_FALSE(Failed());

    p1.superGauge = 500;
    SpendSuperGauge(&p1, 1000);
    EXPECT_EQ(p1.superGauge, 0);
    EXPECT_TRUE(Failed());
}

// HasStocks answers 1 only when every kind holds enough. After 1 is used from stocks[0], using one
// more fails and leaves it at 0.
TEST_F(FighterTest, StocksSpentBeyondWhatIsThereEmptyInsteadOfWrapping) {
    SetStocks(&p1, 1, 2, 0, 3);
    EXPECT_EQ(HasStocks(&p1, 1, 2, 0, 3), 1);
    EXPECT_EQ(HasStocks(&p1, 1, 3, 0, 0), 0);
    UseStocks(&p1, 1, 1, 0, 0);
    EXPECT_FALSE(Failed());
    EXPECT_EQ(p1.stocks[1], 1);
    UseStocks(&p1, 1, 0, 0, 0);
    EXPECT_TRUE(Failed());
    EXPECT_EQ(p1.stocks[0], 0);
}

// lifeBar moves 20 per frame towards comboStartLife without passing it: 5070, 5050, 5030, 5010,
// then 5000.
TEST_F(FighterTest, LifeBarFollowsInStepsOfTwenty) {
    p1.comboStartLife = 5000;
    p1.lifeBar = 5070;
    const uint16_t expected[] = {5050, 5030, 5010, 5000, 5000};
    for (uint16_t value : expected) {
        UpdateFighterFrame(&g_battle);
        EXPECT_EQ(p1.lifeBar, value);
    }
}

// A neutral fighter turns to face its opponent, snaps comboStartLife to its life, clears bounced
// and returns tint to 1. It also ends the opponent's combo and clears the opponent's chip and
// guard hit counts, then marks itself 255.
TEST_F(FighterTest, NeutralFighterTurnsAndEndsTheOpponentsCombo) {
    p1.facing = -1;  // facing away from the opponent on its right
    p1.neutral = 1;
    p1.life = 7000;
    p1.tintKind = 4;
    p1.bounced = 1;
    p2.comboCount = 5;
    p2.comboTimer = 3;
    p2.chipHits = 2;
    p2.guardHits = 4;
    UpdateFighterFrame(&g_battle);
    EXPECT_EQ(p1.facing, 1);
    EXPECT_EQ(p2.comboCount, 0);
    EXPECT_EQ(p2.comboTimer, 255);
    EXPECT_EQ(p1.comboStartLife, 7000);
    EXPECT_EQ(p1.bounced, 0);
    EXPECT_EQ(p1.tintKind, 1);
    EXPECT_EQ(p2.chipHits, 0);
    EXPECT_EQ(p2.guardHits, 0);
    EXPECT_EQ(p1.neutral, 255);
}

// requestA becomes current in the same frame with previous keeping the old action, but a fighter
// in hitstop keeps its current action.
TEST_F(FighterTest, EarlySwitchShowsTheRequestAsCurrentUnlessFrozen) {
    p1.action.current = ACT_STAND;
    p1.action.requestA = ACT_WALK_FORWARD;
    p2.action.current = ACT_STAND;
    p2.action.requestA = ACT_WALK_FORWARD;
    p2.hitstop = 3;
    UpdateFighterFrame(&g_battle);
    EXPECT_EQ(p1.action.previous, ACT_STAND);
    EXPECT_EQ(p1.action.current, ACT_WALK_FORWARD);
    EXPECT_EQ(p2.action.current, ACT_STAND);
}

// During hitstop the attack, guard, turn and guard-regen steps leave p1 alone while p2's attack
// flags reset to 255. The freeze count still ticks from 2 to 1.
TEST_F(FighterTest, FrozenFighterSkipsItsResetsButNotItsFreezeCounts) {
    p1.hitstop = 2;
    p1.attack.flags = 3;
    p1.guardFlags = 1;
    p1.turnRequest = 1;
    p1.guardGauge = 5000;
    ResetAttackFlags(&g_battle);
    TickInvulnerability(&g_battle);
    ApplyTurn(&g_battle);
    RegenGuardGauge(&g_battle);
    EXPECT_EQ(p1.attack.flags, 3);
    EXPECT_EQ(p1.guardFlags, 1u);
    EXPECT_EQ(p1.facing, 1);
    EXPECT_EQ(p1.guardGauge, 5000);
    EXPECT_EQ(p2.attack.flags, 255);
    TickFreezeTimers(&g_battle);
    EXPECT_EQ(p1.hitstop, 1);
    // With freezeExempt set, the pending turn request flips facing from 1 to -1.
    p1.freezeExempt = 1;  // an exempt fighter acts through its hitstop
    ApplyTurn(&g_battle);
    EXPECT_EQ(p1.facing, -1);
}

TEST_F(FighterTest, ResetCharVarsKeepsBytesFourAndFive) {
    for (uint8_t& v : p1.charVars) v = 77;
    ResetCharVars(&p1);
    // Every byte other than 4 and 5 resets to 0 or 255, as this table lists.
    const uint8_t expected[CHAR_VAR_COUNT] = {0, 0, 255, 0, 77, 77, 255, 0, 0, 0, 255, 255, 255};
    for (int i = 0; i < CHAR_VAR_COUNT; ++i) {
        EXPECT_EQ(p1.charVars[i], expected[i]) << "byte " << i;
    }
}

// An opponent counts as attacking through its attack flags, a nonzero counterHitState, or one of
// its objects with hits other than 255. Asking about p2 reads p1's undeclared flags and fails.
TEST_F(FighterTest, OpponentIsAttacking) {
    EXPECT_EQ(OpponentIsAttacking(&p1), 0);
    p2.attack.flags = 3;
    EXPECT_EQ(OpponentIsAttacking(&p1), 1);
    p2.attack.flags = 0;
    p2.counterHitState = 5;
    EXPECT_EQ(OpponentIsAttacking(&p1), 1);
    p2.counterHitState = 0;
    BattleObject& object = g_battle.objects[0];
    object.owner = 1;
    object.attack.hits = 255;  // no hits declared
    EXPECT_EQ(OpponentIsAttacking(&p1), 0);
    object.attack.hits = 1;
    EXPECT_EQ(OpponentIsAttacking(&p1), 1);
    EXPECT_EQ(OpponentIsAttacking(&p2), 0);  // its own side's object
    EXPECT_FALSE(Failed());
    p1.attack.flags = 255;
    OpponentIsAttacking(&p2);
    EXPECT_TRUE(Failed());
}

// Kind 15 is refused without touching the running cut-in's kind or timer.
TEST_F(FighterTest, CutInKindOutsideTheTableIsRefused) {
    StartCutIn(&p1, 14);
    EXPECT_EQ(p1.cutInKind, 14);
    p1.cutInTimer = 9;
    StartCutIn(&p1, 15);
    EXPECT_TRUE(Failed());
    EXPECT_EQ(p1.cutInKind, 14);
    EXPECT_EQ(p1.cutInTimer, 9);
}

// The jitter reset raises the fatal check for facing 0.
TEST_F(FighterTest, FacingOtherThanOneFailsTheJitterReset) {
    ResetJitter(&g_battle);
    EXPECT_FALSE(Failed());
    p2.facing = 0;
    ResetJitter(&g_battle);
    EXPECT_TRUE(Failed());
}

// Each row breaks one field of a declared attack; the end check must stop the game.
struct AttackFault {
    const char* name;
    // Receives p1 after its fully declared attack has passed the check once.
    void (*breakIt)(Fighter* f);
};
const AttackFault ATTACK_FAULTS[] = {
    {"flags undeclared", [](Fighter* f) { f->attack.flags = 255; }},
    {"class", [](Fighter* f) { f->attack.attackClass = 0; }},
    {"hits", [](Fighter* f) { f->attack.hits = 255; }},
    {"damage", [](Fighter* f) { f->attack.damage = 0xFFFF; }},
    {"air reaction", [](Fighter* f) { f->attack.air.kind = 0; }},
    {"counter-hit reaction", [](Fighter* f) { f->attack.counterHit.kind = 0; }},
    {"spark", [](Fighter* f) { f->attack.sparkKind = 0; }},
    {"on-hit event", [](Fighter* f) { f->attack.onHitEvent = 0; }},
    {"hit cancel", [](Fighter* f) { f->attack.hitCancel[20] = 255; }},
    {"cancel window", [](Fighter* f) { f->cancelWindow.slots[7] = 255; }},
};

class AttackCheckTest : public FighterTest, public ::testing::WithParamInterface<AttackFault> {};

TEST_P(AttackCheckTest, UndeclaredFieldOfAnAttackFailsTheEndCheck) {
    // Builds a complete attack: SetAttack, all four reactions, every hit-cancel slot and the
    // flags. The ASSERT shows it passes, so the later failure comes only from the broken field.
    SetAttack(&p1, 2, 1, 800, 2, 2, 1, 2);
    AttackBlock& a = p1.attack;
    a.standing = a.crouching = {8, 2, 2, 2};
    a.air = {14, 2, 2, 2};
    for (uint8_t& slot : a.hitCancel) slot = 0;
    SetAttackFlags(&p1, 3);
    CheckAttackFields(&g_battle);
    ASSERT_FALSE(Failed());
    GetParam().breakIt(&p1);
    CheckAttackFields(&g_battle);
    EXPECT_TRUE(Failed());
}

// One test case per row of ATTACK_FAULTS.
INSTANTIATE_TEST_SUITE_P(Fields, AttackCheckTest, ::testing::ValuesIn(ATTACK_FAULTS), rig::CaseName{});

// After failing, the check clears the undeclared flags to 0.
TEST_F(FighterTest, UndeclaredAttackFlagsAreClearedAfterTheCheck) {
    p1.attack.flags = 255;
    CheckAttackFields(&g_battle);
    EXPECT_TRUE(Failed());
    EXPECT_EQ(p1.attack.flags, 0);  // the contact tests that follow see no attack
}

}  // namespace
