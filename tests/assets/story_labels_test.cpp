// The stand-in labels of the story and quote entries say what each picture and voice stands for.
#include <gtest/gtest.h>

#include <string>

#include "assets/asset_table.h"
#include "assets/story_tables.h"

namespace {

// Looks up chosen picture and voice entries in the DMO and win archives and compares their labels
// word for word.
TEST(StoryLabels, PicturesAndVoicesNameTheirLineFighterOrQuote) {
    struct Case {
        int archive;
        bool image;
        int entry;
        const char* label;
    };
    // DMO image 188 and DMO sound 104 carry the same label. The win image 30 + 26 * 3 + 2 works
    // out to entry 110.
    const Case cases[] = {
        {ARCHIVE_DMO, true, 84, "story A line 1 of fighter 0 kub"},
        {ARCHIVE_DMO, true, 124, "story A line 5 of fighter 9 bex"},
        {ARCHIVE_DMO, true, 188, "story B line 4 of fighter 11 yol"},
        {ARCHIVE_DMO, false, 104, "story B line 4 of fighter 11 yol"},
        {ARCHIVE_WIN, true, 17, "quote kub beats dov"},
        {ARCHIVE_WIN, true, 30 + 26 * 3 + 2, "quote 3 of wox"},
        {ARCHIVE_WIN, true, 355, "wep quote 1"},
        {ARCHIVE_WIN, false, 184, "wep quote pair"},
        {ARCHIVE_WIN, false, 301, "quote 1 of kub"},
        {ARCHIVE_WIN, true, 371, "after story A line 4 of fighter 0 kub"},
        {ARCHIVE_WIN, true, 423, "story B picture 2 of fighter 0 kub"},
        {ARCHIVE_WIN, true, 621, "story B text 1 of fighter 1 dov"},
        {ARCHIVE_WIN, false, 372, "story B line 7 of fighter 0 kub"},
    };
    for (const Case& c : cases) {
        // Failures are tagged with the entry, since the image and sound cases share numbers.
        SCOPED_TRACE(c.entry);
        std::string label;
        // The image flag chooses between the image and the sound lookup, and both must succeed
        // before the label is compared.
        if (c.image) {
            ImageEntryInfo info;
            ASSERT_TRUE(DescribeImageEntry(c.archive, c.entry, &info));
            label = info.label;
        } else {
            SoundEntryInfo info;
            ASSERT_TRUE(DescribeSoundEntry(c.archive, c.entry, &info));
            label = info.label;
        }
        EXPECT_EQ(label, c.label);
    }
}

}  // namespace
