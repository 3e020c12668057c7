// Fixture of the frame tests: a temporary folder, a fresh headless platform and a cleared
// game record with the default settings.
#pragma once

#include <gtest/gtest.h>

#include <cstring>
#include <memory>

#include "app/game_state.h"
#include "app/random.h"
#include "platform/headless/headless.h"
#include "platform/platform.h"
#include "tests/support/temp_folder.h"

class AppTest : public ::testing::Test {
  protected:
    void SetUp() override {
        folder_ = std::make_unique<TempFolder>();
        headless::Install();
        std::memset(&g_game, 0, sizeof g_game);
        g_game.musicEnabled = 1;
        g_game.soundEnabled = 1;
        SetDefaultSettings(&g_game);
        GameSeedRandom(1);
    }
    void TearDown() override {
        headless::SetFrameHook(nullptr);
        folder_.reset();
    }

    // The platform started and a black back buffer selected, as in every frame.
    static void StartPlatform() {
        ASSERT_EQ(DxLib_Init(), 0);
        SetDrawScreen(DX_SCREEN_BACK);
        ClearDrawScreen();
    }

    // Id 1 names no scene, so frames run with only the frame itself acting.
    static void EnterEmptyScene() { g_game.sceneId = 1; }

    std::unique_ptr<TempFolder> folder_;
};
