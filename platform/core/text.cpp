// Text in the default font. SDL2_ttf is used once, to rasterise the glyphs; drawing is the
// renderer's own, so text honours the draw area, brightness and blending like everything else.
#include "platform/core/text.h"

#include <SDL_ttf.h>

#include <cstdio>
#include <string>
#include <vector>

#include "platform/core/render.h"
#include "platform/platform.h"

namespace platform {
namespace {

// Glyphs exist only for byte values 32 to 126; DrawText moves any other byte except newline along
// by the advance without drawing anything.
constexpr int FIRST_GLYPH = 32;
constexpr int LAST_GLYPH = 126;
constexpr int FONT_POINT_SIZE = 13;  // glyphs about 16 pixels high

struct Glyph {
    int width = 0;
    // Row-major, width bytes per row and the cache's height rows, so row r of the glyph starts at
    // r * width.
    std::vector<uint8_t> ink;  // width x height, 1 = drawn
};

// tried is set by every LoadGlyphCache call, so EnsureGlyphCache never loads twice, even after a
// failure. loaded decides whether DrawString draws at all. advance is the width of 'M'.
struct GlyphCache {
    bool tried = false;
    bool loaded = false;
    int height = 0;
    int advance = 0;
    Glyph glyphs[LAST_GLYPH - FIRST_GLYPH + 1];
};
GlyphCache g_cache;

// Each character is rendered alone, and any nonzero pixel of the surface counts as ink. If the
// metrics call fails for a character that rendered no surface, the whole font fails and
// LoadGlyphCache empties the cache again.
bool Rasterise(TTF_Font* font, GlyphCache* cache) {
    cache->height = TTF_FontHeight(font);
    if (cache->height <= 0) return false;
    const SDL_Color white{255, 255, 255, 255};
    for (int ch = FIRST_GLYPH; ch <= LAST_GLYPH; ++ch) {
        const char text[2] = {static_cast<char>(ch), 0};
        Glyph& glyph = cache->glyphs[ch - FIRST_GLYPH];
        SDL_Surface* surface = TTF_RenderText_Solid(font, text, white);
        if (surface == nullptr) {
            int advance = 0;
            if (TTF_GlyphMetrics(font, static_cast<Uint16>(ch), nullptr, nullptr, nullptr, nullptr,
                                 &advance) != 0)
                return false;
            glyph.width = advance;  // a blank such as the space
            glyph.ink.assign(static_cast<size_t>(advance) * cache->height, 0);
            continue;
        }
        glyph.width = surface->w;
        glyph.ink.assign(static_cast<size_t>(surface->w) * cache->height, 0);
        // A surface taller than the font height loses its extra rows. A shorter one leaves its
        // lower rows blank.
        const int rows = surface->h < cache->height ? surface->h : cache->height;
        for (int y = 0; y < rows; ++y) {
            const Uint8* in =
                static_cast<const Uint8*>(surface->pixels) + static_cast<size_t>(y) * surface->pitch;
            for (int x = 0; x < surface->w; ++x)
                glyph.ink[static_cast<size_t>(y) * surface->w + x] = in[x] != 0;
        }
        SDL_FreeSurface(surface);
        // advance stays 0 unless 'M' renders to a surface, and then characters without a glyph do
        // not move the pen.
        if (ch == 'M') cache->advance = glyph.width;
    }
    return true;
}

// Each row is split into runs of set ink, and each run goes to DrawColourRun, so clipping and
// blending are the renderer's. For example, a row of ink 0,1,1,0,1 draws a run of 2 at column 1
// and a run of 1 at column 4.
void DrawGlyph(const Glyph& glyph, int x, int y, uint16_t colour) {
    for (int row = 0; row < g_cache.height; ++row) {
        const uint8_t* ink = glyph.ink.data() + static_cast<size_t>(row) * glyph.width;
        int col = 0;
        while (col < glyph.width) {
            if (!ink[col]) {
                ++col;
                continue;
            }
            const int start = col;
            while (col < glyph.width && ink[col]) ++col;
            DrawColourRun(x + start, y + row, col - start, colour);
        }
    }
}

// The pen moves by each glyph's own width, with no kerning. A newline goes back to the first
// column and down one font height.
void DrawText(int x, int y, const char* text, uint16_t colour) {
    int penX = x;
    for (const char* p = text; *p; ++p) {
        const int ch = static_cast<unsigned char>(*p);
        if (ch == '\n') {
            penX = x;
            y += g_cache.height;
            continue;
        }
        if (ch >= FIRST_GLYPH && ch <= LAST_GLYPH) {
            const Glyph& glyph = g_cache.glyphs[ch - FIRST_GLYPH];
            DrawGlyph(glyph, penX, y, colour);
            penX += glyph.width;
        } else {
            penX += g_cache.advance;  // no glyph: keep the column
        }
    }
}

}  // namespace

bool LoadGlyphCache(const char* fontPath) {
    // tried is set before anything can fail, so a font that cannot be loaded is not tried again on
    // every draw.
    g_cache = GlyphCache{};
    g_cache.tried = true;
    if (TTF_Init() != 0) {
        std::fprintf(stderr, "platform: font engine unavailable (%s); text will not be drawn\n",
                     TTF_GetError());
        return false;
    }
    TTF_Font* font = TTF_OpenFont(fontPath, FONT_POINT_SIZE);
    bool ok = false;
    if (font == nullptr) {
        std::fprintf(stderr, "platform: cannot open font %s; text will not be drawn\n", fontPath);
    } else {
        ok = Rasterise(font, &g_cache);
        if (!ok)
            std::fprintf(stderr, "platform: cannot rasterise font %s; text will not be drawn\n", fontPath);
        TTF_CloseFont(font);
    }
    // The bitmaps are copies in g_cache, so drawing needs neither the font nor the engine after
    // this.
    TTF_Quit();
    // On failure, glyphs rasterised before the failing one are dropped, and tried stays set.
    if (!ok) {
        g_cache = GlyphCache{};
        g_cache.tried = true;
    }
    g_cache.loaded = ok;
    return ok;
}

void EnsureGlyphCache() {
    if (!g_cache.tried) LoadGlyphCache(DEFAULT_FONT_PATH);
}

bool GlyphCacheLoaded() {
    return g_cache.loaded;
}
int GlyphHeight() {
    return g_cache.height;
}
int GlyphAdvance() {
    return g_cache.advance;
}

}  // namespace platform

// With null text the result is -1. With no font loaded it is 0 and nothing is drawn. A nonzero
// edge colour is drawn one pixel left, right, up and down before the text goes over it. Colours
// are cut to 16 bits.
int DrawString(int x, int y, const char* text, unsigned int colour, unsigned int edgeColour) {
    if (text == nullptr) return -1;
    platform::EnsureGlyphCache();
    if (!platform::GlyphCacheLoaded()) return 0;
    if (edgeColour != 0) {
        const uint16_t edge = static_cast<uint16_t>(edgeColour);
        platform::DrawText(x - 1, y, text, edge);
        platform::DrawText(x + 1, y, text, edge);
        platform::DrawText(x, y - 1, text, edge);
        platform::DrawText(x, y + 1, text, edge);
    }
    platform::DrawText(x, y, text, static_cast<uint16_t>(colour));
    return 0;
}

int DrawNumberToI(int x, int y, int number, int radix, unsigned int colour, unsigned int edgeColour) {
    if (radix < 2 || radix > 36) return -1;
    char digits[40];
    int n = 0;
    // Widened so that negating the lowest int cannot overflow. Its 2^31 takes 32 binary digits,
    // within the 40-byte buffer.
    int64_t value = number;
    const bool negative = value < 0;
    if (negative) value = -value;
    do {
        digits[n++] = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ"[value % radix];
        value /= radix;
    } while (value != 0);
    // Digits were gathered lowest first and are reversed here, so -255 in radix 16 gives "-FF".
    std::string text;
    if (negative) text.push_back('-');
    while (n > 0) text.push_back(digits[--n]);
    return DrawString(x, y, text.c_str(), colour, edgeColour);
}
