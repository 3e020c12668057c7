// Command recognition for both fighters in one frame: all 54 recognisers of each side advance
// on a stream of stick motions and button presses. Prints the time per frame.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <vector>

#include "battle/battle_record.h"
#include "battle/engine.h"
#include "support/battle_harness.h"

namespace {

// Quarter and half circles, dashes and circles with presses: rows keep stepping and completing.
constexpr uint8_t STREAM[] = {
    INPUT_DOWN,
    INPUT_DOWN | INPUT_FORWARD,
    INPUT_FORWARD | INPUT_A,
    0,
    INPUT_FORWARD,
    0,
    INPUT_FORWARD,
    INPUT_BACK,
    INPUT_DOWN | INPUT_BACK,
    INPUT_DOWN,
    INPUT_DOWN | INPUT_FORWARD,
    INPUT_FORWARD | INPUT_C,
    INPUT_UP,
    INPUT_FORWARD,
    INPUT_DOWN,
    INPUT_BACK | INPUT_B,
    0,
    INPUT_DOWN,
    0,
    INPUT_DOWN | INPUT_D,
};
constexpr int STREAM_LENGTH = sizeof STREAM;

void BM_ParseCommandsBothSides(benchmark::State& state) {
    static BattleRecord battle;
    for (Fighter& f : battle.fighters) {
        for (CommandRecognizer& r : f.commands) r.stepTimer = 1;
    }
    int frame = 0;
    for (auto _ : state) {
        harness::SetInputMask(&battle.fighters[0], STREAM[frame % STREAM_LENGTH]);
        harness::SetInputMask(&battle.fighters[1], STREAM[(frame + 7) % STREAM_LENGTH]);
        ParseCommands(&battle, &battle.fighters[0]);
        ParseCommands(&battle, &battle.fighters[1]);
        benchmark::DoNotOptimize(battle.fighters[0].commands[6].ready);
        benchmark::DoNotOptimize(battle.fighters[1].commands[6].ready);
        ++frame;
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_ParseCommandsBothSides);

}  // namespace

// The console report, plus one line with the figure per frame.
class FigureReporter : public benchmark::ConsoleReporter {
  public:
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            if (run.iterations > 0 && run.run_type == Run::RT_Iteration) {
                nanosPerFrame_ = run.GetAdjustedCPUTime() * NanosPerUnit(run.time_unit);
            }
        }
    }
    double nanosPerFrame() const { return nanosPerFrame_; }

  private:
    static double NanosPerUnit(benchmark::TimeUnit unit) {
        switch (unit) {
            case benchmark::kSecond:
                return 1e9;
            case benchmark::kMillisecond:
                return 1e6;
            case benchmark::kMicrosecond:
                return 1e3;
            default:
                return 1.0;
        }
    }
    double nanosPerFrame_ = 0;
};

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    FigureReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    std::printf("ParseCommands for both fighters (2 x %d recognisers): %.0f ns a frame\n", COMMAND_COUNT,
                reporter.nanosPerFrame());
    return 0;
}
