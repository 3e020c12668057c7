// Damage, chip and guard-gauge formulas, knock-out and knock-back factors.
#include "battle/hit_outcome.h"
#include "contact_rig.h"
#include "support/fighter_rig.h"

namespace {

using rig::PrintTo;

// These tests cover how a hit by P1 on P2 goes through ApplyDamage, ApplyChipDamage,
// ApplyGuardGaugeDamage and SetKnockback in the ContactRig. The table-driven cases set the
// defender's state and the attacker's counters, apply one hit and compare the life or gauge lost,
// or the knock-back stored, against hand-worked values. The other tests cover knock-out at zero
// life, training mode and the no-KO flag, a round that is already decided, and the inputs that
// must make the run fail.
struct DamageCase {
    const char* name;
    uint16_t life;
    uint8_t comboCount;
    int32_t pressLevel;
    int32_t flags;
    int16_t counterHit;
    uint8_t bounced;
    // damage is the raw value passed to ApplyDamage, and expectedLoss is the life P2 should lose
    // after every factor.
    uint16_t damage;
    uint16_t expectedLoss;
};

class DamageTest : public ContactRig, public ::testing::WithParamInterface<DamageCase> {};

// The defender is zor (defence 100) in every case.
TEST_P(DamageTest, LifeLossFollowsTheFormula) {
    const DamageCase& c = GetParam();
    g_game.players[1].character = ROSTER_ZOR;
    P2().life = c.life;
    P2().pressLevel = c.pressLevel;
    P2().counterHitState = c.counterHit;
    P2().bounced = c.bounced;
    P1().comboCount = c.comboCount;
    ApplyDamage(&g_battle, &P1(), c.damage, c.flags);
    // Every case leaves P2 alive, so koState stays at -1 and the run has no failure.
    EXPECT_EQ(c.life - P2().life, c.expectedLoss);
    EXPECT_EQ(P2().koState, -1);
    EXPECT_FALSE(Failed());
}

// With 10000 life the full 1000 is lost; at 2000 life the same hit takes only 600, so the loss
// depends on the life left.
INSTANTIATE_TEST_SUITE_P(
    Table, DamageTest,
    ::testing::Values(DamageCase{"full_life", 10000, 0, 0, 0, 0, 0, 1000, 1000},
                      DamageCase{"low_life", 2000, 0, 0, 0, 0, 0, 1000, 600},
                      // 1000 by the press level 2 is 650, by combo scale 80 % 520.
                      DamageCase{"press_after_first_hit", 10000, 2, 2, 0, 0, 0, 1000, 520},
                      DamageCase{"no_press_on_first_hit", 10000, 0, 3, 0, 0, 0, 1000, 1000},
                      DamageCase{"pierce_ignores_press", 10000, 2, 2, ATTACKF_PIERCE, 0, 0, 1000, 800},
                      DamageCase{"counter_hit", 10000, 0, 0, 0, 1, 0, 1000, 1250},
                      DamageCase{"bounced_halves", 10000, 0, 0, 0, 0, 1, 1000, 500},
                      DamageCase{"combo_scale_last_entry", 10000, 40, 0, 0, 0, 0, 1000, 300}),
    rig::CaseName{});

// Each comment below works the loss out from the life left before that hit: 1000 life takes 550,
// 450 takes 425, 25 takes 25.
TEST_F(ContactRig, ExactLifeLeavesZeroAndTheNextHitKnocksOut) {
    g_game.players[1].character = ROSTER_ZOR;
    P2().life = 1000;
    ApplyDamage(&g_battle, &P1(), 1000, 0);  // 1000 x (5 + 50) / 100 = 550
    EXPECT_EQ(P2().life, 450);
    ApplyDamage(&g_battle, &P1(), 818, 0);  // 818 x (2 + 50) / 100 = 425
    EXPECT_EQ(P2().life, 25);
    ApplyDamage(&g_battle, &P1(), 50, 0);  // 50 x 50 / 100 = 25: exactly what is left
    EXPECT_EQ(P2().life, 0);
    // Life that lands exactly on zero is not yet a knock-out.
    EXPECT_EQ(P2().koState, -1);
    // A hit taken at zero life knocks out: koState becomes 1 and comboStartLife is reset to 0.
    ApplyDamage(&g_battle, &P1(), 50, 0);
    EXPECT_EQ(P2().life, 0);
    EXPECT_EQ(P2().koState, 1);
    EXPECT_EQ(P2().comboStartLife, 0);
}

TEST_F(ContactRig, NoKnockOutInTrainingOrWithTheNoKnockOutFlag) {
    // Training mode with no flags and versus mode with ATTACKF_NO_KO each let life fall to 0 while
    // koState stays -1, for normal and chip damage alike.
    for (int mode : {MODE_TRAINING, MODE_VERSUS}) {
        g_game.gameMode = mode;
        P2().life = 100;
        P2().koState = -1;
        const int32_t flags = mode == MODE_TRAINING ? 0 : ATTACKF_NO_KO;
        ApplyDamage(&g_battle, &P1(), 5000, flags);
        EXPECT_EQ(P2().life, 0) << mode;
        EXPECT_EQ(P2().koState, -1) << mode;
        ApplyChipDamage(&g_battle, &P1(), 5000, flags);
        EXPECT_EQ(P2().koState, -1) << mode;
    }
}

// Once roundWinner is set, neither normal nor chip damage lowers life from its starting 10000.
TEST_F(ContactRig, NothingChangesLifeOnceTheRoundIsDecided) {
    g_battle.roundWinner = WINNER_P1;
    ApplyDamage(&g_battle, &P1(), 1000, 0);
    ApplyChipDamage(&g_battle, &P1(), 1000, 0);
    EXPECT_EQ(P2().life, 10000);
}

struct ChipCase {
    const char* name;
    uint8_t chipHits;
    uint16_t damage;
    uint16_t expectedLoss;
};

class ChipTest : public ContactRig, public ::testing::WithParamInterface<ChipCase> {};

TEST_P(ChipTest, ChipFollowsTheFormula) {
    const ChipCase& c = GetParam();
    g_game.players[1].character = ROSTER_ZOR;
    P1().chipHits = c.chipHits;
    ApplyChipDamage(&g_battle, &P1(), c.damage, 0);
    EXPECT_EQ(10000 - P2().life, c.expectedLoss);
}

// A first guarded 400 costs 100, the third costs 90, and a saturated count of 255 still costs 30.
INSTANTIATE_TEST_SUITE_P(Table, ChipTest,
                         ::testing::Values(ChipCase{"first_guarded_hit", 0, 400, 100},
                                           ChipCase{"third_guarded_hit", 2, 400, 90},
                                           ChipCase{"saturated_count", 255, 400, 30}),
                         rig::CaseName{});

TEST_F(ContactRig, GuardGaugeLossScalesAndStopsAtZero) {
    P1().guardHits = 1;
    ApplyGuardGaugeDamage(&g_battle, &P1(), 1000);  // 500 x 90 %
    EXPECT_EQ(P2().guardGauge, 10000 - 450);
    P2().guardGauge = 100;
    // 1000 more would take 450 from a gauge of 100; the gauge stops at 0 instead of going below.
    ApplyGuardGaugeDamage(&g_battle, &P1(), 1000);
    EXPECT_EQ(P2().guardGauge, 0);
}

struct KnockCase {
    const char* name;
    int8_t dir;
    int16_t counterHit;
    uint8_t bounced;
    int32_t expectedX;
    int32_t expectedY;
};

class KnockbackTest : public ContactRig, public ::testing::WithParamInterface<KnockCase> {};

// SetKnockback stores knock-back on the defender, clears its action tick and locals and sets
// reactionFrames to the last argument.
TEST_P(KnockbackTest, KnockbackCarriesDirectionAndFactors) {
    const KnockCase& c = GetParam();
    P2().counterHitState = c.counterHit;
    P2().bounced = c.bounced;
    P2().action.tick = 7;
    P2().action.locals[3] = 9;
    SetKnockback(&P1(), c.dir, 4, 2, 12);
    EXPECT_EQ(P2().knockbackX, c.expectedX);
    EXPECT_EQ(P2().knockbackY, c.expectedY);
    EXPECT_EQ(P2().reactionFrames, 12);
    EXPECT_EQ(P2().action.tick, 0);
    EXPECT_EQ(P2().action.locals[3], 0);
    EXPECT_FALSE(Failed());
}

INSTANTIATE_TEST_SUITE_P(Table, KnockbackTest,
                         ::testing::Values(KnockCase{"plain", 1, 0, 0, 400, 200},
                                           KnockCase{"leftward", -1, 0, 0, -400, -200},
                                           KnockCase{"counter_hit", 1, 1, 0, 500, 250},
                                           KnockCase{"bounced", -1, 0, 1, -300, -150},
                                           KnockCase{"counter_and_bounced", 1, 1, 1, 375, 187}),
                         rig::CaseName{});

TEST_F(ContactRig, ZeroKnockbackOrLengthFails) {
    SetKnockback(&P1(), 1, 0, 1, 2);
    EXPECT_TRUE(Failed());
    // exitStatus is cleared so that the second check fails only because of its own zero length.
    g_game.exitStatus = 0;
    SetKnockback(&P1(), 1, 1, 1, 0);
    EXPECT_TRUE(Failed());
}

}  // namespace
