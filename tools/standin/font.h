// The stand-in pictures' built-in font.
#pragma once

#include <cstdint>

struct Glyph {
    char ch;
    uint8_t rows[7];
};
extern const Glyph kGlyphs[];
extern const int kGlyphCount;
