// The font the text operations draw with: rasterised once into a glyph cache.
#pragma once

namespace platform {

constexpr const char* DEFAULT_FONT_PATH = "/usr/share/fonts/truetype/dejavu/DejaVuSansMono.ttf";

// Rasterises ASCII 32..126 from the font file, replacing the cache. False, with a line on
// stderr, when the font cannot be used: text then draws nothing.
bool LoadGlyphCache(const char* fontPath);
// Loads the default font unless a load has been tried already.
void EnsureGlyphCache();
bool GlyphCacheLoaded();
int GlyphHeight();
int GlyphAdvance();

}  // namespace platform
