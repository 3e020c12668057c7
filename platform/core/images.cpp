#include "platform/core/images.h"

#include <bit>
#include <cstdio>
#include <cstring>

#include "platform/core/backend.h"
#include "platform/platform.h"

namespace platform {
namespace {

Image g_images[PLATFORM_MAX_IMAGES];
int g_lowestFree = 0;  // no free handle below this one
int g_liveImages = 0;

void Release(int handle) {
    Image& image = g_images[handle];
    image = Image{};
    --g_liveImages;
    if (handle < g_lowestFree) g_lowestFree = handle;
}

bool ValidBitmap(const Bitmap24* bitmap) {
    return bitmap != nullptr && bitmap->pixels != nullptr && bitmap->width > 0 && bitmap->height > 0 &&
           bitmap->width <= MAX_IMAGE_SIDE && bitmap->height <= MAX_IMAGE_SIDE &&
           int64_t{bitmap->width} * bitmap->height <= MAX_IMAGE_PIXELS;
}

}  // namespace

void BgrRowToRgb565(const unsigned char* in, uint16_t* out, int width) {
    // Four pixels from three 32-bit loads: the bytes read as B, G, R, B, G, R, ...
    auto pack = [](uint32_t bgr) {
        return static_cast<uint16_t>(((bgr >> 8) & 0xF800) | ((bgr >> 5) & 0x07E0) | ((bgr >> 3) & 0x001F));
    };
    int x = 0;
    for (; x + 4 <= width; x += 4, in += 12) {
        uint32_t a, b, c;
        std::memcpy(&a, in, 4);
        std::memcpy(&b, in + 4, 4);
        std::memcpy(&c, in + 8, 4);
        if constexpr (std::endian::native == std::endian::big) {
            a = __builtin_bswap32(a);
            b = __builtin_bswap32(b);
            c = __builtin_bswap32(c);
        }
        out[x] = pack(a);
        out[x + 1] = pack((a >> 24) | (b << 8));
        out[x + 2] = pack((b >> 16) | (c << 16));
        out[x + 3] = pack(c >> 8);
    }
    for (; x < width; ++x, in += 3) out[x] = Rgb565(in[2], in[1], in[0]);
}

const Image* FindImage(int handle) {
    if (handle < 0 || handle >= PLATFORM_MAX_IMAGES || !g_images[handle].used) return nullptr;
    return &g_images[handle];
}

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

int CreateGraphFromBitmap(const Bitmap24* bitmap, const Bitmap24* mask, const char* name) {
    if (!platform::ValidBitmap(bitmap)) return -1;
    if (mask != nullptr && !platform::ValidBitmap(mask)) mask = nullptr;
    int handle = platform::g_lowestFree;
    while (handle < PLATFORM_MAX_IMAGES && g_images[handle].used) ++handle;
    if (handle >= PLATFORM_MAX_IMAGES) {
        std::fprintf(stderr, "platform: no free image handle for %s\n", name ? name : "(unnamed)");
        return -1;
    }

    platform::Image& image = g_images[handle];
    const int w = bitmap->width;
    const int h = bitmap->height;
    image.pixels.resize(static_cast<size_t>(w) * h);
    for (int y = 0; y < h; ++y) {
        platform::BgrRowToRgb565(bitmap->pixels + static_cast<size_t>(y) * w * 3,
                                 image.pixels.data() + static_cast<size_t>(y) * w, w);
    }
    if (mask != nullptr) {
        // The mask covers what it overlaps; a black mask pixel hides the image pixel under it.
        const int mw = mask->width < w ? mask->width : w;
        const int mh = mask->height < h ? mask->height : h;
        for (int y = 0; y < mh; ++y) {
            const unsigned char* in = mask->pixels + static_cast<size_t>(y) * mask->width * 3;
            uint16_t* out = image.pixels.data() + static_cast<size_t>(y) * w;
            for (int x = 0; x < mw; ++x, in += 3) {
                if (platform::Rgb565(in[2], in[1], in[0]) == 0) out[x] = 0;
            }
        }
    }
    image.used = true;
    image.width = w;
    image.height = h;
    image.name = name ? name : "";
    ++platform::g_liveImages;
    platform::g_lowestFree = handle + 1;
    return handle;
}

int DeleteGraph(int handle) {
    if (platform::FindImage(handle) == nullptr) return -1;
    platform::Release(handle);
    return 0;
}

int InitGraph() {
    platform::ResetImages();
    return 0;
}

int GetGraphSize(int handle, int* width, int* height) {
    const platform::Image* image = platform::FindImage(handle);
    if (image == nullptr) return -1;
    if (width) *width = image->width;
    if (height) *height = image->height;
    return 0;
}
