// Keys and CPU routines driving the test fighter through whole battles in the harness.
#include <gtest/gtest.h>

#include <cstdlib>

#include "app/game_state.h"
#include "battle/battle_record.h"
#include "battle/fighter_api.h"
#include "cpu_script.h"
#include "platform/platform.h"
#include "support/battle_harness.h"
#include "support/fighter_rig.h"
#include "support/test_fighter.h"

namespace {

class InputBattleTest : public ::testing::Test {
  protected:
    void TearDown() override {
        harness::SetInputScript(nullptr);
        harness::EndMatch();
    }
    void Start(uint8_t cpu1, uint8_t cpu2, uint8_t level = 1, uint32_t seed = 1) {
        harness::Match match;
        match.cpuControlled[0] = cpu1;
        match.cpuControlled[1] = cpu2;
        match.cpuLevel = level;
        match.seed = seed;
        harness::StartMatch(match);
        ASSERT_GT(harness::RunUntilSubState(BATTLE_FIGHT, 600), 0);
    }
};

TEST_F(InputBattleTest, KeysWalkDuringTheIntroAndAttackOnlyAfterIt) {
    Start(0, 0);
    ASSERT_NE(harness::Battle().roundIntroClock, -1);
    harness::SetKeys(0, {KEY_RIGHT, KEY_A});
    harness::RunFrames(3);
    EXPECT_EQ(harness::Side(0).action.current, ACT_WALK_FORWARD);
    harness::SetKeys(0, {});
    harness::RunUntil([] { return harness::Battle().roundIntroClock == -1; }, 400);
    harness::RunFrames(2);
    harness::SetKeys(0, {KEY_A});
    harness::RunFrames(2);
    EXPECT_EQ(harness::Side(0).action.current, ACT_STAND_A);
    // Held on, A was pressed once: one attack, then back to standing.
    harness::RunFrames(testfighter::ATTACK_FRAMES + 4);
    EXPECT_EQ(harness::Side(0).action.current, ACT_STAND);
    harness::SetKeys(0, {KEY_LEFT});
    harness::RunFrames(2);
    EXPECT_EQ(harness::Side(0).action.current, ACT_WALK_BACK);
    EXPECT_EQ(harness::FatalCheckFrame(), -1);
}

struct CpuRunCase {
    uint8_t level;
    uint32_t seed;
};

void PrintTo(const CpuRunCase& c, std::ostream* os) {
    *os << "level_" << int{c.level} << "_seed_" << c.seed;
}

class CpuBattleTest : public InputBattleTest, public ::testing::WithParamInterface<CpuRunCase> {
  protected:
    void TearDown() override {
        scripted::Uninstall(ROSTER_KUB);
        InputBattleTest::TearDown();
    }
};

// A CPU routine that closes in, attacks, guards, jumps and backs off, all through the driver's
// operations.
void Brawler(Fighter* f) {
    const int distance = std::abs(f->x - f->opponent->x);
    if (OpponentIsAttacking(f) && CpuChance(2)) {
        CpuHoldInput(f, 2);
    } else if (distance > 700) {
        CpuHoldInput(f, 3);
    } else if (CpuChance(3)) {
        CpuTapInput(f, KEY_A);
    } else if (CpuChance(20)) {
        CpuHoldInput(f, KEY_UP);
    } else if (CpuChance(6)) {
        CpuHoldInput(f, 2);
    }
}

// Both sides computer-controlled until the match is decided: the CPU driver works in every
// frame of every sub-state without a failed check, and both sides walk, jump, attack and take
// hits or guard.
TEST_P(CpuBattleTest, CpuAgainstCpuPlaysAMatchOut) {
    Start(1, 1, GetParam().level, GetParam().seed);
    scripted::Install(ROSTER_KUB);
    scripted::CurrentCpuScript() = Brawler;
    int attackFrames[2] = {0, 0};
    int walkFrames[2] = {0, 0};
    int jumpFrames[2] = {0, 0};
    int stunFrames[2] = {0, 0};
    harness::SetInputScript([&](int) {
        for (int side = 0; side < 2; ++side) {
            const int32_t action = harness::Side(side).action.current;
            attackFrames[side] += action == ACT_STAND_A ? 1 : 0;
            walkFrames[side] += (action == ACT_WALK_FORWARD || action == ACT_WALK_BACK) ? 1 : 0;
            jumpFrames[side] += action == ACT_JUMP_LAUNCH ? 1 : 0;
            stunFrames[side] += (action == ACT_HIT_STUN || action == ACT_GUARD_STAND_STUN) ? 1 : 0;
        }
    });
    harness::RunUntil([] { return !harness::InBattle(); }, 60000);
    EXPECT_FALSE(harness::InBattle());
    EXPECT_EQ(harness::FatalCheckFrame(), -1);
    for (int side = 0; side < 2; ++side) {
        EXPECT_GT(attackFrames[side], 0) << side;
        EXPECT_GT(walkFrames[side], 0) << side;
        EXPECT_GT(jumpFrames[side], 0) << side;
        EXPECT_GT(stunFrames[side], 0) << side;
    }
}

INSTANTIATE_TEST_SUITE_P(Levels, CpuBattleTest,
                         ::testing::Values(CpuRunCase{0, 11}, CpuRunCase{1, 22}, CpuRunCase{2, 33}),
                         rig::PrintedName{});

// Random keys (all but START, which would open the pause menu) for a person against a CPU
// side: whatever the keys, nothing fails.
TEST_F(InputBattleTest, RandomKeysAgainstACpuSide) {
    Start(0, 1, 2, 5);
    uint32_t state = 99;
    harness::SetInputScript([&state](int) {
        state = state * 1103515245u + 12345u;
        int bits = 0;
        for (int k = 0; k < PAD_KEY_COUNT; ++k) {
            if (k != KEY_START && ((state >> (8 + k)) & 1))
                bits |= static_cast<int>(g_game.settings.pads[0].keyMask[k]);
        }
        harness::SetPad(0, bits);
    });
    const int frames = harness::RunUntil([] { return !harness::InBattle(); }, 20000);
    EXPECT_TRUE(frames == -1 || frames > 1000) << frames;
    EXPECT_EQ(harness::FatalCheckFrame(), -1);
}

}  // namespace
