// The boot screen. It does not fade and takes no input.
#include "scenes/boot.h"

#include <cstdlib>

#include "app/game_state.h"
#include "app/random.h"
#include "app/wrappers.h"
#include "assets/archive.h"
#include "battle/replay_file.h"
#include "platform/platform.h"
#include "scenes/scenes.h"

SpeedCounts g_speedCounts;

namespace {

constexpr int32_t MEASURE_MS = 100;
constexpr int TEXT_NUMBER_X = 280;
constexpr int ROW_CALCULATION = 0;
constexpr int ROW_GRAPHIC = 16;
constexpr int ROW_PICTURE = 32;
constexpr int ROW_TITLE = 64;

int LoadTitlePicture() {
    return LoadPackGraph("dat\\tit.bin", "dat\\tit.dat", "dat\\tit.pal", 0, 0);
}

// Measured as the absolute difference from the start, taken on the wrapping 32-bit clock.
bool StillMeasuring(uint32_t start) {
    const int64_t elapsed = static_cast<int32_t>(timeGetTime() - start);
    return std::llabs(elapsed) < MEASURE_MS;
}

void DrawBlackScreen() {
    DrawBoxInclusive(0, 0, 639, 479, GetColor(0, 0, 0), 1);
}

void DrawFigure(int row, const char* caption, int32_t value) {
    const unsigned int white = GetColor(255, 255, 255);
    DrawString(0, row, caption, white);
    DrawNumberToI(TEXT_NUMBER_X, row, value, 10, white);
}

void DrawCalculationLine(int32_t value) {
    DrawFigure(ROW_CALCULATION, "Calculation Specification /", value);
}

void DrawGraphicLine(int32_t value) {
    DrawFigure(ROW_GRAPHIC, "Graphic Specification     /", value);
}

// One frame of a count-up in subCounter: a tenth of the total per frame, and at least 1 so
// that totals below 10 still arrive. Moves to the next step once the total shows; returns
// the value to show.
int32_t CountUpShown(GameState* game, int32_t total) {
    const int32_t step = total / 10 > 0 ? total / 10 : 1;
    const int32_t shown = total - game->subCounter > step ? game->subCounter + step : total;
    game->subCounter = shown;
    if (shown == total) {
        game->subState += 1;
        game->subCounter = 0;
    }
    return shown;
}

}  // namespace

void MeasureSpeed(GameState* game) {
    SpeedCounts& counts = g_speedCounts;
    counts = {};

    uint32_t start = timeGetTime();
    while (StillMeasuring(start)) {
        GameRandom();
        counts.randCalls += 1;
    }

    start = timeGetTime();
    while (StillMeasuring(start)) {
        DrawBlackScreen();
        counts.boxFills += 1;
    }

    const int picture = LoadTitlePicture();
    start = timeGetTime();
    while (StillMeasuring(start)) {
        SetBlend(1, 128);
        SetBright(0, 0, 0);
        DrawImageQuad(0, 0, 639, 0, 639, 479, 0, 479, picture, 0);
        SetBlend(0, 255);
        SetBright(255, 255, 255);
        counts.imageDraws += 1;
    }

    DrawBlackScreen();
    game->subState += 1;
    game->subCounter = 0;
}

void ShowCalculationSpec(GameState* game) {
    DrawCalculationLine(CountUpShown(game, g_speedCounts.randCalls));
}

void ShowGraphicSpec(GameState* game) {
    DrawCalculationLine(g_speedCounts.randCalls);
    DrawGraphicLine(CountUpShown(game, g_speedCounts.boxFills));
}

void ShowSpecSummary(GameState* game) {
    DrawCalculationLine(g_speedCounts.randCalls);
    DrawGraphicLine(g_speedCounts.boxFills);
    DrawFigure(ROW_PICTURE, "Picture Specification     /", g_speedCounts.imageDraws);
    DrawString(0, ROW_TITLE, "Quelvar", GetColor(255, 255, 255));
    game->subCounter += 1;
    if (game->subCounter >= BOOT_SUMMARY_FRAMES) {
        ChangeScene(game, SCENE_TITLE, 1);
    }
}

void BootScene(GameState* game) {
    switch (game->subState) {
        case BOOT_LOAD_SETTINGS:
            LoadSettingsFile(game);
            // Told before the play, not after it: what this run will not be able to keep.
            if (game->exitStatus == EXIT_RUNNING) {
                TellIfSettingsCannotBeSaved(game);
                TellIfExitLogCannotBeWritten();
                TellIfRecordingsCannotBeSaved();
            }
            break;
        case BOOT_MEASURE_SPEED:
            MeasureSpeed(game);
            break;
        case BOOT_SHOW_CALCULATION:
            ShowCalculationSpec(game);
            break;
        case BOOT_SHOW_GRAPHIC:
            ShowGraphicSpec(game);
            break;
        case BOOT_SHOW_SUMMARY:
            ShowSpecSummary(game);
            break;
        default:
            FatalCheck(1);
            break;
    }
}
