// Gak's gauge guard against real hits on the pipeline, with the engine's side of it: the
// gauge-guarded hit costs 100 gauge and no life, gives the attacker damage / 20, pushes a
// striking attacker back, and the next frame's slot 20 turns the plain stun into the gauge
// guard's own while D and the gauge allow.
#include <gtest/gtest.h>

#include "fighters/gak/gak_test.h"

namespace gaktest {
namespace {

class GakGaugeGuardMatch : public GakMatch {
  protected:
    void SetUp() override {
        GakMatch::SetUp();
        Place(0, 5000);
        Place(1, 5700);
    }
    // Gak holds back and D (and down) until pim's attack lands; the frames it took.
    int GuardUntilHit(std::initializer_list<int> keys, int32_t attack) {
        harness::SetKeys(0, keys);
        Start(1, attack);
        const uint16_t life = P1().life;
        const int32_t gauge = P1().superGauge;
        return harness::RunUntil([&] { return P1().superGauge != gauge || P1().life != life; }, 40);
    }
    // The action gak is in on its first frame out of the guard's freeze: the next frame's walk
    // asked for it (slot 20 opened by the reaction), and it starts once the freeze ends.
    int32_t TakesNext() {
        harness::RunUntil([&] { return P1().hitstop == 0; }, 30);
        harness::RunFrames(1);
        return P1().action.current;
    }
};

TEST_F(GakGaugeGuardMatch, AGaugeGuardedBlowCostsGaugeNotLifeAndPushesTheAttacker) {
    P1().superGauge = 1000;
    const uint16_t life = P1().life;
    const uint16_t pimGauge = P2().superGauge;
    ASSERT_GT(GuardUntilHit({KEY_LEFT, KEY_D}, ACT_STAND_A), 0);
    EXPECT_EQ(P1().superGauge, 900);
    EXPECT_EQ(P1().life, life);
    EXPECT_EQ(P1().action.current, ACT_GUARD_STAND_STUN);
    EXPECT_EQ(P2().superGauge, pimGauge + 5 + 225 / 20);  // its stand A's own gain, then the guarded hit's
    EXPECT_EQ(P2().heldMotion.kind, MOTION_DECAY_PUSH);
    EXPECT_EQ(P2().heldMotion.dx, 100);  // half of pim's knock-back of 200, away from gak
    EXPECT_EQ(TakesNext(), ACT_GAUGE_GUARD_STAND_STUN);
}

TEST_F(GakGaugeGuardMatch, WithExactly100GaugeTheFighterStaysInThePlainStun) {
    P1().superGauge = 100;
    ASSERT_GT(GuardUntilHit({KEY_LEFT, KEY_D}, ACT_STAND_A), 0);
    EXPECT_EQ(P1().superGauge, 0);
    EXPECT_EQ(P1().action.current, ACT_GUARD_STAND_STUN);
    EXPECT_EQ(TakesNext(), ACT_GUARD_STAND_STUN);
}

TEST_F(GakGaugeGuardMatch, ACrouchingGaugeGuardTakesALowBlow) {
    P1().superGauge = 1000;
    ASSERT_GT(GuardUntilHit({KEY_LEFT, KEY_DOWN, KEY_D}, ACT_CROUCH_A), 0);
    EXPECT_EQ(P1().superGauge, 900);
    EXPECT_EQ(P1().action.current, ACT_GUARD_CROUCH_STUN);
    EXPECT_EQ(TakesNext(), ACT_GAUGE_GUARD_CROUCH_STUN);
}

// A projectile pushes nobody back; in the air the gauge guard refills the stocks and hops.
TEST_F(GakGaugeGuardMatch, AnAirGaugeGuardedProjectileHopsAndPushesNobody) {
    Fighter& f = P1();
    f.superGauge = 1000;
    Airborne(0, 6000, -10, 1);
    f.stocks[2] = 1;
    harness::SetKeys(0, {KEY_LEFT, KEY_D});
    // Pim's side owns the shot; it runs gak's script, which arms it from its third run.
    BattleObject* shot = SpawnObject(&P2(), 62, 0, 0, 1, 5400, 5100, -1, 0);
    ASSERT_NE(shot, nullptr);
    P2().heldMotion = MotionRecord{};
    harness::RunUntil([&] { return f.superGauge != 1000; }, 20);
    EXPECT_EQ(f.superGauge, 900);
    EXPECT_EQ(f.action.current, ACT_GUARD_AIR_STUN);
    EXPECT_EQ(f.motion.dy, -88);
    for (uint8_t stock : f.stocks) EXPECT_EQ(stock, 1);
    EXPECT_EQ(P2().heldMotion.kind, MOTION_UNSET);
    EXPECT_EQ(TakesNext(), ACT_GAUGE_GUARD_AIR_STUN);
}

}  // namespace
}  // namespace gaktest
