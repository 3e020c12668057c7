// Shared helpers of the archive tests: BMP and WAV file images of every layout the readers take,
// small archives built in memory, and a fixture with a fresh headless platform in a temporary
// folder.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/game_state.h"
#include "assets/archive.h"
#include "assets/archive_writer.h"
#include "assets/byte_io.h"
#include "platform/headless/headless.h"
#include "platform/platform.h"
#include "tests/support/temp_folder.h"

// Byte channels, with equality, so that decoded pixels can be compared with the expected ones.
struct Rgb {
    uint8_t r, g, b;
    bool operator==(const Rgb& o) const { return r == o.r && g == o.g && b == o.b; }
};

// MakeTestBmp builds a file for each of these layouts.
enum class BmpLayout {
    BITS1,
    BITS4,
    BITS8,
    BITS16,           // 5-5-5 without bit fields
    BITS16_FIELDS,    // 5-6-5 bit fields
    BITS24,           // bottom-up
    BITS24_TOP_DOWN,  // negative height
    BITS32,
    BITS32_FIELDS,  // red in the low byte
};

// Rounds a channel with max as its top level onto 0..255. For example, a 5-bit 16 gives 16 * 255 /
// 31 = 131.6, which rounds to 132.
inline uint8_t Scale(uint32_t v, uint32_t max) {
    return static_cast<uint8_t>(std::lround(v * 255.0 / max));
}

// A BMP file image of w x h in the layout, with the colour every pixel should decode to.
inline std::vector<uint8_t> MakeTestBmp(BmpLayout layout, int w, int h, std::vector<Rgb>* expected) {
    // Compression 3 is the BMP bit-fields method. Only the two *_FIELDS layouts use it.
    int bits = 24;
    uint32_t compression = 0;
    switch (layout) {
        case BmpLayout::BITS1:
            bits = 1;
            break;
        case BmpLayout::BITS4:
            bits = 4;
            break;
        case BmpLayout::BITS8:
            bits = 8;
            break;
        case BmpLayout::BITS16:
            bits = 16;
            break;
        case BmpLayout::BITS16_FIELDS:
            bits = 16, compression = 3;
            break;
        case BmpLayout::BITS24:
        case BmpLayout::BITS24_TOP_DOWN:
            bits = 24;
            break;
        case BmpLayout::BITS32:
            bits = 32;
            break;
        case BmpLayout::BITS32_FIELDS:
            bits = 32, compression = 3;
            break;
    }
    // Layouts of 8 bits or fewer carry 2^bits palette entries; 4 bits, for example, gives 16
    // colours in 64 table bytes.
    const int colours = bits <= 8 ? 1 << bits : 0;
    // The bit-field layouts add three 32-bit masks, which is 12 bytes.
    const size_t tableBytes = static_cast<size_t>(colours) * 4 + (compression == 3 ? 12 : 0);
    // Rows are padded to whole 4-byte words. At 24 bits and w = 2 that is 48 bits, so (48 + 31) /
    // 32 = 2 words, or 8 bytes.
    const size_t stride = ((static_cast<size_t>(w) * bits + 31) / 32) * 4;
    // 54 is the 14-byte file header plus the 40-byte info header.
    const size_t offset = 54 + tableBytes;
    // The buffer is zero-filled, so padding and unwritten header fields are 0. The indexed layouts
    // can also OR their indices into bytes that start empty.
    std::vector<uint8_t> f(offset + stride * h, 0);
    const bool topDown = layout == BmpLayout::BITS24_TOP_DOWN;
    f[0] = 'B';
    f[1] = 'M';
    WriteLE32(&f[2], static_cast<uint32_t>(f.size()));
    WriteLE32(&f[10], static_cast<uint32_t>(offset));
    WriteLE32(&f[14], 40);
    WriteLE32(&f[18], static_cast<uint32_t>(w));
    // A negative height marks the rows as stored top-down.
    WriteLE32(&f[22], static_cast<uint32_t>(topDown ? -h : h));
    WriteLE16(&f[26], 1);
    WriteLE16(&f[28], static_cast<uint16_t>(bits));
    WriteLE32(&f[30], compression);
    std::vector<Rgb> table(colours);
    for (int i = 0; i < colours; ++i) {
        // Each entry gets a different colour from the formula; the table is written blue, green,
        // red, then a zero fourth byte.
        table[i] = Rgb{static_cast<uint8_t>(i * 37 + 11), static_cast<uint8_t>(255 - i * 13),
                       static_cast<uint8_t>(i * 5)};
        f[54 + 4 * i] = table[i].b;
        f[55 + 4 * i] = table[i].g;
        f[56 + 4 * i] = table[i].r;
    }
    if (layout == BmpLayout::BITS16_FIELDS) {
        // 0xF800, 0x07E0 and 0x001F give red 5 bits, green 6 and blue 5.
        WriteLE32(&f[54], 0xF800);
        WriteLE32(&f[58], 0x07E0);
        WriteLE32(&f[62], 0x001F);
    } else if (layout == BmpLayout::BITS32_FIELDS) {
        WriteLE32(&f[54], 0x000000FF);
        WriteLE32(&f[58], 0x0000FF00);
        WriteLE32(&f[62], 0x00FF0000);
    }
    // Expected colours are kept row-major from the top row, whatever order the file stores its
    // rows in.
    expected->assign(static_cast<size_t>(w) * h, Rgb{});
    for (int y = 0; y < h; ++y) {
        // In a bottom-up file, row y sits at stored row h - 1 - y; with h = 2, row 0 is the second
        // one stored.
        uint8_t* row = &f[offset + stride * (topDown ? y : h - 1 - y)];
        for (int x = 0; x < w; ++x) {
            const uint32_t r = (x * 29 + y * 7) & 0xFF, g = (x * 3 + y * 41) & 0xFF,
                           b = (x * 17 + y * 23) & 0xFF;
            Rgb& want = (*expected)[static_cast<size_t>(y) * w + x];
            switch (layout) {
                case BmpLayout::BITS1:
                case BmpLayout::BITS4:
                case BmpLayout::BITS8: {
                    // The leftmost pixel takes a byte's high bits. At 4 bits, x = 0 shifts by 4
                    // and x = 1 by 0, two pixels to a byte.
                    const int index = (x * 7 + y * 3) % colours;
                    const int perByte = 8 / bits;
                    row[x / perByte] |= static_cast<uint8_t>(index << (8 - bits * (x % perByte + 1)));
                    want = table[index];
                    break;
                }
                case BmpLayout::BITS16:
                    // In 5-5-5, each channel keeps its top 5 bits and the word's top bit stays 0.
                    WriteLE16(row + 2 * x, static_cast<uint16_t>((r >> 3) << 10 | (g >> 3) << 5 | (b >> 3)));
                    want = Rgb{Scale(r >> 3, 31), Scale(g >> 3, 31), Scale(b >> 3, 31)};
                    break;
                case BmpLayout::BITS16_FIELDS:
                    WriteLE16(row + 2 * x, static_cast<uint16_t>((r >> 3) << 11 | (g >> 2) << 5 | (b >> 3)));
                    want = Rgb{Scale(r >> 3, 31), Scale(g >> 2, 63), Scale(b >> 3, 31)};
                    break;
                case BmpLayout::BITS24:
                case BmpLayout::BITS24_TOP_DOWN:
                    row[3 * x] = static_cast<uint8_t>(b);
                    row[3 * x + 1] = static_cast<uint8_t>(g);
                    row[3 * x + 2] = static_cast<uint8_t>(r);
                    want = Rgb{static_cast<uint8_t>(r), static_cast<uint8_t>(g), static_cast<uint8_t>(b)};
                    break;
                case BmpLayout::BITS32:
                    // The top byte 0xAB is set, but the expected colour does not depend on it.
                    WriteLE32(row + 4 * x, 0xAB000000u | r << 16 | g << 8 | b);
                    want = Rgb{static_cast<uint8_t>(r), static_cast<uint8_t>(g), static_cast<uint8_t>(b)};
                    break;
                case BmpLayout::BITS32_FIELDS:
                    // Red goes in the low byte, matching the masks written above.
                    WriteLE32(row + 4 * x, b << 16 | g << 8 | r);
                    want = Rgb{static_cast<uint8_t>(r), static_cast<uint8_t>(g), static_cast<uint8_t>(b)};
                    break;
            }
        }
    }
    return f;
}

// Decoded pixels are 3 bytes each, blue first, so red is read from p[2].
inline Rgb PixelOf(const DecodedBitmap& bitmap, int x, int y) {
    const uint8_t* p = &bitmap.pixels[(static_cast<size_t>(y) * bitmap.width + x) * 3];
    return Rgb{p[2], p[1], p[0]};
}

// A WAV file image; `extraChunk` puts a LIST chunk between the format and the samples.
inline std::vector<uint8_t> MakeTestWav(int channels, int bits, uint32_t rate,
                                        const std::vector<uint8_t>& samples, bool extraChunk = false,
                                        uint16_t formatTag = 1) {
    // For example, 2 channels of 16 bits give a blockAlign of 4 and avgBytesPerSec = rate * 4.
    WaveFormat format;
    format.formatTag = formatTag;
    format.channels = static_cast<uint16_t>(channels);
    format.samplesPerSec = rate;
    format.bitsPerSample = static_cast<uint16_t>(bits);
    format.blockAlign = static_cast<uint16_t>(channels * bits / 8);
    format.avgBytesPerSec = rate * format.blockAlign;
    std::vector<uint8_t> wav;
    MakeWav(format, samples.data(), samples.size(), &wav);
    if (extraChunk) {
        const std::vector<uint8_t> list = {'L', 'I', 'S', 'T', 3,   0,
                                           0,   0,   'a', 'b', 'c', 0};  // odd size, padded
        // Offset 36 is where the tests expect the data chunk, and they patch the data size at 40.
        // The LIST chunk declares 3 bytes, "abc", followed by one pad byte.
        wav.insert(wav.begin() + 36, list.begin(), list.end());
    }
    return wav;
}

// The view borrows the vector's storage, so the vector must outlive it.
inline ArchiveFileImage View(const std::vector<uint8_t>& bytes) {
    return ArchiveFileImage{bytes.data(), bytes.size()};
}

// A fresh headless platform and game record in a temporary folder with dat/ and wav/.
class ArchiveTest : public ::testing::Test {
  protected:
    // The temporary folder is created first and the platform installed before DxLib_Init. g_game
    // is zeroed on every SetUp, so no status carries over from an earlier test.
    void SetUp() override {
        folder_ = std::make_unique<TempFolder>();
        headless::Install();
        ASSERT_EQ(DxLib_Init(), 0);
        std::memset(&g_game, 0, sizeof g_game);
        std::filesystem::create_directories("dat");
        std::filesystem::create_directories("wav");
    }
    // The platform is ended before the temporary folder is released.
    void TearDown() override {
        DxLib_End();
        folder_.reset();
    }
    static bool Fatal() { return g_game.exitStatus == EXIT_FATAL_CHECK; }

    std::unique_ptr<TempFolder> folder_;
};
