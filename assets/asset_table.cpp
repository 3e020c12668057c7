/*
 * Static tables describe every archive the game loads: its file code, image and sound counts,
 * palette count, and ordered ranges that give each entry's size, kind and label style. The fighter
 * archives come first, in roster-slot order, followed by the scene archives; RosterArchive and
 * ArchiveRosterSlot depend on that order. DescribeImageEntry and DescribeSoundEntry find the range
 * that holds an entry and build its label with MakeLabel, which asks the story and menu tables
 * first for story and menu entries. GetArchivePaths turns an archive's code into its image and
 * sound file paths.
 */
#include "assets/asset_table.h"

#include <cstdio>
#include <cstring>

#include "assets/menu_tables.h"
#include "assets/story_tables.h"

namespace {

constexpr int FIGHTER_SPRITE = 0;  // width 0: the size comes from the fighter's geometry

// ---- front-end scenes -----------------------------------------------------------------------

constexpr const char* kTitleItems[] = {"STORY",   "ARCADE",  "VERSUS", "TRAINING", "REPLAY",
                                       "OPTIONS", "GALLERY", "EXTRAS", "EXIT"};
// A range reads only as many names as its count: the title range uses two of these, the others use
// three.
constexpr const char* kMenuSounds[] = {"cursor", "decide", "cancel"};

// Each ImageRange holds the first entry, entry count, width, height, kind, label style, label text
// and names. An archive's ranges cover its entries in ascending order.
constexpr ImageRange kTitImages[] = {
    {0, 1, 640, 480, IMAGE_PICTURE, LABEL_PLAIN, "QUELVAR", nullptr},  // the game's name over the menu
    {1, 9, 256, 24, IMAGE_TEXT, LABEL_NAMES, "", kTitleItems},
};
// Each SoundRange holds the first entry, count, kind, stride, label style, label and names. The
// stride splits a range into groups of that many variants.
constexpr SoundRange kTitSounds[] = {{0, 2, SOUND_MENU, 1, LABEL_NAMES, "", kMenuSounds}};

// These ranges end at 53 + 12 = 65, the image count given to SCENE_ARCHIVE below. A gap or a short
// range would make DescribeImageEntry fail for the entries it leaves out.
constexpr ImageRange kSelImages[] = {
    {0, 1, 48, 40, IMAGE_SHAPE, LABEL_PLAIN, "1P", nullptr},
    {1, 1, 48, 40, IMAGE_SHAPE, LABEL_PLAIN, "2P", nullptr},
    {2, 1, 640, 480, IMAGE_PICTURE, LABEL_PLAIN, "SELECT", nullptr},
    {3, 1, 640, 480, IMAGE_FRAME, LABEL_PLAIN, "", nullptr},
    {4, 1, 240, 320, IMAGE_SHAPE, LABEL_PLAIN, "SELECT", nullptr},
    {5, 12, 16, 16, IMAGE_UNUSED, LABEL_ENTRY, "sel", nullptr},
    {17, 12, 512, 512, IMAGE_SHAPE, LABEL_FIGHTER, "PORTRAIT", nullptr},
    {29, 12, 40, 32, IMAGE_SHAPE, LABEL_FIGHTER, "", nullptr},
    {41, 12, 256, 64, IMAGE_TEXT, LABEL_FIGHTER, "", nullptr},
    {53, 12, 16, 16, IMAGE_UNUSED, LABEL_ENTRY, "sel", nullptr},
};
constexpr const char* kSelMenuSounds[] = {"cursor", "decide", "undo"};
// Entry 30 falls in the announcer range as number 27, which is group 27 / 12 = 2, variant 3,
// labelled with fighter 2's code. The three ranges total 3 + 144 + 24 = 171 sounds.
constexpr SoundRange kSelSounds[] = {
    {0, 3, SOUND_MENU, 1, LABEL_NAMES, "", kSelMenuSounds},
    {3, 144, SOUND_ANNOUNCER, 12, LABEL_FIGHTER, "name call", nullptr},
    {147, 24, SOUND_VOICE, 2, LABEL_FIGHTER, "select voice", nullptr},
};

// With an empty label text, LABEL_NUMBER labels the digit images just 0 to 9 from their place in
// the range.
constexpr ImageRange kRepImages[] = {
    {0, 1, 640, 480, IMAGE_PICTURE, LABEL_PLAIN, "REPLAY", nullptr},
    {1, 1, 128, 32, IMAGE_TEXT, LABEL_PLAIN, "SLOT", nullptr},
    {2, 10, 32, 32, IMAGE_DIGIT, LABEL_NUMBER, "", nullptr},
    {12, 14, 128, 32, IMAGE_TEXT, LABEL_FIGHTER, "", nullptr},
    {26, 1, 256, 64, IMAGE_TEXT, LABEL_PLAIN, "RECORD", nullptr},
    {27, 1, 256, 64, IMAGE_TEXT, LABEL_PLAIN, "PLAY", nullptr},
};
constexpr SoundRange kMenuSoundRanges[] = {{0, 3, SOUND_MENU, 1, LABEL_NAMES, "", kMenuSounds}};

constexpr const char* kOptMenu[] = {"GAME SETTINGS", "KEY CONFIG", "EXIT"};
constexpr const char* kOptSettingRows[] = {"CPU LEVEL",   "ROUNDS",    "BATTLE VOICE",
                                           "STORY VOICE", "ANNOUNCER", "EXIT"};
constexpr const char* kOptKeyRows[] = {"1P DEVICE", "1P A",      "1P B", "1P C", "1P D",
                                       "1P START",  "2P DEVICE", "2P A", "2P B", "2P C",
                                       "2P D",      "2P START",  "EXIT"};
constexpr const char* kOptValues[] = {"EASY",     "NORMAL", "HARD", "1 ROUND",  "2 ROUNDS",
                                      "3 ROUNDS", "OFF",    "ON",   "VOICE ???"};
// Buttons 0 to 9, with the keyboard key that gives each.
constexpr const char* kOptButtons[] = {"BUTTON 1 Z",   "BUTTON 2 X",   "BUTTON 3 C", "BUTTON 4 A",
                                       "BUTTON 5 S",   "BUTTON 6 D",   "BUTTON 7 Q", "BUTTON 8 W",
                                       "BUTTON 9 ESC", "BUTTON 10 SPC"};
// The two LABEL_ENTRY ranges label unused slots by their archive-wide entry, such as opt 23, not
// by their place in the range.
constexpr ImageRange kOptImages[] = {
    {0, 1, 640, 480, IMAGE_PICTURE, LABEL_PLAIN, "OPTIONS", nullptr},
    {1, 3, 512, 64, IMAGE_TEXT, LABEL_NAMES, "", kOptMenu},
    {4, 6, 128, 32, IMAGE_TEXT, LABEL_NAMES, "", kOptSettingRows},
    {10, 13, 128, 32, IMAGE_TEXT, LABEL_NAMES, "", kOptKeyRows},
    {23, 4, 16, 16, IMAGE_UNUSED, LABEL_ENTRY, "opt", nullptr},
    {27, 9, 128, 32, IMAGE_TEXT, LABEL_NAMES, "", kOptValues},
    {36, 12, 128, 32, IMAGE_TEXT, LABEL_FIGHTER, "VOICE", nullptr},  // announcer set a: fighter a's voice
    {48, 4, 128, 32, IMAGE_TEXT, LABEL_NUMBER1, "JOYPAD", nullptr},
    {52, 1, 128, 32, IMAGE_TEXT, LABEL_PLAIN, "KEYBOARD", nullptr},
    {53, 10, 128, 32, IMAGE_TEXT, LABEL_NAMES, "", kOptButtons},
    {63, 22, 16, 16, IMAGE_UNUSED, LABEL_ENTRY, "opt", nullptr},
};

// Gallery pictures take their labels from the menu tables and fall back to the code mem plus the
// entry number.
constexpr ImageRange kMemImages[] = {
    {0, 1, 640, 480, IMAGE_PICTURE, LABEL_PLAIN, "GALLERY", nullptr},
    {1, 24, 640, 480, IMAGE_PICTURE, LABEL_MENU, "", nullptr},
};

// The win archive: quotes, continue and game over, and both after-fight stories.
constexpr ImageRange kWinImages[] = {
    {0, 14, 1024, 512, IMAGE_PICTURE, LABEL_FIGHTER, "WINNER", nullptr},
    {14, 1, 1024, 288, IMAGE_PICTURE, LABEL_PLAIN, "QUOTE LAYER", nullptr},
    {15, 1, 1024, 288, IMAGE_FRAME, LABEL_PLAIN, "", nullptr},
    {16, 340, 1024, 288, IMAGE_TEXT, LABEL_STORY, "", nullptr},
    {356, 12, 256, 256, IMAGE_SHAPE, LABEL_FIGHTER, "STORY", nullptr},
    {368, 54, 512, 128, IMAGE_TEXT, LABEL_STORY, "", nullptr},
    {422, 28, 1024, 512, IMAGE_PICTURE, LABEL_STORY, "", nullptr},
    {450, 28, 256, 32, IMAGE_TEXT, LABEL_STORY, "", nullptr},
    {478, 10, 1024, 128, IMAGE_TEXT, LABEL_STORY, "", nullptr},
    {488, 129, 16, 16, IMAGE_UNUSED, LABEL_ENTRY, "win", nullptr},
    {617, 1, 512, 128, IMAGE_SHAPE, LABEL_PLAIN, "CONTINUE?", nullptr},
    {618, 1, 128, 65, IMAGE_TEXT, LABEL_PLAIN, "YES", nullptr},
    {619, 1, 128, 65, IMAGE_TEXT, LABEL_PLAIN, "NO", nullptr},
    {620, 1, 1024, 512, IMAGE_PICTURE, LABEL_PLAIN, "GAME OVER", nullptr},
    {621, 195, 1024, 128, IMAGE_TEXT, LABEL_STORY, "", nullptr},
};
// These ranges end at 366 + 176 = 542, the sound count below. Every range except the menu sounds
// and the unused block uses story labels.
constexpr SoundRange kWinSounds[] = {
    {0, 2, SOUND_MENU, 1, LABEL_NAMES, "", kMenuSounds},
    {2, 301, SOUND_VOICE, 1, LABEL_STORY, "", nullptr},
    {303, 54, SOUND_VOICE, 1, LABEL_STORY, "", nullptr},
    {357, 9, SOUND_UNUSED, 1, LABEL_ENTRY, "win", nullptr},
    {366, 176, SOUND_VOICE, 1, LABEL_STORY, "", nullptr},
};

// LABEL_NUMBER1 numbers credits from 1: entry 28 is CREDIT 1 and entry 134 is CREDIT 107.
constexpr ImageRange kEndImages[] = {
    {0, 14, 512, 512, IMAGE_PICTURE, LABEL_FIGHTER, "ENDING A", nullptr},
    {14, 14, 512, 512, IMAGE_PICTURE, LABEL_FIGHTER, "ENDING B", nullptr},
    {28, 107, 256, 32, IMAGE_TEXT, LABEL_NUMBER1, "CREDIT", nullptr},
    {135, 1, 640, 512, IMAGE_PICTURE, LABEL_PLAIN, "FIN", nullptr},
    {136, 1, 256, 128, IMAGE_SHAPE, LABEL_PLAIN, "THE END", nullptr},
};

constexpr ImageRange kDmoImages[] = {
    {0, 1, 64, 480, IMAGE_SHAPE, LABEL_PLAIN, "/", nullptr},
    {1, 1, 256, 256, IMAGE_SHAPE, LABEL_PLAIN, "VS", nullptr},
    {2, 14, 256, 256, IMAGE_SHAPE, LABEL_FIGHTER, "", nullptr},
    {16, 14, 512, 512, IMAGE_SHAPE, LABEL_FIGHTER, "", nullptr},
    {30, 14, 1024, 128, IMAGE_SHAPE, LABEL_FIGHTER, "BAND", nullptr},
    {44, 14, 1024, 128, IMAGE_SHAPE, LABEL_FIGHTER, "TINT", nullptr},
    {58, 14, 256, 64, IMAGE_TEXT, LABEL_FIGHTER, "", nullptr},
    {72, 12, 1024, 256, IMAGE_PICTURE, LABEL_FIGHTER, "INTRO", nullptr},
    {84, 50, 512, 128, IMAGE_TEXT, LABEL_STORY, "", nullptr},
    {134, 55, 512, 128, IMAGE_TEXT, LABEL_STORY, "", nullptr},
};
constexpr SoundRange kDmoSounds[] = {
    {0, 50, SOUND_VOICE, 1, LABEL_STORY, "", nullptr},
    {50, 55, SOUND_VOICE, 1, LABEL_STORY, "", nullptr},
};

// ExtrasMenuNames supplies the labels of entries 6 to 10, so it must hold at least five names.
constexpr ImageRange kVosImages[] = {
    {0, 1, 640, 480, IMAGE_PICTURE, LABEL_PLAIN, "EXTRAS", nullptr},
    {1, 5, 576, 128, IMAGE_TEXT, LABEL_MENU, "", nullptr},
    {6, 5, 256, 32, IMAGE_TEXT, LABEL_NAMES, "", ExtrasMenuNames},
    {11, 6, 576, 128, IMAGE_TEXT, LABEL_MENU, "", nullptr},
    {17, 12, 256, 32, IMAGE_LIST_TEXT, LABEL_NUMBER1, "PICTURE A", nullptr},
    {29, 12, 640, 480, IMAGE_PICTURE, LABEL_NUMBER1, "PICTURE A", nullptr},
    {41, 31, 256, 32, IMAGE_LIST_TEXT, LABEL_MENU, "", nullptr},
    {72, 50, 576, 128, IMAGE_TEXT, LABEL_MENU, "", nullptr},
    {122, 9, 256, 32, IMAGE_TEXT, LABEL_NUMBER1, "PICTURE B", nullptr},
    {131, 9, 640, 480, IMAGE_PICTURE, LABEL_NUMBER1, "PICTURE B", nullptr},
    {140, 1, 640, 480, IMAGE_PICTURE, LABEL_PLAIN, "THE PICTURE", nullptr},
};
constexpr SoundRange kVosSounds[] = {
    {0, 3, SOUND_MENU, 1, LABEL_NAMES, "", kMenuSounds},
    {3, 5, SOUND_VOICE, 1, LABEL_MENU, "", nullptr},
    {8, 6, SOUND_VOICE, 1, LABEL_MENU, "", nullptr},
};

// ---- the battle's shared sets ----------------------------------------------------------------

constexpr const char* kRoundGlyphs[] = {"R", "O", "U", "N", "D"};
constexpr const char* kRoundNumbers[] = {"1", "2", "3", "4", "F"};
constexpr const char* kEndTexts[] = {"K.O.", "DOUBLE K.O.", "PERFECT"};
// One label a row of the pause menu, in the menu's order.
constexpr const char* kPauseRows[] = {"LIFE",   "GAUGE",  "CPU",   "RECOVERY",  "REVERSAL", "GUARD",
                                      "STANCE", "DAMAGE", "INPUT", "TO SELECT", "TO TITLE"};
// The menu shares these: 143 to 146 are the recovery directions, 144 and 146 also reversal 1
// and 2 (the forward roll and the back hop on landing), 146 to 149 the stance values (149 is
// also numbered for an input-history entry without a direction, which draws nothing). A line
// break stacks the meanings of a shared picture, the one seen most (the default free stance)
// first and largest.
constexpr const char* kPauseValues[] = {"%",        "GAUGE",     "ON",         "OFF",
                                        "UP\nTECH", "FWD\nTECH", "NEUT\nTECH", "FREE\nBACK\nTECH",
                                        "STAND",    "DUCK",      "JUMP"};
// What each notice beside the gauge tells: 0 and 2 the defender's defences, 8 and 9 the
// attacker's counter hit and knock-out, the rest what a fighter started.
constexpr const char* kNotices[] = {"BACK DEFEND",   "RIPOSTE", "TAP DEFEND", "RECOVERY",    "REVERSAL",
                                    "GAUGE SPECIAL", "SUPER",   "BURST",      "COUNTER HIT", "KNOCK-OUT"};
constexpr const char* kDirections[] = {"U", "UR", "R", "DR", "D", "DL", "L", "UL"};
constexpr const char* kButtons[] = {"A", "B", "C", "D"};
// The counts add up to 158 + 4 = 162. Each digit set, at 2, 13, 54, 64 and 129, gives labels 0 to
// 9.
constexpr ImageRange kPrmImages[] = {
    {0, 1, 640, 64, IMAGE_FRAME, LABEL_PLAIN, "", nullptr},
    {1, 1, 50, 56, IMAGE_SHAPE, LABEL_PLAIN, "", nullptr},
    {2, 10, 16, 24, IMAGE_DIGIT, LABEL_NUMBER, "", nullptr},
    {12, 1, 640, 69, IMAGE_FRAME, LABEL_PLAIN, "", nullptr},
    {13, 10, 24, 32, IMAGE_DIGIT, LABEL_NUMBER, "", nullptr},
    {23, 1, 16, 4, IMAGE_PICTURE, LABEL_PLAIN, "", nullptr},
    {24, 1, 12, 12, IMAGE_SHAPE, LABEL_PLAIN, "", nullptr},
    {25, 14, 48, 48, IMAGE_SHAPE, LABEL_FIGHTER, "", nullptr},
    {39, 14, 160, 20, IMAGE_TEXT, LABEL_FIGHTER, "", nullptr},
    {53, 1, 128, 32, IMAGE_TEXT, LABEL_PLAIN, "HITS", nullptr},
    {54, 10, 32, 48, IMAGE_DIGIT, LABEL_NUMBER, "", nullptr},
    {64, 10, 16, 24, IMAGE_DIGIT, LABEL_NUMBER, "", nullptr},
    {74, 1, 16, 16, IMAGE_UNUSED, LABEL_ENTRY, "prm", nullptr},
    {75, 1, 64, 24, IMAGE_TEXT, LABEL_PLAIN, "00 DMG", nullptr},
    {76, 5, 64, 64, IMAGE_TEXT, LABEL_NAMES, "", kRoundGlyphs},
    {81, 5, 64, 64, IMAGE_TEXT, LABEL_NAMES, "", kRoundNumbers},
    {86, 1, 256, 64, IMAGE_TEXT, LABEL_PLAIN, "STAND BY", nullptr},
    {87, 1, 512, 128, IMAGE_TEXT, LABEL_PLAIN, "FIGHT!", nullptr},
    {88, 3, 512, 128, IMAGE_TEXT, LABEL_NAMES, "", kEndTexts},
    {91, 1, 256, 64, IMAGE_TEXT, LABEL_PLAIN, "WINNER", nullptr},
    {92, 14, 256, 64, IMAGE_TEXT, LABEL_FIGHTER, "", nullptr},
    {106, 2, 16, 16, IMAGE_UNUSED, LABEL_ENTRY, "prm", nullptr},
    {108, 10, 128, 24, IMAGE_TEXT, LABEL_NAMES, "", kNotices},
    {118, 11, 256, 32, IMAGE_TEXT, LABEL_NAMES, "", kPauseRows},
    {129, 10, 32, 32, IMAGE_DIGIT, LABEL_NUMBER, "", nullptr},
    {139, 11, 64, 32, IMAGE_TEXT, LABEL_NAMES, "", kPauseValues},
    {150, 8, 32, 32, IMAGE_TEXT, LABEL_NAMES, "", kDirections},
    {158, 4, 32, 32, IMAGE_TEXT, LABEL_NAMES, "", kButtons},
};
constexpr const char* kAnnouncerCalls[] = {"ROUND 1",  "ROUND 2", "ROUND 3", "ROUND 4",     "FINAL ROUND",
                                           "STAND BY", "FIGHT",   "K.O.",    "DOUBLE K.O.", "PERFECT"};
// There are ten calls of twelve variants each: entry 17 is number 15, which is group 1 (ROUND 2),
// variant 3. The group count must not pass the ten names.
constexpr SoundRange kPrmSounds[] = {
    {0, 2, SOUND_MENU, 1, LABEL_NAMES, "", kMenuSounds},
    {2, 120, SOUND_ANNOUNCER, 12, LABEL_NAMES, "", kAnnouncerCalls},
};

// Every effect image is labelled FX plus its archive-wide entry; entry 124, for example, is FX
// 124.
constexpr ImageRange kEftImages[] = {
    {0, 122, 64, 64, IMAGE_EFFECT, LABEL_ENTRY, "FX", nullptr},
    {122, 2, 128, 128, IMAGE_EFFECT, LABEL_ENTRY, "FX", nullptr},
    {124, 1, 1024, 480, IMAGE_EFFECT, LABEL_ENTRY, "FX", nullptr},
    {125, 19, 64, 64, IMAGE_EFFECT, LABEL_ENTRY, "FX", nullptr},
};
// Stride 3 splits the 183 effect sounds into 61 groups; entries 15 to 17 are all effect 5, with
// variants 0 to 2.
constexpr SoundRange kEftSounds[] = {{0, 183, SOUND_EFFECT, 3, LABEL_NUMBER, "effect", nullptr}};

// Stage pictures come one per fighter and are labelled by roster code through LABEL_FIGHTER.
constexpr ImageRange kStgImages[] = {
    {0, 14, 1600, 800, IMAGE_PICTURE, LABEL_FIGHTER, "STAGE", nullptr},
    {14, 1, 640, 320, IMAGE_SHAPE, LABEL_PLAIN, "SUPER", nullptr},
};

// ---- fighters ----------------------------------------------------------------------------------

// Sprites from the fighter's geometry, then the cut-in portrait as the last image.
#define FIGHTER_RANGES(name, slot)                                                                       \
    constexpr ImageRange name##Images[] = {                                                              \
        {0, RosterImageCounts[slot] - 1, FIGHTER_SPRITE, FIGHTER_SPRITE, IMAGE_SPRITE, LABEL_NUMBER, "", \
         nullptr},                                                                                       \
        {RosterImageCounts[slot] - 1, 1, 512, 320, IMAGE_PORTRAIT, LABEL_PLAIN, "", nullptr},            \
    };                                                                                                   \
    constexpr SoundRange name##Sounds[] = {                                                              \
        {0, RosterVoiceCounts[slot], SOUND_VOICE, 1, LABEL_NUMBER, "voice", nullptr}};

// Each expansion defines the image and sound ranges for one roster slot. The counts come from
// RosterImageCounts and RosterVoiceCounts, the same values FIGHTER_ARCHIVE records, so ranges and
// totals agree.
FIGHTER_RANGES(kKub, 0)
FIGHTER_RANGES(kDov, 1)
FIGHTER_RANGES(kJem, 2)
FIGHTER_RANGES(kWox, 3)
FIGHTER_RANGES(kNav, 4)
FIGHTER_RANGES(kPim, 5)
FIGHTER_RANGES(kHox, 6)
FIGHTER_RANGES(kGak, 7)
FIGHTER_RANGES(kZor, 8)
FIGHTER_RANGES(kBex, 9)
FIGHTER_RANGES(kFid, 10)
FIGHTER_RANGES(kYol, 11)
FIGHTER_RANGES(kWep, 13)
#undef FIGHTER_RANGES

template <size_t N>
constexpr int Count(const ImageRange (&)[N]) {
    // The number of ranges, read from the array type, so the range counts stored in kArchives
    // follow the tables.
    return static_cast<int>(N);
}
template <size_t N>
constexpr int Count(const SoundRange (&)[N]) {
    return static_cast<int>(N);
}

// Scene archives use one palette. Their image and sound totals are written beside the ranges and
// must equal where the last range ends.
#define SCENE_ARCHIVE(code, images, imageCount, sounds, soundCount) \
    { code, imageCount, soundCount, 1, images, Count(images), sounds, Count(sounds) }
// An archive with no sound file gets a zero sound count and no sound ranges.
#define IMAGE_ONLY_ARCHIVE(code, images, imageCount) \
    { code, imageCount, 0, 1, images, Count(images), nullptr, 0 }
// A fighter archive takes its code and counts from the roster tables and has FIGHTER_PALETTE_COUNT
// palettes.
#define FIGHTER_ARCHIVE(name, slot)                                                                     \
    {                                                                                                   \
        RosterFileCodes[slot], RosterImageCounts[slot], RosterVoiceCounts[slot], FIGHTER_PALETTE_COUNT, \
            name##Images, Count(name##Images), name##Sounds, Count(name##Sounds)                        \
    }

// Fighter archives come first, in roster-slot order, because RosterArchive turns a slot into an
// index by counting the data-owning slots below it.
constexpr ArchiveInfo kArchives[ARCHIVE_COUNT] = {
    FIGHTER_ARCHIVE(kKub, 0),
    FIGHTER_ARCHIVE(kDov, 1),
    FIGHTER_ARCHIVE(kJem, 2),
    FIGHTER_ARCHIVE(kWox, 3),
    FIGHTER_ARCHIVE(kNav, 4),
    FIGHTER_ARCHIVE(kPim, 5),
    FIGHTER_ARCHIVE(kHox, 6),
    FIGHTER_ARCHIVE(kGak, 7),
    FIGHTER_ARCHIVE(kZor, 8),
    FIGHTER_ARCHIVE(kBex, 9),
    FIGHTER_ARCHIVE(kFid, 10),
    FIGHTER_ARCHIVE(kYol, 11),
    FIGHTER_ARCHIVE(kWep, 13),
    SCENE_ARCHIVE("tit", kTitImages, 10, kTitSounds, 2),
    SCENE_ARCHIVE("sel", kSelImages, 65, kSelSounds, 171),
    SCENE_ARCHIVE("rep", kRepImages, 28, kMenuSoundRanges, 3),
    SCENE_ARCHIVE("opt", kOptImages, 85, kMenuSoundRanges, 3),
    SCENE_ARCHIVE("mem", kMemImages, 25, kMenuSoundRanges, 3),
    SCENE_ARCHIVE("win", kWinImages, 816, kWinSounds, 542),
    IMAGE_ONLY_ARCHIVE("end", kEndImages, 137),
    SCENE_ARCHIVE("dmo", kDmoImages, 189, kDmoSounds, 105),
    SCENE_ARCHIVE("vos", kVosImages, 141, kVosSounds, 14),
    SCENE_ARCHIVE("prm", kPrmImages, 162, kPrmSounds, 122),
    SCENE_ARCHIVE("eft", kEftImages, 144, kEftSounds, 183),
    IMAGE_ONLY_ARCHIVE("stg", kStgImages, 15),
};

#undef SCENE_ARCHIVE
#undef IMAGE_ONLY_ARCHIVE
#undef FIGHTER_ARCHIVE

void MakeLabel(int archive, bool image, LabelStyle style, const char* label, const char* const* names,
               int number, int entry, char* out) {
    // The separating space is added only when a label text exists, so an empty label with number 3
    // gives 3 while effect gives effect 3.
    const char* space = label[0] != '\0' ? " " : "";
    switch (style) {
        case LABEL_PLAIN:
            // Each case writes through snprintf with ASSET_LABEL_SIZE, so a long label is cut
            // short and still terminated.
            std::snprintf(out, ASSET_LABEL_SIZE, "%s", label);
            break;
        case LABEL_NUMBER:
            std::snprintf(out, ASSET_LABEL_SIZE, "%s%s%d", label, space, number);
            break;
        case LABEL_NUMBER1:
            std::snprintf(out, ASSET_LABEL_SIZE, "%s%s%d", label, space, number + 1);
            break;
        // A fighter label wraps number by ROSTER_SIZE and adds * for a slot whose dataOf is 0 or
        // more.
        case LABEL_FIGHTER:
            std::snprintf(out, ASSET_LABEL_SIZE, "%s%s%s%s", label, space,
                          RosterFileCodes[number % ROSTER_SIZE],
                          ROSTER[number % ROSTER_SIZE].dataOf >= 0 ? "*" : "");
            break;
        // LABEL_ENTRY uses the entry's number across the whole archive, not its place in the
        // range.
        case LABEL_ENTRY:
            std::snprintf(out, ASSET_LABEL_SIZE, "%s%s%d", label, space, entry);
            break;
        // names needs an entry for every number the range can give: its count for images, its
        // group count for sounds.
        case LABEL_NAMES:
            std::snprintf(out, ASSET_LABEL_SIZE, "%s", names[number]);
            break;
        case LABEL_STORY: {
            // Story and menu entries take their text from those tables when the tables know the
            // entry; otherwise the label is the archive code and the entry, such as win 400.
            const bool known = image ? DescribeStoryImage(archive, entry, out, ASSET_LABEL_SIZE)
                                     : DescribeStorySound(archive, entry, out, ASSET_LABEL_SIZE);
            if (!known) std::snprintf(out, ASSET_LABEL_SIZE, "%s %d", GetArchiveInfo(archive)->code, entry);
            break;
        }
        case LABEL_MENU: {
            const bool known = image ? DescribeMenuImage(archive, entry, out, ASSET_LABEL_SIZE)
                                     : DescribeMenuSound(archive, entry, out, ASSET_LABEL_SIZE);
            if (!known) std::snprintf(out, ASSET_LABEL_SIZE, "%s %d", GetArchiveInfo(archive)->code, entry);
            break;
        }
    }
}

}  // namespace

int RosterArchive(int slot) {
    // Any slot outside the roster gives -1.
    if (slot < 0 || slot >= ROSTER_SIZE) return -1;
    const int owner = RosterDataSlot(slot);
    int archive = 0;
    // The archive index is the number of slots below the owner whose dataOf is negative. If slot
    // 12 alone shares data, an owner at slot 13 maps to archive 12.
    for (int s = 0; s < owner; ++s) archive += ROSTER[s].dataOf < 0;
    return archive;
}

int ArchiveRosterSlot(int archive) {
    if (archive < 0 || archive >= FIGHTER_ARCHIVE_COUNT) return -1;
    // This is a linear search through RosterArchive. Slots that share data map to one archive, so
    // the lowest such slot is returned, and -1 comes back when no slot maps there.
    for (int slot = 0; slot < ROSTER_SIZE; ++slot) {
        if (RosterArchive(slot) == archive) return slot;
    }
    return -1;
}

const ArchiveInfo* GetArchiveInfo(int archive) {
    // nullptr for any index outside kArchives.
    if (archive < 0 || archive >= ARCHIVE_COUNT) return nullptr;
    return &kArchives[archive];
}

int FindArchive(const char* code) {
    // An exact, case-sensitive match; -1 when no archive has the code.
    for (int i = 0; i < ARCHIVE_COUNT; ++i) {
        if (std::strcmp(kArchives[i].code, code) == 0) return i;
    }
    return -1;
}

bool DescribeImageEntry(int archive, int entry, ImageEntryInfo* out) {
    const ArchiveInfo* info = GetArchiveInfo(archive);
    // Entries at or past imageCount are refused before any range is searched. An entry inside the
    // count that no range covers also gives false, below.
    if (info == nullptr || entry < 0 || entry >= info->imageCount) return false;
    for (int r = 0; r < info->imageRangeCount; ++r) {
        const ImageRange& range = info->imageRanges[r];
        if (entry < range.first || entry >= range.first + range.count) continue;
        out->width = range.width;
        out->height = range.height;
        out->kind = range.kind;
        // Only full pictures and unused slots count as opaque; every other kind is marked
        // transparent.
        out->transparent = range.kind != IMAGE_PICTURE && range.kind != IMAGE_UNUSED;
        // number is the place within the range; a LABEL_ENTRY label ignores it and uses entry.
        out->number = entry - range.first;
        MakeLabel(archive, true, range.labelStyle, range.label, range.names, out->number, entry, out->label);
        return true;
    }
    return false;
}

bool DescribeSoundEntry(int archive, int entry, SoundEntryInfo* out) {
    const ArchiveInfo* info = GetArchiveInfo(archive);
    if (info == nullptr || entry < 0 || entry >= info->soundCount) return false;
    for (int r = 0; r < info->soundRangeCount; ++r) {
        const SoundRange& range = info->soundRanges[r];
        if (entry < range.first || entry >= range.first + range.count) continue;
        const int number = entry - range.first;
        out->kind = range.kind;
        // The range's stride groups the sounds: stride 12 and number 27 give group 2, variant 3.
        // The label is built from the group.
        out->group = number / range.stride;
        out->variant = number % range.stride;
        MakeLabel(archive, false, range.labelStyle, range.label, range.names, out->group, entry, out->label);
        return true;
    }
    return false;
}

void GetArchivePaths(int archive, ArchivePaths* out) {
    const ArchiveInfo* info = GetArchiveInfo(archive);
    // An unknown archive still gets paths, built with an empty code.
    const char* code = info != nullptr ? info->code : "";
    // The paths use backslash separators and are cut to the size of each buffer.
    std::snprintf(out->imageBin, sizeof out->imageBin, "dat\\%s.bin", code);
    std::snprintf(out->imageDat, sizeof out->imageDat, "dat\\%s.dat", code);
    std::snprintf(out->imagePal, sizeof out->imagePal, "dat\\%s.pal", code);
    std::snprintf(out->soundBin, sizeof out->soundBin, "wav\\%s.bin", code);
    std::snprintf(out->soundDat, sizeof out->soundDat, "wav\\%s.dat", code);
}

// Fighter 0's lists are the game's own; the others follow the same pattern behind them: two
// names per fighter in 450 to 477, fifteen texts and thirteen voices each from 621 and 373 on.
const StoryBAssets WinStoryBAssets[ROSTER_SIZE] = {
    {422, 450, 2, 478, 10, 366, 7},  {424, 452, 2, 621, 15, 373, 13}, {426, 454, 2, 636, 15, 386, 13},
    {428, 456, 2, 651, 15, 399, 13}, {430, 458, 2, 666, 15, 412, 13}, {432, 460, 2, 681, 15, 425, 13},
    {434, 462, 2, 696, 15, 438, 13}, {436, 464, 2, 711, 15, 451, 13}, {438, 466, 2, 726, 15, 464, 13},
    {440, 468, 2, 741, 15, 477, 13}, {442, 470, 2, 756, 15, 490, 13}, {444, 472, 2, 771, 15, 503, 13},
    {446, 474, 2, 786, 15, 516, 13}, {448, 476, 2, 801, 15, 529, 13},
};
