/*
 * Exercises the headless image layer with fixture tests for its handle table, size queries, a BMP
 * decoder fed hand-built files, and loading saved BMP and PNG files back. Handles are expected to
 * start at 0 in each fixture test. The row conversion test needs no fixture because it only calls
 * the pure row functions. The file test checks pixels end to end by making an image from the
 * loaded bitmap, drawing it at the origin and reading headless::PixelAt.
 */
#include "platform/core/images.h"

#include <unistd.h>

#include <cstdio>
#include <string>
#include <vector>

#include "platform/core/image_files.h"
#include "platform_fixture.h"

namespace {

class PlatformImagesTest : public PlatformFixture {};

// Builds a 1 x 1 image whose texel is 1 and returns MakeImage's result: a handle, or -1 once every
// slot is taken, as the next test shows.
int OnePixelImage() {
    return MakeImage(1, 1, [](int, int) { return uint16_t{1}; });
}

// Handles reuse the lowest free slot: after 0, 1, 2 and freeing 1, the next image gets 1 rather
// than 3. A second free of the same handle fails, a full table refuses one more image with -1, and
// InitGraph empties it so numbering restarts at 0.
TEST_F(PlatformImagesTest, HandlesAreLowestFreeFirstUpToTheLimit) {
    EXPECT_EQ(OnePixelImage(), 0);
    EXPECT_EQ(OnePixelImage(), 1);
    EXPECT_EQ(OnePixelImage(), 2);
    EXPECT_EQ(DeleteGraph(1), 0);
    EXPECT_EQ(DeleteGraph(1), -1);
    EXPECT_EQ(headless::LiveImageCount(), 2);
    EXPECT_EQ(OnePixelImage(), 1);
    // ASSERT rather than EXPECT, so a wrong handle stops the test at once instead of failing again
    // for each remaining slot.
    for (int i = 3; i < PLATFORM_MAX_IMAGES; ++i) ASSERT_EQ(OnePixelImage(), i);
    EXPECT_EQ(OnePixelImage(), -1);
    EXPECT_EQ(headless::LiveImageCount(), PLATFORM_MAX_IMAGES);
    EXPECT_EQ(InitGraph(), 0);
    EXPECT_EQ(headless::LiveImageCount(), 0);
    EXPECT_EQ(OnePixelImage(), 0);
}

TEST_F(PlatformImagesTest, SizeOfHandlesAndRefusedBitmaps) {
    const int image = MakeImage(7, 3, TexelId);
    int w = 0, h = 0;
    EXPECT_EQ(GetGraphSize(image, &w, &h), 0);
    EXPECT_EQ(w, 7);
    EXPECT_EQ(h, 3);
    // Valid handles run from 0 to PLATFORM_MAX_IMAGES - 1, so a negative handle and
    // PLATFORM_MAX_IMAGES itself are both refused.
    EXPECT_EQ(GetGraphSize(-1, &w, &h), -1);
    EXPECT_EQ(GetGraphSize(PLATFORM_MAX_IMAGES, &w, &h), -1);

    Bitmap24 empty;
    EXPECT_EQ(CreateGraphFromBitmap(&empty, nullptr, "empty"), -1);
    EXPECT_EQ(CreateGraphFromBitmap(nullptr, nullptr, "null"), -1);
    Bitmap24 huge;
    // The refused allocation leaves pixels null, so the bitmap can be told apart from an allocated
    // one.
    EXPECT_FALSE(AllocBitmap24(&huge, 100000, 1));
    EXPECT_EQ(huge.pixels, nullptr);
}

// Whole rows convert four pixels at a time; every width must match the pixel-by-pixel rule.
TEST(PlatformImageConversion, RowsConvertAsEachPixelDoes) {
    // Nine pixels are two full blocks of four plus one, so widths 1 to 9 cover every leftover
    // count from 0 to 3.
    std::vector<unsigned char> bgr(9 * 3);
    uint32_t seed = 12345;
    for (unsigned char& b : bgr) b = static_cast<unsigned char>((seed = seed * 1103515245u + 12345u) >> 23);
    for (int width = 1; width <= 9; ++width) {
        // One extra element holding 0xABCD catches a block of four written past the end of a short
        // row.
        std::vector<uint16_t> row(width + 1, 0xABCD);
        platform::BgrRowToRgb565(bgr.data(), row.data(), width);
        for (int x = 0; x < width; ++x) {
            // Bytes are stored blue, green, red, so byte x * 3 + 2 is the red passed first to
            // Rgb565.
            EXPECT_EQ(row[x], platform::Rgb565(bgr[x * 3 + 2], bgr[x * 3 + 1], bgr[x * 3]))
                << width << " at " << x;
        }
        EXPECT_EQ(row[width], 0xABCD) << "written past the row of " << width;
    }
}

// Writes the 14-byte file header and 40-byte info header, then the palette and the rows as given.
// Compression and the other header fields stay 0. put stores n bytes little-endian, so a negative
// height arrives in two's complement.
std::vector<uint8_t> Bmp(int width, int height, int bits, const std::vector<uint8_t>& palette,
                         const std::vector<uint8_t>& rows) {
    const uint32_t offset = static_cast<uint32_t>(54 + palette.size());
    std::vector<uint8_t> file(offset, 0);
    auto put = [&](size_t at, uint32_t v, int n) {
        for (int i = 0; i < n; ++i) file[at + i] = static_cast<uint8_t>(v >> (8 * i));
    };
    file[0] = 'B';
    file[1] = 'M';
    put(2, static_cast<uint32_t>(offset + rows.size()), 4);
    put(10, offset, 4);
    put(14, 40, 4);
    put(18, static_cast<uint32_t>(width), 4);
    put(22, static_cast<uint32_t>(height), 4);
    put(26, 1, 2);
    put(28, static_cast<uint32_t>(bits), 2);
    std::copy(palette.begin(), palette.end(), file.begin() + 54);
    file.insert(file.end(), rows.begin(), rows.end());
    return file;
}

TEST_F(PlatformImagesTest, BmpReaderTakesCommonDepthsAndRefusesDamage) {
    // 24-bit, 2 x 2, bottom-up: the first stored row is the bottom one. Rows pad to 8 bytes.
    const std::vector<uint8_t> rows24 = {1, 2, 3, 4, 5, 6, 0, 0, 7, 8, 9, 10, 11, 12, 0, 0};
    const std::vector<uint8_t> bmp24 = Bmp(2, 2, 24, {}, rows24);
    Bitmap24 out;
    ASSERT_TRUE(platform::DecodeBmp(bmp24.data(), bmp24.size(), &out));
    EXPECT_EQ(out.width, 2);
    EXPECT_EQ(out.height, 2);
    // Output rows run top-down, packed at 3 bytes a pixel: index 9 = 1 x 6 + 1 x 3 is the bottom
    // row's second pixel, stored first in the file as 4, 5, 6.
    EXPECT_EQ(out.pixels[0], 7);  // top-left comes from the second stored row
    EXPECT_EQ(out.pixels[9], 4);  // bottom-right
    DeleteBitmap24(&out);

    // 8-bit with a palette, top-down (negative height).
    std::vector<uint8_t> palette(256 * 4, 0);
    palette[4 * 5 + 0] = 10;
    palette[4 * 5 + 1] = 20;
    palette[4 * 5 + 2] = 30;
    // Each 8-bit row is one index byte padded to 4: the top row uses entry 5, the second entry 0,
    // which is all zeros.
    const std::vector<uint8_t> bmp8 = Bmp(1, -2, 8, palette, {5, 0, 0, 0, 0, 0, 0, 0});
    ASSERT_TRUE(platform::DecodeBmp(bmp8.data(), bmp8.size(), &out));
    EXPECT_EQ(out.pixels[0], 10);
    EXPECT_EQ(out.pixels[2], 30);
    EXPECT_EQ(out.pixels[3], 0);
    DeleteBitmap24(&out);

    // Damage: truncated pixels, absurd sizes, an unknown depth, RLE compression.
    std::vector<uint8_t> bad = bmp24;
    // One byte short of the last padded row.
    bad.resize(bad.size() - 1);
    EXPECT_FALSE(platform::DecodeBmp(bad.data(), bad.size(), &out));
    bad = bmp24;
    // Width 0x7FFFFFFF, far more than the rows could hold.
    bad[18] = bad[19] = bad[20] = 0xFF;
    bad[21] = 0x7F;
    EXPECT_FALSE(platform::DecodeBmp(bad.data(), bad.size(), &out));
    bad = bmp24;
    bad[22] = bad[23] = bad[24] = bad[25] = 0;
    EXPECT_FALSE(platform::DecodeBmp(bad.data(), bad.size(), &out));
    bad = bmp24;
    bad[28] = 12;
    EXPECT_FALSE(platform::DecodeBmp(bad.data(), bad.size(), &out));
    bad = bmp24;
    bad[30] = 1;
    EXPECT_FALSE(platform::DecodeBmp(bad.data(), bad.size(), &out));
    bad = bmp24;
    // Pixel offset 0x7F0000F0, far past the end of the file.
    bad[10] = 0xF0;
    bad[13] = 0x7F;
    EXPECT_FALSE(platform::DecodeBmp(bad.data(), bad.size(), &out));
    EXPECT_EQ(out.pixels, nullptr);
}

TEST_F(PlatformImagesTest, ImageFilesLoadAsBmpAndPngAndMissingOnesFail) {
    char folder[] = "/tmp/quelvar-images-XXXXXX";
    // mkdtemp fills in the XXXXXX of folder in place, so folder then names the created directory.
    ASSERT_NE(mkdtemp(folder), nullptr);
    const std::string dir = folder;
    const uint16_t pixels[4] = {0xF800, 0x07E0, 0x001F, 0xFFFF};
    for (const char* name : {"/shot.bmp", "/shot.png"}) {
        ASSERT_TRUE(platform::SaveRgb565Image(dir + name, pixels, 2, 2));
        Bitmap24 out;
        ASSERT_EQ(CreateDIBGraph((dir + name).c_str(), &out), 0) << name;
        ASSERT_EQ(out.width, 2);
        ASSERT_EQ(out.height, 2);
        const int image = CreateGraphFromBitmap(&out, nullptr, name);
        DeleteBitmap24(&out);
        DrawGraph(0, 0, image, 0);
        // i % 2 is the column and i / 2 the row, matching the row-major order of pixels.
        for (int i = 0; i < 4; ++i) EXPECT_EQ(headless::PixelAt(i % 2, i / 2), pixels[i]) << name;
        std::remove((dir + name).c_str());
    }
    Bitmap24 out;
    EXPECT_EQ(CreateDIBGraph((dir + "/kelo_pac_a").c_str(), &out), -1);
    FILE* junk = std::fopen((dir + "/junk.bmp").c_str(), "wb");
    std::fputs("not an image", junk);
    std::fclose(junk);
    EXPECT_EQ(CreateDIBGraph((dir + "/junk.bmp").c_str(), &out), -1);
    std::remove((dir + "/junk.bmp").c_str());
    // rmdir succeeds only once the files inside have been removed.
    rmdir(folder);
}

}  // namespace
