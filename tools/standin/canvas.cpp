/*
 * Draws flat shapes and 5 x 7 bitmap text into a Canvas of palette indices kept row by row, each
 * pixel at pixels[y * width + x]. CanvasInit must size the canvas first; each shape and text
 * routine then clips to width and height, and the ellipse and ring fills share FillEllipseBand's
 * integer test. The text routines all end in the TextSize form of DrawText, which stretches each
 * glyph bit to a block of pixels and keeps glyphsDrawn and textDrawn up to date. FitText picks the
 * size that the maxScale form of DrawTextCentred draws at, and Resample copies one canvas onto
 * another of a different size, carrying the text counters along.
 */
#include "tools/standin/canvas.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>

#include "tools/standin/font.h"

namespace {

constexpr int GLYPH_W = FONT_SIZE.glyphW;
constexpr int GLYPH_H = FONT_SIZE.glyphH;

// Lower case is folded to upper case before a linear search of kGlyphs; any character not found
// there gets kBox.
const uint8_t* GlyphRows(char ch) {
    static const uint8_t kBox[GLYPH_H] = {0x1F, 0x11, 0x11, 0x11, 0x11, 0x11, 0x1F};
    const char upper = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
    for (int i = 0; i < kGlyphCount; ++i) {
        if (kGlyphs[i].ch == upper) return kGlyphs[i].rows;
    }
    return kBox;
}

// The ellipse in the rectangle, less the concentric ellipse of innerW x innerH (none when either
// is 0 or less): integer tests of (dx / rx)^2 + (dy / ry)^2 <= 1 in doubled coordinates, so
// they hold for pixel centres.
void FillEllipseBand(Canvas* canvas, int x, int y, int w, int h, int innerW, int innerH, uint8_t colour) {
    if (w <= 0 || h <= 0) return;
    // Widened to 64 bits because the tests multiply four sizes together, and e.g. 1000 to the
    // fourth power overflows 32 bits.
    const int64_t rx = w, ry = h, ix = innerW, iy = innerH;
    const bool hollow = innerW > 0 && innerH > 0;
    for (int row = 0; row < h; ++row) {
        const int64_t dy = 2 * row + 1 - ry;
        for (int col = 0; col < w; ++col) {
            // Column centres in doubled units, e.g. w = 4 gives dx of -3, -1, 1, 3, so the tests
            // are symmetric about the rectangle's middle.
            const int64_t dx = 2 * col + 1 - rx;
            const int px = x + col, py = y + row;
            if (px < 0 || py < 0 || px >= canvas->width || py >= canvas->height) continue;
            // Outside the outer ellipse: dx^2 / w^2 + dy^2 / h^2 > 1, multiplied through by w^2
            // h^2.
            if (dx * dx * ry * ry + dy * dy * rx * rx > rx * rx * ry * ry) continue;
            // Only pixels strictly inside the inner ellipse are skipped; those on its edge stay in
            // the band.
            if (hollow && dx * dx * iy * iy + dy * dy * ix * ix < ix * ix * iy * iy) continue;
            canvas->pixels[static_cast<size_t>(py) * canvas->width + px] = colour;
        }
    }
}

}  // namespace

// Sizes pixels to width * height entries of fill and resets the text counters; every drawing call
// indexes pixels on that size.
void CanvasInit(Canvas* canvas, int width, int height, uint8_t fill) {
    canvas->width = width;
    canvas->height = height;
    canvas->pixels.assign(static_cast<size_t>(width) * static_cast<size_t>(height), fill);
    canvas->glyphsDrawn = 0;
    canvas->textDrawn.clear();
}

void FillRect(Canvas* canvas, int x, int y, int w, int h, uint8_t colour) {
    // Clips the rectangle to the canvas; a zero or negative w or h, or a rectangle lying off the
    // canvas, draws nothing.
    const int x0 = std::max(x, 0), y0 = std::max(y, 0);
    const int x1 = std::min(x + w, canvas->width), y1 = std::min(y + h, canvas->height);
    for (int row = y0; row < y1; ++row) {
        if (x1 > x0) std::fill_n(canvas->pixels.begin() + row * canvas->width + x0, x1 - x0, colour);
    }
}

// The four bands lie inside the rectangle and overlap at the corners; a thickness of half the
// width or height or more fills it.
void OutlineRect(Canvas* canvas, int x, int y, int w, int h, int thickness, uint8_t colour) {
    FillRect(canvas, x, y, w, thickness, colour);
    FillRect(canvas, x, y + h - thickness, w, thickness, colour);
    FillRect(canvas, x, y, thickness, h, colour);
    FillRect(canvas, x + w - thickness, y, thickness, h, colour);
}

void FillEllipse(Canvas* canvas, int x, int y, int w, int h, uint8_t colour) {
    FillEllipseBand(canvas, x, y, w, h, 0, 0, colour);
}

// Row dy from the centre gets a run of 2 * (radius - |dy|) + 1 pixels, e.g. radius 2 gives rows of
// 1, 3, 5, 3, 1; a negative radius draws nothing.
void FillDiamond(Canvas* canvas, int cx, int cy, int radius, uint8_t colour) {
    for (int dy = -radius; dy <= radius; ++dy) {
        const int half = radius - std::abs(dy);
        FillRect(canvas, cx - half, cy + dy, 2 * half + 1, 1, colour);
    }
}

void FillCapsule(Canvas* canvas, int x0, int y0, int x1, int y1, int radius, uint8_t colour) {
    // Only the segment's bounding box grown by radius and clipped to the canvas is scanned.
    const int left = std::max(std::min(x0, x1) - radius, 0);
    const int right = std::min(std::max(x0, x1) + radius, canvas->width - 1);
    const int top = std::max(std::min(y0, y1) - radius, 0);
    const int bottom = std::min(std::max(y0, y1) + radius, canvas->height - 1);
    const int64_t dx = x1 - x0, dy = y1 - y0, length2 = dx * dx + dy * dy;
    const int64_t r2 = static_cast<int64_t>(radius) * radius + radius;  // a rounder edge than r * r
    for (int py = top; py <= bottom; ++py) {
        for (int px = left; px <= right; ++px) {
            const int64_t vx = px - x0, vy = py - y0;
            // For a segment of zero length t stays 0 and scale is 1, so the test becomes vx^2 +
            // vy^2 <= r2, a disc round (x0, y0).
            int64_t t = length2 > 0 ? vx * dx + vy * dy : 0;  // the projection, times length2
            t = std::clamp<int64_t>(t, 0, length2);
            // Distance squared from the nearest point of the segment, times length2 squared.
            const int64_t scale = length2 > 0 ? length2 : 1;
            const int64_t ex = vx * scale - t * dx, ey = vy * scale - t * dy;
            // With radius 2, r2 is 6 rather than 4, so a pixel at offset (2, 1), distance squared
            // 5, is filled too.
            if (ex * ex + ey * ey <= r2 * scale * scale)
                canvas->pixels[static_cast<size_t>(py) * canvas->width + px] = colour;
        }
    }
}

void FillConvex(Canvas* canvas, const int* xs, const int* ys, int count, uint8_t colour) {
    // Fewer than three corners draw nothing.
    if (count < 3) return;
    const int left = std::max(*std::min_element(xs, xs + count), 0);
    const int right = std::min(*std::max_element(xs, xs + count), canvas->width - 1);
    const int top = std::max(*std::min_element(ys, ys + count), 0);
    const int bottom = std::min(*std::max_element(ys, ys + count), canvas->height - 1);
    for (int py = top; py <= bottom; ++py) {
        for (int px = left; px <= right; ++px) {
            // Inside when the point lies on the same side of every edge (or on one).
            bool positive = false, negative = false;
            for (int i = 0; i < count; ++i) {
                const int j = (i + 1) % count;
                // The cross product of edge i to j with the point taken from corner i; its sign
                // tells which side of the edge the point is on.
                const int64_t cross = static_cast<int64_t>(xs[j] - xs[i]) * (py - ys[i]) -
                                      static_cast<int64_t>(ys[j] - ys[i]) * (px - xs[i]);
                positive = positive || cross > 0;
                negative = negative || cross < 0;
            }
            // Mixed signs mean outside; a point with all signs one way or zero is filled, so
            // either winding works and edge pixels are included.
            if (!(positive && negative))
                canvas->pixels[static_cast<size_t>(py) * canvas->width + px] = colour;
        }
    }
}

void FillRing(Canvas* canvas, int x, int y, int w, int h, int thickness, uint8_t colour) {
    // The inner ellipse is the rectangle shrunk by thickness on each side, e.g. w 20 and thickness
    // 3 leave an inner width of 14; once thickness reaches half of w or h the inner size is 0 or
    // less and the whole ellipse is filled.
    FillEllipseBand(canvas, x, y, w, h, w - 2 * thickness, h - 2 * thickness, colour);
}

void DrawText(Canvas* canvas, int x, int y, const std::string& text, int scale, uint8_t colour) {
    // For example scale 3 gives glyphs of 15 x 21 pixels, 3 pixels apart.
    DrawText(canvas, x, y, text, TextSize{GLYPH_W * scale, GLYPH_H * scale, scale}, colour);
}

int TextWidth(const std::string& text, const TextSize& size) {
    const int n = static_cast<int>(text.size());
    // For example "AB" at FONT_SIZE is 2 * 5 + 1 = 11 pixels wide.
    return n == 0 ? 0 : n * size.glyphW + (n - 1) * size.gap;
}

void DrawText(Canvas* canvas, int x, int y, const std::string& text, const TextSize& size, uint8_t colour) {
    if (text.empty()) return;
    // Counting and recording come before drawing, so text clipped off the canvas still counts;
    // spaces are not counted as glyphs.
    for (char ch : text) canvas->glyphsDrawn += ch != ' ' ? 1 : 0;
    canvas->textDrawn += text + "\n";
    for (size_t i = 0; i < text.size(); ++i) {
        const uint8_t* rows = GlyphRows(text[i]);
        const int gx = x + static_cast<int>(i) * (size.glyphW + size.gap);
        for (int row = 0; row < GLYPH_H; ++row) {
            // Font row r covers the pixel band from r * glyphH / 7 to (r + 1) * glyphH / 7,
            // rounded down, so with glyphH 10 the rows get 1 or 2 pixels each and the bands tile
            // the height without gaps.
            const int y0 = y + row * size.glyphH / GLYPH_H, y1 = y + (row + 1) * size.glyphH / GLYPH_H;
            for (int col = 0; col < GLYPH_W; ++col) {
                // Bit 0x10 is the leftmost of the five columns.
                if ((rows[row] & (0x10 >> col)) == 0) continue;
                const int x0 = gx + col * size.glyphW / GLYPH_W, x1 = gx + (col + 1) * size.glyphW / GLYPH_W;
                FillRect(canvas, x0, y0, x1 - x0, y1 - y0, colour);
            }
        }
    }
}

TextSize FitText(const std::string& text, int w, int h, int maxScale) {
    // Empty text counts as one letter so that the division in fit is defined.
    const int n = std::max(1, static_cast<int>(text.size()));
    // The widest letters of height 7 * scale that fit, with gaps of `scale` or less; at least
    // minTenths / 10 of the font's own width.
    auto fit = [&](int scale, int minTenths, TextSize* out) {
        if (GLYPH_H * scale > h) return false;
        for (int gap : {scale, std::max(1, scale / 2)}) {
            // The letter width is the font's own at this scale or the share of w left after the
            // gaps, whichever is smaller; the gap is tried at scale first, then at half of it, at
            // least 1.
            const int glyphW = std::min(GLYPH_W * scale, (w - (n - 1) * gap) / n);
            if (glyphW * 10 >= minTenths * GLYPH_W * scale) {
                *out = TextSize{glyphW, GLYPH_H * scale, gap};
                return true;
            }
        }
        return false;
    };
    TextSize size = FONT_SIZE;
    // Every scale from maxScale down to 2 is tried with letters at least 70% wide before any at
    // 50%; e.g. "HELLO" in 60 x 30 with maxScale 4 allows at most 10-pixel letters at scale 4,
    // under 70% of 20, while scale 3 with gap 1 gives (60 - 4) / 5 = 11 >= 10.5, so {11, 21, 1}.
    for (int minTenths : {7, 5}) {
        for (int scale = std::max(maxScale, 1); scale >= 2; --scale) {
            if (fit(scale, minTenths, &size)) return size;
        }
    }
    // If even scale 1 at 60% does not fit, size stays FONT_SIZE and the text may run past the box.
    fit(1, 6, &size);
    return size;
}

void DrawTextCentred(Canvas* canvas, int x, int y, int w, int h, const std::string& text, int maxScale,
                     uint8_t colour, uint8_t shadow) {
    // A little margin at the sides.
    DrawTextCentred(canvas, x, y, w, h, text, FitText(text, w - 2 - w / 16, h - 2, maxScale), colour, shadow);
}

void DrawTextCentred(Canvas* canvas, int x, int y, int w, int h, const std::string& text,
                     const TextSize& size, uint8_t colour, uint8_t shadow) {
    // When the text is wider or taller than the box, tx or ty lies before x or y; DrawText then
    // clips to the canvas, not to the box.
    const int tx = x + (w - TextWidth(text, size)) / 2;
    const int ty = y + (h - size.glyphH) / 2;
    // A seventh of half the glyph height, at least 1, e.g. glyphH 28 gives 2.
    const int offset = std::max(1, size.glyphH / (2 * GLYPH_H));
    // The shadow is drawn first so the text covers it; this pass also adds to glyphsDrawn and
    // textDrawn.
    if (shadow != colour) DrawText(canvas, tx + offset, ty + offset, text, size, shadow);
    DrawText(canvas, tx, ty, text, size, colour);
}

void Resample(const Canvas& from, uint8_t keep, Canvas* to) {
    for (int y = 0; y < to->height; ++y) {
        // Each target pixel covers the source block [sy0, sy1) x [sx0, sx1), at least one pixel;
        // e.g. shrinking width 10 to 4 gives column blocks 0-1, 2-4, 5-6 and 7-9.
        const int sy0 = y * from.height / to->height;
        const int sy1 = std::max(sy0 + 1, (y + 1) * from.height / to->height);
        for (int x = 0; x < to->width; ++x) {
            const int sx0 = x * from.width / to->width;
            const int sx1 = std::max(sx0 + 1, (x + 1) * from.width / to->width);
            // The block's top-left source pixel is the default; when enlarging each block is one
            // pixel, so this is plain nearest-pixel scaling.
            uint8_t ink = from.pixels[static_cast<size_t>(sy0) * from.width + sx0];
            for (int sy = sy0; sy < sy1; ++sy) {
                for (int sx = sx0; sx < sx1; ++sx) {
                    if (from.pixels[static_cast<size_t>(sy) * from.width + sx] == keep) ink = keep;
                }
            }
            to->pixels[static_cast<size_t>(y) * to->width + x] = ink;
        }
    }
    // Added to the target's own counters, not put in their place.
    to->glyphsDrawn += from.glyphsDrawn;
    to->textDrawn += from.textDrawn;
}
