/*
 * Maps each fighter's story dialogues and win quotes to entry numbers in the "dmo" and "win"
 * picture and voice archives, and maps archive entries back to readable labels. Pre-fight and
 * after-story A runs are consecutive entry ranges, each given by a first picture, a first voice
 * and a line count. Story B panel lists come from MakePanels, built from a panel count, except
 * slot 0's, which is written out. Win quote entries are worked out from winner and loser with a
 * fixed stride per winner. The lookups reject or bound characters outside the roster and map a
 * slot to the fighter whose data it shows. The Describe functions turn this arithmetic around: for
 * an archive entry they find the run, line or quote that holds it, write a label into the caller's
 * buffer with snprintf, and return false when nothing holds it.
 */
#include "assets/story_tables.h"

#include <cstdio>
#include <cstring>

#include "assets/asset_table.h"

// Row 0 is STORY_A and row 1 STORY_B. Each run starts where the one before ends: 120 with "TBTBB"
// covers pictures 120 to 124, so the next run starts at 125, and the B runs carry on from 134.
// Pictures span 84 to 188 and voices 0 to 104, the ranges LabelPreFightStory matches.
const StoryLineRun StoryLineTable[2][STORY_FIGHTERS] = {
    {
        {84, 0, "TBTB"},
        {88, 4, "BTBT"},
        {92, 8, "TBTB"},
        {96, 12, "BTBT"},
        {100, 16, "BTBT"},
        {104, 20, "TBTB"},
        {108, 24, "TBBT"},
        {112, 28, "BTBT"},
        {116, 32, "BTBT"},
        {120, 36, "TBTBB"},
        {125, 41, "TBTB"},
        {129, 45, "BTBBT"},
    },
    {
        {134, 50, "TBTB"},
        {138, 54, "TBTBT"},
        {143, 59, "TBTTB"},
        {148, 64, "TBTB"},
        {152, 68, "TBTBT"},
        {157, 73, "TBBT"},
        {161, 77, "TBTBTB"},
        {167, 83, "BTBT"},
        {171, 87, "TBTTB"},
        {176, 92, "TBTBT"},
        {181, 97, "TBTB"},
        {185, 101, "BTBT"},
    },
};

namespace {
// A short alias so the rows below read as panel pairs.
constexpr int8_t E = PANEL_EMPTY;
}  // namespace

// Each line gives the pictures on the top and bottom panel, counted from the run's firstPicture. A
// line brings in one new picture and the other panel keeps its own, as {0, 1} then {2, 1}. Runs
// follow one another: 368 plus 4 lines starts the next run at 372, so pictures end at 421 and
// voices at 356.
const AfterStoryARun AfterStoryATable[STORY_FIGHTERS] = {
    {368, 303, 4, 0, {{0, E}, {0, 1}, {2, 1}, {E, 3}}},
    {372, 307, 4, 0, {{0, E}, {0, 1}, {2, 1}, {3, 1}}},
    {376, 311, 4, 0, {{0, E}, {0, 1}, {2, 1}, {2, 3}}},
    {380, 315, 5, 0, {{0, E}, {0, 1}, {2, 1}, {2, 3}, {4, 3}}},
    {385, 320, 5, 0, {{E, 0}, {1, 0}, {1, 2}, {3, 2}, {3, 4}}},
    {390, 325, 3, 0, {{E, 0}, {1, 0}, {2, 0}}},
    {393, 328, 6, 1, {{E, 0}, {1, 0}, {1, 2}, {1, 3}, {4, 3}, {4, 5}}},
    {399, 334, 6, 0, {{0, E}, {0, 1}, {2, 1}, {2, 3}, {4, E}, {5, E}}},
    {405, 340, 5, 0, {{0, E}, {0, 1}, {2, 1}, {2, 3}, {4, 3}}},
    {410, 345, 4, 0, {{E, 0}, {1, 0}, {1, 2}, {3, 2}}},
    {414, 349, 4, 0, {{E, 0}, {1, 0}, {1, 2}, {3, 2}}},
    {418, 353, 4, 0, {{E, 0}, {1, 0}, {1, 2}, {3, 2}}},
};

namespace {

// Every field is -1: no picture, name, text or voice.
constexpr StoryPanel NO_PANEL = {STORY_PICTURE_NONE, -1, -1, -1};

// Fighter 0's panels are the game's own. The other fighters' follow their shape: a text alone,
// the first picture alone, talk over the first picture, the second picture alone, talk over it,
// and a last empty panel. Names alternate; every fourth line has no voice.
constexpr StoryPanelList MakePanels(int count) {
    StoryPanelList list{};
    // Stored as given, so MakePanels(18) records 18 although only 17 panels exist.
    list.count = static_cast<int8_t>(count);
    // The number of panels actually filled; 18 becomes 17.
    const int shown = count < STORY_PANEL_MAX ? count : STORY_PANEL_MAX;
    // Prefilling leaves -1 in the fields the loop skips and makes the last shown panel, and any
    // after it, empty.
    for (StoryPanel& panel : list.panels) panel = NO_PANEL;
    list.panels[0] = {STORY_PICTURE_NONE, -1, 0, -1};
    list.panels[1] = {STORY_PICTURE_FIRST, -1, -1, -1};
    // The talk panels between the two opening panels and the closing empty one, filling panels 2
    // to shown - 2; for 11 panels, middle is 8.
    const int middle = shown - 3;
    // Rounded up, so the first picture takes the first half (4 of 8, 3 of 5), and talk panel half
    // is the second picture shown alone.
    const int half = (middle + 1) / 2;
    int text = 1;
    int voice = 0;
    for (int k = 0; k < middle; ++k) {
        StoryPanel& panel = list.panels[2 + k];
        panel.picture = k < half ? STORY_PICTURE_FIRST : STORY_PICTURE_SECOND;
        if (k == half) continue;  // the second picture shows alone first
        // Each k with k % 3 == 1 has no name; the others alternate 0 and 1 by parity, so k = 0, 1,
        // 2, 3 give 0, -1, 0, 1.
        panel.name = static_cast<int8_t>(k % 3 == 1 ? -1 : k % 2);
        panel.text = static_cast<int8_t>(text++);
        // voice advances only on voiced panels, so voice numbers stay consecutive while text
        // advances on every talk panel; 11 panels end with texts up to 7 and voices up to 4.
        if (k % 4 != 1) panel.voice = static_cast<int8_t>(voice++);
    }
    return list;
}

// Listed in full because its names differ from what MakePanels(13) gives: panel 4 names speaker 1
// where the generator gives 0. Its 12 filled panels use texts 0 to 9 and voices 0 to 6, and panel
// 12 is the closing empty one.
constexpr StoryPanelList FIGHTER0_PANELS = {
    13,
    {
        {STORY_PICTURE_NONE, -1, 0, -1},
        {STORY_PICTURE_FIRST, -1, -1, -1},
        {STORY_PICTURE_FIRST, 0, 1, 0},
        {STORY_PICTURE_FIRST, -1, 2, -1},
        {STORY_PICTURE_FIRST, 1, 3, 1},
        {STORY_PICTURE_FIRST, 0, 4, 2},
        {STORY_PICTURE_FIRST, 0, 5, 3},
        {STORY_PICTURE_SECOND, -1, -1, -1},
        {STORY_PICTURE_SECOND, 1, 6, 4},
        {STORY_PICTURE_SECOND, 0, 7, 5},
        {STORY_PICTURE_SECOND, 1, 8, 6},
        {STORY_PICTURE_SECOND, -1, 9, -1},
        NO_PANEL,
        NO_PANEL,
        NO_PANEL,
        NO_PANEL,
        NO_PANEL,
    },
};

}  // namespace

// One list per roster slot. Slot 4's count of 18 is above STORY_PANEL_MAX, so it gets 17 filled
// panels while its count still reads 18.
const StoryPanelList StoryPanelTable[ROSTER_SIZE] = {
    FIGHTER0_PANELS, MakePanels(11), MakePanels(17), MakePanels(15), MakePanels(18),
    MakePanels(8),   MakePanels(12), MakePanels(17), MakePanels(16), MakePanels(17),
    MakePanels(15),  MakePanels(10), MakePanels(13), MakePanels(16),
};

// kind must be STORY_A or STORY_B and character a roster slot. The row comes through
// StoryPortraitFighter, so a slot showing another fighter's data gets that fighter's run.
const StoryLineRun* PreFightStoryRun(int kind, int32_t character) {
    if ((kind != STORY_A && kind != STORY_B) || character < 0 || character >= ROSTER_SIZE) return nullptr;
    return &StoryLineTable[kind][StoryPortraitFighter(character)];
}

// One speaker letter per line, so "TBTBB" has 5 lines; a null run has 0.
int StoryRunLines(const StoryLineRun* run) {
    return run != nullptr ? static_cast<int>(std::strlen(run->speakers)) : 0;
}

// Unlike PreFightStoryRun, this indexes by the slot itself, not through RosterDataSlot: slots
// below STORY_FIGHTERS get their own row, and every later slot gets ROSTER_ZOR's.
const AfterStoryARun* AfterStoryARunFor(int32_t character) {
    if (character < 0 || character >= ROSTER_SIZE) return nullptr;
    return &AfterStoryATable[character >= STORY_FIGHTERS ? static_cast<int32_t>(ROSTER_ZOR) : character];
}

// Any result of RosterDataSlot outside the story fighters, negative ones included, falls back to
// ROSTER_ZOR.
int32_t StoryPortraitFighter(int32_t character) {
    const int32_t fighter = RosterDataSlot(character);
    return fighter >= 0 && fighter < STORY_FIGHTERS ? fighter : static_cast<int32_t>(ROSTER_ZOR);
}

// ---- win quotes --------------------------------------------------------------------------------

namespace {

struct QuoteRow {
    int16_t firstVoice;  // V(w)
    int8_t countNear;    // losers kub, jem, wox and yol (kub's data slot loses as kub)
    // The generic quote count against every other loser.
    int8_t countOther;
};
// Each row's first voice follows the previous row's by the larger of that row's two counts: 185 +
// 11 = 196, 207 + 10 = 217. The row at 301 steps by only 1 because its quotes share a voice, so
// generic voices end at 302, just before after-story A's first voice, 303.
constexpr QuoteRow QUOTE_ROWS[ROSTER_SIZE] = {
    {185, 8, 11}, {196, 11, 11}, {207, 9, 10},  {217, 8, 10},  {227, 8, 8}, {235, 9, 9},  {244, 9, 9},
    {253, 7, 7},  {260, 9, 9},   {269, 12, 12}, {281, 12, 10}, {293, 7, 8}, {301, 8, 11}, {302, 1, 1},
};
// Each winner has a block of 26 pictures starting at 16: 14 pair pictures, one per loser, then up
// to 12 generic ones from offset 14, so QUOTE_PICTURE_GENERIC is 16 + 14. Winner 12's block ends
// at 353, and ROSTER_WEP's two fixed pictures follow at 354 and 355.
constexpr int QUOTE_PICTURE_PAIR = 16;
constexpr int QUOTE_PICTURE_GENERIC = 30;
constexpr int QUOTE_PICTURE_STRIDE = 26;
// Pair voices are 2 + ROSTER_SIZE * winner + loser, with no room left for generic voices, so 13
// winners fill 2 to 183 and ROSTER_WEP's single pair voice is 184.
constexpr int QUOTE_VOICE_PAIR = 2;
constexpr int WEP_PAIR_PICTURE = 354;
constexpr int WEP_PAIR_VOICE = 184;
constexpr int WEP_GENERIC_PICTURE = 355;

// Characters outside the roster are read as slot 0 instead of being refused.
int32_t Bounded(int32_t character) {
    return character >= 0 && character < ROSTER_SIZE ? character : 0;
}

}  // namespace

// Winner 2 against loser 5 gives picture 16 + 26 * 2 + 5 = 73 and voice 2 + 14 * 2 + 5 = 35.
// ROSTER_WEP has one pair quote, whatever the loser.
WinQuote PairQuote(int32_t winner, int32_t loser) {
    winner = Bounded(winner);
    loser = Bounded(loser);
    if (winner == ROSTER_WEP) return {WEP_PAIR_PICTURE, WEP_PAIR_VOICE};
    return {static_cast<int16_t>(QUOTE_PICTURE_PAIR + QUOTE_PICTURE_STRIDE * winner + loser),
            static_cast<int16_t>(QUOTE_VOICE_PAIR + ROSTER_SIZE * winner + loser)};
}

// The loser is judged by the slot whose data it shows, so a slot showing one of the four listed
// fighters takes countNear.
int GenericQuoteCount(int32_t winner, int32_t loser) {
    const QuoteRow& row = QUOTE_ROWS[Bounded(winner)];
    const int32_t shown = RosterDataSlot(loser);
    const bool near =
        shown == ROSTER_KUB || shown == ROSTER_JEM || shown == ROSTER_WOX || shown == ROSTER_YOL;
    return near ? row.countNear : row.countOther;
}

// k is expected to be below GenericQuoteCount for this winner; nothing here checks it. Winner 2
// with k = 3 gives picture 30 + 52 + 3 = 85 and voice 207 + 3 = 210.
WinQuote GenericQuote(int32_t winner, int32_t k) {
    winner = Bounded(winner);
    // ROSTER_WEP has one generic quote, picture 355 with its row's first voice, whatever k is.
    if (winner == ROSTER_WEP) return {WEP_GENERIC_PICTURE, QUOTE_ROWS[ROSTER_WEP].firstVoice};
    const QuoteRow& row = QUOTE_ROWS[winner];
    // Slot 12's own quotes share one voice: the win archive's value for that slot, not kub's.
    const int32_t voice = winner == ROSTER_KUB_DATA ? row.firstVoice : row.firstVoice + k;
    return {static_cast<int16_t>(QUOTE_PICTURE_GENERIC + QUOTE_PICTURE_STRIDE * winner + k),
            static_cast<int16_t>(voice)};
}

// ---- stand-in labels -------------------------------------------------------------------------

namespace {

// The slot's file code for labels; a bad slot reads as slot 0's.
const char* Code(int32_t character) {
    return RosterFileCodes[Bounded(character)];
}

bool LabelPreFightStory(int entry, bool image, char* out, int size) {
    for (int kind = STORY_A; kind <= STORY_B; ++kind) {
        for (int c = 0; c < STORY_FIGHTERS; ++c) {
            const StoryLineRun& run = StoryLineTable[kind][c];
            const int first = image ? run.firstPicture : run.firstVoice;
            const int line = entry - first;
            if (line < 0 || line >= StoryRunLines(&run)) continue;
            std::snprintf(out, size, "story %c line %d of fighter %d %s", kind == STORY_A ? 'A' : 'B',
                          line + 1, c, Code(c));
            return true;
        }
    }
    return false;
}

// Works back from PairQuote and GenericQuote. Entry 85 gives w = 69 / 26 = 2 and r = 69 % 26 = 17;
// that is past the 14 pair offsets, so it is labelled generic quote 17 - 14 + 1 = 4 of winner 2.
bool LabelQuotePicture(int entry, char* out, int size) {
    if (entry == WEP_PAIR_PICTURE || entry == WEP_GENERIC_PICTURE) {
        std::snprintf(out, size, "%s quote %s", Code(ROSTER_WEP), entry == WEP_PAIR_PICTURE ? "pair" : "1");
        return true;
    }
    // Entries 16 to 353 hold the blocks of winners 0 to 12.
    if (entry < QUOTE_PICTURE_PAIR || entry >= WEP_PAIR_PICTURE) return false;
    const int w = (entry - QUOTE_PICTURE_PAIR) / QUOTE_PICTURE_STRIDE;
    const int r = (entry - QUOTE_PICTURE_PAIR) % QUOTE_PICTURE_STRIDE;
    if (r < ROSTER_SIZE) {
        std::snprintf(out, size, "quote %s beats %s", Code(w), Code(r));
    } else {
        std::snprintf(out, size, "quote %d of %s", r - ROSTER_SIZE + 1, Code(w));
    }
    return true;
}

// Pair voices 2 to 183 are tried first, then ROSTER_WEP's 184, then generic voices from 185.
bool LabelQuoteVoice(int entry, char* out, int size) {
    if (entry >= QUOTE_VOICE_PAIR && entry < QUOTE_VOICE_PAIR + ROSTER_SIZE * 13) {
        const int pair = entry - QUOTE_VOICE_PAIR;
        std::snprintf(out, size, "quote %s beats %s", Code(pair / ROSTER_SIZE), Code(pair % ROSTER_SIZE));
        return true;
    }
    if (entry == WEP_PAIR_VOICE) {
        std::snprintf(out, size, "%s quote pair", Code(ROSTER_WEP));
        return true;
    }
    // Rows are scanned from the highest first voice down, so the first row at or below the entry
    // owns it: 200 falls to the row starting at 196 and becomes quote 5 of slot 1. Voices from 303
    // on are left to after-story A.
    for (int w = 13; w >= 0; --w) {
        if (entry >= QUOTE_ROWS[w].firstVoice && entry < 303) {
            std::snprintf(out, size, "quote %d of %s", entry - QUOTE_ROWS[w].firstVoice + 1, Code(w));
            return true;
        }
    }
    return false;
}

bool LabelAfterStoryA(int entry, bool image, char* out, int size) {
    for (int c = 0; c < STORY_FIGHTERS; ++c) {
        const AfterStoryARun& run = AfterStoryATable[c];
        const int line = entry - (image ? run.firstPicture : run.firstVoice);
        if (line < 0 || line >= run.lineCount) continue;
        std::snprintf(out, size, "after story A line %d of fighter %d %s", line + 1, c, Code(c));
        return true;
    }
    return false;
}

// Every roster slot has its own story B assets. Images are matched against the two large pictures,
// then the names, then the texts; sounds are matched only against the voices. The first range that
// holds the entry names it.
bool LabelStoryB(int entry, bool image, char* out, int size) {
    for (int c = 0; c < ROSTER_SIZE; ++c) {
        const StoryBAssets& assets = WinStoryBAssets[c];
        struct Range {
            int first;
            int count;
            const char* what;
        };
        const Range images[] = {{assets.firstPicture, 2, "picture"},
                                {assets.firstName, assets.nameCount, "name"},
                                {assets.firstText, assets.textCount, "text"}};
        const Range voices[] = {{assets.firstVoice, assets.voiceCount, "line"}};
        const Range* ranges = image ? images : voices;
        const int rangeCount = image ? 3 : 1;
        for (int i = 0; i < rangeCount; ++i) {
            const int k = entry - ranges[i].first;
            if (k < 0 || k >= ranges[i].count) continue;
            std::snprintf(out, size, "story B %s %d of fighter %d %s", ranges[i].what, k + 1, c, Code(c));
            return true;
        }
    }
    return false;
}

}  // namespace

// A dmo entry can only be a pre-fight story picture. A win entry is tried as a quote picture, then
// an after-story A picture, then a story B image, and the first match writes the label. Any other
// archive gives false.
bool DescribeStoryImage(int archive, int entry, char* out, int size) {
    if (archive == ARCHIVE_DMO) return LabelPreFightStory(entry, true, out, size);
    if (archive != ARCHIVE_WIN) return false;
    return LabelQuotePicture(entry, out, size) || LabelAfterStoryA(entry, true, out, size) ||
           LabelStoryB(entry, true, out, size);
}

// The same order for voices; quote voices stop below 303, where after-story A voices begin.
bool DescribeStorySound(int archive, int entry, char* out, int size) {
    if (archive == ARCHIVE_DMO) return LabelPreFightStory(entry, false, out, size);
    if (archive != ARCHIVE_WIN) return false;
    return LabelQuoteVoice(entry, out, size) || LabelAfterStoryA(entry, false, out, size) ||
           LabelStoryB(entry, false, out, size);
}
