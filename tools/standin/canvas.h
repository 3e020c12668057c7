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

// Text in the 5 x 7 font at an integer scale (each glyph 6 x 8 cells with its spacing); lower
// case prints as upper case, characters the font lacks as a small box.
int TextWidth(const std::string& text, int scale);
void DrawText(Canvas* canvas, int x, int y, const std::string& text, int scale, uint8_t colour);
// The largest scale (at most maxScale, at least 1) at which the text fits w x h.
int FitTextScale(const std::string& text, int w, int h, int maxScale);
// Text centred in a rectangle at the largest scale that fits, with a one-cell shadow.
void DrawTextCentred(Canvas* canvas, int x, int y, int w, int h, const std::string& text, int maxScale,
                     uint8_t colour, uint8_t shadow);
