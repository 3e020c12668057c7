// Battle frames at the fullest moments the roster itself reaches, on one core, on the stand-in
// set. Each moment is a seeded match run to the frame that leaves the most live objects (or
// effects) and saved there; every iteration puts the saved state back and runs that same frame.
// Forced moments have no pad input: the fighters' own post-command hook, wrapped, requests the
// moment's actions where a command would, with the gauge full.
//   rings:   yol against yol, both starting the ring (111) on the same frame: the fullest object
//            pool of any pair, every live shot of one side tested for a clash with the other's.
//   hold:    wep's super (113) caught yol: the hold's backdrop, its falling streaks and the
//            twelve orbiters.
//   effects: wep against wox, computer against computer, at the frame with the fullest effect
//            ring any pair reached in a round robin over seeds and levels.
//   kub_supers, zor_supers, yol_supers: the mirror match with both sides starting the super on
//            the same frame, at its slowest drawn frame (cut-ins, darkened stage, screen-wide
//            effects): the heaviest drawing real play makes.
// BM_HeavyFrameLogic runs the fight pipeline without drawing (goal at most 50 us);
// BM_HeavyFrameDrawn runs the main loop's frame, logic and drawing (goal at most 1 ms).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>

#include "app/game_state.h"
#include "app/random.h"
#include "battle/dispatch.h"
#include "battle/fighter_api.h"
#include "battle/pipeline.h"
#include "support/battle_harness.h"

namespace {

constexpr uint16_t FULL_GAUGE = 9000;

struct Moment {
    int32_t character[2];
    int32_t action[2];  // what each side is made to start on the search's first frame (0: nothing)
    int searchFrames;   // frames from then on in which the fullest frame is sought
    bool effectsFirst;  // fullest: the most live effects (then objects); else objects, then effects
    // A match of two computer players at level 2 searched from this frame since its start;
    // 0: sides without input (wep excepted) searched from 300 frames into the fight.
    int computerFrom = 0;
    uint32_t seed = 7;
    int32_t stage = 3;
    bool slowestDrawn = false;  // the frame that took longest to run and draw, not the fullest
};

constexpr Moment RINGS = {{ROSTER_YOL, ROSTER_YOL}, {ACT_SPECIAL3_GAUGE, ACT_SPECIAL3_GAUGE}, 200, false};
constexpr Moment HOLD = {{ROSTER_YOL, ROSTER_WEP}, {0, ACT_SUPER}, 700, false};
// The round robin's fullest effect ring: this match's 2964th frame leaves 95 effects.
constexpr Moment EFFECTS = {{ROSTER_WEP, ROSTER_WOX}, {0, 0}, 40, true, 2944, 7921, 0};
constexpr Moment KUB_SUPERS = {{ROSTER_KUB, ROSTER_KUB}, {ACT_SUPER, ACT_SUPER}, 400, false, 0, 7, 3, true};
constexpr Moment ZOR_SUPERS = {{ROSTER_ZOR, ROSTER_ZOR}, {ACT_SUPER, ACT_SUPER}, 400, false, 0, 7, 3, true};
constexpr Moment YOL_SUPERS = {{ROSTER_YOL, ROSTER_YOL}, {ACT_SUPER, ACT_SUPER}, 400, false, 0, 7, 3, true};

// The requests still to be made, by side, and the hook groups that make them.
int32_t g_forced[2];
HookGroup g_hooks[2];
PostCommandHookFn g_postCommand[2];

template <int Group>
void ForcingPostCommand(BattleRecord* battle, Fighter* fighter) {
    if (g_postCommand[Group] != nullptr) g_postCommand[Group](battle, fighter);
    // Started on the floor, as the moments are meant; the computer's wep may be in a jump.
    int32_t& forced = g_forced[fighter->slot->playerIndex];
    if (forced != 0 && fighter->y == STAGE_FLOOR && fighter->airborne == 0) {
        RequestAction(forced, fighter);
        forced = 0;
    }
}

// Wraps the post-command hook of each of the moment's characters (once for a mirror match).
void InstallForcing(const Moment& moment) {
    for (int group = 0; group < 2; ++group) {
        if (group == 1 && moment.character[1] == moment.character[0]) break;
        g_hooks[group] = *HookGroupFor(moment.character[group]);
        g_postCommand[group] = g_hooks[group].postCommand;
        g_hooks[group].postCommand = group == 0 ? ForcingPostCommand<0> : ForcingPostCommand<1>;
        SetTestHookGroup(moment.character[group], &g_hooks[group]);
    }
}

void RemoveForcing(const Moment& moment) {
    SetTestHookGroup(moment.character[0], nullptr);
    SetTestHookGroup(moment.character[1], nullptr);
}

// Everything a battle frame reads and writes outside the platform.
struct SavedState {
    GameState game;
    BattleRecord battle;
    uint32_t random = 0;
    uint8_t ringIndex = 0;
    uint8_t channel = 0;

    void Save() {
        game = g_game;
        battle = g_battle;
        random = GameRandomState();
        ringIndex = effectRingIndex;
        channel = soundChannel;
    }
    void Restore() const {
        g_game = game;
        g_battle = battle;
        GameSetRandomState(random);
        effectRingIndex = ringIndex;
        soundChannel = channel;
    }
};

int LiveObjects() {
    int live = 0;
    for (const BattleObject& o : g_battle.objects) live += o.action != 0 ? 1 : 0;
    return live;
}

int LiveEffects() {
    int live = 0;
    for (const EffectSlot& e : g_battle.effects) live += e.kind != 0 ? 1 : 0;
    return live;
}

// Starts the moment's match, forces its requests and leaves `fullest` holding the state just
// before its fullest frame. False when the match left the fight.
bool FindFullestFrame(const Moment& moment, SavedState* fullest, int* fullestAt) {
    harness::Match match;
    match.character[0] = moment.character[0];
    match.character[1] = moment.character[1];
    match.colour[1] = moment.character[0] == moment.character[1] ? 1 : 0;
    match.testFighter[0] = match.testFighter[1] = false;
    // Wep fights only under the computer's control.
    for (int side = 0; side < 2; ++side) {
        match.cpuControlled[side] = moment.computerFrom > 0 || moment.character[side] == ROSTER_WEP ? 1 : 0;
    }
    match.cpuLevel = 2;
    match.stageId = moment.stage;
    match.seed = moment.seed;
    match.dataDir = harness::GameDataDir();
    InstallForcing(moment);
    harness::StartMatch(match);
    if (moment.computerFrom > 0) {
        harness::RunFrames(moment.computerFrom);
    } else {
        harness::RunUntilSubState(BATTLE_FIGHT, 400);
        harness::RunFrames(300);  // past the intro texts
    }
    auto candidate = std::make_unique<SavedState>();
    int64_t most = -1;
    for (int frame = 0; frame < moment.searchFrames; ++frame) {
        if (frame == 0 && moment.computerFrom == 0) {
            for (Fighter& f : g_battle.fighters) f.superGauge = FULL_GAUGE;
            g_forced[0] = moment.action[0];
            g_forced[1] = moment.action[1];
        }
        candidate->Save();
        // A frame's time is the least of three runs of it, so one preemption picks no frame.
        int64_t took = INT64_MAX;
        const int32_t forced[2] = {g_forced[0], g_forced[1]};
        for (int run = 0; run < (moment.slowestDrawn ? 3 : 1); ++run) {
            if (run > 0) {
                candidate->Restore();
                g_forced[0] = forced[0];
                g_forced[1] = forced[1];
            }
            const auto start = std::chrono::steady_clock::now();
            if (harness::RunFrames(1) != 1 || harness::SubState() != BATTLE_FIGHT) {
                return false;
            }
            took = std::min<int64_t>(took, std::chrono::duration_cast<std::chrono::nanoseconds>(
                                               std::chrono::steady_clock::now() - start)
                                               .count());
        }
        const int64_t objects = LiveObjects();
        const int64_t effects = LiveEffects();
        const int64_t fullness = moment.slowestDrawn   ? took
                                 : moment.effectsFirst ? effects * 1000 + objects
                                                       : objects * 1000 + effects;
        if (fullness > most) {
            most = fullness;
            *fullest = *candidate;
            *fullestAt = frame;
        }
    }
    return true;
}

// Sets the moment up; the state to run again and the counts its frame leaves, or an error.
struct Prepared {
    std::unique_ptr<SavedState> state = std::make_unique<SavedState>();
    int objects = 0;
    int effects = 0;
    int frame = 0;  // of the search: runs of the same moment compare only when it agrees
    bool repeatable = false;
};

bool Prepare(const Moment& moment, benchmark::State& bench, Prepared* prepared) {
    if (harness::GameDataDir().empty()) {
        bench.SkipWithError("the stand-in asset set has not been generated (target game_data)");
        return false;
    }
    if (!FindFullestFrame(moment, prepared->state.get(), &prepared->frame)) {
        bench.SkipWithError("the match left the fight before the moment was reached");
        harness::EndMatch();
        RemoveForcing(moment);
        return false;
    }
    prepared->state->Restore();
    harness::RunFrames(1);
    const uint64_t first = harness::StateHash();
    prepared->objects = LiveObjects();
    prepared->effects = LiveEffects();
    prepared->state->Restore();
    harness::RunFrames(1);
    prepared->repeatable = harness::StateHash() == first;
    return true;
}

void Report(benchmark::State& bench, const Prepared& prepared) {
    bench.counters["frame"] = prepared.frame;
    bench.counters["objects"] = prepared.objects;
    bench.counters["effects"] = prepared.effects;
    bench.counters["act1"] = prepared.state->battle.fighters[0].action.current;
    bench.counters["act2"] = prepared.state->battle.fighters[1].action.current;
    bench.counters["repeatable"] = prepared.repeatable ? 1 : 0;
    bench.counters["exit"] = harness::ExitStatus();
}

// Out of line, so a profiler can pick out the measured frames from the set-up's.
__attribute__((noinline)) void RunHeavyLogic() {
    RunFightPipelineWithoutDrawing(&g_game, &g_battle, 1);
}
__attribute__((noinline)) void RunHeavyFrame() {
    harness::RunFrames(1);
}

void RunMoment(benchmark::State& bench, const Moment& moment, void (*runFrame)()) {
    Prepared prepared;
    if (!Prepare(moment, bench, &prepared)) return;
    for (auto _ : bench) {
        bench.PauseTiming();
        prepared.state->Restore();
        bench.ResumeTiming();
        runFrame();
    }
    Report(bench, prepared);
    harness::EndMatch();
    RemoveForcing(moment);
}

void BM_HeavyFrameLogic(benchmark::State& bench, const Moment& moment) {
    RunMoment(bench, moment, RunHeavyLogic);
}
void BM_HeavyFrameDrawn(benchmark::State& bench, const Moment& moment) {
    RunMoment(bench, moment, RunHeavyFrame);
}

BENCHMARK_CAPTURE(BM_HeavyFrameLogic, rings, RINGS)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_HeavyFrameLogic, hold, HOLD)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_HeavyFrameLogic, effects, EFFECTS)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_HeavyFrameDrawn, rings, RINGS)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_HeavyFrameDrawn, hold, HOLD)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_HeavyFrameDrawn, effects, EFFECTS)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_HeavyFrameDrawn, kub_supers, KUB_SUPERS)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_HeavyFrameDrawn, zor_supers, ZOR_SUPERS)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_HeavyFrameDrawn, yol_supers, YOL_SUPERS)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    std::printf("heaviest moments: logic goal at most 50 us, drawn frame at most 1 ms, on one core\n");
    benchmark::Shutdown();
    return 0;
}
