// Row-span kernels of the software renderer: every primitive ends in one of these, so the
// per-pixel work (transparency, brightness, blending) lives in one place.
//
// Colour arithmetic works per channel on the RGB565 values (5, 6, 5 bits), in integers:
//   brightness  s' = (s * bright + 127) / 255
//   alpha       d' = (s' * a + d * (255 - a) + 127) / 255
//   add         d' = min(channel max, d + (s' * a + 127) / 255)
// A source pixel of value 0 is transparent when the draw asks for transparency; the test is
// made on the image's own pixel, before brightness.
#pragma once

#include <cstdint>

#include "platform/platform.h"

namespace platform {

struct SpanPipe {
    int blendMode = DX_BLENDMODE_NOBLEND;  // NOBLEND, ALPHA or ADD
    int alpha = 255;                       // 0..255
    bool bright = false;                   // brightness differs from (255, 255, 255)
    int brightR = 255, brightG = 255, brightB = 255;
};

// Draws n source pixels onto dst.
void ImageSpan(uint16_t* dst, const uint16_t* src, int n, bool transparent, const SpanPipe& pipe);
// Draws n pixels of one colour onto dst.
void ColourSpan(uint16_t* dst, uint16_t colour, int n, const SpanPipe& pipe);

// A picture row stretched a whole k times, or mirrored: ExpandsWhole says which factors
// ExpandTexels takes (1, 2 and 4). Pixel j of out (0 to n - 1) takes texel
// c + (j + skip) / k of src, or c - (j + skip) / k when mirrored; skip (0 to k - 1) is how far
// into its texel's run the first pixel lies.
bool ExpandsWhole(int k);
void ExpandTexels(uint16_t* out, const uint16_t* src, int c, int skip, int n, int k, bool mirrored);

// An additive draw in two halves, for source rows used more than once: AdditiveSources turns
// n source pixels in place into what each adds (brightness and blend value applied, every
// channel within its range), AddSpan adds them onto dst. A transparent pixel adds 0, so the
// result is ImageSpan's, with or without transparency.
void AdditiveSources(uint16_t* pixels, int n, const SpanPipe& pipe);
void AddSpan(uint16_t* dst, const uint16_t* add, int n);

}  // namespace platform
