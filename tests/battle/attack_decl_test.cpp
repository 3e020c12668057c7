// The attack and defence declarations every action makes.
#include <gtest/gtest.h>

#include "app/game_state.h"
#include "battle/fighter_api.h"
#include "support/battle_harness.h"
#include "support/fighter_rig.h"

namespace {

// One row gives a spark kind, a hit level, and whether SetAttack should end in a fatal check.
struct SparkCase {
    int32_t spark;
    uint8_t level;
    bool fails;
};

// gtest prints a parameter through PrintTo, giving labels such as spark_13_level_3_fails.
void PrintTo(const SparkCase& c, std::ostream* os) {
    *os << "spark_" << c.spark << "_level_" << int{c.level} << (c.fails ? "_fails" : "_passes");
}

// Spark kinds 13, 14 and 15 belong to hit levels 1-2, 3-4 and 5-6; others go with any level.
const SparkCase SPARK_CASES[] = {
    {13, 1, false}, {13, 2, false}, {13, 3, true}, {13, 6, true},  {14, 2, true},
    {14, 3, false}, {14, 4, false}, {14, 5, true}, {15, 1, true},  {15, 4, true},
    {15, 5, false}, {15, 6, false}, {1, 6, false}, {12, 1, false},
};

class SparkLevelTest : public ::testing::TestWithParam<SparkCase> {};

TEST_P(SparkLevelTest, SparkMustFitTheHitLevel) {
    const SparkCase& c = GetParam();
    harness::ResetRecords();
    // In argument order these are class, hits, damage, hit level, hitstop kind, spark kind and
    // tint kind. Only the level and the spark vary between rows.
    SetAttack(&g_battle.fighters[0], 2, 1, 100, c.level, 1, c.spark, 1);
    EXPECT_EQ(g_game.exitStatus == EXIT_FATAL_CHECK, c.fails);
}

INSTANTIATE_TEST_SUITE_P(Table, SparkLevelTest, ::testing::ValuesIn(SPARK_CASES), rig::PrintedName{});

TEST(AttackDeclTest, SetAttackDeclaresNoBounceOrCounterReactionAndNoOnHitEvent) {
    harness::ResetRecords();
    Fighter& f = g_battle.fighters[0];
    // The seven values land in the attack fields in argument order, as the expectations below
    // trace: 3, 2, 1200, 4, 3, 14, 5.
    SetAttack(&f, 3, 2, 1200, 4, 3, 14, 5);
    EXPECT_EQ(f.attack.attackClass, 3);
    EXPECT_EQ(f.attack.hits, 2);
    EXPECT_EQ(f.attack.damage, 1200);
    EXPECT_EQ(f.attack.hitLevel, 4);
    EXPECT_EQ(f.attack.hitstopKind, 3);
    EXPECT_EQ(f.attack.sparkKind, 14);
    EXPECT_EQ(f.attack.tintKind, 5);
    // SetAttack also fills both the bounce and the counter-hit reaction with kind 1, zero knock
    // and length 1, and sets onHitEvent to 1. Flags are declared separately through
    // SetAttackFlags.
    for (const ReactionRecord& r : {f.attack.bounce, f.attack.counterHit}) {
        EXPECT_EQ(r.kind, 1u);
        EXPECT_EQ(r.knockX, 0);
        EXPECT_EQ(r.knockY, 0);
        EXPECT_EQ(r.length, 1u);
    }
    EXPECT_EQ(f.attack.onHitEvent, 1);
    SetAttackFlags(&f, 0x287);
    EXPECT_EQ(f.attack.flags, 0x287);
}

TEST(AttackDeclTest, DefenceMergesTimersAndSetsTheRest) {
    harness::ResetRecords();
    Fighter& f = g_battle.fighters[0];
    f.strikeInvuln = 0xFFFF;
    f.throwInvuln = 8;
    f.airThrowInvuln = 2;
    // Traced from the timers set above: throw keeps the old 8 against the new 3, and air-throw
    // takes the new 4 over the old 2. A strike timer of 0xFFFF is replaced by the new 5. The
    // counter-hit state, guard flags and tap-defend switch are set outright.
    SetDefense(&f, 5, 3, 4, -1, GUARDF_STAND | GUARDF_CANCEL, 1);
    EXPECT_EQ(f.strikeInvuln, 5);
    EXPECT_EQ(f.throwInvuln, 8);
    EXPECT_EQ(f.airThrowInvuln, 4);
    EXPECT_EQ(f.counterHitState, -1);
    EXPECT_EQ(f.guardFlags, GUARDF_STAND | GUARDF_CANCEL);
    EXPECT_EQ(f.tapDefendEnable, 1);
}

}  // namespace
