// The gallery and extras labels of the stand-in set follow the scenes' own tables.
#include "assets/menu_tables.h"

#include <gtest/gtest.h>

#include <string>

#include "assets/asset_table.h"

namespace {

// EXPECT_TRUE is used rather than ASSERT because the helper returns a value. A failed lookup is
// recorded, but the comparison still runs.
std::string ImageLabel(int archive, int entry) {
    ImageEntryInfo info;
    EXPECT_TRUE(DescribeImageEntry(archive, entry, &info));
    return info.label;
}

std::string SoundLabel(int archive, int entry) {
    SoundEntryInfo info;
    EXPECT_TRUE(DescribeSoundEntry(archive, entry, &info));
    return info.label;
}

}  // namespace

TEST(MenuTablesTest, LabelsSayWhatEachGalleryAndExtrasEntryIs) {
    struct Case {
        int archive;
        int entry;
        const char* label;
    };
    const Case images[] = {
        {ARCHIVE_MEM, 1, "GALLERY kub 1"},        {ARCHIVE_MEM, 4, "GALLERY dov 2"},
        {ARCHIVE_MEM, 24, "GALLERY yol 2"},       {ARCHIVE_VOS, 3, "INTRO SLIDE 3/5"},
        {ARCHIVE_VOS, 12, "PICTURES A PAGE 2/2"}, {ARCHIVE_VOS, 16, "BACK PAGE 1/1"},
        {ARCHIVE_VOS, 41, "01 FIGHT00"},          {ARCHIVE_VOS, 71, "31 VOSEL"},
        {ARCHIVE_VOS, 74, "NOTE FIGHT00 3/3"},    {ARCHIVE_VOS, 121, "NOTE VOSEL 1/1"},
        {ARCHIVE_VOS, 116, "NOTE TITLE 3/3"},     {ARCHIVE_OPT, 53, "BUTTON 1 Z"},
        {ARCHIVE_OPT, 46, "VOICE fid"},
    };
    // The entry number tags each failure, since several cases share an archive.
    for (const Case& c : images) EXPECT_EQ(ImageLabel(c.archive, c.entry), c.label) << c.entry;
    EXPECT_EQ(SoundLabel(ARCHIVE_VOS, 3), "intro slide 1 voice");
    EXPECT_EQ(SoundLabel(ARCHIVE_VOS, 9), "PICTURES A page 2 voice");
    EXPECT_EQ(SoundLabel(ARCHIVE_VOS, 13), "BACK page 1 voice");
}

// The extras pages must run back to back with no gap or overlap, starting at image 72 and ending
// just before 122. That matches the VOS labels, where 74 is the third note page of FIGHT00 and 121
// is the only page of VOSEL.
TEST(MenuTablesTest, CommentaryPagesCoverTheirImagesInOrder) {
    // Holds the first page the next track must start at. It grows by each track's count.
    int next = 72;
    for (int entry = 0; entry < EXTRAS_TRACKS; ++entry) {
        EXPECT_EQ(ExtrasTrackPages[entry].first, next) << entry;
        EXPECT_GE(ExtrasTrackPages[entry].count, 1);
        next += ExtrasTrackPages[entry].count;
    }
    EXPECT_EQ(next, 122);
}
