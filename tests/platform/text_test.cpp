/*
 * Checks platform text drawing against the 640x480 headless draw buffer. It checks that the glyph
 * cache loads with a glyph height of 12 to 16, that a caption stays inside one 16-pixel row, that
 * a number draws the same pixels as its spelled-out text, and that a missing font makes drawing do
 * nothing instead of failing. InkBounds scans the buffer for one colour value so the tests can
 * measure where text landed.
 */
#include "platform/core/text.h"

#include <cstring>

#include "platform_fixture.h"

namespace {

class PlatformTextTest : public PlatformFixture {};

// Bounding box of the pixels of one value.
struct Bounds {
    // The bounds start inverted, so the first matching pixel sets all four; if no pixel matches,
    // x1 and y1 stay at -1.
    int x0 = 640, y0 = 480, x1 = -1, y1 = -1;
};
Bounds InkBounds(uint16_t value) {
    Bounds b;
    for (int y = 0; y < 480; ++y) {
        for (int x = 0; x < 640; ++x) {
            if (headless::PixelAt(x, y) != value) continue;
            b.x0 = std::min(b.x0, x);
            b.y0 = std::min(b.y0, y);
            b.x1 = std::max(b.x1, x);
            b.y1 = std::max(b.y1, y);
        }
    }
    return b;
}

TEST_F(PlatformTextTest, TextFitsTheBootScreensRows) {
    ASSERT_TRUE(platform::GlyphCacheLoaded());
    EXPECT_LE(platform::GlyphHeight(), 16);
    EXPECT_GE(platform::GlyphHeight(), 12);
    // The text is drawn at y 16, the second 16-pixel row, and the bounds checks below need every
    // ink pixel to fall within rows 16 to 31.
    EXPECT_EQ(DrawString(0, 16, "Calculation Specification /", 0xFFFF), 0);
    const Bounds b = InkBounds(0xFFFF);
    EXPECT_GE(b.y0, 16);
    EXPECT_LT(b.y1, 32);
    EXPECT_LT(b.x1, 280);  // numbers drawn at x 280 do not overlap
    EXPECT_GT(CountPixels(0xFFFF), 100);
}

TEST_F(PlatformTextTest, NumbersDrawLikeTheirText) {
    DrawString(10, 10, "-FF", 0xFFFF);
    std::vector<uint16_t> expected(headless::DrawBuffer(), headless::DrawBuffer() + 640 * 480);
    ClearDrawScreen();
    // In base 16, -255 is written -FF, so the buffer must match the string drawn at the same spot
    // byte for byte, at two bytes per pixel.
    EXPECT_EQ(DrawNumberToI(10, 10, -255, 16, 0xFFFF), 0);
    EXPECT_EQ(std::memcmp(expected.data(), headless::DrawBuffer(), expected.size() * 2), 0);
    // Base 1 and base 37 are both refused with -1.
    EXPECT_EQ(DrawNumberToI(10, 10, 5, 1, 0xFFFF), -1);
    EXPECT_EQ(DrawNumberToI(10, 10, 5, 37, 0xFFFF), -1);
}

TEST_F(PlatformTextTest, MissingFontDrawsNothingAndDoesNotStopTheGame) {
    EXPECT_FALSE(platform::LoadGlyphCache("/nonexistent/quelvar-font.ttf"));
    EXPECT_EQ(DrawString(0, 0, "Quelvar", 0xFFFF), 0);
    EXPECT_EQ(DrawNumberToI(0, 20, 1234, 10, 0xFFFF), 0);
    EXPECT_EQ(CountPixels(0xFFFF), 0);
    // Reloading the default font must bring drawing back, which shows the failed load did not
    // leave text switched off.
    EXPECT_TRUE(platform::LoadGlyphCache(platform::DEFAULT_FONT_PATH));
    DrawString(0, 0, "Quelvar", 0xFFFF);
    EXPECT_GT(CountPixels(0xFFFF), 0);
}

}  // namespace
