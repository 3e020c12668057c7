/*
 * Keeps a fixed table of RGB565 images, each known by its index as a handle; g_lowestFree marks
 * where a search for a free slot may start, and g_liveImages counts the slots in use. Images are
 * made either from a decoded Bitmap24 or straight from BMP file bytes, whose rows are converted
 * without an intermediate bitmap. An optional mask then blacks out pixels. NewImage takes a slot
 * and its caller fills every pixel; DeleteGraph gives the slot back through Release, and InitGraph
 * clears the whole table. NonZeroSpans builds its per-row spans on first use and keeps them with
 * the image until it is released.
 */
#include "platform/core/images.h"

#include <bit>
#include <cstdio>
#include <cstring>

#include "platform/core/backend.h"
#include "platform/core/image_files.h"
#include "platform/platform.h"

namespace platform {
namespace {

// One slot per handle; the handle is the index.
Image g_images[PLATFORM_MAX_IMAGES];
int g_lowestFree = 0;  // no free handle below this one
int g_liveImages = 0;

// The slot must be in use, as DeleteGraph checks first, or the live count drifts. Resetting drops
// the pixels and any cached spans, and moving g_lowestFree down keeps every slot below it in use.
void Release(int handle) {
    Image& image = g_images[handle];
    image = Image{};
    --g_liveImages;
    if (handle < g_lowestFree) g_lowestFree = handle;
}

// Uses the same limits as SizeAllowed, so any bitmap accepted fits NewImage and its row loops.
bool ValidBitmap(const Bitmap24* bitmap) {
    return bitmap != nullptr && bitmap->pixels != nullptr && bitmap->width > 0 && bitmap->height > 0 &&
           bitmap->width <= MAX_IMAGE_SIDE && bitmap->height <= MAX_IMAGE_SIDE &&
           int64_t{bitmap->width} * bitmap->height <= MAX_IMAGE_PIXELS;
}

}  // namespace

// in holds width B, G, R triples; out receives width RGB565 values.
void BgrRowToRgb565(const unsigned char* in, uint16_t* out, int width) {
    // Four pixels from three 32-bit loads: the bytes read as B, G, R, B, G, R, ...
    auto pack = [](uint32_t bgr) {
        // bgr holds B in its low byte, G next and R above it. Red bits 19 to 23 move to 11 to 15,
        // green bits 10 to 15 to 5 to 10, blue bits 3 to 7 to 0 to 4, so pure blue 0x0000FF packs
        // to 0x001F.
        return static_cast<uint16_t>(((bgr >> 8) & 0xF800) | ((bgr >> 5) & 0x07E0) | ((bgr >> 3) & 0x001F));
    };
    int x = 0;
    for (; x + 4 <= width; x += 4, in += 12) {
        uint32_t a, b, c;
        std::memcpy(&a, in, 4);
        std::memcpy(&b, in + 4, 4);
        std::memcpy(&c, in + 8, 4);
        // Swapping on big-endian machines gives the loads the byte order the shifts below expect.
        if constexpr (std::endian::native == std::endian::big) {
            a = __builtin_bswap32(a);
            b = __builtin_bswap32(b);
            c = __builtin_bswap32(c);
        }
        out[x] = pack(a);
        // Pixel 1 is bytes 3 to 5: the top byte of a and the low two of b. Pixel 2 is the top two
        // bytes of b and the low one of c, and pixel 3 is the top three of c.
        out[x + 1] = pack((a >> 24) | (b << 8));
        out[x + 2] = pack((b >> 16) | (c << 16));
        out[x + 3] = pack(c >> 8);
    }
    // The 0 to 3 pixels left over go one at a time, with the B, G, R bytes passed in reverse.
    for (; x < width; ++x, in += 3) out[x] = Rgb565(in[2], in[1], in[0]);
}

// Null for a handle out of range or a free slot.
const Image* FindImage(int handle) {
    if (handle < 0 || handle >= PLATFORM_MAX_IMAGES || !g_images[handle].used) return nullptr;
    return &g_images[handle];
}

// For each row, the half-open range from the first non-zero pixel to just past the last one: 0, 0,
// 5, 7, 0 gives {2, 4}, and an all-zero row gives {0, 0}. Zero is the value ApplyMask writes for
// hidden pixels.
const RowSpan* NonZeroSpans(const Image& image) {
    // Built once: images always have at least one row, so the vector is never empty again until
    // Release resets it.
    if (image.nonZero.empty()) {
        image.nonZero.resize(static_cast<size_t>(image.height));
        const uint16_t* row = image.pixels.data();
        for (int y = 0; y < image.height; ++y, row += image.width) {
            int first = 0, end = image.width;
            while (first < end && row[first] == 0) ++first;
            while (end > first && row[end - 1] == 0) --end;
            image.nonZero[y] = first < end ? RowSpan{static_cast<uint16_t>(first), static_cast<uint16_t>(end)}
                                           : RowSpan{0, 0};
        }
    }
    return image.nonZero.data();
}

// Clears every slot at once without going through Release.
void ResetImages() {
    for (Image& image : g_images) image = Image{};
    g_lowestFree = 0;
    g_liveImages = 0;
}

int LiveImageCount() {
    return g_liveImages;
}

}  // namespace platform

using platform::g_images;

namespace platform {
namespace {

// Takes the lowest free handle for a width x height image whose pixels the caller then
// writes whole; -1 when none is free.
int NewImage(int width, int height, const char* name) {
    // Starts at the lowest slot that can be free: with slots 0 and 1 used and 2 free, it returns 2
    // and sets the hint to 3.
    int handle = g_lowestFree;
    while (handle < PLATFORM_MAX_IMAGES && g_images[handle].used) ++handle;
    if (handle >= PLATFORM_MAX_IMAGES) {
        std::fprintf(stderr, "platform: no free image handle for %s\n", name ? name : "(unnamed)");
        return -1;
    }
    Image& image = g_images[handle];
    // The pixels are sized here but written by the caller, which must overwrite them all.
    image.pixels.resize(static_cast<size_t>(width) * height);
    image.used = true;
    image.width = width;
    image.height = height;
    image.name = name ? name : "";
    ++g_liveImages;
    // Every slot below handle + 1 is now in use, so the hint moves past this one.
    g_lowestFree = handle + 1;
    return handle;
}

// The mask covers what it overlaps; a black mask pixel hides the image pixel under it.
void ApplyMask(Image* image, const Bitmap24* mask) {
    if (mask == nullptr || !ValidBitmap(mask)) return;
    const int w = image->width;
    // Only the overlap is masked, so a mask smaller or larger than the image is allowed.
    const int mw = mask->width < w ? mask->width : w;
    const int mh = mask->height < image->height ? mask->height : image->height;
    for (int y = 0; y < mh; ++y) {
        // Mask rows are packed at the mask's own width.
        const unsigned char* in = mask->pixels + static_cast<size_t>(y) * mask->width * 3;
        uint16_t* out = image->pixels.data() + static_cast<size_t>(y) * w;
        for (int x = 0; x < mw; ++x, in += 3) {
            // Black is judged after conversion, so any colour too dark to survive RGB565, such as
            // 7, 3, 7, also hides the pixel.
            if (Rgb565(in[2], in[1], in[0]) == 0) out[x] = 0;
        }
    }
}

// A colour table in RGB565. The pictures of one archive share their palette, so the last
// table's conversion is kept for the next picture.
const uint16_t* TableToRgb565(const uint8_t (&table)[256][4]) {
    // The cache persists across calls; the returned colours stay the same until a call with a
    // different table overwrites them.
    static uint8_t lastTable[256][4];
    static uint16_t lastColours[256];
    static bool converted = false;
    // converted covers the first call, when lastTable holds no real table to compare with.
    if (!converted || std::memcmp(table, lastTable, sizeof lastTable) != 0) {
        std::memcpy(lastTable, table, sizeof lastTable);
        for (int i = 0; i < 256; ++i) lastColours[i] = Rgb565(table[i][2], table[i][1], table[i][0]);
        converted = true;
    }
    return lastColours;
}

// A 1- to 8-bit row through its colour table, already in RGB565.
void IndexedRowToRgb565(const uint8_t* in, int bits, const uint16_t* colours, uint16_t* out, int width) {
    switch (bits) {
        case 8: {
            int x = 0;
            if constexpr (std::endian::native == std::endian::little) {
                // Four indices in one load, four pixels in one store; eight alike (the runs of
                // transparent ground and flat colour the pictures are made of) in one look-up.
                const auto four = [colours](uint32_t indices) {
                    // Packs four 16-bit colours into one 64-bit value with the first index in the
                    // low bits, which a little-endian store puts in pixel order.
                    return colours[indices & 0xFF] | uint64_t{colours[(indices >> 8) & 0xFF]} << 16 |
                           uint64_t{colours[(indices >> 16) & 0xFF]} << 32 |
                           uint64_t{colours[indices >> 24]} << 48;
                };
                for (; x + 8 <= width; x += 8) {
                    uint64_t eight;
                    std::memcpy(&eight, in + x, 8);
                    uint64_t pixels[2];
                    // Multiplying the low byte by 0x0101010101010101 repeats it in all eight
                    // bytes, so equality means all eight indices are the same.
                    if (eight == (eight & 0xFF) * 0x0101010101010101u) {
                        // Repeats the one colour in all four 16-bit lanes of both halves.
                        pixels[0] = pixels[1] = colours[eight & 0xFF] * 0x0001000100010001u;
                    } else {
                        pixels[0] = four(static_cast<uint32_t>(eight));
                        pixels[1] = four(static_cast<uint32_t>(eight >> 32));
                    }
                    std::memcpy(out + x, pixels, 16);
                }
                for (; x + 4 <= width; x += 4) {
                    uint32_t indices;
                    std::memcpy(&indices, in + x, 4);
                    const uint64_t pixels = four(indices);
                    std::memcpy(out + x, &pixels, 8);
                }
            }
            // The tail, and on big-endian machines the whole row.
            for (; x < width; ++x) out[x] = colours[in[x]];
            break;
        }
        case 4:
            // Two pixels per byte, high nibble first.
            for (int x = 0; x < width; ++x)
                out[x] = colours[(x & 1) ? (in[x >> 1] & 0x0F) : (in[x >> 1] >> 4)];
            break;
        default:
            // Only 1-bit rows reach this case: eight pixels per byte, highest bit first.
            for (int x = 0; x < width; ++x) out[x] = colours[(in[x >> 3] >> (7 - (x & 7))) & 1];
            break;
    }
}

}  // namespace
}  // namespace platform

// Returns the new handle, or -1 for a bitmap outside the size limits or when no slot is free; both
// bitmaps stay the caller's.
int CreateGraphFromBitmap(const Bitmap24* bitmap, const Bitmap24* mask, const char* name) {
    if (!platform::ValidBitmap(bitmap)) return -1;
    const int handle = platform::NewImage(bitmap->width, bitmap->height, name);
    if (handle < 0) return -1;
    platform::Image& image = g_images[handle];
    const int w = bitmap->width;
    for (int y = 0; y < bitmap->height; ++y) {
        platform::BgrRowToRgb565(bitmap->pixels + static_cast<size_t>(y) * w * 3,
                                 image.pixels.data() + static_cast<size_t>(y) * w, w);
    }
    platform::ApplyMask(&image, mask);
    return handle;
}

// Returns 0 with out filled, or -1; a null out is refused.
int DecodeBmpImage(const uint8_t* data, size_t size, Bitmap24* out) {
    if (out == nullptr) return -1;
    return platform::DecodeBmp(data, size, out) ? 0 : -1;
}

// Returns the new handle, or -1 when ReadBmpLayout rejects the data or no slot is free.
int CreateGraphFromBmpImage(const uint8_t* data, size_t size, const Bitmap24* mask, const char* name) {
    platform::BmpLayout bmp;
    if (!platform::ReadBmpLayout(data, size, &bmp)) return -1;
    const int handle = platform::NewImage(bmp.width, bmp.height, name);
    if (handle < 0) return -1;
    platform::Image& image = g_images[handle];
    const int w = bmp.width;
    // Rows go straight to RGB565: through the colour table turned into RGB565 once, or for
    // other depths through one row of B, G, R.
    const uint16_t* colours = nullptr;
    std::vector<uint8_t> bgr;
    if (bmp.bits <= 8) {
        colours = platform::TableToRgb565(bmp.table);
    } else if (bmp.bits != 24) {
        bgr.resize(static_cast<size_t>(w) * 3);
    }
    for (int y = 0; y < bmp.height; ++y) {
        uint16_t* out = image.pixels.data() + static_cast<size_t>(y) * w;
        if (bmp.bits <= 8) {
            platform::IndexedRowToRgb565(platform::BmpRow(bmp, y), bmp.bits, colours, out, w);
        } else if (bmp.bits == 24) {
            // 24-bit rows are already B, G, R, so they convert straight from the file bytes.
            platform::BgrRowToRgb565(platform::BmpRow(bmp, y), out, w);
        } else {
            platform::BmpRowToBgr(bmp, y, bgr.data());
            platform::BgrRowToRgb565(bgr.data(), out, w);
        }
    }
    platform::ApplyMask(&image, mask);
    return handle;
}

// An unknown or already free handle returns -1, so deleting twice leaves the live count right.
int DeleteGraph(int handle) {
    if (platform::FindImage(handle) == nullptr) return -1;
    platform::Release(handle);
    return 0;
}

// Drops every image; always returns 0.
int InitGraph() {
    platform::ResetImages();
    return 0;
}

// Either out-pointer may be null; returns -1 for a handle not in use.
int GetGraphSize(int handle, int* width, int* height) {
    const platform::Image* image = platform::FindImage(handle);
    if (image == nullptr) return -1;
    if (width) *width = image->width;
    if (height) *height = image->height;
    return 0;
}
