// The boot screen: reads the settings, measures the machine, shows the figures and the title.
#pragma once

#include <cstdint>

struct GameState;

// Work done in 100 ms by each of three kinds of work.
struct SpeedCounts {
    int32_t randCalls;   // calls of the random generator
    int32_t imageDraws;  // full-screen picture draws at alpha 128, brightness 0
    int32_t boxFills;    // full-screen black box fills
};
extern SpeedCounts g_speedCounts;

enum BootStep : int32_t {
    BOOT_LOAD_SETTINGS = 0,
    BOOT_MEASURE_SPEED = 1,
    BOOT_SHOW_CALCULATION = 2,
    BOOT_SHOW_GRAPHIC = 3,
    BOOT_SHOW_SUMMARY = 4,
};
constexpr int BOOT_SUMMARY_FRAMES = 120;

void BootScene(GameState* game);
void MeasureSpeed(GameState* game);
void ShowCalculationSpec(GameState* game);
void ShowGraphicSpec(GameState* game);
void ShowSpecSummary(GameState* game);
