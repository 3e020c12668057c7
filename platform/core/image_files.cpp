/*
 * Turns BMP, PNG and JPEG file bytes into packed, top-down B, G, R bitmaps, and writes RGB565
 * pictures out as PNG or 24-bit BMP. CreateDIBGraph reads a file through ReadGameFile with a size
 * limit and offers the bytes to each reader in turn. Each reader checks the sides with SizeAllowed
 * before allocating, and leaves its Bitmap24 empty when it fails. ReadBmpLayout checks a BMP
 * header against the bytes present, so BmpRow and BmpRowToBgr can read rows in place; DecodeBmp is
 * built on them. Pixel buffers come from new[] and are released by DeleteBitmap24.
 */
#include "platform/core/image_files.h"

#include <jpeglib.h>
#include <png.h>
#include <strings.h>

#include <csetjmp>
#include <cstdio>
#include <cstring>
#include <vector>

#include "platform/core/images.h"
#include "platform/files.h"

namespace platform {
namespace {

// CreateDIBGraph passes this to ReadGameFile as the limit for one image file: 64 << 20 bytes, that
// is 64 MiB.
constexpr size_t MAX_IMAGE_FILE_BYTES = size_t{64} << 20;

// Little-endian read; the top byte is widened first so a byte of 0x80 or more is not shifted into
// the sign bit of an int.
uint32_t U32(const uint8_t* p) {
    return p[0] | (p[1] << 8) | (p[2] << 16) | (uint32_t{p[3]} << 24);
}
uint16_t U16(const uint8_t* p) {
    return static_cast<uint16_t>(p[0] | (p[1] << 8));
}

// Taking 64-bit sides keeps width * height from overflowing; zero or negative sides fail.
bool SizeAllowed(int64_t width, int64_t height) {
    return width > 0 && height > 0 && width <= MAX_IMAGE_SIDE && height <= MAX_IMAGE_SIDE &&
           width * height <= MAX_IMAGE_PIXELS;
}

// Compression codes of a BMP info header: uncompressed, and masks giving the bits of each channel.
constexpr uint32_t BI_RGB = 0;
constexpr uint32_t BI_BITFIELDS = 3;

// shift is the lowest set bit of the mask and bits the span up to the highest set bit, so 0x07E0
// gives shift 5 and bits 6; a zero mask leaves bits 0, which ChannelValue reads as 0.
BmpChannel MakeChannel(uint32_t mask) {
    BmpChannel c;
    c.mask = mask;
    if (mask == 0) return c;
    while (((mask >> c.shift) & 1u) == 0) ++c.shift;
    int top = 31;
    while (((mask >> top) & 1u) == 0) --top;
    c.bits = top - c.shift + 1;
    return c;
}

// One channel of a bit-field pixel scaled to 8 bits: wide channels keep their top 8 bits,
// narrow ones are scaled with rounding, so full scale is 255.
uint8_t ChannelValue(const BmpChannel& c, uint32_t pixel) {
    if (c.bits == 0) return 0;
    const uint32_t v = (pixel & c.mask) >> c.shift;
    if (c.bits >= 8) return static_cast<uint8_t>(v >> (c.bits - 8));
    const uint32_t max = (1u << c.bits) - 1u;
    // With 5 bits, max is 31: a value of 16 gives (16 * 255 + 15) / 31 = 132, and 31 gives 255.
    return static_cast<uint8_t>((v * 255u + max / 2u) / max);
}

// manager comes first, so the error pointer libjpeg hands to JpegFail, which points at manager,
// can be cast back to the whole struct to reach jump.
struct JpegError {
    jpeg_error_mgr manager;
    std::jmp_buf jump;
};

// Replaces libjpeg's default error exit, which ends the process, with a jump back to the setjmp in
// DecodeJpeg.
void JpegFail(j_common_ptr info) {
    std::longjmp(reinterpret_cast<JpegError*>(info->err)->jump, 1);
}
// Drops libjpeg's warning and trace messages.
void JpegQuiet(j_common_ptr, int) {}

// Repeats the top bits in the low bits, so the full 5-bit value 31 becomes 248 | 7 = 255 and 0
// stays 0; Expand6 does the same for 6 bits.
uint8_t Expand5(int v) {
    return static_cast<uint8_t>((v << 3) | (v >> 2));
}
uint8_t Expand6(int v) {
    return static_cast<uint8_t>((v << 2) | (v >> 4));
}

}  // namespace

bool ReadBmpLayout(const uint8_t* data, size_t size, BmpLayout* out) {
    // The 54 bytes are the 14-byte file header and the 40-byte info header, which are read below
    // from fixed offsets.
    if (data == nullptr || size < 54 || data[0] != 'B' || data[1] != 'M') return false;
    const uint32_t pixelOffset = U32(data + 10);
    const uint32_t headerSize = U32(data + 14);
    const int32_t width = static_cast<int32_t>(U32(data + 18));
    const int32_t rawHeight = static_cast<int32_t>(U32(data + 22));
    const uint16_t planes = U16(data + 26);
    const int bits = U16(data + 28);
    const uint32_t compression = U32(data + 30);
    // size is at least 54, so size - 14 cannot wrap; this keeps the colour table start, 14 +
    // headerSize, within the data.
    if (headerSize < 40 || headerSize > size - 14) return false;
    if (planes != 1) return false;
    // A negative height marks rows stored top-down; negating in 64 bits is exact even for the
    // lowest int32.
    const int64_t height = rawHeight < 0 ? -int64_t{rawHeight} : rawHeight;
    if (!SizeAllowed(width, height)) return false;
    switch (bits) {
        case 1:
        case 4:
        case 8:
        case 24:
            if (compression != BI_RGB) return false;
            break;
        case 16:
        case 32:
            if (compression != BI_RGB && compression != BI_BITFIELDS) return false;
            break;
        default:
            return false;
    }
    // Rows are padded to a multiple of 4 bytes: 3 pixels at 24 bits are 72 bits, and (72 + 31) /
    // 32 * 4 gives 12 bytes.
    const uint64_t stride = (uint64_t{static_cast<uint32_t>(width)} * bits + 31) / 32 * 4;
    // The offset is tested first so size - pixelOffset cannot wrap; the product stays small
    // because SizeAllowed has already bounded both sides.
    if (pixelOffset > size || stride * height > size - pixelOffset) return false;

    *out = BmpLayout{};
    // Colour table: 2 to the bit count entries behind the info header; entries the file does
    // not hold read as black.
    if (bits <= 8) {
        const size_t table = 14 + size_t{headerSize};
        const size_t entries = size_t{1} << bits;
        if (entries * 4 <= size - table) {
            std::memcpy(out->table, data + table, entries * 4);
            // The fourth byte of each entry is cleared to keep the B, G, R, 0 form.
            for (size_t i = 0; i < entries; ++i) out->table[i][3] = 0;
        } else {
            for (size_t i = 0; i < entries; ++i) {
                const size_t at = table + i * 4;
                if (at + 3 > size) break;
                std::memcpy(out->table[i], data + at, 3);
            }
        }
    }
    if (bits == 16 || bits == 32) {
        uint32_t masks[3] = {0x7C00, 0x03E0, 0x001F};  // 16-bit without bit fields is 5-5-5
        if (compression == BI_BITFIELDS) {
            // Bit-field masks sit right after the 40-byte info header, at bytes 54 to 65.
            if (size < 66) return false;
            for (int i = 0; i < 3; ++i) masks[i] = U32(data + 54 + i * 4);
        } else if (bits == 32) {
            // At 32 bits without bit fields, B, G and R are held in the low three bytes.
            masks[0] = 0xFF0000;
            masks[1] = 0x00FF00;
            masks[2] = 0x0000FF;
        }
        out->red = MakeChannel(masks[0]);
        out->green = MakeChannel(masks[1]);
        out->blue = MakeChannel(masks[2]);
    }
    out->width = width;
    out->height = static_cast<int>(height);
    out->bits = bits;
    const bool topDown = rawHeight < 0;
    const ptrdiff_t step = static_cast<ptrdiff_t>(stride);
    // Bottom-up files store the top row last: with height 3 and stride 12, firstRow is 24 bytes
    // past the pixel data and rowStep is -12.
    out->firstRow = data + pixelOffset + (topDown ? 0 : (height - 1) * step);
    out->rowStep = topDown ? step : -step;
    return true;
}

// No bounds check: y must lie between 0 and height - 1.
const uint8_t* BmpRow(const BmpLayout& bmp, int y) {
    return bmp.firstRow + y * bmp.rowStep;
}

// out must hold width * 3 bytes.
void BmpRowToBgr(const BmpLayout& bmp, int y, uint8_t* out) {
    const uint8_t* in = BmpRow(bmp, y);
    const int width = bmp.width;
    switch (bmp.bits) {
        case 24:
            std::memcpy(out, in, static_cast<size_t>(width) * 3);
            break;
        case 8:
            // Whole table entries are copied (4 bytes) while the next pixel overwrites the spare one.
            for (int x = 0; x + 1 < width; ++x, out += 3) std::memcpy(out, bmp.table[in[x]], 4);
            // The last pixel copies only 3 bytes, so nothing is written past width * 3; width is
            // at least 1 here.
            std::memcpy(out, bmp.table[in[width - 1]], 3);
            break;
        case 4:
            for (int x = 0; x < width; ++x, out += 3) {
                // Two pixels per byte, high nibble first: pixel 3 is the low nibble of byte 1.
                const uint8_t b = in[x >> 1];
                std::memcpy(out, bmp.table[(x & 1) ? (b & 0x0F) : (b >> 4)], 3);
            }
            break;
        case 1:
            // Eight pixels per byte, highest bit first: pixel 9 is bit 6 of byte 1.
            for (int x = 0; x < width; ++x, out += 3)
                std::memcpy(out, bmp.table[(in[x >> 3] >> (7 - (x & 7))) & 1], 3);
            break;
        default:  // 16 and 32 bits
            for (int x = 0; x < width; ++x, out += 3) {
                // Pixels are little-endian; ChannelValue scales each masked channel to 8 bits.
                const uint32_t p = bmp.bits == 16 ? U16(in + 2 * x) : U32(in + 4 * x);
                out[0] = ChannelValue(bmp.blue, p);
                out[1] = ChannelValue(bmp.green, p);
                out[2] = ChannelValue(bmp.red, p);
            }
            break;
    }
}

// Every row is converted to packed B, G, R, top row first, so row y starts at y * width * 3.
bool DecodeBmp(const uint8_t* data, size_t size, Bitmap24* out) {
    *out = Bitmap24{};
    BmpLayout bmp;
    if (!ReadBmpLayout(data, size, &bmp)) return false;
    const size_t rowBytes = static_cast<size_t>(bmp.width) * 3;
    out->pixels = new unsigned char[rowBytes * bmp.height];
    out->width = bmp.width;
    out->height = bmp.height;
    for (int y = 0; y < bmp.height; ++y) BmpRowToBgr(bmp, y, out->pixels + y * rowBytes);
    return true;
}

bool DecodePng(const uint8_t* data, size_t size, Bitmap24* out) {
    *out = Bitmap24{};
    png_image image;
    // libpng's simplified reading API requires a zeroed png_image with its version set before the
    // first call.
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_memory(&image, data, size)) return false;
    // Only the header has been read so far, so the size can be refused before any pixel memory is
    // taken; png_image_free releases what the header read holds.
    if (!SizeAllowed(image.width, image.height)) {
        png_image_free(&image);
        return false;
    }
    image.format = PNG_FORMAT_BGR;
    const png_color black{0, 0, 0};
    // The size is computed after format is set, so it counts 3 bytes per pixel.
    unsigned char* pixels = new unsigned char[PNG_IMAGE_SIZE(image)];
    // Alpha is composited onto black; a row stride of 0 means the rows are packed one after
    // another.
    if (!png_image_finish_read(&image, &black, pixels, 0, nullptr)) {
        delete[] pixels;
        png_image_free(&image);
        return false;
    }
    out->width = static_cast<int>(image.width);
    out->height = static_cast<int>(image.height);
    out->pixels = pixels;
    return true;
}

bool DecodeJpeg(const uint8_t* data, size_t size, Bitmap24* out) {
    *out = Bitmap24{};
    jpeg_decompress_struct info;
    JpegError error;
    info.err = jpeg_std_error(&error.manager);
    error.manager.error_exit = JpegFail;
    error.manager.emit_message = JpegQuiet;
    // volatile: kept across the long jump of a decoding error.
    unsigned char* volatile pixels = nullptr;
    // setjmp returns 0 on the direct call and 1 when JpegFail jumps back; pixels is still null if
    // the error came before allocation.
    if (setjmp(error.jump)) {
        delete[] pixels;
        jpeg_destroy_decompress(&info);
        return false;
    }
    jpeg_create_decompress(&info);
    jpeg_mem_src(&info, data, static_cast<unsigned long>(size));
    // TRUE makes data without an image an error.
    jpeg_read_header(&info, TRUE);
    // Asks for RGB output whatever colour space is stored; anything that still does not come out
    // as three components is refused below.
    info.out_color_space = JCS_RGB;
    jpeg_start_decompress(&info);
    // The output sides are only known after jpeg_start_decompress, so the size check sits here.
    if (!SizeAllowed(info.output_width, info.output_height) || info.output_components != 3) {
        jpeg_destroy_decompress(&info);
        return false;
    }
    const size_t rowBytes = size_t{info.output_width} * 3;
    pixels = new unsigned char[rowBytes * info.output_height];
    while (info.output_scanline < info.output_height) {
        // Each row is decoded straight into its place; jpeg_read_scanlines advances
        // output_scanline.
        JSAMPROW row = pixels + rowBytes * info.output_scanline;
        jpeg_read_scanlines(&info, &row, 1);
        for (size_t x = 0; x < rowBytes; x += 3) std::swap(row[x], row[x + 2]);  // to B, G, R
    }
    jpeg_finish_decompress(&info);
    out->width = static_cast<int>(info.output_width);
    out->height = static_cast<int>(info.output_height);
    out->pixels = pixels;
    jpeg_destroy_decompress(&info);
    return true;
}

bool SaveRgb565Image(const std::string& path, const uint16_t* pixels, int width, int height) {
    if (pixels == nullptr || width <= 0 || height <= 0) return false;
    std::vector<uint8_t> rgb(static_cast<size_t>(width) * height * 3);
    for (size_t i = 0; i < size_t(width) * height; ++i) {
        const uint16_t p = pixels[i];
        // Red is the top 5 bits, green the middle 6 and blue the low 5: 0xF800 becomes 255, 0, 0.
        rgb[i * 3] = Expand5(p >> 11);
        rgb[i * 3 + 1] = Expand6((p >> 5) & 63);
        rgb[i * 3 + 2] = Expand5(p & 31);
    }
    // The suffix test ignores case, so ".PNG" also writes PNG.
    if (path.size() >= 4 && strcasecmp(path.c_str() + path.size() - 4, ".png") == 0) {
        png_image image;
        std::memset(&image, 0, sizeof image);
        image.version = PNG_IMAGE_VERSION;
        image.width = static_cast<png_uint_32>(width);
        image.height = static_cast<png_uint_32>(height);
        image.format = PNG_FORMAT_RGB;
        // A row stride of 0 means the rows of rgb are packed; the call returns nonzero on success.
        return png_image_write_to_file(&image, path.c_str(), 0, rgb.data(), 0, nullptr) != 0;
    }
    // BMP rows are padded to 4 bytes: width 5 needs 15 bytes, rounded up to 16.
    const uint32_t stride = (static_cast<uint32_t>(width) * 3 + 3) & ~3u;
    const uint32_t imageBytes = stride * static_cast<uint32_t>(height);
    // The buffer is zero-filled, so row padding and the header fields not set below (compression
    // BI_RGB, resolution, colour counts) read as 0.
    std::vector<uint8_t> file(54 + imageBytes, 0);
    auto put32 = [&](size_t at, uint32_t v) {
        for (int i = 0; i < 4; ++i) file[at + i] = static_cast<uint8_t>(v >> (8 * i));
    };
    file[0] = 'B';
    file[1] = 'M';
    // Header fields: file size, pixel data offset 54, info header size 40, then the sides.
    put32(2, static_cast<uint32_t>(file.size()));
    put32(10, 54);
    put32(14, 40);
    put32(18, static_cast<uint32_t>(width));
    put32(22, static_cast<uint32_t>(height));  // bottom-up
    file[26] = 1;
    file[28] = 24;
    put32(34, imageBytes);
    for (int y = 0; y < height; ++y) {
        // Picture row y goes to stored row height - 1 - y, since the file is bottom-up.
        uint8_t* row = file.data() + 54 + size_t(height - 1 - y) * stride;
        const uint8_t* in = rgb.data() + size_t(y) * width * 3;
        for (int x = 0; x < width; ++x) {
            // R, G, B is written back as B, G, R.
            row[x * 3] = in[x * 3 + 2];
            row[x * 3 + 1] = in[x * 3 + 1];
            row[x * 3 + 2] = in[x * 3];
        }
    }
    FILE* f = std::fopen(path.c_str(), "wb");
    if (f == nullptr) return false;
    const bool ok = std::fwrite(file.data(), 1, file.size(), f) == file.size();
    // fclose is checked as well, because a buffered write can fail when the file is closed.
    return std::fclose(f) == 0 && ok;
}

}  // namespace platform

// Resetting after the free leaves the bitmap in the same empty state the readers start from.
void DeleteBitmap24(Bitmap24* bitmap) {
    if (bitmap == nullptr) return;
    delete[] bitmap->pixels;
    *bitmap = Bitmap24{};
}

// Refuses the same sizes the readers refuse; the pixels are value-initialised, so a new bitmap is
// black.
bool AllocBitmap24(Bitmap24* bitmap, int width, int height) {
    if (bitmap == nullptr) return false;
    *bitmap = Bitmap24{};
    if (!platform::SizeAllowed(width, height)) return false;
    bitmap->pixels = new unsigned char[static_cast<size_t>(width) * height * 3]();
    bitmap->width = width;
    bitmap->height = height;
    return true;
}

// Returns 0 with out filled, or -1 with out empty for a null path, a failed ReadGameFile, or data
// none of the readers accept.
int CreateDIBGraph(const char* path, Bitmap24* out) {
    if (out == nullptr) return -1;
    *out = Bitmap24{};
    std::vector<uint8_t> data;
    if (path == nullptr || !ReadGameFile(path, &data, platform::MAX_IMAGE_FILE_BYTES)) return -1;
    // The readers in turn, each taking only data that looks like its own.
    if (platform::DecodeBmp(data.data(), data.size(), out)) return 0;
    // JPEG data starts with the bytes FF D8.
    if (data.size() >= 2 && data[0] == 0xFF && data[1] == 0xD8 &&
        platform::DecodeJpeg(data.data(), data.size(), out))
        return 0;
    // png_sig_cmp returns 0 when the first 8 bytes are the PNG signature.
    if (data.size() >= 8 && png_sig_cmp(data.data(), 0, 8) == 0 &&
        platform::DecodePng(data.data(), data.size(), out))
        return 0;
    return -1;
}
