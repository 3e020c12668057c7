// The asset table holds every entry the scenes and the battle load, and nothing is listed twice.
#include "assets/asset_table.h"

#include <gtest/gtest.h>

#include <vector>

#include "assets/archive.h"

namespace {

// For each archive, counts how many image ranges and how many sound ranges name each entry, then
// requires every count to be exactly 1. An entry listed by two ranges reads 2, and an entry left
// out reads 0. Either case fails with the archive code and the entry number.
TEST(AssetTable, RangesCoverEveryEntryOnce) {
    for (int archive = 0; archive < ARCHIVE_COUNT; ++archive) {
        const ArchiveInfo* info = GetArchiveInfo(archive);
        // One zeroed counter per entry. The vectors are sized by the archive's own counts, so they
        // also bound every range below.
        std::vector<int> images(info->imageCount, 0), sounds(info->soundCount, 0);
        for (int r = 0; r < info->imageRangeCount; ++r) {
            for (int i = 0; i < info->imageRanges[r].count; ++i) {
                const int entry = info->imageRanges[r].first + i;
                // Asserted before the increment, so a range running past the archive's count stops
                // the test before it writes past the end of the vector.
                ASSERT_LT(entry, info->imageCount) << info->code;
                ++images[entry];
            }
        }
        for (int r = 0; r < info->soundRangeCount; ++r) {
            for (int i = 0; i < info->soundRanges[r].count; ++i) {
                const int entry = info->soundRanges[r].first + i;
                ASSERT_LT(entry, info->soundCount) << info->code;
                ++sounds[entry];
            }
        }
        for (int e = 0; e < info->imageCount; ++e) {
            ASSERT_EQ(images[e], 1) << info->code << " image " << e;
            ImageEntryInfo entry;
            ASSERT_TRUE(DescribeImageEntry(archive, e, &entry));
            if (entry.kind != IMAGE_SPRITE) {
                EXPECT_GT(entry.width, 0);
                EXPECT_GT(entry.height, 0);
            }
        }
        for (int e = 0; e < info->soundCount; ++e) ASSERT_EQ(sounds[e], 1) << info->code << " sound " << e;
        ImageEntryInfo image;
        SoundEntryInfo sound;
        // The index equal to the count is one past the last entry, so the describe calls must
        // refuse it for both kinds.
        EXPECT_FALSE(DescribeImageEntry(archive, info->imageCount, &image));
        EXPECT_FALSE(DescribeSoundEntry(archive, info->soundCount, &sound));
        // The code round-trips to the same index, which also shows that no two archives answer to
        // one code.
        EXPECT_EQ(FindArchive(info->code), archive);
    }
}

TEST(AssetTable, CountsAreWhatTheScenesAndTheBattleLoad) {
    struct Expect {
        const char* code;
        int images, sounds;
    };
    // Whole loads use exactly these counts; the singly loaded archives need at least these entries.
    const Expect expected[] = {{"tit", 10, 2},    {"sel", 65, 171},  {"rep", 28, 3},    {"opt", 85, 3},
                               {"mem", 25, 3},    {"end", 137, 0},   {"dmo", 189, 105}, {"vos", 141, 14},
                               {"prm", 162, 122}, {"eft", 144, 183}, {"stg", 15, 0}};
    for (const Expect& e : expected) {
        // A code that FindArchive does not know must give no info, so the null check stops the
        // loop before it dereferences.
        const ArchiveInfo* info = GetArchiveInfo(FindArchive(e.code));
        ASSERT_NE(info, nullptr) << e.code;
        EXPECT_EQ(info->imageCount, e.images) << e.code;
        EXPECT_EQ(info->soundCount, e.sounds) << e.code;
    }
    // The win archive is loaded entry by entry, so only lower bounds are pinned for it.
    const ArchiveInfo* win = GetArchiveInfo(ARCHIVE_WIN);
    EXPECT_GE(win->imageCount, 621);
    EXPECT_GE(win->soundCount, 373);
    // One count per roster slot, in slot order; slot 0 expects 312 images and 51 voices.
    const int images[ROSTER_SIZE] = {312, 318, 254, 281, 326, 342, 145, 298, 368, 374, 306, 306, 312, 374};
    const int voices[ROSTER_SIZE] = {51, 52, 72, 48, 59, 56, 63, 59, 51, 66, 69, 65, 51, 13};
    for (int slot = 0; slot < ROSTER_SIZE; ++slot) {
        const ArchiveInfo* info = GetArchiveInfo(RosterArchive(slot));
        EXPECT_EQ(info->imageCount, images[slot]) << slot;
        EXPECT_EQ(info->soundCount, voices[slot]) << slot;
        EXPECT_EQ(info->paletteCount, FIGHTER_PALETTE_COUNT);
    }
    // The KUB data slot and the WEP slot map to their archives, WEP maps back to its slot, and a
    // slot past the roster gives -1.
    EXPECT_EQ(RosterArchive(ROSTER_KUB_DATA), ARCHIVE_KUB);
    EXPECT_EQ(RosterArchive(ROSTER_WEP), ARCHIVE_WEP);
    EXPECT_EQ(ArchiveRosterSlot(ARCHIVE_WEP), ROSTER_WEP);
    EXPECT_EQ(RosterArchive(14), -1);
}

// Each archive's entry count times the fixed entry size must stay under the reader's limit. The
// product is taken in size_t, so a large count cannot overflow int.
TEST(AssetTable, WholeLoadedArchivesFitTheReaderLimits) {
    for (int archive = 0; archive < ARCHIVE_COUNT; ++archive) {
        const ArchiveInfo* info = GetArchiveInfo(archive);
        EXPECT_LT(static_cast<size_t>(info->imageCount) * IMAGE_ENTRY_SIZE, IMAGE_DAT_LIMIT) << info->code;
        EXPECT_LT(static_cast<size_t>(info->paletteCount) * PALETTE_SIZE, IMAGE_PAL_LIMIT) << info->code;
        if (archive != ARCHIVE_WIN) {  // the only one loaded entry by entry
            EXPECT_LT(static_cast<size_t>(info->soundCount) * SOUND_ENTRY_SIZE, SOUND_DAT_LIMIT)
                << info->code;
        }
    }
}

TEST(AssetTable, StoryBListsStayInsideTheWinArchive) {
    // The first picture, name, text and voice lists are checked against fixed numbers, and later
    // fighters follow the same layout.
    const StoryBAssets& first = WinStoryBAssets[ROSTER_KUB];  // fighter 0's lists are the game's own
    EXPECT_EQ(first.firstPicture, 422);
    EXPECT_EQ(first.firstName, 450);
    EXPECT_EQ(first.nameCount, 2);
    EXPECT_EQ(first.firstText, 478);
    EXPECT_EQ(first.textCount, 10);
    EXPECT_EQ(first.firstVoice, 366);
    EXPECT_EQ(first.voiceCount, 7);
    const ArchiveInfo* win = GetArchiveInfo(ARCHIVE_WIN);
    // Use counts per win entry. at() throws if a list runs past the archive's counts, which fails
    // the test.
    std::vector<int> imageUse(win->imageCount, 0), voiceUse(win->soundCount, 0);
    for (int c = 0; c < ROSTER_SIZE; ++c) {
        const StoryBAssets& s = WinStoryBAssets[c];
        // Pictures step by two per fighter from 422, so fighter 3 starts at 428. They are not
        // added to the use counts.
        EXPECT_EQ(s.firstPicture, 422 + 2 * c);
        for (int i = 0; i < s.nameCount; ++i) ++imageUse.at(s.firstName + i);
        for (int i = 0; i < s.textCount; ++i) ++imageUse.at(s.firstText + i);
        for (int i = 0; i < s.voiceCount; ++i) ++voiceUse.at(s.firstVoice + i);
        ImageEntryInfo text;
        // Each fighter's first text page must be a 1024 x 128 image.
        ASSERT_TRUE(DescribeImageEntry(ARCHIVE_WIN, s.firstText, &text));
        EXPECT_EQ(text.width, 1024);
        EXPECT_EQ(text.height, 128);
    }
    // No two fighters may share a name, text or voice entry. Entries that no list uses are
    // allowed.
    for (int use : imageUse) EXPECT_LE(use, 1);
    for (int use : voiceUse) EXPECT_LE(use, 1);
}

}  // namespace
