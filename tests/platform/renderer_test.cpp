/*
 * Checks the software renderer of the headless platform by drawing into its 640 x 480 RGB565 draw
 * buffer and reading pixels back. Each test starts from the fixture's freshly initialised
 * platform, so the buffer is black, blending is off and brightness is full. Images come from texel
 * functions; most use TexelId, whose values are distinct and non-zero, so that any pixel that
 * differs from zero names exactly the texel that was sampled. Several tests also count pixels of
 * one value across the whole screen, which shows that nothing was drawn outside the expected area.
 */
#include <algorithm>
#include <climits>
#include <cstdio>
#include <string>

#include "platform_fixture.h"

namespace {

using headless::PixelAt;

constexpr uint16_t WHITE = 0xFFFF;

class PlatformRendererTest : public PlatformFixture {};

// Right and bottom edges are exclusive: the box from (5,5) to (8,7) fills x 5..7 and y 5..6, which
// is 3 x 2 pixels.
TEST_F(PlatformRendererTest, BoxLeavesOutRightColumnAndBottomRow) {
    DrawBox(5, 5, 8, 7, WHITE, 1);
    EXPECT_EQ(CountPixels(WHITE), 3 * 2);
    EXPECT_EQ(PixelAt(5, 5), WHITE);
    EXPECT_EQ(PixelAt(7, 6), WHITE);
    EXPECT_EQ(PixelAt(8, 6), 0);
    EXPECT_EQ(PixelAt(7, 7), 0);

    ClearDrawScreen();
    DrawBox(8, 7, 5, 5, WHITE, 1);  // corners given the other way round: the same pixels
    EXPECT_EQ(CountPixels(WHITE), 3 * 2);
    EXPECT_EQ(PixelAt(5, 5), WHITE);

    ClearDrawScreen();
    DrawBox(0, 0, 640, 480, WHITE, 1);
    EXPECT_EQ(CountPixels(WHITE), 640 * 480);
}

TEST_F(PlatformRendererTest, OutlineBoxDrawsEachEdgePixelOnce) {
    // Additive blending at 255 adds each drawn pixel once in full, so a pixel drawn twice would
    // read Rgb565(2,2,2) and drop out of the count of Rgb565(1,1,1).
    SetDrawBlendMode(DX_BLENDMODE_ADD, 255);
    DrawBox(0, 0, 4, 4, Rgb565(1, 1, 1), 0);
    SetDrawBlendMode(DX_BLENDMODE_NOBLEND, 255);
    // A 4 x 4 outline on pixels 0..3 has 16 - 2 * 2 = 12 border pixels; (3,3) is on it and (4,3)
    // is past the exclusive right edge.
    EXPECT_EQ(CountPixels(Rgb565(1, 1, 1)), 12);
    EXPECT_EQ(PixelAt(1, 1), 0);
    EXPECT_EQ(PixelAt(2, 2), 0);
    EXPECT_EQ(PixelAt(3, 3), Rgb565(1, 1, 1));
    EXPECT_EQ(PixelAt(4, 3), 0);
}

TEST_F(PlatformRendererTest, LineLeavesOutItsEndPoint) {
    DrawLine(10, 10, 20, 10, WHITE);
    for (int x = 10; x < 20; ++x) EXPECT_EQ(PixelAt(x, 10), WHITE) << x;
    EXPECT_EQ(PixelAt(20, 10), 0);
    ClearDrawScreen();
    // Drawn backwards, the start pixel (20,10) is filled and the end pixel (10,10) is the one left
    // out.
    DrawLine(20, 10, 10, 10, WHITE);
    for (int x = 11; x <= 20; ++x) EXPECT_EQ(PixelAt(x, 10), WHITE) << x;
    EXPECT_EQ(PixelAt(10, 10), 0);
    ClearDrawScreen();
    // A shallow line from (0,0) to (3,1) takes three steps and changes row at x = 2; its end point
    // (3,1) stays unlit.
    DrawLine(0, 0, 3, 1, WHITE);
    EXPECT_EQ(CountPixels(WHITE), 3);
    EXPECT_EQ(PixelAt(0, 0), WHITE);
    EXPECT_EQ(PixelAt(1, 0), WHITE);
    EXPECT_EQ(PixelAt(2, 1), WHITE);
    ClearDrawScreen();
    // A zero-length line has only its end point, so it draws nothing.
    DrawLine(7, 7, 7, 7, WHITE);
    EXPECT_EQ(CountPixels(WHITE), 0);
}

TEST_F(PlatformRendererTest, FarOutsideCoordinatesAreClipped) {
    // Only rows 0..4 of the box fall inside the screen, each row a full 640 pixels.
    DrawBox(-2000000000, -5, 2000000000, 5, WHITE, 1);
    EXPECT_EQ(CountPixels(WHITE), 640 * 5);
    ClearDrawScreen();
    DrawBox(INT_MIN, INT_MIN, INT_MAX, INT_MAX, WHITE, 0);  // the outline lies off screen
    EXPECT_EQ(CountPixels(WHITE), 0);

    // Only the visible steps of a four-billion-pixel line are walked.
    ClearDrawScreen();
    // The line's span of 4e9 does not fit in an int. The diagonal crosses the screen from (0,0) to
    // (479,479), one pixel per row, and (1,0) stays black, which shows that the visible steps keep
    // to the diagonal.
    DrawLine(-2000000000, -2000000000, 2000000000, 2000000000, WHITE);
    EXPECT_EQ(CountPixels(WHITE), 480);
    EXPECT_EQ(PixelAt(0, 0), WHITE);
    EXPECT_EQ(PixelAt(479, 479), WHITE);
    EXPECT_EQ(PixelAt(1, 0), 0);
    ClearDrawScreen();
    // A line spanning INT_MIN..INT_MAX while rising one row still lights each of the 640 columns
    // once.
    DrawLine(INT_MIN, 100, INT_MAX, 101, WHITE);
    EXPECT_EQ(CountPixels(WHITE), 640);

    const int image = MakeImage(8, 8, TexelId);
    // These two images lie wholly off screen and draw nothing; their corner arithmetic must not
    // overflow.
    DrawGraph(INT_MAX - 2, INT_MAX - 2, image, 0);
    DrawTurnGraph(INT_MIN, INT_MIN, image, 0);
    // The quad spans the whole int range, so the image covers the screen with about 2^29 pixels
    // per texel. For pixel 320: (2 * (320 - INT_MIN) + 1) * 8 / (2 * (INT_MAX - INT_MIN)) comes to
    // just over 4, which gives texel 4.
    DrawModiGraph(INT_MIN, INT_MIN, INT_MAX, INT_MIN, INT_MAX, INT_MAX, INT_MIN, INT_MAX, image, 0);
    EXPECT_EQ(PixelAt(320, 240), TexelId(4, 4));  // the screen sits at the middle of the image
}

TEST_F(PlatformRendererTest, DrawAreaClipsAndDrawScreenResetsIt) {
    // The area's right and bottom are exclusive like a box's, so 10 x 10 = 100 pixels are drawn,
    // and (19,19) is the last of them.
    SetDrawArea(10, 10, 20, 20);
    DrawBox(0, 0, 640, 480, WHITE, 1);
    EXPECT_EQ(CountPixels(WHITE), 100);
    EXPECT_EQ(PixelAt(9, 10), 0);
    EXPECT_EQ(PixelAt(19, 19), WHITE);
    // Selecting the back screen resets the draw area to the whole screen.
    SetDrawScreen(DX_SCREEN_BACK);
    DrawBox(0, 0, 640, 480, WHITE, 1);
    EXPECT_EQ(CountPixels(WHITE), 640 * 480);
}

TEST_F(PlatformRendererTest, DrawGraphAndMirroredDrawTurnGraph) {
    const int image = MakeImage(5, 3, TexelId);
    DrawGraph(100, 50, image, 0);
    DrawTurnGraph(200, 50, image, 0);
    for (int y = 0; y < 3; ++y) {
        for (int x = 0; x < 5; ++x) {
            EXPECT_EQ(PixelAt(100 + x, 50 + y), TexelId(x, y));
            // DrawTurnGraph mirrors left to right, so column x shows texel column 4 - x.
            EXPECT_EQ(PixelAt(200 + x, 50 + y), TexelId(4 - x, y));
        }
    }
    // The two 5 x 3 images make 30 pixels; the rest of the screen must stay zero.
    EXPECT_EQ(CountPixels(0), 640 * 480 - 30);
    EXPECT_EQ(DrawGraph(0, 0, -1, 0), -1);
    // image + 1 is the next handle, which was never created, so it is as invalid as -1.
    EXPECT_EQ(DrawGraph(0, 0, image + 1, 0), -1);
}

TEST_F(PlatformRendererTest, FourCornerRectanglesMapTexelsExactly) {
    const int image = MakeImage(4, 3, TexelId);
    struct Case {
        const char* name;
        int corners[8];
        bool mirrored, flipped;
    };
    // Corners go in texel order: texel (0,0)'s corner, then the top-right, bottom-right and
    // bottom-left texel corners. Listing x = 14 first therefore mirrors the image, and y = 23
    // first flips it.
    const Case cases[] = {
        {"plain", {10, 20, 14, 20, 14, 23, 10, 23}, false, false},
        {"mirrored", {14, 20, 10, 20, 10, 23, 14, 23}, true, false},
        {"flipped", {10, 23, 14, 23, 14, 20, 10, 20}, false, true},
        {"both", {14, 23, 10, 23, 10, 20, 14, 20}, true, true},
    };
    for (const Case& c : cases) {
        ClearDrawScreen();
        const int* k = c.corners;
        DrawModiGraph(k[0], k[1], k[2], k[3], k[4], k[5], k[6], k[7], image, 0);
        EXPECT_EQ(CountPixels(0), 640 * 480 - 12) << c.name;
        for (int y = 0; y < 3; ++y) {
            for (int x = 0; x < 4; ++x) {
                EXPECT_EQ(PixelAt(10 + x, 20 + y), TexelId(c.mirrored ? 3 - x : x, c.flipped ? 2 - y : y))
                    << c.name << " " << x << "," << y;
            }
        }
    }
    // Twice the size: every texel covers a 2 x 2 block.
    ClearDrawScreen();
    // An 8 x 6 target for a 4 x 3 image is exactly twice the size, so pixel x shows texel x / 2.
    DrawModiGraph(10, 20, 18, 20, 18, 26, 10, 26, image, 0);
    EXPECT_EQ(CountPixels(0), 640 * 480 - 48);
    for (int y = 0; y < 6; ++y) {
        for (int x = 0; x < 8; ++x) EXPECT_EQ(PixelAt(10 + x, 20 + y), TexelId(x / 2, y / 2));
    }
    // The whole screen, and mirrored.
    const int screen = MakeImage(640, 480, [](int x, int y) { return static_cast<uint16_t>(1 + x + y); });
    DrawModiGraph(0, 0, 640, 0, 640, 480, 0, 480, screen, 0);
    EXPECT_EQ(PixelAt(0, 0), 1);
    EXPECT_EQ(PixelAt(639, 479), 1 + 639 + 479);
    // Mirrored, pixel (0,0) shows texel (639,0) = 1 + 639, and (639,10) shows texel (0,10) = 1 +
    // 10.
    DrawModiGraph(640, 0, 0, 0, 0, 480, 640, 480, screen, 0);
    EXPECT_EQ(PixelAt(0, 0), 1 + 639);
    EXPECT_EQ(PixelAt(639, 10), 1 + 10);
}

// The texel under the centre of pixel p when texel 0 starts at edge a and texel `size` at b.
// (p + 1/2 - a) / (b - a) * size, rounded down, in whole numbers.
int CentreTexel(int64_t p, int64_t a, int64_t b, int size) {
    // Doubling the numerator and the denominator removes the 1/2 so that all the arithmetic stays
    // in integers. For p = 113, a = 100, b = 114 and size 7: 27 * 7 / 28 = 6.
    int64_t num = (2 * (p - a) + 1) * size, den = 2 * (b - a);
    // A mirrored edge (b < a) makes the denominator negative. Flipping both signs keeps the
    // quotient and lets the rounding below assume a positive divisor.
    if (den < 0) {
        num = -num;
        den = -den;
    }
    // Plain division truncates toward zero. For a negative numerator, this rounds down instead, so
    // a pixel centre just left of a maps to -1, and the clamp then turns that into 0.
    const int64_t t = num >= 0 ? num / den : -((-num + den - 1) / den);
    // The clamp keeps centres that lie outside the edges in range. The int64_t operands keep far
    // off-screen coordinates such as -1000005 from overflowing.
    return static_cast<int>(std::clamp<int64_t>(t, 0, size - 1));
}

TEST_F(PlatformRendererTest, StretchedRectanglesSampleTheTexelUnderEachPixelCentre) {
    struct Case {
        int w, h;
        int xa, ya, xb, yb;  // texel column 0 at xa, row 0 at ya
    };
    const Case cases[] = {
        {7, 5, 100, 100, 114, 110},      // twice the size
        {7, 5, 114, 110, 100, 100},      // twice, mirrored and flipped
        {6, 4, 50, 60, 74, 76},          // four times
        {5, 3, 10, 10, 23, 17},          // by fractions
        {9, 7, 300, 200, 296, 203},      // shrunk, mirrored
        {8, 8, -1000005, -7, 40, 9},     // reaching far off the screen
        {8, 6, 630, 470, 647, 484},      // cut by the screen's edges
        {64, 64, 600, -3000, 200, 480},  // mirrored, most rows off the top
        {20, 6, 300, 10, 260, 22},       // twice, mirrored, rows longer than a vector
        {16, 4, 0, 30, 64, 34},          // four times, longer rows
        {33, 3, 500, 40, 467, 43},       // mirrored at its own size
        {20, 5, -7, 50, 33, 55},         // twice, the screen's edge halfway through a texel
        {10, 5, 645, 60, 605, 65},       // four times, mirrored, cut by the right edge
        {40, 9, 100, 300, 181, 319},     // twice and a pixel, as the game draws its sprites
        {40, 9, 181, 340, 100, 359},     // the same, mirrored
        {30, 4, 10, 400, 131, 417},      // four times and a pixel
        {50, 3, 300, 420, 249, 424},     // a pixel wider than itself, mirrored
    };
    for (const Case& c : cases) {
        ClearDrawScreen();
        const int image = MakeImage(c.w, c.h, TexelId);
        // The corners form an axis-aligned rectangle with texel column 0 at xa and row 0 at ya, so
        // swapped coordinates mirror or flip it.
        DrawModiGraph(c.xa, c.ya, c.xb, c.ya, c.xb, c.yb, c.xa, c.yb, image, 0);
        // The expected area is the rectangle cut to the screen; only those pixels are compared,
        // and the count below checks that none outside them changed.
        const int left = std::max(std::min(c.xa, c.xb), 0), right = std::min(std::max(c.xa, c.xb), 640);
        const int top = std::max(std::min(c.ya, c.yb), 0), bottom = std::min(std::max(c.ya, c.yb), 480);
        for (int y = top; y < bottom; ++y) {
            for (int x = left; x < right; ++x) {
                const uint16_t expected =
                    TexelId(CentreTexel(x, c.xa, c.xb, c.w), CentreTexel(y, c.ya, c.yb, c.h));
                // ASSERT stops the case at its first wrong pixel rather than reporting thousands.
                ASSERT_EQ(PixelAt(x, y), expected) << c.w << "x" << c.h << " at " << x << "," << y;
            }
        }
        EXPECT_EQ(CountPixels(0), 640 * 480 - (right - left) * (bottom - top));
        DeleteGraph(image);
    }
}

TEST_F(PlatformRendererTest, TransparentMarginsLeaveWhatIsUnder) {
    // A diamond on a transparent ground, with one transparent row.
    const int w = 11, h = 9;
    const auto texel = [](int x, int y) {
        // Texels outside the diamond, and all of row 6, are zero, which the transparency flag
        // treats as see-through.
        return std::abs(2 * x - 10) + std::abs(2 * y - 8) > 9 || y == 6 ? uint16_t{0} : TexelId(x, y);
    };
    const int image = MakeImage(w, h, texel);
    const uint16_t under = Rgb565(3, 9, 3);
    struct Case {
        int xa, ya, xb, yb;
    };
    const Case cases[] = {{5, 5, 16, 14}, {16, 5, 5, 14}, {5, 5, 27, 23},
                          {38, 5, 5, 32}, {-3, 5, 8, 14}, {30, 5, 19, 14}};
    for (const Case& c : cases) {
        // The background is repainted before each case, so no case's pixels carry over into the
        // next.
        DrawBox(0, 0, 60, 40, under, 1);
        DrawModiGraph(c.xa, c.ya, c.xb, c.ya, c.xb, c.yb, c.xa, c.yb, image, 1);
        for (int y = 0; y < 40; ++y) {
            for (int x = 0; x < 60; ++x) {
                const bool inside =
                    x >= std::min(c.xa, c.xb) && x < std::max(c.xa, c.xb) && y >= c.ya && y < c.yb;
                const uint16_t s =
                    inside ? texel(CentreTexel(x, c.xa, c.xb, w), CentreTexel(y, c.ya, c.yb, h)) : 0;
                // Outside the rectangle s is zero, so the background must show there too; this
                // proves that the image draws nothing beyond its corners.
                ASSERT_EQ(PixelAt(x, y), s != 0 ? s : under)
                    << c.xa << "," << c.xb << " at " << x << "," << y;
            }
        }
    }
}

TEST_F(PlatformRendererTest, StretchedAdditivePicturesAddWhatEachTexelAdds) {
    // Every texel a different colour, some transparent; drawn twice the size, with brightness.
    const auto texel = [](int x, int y) {
        // One texel in four, where x + y is a multiple of 4, is zero and so transparent; the other
        // channels vary so that each texel adds a different amount.
        return (x + y) % 4 == 0 ? uint16_t{0} : Rgb565((3 * x + y) % 32, (5 * y + x) % 64, (x * y) % 32);
    };
    const int image = MakeImage(9, 6, texel);
    const auto background = [](int x, int y) { return Rgb565((x + 2 * y) % 32, (x * 3) % 64, y % 32); };
    for (int y = 0; y < 12; ++y) {
        // 1 x 1 boxes give every destination pixel its own known colour.
        for (int x = 0; x < 18; ++x) DrawBox(x, y, x + 1, y + 1, background(x, y), 1);
    }
    SetDrawBlendMode(DX_BLENDMODE_ADD, 150);
    SetDrawBright(200, 255, 90);
    // Listing x = 18 first mirrors the image, so pixel x shows texel column 8 - x / 2, as used
    // below.
    DrawModiGraph(18, 0, 0, 0, 0, 12, 18, 12, image, 1);  // mirrored
    SetDrawBlendMode(DX_BLENDMODE_NOBLEND, 255);
    SetDrawBright(255, 255, 255);
    // Brightness scales the source channel first, then the blend value scales the result, and the
    // sum saturates at the channel's maximum. For example, red 31 at brightness 200 gives (6200 +
    // 127) / 255 = 24, then (24 * 150 + 127) / 255 = 14. A transparent texel adds 0 and leaves the
    // destination as it was.
    const auto add = [](int d, int s, int bright, int top) {
        const int lit = (s * bright + 127) / 255;
        return std::min(top, d + (lit * 150 + 127) / 255);
    };
    for (int y = 0; y < 12; ++y) {
        for (int x = 0; x < 18; ++x) {
            const uint16_t d = background(x, y), s = texel(8 - x / 2, y / 2);
            const uint16_t expected =
                Rgb565(add(d >> 11, s >> 11, 200, 31), add((d >> 5) & 63, (s >> 5) & 63, 255, 63),
                       add(d & 31, s & 31, 90, 31));
            ASSERT_EQ(PixelAt(x, y), expected) << x << "," << y;
        }
    }
}

TEST_F(PlatformRendererTest, SlantedStripKeepsTexelColumnsAlongItsSlant) {
    const int image = MakeImage(4, 4, TexelId);
    // Each row is shifted one pixel right, so texel (x,y) lands at (100 + y + x, y) and the shape
    // still covers 16 pixels.
    DrawModiGraph(100, 0, 104, 0, 108, 4, 104, 4, image, 0);  // shifts one pixel right per row
    EXPECT_EQ(CountPixels(0), 640 * 480 - 16);
    for (int y = 0; y < 4; ++y) {
        for (int x = 0; x < 4; ++x) EXPECT_EQ(PixelAt(100 + y + x, y), TexelId(x, y)) << x << "," << y;
    }
    // A trapezoid twice as wide at the bottom still spans the whole image on every row.
    ClearDrawScreen();
    // The bottom edge runs from 96 to 108 while the top runs from 100 to 104, so every row
    // stretches all four texel columns across its own width. Row 103 ends before 107.
    DrawModiGraph(100, 100, 104, 100, 108, 104, 96, 104, image, 0);
    EXPECT_EQ(PixelAt(96, 103), TexelId(0, 3));
    EXPECT_EQ(PixelAt(106, 103), TexelId(3, 3));
    EXPECT_EQ(PixelAt(107, 103), 0);
    EXPECT_EQ(PixelAt(100, 100), TexelId(0, 0));
}

TEST_F(PlatformRendererTest, OddFourCornerShapesDrawInsideTheirBoundsWithoutCrashing) {
    const int image = MakeImage(16, 16, TexelId);
    // A square turned 45 degrees (not quite a parallelogram after rounding).
    DrawModiGraph(200, 100, 240, 141, 199, 181, 160, 140, image, 0);
    int drawn = 0;
    for (int y = 0; y < 480; ++y) {
        for (int x = 0; x < 640; ++x) {
            if (PixelAt(x, y) == 0) continue;
            ++drawn;
            EXPECT_TRUE(x >= 159 && x < 240 && y >= 100 && y < 181) << x << "," << y;
        }
    }
    EXPECT_GT(drawn, 2500);
    // Degenerate shapes: a point, a line, a bow tie, collinear corners, extreme values.
    const int shapes[][8] = {
        {50, 50, 50, 50, 50, 50, 50, 50},
        {10, 10, 100, 10, 100, 10, 10, 10},
        {0, 0, 639, 0, 0, 479, 639, 479},
        {0, 0, 10, 10, 20, 20, 30, 30},
        {INT_MIN, 0, INT_MAX, 1, INT_MIN, 2, INT_MAX, 3},
        {0, INT_MIN, 1, INT_MAX, 2, INT_MIN, 3, INT_MAX},
        {300, 300, 301, 300, 299, 10000000, 300, 300},
    };
    // These shapes are drawn over whatever is already on screen, and no pixels are checked;
    // reaching SUCCEED means that none of them crashed.
    for (const auto& s : shapes) DrawModiGraph(s[0], s[1], s[2], s[3], s[4], s[5], s[6], s[7], image, 1);
    SUCCEED();
}

TEST_F(PlatformRendererTest, NearBlackPixelsAreTransparent) {
    Bitmap24 bitmap;
    ASSERT_TRUE(AllocBitmap24(&bitmap, 3, 1));
    // Bytes are in blue, green, red order. (7,3,7) shifts down to RGB565 zero, which counts as
    // transparent, while blue 8 becomes Rgb565(0,0,1) and is drawn.
    const unsigned char bgr[3][3] = {{7, 3, 7}, {8, 0, 0}, {0, 0, 0}};  // near black, dark blue, black
    for (int i = 0; i < 3; ++i) {
        for (int c = 0; c < 3; ++c) bitmap.pixels[i * 3 + c] = bgr[i][c];
    }
    const int image = CreateGraphFromBitmap(&bitmap, nullptr, "dark");
    DeleteBitmap24(&bitmap);
    DrawBox(0, 0, 10, 2, WHITE, 1);
    DrawGraph(0, 0, image, 1);
    // Without the transparency flag the same image paints its black pixels over the white box.
    DrawGraph(0, 1, image, 0);
    EXPECT_EQ(PixelAt(0, 0), WHITE);
    EXPECT_EQ(PixelAt(1, 0), Rgb565(0, 0, 1));
    EXPECT_EQ(PixelAt(2, 0), WHITE);
    EXPECT_EQ(PixelAt(0, 1), 0);
    EXPECT_EQ(PixelAt(2, 1), 0);
}

TEST_F(PlatformRendererTest, MaskBlackHidesImagePixels) {
    Bitmap24 bitmap = MakeBitmap(2, 1, [](int, int) { return WHITE; });
    // Pixel 0's mask is black, so that pixel is hidden even though the image pixel is white.
    Bitmap24 mask = MakeBitmap(2, 1, [](int x, int) { return x == 0 ? uint16_t{0} : WHITE; });
    const int image = CreateGraphFromBitmap(&bitmap, &mask, "masked");
    DeleteBitmap24(&bitmap);
    DeleteBitmap24(&mask);
    DrawGraph(0, 0, image, 1);
    EXPECT_EQ(PixelAt(0, 0), 0);
    EXPECT_EQ(PixelAt(1, 0), WHITE);
}

// Blending and brightness on known colours; the values follow the documented integer rules.
TEST_F(PlatformRendererTest, BlendAndBrightnessGiveExactValues) {
    struct Case {
        const char* name;
        uint16_t dst, src;
        int mode, value;
        int bright[3];
        uint16_t expected;
    };
    const Case cases[] = {
        // (31*128 + 127) / 255 = 16, (63*128 + 127) / 255 = 32
        {"alpha half white on black", 0, WHITE, DX_BLENDMODE_ALPHA, 128, {255, 255, 255}, Rgb565(16, 32, 16)},
        // (31*245 + 127) / 255 = 30, (63*245 + 127) / 255 = 61
        {"fade level 1 over white", WHITE, 0, DX_BLENDMODE_ALPHA, 10, {255, 255, 255}, Rgb565(30, 61, 30)},
        {"alpha 0 keeps", Rgb565(3, 4, 5), WHITE, DX_BLENDMODE_ALPHA, 0, {255, 255, 255}, Rgb565(3, 4, 5)},
        {"alpha 255 replaces", Rgb565(3, 4, 5), WHITE, DX_BLENDMODE_ALPHA, 255, {255, 255, 255}, WHITE},
        // 10 + (31*100 + 127) / 255 = 22, 20 + (63*100 + 127) / 255 = 45
        {"add", Rgb565(10, 20, 10), WHITE, DX_BLENDMODE_ADD, 100, {255, 255, 255}, Rgb565(22, 45, 22)},
        {"add saturates", Rgb565(25, 50, 25), WHITE, DX_BLENDMODE_ADD, 100, {255, 255, 255}, WHITE},
        // (31*128 + 127) / 255 = 16
        {"bright", 0, WHITE, DX_BLENDMODE_NOBLEND, 255, {128, 255, 0}, Rgb565(16, 63, 0)},
        {"bright black silhouette", WHITE, Rgb565(20, 40, 20), DX_BLENDMODE_NOBLEND, 255, {0, 0, 0}, 0},
        // bright first: (31*128+127)/255 = 16, then alpha 128: (16*128 + 0 + 127)/255 = 8
        {"bright then alpha", 0, WHITE, DX_BLENDMODE_ALPHA, 128, {128, 128, 128}, Rgb565(8, 16, 8)},
        // a shadow: black by brightness, (20*155 + 127) / 255 = 12, (40*155 + 127) / 255 = 24
        {"black at alpha",
         Rgb565(20, 40, 20),
         Rgb565(7, 9, 11),
         DX_BLENDMODE_ALPHA,
         100,
         {0, 0, 0},
         Rgb565(12, 24, 12)},
    };
    for (const Case& c : cases) {
        // The same rules hold for boxes and images, and for spans long and short.
        const int image = MakeImage(40, 1, [&](int, int) { return c.src; });
        // Each case runs once with a box and once with an image. Blending and brightness are reset
        // before the destination is painted so that only the case's own settings act on the
        // source.
        for (int useImage = 0; useImage < 2; ++useImage) {
            SetDrawBlendMode(DX_BLENDMODE_NOBLEND, 255);
            SetDrawBright(255, 255, 255);
            // Forty pixels make one long span, so both long and short span paths are covered by
            // every case.
            DrawBox(0, 0, 40, 1, c.dst, 1);
            SetDrawBlendMode(c.mode, c.value);
            SetDrawBright(c.bright[0], c.bright[1], c.bright[2]);
            if (useImage) {
                DrawGraph(0, 0, image, 0);
            } else {
                DrawBox(0, 0, 40, 1, c.src, 1);
            }
            for (int x = 0; x < 40; ++x) {
                ASSERT_EQ(PixelAt(x, 0), c.expected)
                    << c.name << (useImage ? " image" : " box") << " x " << x;
            }
        }
        DeleteGraph(image);
    }
}

TEST_F(PlatformRendererTest, TransparencyHoldsInEveryBlendMode) {
    const int image = MakeImage(2, 1, [](int x, int) { return x == 0 ? uint16_t{0} : WHITE; });
    for (int mode : {DX_BLENDMODE_NOBLEND, DX_BLENDMODE_ALPHA, DX_BLENDMODE_ADD}) {
        SetDrawBlendMode(DX_BLENDMODE_NOBLEND, 255);
        DrawBox(0, 0, 2, 1, Rgb565(4, 4, 4), 1);
        SetDrawBlendMode(mode, 200);
        // Brightness 0 would turn the white texel black. The transparent texel must still leave
        // Rgb565(4,4,4) in NOBLEND, ALPHA and ADD mode alike.
        SetDrawBright(0, 0, 0);
        DrawGraph(0, 0, image, 1);
        SetDrawBright(255, 255, 255);
        EXPECT_EQ(PixelAt(0, 0), Rgb565(4, 4, 4)) << mode;
    }
}

TEST_F(PlatformRendererTest, UnknownBlendModeKeepsTheCurrentOne) {
    SetDrawBlendMode(DX_BLENDMODE_ALPHA, 128);
    // Mode 3 is rejected with -1, and ALPHA at 128 stays in force: white over black still gives
    // the halved Rgb565(16,32,16).
    EXPECT_EQ(SetDrawBlendMode(3, 100), -1);
    DrawBox(0, 0, 1, 1, WHITE, 1);
    EXPECT_EQ(PixelAt(0, 0), Rgb565(16, 32, 16));
}

TEST_F(PlatformRendererTest, GetColorIsRgb565) {
    EXPECT_EQ(GetColor(255, 255, 255), 0xFFFFu);
    // Each channel drops its low bits: 128 >> 3 = 16 and 128 >> 2 = 32.
    EXPECT_EQ(GetColor(255, 128, 128), Rgb565(31, 32, 16));
    EXPECT_EQ(GetColor(7, 3, 7), 0u);
    // Channels outside 0..255 are clamped first: 300 becomes 31, -5 becomes 0, and 8 >> 3 gives 1.
    EXPECT_EQ(GetColor(300, -5, 8), Rgb565(31, 0, 1));
}

TEST_F(PlatformRendererTest, FlipPresentsTheBackBuffer) {
    DrawBox(0, 0, 1, 1, WHITE, 1);
    // Drawing changes only the back buffer; the presented frame changes only at ScreenFlip.
    EXPECT_EQ(headless::PresentedFrame()[0], 0);
    ScreenFlip();
    EXPECT_EQ(headless::PresentCount(), 1);
    EXPECT_EQ(headless::PresentedFrame()[0], WHITE);

    // Screenshots read back as the picture that was shown.
    const std::string path = ::testing::TempDir() + "quelvar-shot.png";
    ASSERT_TRUE(headless::SaveScreenshot(path));
    Bitmap24 shot;
    ASSERT_EQ(CreateDIBGraph(path.c_str(), &shot), 0);
    EXPECT_EQ(shot.width, 640);
    // Byte 0 belongs to the white pixel at (0,0), byte 3 to the black pixel beside it.
    EXPECT_EQ(shot.pixels[0], 255);
    EXPECT_EQ(shot.pixels[3], 0);
    DeleteBitmap24(&shot);
    std::remove(path.c_str());
}

TEST_F(PlatformRendererTest, FirstPictureOverAClearedScreenLeavesTheRestBlack) {
    // A picture with transparent pixels, reaching off the screen, in a smaller drawing area.
    const auto texel = [](int x, int y) { return (x + y) % 3 == 0 ? uint16_t{0} : TexelId(x % 64, y % 64); };
    const int image = MakeImage(300, 200, texel);
    for (int pass = 0; pass < 2; ++pass) {
        // A white frame is shown and white is drawn again, then cleared. The cleared back buffer
        // must be black everywhere the picture does not reach, whatever was shown before.
        DrawBox(0, 0, 640, 480, WHITE, 1);
        ScreenFlip();
        DrawBox(0, 0, 640, 480, WHITE, 1);
        ClearDrawScreen();
        // Pass 1 also narrows the area's right edge to 400; both passes set its top to 20.
        SetDrawArea(0, 20, pass == 0 ? 640 : 400, 480);
        DrawGraph(-50, 10, image, 1);
        SetDrawScreen(DX_SCREEN_BACK);
        for (int y = 0; y < 480; ++y) {
            for (int x = 0; x < 640; ++x) {
                // The 300 x 200 image at (-50,10) reaches x < 250 and y < 210, and the area cuts
                // it off above row 20. Pixel (x,y) shows texel (x + 50, y - 10), and a transparent
                // texel leaves black.
                const bool drawn = x < 250 && y >= 20 && y < 210 && (pass == 0 || x < 400);
                ASSERT_EQ(PixelAt(x, y), drawn ? texel(x + 50, y - 10) : 0) << pass << ": " << x << "," << y;
            }
        }
    }
}

TEST_F(PlatformRendererTest, FlippedPictureStaysWhileTheNextIsDrawn) {
    const uint16_t red = Rgb565(31, 0, 0), blue = Rgb565(0, 0, 31);
    DrawBox(0, 0, 2, 1, WHITE, 1);
    ScreenFlip();
    // The back buffer keeps the picture it showed; drawing on goes on over it.
    EXPECT_EQ(PixelAt(0, 0), WHITE);
    DrawBox(1, 0, 2, 1, red, 1);
    EXPECT_EQ(PixelAt(0, 0), WHITE);
    EXPECT_EQ(PixelAt(1, 0), red);
    EXPECT_EQ(headless::PresentedFrame()[1], WHITE);
    ScreenFlip();
    EXPECT_EQ(headless::PresentedFrame()[1], red);
    // A flip with nothing drawn shows the same picture again; a cleared frame starts black.
    ScreenFlip();
    EXPECT_EQ(headless::PresentedFrame()[0], WHITE);
    EXPECT_EQ(headless::PresentedFrame()[1], red);
    // Only ClearDrawScreen blanks the back buffer, so the white pixel at 0 is gone from the fourth
    // frame.
    ClearDrawScreen();
    DrawBox(2, 0, 3, 1, blue, 1);
    EXPECT_EQ(headless::PresentedFrame()[1], red);
    ScreenFlip();
    EXPECT_EQ(headless::PresentedFrame()[0], 0);
    EXPECT_EQ(headless::PresentedFrame()[2], blue);
    // Four flips happened, including the one with nothing new drawn.
    EXPECT_EQ(headless::PresentCount(), 4);
}

}  // namespace
