// What the stand-in generator draws: no text on a picture the game shows mirrored, and fighters
// that differ in their own colours.
#include <gtest/gtest.h>

#include <set>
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
    {ARCHIVE_EFT, 0, 144, "effects"},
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
