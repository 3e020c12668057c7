// The five contact tests of one frame with 99 live projectiles and both fighters attacking
// each other: attack against body, limb clash, attack against limbs, projectile against
// projectile, projectile against fighter. Each iteration restores the same frame first; the
// restore alone is measured beside it. After the runs, prints the contact tests' cost per frame.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstring>
#include <vector>

#include "app/game_state.h"
#include "battle/battle_record.h"
#include "battle/engine.h"
#include "platform/headless/headless.h"
#include "platform/platform.h"
#include "tests/support/short_silence.h"

namespace {

// Both fighters get this box set through frameBox, so each fighter's attack is tested against the
// other.
constexpr uint16_t SET_REACH = 108;  // a standing attack with a limb box, roster slot 0
constexpr uint16_t SET_SHOT = 257;   // a projectile, roster slot 0
// Pool slots 0 to 98 are live and alternate sides by index parity, so side 0 owns 50 projectiles
// and side 1 owns 49; every later slot keeps owner 255.
constexpr int LIVE_OBJECTS = 99;

// The contact tests change g_battle, so every iteration copies this frame back first;
// BM_RestoreFrame times that copy by itself.
BattleRecord g_frame;  // the prepared frame every iteration starts from
// Adjusted real times per iteration, stored by FigureReporter after the runs and read by main,
// which subtracts the restore from the full iteration.
double g_restoreNs = 0;
double g_frameNs = 0;

// Gives an attack block one fixed attack; only the guard flags come from the caller, so fighters
// and projectiles all carry the same attack.
void DeclareAttack(AttackBlock* attack, int32_t flags) {
    attack->flags = flags;
    attack->attackClass = 2;
    attack->hits = 1;
    attack->damage = 500;
    attack->hitLevel = 2;
    attack->standing = {8, 2, 2, 2};
    attack->crouching = {8, 2, 2, 2};
    attack->air = {14, 2, 2, 2};
    attack->bounce = {1, 0, 0, 1};
    attack->counterHit = {1, 0, 0, 1};
    attack->hitstopKind = 2;
    attack->sparkKind = 6;
    attack->tintKind = 2;
    std::memset(attack->hitCancel, 0, sizeof attack->hitCancel);
    attack->onHitEvent = 1;
}

// Installs the headless platform before DxLib_Init, zeroes both global records, sets up the two
// fighters and the object pool, then snapshots the result into g_frame.
void PrepareFrame() {
    headless::Install();
    DxLib_Init();
    std::memset(&g_game, 0, sizeof g_game);
    std::memset(&g_battle, 0, sizeof g_battle);
    g_game.gameMode = MODE_VERSUS;
    g_game.soundEnabled = 1;
    g_battle.roundWinner = WINNER_NONE;
    g_battle.roundEndClock = 0xFFFF;
    // One short silent sound fills every effect sound slot, so any effect sound played during the
    // tests uses this handle.
    const int sound = MakeShortSilence("bench");
    for (int32_t& handle : g_battle.effectSounds) handle = sound;
    for (int side = 0; side < 2; ++side) {
        PlayerSlot& slot = g_game.players[side];
        slot.playerIndex = static_cast<uint8_t>(side);
        slot.character = ROSTER_KUB;
        Fighter& f = g_battle.fighters[side];
        // slot points into g_game and opponent into g_battle; both stay correct after a restore
        // because g_frame is copied back into g_battle rather than used where it is.
        f.slot = &slot;
        f.opponent = &g_battle.fighters[1 - side];
        f.life = f.guardGauge = f.comboStartLife = 10000;
        f.koState = -1;
        // The fighters stand 500 apart, and side 0 faces +1 toward side 1.
        f.x = side == 0 ? 6600 : 7100;
        f.y = STAGE_FLOOR;
        f.facing = f.opponentDir = side == 0 ? 1 : -1;
        f.comboTimer = 255;
        f.frameBox = SET_REACH;
        f.pushable = 1;
        f.motion.kind = MOTION_NONE;
        f.backDefendTimer = f.backDefendFrames = f.backDefendHeld = 255;
        f.tapDefendGuard = 255;
        f.tapDefendStage = f.tapDefendTimer = f.tapDefendFrames = 255;
        DeclareAttack(&f.attack, ATTACKF_GUARD_STAND | ATTACKF_GUARD_CROUCH);
    }
    for (int i = 0; i < OBJECT_POOL_SIZE; ++i) {
        BattleObject& o = g_battle.objects[i];
        o.owner = 255;
        o.imageFighter = 255;
        if (i >= LIVE_OBJECTS) continue;
        const uint8_t side = static_cast<uint8_t>(i % 2);
        o.owner = o.imageFighter = side;
        o.action = 2;
        // Each pair of slots shares an x: slots 0 and 1 sit at 1000, slots 2 and 3 at 1290, and
        // the lone slot 98 at 1000 + 49 * 290 = 15210; the two sides' shots in a pair face
        // opposite ways.
        o.x = static_cast<int16_t>(1000 + (i / 2) * 290);
        o.y = static_cast<int16_t>(STAGE_FLOOR - 600);
        o.dir = side == 0 ? 1 : -1;
        o.frameBox = SET_SHOT;
        DeclareAttack(&o.attack, ATTACKF_GUARD_STAND | ATTACKF_GUARD_CROUCH);
    }
    g_frame = g_battle;
}

// Runs the five tests in this fixed order on the same g_battle, so each test sees any change the
// earlier ones made.
void RunContactTests() {
    DetectAttackHits(&g_battle);
    DetectClash(&g_battle);
    DetectLimbHits(&g_battle);
    DetectObjectClash(&g_battle);
    DetectObjectHits(&g_battle);
}

// Uses the same copy and ClobberMemory as BM_ContactTests, so the difference between the two times
// is what the tests alone cost.
void BM_RestoreFrame(benchmark::State& state) {
    PrepareFrame();
    for (auto _ : state) {
        g_battle = g_frame;
        benchmark::ClobberMemory();
    }
    // Pairs with the DxLib_Init in PrepareFrame.
    DxLib_End();
}
BENCHMARK(BM_RestoreFrame);

void BM_ContactTests(benchmark::State& state) {
    PrepareFrame();
    for (auto _ : state) {
        g_battle = g_frame;
        // The effect ring index lies outside g_battle, so the restore does not reset it; zeroing
        // it here makes every iteration start the ring at the same place.
        effectRingIndex = 0;
        RunContactTests();
        benchmark::ClobberMemory();
    }
    DxLib_End();
}
BENCHMARK(BM_ContactTests);

class FigureReporter : public benchmark::ConsoleReporter {
  public:
    // Matches runs by name and keeps the last adjusted real time for each, then hands the runs to
    // the normal console report.
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            const double ns = run.GetAdjustedRealTime();
            if (run.benchmark_name() == "BM_RestoreFrame") g_restoreNs = ns;
            if (run.benchmark_name() == "BM_ContactTests") g_frameNs = ns;
        }
        ConsoleReporter::ReportRuns(runs);
    }
};

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    FigureReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    // Both times are read as nanoseconds: dividing the difference by 1000 gives microseconds, and
    // dividing by 170000 gives the percentage of 17 ms. For example, 34000 ns prints as 34.0 us
    // and 0.20 %.
    std::printf(
        "contact tests, 99 projectiles and both fighters attacking: %.1f us per frame (%.2f %% of 17 ms)\n",
        (g_frameNs - g_restoreNs) / 1000.0, (g_frameNs - g_restoreNs) / 170000.0);
    return 0;
}
