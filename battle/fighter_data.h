// PENDING: placeholder until the archives branch lands its fighter data header.
#pragma once

#include <cstdint>

#include "app/game_state.h"

struct HitBox {
    int16_t x;
    int16_t y;
    int16_t halfWidth;
    int16_t halfHeight;
};
constexpr int FRAME_BOX_COUNT = 13;
struct FrameBoxes {
    HitBox boxes[FRAME_BOX_COUNT];
};
struct SpriteGeometry {
    int16_t width;
    int16_t height;
    int16_t offsetX;
    int16_t offsetY;
};
extern const FrameBoxes* const FighterFrameBoxTable[ROSTER_SIZE];
extern const int32_t FighterFrameBoxCounts[ROSTER_SIZE];
extern const SpriteGeometry* const FighterGeometryTable[ROSTER_SIZE];
extern const int32_t FighterImageCounts[ROSTER_SIZE];
