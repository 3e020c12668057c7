// Image files: the readers behind CreateDIBGraph and the writer of screenshots.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "platform/platform.h"

namespace platform {

// One colour channel of a 16- or 32-bit pixel.
struct BmpChannel {
    uint32_t mask = 0;
    int shift = 0;
    int bits = 0;
};

// A BMP file image whose header has been checked against the bytes present: every row lies
// within them and can be read in place.
struct BmpLayout {
    int width = 0;
    int height = 0;
    int bits = 0;                       // 1, 4, 8, 16, 24 or 32
    const uint8_t* firstRow = nullptr;  // the top row
    ptrdiff_t rowStep = 0;              // to the next row down; negative in bottom-up files
    uint8_t table[256][4] = {};         // colour table of 1- to 8-bit images: B, G, R, 0
    BmpChannel red, green, blue;        // 16 and 32 bits
};

// Checks a BMP file image (1, 4, 8, 16, 24 or 32 bits, uncompressed or bit fields, either row
// order, sizes within the image limits) and lays it out; false for anything else.
bool ReadBmpLayout(const uint8_t* data, size_t size, BmpLayout* out);
const uint8_t* BmpRow(const BmpLayout& bmp, int y);  // y from the top
// Row y as 24-bit B, G, R.
void BmpRowToBgr(const BmpLayout& bmp, int y, uint8_t* out);

// Each reader fills out (to be released with DeleteBitmap24) and returns true, or returns
// false and leaves out empty. Sizes and offsets are checked against the data given.
bool DecodeBmp(const uint8_t* data, size_t size, Bitmap24* out);
bool DecodePng(const uint8_t* data, size_t size, Bitmap24* out);
bool DecodeJpeg(const uint8_t* data, size_t size, Bitmap24* out);

// Writes an RGB565 picture as PNG when the name ends in ".png" (any case), else as a 24-bit BMP.
bool SaveRgb565Image(const std::string& path, const uint16_t* pixels, int width, int height);

}  // namespace platform
