// Whatever the packer writes, the game's readers give back: every BMP layout and WAV format.
#include "platform/core/images.h"
#include "tests/assets/archive_fixture.h"

namespace {

// The enum value of each layout is also its index here. The packed-load test relies on this order
// when it uses static_cast<int>(layout) to index both expected and the handles.
const BmpLayout kLayouts[] = {BmpLayout::BITS1,           BmpLayout::BITS4,         BmpLayout::BITS8,
                              BmpLayout::BITS16,          BmpLayout::BITS16_FIELDS, BmpLayout::BITS24,
                              BmpLayout::BITS24_TOP_DOWN, BmpLayout::BITS32,        BmpLayout::BITS32_FIELDS};

// Packs one image per layout into a single archive, then decodes entry i with palette 0 and
// compares every pixel against what MakeTestBmp reported.
TEST(RoundTrip, EveryBmpLayoutDecodesToItsPixels) {
    ImageArchiveBuilder builder;
    std::string error;
    std::vector<std::vector<Rgb>> expected;
    const int w = 13, h = 5;  // an odd width, so rows carry padding
    for (BmpLayout layout : kLayouts) {
        // The slot is added first so that MakeTestBmp fills back() with the colours it drew.
        expected.emplace_back();
        const std::vector<uint8_t> bmp = MakeTestBmp(layout, w, h, &expected.back());
        ASSERT_TRUE(AddImageEntry(&builder, bmp.data(), bmp.size(), &error)) << error;
    }
    // The archive is finished before the bin, dat and pal buffers are viewed for decoding.
    ASSERT_TRUE(FinishImageArchive(&builder, &error)) << error;
    const ArchiveFileImage bin = View(builder.bin), dat = View(builder.dat), pal = View(builder.pal);
    for (size_t i = 0; i < expected.size(); ++i) {
        DecodedBitmap bitmap;
        ASSERT_EQ(DecodeImageEntry(&bin, &dat, &pal, static_cast<int>(i), 0, &bitmap), 0) << "layout " << i;
        ASSERT_EQ(bitmap.width, w);
        ASSERT_EQ(bitmap.height, h);
        for (int y = 0; y < h; ++y) {
            for (int x = 0; x < w; ++x) {
                // The expected colours are row-major, so pixel (3, 2) is element 2 * 13 + 3 = 29.
                ASSERT_TRUE(PixelOf(bitmap, x, y) == expected[i][static_cast<size_t>(y) * w + x])
                    << "layout " << i << " at " << x << "," << y;
            }
        }
    }
}

TEST(RoundTrip, GivenPalettesColourEightBitImages) {
    std::vector<Rgb> expected;
    const std::vector<uint8_t> bmp = MakeTestBmp(BmpLayout::BITS8, 8, 4, &expected);
    // Two palettes back to back, with 4 bytes per colour. Byte 2 of a colour is red and byte 1 is
    // green; every other byte stays 0.
    std::vector<uint8_t> tables(2 * PALETTE_SIZE, 0);
    for (int i = 0; i < 256; ++i) {
        tables[4 * i + 2] = static_cast<uint8_t>(i);                       // palette 0: red = index
        tables[PALETTE_SIZE + 4 * i + 1] = static_cast<uint8_t>(255 - i);  // palette 1: green = 255 - index
    }
    ImageArchiveBuilder builder;
    std::string error;
    ASSERT_TRUE(SetArchivePalettes(&builder, tables.data(), 2, &error));
    ASSERT_TRUE(AddImageEntry(&builder, bmp.data(), bmp.size(), &error)) << error;
    ASSERT_TRUE(FinishImageArchive(&builder, &error));
    const ArchiveFileImage bin = View(builder.bin), dat = View(builder.dat), pal = View(builder.pal);
    DecodedBitmap first, second;
    ASSERT_EQ(DecodeImageEntry(&bin, &dat, &pal, 0, 0, &first), 0);
    // The fifth argument picks the palette, so the same entry decodes twice in different colours.
    ASSERT_EQ(DecodeImageEntry(&bin, &dat, &pal, 0, 1, &second), 0);
    for (int x = 0; x < 8; ++x) {
        const int index = (x * 7 + 3) % 256;  // row 1 of the test pattern
        // At x = 2 the index is 17, so the first decode must give (17, 0, 0) and the second (0,
        // 238, 0).
        EXPECT_TRUE(PixelOf(first, x, 1) == (Rgb{static_cast<uint8_t>(index), 0, 0}));
        EXPECT_TRUE(PixelOf(second, x, 1) == (Rgb{0, static_cast<uint8_t>(255 - index), 0}));
    }
}

TEST(RoundTrip, WavFormatsKeepTheirSamples) {
    struct Case {
        int channels, bits;
        uint32_t rate;
        bool extraChunk;
    };
    const Case cases[] = {
        {1, 8, 11025, false}, {1, 16, 22050, false}, {2, 16, 44100, true}, {2, 8, 8000, true}};
    SoundArchiveBuilder builder;
    std::string error;
    std::vector<std::vector<uint8_t>> samples;
    for (const Case& c : cases) {
        // One hundred frames of channels * bits / 8 bytes each; stereo 16-bit gives 400 bytes.
        samples.emplace_back(static_cast<size_t>(c.channels * c.bits / 8) * 100);
        for (size_t i = 0; i < samples.back().size(); ++i)
            samples.back()[i] = static_cast<uint8_t>(i * 31 + c.bits);
        const std::vector<uint8_t> wav =
            MakeTestWav(c.channels, c.bits, c.rate, samples.back(), c.extraChunk);
        ASSERT_TRUE(AddSoundEntry(&builder, wav.data(), wav.size(), &error)) << error;
    }
    ASSERT_TRUE(FinishSoundArchive(&builder, &error));
    const ArchiveFileImage bin = View(builder.bin), dat = View(builder.dat);
    for (size_t i = 0; i < samples.size(); ++i) {
        std::vector<uint8_t> image;
        WaveImage wave;
        // Decoding gives back a whole WAV image, which the game's reader then parses. The extra
        // chunk must be skipped, and the samples must match byte for byte.
        ASSERT_EQ(DecodeSoundEntry(&bin, &dat, static_cast<int>(i), &image), 0);
        ASSERT_EQ(ReadWaveImage("test", image.data(), image.size(), &wave), 0);
        EXPECT_EQ(wave.format.channels, cases[i].channels);
        EXPECT_EQ(wave.format.bitsPerSample, cases[i].bits);
        EXPECT_EQ(wave.format.samplesPerSec, cases[i].rate);
        ASSERT_EQ(wave.length, samples[i].size());
        EXPECT_EQ(std::memcmp(wave.samples, samples[i].data(), wave.length), 0);
    }
}

TEST(RoundTrip, PackerRefusesWhatTheReadersWouldNot) {
    ImageArchiveBuilder images;
    SoundArchiveBuilder sounds;
    std::string error;
    std::vector<Rgb> expected;
    std::vector<uint8_t> rle = MakeTestBmp(BmpLayout::BITS8, 4, 4, &expected);
    WriteLE32(&rle[30], 1);  // run-length compressed
    EXPECT_FALSE(AddImageEntry(&images, rle.data(), rle.size(), &error));
    // One byte over the expanded-size limit. The error message must state the limit in figures.
    std::vector<uint8_t> huge(IMAGE_EXPANDED_LIMIT + 1, 0);
    EXPECT_FALSE(AddImageEntry(&images, huge.data(), huge.size(), &error));
    EXPECT_NE(error.find("10,000,000"), std::string::npos);
    // The final 3 is the WAV format code, which stands for IEEE float in the WAV format.
    const std::vector<uint8_t> floatWav = MakeTestWav(1, 16, 22050, std::vector<uint8_t>(20), false, 3);
    EXPECT_FALSE(AddSoundEntry(&sounds, floatWav.data(), floatWav.size(), &error));
    std::vector<uint8_t> tables(13 * PALETTE_SIZE, 0);  // thirteen palettes pass the 12,800-byte file
    EXPECT_FALSE(SetArchivePalettes(&images, tables.data(), 13, &error));
    // 1066 entries fit the 12,800-byte index of a whole load; the 1067th does not.
    const std::vector<uint8_t> small = MakeTestBmp(BmpLayout::BITS24, 1, 1, &expected);
    // The earlier refusals left the builder without extra entries; otherwise the limit would be
    // reached before 1066 adds.
    for (int i = 0; i < 1066; ++i) ASSERT_TRUE(AddImageEntry(&images, small.data(), small.size(), &error));
    EXPECT_FALSE(AddImageEntry(&images, small.data(), small.size(), &error));
    // The refused 1067th entry does not spoil the builder: it still finishes, and its index stays
    // under the limit.
    EXPECT_TRUE(FinishImageArchive(&images, &error));
    EXPECT_LT(images.dat.size(), IMAGE_DAT_LIMIT);
}

// What a handle holds for every pixel: the decoded colour in RGB565.
void ExpectHandlePixels(int handle, int width, const std::vector<Rgb>& expected, const char* what) {
    // A null result means the handle names no loaded image.
    const platform::Image* image = platform::FindImage(handle);
    ASSERT_NE(image, nullptr) << what;
    ASSERT_EQ(image->pixels.size(), expected.size()) << what;
    for (size_t i = 0; i < expected.size(); ++i) {
        const Rgb& c = expected[i];
        // Every pixel is compared as RGB565, so whole and single loads must agree exactly. The
        // row-major index is split back into x and y for the message.
        ASSERT_EQ(image->pixels[i], platform::Rgb565(c.r, c.g, c.b))
            << what << " at " << i % width << "," << i / width;
    }
}

TEST_F(ArchiveTest, PackedFilesLoadThroughTheFileReaders) {
    std::vector<std::vector<Rgb>> expected(std::size(kLayouts));
    ImageArchiveBuilder images;
    SoundArchiveBuilder sounds;
    std::string error;
    for (BmpLayout layout : kLayouts) {
        const int i = static_cast<int>(layout);
        // Each layout gets its own width, 20 + i, so a handle carrying the wrong entry shows up in
        // its size.
        const std::vector<uint8_t> bmp = MakeTestBmp(layout, 20 + i, 3, &expected[i]);
        ASSERT_TRUE(AddImageEntry(&images, bmp.data(), bmp.size(), &error));
    }
    ASSERT_TRUE(FinishImageArchive(&images, &error));
    const std::vector<uint8_t> wav = MakeTestWav(1, 16, 22050, std::vector<uint8_t>(400, 7));
    for (int i = 0; i < 3; ++i) ASSERT_TRUE(AddSoundEntry(&sounds, wav.data(), wav.size(), &error));
    ASSERT_TRUE(WriteImageArchive("dat/pak", images, &error));
    ASSERT_TRUE(WriteSoundArchive("wav/pak", sounds, &error));

    int handles[9];
    // The paths are written with backslashes, as the game passes them. Nine entries are loaded
    // with palette 0.
    LoadImageArchive(handles, "dat\\pak.bin", "dat\\pak.dat", "dat\\pak.pal", 9, 0);
    for (int i = 0; i < 9; ++i) {
        int width = 0, height = 0;
        ASSERT_NE(handles[i], -1);
        GetGraphSize(handles[i], &width, &height);
        EXPECT_EQ(width, 20 + i);
        EXPECT_EQ(height, 3);
        ExpectHandlePixels(handles[i], width, expected[i], "whole load");
    }
    for (int i = 0; i < 9; ++i) {
        // Each entry is loaded again on its own and must give the same pixels as the whole load.
        const int single = LoadPackGraph("dat\\pak.bin", "dat\\pak.dat", "dat\\pak.pal", i, 0);
        ExpectHandlePixels(single, 20 + i, expected[i], "single load");
    }
    int voices[3];
    LoadSoundArchive(voices, "wav\\pak.bin", "wav\\pak.dat", 3);
    for (int v : voices) EXPECT_NE(v, -1);
    EXPECT_NE(LoadPackSoundMem("wav\\pak.bin", "wav\\pak.dat", 2), -1);
    // None of the loads may have raised a fatal error.
    EXPECT_FALSE(Fatal());
}

}  // namespace
