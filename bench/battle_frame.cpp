// One battle frame of the fight pipeline, logic only (no drawing), two test fighters under CPU
// control. Goal: at most 50 microseconds a frame on one core.
#include <benchmark/benchmark.h>

#include <cstdio>

#include "app/game_state.h"
#include "battle/engine.h"
#include "battle/pipeline.h"
#include "support/battle_harness.h"

namespace {

void BM_BattleFrameLogic(benchmark::State& state) {
    harness::Match match;
    match.cpuControlled[0] = match.cpuControlled[1] = 1;
    match.cpuLevel = 2;
    match.seed = 99;
    harness::StartMatch(match);
    harness::RunUntilSubState(BATTLE_FIGHT, 100);
    harness::RunFrames(300);  // past the intro texts
    for (auto _ : state) {
        RunFightPipelineWithoutDrawing(&g_game, &g_battle, 1);
    }
    state.counters["exit"] = harness::ExitStatus();
    harness::EndMatch();
}
BENCHMARK(BM_BattleFrameLogic)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    std::printf("battle frame (logic only): goal at most 50 us a frame on one core\n");
    benchmark::Shutdown();
    return 0;
}
