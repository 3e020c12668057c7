// What every archive holds: per archive code, which image and sound entries exist and what
// each one is. The scenes, the battle and the stand-in asset generator all read this table, so
// the counts they use can never drift apart.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "app/game_state.h"
#include "battle/roster.h"

enum ArchiveId : int {
    // The fighters, in roster order (slot 12 reuses ARCHIVE_KUB, slot 13 is ARCHIVE_WEP).
    ARCHIVE_KUB,
    ARCHIVE_DOV,
    ARCHIVE_JEM,
    ARCHIVE_WOX,
    ARCHIVE_NAV,
    ARCHIVE_PIM,
    ARCHIVE_HOX,
    ARCHIVE_GAK,
    ARCHIVE_ZOR,
    ARCHIVE_BEX,
    ARCHIVE_FID,
    ARCHIVE_YOL,
    ARCHIVE_WEP,
    // The front-end scenes.
    ARCHIVE_TIT,
    ARCHIVE_SEL,
    ARCHIVE_REP,
    ARCHIVE_OPT,
    ARCHIVE_MEM,
    ARCHIVE_WIN,
    ARCHIVE_END,
    ARCHIVE_DMO,
    ARCHIVE_VOS,
    // The battle's shared sets.
    ARCHIVE_PRM,
    ARCHIVE_EFT,
    ARCHIVE_STG,
    ARCHIVE_COUNT
};
// One archive for each roster slot with data of its own, in slot order.
constexpr int FIGHTER_ARCHIVE_COUNT = [] {
    int count = 0;
    for (const RosterEntry& entry : ROSTER) count += entry.dataOf < 0;
    return count;
}();
static_assert(FIGHTER_ARCHIVE_COUNT == ARCHIVE_TIT,
              "a fighter archive for each roster slot with data of its own");

// Each slot's archive code, image count and voice count, as its roster row gives them.
inline constexpr std::array<const char*, ROSTER_SIZE> RosterFileCodes = RosterColumn(&RosterEntry::code);
inline constexpr std::array<int32_t, ROSTER_SIZE> RosterImageCounts = RosterColumn(&RosterEntry::imageCount);
inline constexpr std::array<int32_t, ROSTER_SIZE> RosterVoiceCounts = RosterColumn(&RosterEntry::voiceCount);
constexpr int FIGHTER_PALETTE_COUNT = 6;  // colours 0 to 3 by button, 4 and 5 hidden

// The archive of a roster slot's files; -1 outside the roster.
int RosterArchive(int slot);
// The first roster slot that uses a fighter archive; -1 for the other archives.
int ArchiveRosterSlot(int archive);

enum ImageKind : uint8_t {
    IMAGE_PICTURE,    // drawn opaque: backgrounds, full pictures
    IMAGE_SHAPE,      // drawn with transparency: a shape with black (transparent) margins
    IMAGE_FRAME,      // an outline drawn over other pictures: transparent inside
    IMAGE_TEXT,       // a caption or menu text, light on transparent black
    IMAGE_LIST_TEXT,  // a list entry whose text keeps to its top-left 152 x 24 pixels: the extras
                      // scene's lists overlap their neighbours
    IMAGE_DIGIT,      // one digit glyph (the entry's number within its range), on transparent black
    IMAGE_EFFECT,     // an effect frame, on transparent black
    IMAGE_SPRITE,     // a fighter's sprite: 8-bit, its size from the fighter's SpriteGeometry
    IMAGE_PORTRAIT,   // a fighter's super cut-in portrait, the last image of its archive
    IMAGE_UNUSED,     // an entry no code draws; it exists so the numbers after it hold
};

enum SoundKind : uint8_t {
    SOUND_MENU,       // cursor, decide and cancel sounds
    SOUND_EFFECT,     // battle effect sounds
    SOUND_VOICE,      // a spoken line or a fighter's voice
    SOUND_ANNOUNCER,  // an announcer call: interleaved voice sets
    SOUND_UNUSED,
};

// How an entry's label is made from its range's label.
enum LabelStyle : uint8_t {
    LABEL_PLAIN,    // the label itself
    LABEL_NUMBER,   // label and the entry's number within its range, from 0
    LABEL_NUMBER1,  // label and the entry's number within its range, from 1
    LABEL_FIGHTER,  // label and the file code of roster slot (number within the range)
    LABEL_ENTRY,    // label and the archive entry number
    LABEL_NAMES,    // one name per entry of the range
    LABEL_STORY,    // what the story and quote tables say the entry is (assets/story_tables.h)
    LABEL_MENU,     // what the gallery and extras tables say the entry is (assets/menu_tables.h)
};

struct ImageRange {
    int16_t first;
    int16_t count;
    int16_t width;  // 0 for sprites: their size comes from the fighter's geometry
    int16_t height;
    ImageKind kind;
    LabelStyle labelStyle;
    const char* label;
    const char* const* names;  // LABEL_NAMES only
};

struct SoundRange {
    int16_t first;
    int16_t count;
    SoundKind kind;
    // Entries of a range come in groups of `stride`: the effect sounds are three copies of each
    // id, the announcer holds twelve voice sets of each call interleaved.
    uint8_t stride;
    LabelStyle labelStyle;
    const char* label;
    const char* const* names;  // LABEL_NAMES: one per group
};

struct ArchiveInfo {
    const char* code;
    int imageCount;  // entries of "dat\<code>"
    int soundCount;  // entries of "wav\<code>"; 0 when the code has no sound archive
    int paletteCount;
    const ImageRange* imageRanges;
    int imageRangeCount;
    const SoundRange* soundRanges;
    int soundRangeCount;
};

const ArchiveInfo* GetArchiveInfo(int archive);  // nullptr outside 0 to ARCHIVE_COUNT - 1
int FindArchive(const char* code);               // the ArchiveId of a code, or -1

constexpr size_t ASSET_LABEL_SIZE = 48;

struct ImageEntryInfo {
    int width;
    int height;
    ImageKind kind;
    bool transparent;  // drawn with the transparent flag: its margins are black
    int number;        // the entry's number within its range
    char label[ASSET_LABEL_SIZE];
};
struct SoundEntryInfo {
    SoundKind kind;
    int group;    // the sound's identity within its range (entry number / stride)
    int variant;  // its copy or voice set (entry number % stride)
    char label[ASSET_LABEL_SIZE];
};

// What one entry is; false when the archive has no such entry.
bool DescribeImageEntry(int archive, int entry, ImageEntryInfo* out);
bool DescribeSoundEntry(int archive, int entry, SoundEntryInfo* out);

// The archive's file paths as the game opens them: "dat\<code>.bin" and so on.
struct ArchivePaths {
    char imageBin[16];
    char imageDat[16];
    char imagePal[16];
    char soundBin[16];
    char soundDat[16];
};
void GetArchivePaths(int archive, ArchivePaths* out);

// The after-fight story B pictures of the win archive, per side-1 fighter: two large pictures,
// the name and text images and the voices that the fighter's panels pick from.
struct StoryBAssets {
    int16_t firstPicture;  // two pictures: firstPicture and firstPicture + 1
    int16_t firstName;
    int16_t nameCount;
    int16_t firstText;
    int16_t textCount;
    int16_t firstVoice;  // in "wav\win"
    int16_t voiceCount;
};
extern const StoryBAssets WinStoryBAssets[ROSTER_SIZE];
