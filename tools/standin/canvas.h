// An 8-bit picture being drawn for the stand-in set: flat shapes and a tiny built-in font.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

struct Canvas {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> pixels;  // palette indices, top-down rows
    int glyphsDrawn = 0;          // letters put down by DrawText, so labels can be checked for
    std::string textDrawn;        // every text put down, a line each
};

void CanvasInit(Canvas* canvas, int width, int height, uint8_t fill);
void FillRect(Canvas* canvas, int x, int y, int w, int h, uint8_t colour);
void OutlineRect(Canvas* canvas, int x, int y, int w, int h, int thickness, uint8_t colour);
void FillEllipse(Canvas* canvas, int x, int y, int w, int h, uint8_t colour);
void FillDiamond(Canvas* canvas, int cx, int cy, int radius, uint8_t colour);
// A segment with round ends: every pixel within `radius` of the line from (x0, y0) to (x1, y1).
void FillCapsule(Canvas* canvas, int x0, int y0, int x1, int y1, int radius, uint8_t colour);
// A convex polygon given by its corners in order (either winding).
void FillConvex(Canvas* canvas, const int* xs, const int* ys, int count, uint8_t colour);
// An elliptic ring `thickness` pixels wide inside the rectangle.
void FillRing(Canvas* canvas, int x, int y, int w, int h, int thickness, uint8_t colour);

// Text in the 5 x 7 font, its glyphs stretched to glyphW x glyphH pixels (nearest pixel), gap
// pixels apart; lower case prints as upper case, characters the font lacks as a small box.
struct TextSize {
    int glyphW;
    int glyphH;
    int gap;
};
constexpr TextSize FONT_SIZE = {5, 7, 1};  // the font's own letters
// At an integer scale: each glyph scale times the font's own, with a gap of `scale`.
void DrawText(Canvas* canvas, int x, int y, const std::string& text, int scale, uint8_t colour);
int TextWidth(const std::string& text, const TextSize& size);
void DrawText(Canvas* canvas, int x, int y, const std::string& text, const TextSize& size, uint8_t colour);
// The largest letters, at most maxScale times the font, with which the text fits w x h. A text too
// long for the font's own shape gets narrower letters and gaps before it gets smaller ones.
TextSize FitText(const std::string& text, int w, int h, int maxScale);
// Text centred in a rectangle at the largest size that fits (or at the size given), with a shadow
// unless it is the text's own colour.
void DrawTextCentred(Canvas* canvas, int x, int y, int w, int h, const std::string& text, int maxScale,
                     uint8_t colour, uint8_t shadow);
void DrawTextCentred(Canvas* canvas, int x, int y, int w, int h, const std::string& text,
                     const TextSize& size, uint8_t colour, uint8_t shadow);

// The picture `from` scaled to the size of `to`, nearest pixel; where it is shrunk, a pixel of
// `keep` among those a target pixel covers wins, so thin strokes of that ink survive.
void Resample(const Canvas& from, uint8_t keep, Canvas* to);
