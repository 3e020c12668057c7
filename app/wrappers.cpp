// The drawing wrappers: every corner the game passes is an inclusive pixel.
#include "app/wrappers.h"

#include "app/game_state.h"
#include "platform/platform.h"

int Sign(int v) {
    return (v > 0) - (v < 0);
}

// The platform's line leaves out its end point; stepping one pixel past it keeps (x2, y2).
void DrawLineInclusive(int x1, int y1, int x2, int y2, unsigned int colour) {
    DrawLine(x1, y1, x2 + Sign(x2 - x1), y2 + Sign(y2 - y1), colour);
}

// The platform's box leaves out its right column and bottom row.
void DrawBoxInclusive(int x1, int y1, int x2, int y2, unsigned int colour, int fill) {
    DrawBox(x1, y1, x2 + 1, y2 + 1, colour, fill);
}

void SetBlend(int mode, int value) {
    const int lowByte = value & 0xFF;  // the value modulo 256, negative values included
    switch (mode) {
        case 0:
            SetDrawBlendMode(DX_BLENDMODE_NOBLEND, 255);
            break;
        case 1:
            SetDrawBlendMode(DX_BLENDMODE_ALPHA, lowByte);
            break;
        case 2:
            SetDrawBlendMode(DX_BLENDMODE_ADD, lowByte);
            break;
        default:
            break;  // the blend in force stays
    }
}

void SetBright(int r, int g, int b) {
    SetDrawBright(r & 0xFF, g & 0xFF, b & 0xFF);
}

void DrawImageQuad(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4, int handle,
                   int transparent) {
    // Top and bottom edges must run the same way, and so must the left and right edges.
    FatalCheck(Sign(x1 - x2) != Sign(x4 - x3));
    FatalCheck(Sign(y2 - y3) != Sign(y1 - y4));
    // The platform leaves out the right column and the bottom row: widen the shape by one
    // pixel on its right and push corners 3 and 4 one pixel down their edges.
    if (x1 < x2) {
        x2 += 1;
        x3 += 1;
    } else {
        x1 += 1;
        x4 += 1;
    }
    y3 += Sign(y3 - y2);
    y4 += Sign(y4 - y1);
    DrawModiGraph(x1, y1, x2, y2, x3, y3, x4, y4, handle, transparent);
}
