// The story and quote tables of the "dmo" and "win" archives: which pictures and voices each
// fighter's story runs use, how their lines fill the two panels, the after-fight story B panels,
// and the win quotes. The scenes and the stand-in asset generator read the same tables.
#pragma once

#include <cstdint>

#include "app/game_state.h"

constexpr int STORY_FIGHTERS = ROSTER_YOL + 1;  // kub to yol have runs of their own

// ---- pre-fight dialogues ("dat\dmo", "wav\dmo") ------------------------------------------------

enum StoryKind : int { STORY_A = 0, STORY_B = 1 };
constexpr int STORY_A_MAX_LINES = 5;
constexpr int STORY_B_MAX_LINES = 6;

// A run of consecutive pictures and voices; speakers holds one letter per line: 'T' puts the
// line's picture on the top panel, 'B' on the bottom panel.
struct StoryLineRun {
    int16_t firstPicture;
    int16_t firstVoice;
    const char* speakers;
};
extern const StoryLineRun StoryLineTable[2][STORY_FIGHTERS];

// The run of a side-1 fighter, the one of its StoryPortraitFighter; nullptr outside the roster.
const StoryLineRun* PreFightStoryRun(int kind, int32_t character);
int StoryRunLines(const StoryLineRun* run);

// ---- after-fight story A ("dat\win", "wav\win") ------------------------------------------------

constexpr int AFTER_STORY_A_MAX_LINES = 6;
constexpr int8_t PANEL_EMPTY = -1;

struct AfterStoryALine {
    int8_t top;  // picture number within the run, PANEL_EMPTY for an empty panel
    int8_t bottom;
};
struct AfterStoryARun {
    int16_t firstPicture;
    int16_t firstVoice;
    int8_t lineCount;
    int8_t lastLineStill;  // 1: the last line's picture appears without sliding
    AfterStoryALine lines[AFTER_STORY_A_MAX_LINES];
};
extern const AfterStoryARun AfterStoryATable[STORY_FIGHTERS];

// The run of a side-1 fighter: 12 and 13 use fighter 8's; nullptr outside the roster.
const AfterStoryARun* AfterStoryARunFor(int32_t character);

// The fighter whose dialogues, intro picture and small story portraits a slot shows; they exist
// for fighters 0 to 11. A slot showing another slot's data shows that fighter's (12: fighter 0's,
// read from its roster row); a slot past them shows fighter 8's (13).
int32_t StoryPortraitFighter(int32_t character);

// ---- after-fight story B ("dat\win", "wav\win") ------------------------------------------------

constexpr int STORY_PANEL_MAX = 17;

enum StoryPicture : int8_t { STORY_PICTURE_NONE = -1, STORY_PICTURE_FIRST = 0, STORY_PICTURE_SECOND = 1 };

// One panel: a large picture, a name image, a text image and a voice, each counted within the
// fighter's own lists (StoryBAssets), or -1 for none.
struct StoryPanel {
    int8_t picture;
    int8_t name;
    int8_t text;
    int8_t voice;
};
struct StoryPanelList {
    int8_t count;  // panels shown: at most STORY_PANEL_MAX of them, whatever the count says
    StoryPanel panels[STORY_PANEL_MAX];
};
extern const StoryPanelList StoryPanelTable[ROSTER_SIZE];

// ---- win quotes ("dat\win", "wav\win") ---------------------------------------------------------

struct WinQuote {
    int16_t picture;
    int16_t voice;
};
// The pair quote of winner w against loser l.
WinQuote PairQuote(int32_t winner, int32_t loser);
// The number of generic quotes of w against l, and generic quote k.
int GenericQuoteCount(int32_t winner, int32_t loser);
WinQuote GenericQuote(int32_t winner, int32_t k);

// What a story or quote entry of "dmo" or "win" stands for, as a stand-in label; false when
// the entry is none of them.
bool DescribeStoryImage(int archive, int entry, char* out, int size);
bool DescribeStorySound(int archive, int entry, char* out, int size);
