// The readers' edge cases, and damaged archives that must fail cleanly (these run under ASan
// in the sanitizer build).
#include <climits>

#include "assets/scramble.h"
#include "tests/assets/archive_fixture.h"
#include "tests/support/file_cases.h"

namespace {

// Only the counts vary. Every run takes the single value 0x42, and a nonzero status fails the
// calling test.
std::vector<uint8_t> Expand(const std::vector<uint8_t>& counts) {
    const std::vector<uint8_t> values(1, 0x42);
    std::vector<uint8_t> out;
    EXPECT_EQ(ExpandImageRuns(counts.data(), counts.size(), values.data(), 1, &out), 0);
    return out;
}

// Each line pairs a list of count bytes with the output length the format gives it. A lone 0
// yields one copy of the value.
TEST(ImageRuns, CountBytesExpandAsTheFormatSays) {
    EXPECT_EQ(Expand({99}).size(), 100u);
    EXPECT_EQ(Expand({101, 5}).size(), 6u);
    EXPECT_EQ(Expand({102, 0, 1}).size(), 101u);
    EXPECT_EQ(Expand({100}).size(), 1u);
    EXPECT_EQ(Expand({200}).size(), 1u);
    EXPECT_EQ(Expand({0}), std::vector<uint8_t>(1, 0x42));
}

// One 24-bit image of 2 x 2 packed alone, its index entry and data.
struct OneImage {
    ImageArchiveBuilder builder;
    // The same picture is added twice, so the archive holds entries 0 and 1.
    OneImage(BmpLayout layout = BmpLayout::BITS24) {
        std::vector<Rgb> expected;
        const std::vector<uint8_t> bmp = MakeTestBmp(layout, 2, 2, &expected);
        std::string error;
        EXPECT_TRUE(AddImageEntry(&builder, bmp.data(), bmp.size(), &error));
        EXPECT_TRUE(AddImageEntry(&builder, bmp.data(), bmp.size(), &error));
        EXPECT_TRUE(FinishImageArchive(&builder, &error));
    }
    // The views borrow the builder's vectors, which must not change while DecodeImageEntry runs.
    int Decode(int index, int palette = 0) {
        const ArchiveFileImage bin = View(builder.bin), dat = View(builder.dat), pal = View(builder.pal);
        DecodedBitmap bitmap;
        return DecodeImageEntry(&bin, &dat, &pal, index, palette, &bitmap);
    }
};

// Index words are stored XORed with their key. A bad offset in entry 0 is ignored, while the same
// bad offset in entry 1 fails.
TEST(ImageEntry, EntryZeroStartsAtOffsetZeroWhateverItsIndexSays) {
    OneImage image;
    WriteLE32(image.builder.dat.data(), ImageOffsetKey ^ 12345u);
    EXPECT_EQ(image.Decode(0), 0);
    WriteLE32(image.builder.dat.data() + IMAGE_ENTRY_SIZE,
              ImageOffsetKey ^ 12345u);  // entry 1 obeys its word
    EXPECT_EQ(image.Decode(1), -1);
}

TEST(ImageEntry, PaletteLandsOneByteBeforeTheColourTable) {
    std::vector<uint8_t> table(PALETTE_SIZE, 0);
    table[PALETTE_SIZE - 1] = 0x5A;  // the table's very last byte stays the stream's
    const std::vector<uint8_t> indices(4 * 4, 1);
    std::vector<uint8_t> bmp;
    MakeBmp8(4, 4, indices.data(), table.data(), &bmp);
    ImageArchiveBuilder builder;
    std::string error;
    std::vector<uint8_t> palettes(3 * PALETTE_SIZE);
    // The fill varies with each byte and with each 1024-byte block, so a palette copied from the
    // wrong place would not match.
    for (size_t i = 0; i < palettes.size(); ++i) palettes[i] = static_cast<uint8_t>(i * 7 + i / 1024);
    builder.pal = palettes;
    builder.hasPalettes = true;
    ASSERT_TRUE(AddImageEntry(&builder, bmp.data(), bmp.size(), &error));
    const ArchiveFileImage pal = View(builder.pal);
    ImageEntryIndex entry;
    const ArchiveFileImage dat = View(builder.dat);
    ASSERT_EQ(ReadImageEntryIndex(&dat, 0, &entry), 0);
    std::vector<uint8_t> out;
    for (int palette : {2, 0x7F000002}) {  // only the low 24 bits name the palette
        ASSERT_EQ(
            BuildImageEntry(builder.bin.data(), builder.bin.size(), entry.countsLength, &pal, palette, &out),
            0);
        // The third palette's bytes land from byte 53 on. Byte 1077, just past them, keeps the
        // BMP's own last table byte.
        EXPECT_EQ(std::memcmp(out.data() + 53, palettes.data() + 2048, 1024), 0);
        EXPECT_EQ(out[1077], 0x5A);
    }
}

// A 24-bit entry builds with an empty palette file and palette 99, and decodes with palette -1.
TEST(ImageEntry, OtherBitCountsIgnoreThePalette) {
    OneImage image;
    const ArchiveFileImage none{};
    ImageEntryIndex entry;
    const ArchiveFileImage dat = View(image.builder.dat);
    ASSERT_EQ(ReadImageEntryIndex(&dat, 0, &entry), 0);
    std::vector<uint8_t> out;
    // The data length passed is exactly the entry's counts plus its runs.
    EXPECT_EQ(BuildImageEntry(image.builder.bin.data(), entry.countsLength + entry.runCount,
                              entry.countsLength, &none, 99, &out),
              0);
    EXPECT_EQ(image.Decode(0, -1), 0);
}

// Format tag 3 is refused. Renaming the chunk at offset 36 to "fact" leaves the file without a
// data chunk.
TEST(WaveImage, OnlyPcmWithSamplesLoads) {
    const std::vector<uint8_t> samples(64, 9);
    std::vector<uint8_t> wav = MakeTestWav(1, 16, 22050, samples);
    WaveImage wave;
    EXPECT_EQ(ReadWaveImage("ok", wav.data(), wav.size(), &wave), 0);
    std::vector<uint8_t> notPcm = MakeTestWav(1, 16, 22050, samples, false, 3);
    EXPECT_EQ(ReadWaveImage("float", notPcm.data(), notPcm.size(), &wave), -1);
    std::vector<uint8_t> noData = wav;
    std::memcpy(noData.data() + 36, "fact", 4);
    EXPECT_EQ(ReadWaveImage("no data", noData.data(), noData.size(), &wave), -1);
}

// ---- whole archives from files ----------------------------------------------------------------

void WriteFile(const char* path, const std::vector<uint8_t>& bytes) {
    // Takes the path as a C string for the calls below.
    WriteWholeFile(path, bytes);
}

// An index one byte below 12800 still loads, while 12800 bytes fails the archive and is fatal. The
// handle starts at 77 to show that it gets written.
TEST_F(ArchiveTest, IndexOfTwelveThousandEightHundredBytesIsFatal) {
    OneImage image;
    WriteFile("dat/a.bin", image.builder.bin);
    WriteFile("dat/a.pal", image.builder.pal);
    std::vector<uint8_t> dat = image.builder.dat;
    dat.resize(12799, 0);
    WriteFile("dat/a.dat", dat);
    int handle = 77;
    // The backslash paths reach the files written with forward slashes.
    LoadImageArchive(&handle, "dat\\a.bin", "dat\\a.dat", "dat\\a.pal", 1, 0);
    EXPECT_NE(handle, -1);
    EXPECT_FALSE(Fatal());
    dat.resize(12800, 0);
    WriteFile("dat/a.dat", dat);
    LoadImageArchive(&handle, "dat\\a.bin", "dat\\a.dat", "dat\\a.pal", 1, 0);
    EXPECT_EQ(handle, -1);
    EXPECT_TRUE(Fatal());
}

// A count of 0 touches neither the handle nor the missing files, and is not fatal.
TEST_F(ArchiveTest, CountZeroOpensNothing) {
    int handle = 77;
    LoadImageArchive(&handle, "dat\\none.bin", "dat\\none.dat", "dat\\none.pal", 0, 0);
    LoadSoundArchive(&handle, "wav\\none.bin", "wav\\none.dat", 0);
    EXPECT_EQ(handle, 77);
    EXPECT_FALSE(Fatal());
}

// One missing file sets all three handles to -1.
TEST_F(ArchiveTest, MissingFileLeavesEveryHandleUnloadedAndIsFatal) {
    int handles[3] = {5, 6, 7};
    LoadSoundArchive(handles, "wav\\none.bin", "wav\\none.dat", 3);
    EXPECT_TRUE(Fatal());
    for (int h : handles) EXPECT_EQ(h, -1);
}

// A FIFO in an archive's place is refused like a missing file, whole or entry by entry, and the
// failed check says which file it was.
TEST_F(ArchiveTest, AFifoInPlaceOfAnArchiveIsRefusedAtOnce) {
    OneImage image;
    WriteFile("dat/f.dat", image.builder.dat);
    WriteFile("dat/f.pal", image.builder.pal);
    // ReturnsWithinASecond guards against the load blocking on an open of the FIFO.
    ASSERT_TRUE(MakeFifo("dat/f.bin"));
    int handles[2] = {7, 7};
    testing::internal::CaptureStderr();
    EXPECT_TRUE(ReturnsWithinASecond(
        "dat/f.bin", [&] { LoadImageArchive(handles, "dat\\f.bin", "dat\\f.dat", "dat\\f.pal", 2, 0); }));
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_EQ(handles[0], -1);
    EXPECT_EQ(handles[1], -1);
    EXPECT_TRUE(Fatal());
    EXPECT_NE(said.find("dat/f.bin cannot be read (a FIFO, not a regular file)"), std::string::npos) << said;
    // The failed check names the file, so the general "images did not load" line must not follow
    // it.
    EXPECT_EQ(said.find("images did not load"), std::string::npos) << "the file was named already: " << said;
    int single = 7;
    EXPECT_TRUE(ReturnsWithinASecond(
        "dat/f.bin", [&] { single = LoadPackGraph("dat\\f.bin", "dat\\f.dat", "dat\\f.pal", 0, 0); }));
    EXPECT_EQ(single, -1);
    // The loader leaves the FIFO in place.
    EXPECT_TRUE(IsFifo("dat/f.bin"));
}

// With 4 requested and 2 present, entries 0 and 1 load and 2 and 3 fail. A single line names the
// first failing entry, and the run is fatal.
TEST_F(ArchiveTest, CountPastTheIndexFailsOnlyTheMissingEntries) {
    OneImage image;  // two entries
    WriteFile("dat/a.bin", image.builder.bin);
    WriteFile("dat/a.dat", image.builder.dat);
    WriteFile("dat/a.pal", image.builder.pal);
    int handles[4];
    testing::internal::CaptureStderr();
    LoadImageArchive(handles, "dat\\a.bin", "dat\\a.dat", "dat\\a.pal", 4, 0);
    EXPECT_EQ(
        testing::internal::GetCapturedStderr(),
        "quelvar: dat/a: 2 of 4 images did not load (the first is entry 2): the archive is damaged; run "
        "`make play` again to write the game's data afresh\n");
    EXPECT_NE(handles[0], -1);
    EXPECT_NE(handles[1], -1);
    EXPECT_EQ(handles[2], -1);
    EXPECT_EQ(handles[3], -1);
    EXPECT_TRUE(Fatal());
}

// A scene keeps a single entry's -1 and goes on without it; the player hears of a damaged
// archive once, however many of its entries fail and however often they are loaded again.
TEST_F(ArchiveTest, SingleEntriesThatFailAreReportedOncePerArchive) {
    OneImage image;
    // Cutting one byte leaves entry 0 whole but entry 1 short; the sound archive below is cut the
    // same way.
    image.builder.bin.resize(image.builder.bin.size() - 1);  // the second picture lies past its end
    WriteFile("dat/once.bin", image.builder.bin);
    WriteFile("dat/once.dat", image.builder.dat);
    WriteFile("dat/once.pal", image.builder.pal);
    SoundArchiveBuilder sounds;
    std::string error;
    const std::vector<uint8_t> wav = MakeTestWav(1, 8, 8000, std::vector<uint8_t>(50, 1));
    ASSERT_TRUE(AddSoundEntry(&sounds, wav.data(), wav.size(), &error));
    ASSERT_TRUE(AddSoundEntry(&sounds, wav.data(), wav.size(), &error));
    sounds.bin.resize(sounds.bin.size() - 1);
    WriteFile("wav/once.bin", sounds.bin);
    WriteFile("wav/once.dat", sounds.dat);
    testing::internal::CaptureStderr();
    // Three rounds of loading produce one message per archive, not one per failure.
    for (int load = 0; load < 3; ++load) {
        EXPECT_EQ(LoadPackGraph("dat\\once.bin", "dat\\once.dat", "dat\\once.pal", 1, 0), -1);
        EXPECT_NE(LoadPackGraph("dat\\once.bin", "dat\\once.dat", "dat\\once.pal", 0, 0), -1);
        EXPECT_NE(LoadPackSoundMem("wav\\once.bin", "wav\\once.dat", 0), -1);
        EXPECT_EQ(LoadPackSoundMem("wav\\once.bin", "wav\\once.dat", 1), -1);
    }
    // A negative index also fails without a further message.
    EXPECT_EQ(LoadPackGraph("dat\\once.bin", "dat\\once.dat", "dat\\once.pal", -1, 0), -1);
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_EQ(
        said,
        "quelvar: dat/once.bin: picture 1 did not load, and others of it may not (the archive is missing, "
        "damaged or incomplete); run `make play` again to write the game's data afresh\n"
        "quelvar: wav/once.bin: sound 1 did not load, and others of it may not (the archive is missing, "
        "damaged or incomplete); run `make play` again to write the game's data afresh\n");
    EXPECT_FALSE(Fatal()) << "a single entry's failure is the scene's to handle";
}

TEST_F(ArchiveTest, MaskFileMakesItsBlackPixelsTransparent) {
    OneImage image;
    WriteFile("dat/m.bin", image.builder.bin);
    WriteFile("dat/m.dat", image.builder.dat);
    WriteFile("dat/m.pal", image.builder.pal);
    // The mask: left column black, right column white.
    DecodedBitmap mask;
    mask.width = 2;
    mask.height = 2;
    mask.pixels = {0, 0, 0, 255, 255, 255, 0, 0, 0, 255, 255, 255};
    std::vector<uint8_t> maskBmp;
    MakeBmp24(mask, &maskBmp);
    WriteFile("dat/m_a.bin", maskBmp);
    char name[64];
    // "_a" goes before the extension, or is appended when there is none.
    MaskFileName("dat\\m.bin", name, sizeof name);
    EXPECT_STREQ(name, "dat\\m_a.bin");
    MaskFileName("kelo_pac", name, sizeof name);
    EXPECT_STREQ(name, "kelo_pac_a");

    // The mask is found from the bin file's name, so plain.bin, which shares the dat and pal
    // files, loads without one.
    const int masked = LoadPackGraph("dat\\m.bin", "dat\\m.dat", "dat\\m.pal", 0, 0);
    WriteFile("dat/plain.bin", image.builder.bin);  // the same picture without a mask file
    const int plain = LoadPackGraph("dat\\plain.bin", "dat\\m.dat", "dat\\m.pal", 0, 0);
    ASSERT_NE(masked, -1);
    ASSERT_NE(plain, -1);
    SetDrawScreen(DX_SCREEN_BACK);
    const unsigned int background = GetColor(10, 200, 30);
    DrawBox(0, 0, 640, 480, background, 1);
    DrawGraph(100, 100, masked, 1);
    DrawGraph(200, 100, plain, 1);
    // Row 1 of the test picture has no black pixel of its own.
    EXPECT_EQ(headless::PixelAt(100, 101), background);  // hidden by the mask
    EXPECT_NE(headless::PixelAt(101, 101), background);
    EXPECT_NE(headless::PixelAt(200, 101), background);
    EXPECT_NE(headless::PixelAt(201, 101), background);
}

// ---- damaged archives -----------------------------------------------------------------------

TEST(DamagedImage, EveryFaultFailsTheEntryAlone) {
    struct Case {
        const char* what;
        std::function<void(ImageArchiveBuilder*)> damage;
        int index;
        int palette;
    };
    // Word number `word` of an entry is written XORed with the key, the form in which the index
    // stores it.
    const auto entryWord = [](ImageArchiveBuilder* b, int entry, int word, uint32_t key, uint32_t value) {
        WriteLE32(b->dat.data() + entry * IMAGE_ENTRY_SIZE + word * 4, value ^ key);
    };
    const Case cases[] = {
        {"truncated data", [](ImageArchiveBuilder* b) { b->bin.erase(b->bin.end() - 3, b->bin.end()); }, 1,
         0},
        {"index past its end", [](ImageArchiveBuilder*) {}, 2, 0},
        {"negative index", [](ImageArchiveBuilder*) {}, -1, 0},
        {"offset past the data",
         [&](ImageArchiveBuilder* b) { entryWord(b, 1, 0, ImageOffsetKey, 0xFFFFFFF0u); }, 1, 0},
        {"lengths adding past 32 bits",
         [&](ImageArchiveBuilder* b) {
             // 0xFFFFFFF0 + 0x20 wraps to 0x10 in 32 bits.
             entryWord(b, 1, 1, ImageCountsKey, 0xFFFFFFF0u);
             entryWord(b, 1, 2, ImageRunsKey, 0x20u);
         },
         1, 0},
        {"counts running out",
         [&](ImageArchiveBuilder* b) {
             ImageEntryIndex e;
             const ArchiveFileImage dat = View(b->dat);
             ReadImageEntryIndex(&dat, 0, &e);
             // Moving one byte from the counts to the runs leaves the counts too short for the
             // runs they must describe.
             entryWord(b, 0, 1, ImageCountsKey, e.countsLength - 1);
             entryWord(b, 0, 2, ImageRunsKey, e.runCount + 1);
         },
         0, 0},
        {"expansion past ten million bytes",
         [](ImageArchiveBuilder* b) {
             // Five count bytes are put in front of the entry's own counts.
             for (uint8_t c : {104, 99, 99, 99, 99}) b->bin.insert(b->bin.begin(), EncodeCountByte(c));
         },
         0, 0},
        {"a hundred-digit count",
         [](ImageArchiveBuilder* b) { b->bin.insert(b->bin.begin(), EncodeCountByte(155)); }, 0, 0},
        {"palette past the file", [](ImageArchiveBuilder*) {}, 0, 1},
        {"negative palette", [](ImageArchiveBuilder*) {}, 0, -1},
    };
    // Each case starts from a fresh 8-bit image, so that the palette path is in play, and checks
    // that it decodes before the damage.
    for (const Case& c : cases) {
        OneImage image(BmpLayout::BITS8);
        ASSERT_EQ(image.Decode(0), 0);
        c.damage(&image.builder);
        EXPECT_EQ(image.Decode(c.index, c.palette), -1) << c.what;
    }
}

TEST(DamagedBmp, LyingHeadersFail) {
    struct Case {
        const char* what;
        size_t at;
        uint32_t value;
        // Chooses WriteLE16 or WriteLE32 for the patch.
        int width;  // 16 or 32 bits written
    };
    const Case cases[] = {
        {"not BM", 0, 'X', 16},
        {"pixels past the end", 10, 0x7FFFFFF0u, 32},
        {"info header past the end", 14, 0xFFFF, 32},
        {"width 0", 18, 0, 32},
        {"negative width", 18, 0xFFFFFFFBu, 32},
        {"width past 16384", 18, 100000, 32},
        {"height 0", 22, 0, 32},
        {"height INT_MIN", 22, 0x80000000u, 32},
        {"tall image with few rows", 22, 4000, 32},
        {"two planes", 26, 2, 16},
        {"7 bits", 28, 7, 16},
        {"run-length compression", 30, 1, 32},
        {"JPEG inside", 30, 4, 32},
    };
    std::vector<Rgb> expected;
    // The 6 x 6 8-bit file is 54 + 1024 + 6 * 8 = 1126 bytes, so every cut below falls inside it.
    const std::vector<uint8_t> good = MakeTestBmp(BmpLayout::BITS8, 6, 6, &expected);
    DecodedBitmap bitmap;
    ASSERT_EQ(CreateDIBGraphToMem(good.data(), good.size(), &bitmap), 0);
    for (const Case& c : cases) {
        std::vector<uint8_t> bad = good;
        if (c.width == 16) {
            WriteLE16(&bad[c.at], static_cast<uint16_t>(c.value));
        } else {
            WriteLE32(&bad[c.at], c.value);
        }
        EXPECT_EQ(CreateDIBGraphToMem(bad.data(), bad.size(), &bitmap), -1) << c.what;
    }
    // The cuts fall at the empty file, inside the header, one byte short of it, in the colour
    // table, and short of the pixels.
    for (size_t cut : {0, 10, 53, 60, 1000}) {
        EXPECT_EQ(CreateDIBGraphToMem(good.data(), cut, &bitmap), -1) << "cut at " << cut;
    }
}

TEST(DamagedWave, ChunksPastTheEndFail) {
    // The patch offsets are those of the standard header: format size at 16, channels at 22, rate
    // at 24, block align at 32, bits at 34, and data size at 40.
    const std::vector<uint8_t> good = MakeTestWav(1, 16, 22050, std::vector<uint8_t>(100, 3));
    const auto at = [](std::vector<uint8_t> w, size_t offset, uint32_t value) {
        WriteLE32(&w[offset], value);
        return w;
    };
    const auto at16 = [](std::vector<uint8_t> w, size_t offset, uint16_t value) {
        WriteLE16(&w[offset], value);
        return w;
    };
    const std::vector<std::pair<const char*, std::vector<uint8_t>>> cases = {
        {"data past the end", at(good, 40, 1000000)},
        {"data size near 4 GB", at(good, 40, 0xFFFFFFFFu)},
        {"format past the end", at(good, 16, 0xFFFFFFF0u)},
        {"format too short", at(good, 16, 8)},
        {"no channels", at16(good, 22, 0)},
        {"five channels", at16(good, 22, 5)},
        {"12 bits", at16(good, 34, 12)},
        {"block align lies", at16(good, 32, 7)},
        {"rate 0", at(good, 24, 0)},
        {"cut in the data header", std::vector<uint8_t>(good.begin(), good.begin() + 42)},
        {"cut in the format", std::vector<uint8_t>(good.begin(), good.begin() + 30)},
    };
    // A data chunk of size 0, with the file cut to its 44-byte header, holds no samples.
    std::vector<uint8_t> empty = at(good, 40, 0);
    empty.resize(44);
    WaveImage wave;
    ASSERT_EQ(ReadWaveImage("good", good.data(), good.size(), &wave), 0);
    for (const auto& [what, wav] : cases)
        EXPECT_EQ(ReadWaveImage(what, wav.data(), wav.size(), &wave), -1) << what;
    EXPECT_EQ(ReadWaveImage("empty data", empty.data(), empty.size(), &wave), -1);
}

TEST(DamagedSound, EntriesOutsideTheDataFail) {
    SoundArchiveBuilder builder;
    std::string error;
    const std::vector<uint8_t> wav = MakeTestWav(1, 8, 8000, std::vector<uint8_t>(50, 1));
    ASSERT_TRUE(AddSoundEntry(&builder, wav.data(), wav.size(), &error));
    ASSERT_TRUE(AddSoundEntry(&builder, wav.data(), wav.size(), &error));
    std::vector<uint8_t> out;
    const auto decode = [&](const SoundArchiveBuilder& b, int index) {
        const ArchiveFileImage bin = View(b.bin), dat = View(b.dat);
        return DecodeSoundEntry(&bin, &dat, index, &out);
    };
    // Two entries make 1 the last valid index and 2 the first past the end.
    EXPECT_EQ(decode(builder, 1), 0);
    EXPECT_EQ(decode(builder, 2), -1);
    SoundArchiveBuilder truncated = builder;
    truncated.bin.resize(truncated.bin.size() - 1);
    EXPECT_EQ(decode(truncated, 1), -1);
    SoundArchiveBuilder farOffset = builder;
    // Entry 1's first index word sits at byte 8, stored XORed with SoundIndexKey.
    WriteLE32(farOffset.dat.data() + 8, 0xFFFFFFF8u ^ SoundIndexKey);
    EXPECT_EQ(decode(farOffset, 1), -1);
    SoundArchiveBuilder tiny = builder;
    // Entry 0's second word, at byte 4, gets the same treatment.
    WriteLE32(tiny.dat.data() + 4, 5u ^ SoundIndexKey);  // too short for its two tags
    EXPECT_EQ(decode(tiny, 0), -1);
}

}  // namespace
