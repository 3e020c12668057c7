// The effect ring's per-kind data: lifetimes, and what one effect looks like at its age.
// DrawEffects draws what DescribeEffect says; tests read the description directly.
#pragma once

#include <cstdint>

#include "battle/battle_record.h"

// A picture stretched into four corners: top-left, top-right, bottom-right, bottom-left.
struct EffectQuad {
    int x[4];
    int y[4];
    int image;  // effect image index
};

struct EffectDrawing {
    int blendMode;  // for the pictures
    int blendValue;
    int quadCount;  // 0 to 2
    EffectQuad quads[2];
    bool hasGraph;  // a picture at its own size
    int graphImage;
    int graphX;
    int graphY;
    bool graphTurned;
    bool hasScreenBox;  // a whole-screen box over the pictures, alpha blended
    int boxR;
    int boxG;
    int boxB;
    int boxAlpha;
};

// Frames an effect kind lives (1 to 84); 0 for anything else.
int EffectLifetime(int32_t kind);
// The drawing of a live slot at screen point (sx, sy).
void DescribeEffect(const EffectSlot* slot, int sx, int sy, EffectDrawing* out);
