// One battle frame's drawing on the software renderer: the camera and effect updates, the
// stage, two fighters with shadows, a tint, jitter and afterimages, 50 projectiles, 100 live
// effects and the whole HUD. Pictures have the sizes the asset table gives the stand-in set;
// fighter pictures are half the size they are drawn at, as in the game, so they take the
// renderer's stretching path.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstring>
#include <vector>

#include "app/game_state.h"
#include "app/random.h"
#include "assets/asset_table.h"
#include "battle/battle_record.h"
#include "battle/engine.h"
#include "battle/fighter_api.h"
#include "battle/fighter_data.h"
#include "effect_mix.h"
#include "platform/headless/headless.h"
#include "platform/platform.h"

namespace {

// Counts kept up every frame: DrawBattleFrame respawns effects up to 100, and SetUpObjects makes
// the first 50 pool slots live.
constexpr int LIVE_EFFECTS = 100;
constexpr int LIVE_OBJECTS = 50;
// Kub's objects: flying projectiles (additive, in front) and runners (behind, with shadows).
constexpr int32_t OBJECT_SPRITES[2] = {264, 243};

// A picture with a transparent margin, so the renderer's transparency test runs as it would.
int MakePicture(int width, int height, int shade) {
    Bitmap24 bitmap;
    // Returns -1 for a non-positive size or a failed allocation.
    if (width <= 0 || height <= 0 || !AllocBitmap24(&bitmap, width, height)) {
        return -1;
    }
    // The margin is an eighth of the shorter side: 64 by 48 paints a 52 by 36 block starting at
    // (6, 6), and sides under 8 get no margin.
    const int margin = std::min(width, height) / 8;
    for (int y = margin; y < height - margin; ++y) {
        for (int x = margin; x < width - margin; ++x) {
            unsigned char* p = bitmap.pixels + (y * width + x) * 3;
            p[0] = static_cast<unsigned char>(shade);
            p[1] = static_cast<unsigned char>(255 - shade);
            // The third channel runs from 128 to 191 across each row.
            p[2] = static_cast<unsigned char>(128 + x % 64);
        }
    }
    const int handle = CreateGraphFromBitmap(&bitmap, nullptr, "bench");
    DeleteBitmap24(&bitmap);
    return handle;
}

// One picture per archive entry at the size DescribeImageEntry reports, -1 where it reports none;
// shades cycle through 40 to 239.
void MakeArchivePictures(int archive, int32_t* handles, int count) {
    for (int i = 0; i < count; ++i) {
        ImageEntryInfo info;
        handles[i] =
            DescribeImageEntry(archive, i, &info) ? MakePicture(info.width, info.height, 40 + i % 200) : -1;
    }
}

void SpawnMixedEffect(int i) {
    const int32_t kind = EFFECT_MIX[i % EFFECT_MIX_SIZE];
    // Kinds cycle through EFFECT_MIX and directions alternate; x falls in 6500 to 9999 and y in
    // 5200 to 7499.
    SpawnEffect(kind, static_cast<int8_t>(i % 2 == 0 ? 1 : -1), static_cast<int16_t>(6500 + (i * 137) % 3500),
                static_cast<int16_t>(5200 + (i * 71) % 2300));
}

int LiveEffects() {
    int live = 0;
    for (const EffectSlot& slot : g_battle.effects) {
        live += slot.kind != 0 ? 1 : 0;
    }
    return live;
}

void SetUpFighter(int side, int32_t character, int32_t sprite) {
    Fighter& f = g_battle.fighters[side];
    PlayerSlot& player = g_game.players[side];
    player.character = character;
    f.slot = &player;
    f.opponent = &g_battle.fighters[1 - side];
    f.x = static_cast<int16_t>(side == 0 ? 7400 : 8600);
    f.y = side == 0 ? 7599 : 6900;
    f.facing = static_cast<int8_t>(side == 0 ? 1 : -1);
    f.life = static_cast<uint16_t>(side == 0 ? 7300 : 4100);
    f.lifeBar = static_cast<uint16_t>(side == 0 ? 7300 : 5600);
    f.guardGauge = 6400;
    f.superGauge = static_cast<uint16_t>(side == 0 ? 2450 : 880);
    f.roundsWon = 1;
    f.cameraFocus = 1;
    f.sprite = sprite;
    f.drawPriority = 3;
    f.overlaySprite = -1;
    f.frameBox = 0;
    f.comboCount = static_cast<uint8_t>(side == 0 ? 12 : 0);
    f.comboTimer = 20;
    for (int32_t& h : f.images) {
        h = -1;
    }
    // Only the drawn sprite, the last image and the two object sprites get pictures; every other
    // handle stays -1.
    for (int32_t s = 0; s < FighterImageCounts[character] && s < FIGHTER_MAX_IMAGES; ++s) {
        const SpriteGeometry* g = FighterSpriteGeometry(character, s);
        if (s == sprite || s == FighterImageCounts[character] - 1 || s == OBJECT_SPRITES[0] ||
            s == OBJECT_SPRITES[1]) {
            f.images[s] = MakePicture(g->width, g->height, 60 + 30 * side);
        }
    }
    f.afterimageKind = 1 + side;
    f.afterimageFrames = 255;
    for (AfterimageEntry& entry : f.afterimages) {
        // Every afterimage entry copies the fighter at x minus 300, with its sprite and a kind of
        // 1 plus the side.
        entry = AfterimageEntry{static_cast<int16_t>(f.x - 300), f.y, f.facing, sprite, 1 + side};
    }
    for (int k = 0; k < NOTICE_SLOT_COUNT; ++k) {
        // Notices 0 and 1 are live at age 40; the rest carry id 255.
        f.notices[k].id = k < 2 ? k : 255;
        f.notices[k].age = static_cast<uint8_t>(k < 2 ? 40 : 0);
    }
    f.tintKind = side == 0 ? 1 : 4;
    f.jitter = static_cast<uint8_t>(side == 1 ? 1 : 0);
}

void SetUpObjects() {
    for (int i = 0; i < OBJECT_POOL_SIZE; ++i) {
        BattleObject& o = g_battle.objects[i];
        // Every slot is reset first, so slots from 50 on are left with owner and image fighter
        // 255.
        o = BattleObject{};
        o.owner = 255;
        o.imageFighter = 255;
        if (i >= LIVE_OBJECTS) {
            continue;
        }
        // Every fifth object, 10 of the 50, runs behind with a shadow and blend mode 0; the other
        // 40 fly in front with blend mode 2.
        const bool runner = i % 5 == 0;
        o.owner = 0;
        o.imageFighter = 0;
        o.action = 2;
        o.sprite = OBJECT_SPRITES[runner ? 1 : 0];
        o.layer = static_cast<uint8_t>(runner ? 0 : 1);
        o.shadow = static_cast<uint8_t>(runner ? 1 : 0);
        o.blendMode = runner ? 0 : 2;
        o.blendValue = 128;
        o.scalePercent = 100;
        o.dir = static_cast<int8_t>(i % 2 == 0 ? 1 : -1);
        o.x = static_cast<int16_t>(6000 + (i * 97) % 4500);
        o.y = static_cast<int16_t>(5500 + (i * 53) % 2000);
    }
}

void SetUpBattle() {
    headless::Install();
    DxLib_Init();
    SetDrawScreen(DX_SCREEN_BACK);
    // The clears come after DxLib_Init and before any picture is made, so the handles stored below
    // survive them.
    std::memset(static_cast<void*>(&g_game), 0, sizeof g_game);
    std::memset(static_cast<void*>(&g_battle), 0, sizeof g_battle);
    g_game.framesPerSecond = 60;
    g_game.settings.roundsToWinMinusOne = 1;
    GameSeedRandom(3);
    MakeArchivePictures(ARCHIVE_PRM, g_battle.hudImages, HUD_IMAGE_COUNT);
    MakeArchivePictures(ARCHIVE_EFT, g_battle.effectImages, EFFECT_IMAGE_COUNT);
    int32_t stage[15];
    // Fifteen stage pictures are made; entries 3 and 14 become the stage and its overlay.
    MakeArchivePictures(ARCHIVE_STG, stage, 15);
    g_battle.stageImage = stage[3];
    g_battle.stageOverlayImage = stage[14];
    SetUpFighter(0, ROSTER_KUB, 2);
    SetUpFighter(1, ROSTER_PIM, 3);
    SetUpObjects();
    InitCamera(&g_battle);
    g_battle.roundIntroClock = -1;
    g_battle.roundWinner = WINNER_NONE;
    g_battle.roundEndClock = 0xFFFF;
    ClearEffects(&g_battle);
    for (int i = 0; i < LIVE_EFFECTS; ++i) {
        SpawnMixedEffect(i);
    }
    // The camera runs 30 frames before the first timed one.
    for (int frame = 0; frame < 30; ++frame) {
        UpdateCamera(&g_battle);
    }
}

// The picture and HUD of one fight frame, with the camera and effect updates before them.
void DrawBattleFrame(int frame) {
    g_game.frameCount = frame;
    ClearDrawScreen();
    UpdateCamera(&g_battle);
    TickCutIn(&g_battle);
    UpdateEffects(&g_battle);
    // Tops the effects back up to 100 after UpdateEffects ends some; adding the frame to the index
    // puts new effects at new places.
    for (int i = LiveEffects(); i < LIVE_EFFECTS; ++i) {
        SpawnMixedEffect(frame + i);
    }
    // Holds the fighters' timers in a fixed range every frame: comboTimer goes back to 20, and a
    // notice older than 100 goes back to 40.
    for (Fighter& f : g_battle.fighters) {
        f.tintTimer %= 200;  // keep the pulsing tint running
        f.comboTimer = 20;
        for (NoticeSlot& notice : f.notices) {
            if (notice.age > 100) {
                notice.age = 40;
            }
        }
    }
    // Each call draws over the ones before it, so this order sets what covers what.
    DrawStage(&g_battle);
    DrawSuperDarkening(&g_battle);
    DrawCutIn(&g_battle);
    DrawObjectsBehind(&g_battle);
    DrawAfterimages(&g_battle);
    DrawFighters(&g_game, &g_battle);
    DrawObjectsFront(&g_battle);
    DrawEffects(&g_battle);
    DrawHudGauges(&g_game, &g_battle);
    DrawNotices(&g_battle);
    DrawHudTexts(&g_game, &g_battle);
}

void BM_BattleFrameWithDrawing(benchmark::State& state) {
    SetUpBattle();
    int frame = 0;
    for (auto _ : state) {
        DrawBattleFrame(frame++);
        // DoNotOptimize on the draw buffer keeps the compiler from dropping the drawing as unused.
        benchmark::DoNotOptimize(headless::DrawBuffer());
    }
    state.counters["live_effects"] = LiveEffects();
    // 1 when the run ended with exitStatus at EXIT_FATAL_CHECK.
    state.counters["fatal_check"] = g_game.exitStatus == EXIT_FATAL_CHECK ? 1 : 0;
    DxLib_End();
}
BENCHMARK(BM_BattleFrameWithDrawing)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
