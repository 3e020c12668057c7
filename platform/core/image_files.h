// Image files: the readers behind CreateDIBGraph and the writer of screenshots.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "platform/platform.h"

namespace platform {

// Each reader fills out (to be released with DeleteBitmap24) and returns true, or returns
// false and leaves out empty. Sizes and offsets are checked against the data given.
bool DecodeBmp(const uint8_t* data, size_t size, Bitmap24* out);
bool DecodePng(const uint8_t* data, size_t size, Bitmap24* out);
bool DecodeJpeg(const uint8_t* data, size_t size, Bitmap24* out);

// Writes an RGB565 picture as PNG when the name ends in ".png" (any case), else as a 24-bit BMP.
bool SaveRgb565Image(const std::string& path, const uint16_t* pixels, int width, int height);

}  // namespace platform
