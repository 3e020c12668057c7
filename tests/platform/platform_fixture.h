// Shared set-up of the platform tests: a fresh headless platform per test, and images made
// from RGB565 values.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "platform/headless/headless.h"
#include "platform/platform.h"

class PlatformFixture : public ::testing::Test {
  protected:
    void SetUp() override {
        headless::Install();
        ASSERT_EQ(DxLib_Init(), 0);
    }
    void TearDown() override { DxLib_End(); }
};

inline uint16_t Rgb565(int r5, int g6, int b5) {
    return static_cast<uint16_t>((r5 << 11) | (g6 << 5) | b5);
}

// A bitmap whose pixels convert to exactly the RGB565 values given.
inline Bitmap24 MakeBitmap(int w, int h, const std::function<uint16_t(int, int)>& pixel) {
    Bitmap24 bitmap;
    EXPECT_TRUE(AllocBitmap24(&bitmap, w, h));
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            const uint16_t p = pixel(x, y);
            unsigned char* o = bitmap.pixels + (y * w + x) * 3;
            o[0] = static_cast<unsigned char>((p & 31) << 3);
            o[1] = static_cast<unsigned char>(((p >> 5) & 63) << 2);
            o[2] = static_cast<unsigned char>((p >> 11) << 3);
        }
    }
    return bitmap;
}

inline int MakeImage(int w, int h, const std::function<uint16_t(int, int)>& pixel) {
    Bitmap24 bitmap = MakeBitmap(w, h, pixel);
    const int handle = CreateGraphFromBitmap(&bitmap, nullptr, "test");
    DeleteBitmap24(&bitmap);
    return handle;
}

// Distinct, non-zero values per texel so every sampled position can be identified.
inline uint16_t TexelId(int x, int y) {
    return static_cast<uint16_t>(1 + x + 64 * y);
}

inline int CountPixels(uint16_t value) {
    int n = 0;
    const uint16_t* p = headless::DrawBuffer();
    for (int i = 0; i < 640 * 480; ++i) n += p[i] == value;
    return n;
}
