// The drawing wrappers, pixel by pixel on the headless back buffer.
#include "app/wrappers.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "tests/app/app_fixture.h"

namespace {

// Channels are plain ints in 0..255; MakeImage narrows them to bytes and Colour passes them to
// GetColor.
struct Rgb {
    int r, g, b;
};

// An image handle whose pixel (x, y) has the given colour.
int MakeImage(int width, int height, const std::function<Rgb(int x, int y)>& colourAt) {
    // Three bytes per pixel, sized in size_t so that width * height * 3 is not worked out in int.
    std::vector<unsigned char> pixels(static_cast<size_t>(width) * height * 3);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const Rgb c = colourAt(x, y);
            unsigned char* p = &pixels[(static_cast<size_t>(y) * width + x) * 3];
            // Each pixel is written blue, green, red, in that order.
            p[0] = static_cast<unsigned char>(c.b);
            p[1] = static_cast<unsigned char>(c.g);
            p[2] = static_cast<unsigned char>(c.r);
        }
    }
    Bitmap24 bitmap;
    bitmap.width = width;
    bitmap.height = height;
    // The bitmap borrows the vector's storage, which lives only until this function returns.
    bitmap.pixels = pixels.data();
    // The result is used as a graph handle; the full-screen test asserts that it is not negative.
    return CreateGraphFromBitmap(&bitmap, nullptr, "test image");
}

// A full-screen picture whose every column and row can be told apart in 16-bit colour.
Rgb ScreenPattern(int x, int y) {
    // Red steps by 8 across each 32-column band and green by 4 down each 64-row band. Blue numbers
    // the band, with 20 column bands per row band. For example, at (45, 70): red = 13 * 8 = 104,
    // green = 6 * 4 = 24, and blue = (1 + 1 * 20) % 32 * 8 = 168.
    return Rgb{(x % 32) * 8, (y % 64) * 4, ((x / 32) + (y / 64) * 20) % 32 * 8};
}

// GetColor's result is narrowed to 16 bits so that it compares directly with headless::PixelAt.
uint16_t Colour(Rgb c) {
    return static_cast<uint16_t>(GetColor(c.r, c.g, c.b));
}

// Both corners are inclusive. Any pixel that reads non-zero counts as lit, and black reads as 0
// here.
int CountLit(int x1, int y1, int x2, int y2) {
    int lit = 0;
    for (int y = y1; y <= y2; ++y) {
        for (int x = x1; x <= x2; ++x) {
            lit += headless::PixelAt(x, y) != 0 ? 1 : 0;
        }
    }
    return lit;
}

// Each test starts from AppTest's state, with StartPlatform run after the base SetUp.
class DrawWrapperTest : public AppTest {
  protected:
    void SetUp() override {
        AppTest::SetUp();
        StartPlatform();
    }
    static unsigned int White() { return GetColor(255, 255, 255); }
};

}  // namespace

// INT_MIN is written as -2147483647 - 1 because 2147483648 does not fit in an int.
TEST(SignTest, Values) {
    EXPECT_EQ(Sign(5), 1);
    EXPECT_EQ(Sign(0), 0);
    EXPECT_EQ(Sign(-3), -1);
    EXPECT_EQ(Sign(2147483647), 1);
    EXPECT_EQ(Sign(-2147483647 - 1), -1);
}

// Inclusive corners: 0..639 by 0..479 is all 640 * 480 pixels, and 10..12 by 20..21 is 3 * 2 = 6.
TEST_F(DrawWrapperTest, InclusiveBoxCoversTheScreenExactly) {
    DrawBoxInclusive(0, 0, 639, 479, White(), 1);
    EXPECT_EQ(CountLit(0, 0, 639, 479), 640 * 480);
    // The screen is cleared so that the count sees only the second box.
    ClearDrawScreen();
    DrawBoxInclusive(10, 20, 12, 21, White(), 1);
    EXPECT_EQ(CountLit(0, 0, 639, 479), 3 * 2);
    EXPECT_NE(headless::PixelAt(10, 20), 0);
    EXPECT_NE(headless::PixelAt(12, 21), 0);
}

// From 10 to 20 inclusive is 11 pixels. The second count shows that every lit pixel lies on the
// line, whichever end is given first.
TEST_F(DrawWrapperTest, InclusiveLineLightsBothEndsInEitherDirection) {
    struct Case {
        int x1, y1, x2, y2;
    };
    for (const Case& c : {Case{10, 10, 20, 10}, Case{20, 10, 10, 10}}) {
        ClearDrawScreen();
        DrawLineInclusive(c.x1, c.y1, c.x2, c.y2, White());
        EXPECT_EQ(CountLit(0, 0, 639, 479), 11);
        EXPECT_EQ(CountLit(10, 10, 20, 10), 11);
    }
    for (const Case& c : {Case{5, 30, 5, 40}, Case{5, 40, 5, 30}}) {
        ClearDrawScreen();
        DrawLineInclusive(c.x1, c.y1, c.x2, c.y2, White());
        EXPECT_EQ(CountLit(5, 30, 5, 40), 11);
        EXPECT_EQ(CountLit(0, 0, 639, 479), 11);
    }
}

// Corners go top-left, top-right, bottom-right, bottom-left, so the 640 x 480 picture maps one to
// one onto the screen.
TEST_F(DrawWrapperTest, QuadOverTheScreenDrawsThePicture1To1AndMirrored) {
    const int image = MakeImage(640, 480, ScreenPattern);
    ASSERT_GE(image, 0);
    DrawImageQuad(0, 0, 639, 0, 639, 479, 0, 479, image, 0);
    // Every seventh row keeps the loop short. The last sampled row is 476, so the corner at (639,
    // 479) is checked on its own afterwards.
    for (int y = 0; y < 480; y += 7) {
        for (int x = 0; x < 640; ++x) {
            ASSERT_EQ(headless::PixelAt(x, y), Colour(ScreenPattern(x, y))) << x << "," << y;
        }
    }
    ASSERT_EQ(headless::PixelAt(639, 479), Colour(ScreenPattern(639, 479)));
    ClearDrawScreen();
    // Swapping the left and right corners mirrors the picture, so screen column x shows picture
    // column 639 - x.
    DrawImageQuad(639, 0, 0, 0, 0, 479, 639, 479, image, 0);
    for (int y = 0; y < 480; y += 7) {
        for (int x = 0; x < 640; ++x) {
            ASSERT_EQ(headless::PixelAt(x, y), Colour(ScreenPattern(639 - x, y))) << x << "," << y;
        }
    }
    // A correctly ordered quad does not trip the check.
    EXPECT_EQ(g_game.exitStatus, EXIT_RUNNING);
}

// The corners go (0,0), (639,0), (0,479), (639,479). The edges from (639,0) to (0,479) and from
// (639,479) back to (0,0) cross, which is what the check catches. The pixels are still drawn.
TEST_F(DrawWrapperTest, QuadWithEdgesRunningAgainstEachOtherFailsTheCheckButIsDrawn) {
    const int image = MakeImage(8, 8, [](int, int) { return Rgb{255, 255, 255}; });
    DrawImageQuad(0, 0, 639, 0, 0, 479, 639, 479, image, 0);
    EXPECT_EQ(g_game.exitStatus, EXIT_FATAL_CHECK);
    EXPECT_GT(CountLit(0, 0, 639, 479), 0);
}

// The strip is 54 pixels wide, slanting from 110..164 at the top to 253..307 at the bottom. The
// lit probes are near its midline: 137 at the top, about 208 at row 240, and 280 at the bottom.
// The dark probes, 100 and 320, lie outside it.
TEST_F(DrawWrapperTest, SlantedStripPassesTheCheck) {
    const int image = MakeImage(64, 480, [](int, int) { return Rgb{255, 255, 255}; });
    DrawImageQuad(110, 0, 164, 0, 307, 479, 253, 479, image, 0);
    EXPECT_EQ(g_game.exitStatus, EXIT_RUNNING);
    EXPECT_NE(headless::PixelAt(137, 0), 0);
    EXPECT_NE(headless::PixelAt(208, 240), 0);
    EXPECT_NE(headless::PixelAt(280, 479), 0);
    EXPECT_EQ(headless::PixelAt(100, 0), 0);
    EXPECT_EQ(headless::PixelAt(320, 479), 0);
}

TEST_F(DrawWrapperTest, NearBlackPixelsAreTransparent) {
    // (7, 3, 7) is black on a 16-bit screen; (8, 0, 0) is not.
    const int image = MakeImage(2, 2, [](int x, int) { return x == 0 ? Rgb{7, 3, 7} : Rgb{8, 0, 0}; });
    // A white background shows whether the near-black column was left transparent.
    DrawBoxInclusive(0, 0, 639, 479, White(), 1);
    DrawImageQuad(0, 0, 1, 0, 1, 1, 0, 1, image, 1);
    EXPECT_EQ(headless::PixelAt(0, 1), White());
    EXPECT_EQ(headless::PixelAt(1, 1), Colour({8, 0, 0}));
    // With the transparency flag at 0, the near-black pixel is drawn and reads as 0.
    DrawImageQuad(0, 0, 1, 0, 1, 1, 0, 1, image, 0);
    EXPECT_EQ(headless::PixelAt(0, 1), 0);
}

// Each value is reduced modulo 256: 256 becomes 0, -1 becomes 255, and 511 becomes 255.
TEST_F(DrawWrapperTest, BlendAndBrightnessTakeTheirValuesModulo256) {
    const unsigned int red = GetColor(255, 0, 0);
    const unsigned int green = GetColor(0, 255, 0);
    struct Case {
        const char* what;
        int mode, value;
        uint16_t expected;
    };
    const Case cases[] = {
        {"alpha 256 is 0: nothing changes", 1, 256, static_cast<uint16_t>(green)},
        {"alpha -1 is 255: the source", 1, -1, static_cast<uint16_t>(red)},
        {"add 511 is 255: red and green saturate to yellow", 2, 511,
         static_cast<uint16_t>(GetColor(255, 255, 0))},
        {"no blend", 0, 17, static_cast<uint16_t>(red)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Green is laid down, then red is drawn over it with the case's blend. The blend is
        // switched off again before the pixel is read.
        DrawBoxInclusive(0, 0, 9, 9, green, 1);
        SetBlend(c.mode, c.value);
        DrawBoxInclusive(0, 0, 9, 9, red, 1);
        SetBlend(0, 0);
        EXPECT_EQ(headless::PixelAt(5, 5), c.expected);
    }
    // The brightness values reduce to (0, 255, 0), so white is drawn as pure green.
    SetBright(256, 511, -256);  // (0, 255, 0)
    DrawBoxInclusive(0, 0, 9, 9, White(), 1);
    EXPECT_EQ(headless::PixelAt(5, 5), static_cast<uint16_t>(green));
    SetBright(0, 0, 0);
    DrawBoxInclusive(0, 0, 9, 9, White(), 1);
    EXPECT_EQ(headless::PixelAt(5, 5), 0);
    // Full brightness is restored once the checks are done.
    SetBright(255, 255, 255);
}

// The reference pixel is made with SetDrawBlendMode directly. SetBlend modes 3 and -1 must then
// leave the earlier alpha-100 blend in place.
TEST_F(DrawWrapperTest, UnknownBlendModeKeepsTheBlendInForce) {
    const unsigned int black = GetColor(0, 0, 0);
    // The reference: black at alpha 100 over white.
    DrawBoxInclusive(0, 0, 9, 9, White(), 1);
    SetDrawBlendMode(DX_BLENDMODE_ALPHA, 100);
    DrawBoxInclusive(0, 0, 9, 9, black, 1);
    const uint16_t expected = headless::PixelAt(5, 5);
    // The reference must be neither black nor white, or it would not show that a blend took place.
    ASSERT_NE(expected, 0);
    ASSERT_NE(expected, White());

    SetBlend(0, 0);
    DrawBoxInclusive(0, 0, 9, 9, White(), 1);
    SetBlend(1, 100);
    SetBlend(3, 100);
    SetBlend(-1, 0);
    DrawBoxInclusive(0, 0, 9, 9, black, 1);
    EXPECT_EQ(headless::PixelAt(5, 5), expected);
    SetBlend(0, 0);
}
