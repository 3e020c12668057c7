// The stand-in asset set in build/game loads as the game loads it: every archive whole, every
// entry at the size the asset table (or the fighter's geometry) gives, no -1 and no FatalCheck.
#include <cstdlib>
#include <filesystem>
#include <set>

#include "app/wrappers.h"
#include "battle/fighter_data.h"
#include "platform/core/midi_check.h"
#include "platform/files.h"
#include "tests/assets/archive_fixture.h"

namespace {

const std::string kGameDir = std::string(QUELVAR_BINARY_DIR) + "/game";

class StandinSetTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(std::filesystem::exists(kGameDir + "/dat")) << "build the game_data target first";
        previous_ = std::filesystem::current_path();
        std::filesystem::current_path(kGameDir);
        headless::Install();
        ASSERT_EQ(DxLib_Init(), 0);
        std::memset(&g_game, 0, sizeof g_game);
    }
    void TearDown() override {
        DxLib_End();
        std::filesystem::current_path(previous_);
    }
    std::filesystem::path previous_;
};

void ExpectedImageSize(int archive, int entry, int* width, int* height) {
    ImageEntryInfo info;
    ASSERT_TRUE(DescribeImageEntry(archive, entry, &info));
    *width = info.width;
    *height = info.height;
    if (info.kind == IMAGE_SPRITE) {
        const SpriteGeometry* g = FighterSpriteGeometry(ArchiveRosterSlot(archive), entry);
        *width = g->width;
        *height = g->height;
    }
}

TEST_F(StandinSetTest, EveryArchiveLoadsWholeAtItsTableSizes) {
    for (int archive = 0; archive < ARCHIVE_COUNT; ++archive) {
        const ArchiveInfo* info = GetArchiveInfo(archive);
        ArchivePaths paths;
        GetArchivePaths(archive, &paths);
        const std::vector<int> palettes =
            info->paletteCount > 1 ? std::vector<int>{0, 5} : std::vector<int>{0};
        for (int palette : palettes) {
            std::vector<int> handles(info->imageCount);
            LoadImageArchive(handles.data(), paths.imageBin, paths.imageDat, paths.imagePal, info->imageCount,
                             palette);
            for (int entry = 0; entry < info->imageCount; ++entry) {
                ASSERT_NE(handles[entry], -1) << info->code << " image " << entry;
                int width = 0, height = 0, wantWidth = 0, wantHeight = 0;
                GetGraphSize(handles[entry], &width, &height);
                ExpectedImageSize(archive, entry, &wantWidth, &wantHeight);
                ASSERT_EQ(width, wantWidth) << info->code << " image " << entry;
                ASSERT_EQ(height, wantHeight) << info->code << " image " << entry;
            }
            InitGraph();
        }
        if (info->soundCount > PLATFORM_MAX_SOUNDS) {
            // More sounds than handles: the scene loads these one at a time.
            for (int entry = 0; entry < info->soundCount; ++entry) {
                const int handle = LoadPackSoundMem(paths.soundBin, paths.soundDat, entry);
                ASSERT_NE(handle, -1) << info->code << " sound " << entry;
                DeleteSoundMem(handle);
            }
        } else if (info->soundCount > 0) {
            std::vector<int> handles(info->soundCount);
            LoadSoundArchive(handles.data(), paths.soundBin, paths.soundDat, info->soundCount);
            for (int entry = 0; entry < info->soundCount; ++entry) {
                ASSERT_NE(handles[entry], -1) << info->code << " sound " << entry;
            }
            InitSoundMem();
        }
        ASSERT_EQ(g_game.exitStatus, EXIT_RUNNING) << info->code;
    }
}

TEST_F(StandinSetTest, FighterPalettesGiveDifferentColours) {
    for (int slot : {0, 5, 13}) {
        const int archive = RosterArchive(slot);
        ArchivePaths paths;
        GetArchivePaths(archive, &paths);
        std::vector<uint8_t> bin, dat, pal;
        ASSERT_TRUE(ReadWholeFile(ResolveGamePath(paths.imageBin), &bin));
        ASSERT_TRUE(ReadWholeFile(ResolveGamePath(paths.imageDat), &dat));
        ASSERT_TRUE(ReadWholeFile(ResolveGamePath(paths.imagePal), &pal));
        ASSERT_EQ(pal.size(), FIGHTER_PALETTE_COUNT * PALETTE_SIZE);
        const ArchiveFileImage binImage = View(bin), datImage = View(dat), palImage = View(pal);
        std::vector<DecodedBitmap> colours(FIGHTER_PALETTE_COUNT);
        for (int p = 0; p < FIGHTER_PALETTE_COUNT; ++p) {
            ASSERT_EQ(DecodeImageEntry(&binImage, &datImage, &palImage, 20, p, &colours[p]), 0);
            for (int q = 0; q < p; ++q)
                EXPECT_NE(colours[p].pixels, colours[q].pixels) << slot << ": " << p << " " << q;
        }
    }
}

TEST_F(StandinSetTest, MusicHoldsFortyNineDistinctPieces) {
    std::vector<std::vector<uint8_t>> pieces;
    for (int track = 1; track < MUSIC_TRACK_COUNT; ++track) {
        std::vector<uint8_t> smf;
        // The exact name, without the case-blind fallback.
        std::string name = MusicTrackFile(track);
        for (char& ch : name) ch = ch == '\\' ? '/' : ch;
        ASSERT_TRUE(ReadWholeFile(name, &smf)) << name;
        ASSERT_GE(smf.size(), 22u);
        EXPECT_EQ(std::memcmp(smf.data(), "MThd", 4), 0);
        EXPECT_EQ(platform::MidiFileDamage(smf.data(), smf.size()), "") << name;
        for (const auto& other : pieces) EXPECT_NE(other, smf) << name;
        pieces.push_back(smf);
    }
    EXPECT_TRUE(std::filesystem::is_directory("replay"));
    EXPECT_TRUE(std::filesystem::is_empty("replay"));
}

TEST_F(StandinSetTest, GeneratorWritesTheSameBytesEveryRun) {
    TempFolder folder;
    const std::string command = std::string(QUELVAR_BINARY_DIR) + "/quelvar-standin again";
    ASSERT_EQ(std::system(command.c_str()), 0);
    for (const auto& file : std::filesystem::recursive_directory_iterator(kGameDir)) {
        if (!file.is_regular_file() || file.path().filename().string()[0] == '.') continue;
        const std::string relative = std::filesystem::relative(file.path(), kGameDir).string();
        std::vector<uint8_t> before, after;
        ASSERT_TRUE(ReadWholeFile(file.path().string(), &before));
        ASSERT_TRUE(ReadWholeFile("again/" + relative, &after)) << relative;
        ASSERT_EQ(before, after) << relative;
    }
}

// Pictures that scenes draw other things over leave room for them: no title text under the
// menu, credits clear of the ending pictures, select cursors clear of the icons around theirs,
// name plates clear of the other side's portrait, and gallery thumbnails that can be told apart.
TEST_F(StandinSetTest, PicturesLeaveRoomForWhatTheScenesDrawOverThem) {
    struct Archive {
        std::vector<uint8_t> bin, dat, pal;
    };
    auto decode = [](int archive, int entry) {
        ArchivePaths paths;
        GetArchivePaths(archive, &paths);
        Archive a;
        EXPECT_TRUE(ReadWholeFile(ResolveGamePath(paths.imageBin), &a.bin));
        EXPECT_TRUE(ReadWholeFile(ResolveGamePath(paths.imageDat), &a.dat));
        EXPECT_TRUE(ReadWholeFile(ResolveGamePath(paths.imagePal), &a.pal));
        const ArchiveFileImage bin = View(a.bin), dat = View(a.dat), pal = View(a.pal);
        DecodedBitmap bitmap;
        EXPECT_EQ(DecodeImageEntry(&bin, &dat, &pal, entry, 0, &bitmap), 0) << archive << " " << entry;
        return bitmap;
    };
    auto colour = [](const DecodedBitmap& b, int x, int y) {
        const uint8_t* p = b.pixels.data() + (static_cast<size_t>(y) * b.width + x) * 3;
        return p[0] << 16 | p[1] << 8 | p[2];
    };
    // The colours within a rectangle of the picture, both ends included.
    auto colours = [&](const DecodedBitmap& b, int x1, int y1, int x2, int y2) {
        std::set<int> found;
        for (int y = y1; y <= y2; ++y)
            for (int x = x1; x <= x2; ++x) found.insert(colour(b, x, y));
        return found;
    };
    const std::set<int> clear = {0};  // black: transparent where the scene draws the picture

    // The title's two band colours alone under the menu (rows 256 to 471, x 192 to 447).
    EXPECT_LE(colours(decode(ARCHIVE_TIT, 0), 192, 256, 447, 471).size(), 2u);
    for (int entry = 0; entry < 14; ++entry) {
        SCOPED_TRACE(entry);
        // Up to the screen's last row: the picture is 512 rows tall.
        EXPECT_EQ(colours(decode(ARCHIVE_END, entry), 0, 360, 511, 479), clear) << "set A, below row 360";
        EXPECT_EQ(colours(decode(ARCHIVE_END, 14 + entry), 384, 0, 511, 479), clear) << "set B, right of 384";
    }
    // A cursor lies 20 pixels above its 40 x 32 icon, 20 to its left (side 1) or right (side 2),
    // over the icons around it: it keeps to its own icon's top and outer edge and a 13 x 9 tag
    // in its outer corner.
    const DecodedBitmap cursor1 = decode(ARCHIVE_SEL, 0), cursor2 = decode(ARCHIVE_SEL, 1);
    EXPECT_EQ(colours(cursor1, 0, 0, 47, 19), clear);
    EXPECT_EQ(colours(cursor1, 0, 20, 19, 39), clear);
    EXPECT_EQ(colours(cursor1, 33, 21, 47, 39), clear);
    EXPECT_EQ(colours(cursor1, 21, 29, 47, 39), clear);
    EXPECT_EQ(colours(cursor2, 0, 0, 47, 19), clear);
    EXPECT_EQ(colours(cursor2, 20, 20, 47, 39), clear);
    EXPECT_EQ(colours(cursor2, 0, 21, 6, 39), clear);
    EXPECT_EQ(colours(cursor2, 0, 29, 18, 39), clear);
    // Side 2's name plate (x 384 to 639, from row 416) lies under side 1's portrait (x 0 to 511).
    for (int fighter = 0; fighter < 12; ++fighter)
        EXPECT_EQ(colours(decode(ARCHIVE_SEL, 17 + fighter), 384, 416, 511, 479), clear) << fighter;
    // Thumbnails as the gallery draws them: 64 x 48, nearest pixel.
    std::vector<std::vector<int>> thumbnails;
    for (int cell = 0; cell < 24; ++cell) {
        const DecodedBitmap picture = decode(ARCHIVE_MEM, 1 + cell);
        std::vector<int> thumbnail;
        for (int y = 0; y < 48; ++y)
            for (int x = 0; x < 64; ++x) thumbnail.push_back(colour(picture, x * 10 + 5, y * 10 + 5));
        for (size_t other = 0; other < thumbnails.size(); ++other) {
            int differ = 0;
            for (size_t i = 0; i < thumbnail.size(); ++i)
                differ += thumbnail[i] != thumbnails[other][i] ? 1 : 0;
            EXPECT_GT(differ, 64 * 48 / 10) << "cells " << other << " and " << cell << " look alike";
        }
        thumbnails.push_back(thumbnail);
    }
}

}  // namespace
