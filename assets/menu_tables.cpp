/*
 * Holds the extras menu's text pages and voices and the music room's track list, and turns gallery
 * and extras archive entries into labels. Image lookups try fixed ranges in turn: intro slides,
 * menu pages, track names, then track commentary. Sound lookups try intro voices, then menu page
 * voices. Any entry outside these ranges gets false.
 */
#include "assets/menu_tables.h"

#include <cctype>
#include <cstdio>
#include <cstring>

#include "app/wrappers.h"
#include "assets/asset_table.h"

// Item 0's pages are images 11 and 12, voiced by sounds 8 and 9; the items' pages run on through
// image 16 and voice 13.
const ExtrasItemPages ExtrasMenuPages[EXTRAS_MENU_ITEMS] = {
    {11, 8, 2}, {13, 10, 1}, {14, 11, 1}, {15, 12, 1}, {16, 13, 1},
};

const char* const ExtrasMenuNames[EXTRAS_MENU_ITEMS] = {"PICTURES A", "MUSIC ROOM", "PICTURES B", "PICTURE",
                                                        "BACK"};

// The commentary runs back to back, each entry starting where the last one ended, covering images
// 72 to 121.
const ExtrasPages ExtrasTrackPages[EXTRAS_TRACKS] = {
    {72, 3},  {75, 1},  {76, 2},  {78, 2},  {80, 2},  {82, 1},  {83, 2},  {85, 2},
    {87, 1},  {88, 1},  {89, 2},  {91, 3},  {94, 2},  {96, 2},  {98, 2},  {100, 1},
    {101, 2}, {103, 1}, {104, 1}, {105, 1}, {106, 1}, {107, 1}, {108, 1}, {109, 2},
    {111, 2}, {113, 1}, {114, 3}, {117, 1}, {118, 2}, {120, 1}, {121, 1},
};

// Indexed like ExtrasTrackPages: entry i's commentary and name image belong to the track played
// here.
const int ExtrasTrackMusic[EXTRAS_TRACKS] = {
    MUSIC_FIGHT + 0,  MUSIC_FIGHT + 1,  MUSIC_FIGHT + 2, MUSIC_FIGHT + 3, MUSIC_FIGHT + 4,  MUSIC_FIGHT + 5,
    MUSIC_FIGHT + 6,  MUSIC_FIGHT + 7,  MUSIC_FIGHT + 8, MUSIC_FIGHT + 9, MUSIC_FIGHT + 10, MUSIC_FIGHT + 11,
    MUSIC_LAST + 0,   MUSIC_LAST + 1,   MUSIC_LAST + 2,  MUSIC_LAST + 3,  MUSIC_LAST + 4,   MUSIC_LAST + 5,
    MUSIC_LAST + 6,   MUSIC_LAST + 7,   MUSIC_LAST + 8,  MUSIC_LAST + 9,  MUSIC_LAST + 10,  MUSIC_LAST + 11,
    MUSIC_FIGHT + 12, MUSIC_FIGHT + 13, MUSIC_TITLE,     MUSIC_SELECT,    MUSIC_END,        MUSIC_END2,
    MUSIC_EXTRAS,
};

namespace {

// Intro slides are images 1 to 5 and their voices are sounds 3 to 7, just before the menu voices
// at 8; track names are images 41 to 71, just before the commentary at 72.
constexpr int VOS_INTRO_FIRST = 1;
constexpr int VOS_INTRO_COUNT = 5;
constexpr int VOS_TRACK_NAME_FIRST = 41;
constexpr int VOS_INTRO_VOICE_FIRST = 3;
// Gallery pictures 1 to 24: two for each of the first twelve roster slots.
constexpr int MEM_PICTURE_FIRST = 1;
constexpr int MEM_CELL_COUNT = 24;

// "music\fight05.dat" -> "FIGHT05".
void TrackName(int entry, char* out, size_t size) {
    const char* file = MusicTrackFile(ExtrasTrackMusic[entry]);
    // With no file or no backslash the name is empty; it stops at the first dot and is cut to fit
    // size.
    const char* name = file != nullptr ? std::strrchr(file, '\\') : nullptr;
    name = name != nullptr ? name + 1 : "";
    size_t n = 0;
    for (; name[n] != '\0' && name[n] != '.' && n + 1 < size; ++n) {
        out[n] = static_cast<char>(std::toupper(static_cast<unsigned char>(name[n])));
    }
    out[n] = '\0';
}

bool DescribeExtrasImage(int entry, char* out, size_t size) {
    if (entry >= VOS_INTRO_FIRST && entry < VOS_INTRO_FIRST + VOS_INTRO_COUNT) {
        std::snprintf(out, size, "INTRO SLIDE %d/%d", entry - VOS_INTRO_FIRST + 1, VOS_INTRO_COUNT);
        return true;
    }
    for (int item = 0; item < EXTRAS_MENU_ITEMS; ++item) {
        const ExtrasItemPages& pages = ExtrasMenuPages[item];
        if (entry >= pages.firstImage && entry < pages.firstImage + pages.count) {
            std::snprintf(out, size, "%s PAGE %d/%d", ExtrasMenuNames[item], entry - pages.firstImage + 1,
                          pages.count);
            return true;
        }
    }
    char track[16];
    if (entry >= VOS_TRACK_NAME_FIRST && entry < VOS_TRACK_NAME_FIRST + EXTRAS_TRACKS) {
        TrackName(entry - VOS_TRACK_NAME_FIRST, track, sizeof track);
        // Entry 41 is numbered 01 and named after ExtrasTrackMusic[0].
        std::snprintf(out, size, "%02d %s", entry - VOS_TRACK_NAME_FIRST + 1, track);
        return true;
    }
    for (int t = 0; t < EXTRAS_TRACKS; ++t) {
        const ExtrasPages& pages = ExtrasTrackPages[t];
        if (entry >= pages.first && entry < pages.first + pages.count) {
            TrackName(t, track, sizeof track);
            // Entry 73, the second image of track 0, gives "NOTE <track> 2/3".
            std::snprintf(out, size, "NOTE %s %d/%d", track, entry - pages.first + 1, pages.count);
            return true;
        }
    }
    return false;
}

}  // namespace

bool DescribeMenuImage(int archive, int entry, char* out, size_t size) {
    if (archive == ARCHIVE_MEM && entry >= MEM_PICTURE_FIRST && entry < MEM_PICTURE_FIRST + MEM_CELL_COUNT) {
        // Entry 4 is cell 3: roster slot 1, its second picture.
        const int cell = entry - MEM_PICTURE_FIRST;
        std::snprintf(out, size, "GALLERY %s %d", RosterFileCodes[cell / 2], cell % 2 + 1);
        return true;
    }
    return archive == ARCHIVE_VOS && DescribeExtrasImage(entry, out, size);
}

bool DescribeMenuSound(int archive, int entry, char* out, size_t size) {
    if (archive != ARCHIVE_VOS) return false;
    if (entry >= VOS_INTRO_VOICE_FIRST && entry < VOS_INTRO_VOICE_FIRST + VOS_INTRO_COUNT) {
        std::snprintf(out, size, "intro slide %d voice", entry - VOS_INTRO_VOICE_FIRST + 1);
        return true;
    }
    for (int item = 0; item < EXTRAS_MENU_ITEMS; ++item) {
        const ExtrasItemPages& pages = ExtrasMenuPages[item];
        if (entry >= pages.firstVoice && entry < pages.firstVoice + pages.count) {
            std::snprintf(out, size, "%s page %d voice", ExtrasMenuNames[item], entry - pages.firstVoice + 1);
            return true;
        }
    }
    return false;
}
