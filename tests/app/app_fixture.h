// Fixture of the frame tests: a temporary folder, a fresh headless platform, a cleared game
// record with the default settings and the battle record a fresh process starts with.
#pragma once

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <vector>

#include "app/game_state.h"
#include "app/random.h"
#include "battle/battle_record.h"
#include "platform/headless/headless.h"
#include "platform/platform.h"
#include "tests/support/temp_folder.h"

class AppTest : public ::testing::Test {
  protected:
    void SetUp() override {
        folder_ = std::make_unique<TempFolder>();
        headless::Install();
        std::memset(&g_game, 0, sizeof g_game);
        g_battle = BattleRecord{};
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

    // A sound handle of one second of 8-bit mono silence at 22,050 Hz.
    static int MakeSilentSound(const char* name) {
        static const std::vector<unsigned char> samples(22050, 128);
        WaveFormat format;
        format.formatTag = 1;
        format.channels = 1;
        format.samplesPerSec = 22050;
        format.avgBytesPerSec = 22050;
        format.blockAlign = 1;
        format.bitsPerSample = 8;
        return CreateSoundFromPCM(&format, samples.data(), samples.size(), name);
    }

    // Id 1 names no scene, so frames run with only the frame itself acting.
    static void EnterEmptyScene() { g_game.sceneId = 1; }

    std::unique_ptr<TempFolder> folder_;
};
