// The tables of the gallery ("dat\mem") and the extras scene ("dat\vos", "wav\vos"): the extras
// menu's text pages and their voices, the music room's tracks and commentary pages. The scenes
// and the stand-in asset labels read the same tables.
#pragma once

#include <cstddef>
#include <cstdint>

constexpr int EXTRAS_MENU_ITEMS = 5;
constexpr int EXTRAS_TRACKS = 31;

// A menu item's text pages: images firstImage.., each voiced by sounds firstVoice..
struct ExtrasItemPages {
    uint8_t firstImage;
    uint8_t firstVoice;
    uint8_t count;
};
extern const ExtrasItemPages ExtrasMenuPages[EXTRAS_MENU_ITEMS];
extern const char* const ExtrasMenuNames[EXTRAS_MENU_ITEMS];

// A music room entry's commentary: images first to first + count - 1, shown in that order.
struct ExtrasPages {
    uint8_t first;
    uint8_t count;
};
extern const ExtrasPages ExtrasTrackPages[EXTRAS_TRACKS];
// The music track (MUSIC_*) each music room entry plays.
extern const int ExtrasTrackMusic[EXTRAS_TRACKS];

// What a gallery or extras entry shows or says ("GALLERY jem 2", "NOTE FIGHT00 2/3"); false for
// entries the tables do not describe.
bool DescribeMenuImage(int archive, int entry, char* out, size_t size);
bool DescribeMenuSound(int archive, int entry, char* out, size_t size);
