// Renderer internals shared by the drawing operations, the text drawer and the core's reset.
#pragma once

#include <cstdint>

namespace platform {

void ResetDrawState();
void ClearBackBuffer();
// Both the back buffer and the presented picture black, as at start.
void ClearBothBuffers();
// Ends drawing into the back buffer: returns its finished picture, which stays unchanged until
// the next flip, and goes on with a back buffer that holds the same picture.
const uint16_t* FlipBackBuffer();
// Draws n pixels of one colour from (x, y) rightwards, clipped, with brightness and blend.
void DrawColourRun(int x, int y, int n, uint16_t colour);

}  // namespace platform
