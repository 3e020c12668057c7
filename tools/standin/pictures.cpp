// The front-end and battle pictures: flat shapes with a readable label, at the sizes drawn.
#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "assets/story_tables.h"
#include "battle/training.h"
#include "scenes/select.h"
#include "tools/standin/figure.h"
#include "tools/standin/standin.h"

namespace {

void SetEntry(uint8_t* table, int index, uint8_t r, uint8_t g, uint8_t b) {
    table[4 * index] = b;
    table[4 * index + 1] = g;
    table[4 * index + 2] = r;
    table[4 * index + 3] = 0;
}

void GreyRamp(uint8_t* table, int from) {
    for (int i = from; i < 256; ++i) {
        const uint8_t v = static_cast<uint8_t>(24 + (i - from) * 231 / std::max(1, 255 - from));
        SetEntry(table, i, v, v, v);
    }
}

int EntryHue(int archive, int entry) {
    return static_cast<int>(StandinHash(archive, entry) % HUE_COUNT);
}

// The lines of a label ("\n" between them).
std::vector<std::string> LabelLines(const std::string& label) {
    std::vector<std::string> lines;
    for (size_t start = 0;;) {
        const size_t end = std::min(label.find('\n', start), label.size());
        lines.push_back(label.substr(start, end - start));
        if (end == label.size()) return lines;
        start = end + 1;
    }
}

// Where line i of `count` lines stacked in height h begins (i == count gives h): of three or
// more, the first (the meaning seen most) takes half the height and the others share the rest.
int StackedLineTop(int i, int count, int h) {
    if (count < 3) return h * i / count;
    return i == 0 ? 0 : h / 2 + (h - h / 2) * (i - 1) / (count - 1);
}

// Pictures wider or taller than the screen are drawn from their top-left corner, so their label
// is centred within the area that shows, its lines stacked.
void DrawLabelled(Canvas* c, const std::string& label, uint8_t ink, uint8_t shadow, int maxScale) {
    const int w = std::min(c->width, 640), h = std::min(c->height, 480);
    const std::vector<std::string> lines = LabelLines(label);
    const int n = static_cast<int>(lines.size());
    for (int i = 0; i < n; ++i) {
        const int top = StackedLineTop(i, n, h);
        DrawTextCentred(c, 0, top, w, StackedLineTop(i + 1, n, h) - top, lines[i], maxScale, ink, shadow);
    }
}

// Bands of one hue with an outline, in the rectangle (x, y, w, h) of the picture.
void DrawBands(int hue, Canvas* c, int x, int y, int w, int h) {
    const int bands = 8;
    for (int b = 0; b < bands; ++b) {
        const int y0 = y + h * b / bands, y1 = y + h * (b + 1) / bands;
        FillRect(c, x, y0, w, y1 - y0, HueInk(hue, 2 + (b & 1)));
    }
    OutlineRect(c, x, y, w, h, std::max(2, c->height / 120), HueInk(hue, 5));
}

int PictureLabelScale(const Canvas* c) {
    return std::max(1, std::min(c->height / 10, c->width / 40));
}

void DrawPicture(int hue, const std::string& label, Canvas* c) {
    DrawBands(hue, c, 0, 0, c->width, c->height);
    DrawLabelled(c, label, INK_WHITE, INK_DARK, PictureLabelScale(c));
}

void DrawShape(int hue, const std::string& label, int labelScale, Canvas* c) {
    const int m = std::max(2, std::min(c->width, c->height) / 12);
    FillRect(c, m, m, c->width - 2 * m, c->height - 2 * m, HueInk(hue, 3));
    OutlineRect(c, m, m, c->width - 2 * m, c->height - 2 * m, std::max(1, m / 3), HueInk(hue, 6));
    DrawTextCentred(c, m, m, c->width - 2 * m, c->height - 2 * m, label, labelScale, INK_WHITE, INK_DARK);
}

// ---- pictures that a scene draws other things over, with room left for them -------------------

// The title: the game's name above the menu, which the scene draws over rows 256 to 471.
constexpr int TITLE_MENU_TOP = 256;

// The gallery's background: its grid of cells (with their shadows) covers rows 64 to 359.
constexpr int GALLERY_GRID_BOTTOM = 360;

// The select screen's cursors: 48 x 40, drawn 20 pixels above the fighter icon (40 x 32) and 20
// pixels to its left (side 1) or right (side 2). The icons around it are packed close, so the
// cursor keeps to its own icon: the side's tag in the icon's upper outer corner and a line of
// the side's colour along its top and outer edge.
constexpr int CURSOR_ICON_OFFSET = 20;
constexpr int SELECT_ICON_WIDTH = 40;
constexpr int CURSOR_TAG_WIDTH = 13;
constexpr int CURSOR_TAG_HEIGHT = 9;

// The select screen's grid panel: its icons lie from row 88 down, the cursors from row 68.
constexpr int GRID_LABEL_BOTTOM = 64;

// The arcade endings: set A's pictures are drawn at (64, 0) to (575, 511) and the credits show
// below row 360 of the screen; set B's at (0, 0) to (511, 511) with the credits from column 384.
// The pictures keep to the rest and leave black (transparent) where the credits run.
constexpr int ENDING_SET_A_FIRST = 0;
constexpr int ENDING_SET_B_FIRST = 14;
constexpr int ENDING_SET_SIZE = 14;
constexpr int ENDING_A_CREDITS_TOP = 360;
constexpr int ENDING_B_CREDITS_LEFT = 384;

constexpr int WIN_QUOTE_LAYER = 14;
// The continue prompt's yes and no lie over the quote, the one not chosen at half alpha: each on
// a dark plate of its own, so the dimmed one still stands apart from the quote's letters.
constexpr int WIN_YES = 618;
constexpr int WIN_NO = 619;

void DrawSelectCursor(int side, int hue, const std::string& label, Canvas* c) {
    const int iconTop = CURSOR_ICON_OFFSET;
    const int iconLeft = side == 0 ? CURSOR_ICON_OFFSET : 0;
    const int iconRight = side == 0 ? c->width : SELECT_ICON_WIDTH - CURSOR_ICON_OFFSET;
    const int edgeX = side == 0 ? iconLeft : iconRight - 1;
    FillRect(c, iconLeft, iconTop, iconRight - iconLeft, 1, HueInk(hue, 7));
    FillRect(c, edgeX, iconTop, 1, c->height - iconTop, HueInk(hue, 7));
    const int tagX = side == 0 ? edgeX : edgeX - CURSOR_TAG_WIDTH + 1;
    FillRect(c, tagX, iconTop, CURSOR_TAG_WIDTH, CURSOR_TAG_HEIGHT, HueInk(hue, 2));
    OutlineRect(c, tagX, iconTop, CURSOR_TAG_WIDTH, CURSOR_TAG_HEIGHT, 1, HueInk(hue, 7));
    DrawTextCentred(c, tagX, iconTop + 1, CURSOR_TAG_WIDTH, CURSOR_TAG_HEIGHT - 1, label, FONT_SIZE,
                    INK_WHITE, INK_WHITE);
}

void DrawGridPanel(int hue, const std::string& label, Canvas* c) {
    const int m = 4;
    FillRect(c, m, m, c->width - 2 * m, c->height - 2 * m, HueInk(hue, 3));
    OutlineRect(c, m, m, c->width - 2 * m, c->height - 2 * m, 3, HueInk(hue, 6));
    DrawTextCentred(c, m, m, c->width - 2 * m, GRID_LABEL_BOTTOM - 2 * m, label, 6, INK_WHITE, INK_DARK);
}

// A gallery picture is first seen as a 64 x 48 thumbnail, dimmed: each fighter's pair has a hue
// of its own, far from its neighbours', and its code in letters that still read at a tenth of
// the size; the pair differ in their number and the direction of their stripes.
void DrawGalleryPicture(int cell, Canvas* c) {
    const int fighter = cell / 2;
    const bool second = cell % 2 == 1;
    const int hue = fighter * 7 % HUE_COUNT;
    const int stripes = 8;
    for (int i = 0; i < stripes; ++i) {
        const uint8_t ink = HueInk(hue, 1 + (i & 1));
        if (second) {
            FillRect(c, c->width * i / stripes, 0, c->width / stripes + 1, c->height, ink);
        } else {
            FillRect(c, 0, c->height * i / stripes, c->width, c->height / stripes + 1, ink);
        }
    }
    // A wide light frame: the gallery tints the cell under its cursor red, which shows on a light
    // grey, and the frame stays darker than the plain box of a locked cell under the cursor.
    constexpr int FRAME = 64;
    OutlineRect(c, 0, 0, c->width, c->height, FRAME, INK_LIGHT);
    // Two lines as tall as the frame allows: the code, then the number.
    const int margin = FRAME + c->height / 40;
    const int line = (c->height - 2 * margin) / 2;
    DrawTextCentred(c, margin, margin, c->width - 2 * margin, line, RosterFileCodes[fighter], 40,
                    HueInk(hue, 7), INK_BLACK);
    DrawTextCentred(c, margin, margin + line, c->width - 2 * margin, line, second ? "2" : "1", 40, INK_WHITE,
                    INK_BLACK);
}

// The scene pictures that show a fighter, by the fighter's roster slot (the entry's number in its
// range). All but the select icons are drawn mirrored for side 2, so they carry no text; the
// names are pictures of their own.
enum FighterPictureStyle : uint8_t {
    SHOWS_BUST,
    SHOWS_BUST_AT_EDGE,  // large portraits that lie partly under the grid or the other side's:
                         // the figure keeps to the columns that show, the first 200
    SHOWS_ICON,
    SHOWS_WINNER,  // the quote screen's: the quote layer covers it from row 224 down
    SHOWS_BAND,
    SHOWS_TINT
};
constexpr int PORTRAIT_SHOWN_WIDTH = 200;
constexpr int PORTRAIT_SHOWN_HEIGHT = 416;  // the name plate lies below
// Side 1's large portrait covers the screen from x 0 and side 2's (mirrored) ends at x 639: each
// card stops short, so the other side's portrait shows beside it (on the versus screen), and side
// 2's name plate at x 384 on the select screen stays whole.
constexpr int PORTRAIT_CARD_WIDTH = 384;
constexpr int WINNER_FIGURE_WIDTH = 240;
constexpr int WINNER_CLEAR_HEIGHT = 224;
struct FighterPictureRange {
    int archive;
    int first;
    int count;
    FighterPictureStyle style;
};
constexpr FighterPictureRange kFighterPictures[] = {
    {ARCHIVE_SEL, 17, 12, SHOWS_BUST_AT_EDGE},  // the select screen's portraits
    {ARCHIVE_SEL, 29, 12, SHOWS_ICON},          // the grid's icons
    {ARCHIVE_PRM, 25, 14, SHOWS_BUST},          // the HUD's portraits
    {ARCHIVE_DMO, 2, 14, SHOWS_BUST},           // the story dialogue's portraits
    {ARCHIVE_DMO, 16, 14, SHOWS_BUST_AT_EDGE},  // the versus screen's portraits
    {ARCHIVE_DMO, 30, 14, SHOWS_BAND},          // the versus screen's name bands
    {ARCHIVE_DMO, 44, 14, SHOWS_TINT},         {ARCHIVE_WIN, 0, 14, SHOWS_WINNER},
    {ARCHIVE_WIN, 356, 12, SHOWS_BUST},  // the after-fight story's portraits
};

// The grid draws the icons in slot order and they overlap, and a cursor draws its slot's icon
// again on top. The widest run of columns of a slot's icon, within rows top to bottom - 1, that no
// icon drawn after it covers, nor (with `lit`) one drawn before it.
void ShownIconColumns(int slot, int w, int h, int top, int bottom, bool lit, int* first, int* count) {
    *first = 0;
    *count = 0;
    const SelectIconPosition& own = SelectIconPositions[slot];
    int run = 0;
    for (int col = 0; col < w; ++col) {
        bool shown = true;
        for (int other = lit ? 0 : slot + 1; other < SELECT_PICKABLE_SLOTS; ++other) {
            const SelectIconPosition& p = SelectIconPositions[other];
            const int x = own.x + col;
            shown = shown && (other == slot || x < p.x || x >= p.x + w || p.y >= own.y + bottom ||
                              own.y + top >= p.y + h);
        }
        run = shown ? run + 1 : 0;
        if (run > *count) {
            *count = run;
            *first = col - run + 1;
        }
    }
}

// A select icon: the fighter's card, and its head and name in the columns its neighbours leave
// showing (the whole icon shows once the cursor lights it); the name also clear of a lit
// neighbour.
constexpr int ICON_NAME_HEIGHT = 9;
void DrawSelectIcon(int slot, const std::string& name, const FigureInks& inks, Canvas* c) {
    DrawFighterCard(0, 0, c->width, c->height, inks, c);
    const int nameTop = c->height - ICON_NAME_HEIGHT;
    int first = 0, count = c->width, nameFirst = 0, nameCount = c->width;
    if (slot < SELECT_PICKABLE_SLOTS) {
        ShownIconColumns(slot, c->width, c->height, 0, c->height, false, &first, &count);
        ShownIconColumns(slot, c->width, c->height, nameTop, c->height, true, &nameFirst, &nameCount);
    }
    DrawFighterBust(slot, first, 0, count, nameTop, inks, c);
    FillRect(c, 0, nameTop, c->width, ICON_NAME_HEIGHT, INK_DARK);
    DrawTextCentred(c, nameFirst, nameTop + 1, nameCount, ICON_NAME_HEIGHT - 1, name, FONT_SIZE, INK_WHITE,
                    INK_WHITE);
}

bool DrawFighterScenePicture(int archive, int entry, const std::string& label, Canvas* c) {
    for (const FighterPictureRange& range : kFighterPictures) {
        if (archive != range.archive || entry < range.first || entry >= range.first + range.count) continue;
        const int slot = entry - range.first;
        const FigureInks inks = FighterSceneInks(slot);
        switch (range.style) {
            case SHOWS_BUST:
                DrawFighterCard(0, 0, c->width, c->height, inks, c);
                DrawFighterBust(slot, 0, 0, c->width, c->height, inks, c);
                break;
            case SHOWS_BUST_AT_EDGE:
                DrawFighterCard(0, 0, PORTRAIT_CARD_WIDTH, c->height, inks, c);
                DrawFighterBust(slot, 0, 0, PORTRAIT_SHOWN_WIDTH, PORTRAIT_SHOWN_HEIGHT, inks, c);
                break;
            case SHOWS_ICON:
                DrawSelectIcon(slot, label, inks, c);
                break;
            case SHOWS_WINNER:
                DrawFighterCard(0, 0, c->width, c->height, inks, c);
                DrawFighterBust(slot, 0, 0, WINNER_FIGURE_WIDTH, 2 * WINNER_CLEAR_HEIGHT, inks, c);
                DrawTextCentred(c, WINNER_FIGURE_WIDTH, 0, 640 - WINNER_FIGURE_WIDTH, WINNER_CLEAR_HEIGHT,
                                label, 8, INK_WHITE, INK_DARK);
                break;
            case SHOWS_BAND:
                for (int y = 0; y < c->height; y += 16) {
                    FillRect(c, 0, y, c->width, 16, (y / 16) % 2 == 0 ? inks.main : inks.mainShade);
                }
                FillRect(c, 0, 0, c->width, 6, inks.trim);
                FillRect(c, 0, c->height - 6, c->width, 6, inks.trim);
                break;
            case SHOWS_TINT:
                FillRect(c, 0, 0, c->width, c->height, inks.main);
                break;
        }
        return true;
    }
    return false;
}

// The notices beside the gauges (128 x 24, drawn over the fight): a badge of its own colour
// with what happened, by notice number.
constexpr int NOTICE_FIRST = 108;
constexpr int NOTICE_COUNT = 10;
constexpr int kNoticeHues[NOTICE_COUNT] = {14, 12, 17, 8, 2, 19, 21, 4, 0, 22};

void DrawNotice(int notice, const std::string& label, Canvas* c) {
    const int hue = kNoticeHues[notice];
    FillRect(c, 1, 1, c->width - 2, c->height - 2, HueInk(hue, 1));
    OutlineRect(c, 1, 1, c->width - 2, c->height - 2, 2, HueInk(hue, 6));
    DrawTextCentred(c, 3, 3, c->width - 6, c->height - 6, label, 2, INK_WHITE, INK_DARK);
}

// The pause menu stretches some value pictures (64 x 32) into cells of another width: the values
// of recovery, reversal and stance and the life suffix into 32 pixels, on and off into 128. They
// are drawn at the cell's size and scaled to the picture's, so the letters keep their shape.
struct StretchedCell {
    int first;
    int count;
    int width;
};
constexpr StretchedCell kPauseCells[] = {{HUD_PAUSE_LIFE_SUFFIX, 1, 32},
                                         {HUD_PAUSE_GAUGE_PREFIX, 1, 64},
                                         {HUD_PAUSE_ON, 2, 128},  // and off
                                         {HUD_PAUSE_OFF + 1, 7, 32}};

// The lines of a value stacked in its cell: all at one size, except that of three lines the
// first, in its half of the height.
void DrawCellLines(const std::string& label, Canvas* cell) {
    const std::vector<std::string> lines = LabelLines(label);
    const int n = static_cast<int>(lines.size()), w = cell->width, h = cell->height;
    auto top = [&](int i) { return StackedLineTop(i, n, h); };
    auto smaller = [](const TextSize& a, const TextSize& b) {
        return a.glyphH != b.glyphH ? a.glyphH < b.glyphH : a.glyphW < b.glyphW;
    };
    TextSize shared{0, 0, 0};
    for (int i = n < 3 ? 0 : 1; i < n; ++i) {
        const TextSize size = FitText(lines[i], w, top(i + 1) - top(i) - 1, 3);
        if (shared.glyphH == 0 || smaller(size, shared)) shared = size;
    }
    for (int i = 0; i < n; ++i) {
        const TextSize size = n >= 3 && i == 0 ? FitText(lines[0], w, top(1) - 1, 3) : shared;
        DrawTextCentred(cell, 0, top(i), w, top(i + 1) - top(i), lines[i], size, INK_WHITE, INK_DARK);
    }
}

bool DrawPauseValue(int entry, const std::string& label, Canvas* c) {
    for (const StretchedCell& cell : kPauseCells) {
        if (entry < cell.first || entry >= cell.first + cell.count) continue;
        Canvas drawn;
        CanvasInit(&drawn, cell.width, c->height, INK_BLACK);
        DrawCellLines(label, &drawn);
        Resample(drawn, INK_WHITE, c);
        return true;
    }
    return false;
}

// A story line's picture lies on the top panel (from x 150, sliding in from 118) beside side 1's
// portrait (x 0 to 255), or on the bottom panel (from x 0, sliding in from 32) beside side 2's
// (from x 384): its text keeps to the columns no portrait covers.
constexpr int TOP_PANEL_TEXT_LEFT = 256 - 118;
constexpr int TOP_PANEL_TEXT_RIGHT = 640 - 150;
constexpr int BOTTOM_PANEL_TEXT_LEFT = 8;
constexpr int BOTTOM_PANEL_TEXT_RIGHT = 384 - 32;

// The line at the largest size up to three times the font; one too long for twice the font's own
// letters goes onto two lines, broken at the space nearest its middle.
void DrawStoryLine(char panel, const std::string& label, Canvas* c) {
    const int left = panel == 'T' ? TOP_PANEL_TEXT_LEFT : BOTTOM_PANEL_TEXT_LEFT;
    const int right = panel == 'T' ? TOP_PANEL_TEXT_RIGHT : BOTTOM_PANEL_TEXT_RIGHT;
    const int w = right - left, h = c->height;
    const TextSize one = FitText(label, w - 4, h - 4, 3);
    const auto distance = [&](size_t at) {
        return std::abs(static_cast<int>(2 * at) - static_cast<int>(label.size()));
    };
    size_t split = std::string::npos;
    for (size_t i = label.find(' '); i != std::string::npos; i = label.find(' ', i + 1)) {
        if (split == std::string::npos || distance(i) < distance(split)) split = i;
    }
    if (one.glyphW >= 2 * FONT_SIZE.glyphW || split == std::string::npos) {
        DrawTextCentred(c, left, 0, w, h, label, one, INK_WHITE, INK_DARK);
        return;
    }
    DrawTextCentred(c, left, h / 4, w, h / 4, label.substr(0, split), 3, INK_WHITE, INK_DARK);
    DrawTextCentred(c, left, h / 2, w, h / 4, label.substr(split + 1), 3, INK_WHITE, INK_DARK);
}

// The extras menu and picture list B draw their 256 x 32 entries over a box 160 pixels wide.
constexpr int EXTRAS_BOX_WIDTH = 160;
bool InExtrasBox(int archive, int entry) {
    return archive == ARCHIVE_VOS && ((entry >= 6 && entry < 11) || (entry >= 122 && entry < 131));
}

// Menu backgrounds: the scene's rows start at row 32 and cover the rest, so the name keeps to
// the strip above them.
bool IsMenuBackground(int archive, int entry) {
    return entry == 0 && (archive == ARCHIVE_OPT || archive == ARCHIVE_REP || archive == ARCHIVE_VOS);
}
constexpr int MENU_TOP = 32;

// The scene pictures with a layout of their own; false for every other entry.
bool DrawLaidOutPicture(int archive, int entry, int hue, const std::string& label, Canvas* c) {
    if (IsMenuBackground(archive, entry)) {
        DrawBands(hue, c, 0, 0, c->width, c->height);
        DrawTextCentred(c, 0, 2, c->width, MENU_TOP - 4, label, 3, INK_WHITE, INK_DARK);
        return true;
    }
    if (archive == ARCHIVE_WIN && (entry == WIN_YES || entry == WIN_NO)) {
        FillRect(c, 2, 2, c->width - 4, c->height - 4, INK_DARK);
        OutlineRect(c, 2, 2, c->width - 4, c->height - 4, 2, INK_LIGHT);
        DrawTextCentred(c, 4, 4, c->width - 8, c->height - 8, label, 6, INK_WHITE, INK_DARK);
        return true;
    }
    if (archive == ARCHIVE_WIN && entry == WIN_QUOTE_LAYER) {
        DrawBands(hue, c, 0, 0, c->width, c->height);  // the quote is drawn over it: no label
        return true;
    }
    if (archive == ARCHIVE_TIT && entry == 0) {
        DrawBands(hue, c, 0, 0, c->width, c->height);
        DrawTextCentred(c, 0, 16, c->width, TITLE_MENU_TOP - 32, label, 16, INK_WHITE, INK_DARK);
        return true;
    }
    if (archive == ARCHIVE_MEM && entry == 0) {
        DrawBands(hue, c, 0, 0, c->width, c->height);
        DrawTextCentred(c, 0, GALLERY_GRID_BOTTOM + 8, c->width, 72, label, 8, INK_WHITE, INK_DARK);
        return true;
    }
    if (archive == ARCHIVE_MEM) {
        DrawGalleryPicture(entry - 1, c);
        return true;
    }
    if (archive == ARCHIVE_SEL && entry == 2) {
        DrawBands(hue, c, 0, 0, c->width, c->height);  // the grid and the portraits cover its middle
        return true;
    }
    if (archive == ARCHIVE_DMO && entry == 0) {
        DrawShape(hue, "", 1, c);  // the slash strips are drawn slanted and mirrored
        return true;
    }
    if (archive == ARCHIVE_PRM && entry >= NOTICE_FIRST && entry < NOTICE_FIRST + NOTICE_COUNT) {
        DrawNotice(entry - NOTICE_FIRST, label, c);
        return true;
    }
    if (archive == ARCHIVE_PRM && DrawPauseValue(entry, label, c)) return true;
    if (const char panel = StoryLinePanel(archive, entry); panel != 0) {
        DrawStoryLine(panel, label, c);
        return true;
    }
    if (InExtrasBox(archive, entry)) {
        DrawTextCentred(c, 0, 0, EXTRAS_BOX_WIDTH, c->height, label, 2, INK_WHITE, INK_DARK);
        return true;
    }
    if (archive == ARCHIVE_SEL && entry <= 1) {
        DrawSelectCursor(entry, hue, label, c);
        return true;
    }
    if (archive == ARCHIVE_SEL && entry == 4) {
        DrawGridPanel(hue, label, c);
        return true;
    }
    if (archive == ARCHIVE_END && entry >= ENDING_SET_A_FIRST &&
        entry < ENDING_SET_A_FIRST + ENDING_SET_SIZE) {
        DrawBands(hue, c, 0, 0, c->width, ENDING_A_CREDITS_TOP);
        DrawTextCentred(c, 0, 0, c->width, ENDING_A_CREDITS_TOP, label, 6, INK_WHITE, INK_DARK);
        return true;
    }
    if (archive == ARCHIVE_END && entry >= ENDING_SET_B_FIRST &&
        entry < ENDING_SET_B_FIRST + ENDING_SET_SIZE) {
        DrawBands(hue, c, 0, 0, ENDING_B_CREDITS_LEFT, c->height);
        DrawTextCentred(c, 0, 0, ENDING_B_CREDITS_LEFT, c->height, label, 6, INK_WHITE, INK_DARK);
        return true;
    }
    return false;
}

// The far side of a stage, in its hue, of one of three kinds by its number: towers with lit
// windows, two rows of hills, or trees before a hedge.
enum StageSkyline { SKYLINE_TOWERS, SKYLINE_HILLS, SKYLINE_TREES, SKYLINE_KINDS };

void DrawSkyline(int stage, int hue, int floorY, Canvas* c) {
    const auto roll = [stage](int x, int salt, int range) {
        return static_cast<int>(StandinHash(stage, x, salt) % static_cast<uint32_t>(range));
    };
    switch (stage % SKYLINE_KINDS) {
        case SKYLINE_TOWERS:
            for (int x = 0; x < c->width; x += 80) {
                const int h = 60 + roll(x, 0, 200);
                FillRect(c, x + 4, floorY - h, 72, h, HueInk(hue, 1));
                for (int wy = floorY - h + 12; wy + 12 < floorY; wy += 28) {
                    for (int wx = x + 14; wx + 12 < x + 76; wx += 22) {
                        if (roll(wx, wy, 3) == 0) FillRect(c, wx, wy, 12, 14, HueInk(hue, 5));
                    }
                }
            }
            break;
        case SKYLINE_HILLS:
            for (int x = -200; x < c->width; x += 260) {
                const int h = 160 + roll(x, 0, 160);
                FillEllipse(c, x, floorY - h, 420, 2 * h, HueInk(hue, 3));
            }
            for (int x = -100; x < c->width; x += 190) {
                const int h = 70 + roll(x, 1, 90);
                FillEllipse(c, x, floorY - h, 300, 2 * h, HueInk(hue, 1));
            }
            break;
        case SKYLINE_TREES:
            FillRect(c, 0, floorY - 90, c->width, 90, HueInk(hue, 2));
            for (int x = 20; x < c->width; x += 110) {
                const int h = 150 + roll(x, 0, 120), r = 40 + roll(x, 1, 20);
                FillRect(c, x + r - 8, floorY - h, 16, h, HueInk(hue, 0));
                FillEllipse(c, x, floorY - h - r, 2 * r, 2 * r + r / 2, HueInk(hue, 1));
            }
            break;
    }
}

// A stage: the camera may show any part of it and the story scenes show it whole, so it carries
// no words or numbers. Sky bands with a sun and clouds, the skyline, and ground tiles a hundred
// pixels wide so camera motion shows. Each stage's hue lies far from its neighbours'.
void DrawStage(int stage, Canvas* c) {
    const int hue = stage * 7 % HUE_COUNT, floorY = 760;
    for (int b = 0; b < 8; ++b) {
        const int y0 = floorY * b / 8, y1 = floorY * (b + 1) / 8;
        FillRect(c, 0, y0, c->width, y1 - y0, HueInk(hue, 7 - b / 2));
    }
    const int sunX = 160 + static_cast<int>(StandinHash(stage, 1) % 1280);
    FillEllipse(c, sunX - 70, 130, 140, 140, HueInk((hue + 3) % HUE_COUNT, 7));
    for (int i = 0; i < 5; ++i) {
        const int x = static_cast<int>(StandinHash(stage, 2, i) % 1500), y = 60 + 90 * i;
        FillEllipse(c, x, y, 180, 36, INK_WHITE);
        FillEllipse(c, x + 40, y - 14, 90, 36, INK_WHITE);
    }
    DrawSkyline(stage, hue, floorY, c);
    const int groundHue = (hue + HUE_COUNT / 2) % HUE_COUNT;
    for (int x = 0; x < c->width; x += 100) {
        FillRect(c, x, floorY, 100, c->height - floorY, HueInk(groundHue, 2 + (x / 100) % 2));
    }
    FillRect(c, 0, floorY, c->width, 3, HueInk(groundHue, 5));
}

// The stage's cut-in backdrop lies behind the portrait of every gauge special and super, over
// the darkened battle: a plain panel, as no one word is right for all of them.
constexpr int STAGE_CUT_IN_BACKDROP = 14;

// Outline the bar slots of a HUD frame so the bars drawn before it stay visible.
void OutlineSlots(Canvas* c, const int (*slots)[4], int count, uint8_t ink) {
    for (int i = 0; i < count; ++i) {
        OutlineRect(c, slots[i][0] - 2, slots[i][1] - 2, slots[i][2] + 4, slots[i][3] + 4, 1, ink);
    }
}

void DrawFrame(int archive, int entry, int hue, Canvas* c) {
    const uint8_t ink = HueInk(hue, 6);
    if (archive == ARCHIVE_PRM && entry == 0) {
        // Life and guard bars, in picture rows (the frame is drawn at row 10).
        static const int kSlots[][4] = {
            {19, 14, 239, 5}, {381, 14, 239, 5}, {180, 32, 74, 4}, {385, 32, 74, 4}};
        OutlineSlots(c, kSlots, 4, ink);
        return;
    }
    if (archive == ARCHIVE_PRM && entry == 12) {
        static const int kSlots[][4] = {{55, 40, 160, 10},
                                        {426, 40, 160, 10}};  // super gauges, frame at row 411
        OutlineSlots(c, kSlots, 2, ink);
        return;
    }
    OutlineRect(c, 0, 0, c->width, c->height, std::max(3, std::min(c->width, c->height) / 60), ink);
}

// Effects are drawn mirrored for a fighter facing left: no text on them.
void DrawEffect(int hue, Canvas* c) {
    const int r = std::min(c->width, c->height) / 2 - 2;
    FillDiamond(c, c->width / 2, c->height / 2, r, HueInk(hue, 5));
    FillEllipse(c, c->width / 2 - r / 2, c->height / 2 - r / 2, r, r, HueInk(hue, 7));
}

// Captions fill their height, but the rows of a menu keep apart: the options' 128 x 32 labels and
// values at twice the font, the pause menu's row labels at three times.
int TextMaxScale(int archive, int entry, const Canvas* c) {
    if (archive == ARCHIVE_OPT && c->height == 32) return 2;
    if (archive == ARCHIVE_PRM && entry >= HUD_PAUSE_LABEL && entry < HUD_PAUSE_LABEL + PAUSE_ROW_COUNT)
        return 3;
    return std::max(1, c->height / 8);
}

// The pictures of every other entry: drawn by what their kind is.
void DrawByKind(int archive, int entry, const ImageEntryInfo& info, int hue, const std::string& label,
                Canvas* c) {
    switch (info.kind) {
        case IMAGE_PICTURE:
            if (archive == ARCHIVE_STG) {
                DrawStage(entry, c);
            } else if (archive == ARCHIVE_PRM) {
                FillRect(c, 0, 0, c->width, c->height, INK_WHITE);  // the bar picture, tinted when drawn
            } else {
                DrawPicture(hue, label, c);
            }
            break;
        case IMAGE_SHAPE:
            if (archive == ARCHIVE_STG && entry == STAGE_CUT_IN_BACKDROP) {
                DrawShape(hue, "", 1, c);
            } else {
                DrawShape(hue, label, std::max(1, c->height / 10), c);
            }
            break;
        case IMAGE_FRAME:
            DrawFrame(archive, entry, hue, c);
            break;
        case IMAGE_TEXT:
            DrawLabelled(c, label, INK_WHITE, INK_DARK, TextMaxScale(archive, entry, c));
            break;
        case IMAGE_LIST_TEXT:
            DrawTextCentred(c, 0, 0, 152, 24, label, 2, INK_WHITE, INK_DARK);
            break;
        case IMAGE_DIGIT:
            DrawLabelled(c, std::to_string(info.number % 10), INK_WHITE, INK_DARK,
                         std::max(1, c->height / 8));
            break;
        case IMAGE_EFFECT:
            DrawEffect(hue, c);
            break;
        case IMAGE_UNUSED:
            FillRect(c, 0, 0, c->width, c->height, INK_GREY);
            break;
        case IMAGE_SPRITE:
        case IMAGE_PORTRAIT:
            break;  // fighters' pictures are drawn by DrawFighterPicture
    }
}

}  // namespace

char StoryLinePanel(int archive, int entry) {
    for (int c = 0; c < STORY_FIGHTERS; ++c) {
        if (archive == ARCHIVE_DMO) {
            for (int kind = STORY_A; kind <= STORY_B; ++kind) {
                const StoryLineRun& run = StoryLineTable[kind][c];
                const int line = entry - run.firstPicture;
                if (line >= 0 && line < StoryRunLines(&run)) return run.speakers[line];
            }
        } else if (archive == ARCHIVE_WIN) {
            const AfterStoryARun& run = AfterStoryATable[c];
            const int picture = entry - run.firstPicture;
            for (int k = 0; k < run.lineCount && picture >= 0; ++k) {
                if (run.lines[k].top == picture) return 'T';
                if (run.lines[k].bottom == picture) return 'B';
            }
        }
    }
    return 0;
}

void HsvToBgr(int hue, int saturation, int value, uint8_t* bgr) {
    hue = ((hue % 360) + 360) % 360;
    const int sector = hue / 60;
    const int f = (hue % 60) * 255 / 60;
    const int p = value * (255 - saturation) / 255;
    const int q = value * (255 - saturation * f / 255) / 255;
    const int t = value * (255 - saturation * (255 - f) / 255) / 255;
    int r = value, g = t, b = p;
    switch (sector) {
        case 1:
            r = q, g = value, b = p;
            break;
        case 2:
            r = p, g = value, b = t;
            break;
        case 3:
            r = p, g = q, b = value;
            break;
        case 4:
            r = t, g = p, b = value;
            break;
        case 5:
            r = value, g = p, b = q;
            break;
        default:
            break;
    }
    bgr[0] = static_cast<uint8_t>(b);
    bgr[1] = static_cast<uint8_t>(g);
    bgr[2] = static_cast<uint8_t>(r);
}

uint32_t StandinHash(uint32_t a, uint32_t b, uint32_t c) {
    uint32_t h = 2166136261u;
    for (uint32_t v : {a, b, c}) {
        h = (h ^ v) * 16777619u;
        h ^= h >> 15;
    }
    return h * 0x2C1B3C6Du ^ (h >> 12);
}

uint8_t HueInk(int hue, int shade) {
    return static_cast<uint8_t>(16 + hue * SHADE_COUNT + shade);
}

void SceneColourTable(uint8_t* table) {
    std::fill(table, table + COLOUR_TABLE_SIZE, 0);
    SetEntry(table, INK_BLACK, 0, 0, 0);
    SetEntry(table, INK_WHITE, 255, 255, 255);
    SetEntry(table, INK_DARK, 48, 48, 48);
    SetEntry(table, INK_LIGHT, 176, 176, 176);
    SetEntry(table, INK_GREY, 96, 96, 96);
    for (int h = 0; h < HUE_COUNT; ++h) {
        for (int s = 0; s < SHADE_COUNT; ++s) {
            HsvToBgr(h * 360 / HUE_COUNT, 220 - s * 15, 40 + s * 30, table + 4 * HueInk(h, s));
        }
    }
    GreyRamp(table, 16 + HUE_COUNT * SHADE_COUNT);
}

void DrawScenePicture(int archive, int entry, const ImageEntryInfo& info, Canvas* c) {
    const int hue = EntryHue(archive, entry);
    const std::string label = info.label;
    CanvasInit(c, info.width, info.height, INK_BLACK);
    if (DrawFighterScenePicture(archive, entry, label, c)) return;
    if (!DrawLaidOutPicture(archive, entry, hue, label, c)) DrawByKind(archive, entry, info, hue, label, c);
}
