// The outcome chain of one contact: back defend, tap defend, guard point, guard, guard cancel,
// guard crush and the clean hit.
#include "battle/hit_outcome.h"

#include "battle/dispatch.h"
#include "battle/fighter_api.h"
#include "contact_rig.h"
#include "support/fighter_rig.h"

namespace {

using rig::PrintTo;

class OutcomeTest : public ContactRig {
  protected:
    void SetUp() override {
        ContactRig::SetUp();
        // Side 1's attack here is the one every test in this fixture resolves. The 1000 passed
        // here comes back as side 2's lost life on a clean hit (10000 to 9000), and the
        // counter-hit test derives 925 from it.
        DeclareAttack(&P1().attack, ATTACKF_GUARD_STAND | ATTACKF_GUARD_CROUCH, 2, 1000, 3);
        // The hitstops expected below are written as 3 plus an amount for each outcome: 3 + 7 on a
        // hit, 3 + 8 on a guard, 3 + 10 on a back defend.
        P1().attack.hitstopKind = 3;
        // The air record is what an airborne defender reads. The chip knock-out test expects its
        // event, 16 + 8, which matches the airborne row's 24 in the reaction table.
        P1().attack.air = {16, 3, 5, 3};
    }
    // Side 1's attack makes contact at (6400, 7000).
    void Contact(uint8_t flag = 0) {
        // The contact is at a fixed point, so spark and effect counts can be compared across
        // tests. The flag defaults to 0; the projectile test passes 1 and expects its on-hit event
        // to fail.
        ResolveContact(&g_battle, &P1(), 6400, 7000, flag, 1, &P1().attack, false);
    }
};

// With no guard flags set, side 2 takes the whole hit. It loses 1000 of 10000 life, starts side
// 1's combo at 1, and is pushed back 300. Gauge is shared 100 to the attacker and 50 to the
// defender.
TEST_F(OutcomeTest, CleanHitOnAStandingDefender) {
    Contact();
    EXPECT_EQ(EventsOf(1), std::vector<int32_t>{EVT_HIT_0});
    EXPECT_EQ(P2().life, 9000);
    EXPECT_EQ(P1().comboCount, 1);
    EXPECT_EQ(P1().comboTimer, 0);
    EXPECT_EQ(P2().knockbackX, 300);
    EXPECT_EQ(P2().reactionFrames, 2);
    EXPECT_EQ(P2().hitstopPending, 3 + 7);
    EXPECT_EQ(P2().tintKind, 2);
    EXPECT_EQ(P1().superGauge, 100);
    EXPECT_EQ(P2().superGauge, 50);
    // The spark leaves one lead effect and a burst of ten, the same pattern the spark table checks
    // kind by kind.
    EXPECT_EQ(EffectCount(10), 1);
    EXPECT_EQ(EffectCount(10 + 3), 10);
    EXPECT_FALSE(Failed());
}

// A row picks side 2's posture flags and the reaction event the hit must report. An event of its
// own for each record shows which record was read.
struct RecordCase {
    const char* name;
    uint8_t airborne;
    uint8_t crouching;
    int16_t counterHit;
    uint8_t bounced;
    int32_t expectedEvent;
};

class ReactionChoiceTest : public OutcomeTest, public ::testing::WithParamInterface<RecordCase> {};

TEST_P(ReactionChoiceTest, HitTakesTheRecordOfTheDefendersState) {
    const RecordCase& c = GetParam();
    // Each posture gets a record with a distinct first field, so the chosen event identifies the
    // record.
    P1().attack.crouching = {9, 3, 3, 2};
    P1().attack.counterHit = {26, 3, 6, 4};
    P1().attack.bounce = {20, 3, 2, 4};
    P2().airborne = c.airborne;
    P2().crouching = c.crouching;
    P2().counterHitState = c.counterHit;
    P2().bounced = c.bounced;
    // The airborne rows also lift side 2 off the floor, keeping the airborne flag consistent with
    // its position.
    if (c.airborne) P2().y = 6000;
    Contact();
    EXPECT_EQ(EventsOf(1), std::vector<int32_t>{c.expectedEvent});
    EXPECT_FALSE(Failed());
}

// The bounced row is also airborne and still expects 28, so a bounce outranks plain air. The
// counter_hit row sets crouching and bounced as well and expects 34, so a counter hit outranks
// both.
INSTANTIATE_TEST_SUITE_P(Table, ReactionChoiceTest,
                         ::testing::Values(RecordCase{"standing", 0, 0, 0, 0, 16},
                                           RecordCase{"crouching", 0, 1, 0, 0, 17},
                                           RecordCase{"airborne", 1, 0, 0, 0, 24},
                                           RecordCase{"bounced", 1, 0, 0, 1, 28},
                                           RecordCase{"counter_hit", 0, 1, 1, 1, 34}),
                         rig::CaseName{});

// With the test character's hook group bound to ROSTER_HOX, a counter hit first spawns that
// character's ten effects of kind 70 in slots 0 to 9. The ordinary spark follows at slot 10. It
// also shakes the screen by 5 and posts notice 8 to side 1.
TEST_F(OutcomeTest, CounterHitOnCharacterSixShowsItsOwnSparkFirst) {
    g_game.players[1].character = ROSTER_HOX;
    SetTestHookGroup(ROSTER_HOX, HookGroupFor(TEST_CHARACTER));
    P2().counterHitState = 1;
    Contact();
    // The hook group is unbound straight after the contact, so no later test runs with it.
    SetTestHookGroup(ROSTER_HOX, nullptr);
    EXPECT_EQ(g_battle.effects[0].kind, 70);
    EXPECT_EQ(EffectCount(70), 10);
    EXPECT_EQ(EffectCount(69), 0);
    EXPECT_EQ(g_battle.effects[10].kind, 10);
    EXPECT_EQ(g_battle.shakeX, 5);
    EXPECT_EQ(P1().notices[0].id, 8);
    // Counter hits take a quarter more: 1000 x 100 / 135 = 740, x 125 % = 925.
    EXPECT_EQ(P2().life, 10000 - 925);
}

// A class-3 attack against a standing guard: 250 chip off life and 500 off the guard gauge, with
// one chip hit and one guard hit counted. No reaction frames, and no combo is started.
TEST_F(OutcomeTest, StandingGuardTakesChipAndGaugeFromSpecials) {
    P1().attack.attackClass = 3;
    P2().guardFlags = GUARDF_STAND;
    Contact();
    EXPECT_EQ(EventsOf(1), std::vector<int32_t>{EVT_GUARD_STAND});
    EXPECT_EQ(P2().life, 10000 - 250);
    // The combo start life follows the chip-reduced life, so a guarded chip never counts as combo
    // damage.
    EXPECT_EQ(P2().comboStartLife, P2().life);
    EXPECT_EQ(P2().guardGauge, 10000 - 500);
    EXPECT_EQ(P1().chipHits, 1);
    EXPECT_EQ(P1().guardHits, 1);
    EXPECT_EQ(P2().reactionFrames, 0);
    EXPECT_EQ(P2().hitstopPending, 3 + 8);
    EXPECT_EQ(EffectCount(10), 1);  // spark 7 for classes above 2
    EXPECT_EQ(SoundPlays(40), 1);
    EXPECT_EQ(P1().comboCount, 0);
    EXPECT_FALSE(Failed());
}

// The default class declared in SetUp counts as a normal: a standing guard takes no chip and no
// chip hit is counted.
TEST_F(OutcomeTest, NormalsDealNoChip) {
    P2().guardFlags = GUARDF_STAND;
    Contact();
    EXPECT_EQ(P2().life, 10000);
    EXPECT_EQ(P1().chipHits, 0);
    EXPECT_EQ(SoundPlays(38), 1);  // spark 6, level band 3-4
}

struct CrushCase {
    const char* name;
    uint8_t airborne;
    int32_t expectedEvent;
};

class GuardCrushTest : public OutcomeTest, public ::testing::WithParamInterface<CrushCase> {};

// A gauge of 100 runs out on this guard, so it refills to 10000 and the contact becomes a hit. The
// ground row expects EVT_HIT_0 + 3, the air row EVT_LAUNCH_0 + 3.
TEST_P(GuardCrushTest, EmptyGuardGaugeRefillsAndBecomesAHit) {
    const CrushCase& c = GetParam();
    // Air guarding is added so the airborne row also guards and is crushed, rather than simply
    // being hit.
    P1().attack.flags |= ATTACKF_GUARD_AIR;
    P2().guardFlags = GUARDF_STAND | GUARDF_CROUCH;
    P2().guardGauge = 100;
    P2().airborne = c.airborne;
    if (c.airborne) P2().y = 6000;
    Contact();
    EXPECT_EQ(EventsOf(1), std::vector<int32_t>{c.expectedEvent});
    EXPECT_EQ(P2().guardGauge, 10000);
    EXPECT_EQ(EffectCount(17), 1);  // spark 8
    EXPECT_FALSE(Failed());
}

INSTANTIATE_TEST_SUITE_P(Table, GuardCrushTest,
                         ::testing::Values(CrushCase{"ground", 0, EVT_HIT_0 + 3},
                                           CrushCase{"air", 1, EVT_LAUNCH_0 + 3}),
                         rig::CaseName{});

// A class-5 chip of at least 10 knocks side 2 out while guarding. The knock-out uses the air
// record's event, 16 + 8, and a hitstop of 64 in place of the guard's 3 + 8.
TEST_F(OutcomeTest, ChipKnockOutTakesTheAirReaction) {
    P1().attack.attackClass = 5;
    P2().guardFlags = GUARDF_STAND;
    P2().life = 10;
    Contact();
    EXPECT_EQ(P2().koState, 1);
    EXPECT_EQ(EventsOf(1), std::vector<int32_t>{16 + 8});
    EXPECT_EQ(P2().hitstopPending, 64);
}

struct CancelCase {
    const char* name;
    uint16_t gauge;
    int32_t expectedEvent;
    uint16_t gaugeAfter;
};

class GuardCancelTest : public OutcomeTest, public ::testing::WithParamInterface<CancelCase> {};

// With GUARDF_CANCEL, a gauge of 100 is spent down to 0 for the gauge guard event. At 99 the
// cancel is refused: the guard is ordinary and gains 25 gauge, giving 124.
TEST_P(GuardCancelTest, GuardCancelNeedsOneHundredGauge) {
    const CancelCase& c = GetParam();
    P1().attack.attackClass = 3;
    P2().guardFlags = GUARDF_STAND | GUARDF_CANCEL;
    P2().superGauge = c.gauge;
    Contact();
    EXPECT_EQ(EventsOf(1), std::vector<int32_t>{c.expectedEvent});
    EXPECT_EQ(P2().superGauge, c.gaugeAfter);
    EXPECT_FALSE(Failed());
}

INSTANTIATE_TEST_SUITE_P(Table, GuardCancelTest,
                         ::testing::Values(CancelCase{"enough", 100, EVT_GAUGE_GUARD_STAND, 0},
                                           CancelCase{"short", 99, EVT_GUARD_STAND, 99 + 25}),
                         rig::CaseName{});

// A guard point takes no damage and sets hitstop 16. The second contact, now unguardable, is a
// hit; EventsOf keeps both events in order, so the list grows to two.
TEST_F(OutcomeTest, GuardPointAbsorbsAllButUnguardable) {
    P2().guardFlags = GUARDF_POINT;
    Contact();
    EXPECT_EQ(EventsOf(1), std::vector<int32_t>{EVT_GUARD_POINT});
    EXPECT_EQ(P2().life, 10000);
    EXPECT_EQ(P2().hitstopPending, 16);
    EXPECT_EQ(P2().reactionFrames, 2);  // the standing record's length
    P1().attack.flags |= ATTACKF_UNGUARDABLE;
    Contact();
    EXPECT_EQ(EventsOf(1), (std::vector<int32_t>{EVT_GUARD_POINT, EVT_HIT_0}));
}

// An open window alone gives an ordinary standing guard; back must also be held. Then knockback is
// cut to 75 % (300 to 225), and the reaction and hitstop become 3 + 11 and 3 + 10. No life is
// lost.
TEST_F(OutcomeTest, BackDefendTakesTheAttackWhileBackIsHeld) {
    P2().guardFlags = GUARDF_STAND;
    OpenBackDefendWindow(&P2());
    Contact();
    EXPECT_EQ(EventsOf(1), std::vector<int32_t>{EVT_GUARD_STAND});  // not held
    HoldBackDefend(&P2());
    Contact();
    EXPECT_EQ(EventsOf(1).back(), EVT_BACK_DEFEND_STAND);
    EXPECT_EQ(P2().backDefendDone, 1);
    EXPECT_EQ(P2().knockbackX, 300 * 75 / 100);
    EXPECT_EQ(P2().reactionFrames, 3 + 11);
    EXPECT_EQ(P2().hitstopPending, 3 + 10);
    EXPECT_EQ(P2().notices[0].id, 0);
    EXPECT_EQ(EffectCount(7), 1);
    EXPECT_EQ(P2().life, 10000);
    EXPECT_FALSE(Failed());
}

// A tap defend window opened for standing guards answers this stand-guardable attack. The freeze
// exemption equals the hitstop, 16 each, so side 2 can act through its own freeze. No life is lost
// and no gauge is gained.
TEST_F(OutcomeTest, TapDefendActsThroughItsFreeze) {
    P2().tapDefendEnable = 1;
    OpenTapDefendWindow(&P2(), ATTACKF_GUARD_STAND);
    Contact();
    EXPECT_EQ(EventsOf(1), std::vector<int32_t>{EVT_TAP_DEFEND_STAND});
    EXPECT_EQ(P2().tapDefendDone, 1);
    EXPECT_EQ(P2().hitstopPending, 16);
    EXPECT_EQ(P2().freezeExemptPending, 16);
    EXPECT_EQ(P2().notices[0].id, 2);
    EXPECT_EQ(P2().tintKind, 3);
    EXPECT_EQ(P2().life, 10000);
    EXPECT_EQ(P2().superGauge, 0);
    EXPECT_FALSE(Failed());
}

// The window answers crouching guards only, and the attack is now stand-guardable only, so the tap
// defend does not fire and the contact is a clean hit.
TEST_F(OutcomeTest, TapDefendWindowMissesAttacksItDoesNotAnswer) {
    P2().tapDefendEnable = 1;
    OpenTapDefendWindow(&P2(), ATTACKF_GUARD_CROUCH);
    P1().attack.flags = ATTACKF_GUARD_STAND;
    Contact();
    EXPECT_EQ(EventsOf(1), std::vector<int32_t>{EVT_HIT_0});
}

// Armour reports no event and starts no combo, but the full 1000 damage lands. The combo start
// life moves with it, to 9000.
TEST_F(OutcomeTest, ArmourTakesDamageWithoutReaction) {
    P2().guardFlags = GUARDF_ARMOR;
    Contact();
    EXPECT_TRUE(Events().empty());
    EXPECT_EQ(P2().life, 9000);
    EXPECT_EQ(P1().comboCount, 0);
    EXPECT_EQ(P2().comboStartLife, 9000);
}

// The combo count goes from 99 to 0 rather than to 100.
TEST_F(OutcomeTest, ComboCountWrapsAtOneHundred) {
    P1().comboCount = 99;
    Contact();
    EXPECT_EQ(P1().comboCount, 0);
}

// An on-hit event on a projectile contact is a failed check, and side 1 gets no event from it.
TEST_F(OutcomeTest, OnHitEventFromAProjectileFails) {
    P1().attack.onHitEvent = EVT_GRAB_44;
    Contact(1);
    EXPECT_TRUE(Failed());
    EXPECT_EQ(EventsOf(0), std::vector<int32_t>{});
}

// A zero lead or burst effect, or a negative sound, means that column is not checked for the row.
struct SparkCase {
    int32_t kind;
    int32_t level;
    int32_t leadEffect;
    int32_t burstEffect;
    int32_t sound;
};

void PrintTo(const SparkCase& c, std::ostream* os) {
    *os << "kind_" << c.kind << "_level_" << c.level;
}

// This fixture builds on ContactRig alone, since SpawnHitSpark needs no declared attack.
class SparkTest : public ContactRig, public ::testing::WithParamInterface<SparkCase> {};

TEST_P(SparkTest, SparkKindsPickEffectsAndSounds) {
    const SparkCase& c = GetParam();
    SpawnHitSpark(&g_battle, &P2(), c.level, c.kind, -1, 5000, 6000);
    if (c.leadEffect != 0) {
        EXPECT_EQ(EffectCount(c.leadEffect), 1);
    }
    if (c.burstEffect != 0) {
        EXPECT_EQ(EffectCount(c.burstEffect), 10);
    }
    if (c.sound >= 0) {
        EXPECT_EQ(SoundPlays(c.sound), 1);
    }
    // The + binds before !=, so a row with any lead or burst effect expects slot 0's direction to
    // be the -1 passed in. A row with neither expects 0, because nothing was spawned there.
    EXPECT_EQ(g_battle.effects[0].dir, c.leadEffect + c.burstEffect != 0 ? -1 : 0);
    EXPECT_FALSE(Failed());
}

// Kind 1 spawns nothing and plays nothing. Kind 4 keeps lead 9 but plays 37 at level 1 and 39 at
// level 6. Kinds 21 and 23 spawn only a burst, and kind 23 plays no sound.
INSTANTIATE_TEST_SUITE_P(Table, SparkTest,
                         ::testing::Values(SparkCase{1, 3, 0, 0, -1}, SparkCase{2, 0, 7, 0, 32},
                                           SparkCase{4, 1, 9, 0, 37}, SparkCase{4, 6, 9, 0, 39},
                                           SparkCase{6, 2, 10, 12, 37}, SparkCase{9, 5, 20, 28, 43},
                                           SparkCase{12, 4, 23, 27, 42}, SparkCase{15, 6, 32, 38, 46},
                                           SparkCase{16, 1, 30, 33, 47}, SparkCase{21, 6, 0, 68, 52},
                                           SparkCase{23, 0, 0, 70, -1}, SparkCase{25, 2, 73, 74, 43}),
                         rig::PrintedName{});

// The exit status is cleared before each step, so each bad call must set the failure by itself.
// The bad calls are a spark kind of 26, kind 6 at level 0, tint 9, hit hitstop 7 and guard hitstop
// 0.
TEST_F(ContactRig, BadSparkTintAndHitstopKindsFail) {
    for (int step = 0; step < 5; ++step) {
        g_game.exitStatus = 0;
        switch (step) {
            case 0:
                SpawnHitSpark(&g_battle, &P2(), 3, 26, 1, 0, 0);
                break;
            case 1:
                SpawnHitSpark(&g_battle, &P2(), 0, 6, 1, 0, 0);
                break;
            case 2:
                SetHitTint(&P2(), 9);
                break;
            case 3:
                SetHitHitstop(&P1(), 3, 7);
                break;
            case 4:
                SetGuardHitstop(&P1(), 3, 0);
                break;
        }
        EXPECT_TRUE(Failed()) << step;
    }
    // A level the spark does not read may be anything.
    g_game.exitStatus = 0;
    SpawnHitSpark(&g_battle, &P2(), 0, 5, 1, 0, 0);
    EXPECT_FALSE(Failed());
}

}  // namespace
