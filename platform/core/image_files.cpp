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

constexpr size_t MAX_IMAGE_FILE_BYTES = size_t{64} << 20;

uint32_t U32(const uint8_t* p) {
    return p[0] | (p[1] << 8) | (p[2] << 16) | (uint32_t{p[3]} << 24);
}
uint16_t U16(const uint8_t* p) {
    return static_cast<uint16_t>(p[0] | (p[1] << 8));
}

bool SizeAllowed(int64_t width, int64_t height) {
    return width > 0 && height > 0 && width <= MAX_IMAGE_SIDE && height <= MAX_IMAGE_SIDE &&
           width * height <= MAX_IMAGE_PIXELS;
}

// One channel of a bit-field pixel, scaled to 8 bits.
struct Channel {
    uint32_t mask = 0;
    int shift = 0;
    uint32_t max = 0;

    explicit Channel(uint32_t m) : mask(m) {
        if (mask == 0) return;
        while (!((mask >> shift) & 1)) ++shift;
        max = mask >> shift;
    }
    uint8_t Get(uint32_t pixel) const {
        if (max == 0) return 0;
        return static_cast<uint8_t>(uint64_t{(pixel & mask) >> shift} * 255 / max);
    }
};

struct JpegError {
    jpeg_error_mgr manager;
    std::jmp_buf jump;
};

void JpegFail(j_common_ptr info) {
    std::longjmp(reinterpret_cast<JpegError*>(info->err)->jump, 1);
}
void JpegQuiet(j_common_ptr, int) {}

uint8_t Expand5(int v) {
    return static_cast<uint8_t>((v << 3) | (v >> 2));
}
uint8_t Expand6(int v) {
    return static_cast<uint8_t>((v << 2) | (v >> 4));
}

}  // namespace

bool DecodeBmp(const uint8_t* data, size_t size, Bitmap24* out) {
    *out = Bitmap24{};
    if (data == nullptr || size < 54 || data[0] != 'B' || data[1] != 'M') return false;
    const uint32_t pixelOffset = U32(data + 10);
    const uint32_t headerSize = U32(data + 14);
    const int32_t width = static_cast<int32_t>(U32(data + 18));
    const int32_t rawHeight = static_cast<int32_t>(U32(data + 22));
    const int bits = U16(data + 28);
    const uint32_t compression = U32(data + 30);
    if (headerSize < 40 || headerSize > size - 14) return false;
    const int64_t height = rawHeight < 0 ? -int64_t{rawHeight} : rawHeight;
    if (!SizeAllowed(width, height)) return false;
    const bool bitFields = compression == 3 && (bits == 16 || bits == 32);
    if (compression != 0 && !bitFields) return false;
    if (bits != 1 && bits != 4 && bits != 8 && bits != 16 && bits != 24 && bits != 32) return false;

    const uint64_t stride = (uint64_t{static_cast<uint32_t>(width)} * bits + 31) / 32 * 4;
    if (pixelOffset > size || stride * height > size - pixelOffset) return false;

    // Colour table of 1- to 8-bit images: 2^bits entries after the info header, as far as
    // the file holds them.
    uint8_t palette[256][3] = {};
    if (bits <= 8) {
        const size_t table = 14 + size_t{headerSize};
        for (int i = 0; i < (1 << bits); ++i) {
            const size_t at = table + size_t(i) * 4;
            if (at + 3 > size) break;
            palette[i][0] = data[at];
            palette[i][1] = data[at + 1];
            palette[i][2] = data[at + 2];
        }
    }
    uint32_t masks[3] = {0x7C00, 0x03E0, 0x001F};  // 16-bit without bit fields is 5-5-5
    if (bits == 32) {
        masks[0] = 0xFF0000;
        masks[1] = 0x00FF00;
        masks[2] = 0x0000FF;
    }
    if (bitFields) {
        if (size < 66) return false;
        for (int i = 0; i < 3; ++i) masks[i] = U32(data + 54 + i * 4);
    }
    const Channel red(masks[0]), green(masks[1]), blue(masks[2]);

    out->width = width;
    out->height = static_cast<int>(height);
    out->pixels = new unsigned char[static_cast<size_t>(width) * height * 3];
    for (int64_t y = 0; y < height; ++y) {
        const int64_t sourceRow = rawHeight > 0 ? height - 1 - y : y;
        const uint8_t* in = data + pixelOffset + sourceRow * stride;
        unsigned char* o = out->pixels + y * width * 3;
        for (int x = 0; x < width; ++x, o += 3) {
            if (bits <= 8) {
                const int perByte = 8 / bits;
                const int shift = 8 - bits * (x % perByte + 1);
                const int index = (in[x / perByte] >> shift) & ((1 << bits) - 1);
                std::memcpy(o, palette[index], 3);
            } else if (bits == 24) {
                std::memcpy(o, in + x * 3, 3);
            } else {
                const uint32_t pixel = bits == 16 ? U16(in + x * 2) : U32(in + x * 4);
                o[0] = blue.Get(pixel);
                o[1] = green.Get(pixel);
                o[2] = red.Get(pixel);
            }
        }
    }
    return true;
}

bool DecodePng(const uint8_t* data, size_t size, Bitmap24* out) {
    *out = Bitmap24{};
    png_image image;
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_memory(&image, data, size)) return false;
    if (!SizeAllowed(image.width, image.height)) {
        png_image_free(&image);
        return false;
    }
    image.format = PNG_FORMAT_BGR;
    const png_color black{0, 0, 0};
    unsigned char* pixels = new unsigned char[PNG_IMAGE_SIZE(image)];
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
    if (setjmp(error.jump)) {
        delete[] pixels;
        jpeg_destroy_decompress(&info);
        return false;
    }
    jpeg_create_decompress(&info);
    jpeg_mem_src(&info, data, static_cast<unsigned long>(size));
    jpeg_read_header(&info, TRUE);
    info.out_color_space = JCS_RGB;
    jpeg_start_decompress(&info);
    if (!SizeAllowed(info.output_width, info.output_height) || info.output_components != 3) {
        jpeg_destroy_decompress(&info);
        return false;
    }
    const size_t rowBytes = size_t{info.output_width} * 3;
    pixels = new unsigned char[rowBytes * info.output_height];
    while (info.output_scanline < info.output_height) {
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
        rgb[i * 3] = Expand5(p >> 11);
        rgb[i * 3 + 1] = Expand6((p >> 5) & 63);
        rgb[i * 3 + 2] = Expand5(p & 31);
    }
    if (path.size() >= 4 && strcasecmp(path.c_str() + path.size() - 4, ".png") == 0) {
        png_image image;
        std::memset(&image, 0, sizeof image);
        image.version = PNG_IMAGE_VERSION;
        image.width = static_cast<png_uint_32>(width);
        image.height = static_cast<png_uint_32>(height);
        image.format = PNG_FORMAT_RGB;
        return png_image_write_to_file(&image, path.c_str(), 0, rgb.data(), 0, nullptr) != 0;
    }
    const uint32_t stride = (static_cast<uint32_t>(width) * 3 + 3) & ~3u;
    const uint32_t imageBytes = stride * static_cast<uint32_t>(height);
    std::vector<uint8_t> file(54 + imageBytes, 0);
    auto put32 = [&](size_t at, uint32_t v) {
        for (int i = 0; i < 4; ++i) file[at + i] = static_cast<uint8_t>(v >> (8 * i));
    };
    file[0] = 'B';
    file[1] = 'M';
    put32(2, static_cast<uint32_t>(file.size()));
    put32(10, 54);
    put32(14, 40);
    put32(18, static_cast<uint32_t>(width));
    put32(22, static_cast<uint32_t>(height));  // bottom-up
    file[26] = 1;
    file[28] = 24;
    put32(34, imageBytes);
    for (int y = 0; y < height; ++y) {
        uint8_t* row = file.data() + 54 + size_t(height - 1 - y) * stride;
        const uint8_t* in = rgb.data() + size_t(y) * width * 3;
        for (int x = 0; x < width; ++x) {
            row[x * 3] = in[x * 3 + 2];
            row[x * 3 + 1] = in[x * 3 + 1];
            row[x * 3 + 2] = in[x * 3];
        }
    }
    FILE* f = std::fopen(path.c_str(), "wb");
    if (f == nullptr) return false;
    const bool ok = std::fwrite(file.data(), 1, file.size(), f) == file.size();
    return std::fclose(f) == 0 && ok;
}

}  // namespace platform

void DeleteBitmap24(Bitmap24* bitmap) {
    if (bitmap == nullptr) return;
    delete[] bitmap->pixels;
    *bitmap = Bitmap24{};
}

bool AllocBitmap24(Bitmap24* bitmap, int width, int height) {
    if (bitmap == nullptr) return false;
    *bitmap = Bitmap24{};
    if (!platform::SizeAllowed(width, height)) return false;
    bitmap->pixels = new unsigned char[static_cast<size_t>(width) * height * 3]();
    bitmap->width = width;
    bitmap->height = height;
    return true;
}

int CreateDIBGraph(const char* path, Bitmap24* out) {
    if (out == nullptr) return -1;
    *out = Bitmap24{};
    std::vector<uint8_t> data;
    if (path == nullptr || !ReadGameFile(path, &data, platform::MAX_IMAGE_FILE_BYTES)) return -1;
    // The readers in turn, each taking only data that looks like its own.
    if (platform::DecodeBmp(data.data(), data.size(), out)) return 0;
    if (data.size() >= 2 && data[0] == 0xFF && data[1] == 0xD8 &&
        platform::DecodeJpeg(data.data(), data.size(), out))
        return 0;
    if (data.size() >= 8 && png_sig_cmp(data.data(), 0, 8) == 0 &&
        platform::DecodePng(data.data(), data.size(), out))
        return 0;
    return -1;
}
