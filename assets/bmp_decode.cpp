// Our own BMP decoding, in place of the Windows bitmap conversion: every header field is checked
// against the bytes present before a pixel is read.
#include <cstring>

#include "assets/archive.h"
#include "assets/byte_io.h"

namespace {

// BMP compression codes: plain pixels, or pixels whose channels are given by three masks.
constexpr uint32_t BI_RGB = 0;
constexpr uint32_t BI_BITFIELDS = 3;
// With both caps the output is at most 16M pixels of 3 bytes each, 48 MiB.
constexpr int32_t MAX_SIDE = 16384;
constexpr uint64_t MAX_PIXELS = 16u * 1024u * 1024u;

// One colour channel of a bit-field pixel, scaled to 8 bits.
struct Channel {
    uint32_t mask = 0;
    int shift = 0;
    int bits = 0;
};

// shift is the mask's lowest set bit and bits the span up to its highest: 0x03E0 gives shift 5 and
// bits 5, and a zero mask leaves bits at 0.
Channel MakeChannel(uint32_t mask) {
    Channel c;
    c.mask = mask;
    if (mask == 0) return c;
    while (((mask >> c.shift) & 1u) == 0) ++c.shift;
    int top = 31;
    while (((mask >> top) & 1u) == 0) --top;
    c.bits = top - c.shift + 1;
    return c;
}

uint8_t ChannelValue(const Channel& c, uint32_t pixel) {
    // Channels of 8 bits or more keep their top 8; narrower ones scale with rounding so their
    // largest value maps to 255, a 5-bit 16 giving (16 * 255 + 15) / 31 = 132.
    if (c.bits == 0) return 0;
    uint32_t v = (pixel & c.mask) >> c.shift;
    if (c.bits >= 8) return static_cast<uint8_t>(v >> (c.bits - 8));
    uint32_t max = (1u << c.bits) - 1u;
    return static_cast<uint8_t>((v * 255u + max / 2u) / max);
}

}  // namespace

// Output is 3 bytes per pixel in the file's blue, green, red order, rows top first; -1 for any
// refused header, and out is changed only on success, which returns 0.
int CreateDIBGraphToMem(const uint8_t* image, size_t size, DecodedBitmap* out) {
    // 54 bytes: the 14-byte file header and the smallest, 40-byte info header.
    if (image == nullptr || out == nullptr || size < 54) return -1;
    if (image[0] != 'B' || image[1] != 'M') return -1;
    const uint32_t pixelOffset = ReadLE32(image + 10);
    const uint32_t headerSize = ReadLE32(image + 14);
    const int32_t width = static_cast<int32_t>(ReadLE32(image + 18));
    const int32_t rawHeight = static_cast<int32_t>(ReadLE32(image + 22));
    const uint16_t planes = ReadLE16(image + 26);
    const uint16_t bitCount = ReadLE16(image + 28);
    const uint32_t compression = ReadLE32(image + 30);

    if (headerSize < 40 || headerSize > size - 14) return -1;
    if (planes != 1) return -1;
    if (width <= 0 || width > MAX_SIDE) return -1;
    if (rawHeight == 0 || rawHeight < -MAX_SIDE || rawHeight > MAX_SIDE) return -1;
    const bool topDown = rawHeight < 0;
    const int32_t height = topDown ? -rawHeight : rawHeight;
    if (static_cast<uint64_t>(width) * static_cast<uint64_t>(height) > MAX_PIXELS) return -1;

    // Palette and 24-bit depths must be uncompressed; 16 and 32 bits may also give masks; any
    // other compression or depth is refused.
    switch (bitCount) {
        case 1:
        case 4:
        case 8:
        case 24:
            if (compression != BI_RGB) return -1;
            break;
        case 16:
        case 32:
            if (compression != BI_RGB && compression != BI_BITFIELDS) return -1;
            break;
        default:
            return -1;
    }

    // Rows are padded to 4 bytes: a 3-pixel 24-bit row is 9 bytes plus 3 of padding. The 64-bit
    // sums cannot wrap, and rowsEnd bounds every row read below.
    const uint64_t stride = ((static_cast<uint64_t>(width) * bitCount + 31u) / 32u) * 4u;
    const uint64_t rowsEnd = static_cast<uint64_t>(pixelOffset) + stride * static_cast<uint64_t>(height);
    if (rowsEnd > size) return -1;

    // Colour table: 2 to the bit count entries behind the info header; entries the image does
    // not hold read as black.
    uint8_t table[256][4] = {};  // B, G, R and a spare byte, so a pixel is copied in one store
    if (bitCount <= 8) {
        const size_t tableStart = 14 + static_cast<size_t>(headerSize);
        const size_t entries = static_cast<size_t>(1) << bitCount;
        for (size_t i = 0; i < entries; ++i) {
            const size_t at = tableStart + 4 * i;
            if (at + 3 > size) break;
            table[i][0] = image[at];
            table[i][1] = image[at + 1];
            table[i][2] = image[at + 2];
        }
    }

    Channel red, green, blue;
    if (bitCount == 16 || bitCount == 32) {
        uint32_t rMask, gMask, bMask;
        if (compression == BI_BITFIELDS) {
            // The masks follow a 40-byte info header at file offset 54 and take 12 bytes.
            if (size < 66) return -1;
            rMask = ReadLE32(image + 54);
            gMask = ReadLE32(image + 58);
            bMask = ReadLE32(image + 62);
        } else if (bitCount == 16) {
            rMask = 0x7C00;
            gMask = 0x03E0;
            bMask = 0x001F;
        } else {
            rMask = 0x00FF0000;
            gMask = 0x0000FF00;
            bMask = 0x000000FF;
        }
        red = MakeChannel(rMask);
        green = MakeChannel(gMask);
        blue = MakeChannel(bMask);
    }

    out->width = width;
    out->height = height;
    // Every byte is written below, so a reused buffer need not be cleared first.
    out->pixels.resize(static_cast<size_t>(width) * static_cast<size_t>(height) * 3);

    for (int32_t row = 0; row < height; ++row) {
        // Rows stored bottom first are flipped so that output row 0 is the top.
        const int32_t srcRow = topDown ? row : height - 1 - row;
        const uint8_t* src = image + pixelOffset + stride * static_cast<uint64_t>(srcRow);
        uint8_t* dst = out->pixels.data() + static_cast<size_t>(row) * static_cast<size_t>(width) * 3;
        switch (bitCount) {
            case 24:
                std::memcpy(dst, src, static_cast<size_t>(width) * 3);
                break;
            case 8:
                // All but the last pixel use 4-byte stores whose spare byte the next pixel
                // overwrites.
                for (int32_t x = 0; x + 1 < width; ++x, dst += 3) std::memcpy(dst, table[src[x]], 4);
                std::memcpy(dst, table[src[width - 1]], 3);  // the row's last pixel: no spare byte behind it
                break;
            case 4:
                for (int32_t x = 0; x < width; ++x, dst += 3) {
                    // Two pixels a byte, the high nibble first.
                    const uint8_t b = src[x >> 1];
                    std::memcpy(dst, table[(x & 1) ? (b & 0x0F) : (b >> 4)], 3);
                }
                break;
            case 1:
                for (int32_t x = 0; x < width; ++x, dst += 3) {
                    // Eight pixels a byte, the highest bit first.
                    std::memcpy(dst, table[(src[x >> 3] >> (7 - (x & 7))) & 1], 3);
                }
                break;
            case 16:
            case 32:
                for (int32_t x = 0; x < width; ++x, dst += 3) {
                    const uint32_t p = bitCount == 16 ? ReadLE16(src + 2 * x) : ReadLE32(src + 4 * x);
                    dst[0] = ChannelValue(blue, p);
                    dst[1] = ChannelValue(green, p);
                    dst[2] = ChannelValue(red, p);
                }
                break;
        }
    }
    return 0;
}
