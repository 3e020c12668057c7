// Loading what one battle loads from the stand-in set: two fighters of 374 images (their image
// and voice archives), the HUD and effect archives and sounds, the stage and its overlay. The
// goal is well under one 17 ms frame on one core.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstring>
#include <filesystem>

#include "app/game_state.h"
#include "assets/archive.h"
#include "assets/asset_table.h"
#include "platform/headless/headless.h"
#include "platform/platform.h"

namespace {

// Handle arrays the loads fill; each must hold the count passed with it, such as 374 fighter
// images in 400 slots or 183 effect sounds in 183.
int g_images[2][400];
int g_voices[2][100];
int g_hud[162], g_effects[144], g_effectSounds[183], g_hudSounds[12];

// The side picks both the handle array and the last argument of LoadImageArchive; the image and
// voice counts come from the roster tables for the slot.
void LoadFighter(int side, int slot) {
    ArchivePaths paths;
    GetArchivePaths(RosterArchive(slot), &paths);
    LoadImageArchive(g_images[side], paths.imageBin, paths.imageDat, paths.imagePal, RosterImageCounts[slot],
                     side);
    LoadSoundArchive(g_voices[side], paths.soundBin, paths.soundDat, RosterVoiceCounts[slot]);
}

void LoadBattleImages() {
    LoadImageArchive(g_hud, "dat\\prm.bin", "dat\\prm.dat", "dat\\prm.pal", 162, 0);
    LoadPackGraph("dat\\stg.bin", "dat\\stg.dat", "dat\\stg.pal", 9, 0);
    LoadPackGraph("dat\\stg.bin", "dat\\stg.dat", "dat\\stg.pal", 14, 0);
    LoadImageArchive(g_effects, "dat\\eft.bin", "dat\\eft.dat", "dat\\eft.pal", 144, 0);
}

void LoadBattleSounds() {
    g_hudSounds[0] = LoadPackSoundMem("wav\\prm.bin", "wav\\prm.dat", 0);
    g_hudSounds[1] = LoadPackSoundMem("wav\\prm.bin", "wav\\prm.dat", 1);
    // Takes entries 12, 24 and so on up to 120, one for each c, filling g_hudSounds[2] to
    // g_hudSounds[11].
    for (int c = 0; c < 10; ++c)
        g_hudSounds[2 + c] = LoadPackSoundMem("wav\\prm.bin", "wav\\prm.dat", 2 + 12 * c + 10);
    LoadSoundArchive(g_effectSounds, "wav\\eft.bin", "wav\\eft.dat", 183);
}

// The relative dat and wav paths resolve only once the working folder is the generated set; g_game
// is cleared after the platform starts, so an exitStatus left by an earlier benchmark is not
// carried into this one.
bool EnterGameFolder() {
    const std::string dir = std::string(QUELVAR_BINARY_DIR) + "/game";
    std::error_code ec;
    std::filesystem::current_path(dir, ec);
    if (ec) {
        std::fprintf(stderr, "no stand-in set in %s: build the game_data target\n", dir.c_str());
        return false;
    }
    headless::Install();
    DxLib_Init();
    std::memset(&g_game, 0, sizeof g_game);
    return true;
}

// Releases every loaded picture and sound outside the timed part, so each iteration loads into an
// empty set and the release itself is not counted.
void ReleaseAll(benchmark::State& state) {
    state.PauseTiming();
    InitGraph();
    InitSoundMem();
    state.ResumeTiming();
}

void BM_BattleLoad(benchmark::State& state) {
    if (!EnterGameFolder()) return state.SkipWithError("no stand-in set");
    for (auto _ : state) {
        LoadBattleImages();
        LoadFighter(0, ROSTER_BEX);  // bex, 374 images
        LoadFighter(1, ROSTER_WEP);  // wep, 374 images
        LoadBattleSounds();
        ReleaseAll(state);
    }
    // Checked once, after all iterations, so a failed load in any of them marks the whole run.
    if (g_game.exitStatus != EXIT_RUNNING) state.SkipWithError("an archive failed to load");
}
BENCHMARK(BM_BattleLoad)->Unit(benchmark::kMillisecond);

void BM_FighterImages(benchmark::State& state) {
    if (!EnterGameFolder()) return state.SkipWithError("no stand-in set");
    ArchivePaths paths;
    // Loads the bex archive at a fixed 374 images for side 0, without the roster tables.
    GetArchivePaths(ARCHIVE_BEX, &paths);
    for (auto _ : state) {
        LoadImageArchive(g_images[0], paths.imageBin, paths.imageDat, paths.imagePal, 374, 0);
        ReleaseAll(state);
    }
}
BENCHMARK(BM_FighterImages)->Unit(benchmark::kMillisecond);

void BM_StageImage(benchmark::State& state) {
    if (!EnterGameFolder()) return state.SkipWithError("no stand-in set");
    for (auto _ : state) {
        LoadPackGraph("dat\\stg.bin", "dat\\stg.dat", "dat\\stg.pal", 9, 0);
        ReleaseAll(state);
    }
}
BENCHMARK(BM_StageImage)->Unit(benchmark::kMillisecond);

void BM_BattleSounds(benchmark::State& state) {
    if (!EnterGameFolder()) return state.SkipWithError("no stand-in set");
    for (auto _ : state) {
        LoadBattleSounds();
        LoadSoundArchive(g_voices[0], "wav\\bex.bin", "wav\\bex.dat", 66);
        LoadSoundArchive(g_voices[1], "wav\\wep.bin", "wav\\wep.dat", 13);
        ReleaseAll(state);
    }
}
BENCHMARK(BM_BattleSounds)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
