// The image handle table shared by the renderer and the image loaders.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/core/write_once.h"

namespace platform {

// Largest side of an image handle; keeps every size product well inside 32 bits.
constexpr int MAX_IMAGE_SIDE = 16384;
constexpr int64_t MAX_IMAGE_PIXELS = int64_t{1} << 24;

// The columns [first, end) of an image row that hold all its non-zero pixels; 0, 0 when none.
struct RowSpan {
    uint16_t first;
    uint16_t end;
};

struct Image {
    bool used = false;
    int width = 0;
    int height = 0;
    WriteOnceVector<uint16_t> pixels;  // RGB565, row by row, 0 = transparent
    std::string name;
    mutable std::vector<RowSpan> nonZero;  // per row, worked out when first needed
};

// nullptr for -1, out-of-range and free handles.
const Image* FindImage(int handle);
// The non-zero span of every row of the image, height entries.
const RowSpan* NonZeroSpans(const Image& image);
void ResetImages();

// 24-bit B, G, R to RGB565 the way a 16-bit surface stores it: the low bits are dropped.
inline uint16_t Rgb565(int r, int g, int b) {
    return static_cast<uint16_t>(((r >> 3) << 11) | ((g >> 2) << 5) | (b >> 3));
}

// One row of 24-bit B, G, R pixels to RGB565, as Rgb565 converts each.
void BgrRowToRgb565(const unsigned char* in, uint16_t* out, int width);

}  // namespace platform
