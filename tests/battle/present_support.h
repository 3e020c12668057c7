// Set-up shared by the tests of the battle's sounds, camera, effects and drawing: a headless
// platform, zeroed records with linked sides, and small made-up pictures and sounds.
#pragma once

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "app/game_state.h"
#include "battle/battle_record.h"
#include "platform/headless/headless.h"
#include "platform/platform.h"

namespace present_test {

// A picture of one colour, or of two halves (left, right) to tell mirroring apart.
inline int MakeImage(int width, int height, unsigned r, unsigned g, unsigned b, unsigned r2, unsigned g2,
                     unsigned b2) {
    Bitmap24 bitmap;
    if (!AllocBitmap24(&bitmap, width, height)) {
        return -1;
    }
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            unsigned char* p = bitmap.pixels + (y * width + x) * 3;
            const bool left = x < width / 2;
            p[0] = static_cast<unsigned char>(left ? b : b2);
            p[1] = static_cast<unsigned char>(left ? g : g2);
            p[2] = static_cast<unsigned char>(left ? r : r2);
        }
    }
    const int handle = CreateGraphFromBitmap(&bitmap, nullptr, "test");
    DeleteBitmap24(&bitmap);
    return handle;
}

inline int MakeImage(int width, int height, unsigned r, unsigned g, unsigned b) {
    return MakeImage(width, height, r, g, b, r, g, b);
}

// A sound of the given length in milliseconds (8-bit mono at 8000 Hz).
inline int MakeSound(int lengthMs, const char* name = "test") {
    WaveFormat format;
    format.formatTag = 1;
    format.channels = 1;
    format.samplesPerSec = 8000;
    format.avgBytesPerSec = 8000;
    format.blockAlign = 1;
    format.bitsPerSample = 8;
    std::vector<unsigned char> samples(static_cast<size_t>(lengthMs) * 8, 128);
    return CreateSoundFromPCM(&format, samples.data(), samples.size(), name);
}

inline int CountAudio(headless::AudioEvent::Kind kind, int handle = -2) {
    int count = 0;
    for (const headless::AudioEvent& event : headless::AudioLog()) {
        if (event.kind == kind && (handle == -2 || event.handle == handle)) {
            ++count;
        }
    }
    return count;
}

// The handles started, in order.
inline std::vector<int> PlayedHandles() {
    std::vector<int> handles;
    for (const headless::AudioEvent& event : headless::AudioLog()) {
        if (event.kind == headless::AudioEvent::SOUND_PLAY) {
            handles.push_back(event.handle);
        }
    }
    return handles;
}

// The RGB565 value GetColor gives, for comparing pixels.
inline uint16_t Rgb565(int r, int g, int b) {
    return static_cast<uint16_t>(GetColor(r, g, b));
}

// A headless platform and zeroed records: both sides linked to their player slots, facing each
// other on the floor, camera at its start, every handle table -1.
class PresentTest : public ::testing::Test {
  protected:
    void SetUp() override {
        headless::Install();
        ASSERT_NE(DxLib_Init(), -1);
        SetDrawScreen(DX_SCREEN_BACK);
        ClearDrawScreen();
        std::memset(static_cast<void*>(&g_game), 0, sizeof g_game);
        std::memset(static_cast<void*>(&g_battle), 0, sizeof g_battle);
        g_game.soundEnabled = 1;
        g_game.musicEnabled = 1;
        g_game.settings.battleVoices = 1;
        for (int side = 0; side < 2; ++side) {
            Fighter& f = g_battle.fighters[side];
            g_game.players[side].playerIndex = static_cast<uint8_t>(side);
            g_game.players[side].character = ROSTER_KUB;
            f.slot = &g_game.players[side];
            f.opponent = &g_battle.fighters[1 - side];
            f.x = side == 0 ? 6600 : 9600;
            f.y = 7599;
            f.facing = side == 0 ? 1 : -1;
            f.life = 10000;
            f.lifeBar = 10000;
            f.guardGauge = 10000;
            f.tintKind = 1;
            f.overlaySprite = -1;
            f.drawPriority = 3;
            f.voiceRequest = -1;
            f.voicePlaying = -1;
            f.comboTimer = 255;
            for (AfterimageEntry& entry : f.afterimages) {
                entry.sprite = -1;
            }
            for (NoticeSlot& slot : f.notices) {
                slot.id = 255;
            }
            for (int32_t& h : f.images) {
                h = -1;
            }
            for (int32_t& h : f.voices) {
                h = -1;
            }
        }
        for (int32_t& h : g_battle.hudImages) {
            h = -1;
        }
        for (int32_t& h : g_battle.effectImages) {
            h = -1;
        }
        for (int32_t& h : g_battle.effectSounds) {
            h = -1;
        }
        for (int32_t& h : g_battle.hudSounds) {
            h = -1;
        }
        g_battle.stageImage = -1;
        g_battle.stageOverlayImage = -1;
        g_battle.roundIntroClock = -1;
        g_battle.roundWinner = WINNER_NONE;
        g_battle.roundEndClock = 0xFFFF;
        for (BattleObject& object : g_battle.objects) {
            object.owner = 255;
            object.imageFighter = 255;
        }
        effectRingIndex = 0;
        soundChannel = 0;
        headless::ClearAudioLog();
    }
    void TearDown() override { DxLib_End(); }
};

}  // namespace present_test
