// What the stand-in generator draws: no text on a picture the game shows mirrored, and fighters
// that differ in their own colours.
#include <gtest/gtest.h>

#include <cctype>
#include <set>
#include <sstream>
#include <tuple>

#include "assets/asset_table.h"
#include "tools/standin/figure.h"
#include "tools/standin/standin.h"

namespace {

// The scene pictures that are drawn mirrored for side 2 or for a fighter facing left.
struct MirroredRange {
    int archive;
    int first;
    int count;
    const char* what;
};
const MirroredRange kMirrored[] = {
    {ARCHIVE_SEL, 17, 12, "select portraits"}, {ARCHIVE_PRM, 25, 14, "HUD portraits"},
    {ARCHIVE_DMO, 2, 14, "story portraits"},   {ARCHIVE_DMO, 16, 14, "versus portraits"},
    {ARCHIVE_DMO, 30, 28, "versus bands"},     {ARCHIVE_WIN, 356, 12, "after-fight portraits"},
    {ARCHIVE_EFT, 0, 144, "effects"},          {ARCHIVE_DMO, 0, 1, "duel slash strip"},
};

TEST(StandinPicturesTest, MirroredScenePicturesCarryNoText) {
    Canvas canvas;
    for (const MirroredRange& range : kMirrored) {
        for (int entry = range.first; entry < range.first + range.count; ++entry) {
            ImageEntryInfo info;
            ASSERT_TRUE(DescribeImageEntry(range.archive, entry, &info));
            DrawScenePicture(range.archive, entry, info, &canvas);
            EXPECT_EQ(canvas.glyphsDrawn, 0)
                << range.what << ", entry " << entry << " (" << info.label << ")";
        }
    }
}

// The camera shows any part of a stage, and its cut-in backdrop lies behind every gauge special
// and super: no label or number on any of them.
TEST(StandinPicturesTest, StagePicturesCarryNoText) {
    Canvas canvas;
    for (int entry = 0; entry < GetArchiveInfo(ARCHIVE_STG)->imageCount; ++entry) {
        ImageEntryInfo info;
        ASSERT_TRUE(DescribeImageEntry(ARCHIVE_STG, entry, &info));
        DrawScenePicture(ARCHIVE_STG, entry, info, &canvas);
        EXPECT_EQ(canvas.textDrawn, "") << "stage entry " << entry << " (" << info.label << ")";
    }
}

// A player sees every scene picture: none names its archive entry ("PRM 76", "WIN 617").
TEST(StandinPicturesTest, NoScenePictureCarriesAnArchiveTag) {
    Canvas canvas;
    for (int archive = FIGHTER_ARCHIVE_COUNT; archive < ARCHIVE_COUNT; ++archive) {
        const ArchiveInfo* info = GetArchiveInfo(archive);
        for (int entry = 0; entry < info->imageCount; ++entry) {
            ImageEntryInfo image;
            ASSERT_TRUE(DescribeImageEntry(archive, entry, &image));
            if (image.kind == IMAGE_UNUSED || image.kind == IMAGE_EFFECT) continue;
            DrawScenePicture(archive, entry, image, &canvas);
            std::istringstream lines(canvas.textDrawn);
            for (std::string line; std::getline(lines, line);) {
                std::string code, number;
                std::istringstream words(line);
                words >> code >> number;
                for (char& ch : code) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
                const bool tag = FindArchive(code.c_str()) >= 0 && !number.empty() &&
                                 std::isdigit(static_cast<unsigned char>(number[0]));
                EXPECT_FALSE(tag) << info->code << " " << entry << " shows \"" << line << "\"";
            }
        }
    }
}

// The ten notices beside the gauge each say what they mean, each in a picture of its own.
TEST(StandinPicturesTest, EachNoticeShowsItsOwnMeaning) {
    constexpr int NOTICE_FIRST = 108;
    std::set<std::string> words;
    std::set<std::vector<uint8_t>> pictures;
    Canvas canvas;
    for (int notice = 0; notice < 10; ++notice) {
        ImageEntryInfo info;
        ASSERT_TRUE(DescribeImageEntry(ARCHIVE_PRM, NOTICE_FIRST + notice, &info));
        DrawScenePicture(ARCHIVE_PRM, NOTICE_FIRST + notice, info, &canvas);
        EXPECT_EQ(std::string(info.label).find("NOTICE"), std::string::npos) << info.label;
        EXPECT_NE(canvas.textDrawn.find(info.label), std::string::npos) << notice;
        EXPECT_TRUE(words.insert(info.label).second) << info.label;
        EXPECT_TRUE(pictures.insert(canvas.pixels).second) << info.label;
    }
}

// Story lines lie on panels beside the portraits: their text keeps to the columns no portrait
// covers, on the top panel right of side 1's (also while sliding in), on the bottom one left of
// side 2's.
TEST(StandinPicturesTest, StoryLinesKeepClearOfThePortraits) {
    struct Run {
        int archive;
        int first;
        int count;
    };
    Canvas canvas;
    for (const Run& run : {Run{ARCHIVE_DMO, 84, 105}, Run{ARCHIVE_WIN, 368, 54}}) {
        for (int entry = run.first; entry < run.first + run.count; ++entry) {
            const char panel = StoryLinePanel(run.archive, entry);
            ASSERT_TRUE(panel == 'T' || panel == 'B') << entry;
            ImageEntryInfo info;
            ASSERT_TRUE(DescribeImageEntry(run.archive, entry, &info));
            DrawScenePicture(run.archive, entry, info, &canvas);
            const int clearFrom = panel == 'T' ? 0 : 384 - 32, clearTo = panel == 'T' ? 256 - 118 : 512;
            for (int y = 0; y < canvas.height; ++y) {
                for (int x = clearFrom; x < clearTo; ++x) {
                    ASSERT_EQ(canvas.pixels[static_cast<size_t>(y) * canvas.width + x], 0)
                        << run.archive << " " << entry << " at " << x << ", " << y;
                }
            }
        }
    }
}

// Sprites and the super cut-in face left as often as right.
TEST(StandinPicturesTest, FighterPicturesCarryNoText) {
    Canvas canvas;
    for (int slot = 0; slot < ROSTER_SIZE; ++slot) {
        for (int sprite = 0; sprite < RosterImageCounts[slot]; ++sprite) {
            DrawFighterPicture(slot, sprite, &canvas);
            ASSERT_EQ(canvas.glyphsDrawn, 0) << RosterFileCodes[slot] << " sprite " << sprite;
        }
    }
}

// Picked with A, every fighter wears colours of its own, in battle and on its portraits.
TEST(StandinPicturesTest, EachFighterHasItsOwnColours) {
    std::set<std::tuple<int, int, int>> sprites, scenes;
    for (int slot = 0; slot < ROSTER_SIZE; ++slot) {
        if (slot == 12) continue;  // the second kub shares kub's pictures
        uint8_t table[COLOUR_TABLE_SIZE];
        FighterFigureColours(slot, 0, table);
        const FigureInks sprite = FighterSpriteInks();
        auto colour = [&](uint8_t ink) {
            return table[4 * ink] | table[4 * ink + 1] << 8 | table[4 * ink + 2] << 16;
        };
        EXPECT_TRUE(sprites.insert({colour(sprite.main), colour(sprite.trim), colour(sprite.hair)}).second)
            << RosterFileCodes[slot];
        const FigureInks scene = FighterSceneInks(slot);
        EXPECT_TRUE(scenes.insert({scene.main, scene.trim, scene.hair}).second) << RosterFileCodes[slot];
        // The six colour variants stay apart too.
        std::set<int> mains;
        for (int variant = 0; variant < FIGHTER_PALETTE_COUNT; ++variant) {
            FighterFigureColours(slot, variant, table);
            mains.insert(colour(sprite.main));
        }
        EXPECT_EQ(mains.size(), static_cast<size_t>(FIGHTER_PALETTE_COUNT)) << RosterFileCodes[slot];
    }
}

}  // namespace
