// The stand-in asset set in build/game loads as the game loads it: every archive whole, every
// entry at the size the asset table (or the fighter's geometry) gives, no -1 and no FatalCheck.
#include <cstdlib>
#include <filesystem>

#include "app/wrappers.h"
#include "battle/fighter_data.h"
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

}  // namespace
