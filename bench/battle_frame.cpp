// Battle frames on one core. BM_BattleFrameLogic: the fight pipeline's logic alone (no drawing),
// two test fighters under CPU control; goal at most 5 us a frame. BM_BattleFrameWorstCase: the
// fullest frame the pools allow, drawn and stepped through the main loop's frame on the stand-in
// set: pim against pim under CPU control, 99 live objects, 200 live effects, afterimages, a tint,
// a cut-in over the darkened stage and the HUD; goal at most 1 ms a frame.
#include <benchmark/benchmark.h>

#include <cstdio>

#include "app/game_state.h"
#include "battle/dispatch.h"
#include "battle/engine.h"
#include "battle/fighter_api.h"
#include "battle/pipeline.h"
#include "effect_mix.h"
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

constexpr int32_t PIM_FIRST_OBJECT_KIND = 43;
constexpr int32_t PIM_OBJECT_KINDS = 7;
constexpr int LIVE_OBJECTS = OBJECT_POOL_SIZE - 1;
constexpr int EFFECT_LOOP_AGE = 20;  // below every mixed kind's life, so none ends mid-frame

HookGroup g_pimHooks;
ObjectScriptFn g_pimObjectScript = nullptr;

// Pim's object script, looped so that no object ends: every fifth object runs on the floor
// behind the fighters with a shadow, plainly drawn, the others flash in front.
void LoopingObjectScript(BattleRecord* battle, Fighter* owner, BattleObject* object) {
    const int32_t kind = object->action;
    g_pimObjectScript(battle, owner, object);
    if (object->action == 1) {
        object->action = kind;
        object->locals[0] = object->locals[1] = 0;
    }
    if ((object - battle->objects) % 5 == 0) {
        object->layer = 0;
        object->shadow = 1;
        object->blendMode = 0;
    }
}

// Fills the object pool up to 99 live objects, spread over the fighters' part of the stage.
void FillObjects() {
    const int mid = (g_battle.fighters[0].x + g_battle.fighters[1].x) / 2;
    for (int i = 0; i < LIVE_OBJECTS; ++i) {
        if (g_battle.objects[i].action != 0) {
            continue;
        }
        Fighter* owner = &g_battle.fighters[i % 2];
        const bool runner = i % 5 == 0;
        const int x = mid - 3000 + (i * 613) % 6000;
        const int y = runner ? STAGE_FLOOR : 5000 + (i * 271) % 2500;
        SpawnObject(owner, PIM_FIRST_OBJECT_KIND + i % PIM_OBJECT_KINDS, owner->objectFreeze > 0 ? 1 : 0, 0,
                    0, static_cast<int16_t>(x), static_cast<int16_t>(y),
                    static_cast<int8_t>(i % 2 == 0 ? 1 : -1), static_cast<uint8_t>(i % 2));
    }
}

// Keeps all 200 effect slots live through the coming frame, near the fighters.
void FillEffects(int frame) {
    const int mid = (g_battle.fighters[0].x + g_battle.fighters[1].x) / 2;
    for (int i = 0; i < EFFECT_RING_SIZE; ++i) {
        EffectSlot& slot = g_battle.effects[i];
        if (slot.kind != 0 && slot.age < EFFECT_LOOP_AGE) {
            continue;
        }
        const int n = i + frame;
        slot = EffectSlot{};
        slot.kind = EFFECT_MIX[i % EFFECT_MIX_SIZE];
        slot.dir = static_cast<int8_t>(n % 2 == 0 ? 1 : -1);
        slot.x = static_cast<int16_t>(mid - 2500 + (n * 137) % 5000);
        slot.y = static_cast<int16_t>(5200 + (n * 71) % 2300);
        slot.age = static_cast<int16_t>(i % EFFECT_LOOP_AGE);
    }
}

// What the fight itself does not keep up: both fighters alive, trailed and one tinted, a cut-in.
void KeepFrameFull() {
    for (Fighter& f : g_battle.fighters) {
        if (f.life < 5000) {
            f.life = 10000;
        }
        if (f.afterimageKind == 0) {
            SetAfterimage(&f, 1, 255);
        }
    }
    g_battle.fighters[1].tintKind = 4;
    g_battle.fighters[1].tintTimer = 3;
    g_battle.fighters[0].cutInKind = ROSTER_PIM + 2;
    g_battle.fighters[0].cutInTimer = 20;
}

// Out of line, so a profiler can pick out the measured frames from the set-up's.
__attribute__((noinline)) void RunWorstCaseFrame() {
    harness::RunFrames(1);
}

void BM_BattleFrameWorstCase(benchmark::State& state) {
    const std::string data = harness::GameDataDir();
    if (data.empty()) {
        state.SkipWithError("the stand-in asset set has not been generated (target game_data)");
        return;
    }
    g_pimHooks = *HookGroupFor(ROSTER_PIM);
    g_pimObjectScript = g_pimHooks.objectScript;
    g_pimHooks.objectScript = LoopingObjectScript;
    SetTestHookGroup(ROSTER_PIM, &g_pimHooks);
    harness::Match match;
    match.character[0] = match.character[1] = ROSTER_PIM;
    match.testFighter[0] = match.testFighter[1] = false;
    match.cpuControlled[0] = match.cpuControlled[1] = 1;
    match.cpuLevel = 2;
    match.stageId = 3;
    match.seed = 7;
    match.dataDir = data;
    harness::StartMatch(match);
    harness::RunUntilSubState(BATTLE_FIGHT, 100);
    harness::RunFrames(300);  // past the intro texts
    int frame = 0;
    int objects = 0, effects = 0;
    for (auto _ : state) {
        state.PauseTiming();
        KeepFrameFull();
        FillObjects();
        FillEffects(frame++);
        state.ResumeTiming();
        RunWorstCaseFrame();
    }
    for (const BattleObject& o : g_battle.objects) objects += o.action != 0 ? 1 : 0;
    for (const EffectSlot& e : g_battle.effects) effects += e.kind != 0 ? 1 : 0;
    state.counters["objects"] = objects;
    state.counters["effects"] = effects;
    state.counters["exit"] = harness::ExitStatus();
    state.counters["fight"] = harness::SubState() == BATTLE_FIGHT ? 1 : 0;
    harness::EndMatch();
    SetTestHookGroup(ROSTER_PIM, nullptr);
}
BENCHMARK(BM_BattleFrameWorstCase)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    std::printf(
        "battle frame: logic goal at most 5 us, worst case drawn and stepped at most 1 ms, on one core\n");
    benchmark::Shutdown();
    return 0;
}
