// The program's frame: start-up, the paced frame loop, the scene switch and the fade.
#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <ctime>

#include "app/game_state.h"
#include "app/random.h"
#include "app/wrappers.h"
#include "platform/platform.h"

GameState g_game;

namespace {
FailedCheckSite g_lastFailedCheck = {};
constexpr uint32_t FRAME_MIN_MS = 17;     // a frame lasts more than 16 ms
constexpr uint32_t FPS_SAMPLE_MS = 1020;  // the frame-rate window lasts more than 1019 ms
constexpr int32_t FADE_LEVEL_BLACK = 25;
constexpr int FADE_ALPHA_STEP = 10;
}  // namespace

int WinMain() {
    GameInit(&g_game);
    GameMainLoop(&g_game);
    GameShutdown(&g_game);
    return 0;
}

int ProcessExitCode(int32_t exitStatus) {
    if (exitStatus == EXIT_FORCED || exitStatus == EXIT_NORMAL) return 0;
    // A run never ends while still running; were it to, it did not end well either.
    return exitStatus >= EXIT_INIT_FAILED && exitStatus <= EXIT_FATAL_CHECK ? exitStatus : 1;
}

void GameInit(GameState* game) {
    game->exitStatus = EXIT_RUNNING;
    SetOutApplicationLogValidFlag(0);
    ChangeWindowMode(0);
    SetGraphMode(640, 480, 16, -1);
    SetMainWindowText("Quelvar");
    const bool platformUp = DxLib_Init() != -1;
    if (!platformUp) {
        game->exitStatus = EXIT_INIT_FAILED;
    }
    // Without a platform no frame runs, so only the records are set up below.
    if (platformUp) {
        SetAlwaysRunFlag(1);
        SetDrawArea(0, 0, 799, 599);
        SetDrawMode(0);
    }
    GameSeedRandom(static_cast<uint32_t>(time(nullptr)));
    game->frameCount = 0;
    game->framesPerSecond = 0;
    game->fpsFrameMark = 0;
    game->fpsTimeMark = 0;
    game->lastFrameTime = platformUp ? static_cast<int32_t>(timeGetTime()) : 0;
    game->musicEnabled = 1;
    game->soundEnabled = 1;
    if (platformUp) {
        ChangeScene(game, SCENE_BOOT, 1);
    } else {
        game->sceneId = SCENE_BOOT;
        game->subState = 0;
        game->subCounter = 0;
    }
}

void RunOneFrame(GameState* game) {
    if (CheckHitKey(DIK_ESCAPE) == 1) {
        game->exitStatus = EXIT_FORCED;
    }
    game->frameCount += 1;
    PollFunctionKeys(game);
    if (ProcessMessage() == -1) {
        game->exitStatus = EXIT_SYSTEM_ERROR;
    }
    SetDrawScreen(DX_SCREEN_BACK);
    ClearDrawScreen();
    PollPads(game);

    if (SceneFunction scene = SceneFunctionFor(game->sceneId)) {
        scene(game);
    }

    DrawFadeOverlay(game);
    ScreenFlip();

    // A slow frame is not made up for: the next deadline counts from the end of this wait.
    WaitUntilTime(static_cast<uint32_t>(game->lastFrameTime) + FRAME_MIN_MS);
    game->lastFrameTime = static_cast<int32_t>(timeGetTime());

    if (timeGetTime() - static_cast<uint32_t>(game->fpsTimeMark) >= FPS_SAMPLE_MS) {
        game->framesPerSecond = game->frameCount - game->fpsFrameMark;
        game->fpsFrameMark = game->frameCount;
        game->fpsTimeMark = static_cast<int32_t>(timeGetTime());
    }
}

void GameMainLoop(GameState* game) {
    while (game->exitStatus == EXIT_RUNNING) {
        RunOneFrame(game);
    }
}

void ChangeScene(GameState* game, int32_t sceneId, int32_t stopMusic) {
    // Ids 1 and 2 and anything past the table name no scene: such a frame would stay black forever.
    FatalCheck(sceneId < SCENE_BOOT || sceneId >= SCENE_ID_COUNT ||
               (sceneId > SCENE_BOOT && sceneId < SCENE_TITLE));
    game->subState = 0;
    game->subCounter = 0;
    game->sceneId = sceneId;
    InitGraph();
    InitSoundMem();
    if (stopMusic == 1) {
        StopMusic();
    }
}

void FatalCheckFailed(const char* check, const char* function, const char* file, int line) {
    g_game.exitStatus = EXIT_FATAL_CHECK;
    g_lastFailedCheck = {function, file, line};
    // A bare FatalCheck(1) says nothing by its text; where it stands does.
    if (std::strcmp(check, "1") == 0) {
        std::fprintf(stderr, "check failed in %s (%s:%d)\n", function, file, line);
    } else {
        std::fprintf(stderr, "check failed in %s (%s:%d): %s\n", function, file, line, check);
    }
}

namespace {
void FailWithLine(const char* prefix, const char* format, va_list args) {
    g_game.exitStatus = EXIT_FATAL_CHECK;
    g_lastFailedCheck = {};
    char what[1024];
    std::vsnprintf(what, sizeof what, format, args);
    std::fprintf(stderr, "%s%s\n", prefix, what);
}
}  // namespace

void FatalCheckBecause(int condition, const char* format, ...) {
    if (condition == 0) return;
    va_list args;
    va_start(args, format);
    FailWithLine("check failed: ", format, args);
    va_end(args);
}

void FatalCheckTellPlayer(int condition, const char* format, ...) {
    if (condition == 0) return;
    va_list args;
    va_start(args, format);
    FailWithLine("quelvar: ", format, args);
    va_end(args);
}

FailedCheckSite LastFailedCheckSite() {
    return g_lastFailedCheck;
}

void DrawFadeOverlay(GameState* game) {
    if (game->fadeLevel < 0) {
        FatalCheck(1);
        game->fadeLevel = 0;
    }
    if (game->fadeLevel > FADE_LEVEL_BLACK) {
        FatalCheck(1);
        game->fadeLevel = FADE_LEVEL_BLACK;
    }
    const unsigned int black = GetColor(0, 0, 0);
    if (game->fadeLevel == FADE_LEVEL_BLACK) {
        DrawBoxInclusive(0, 0, 639, 479, black, 1);
    } else if (game->fadeLevel > 0) {
        SetBlend(1, game->fadeLevel * FADE_ALPHA_STEP);
        DrawBoxInclusive(0, 0, 639, 479, black, 1);
        SetBlend(0, 255);
    }
}
