// Renderer internals shared by the drawing operations, the text drawer and the core's reset.
#pragma once

#include <cstdint>

namespace platform {

void ResetDrawState();
void ClearBackBuffer();
// Draws n pixels of one colour from (x, y) rightwards, clipped, with brightness and blend.
void DrawColourRun(int x, int y, int n, uint16_t colour);

}  // namespace platform
