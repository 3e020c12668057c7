// The front-end and battle pictures: flat shapes with a readable label, at the sizes drawn.
#include <algorithm>
#include <string>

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

// Pictures wider or taller than the screen are drawn from their top-left corner, so their label
// is centred within the area that shows. A label of several lines ("\n") stacks them.
void DrawLabelled(Canvas* c, const std::string& label, uint8_t ink, uint8_t shadow, int maxScale) {
    const int w = std::min(c->width, 640), h = std::min(c->height, 480);
    const int lines = 1 + static_cast<int>(std::count(label.begin(), label.end(), '\n'));
    size_t start = 0;
    for (int i = 0; i < lines; ++i) {
        const size_t end = std::min(label.find('\n', start), label.size());
        DrawTextCentred(c, 0, h * i / lines, w, h * (i + 1) / lines - h * i / lines,
                        label.substr(start, end - start), maxScale, ink, shadow);
        start = end + 1;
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

// ---- pictures that a scene draws other things over, with room left for them -------------------

// The title: the game's name above the menu, which the scene draws over rows 256 to 471.
constexpr int TITLE_MENU_TOP = 256;

// The gallery's background: its grid of cells (with their shadows) covers rows 64 to 359.
constexpr int GALLERY_GRID_BOTTOM = 360;

// The select screen's cursors: 48 x 40, drawn 20 pixels above the fighter icon (40 x 32) and 20
// pixels to its left (side 1) or right (side 2). An L of the side's colour around the icon's
// upper corner, with the side's label on its top arm, leaves the icon itself clear.
constexpr int CURSOR_ARM = 18;
constexpr int CURSOR_ICON_OFFSET = 20;
constexpr int CURSOR_GAP = 2;
constexpr int SELECT_ICON_WIDTH = 40;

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

void DrawSelectCursor(int side, int hue, const std::string& label, Canvas* c) {
    const uint8_t fill = HueInk(hue, 3);
    const int armX = side == 0 ? CURSOR_ICON_OFFSET - CURSOR_GAP - CURSOR_ARM
                               : SELECT_ICON_WIDTH - CURSOR_ICON_OFFSET + CURSOR_GAP;
    FillRect(c, 0, 0, c->width, CURSOR_ARM, fill);
    FillRect(c, armX, 0, CURSOR_ARM, c->height, fill);
    OutlineRect(c, 0, 0, c->width, CURSOR_ARM, 1, HueInk(hue, 6));
    const int labelX = side == 0 ? 0 : c->width - 2 * CURSOR_ARM;
    DrawTextCentred(c, labelX, 0, 2 * CURSOR_ARM, CURSOR_ARM, label, 2, INK_WHITE, INK_DARK);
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
                DrawFighterCard(0, 0, c->width, c->height, inks, c);
                DrawFighterBust(slot, 0, 0, PORTRAIT_SHOWN_WIDTH, PORTRAIT_SHOWN_HEIGHT, inks, c);
                break;
            case SHOWS_ICON:
                DrawFighterCard(0, 0, c->width, c->height, inks, c);
                DrawFighterBust(slot, 0, 0, c->width, c->height, inks, c);
                DrawTextCentred(c, 1, c->height - 10, c->width - 2, 9, label, 1, INK_WHITE, INK_BLACK);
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

// A stage: sky bands, a skyline, the ground from the floor line down, and distance marks every
// hundred pixels so camera motion shows.
void DrawStage(int hue, const std::string& label, Canvas* c) {
    const int floorY = 760;
    for (int b = 0; b < 8; ++b) {
        const int y0 = floorY * b / 8, y1 = floorY * (b + 1) / 8;
        FillRect(c, 0, y0, c->width, y1 - y0, HueInk(hue, 7 - b / 2));
    }
    for (int x = 0; x < c->width; x += 80) {
        const int h = 60 + static_cast<int>(StandinHash(hue, x) % 200);
        FillRect(c, x + 4, floorY - h, 72, h, HueInk(hue, 1));
    }
    const int groundHue = (hue + HUE_COUNT / 2) % HUE_COUNT;
    FillRect(c, 0, floorY, c->width, c->height - floorY, HueInk(groundHue, 2));
    for (int x = 0; x < c->width; x += 100) {
        FillRect(c, x, floorY, 2, 16, HueInk(groundHue, 6));
        DrawText(c, x + 4, floorY + 20, std::to_string(x), 2, HueInk(groundHue, 6));
    }
    for (int x = 100; x < c->width; x += 500) DrawText(c, x, 120, label, 8, INK_WHITE);
}

// The stage's super backdrop lies behind both fighters and the cut-in: its label stays small.
constexpr int STAGE_SUPER_BACKDROP = 14;

void DrawShape(int hue, const std::string& label, int labelScale, Canvas* c) {
    const int m = std::max(2, std::min(c->width, c->height) / 12);
    FillRect(c, m, m, c->width - 2 * m, c->height - 2 * m, HueInk(hue, 3));
    OutlineRect(c, m, m, c->width - 2 * m, c->height - 2 * m, std::max(1, m / 3), HueInk(hue, 6));
    DrawTextCentred(c, m, m, c->width - 2 * m, c->height - 2 * m, label, labelScale, INK_WHITE, INK_DARK);
}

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

// The pictures of every other entry: drawn by what their kind is.
void DrawByKind(int archive, int entry, const ImageEntryInfo& info, int hue, const std::string& label,
                Canvas* c) {
    switch (info.kind) {
        case IMAGE_PICTURE:
            if (archive == ARCHIVE_STG) {
                DrawStage(hue, label, c);
            } else if (archive == ARCHIVE_PRM) {
                FillRect(c, 0, 0, c->width, c->height, INK_WHITE);  // the bar picture, tinted when drawn
            } else {
                DrawPicture(hue, label, c);
            }
            break;
        case IMAGE_SHAPE:
            DrawShape(
                hue, label,
                archive == ARCHIVE_STG && entry == STAGE_SUPER_BACKDROP ? 3 : std::max(1, c->height / 10), c);
            break;
        case IMAGE_FRAME:
            DrawFrame(archive, entry, hue, c);
            break;
        case IMAGE_TEXT:
            DrawLabelled(c, label, INK_WHITE, INK_DARK, std::max(1, c->height / 8));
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
    // Every larger picture also names its archive entry in a corner.
    const bool tagged = info.kind == IMAGE_PICTURE || info.kind == IMAGE_SHAPE ||
                        (info.kind == IMAGE_TEXT && info.height >= 64);
    if (tagged && c->width >= 64 && c->height >= 24) {
        const std::string tag = std::string(GetArchiveInfo(archive)->code) + " " + std::to_string(entry);
        const int scale = c->height >= 256 ? 2 : 1;
        DrawText(c, 6 * scale, c->height - 10 * scale, tag, scale, INK_LIGHT);
    }
}
