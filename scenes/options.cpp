// The options scene: a menu of game settings, key configuration and exit.
#include "scenes/options.h"

#include "app/game_state.h"
#include "app/wrappers.h"
#include "assets/asset_table.h"
#include "platform/platform.h"
#include "scenes/menu_scene.h"
#include "scenes/scenes.h"

// Holds the image and sound handles and the three page cursors; the load step resets all the
// cursors, and entering a page from the menu resets that page's cursor.
OptionsSceneData g_options;

namespace {

// Indices into g_options.images; a row or value is added to each base. Menu items are 1 to 3,
// settings labels 4 to 9, key labels 10 to 22, CPU levels 27 to 29, rounds 30 to 32, voice switch
// values 33 and 34, announcer sets 0 to 11 at 36 to 47, pads at 48 to 51, the keyboard at 52, and
// buttons 0 to 9 at 53 to 62.
constexpr int IMAGE_BACKGROUND = 0;
constexpr int IMAGE_MENU_ITEM_0 = 1;
constexpr int IMAGE_SETTINGS_LABEL_0 = 4;
constexpr int IMAGE_KEY_LABEL_0 = 10;
constexpr int IMAGE_CPU_LEVEL_0 = 27;
constexpr int IMAGE_ROUNDS_0 = 30;
constexpr int IMAGE_OFF = 33;
constexpr int IMAGE_HIDDEN_ANNOUNCER = 35;
constexpr int IMAGE_ANNOUNCER_0 = 36;
constexpr int IMAGE_JOYPAD_1 = 48;
constexpr int IMAGE_KEYBOARD = 52;
constexpr int IMAGE_PAD_BIT_0 = 53;

constexpr int ROW_ANNOUNCER = 4;
constexpr int ROW_SETTINGS_EXIT = 5;
constexpr uint8_t ANNOUNCER_ALWAYS_LAST = 10;         // set 11 waits for yol
constexpr int HIDDEN_ANNOUNCER_FIGHTER = ROSTER_FID;  // set 10's name shows once fid is unlocked
constexpr int LAST_ANNOUNCER_FIGHTER = ROSTER_YOL;

constexpr int KEY_ROWS_PER_SIDE = 6;
// Key rows are numbered side * 6 + item: item 0 is the side's device and items 1 to 5 are the keys
// listed here, so row 8 is side 1's KEY_B. The -1 in slot 0 is never used as a key, since item 0
// always takes the device path.
constexpr int KEYS_OF_ROW[KEY_ROWS_PER_SIDE] = {-1, KEY_A, KEY_B, KEY_C, KEY_D, KEY_START};
constexpr int32_t DEVICE_ORDER[] = {PAD_DEVICE_1, PAD_DEVICE_2, PAD_DEVICE_3, PAD_DEVICE_4,
                                    PAD_DEVICE_KEYBOARD};
constexpr uint32_t BUTTON_BITS = 0x3FF0;  // buttons 0 to 9: 0x10 to 0x2000
constexpr uint32_t LOWEST_BUTTON = 0x10;
constexpr uint32_t HIGHEST_BUTTON = 0x2000;
constexpr uint32_t KEYBOARD_QUIT_BIT = 0x1000;  // Escape, the keyboard's button 8

// True for exactly one bit inside BUTTON_BITS. bits & (bits - 1) clears the lowest set bit, so it
// is zero only for a power of two. 0x40 passes; 0x30 leaves 0x20 and fails; 0x8 fails the mask
// test.
bool IsOneButton(uint32_t bits) {
    return (bits & BUTTON_BITS) == bits && bits != 0 && (bits & (bits - 1)) == 0;
}

// The settings row's value and its largest value.
uint8_t* SettingsValue(GameState* game, int row, uint8_t* max) {
    SettingsBlock& s = game->settings;
    switch (row) {
        case 0:
            *max = 2;
            return &s.cpuLevel;
        case 1:
            *max = 2;
            return &s.roundsToWinMinusOne;
        case 2:
            *max = 1;
            return &s.battleVoices;
        case 3:
            *max = 1;
            return &s.storyVoices;
        // Announcer sets run 0 to 10, or 0 to 11 once the last announcer fighter's character flag
        // is 1.
        case ROW_ANNOUNCER:
            *max = game->unlock.characterAvailable[LAST_ANNOUNCER_FIGHTER] == 1 ? ANNOUNCER_ALWAYS_LAST + 1
                                                                                : ANNOUNCER_ALWAYS_LAST;
            return &s.announcerSet;
        // Row 5 is the exit row and returns null with max left unset, so callers test the pointer
        // before they read max.
        default:
            return nullptr;
    }
}

// The value picture of a settings row; -1 draws nothing (a value outside its range).
int SettingsValueImage(const GameState* game, int row) {
    const SettingsBlock& s = game->settings;
    switch (row) {
        case 0:
            return s.cpuLevel <= 2 ? IMAGE_CPU_LEVEL_0 + s.cpuLevel : -1;
        case 1:
            return s.roundsToWinMinusOne <= 2 ? IMAGE_ROUNDS_0 + s.roundsToWinMinusOne : -1;
        case 2:
            return s.battleVoices <= 1 ? IMAGE_OFF + s.battleVoices : -1;
        case 3:
            return s.storyVoices <= 1 ? IMAGE_OFF + s.storyVoices : -1;
        case ROW_ANNOUNCER:
            // Set 10 shows the hidden-announcer picture until fid's character flag is 1, and its
            // own picture 46 after that.
            if (s.announcerSet == ANNOUNCER_ALWAYS_LAST &&
                game->unlock.characterAvailable[HIDDEN_ANNOUNCER_FIGHTER] != 1) {
                return IMAGE_HIDDEN_ANNOUNCER;
            }
            return s.announcerSet <= ANNOUNCER_ALWAYS_LAST + 1 ? IMAGE_ANNOUNCER_0 + s.announcerSet : -1;
        default:
            return -1;
    }
}

int DeviceImage(int32_t device) {
    // Pad devices are treated as a contiguous range, so pads 1 to 4 map to images 48 to 51; any
    // device other than those and the keyboard draws nothing.
    if (device >= PAD_DEVICE_1 && device <= PAD_DEVICE_4) return IMAGE_JOYPAD_1 + device - PAD_DEVICE_1;
    return device == PAD_DEVICE_KEYBOARD ? IMAGE_KEYBOARD : -1;
}

int MaskImage(uint32_t mask) {
    // The one-button test guarantees that the loop below ends at a bit from 0 to 9: 0x40 is 0x10
    // << 2, which gives image 55.
    if (!IsOneButton(mask)) return -1;
    int bit = 0;
    while ((LOWEST_BUTTON << bit) != mask) ++bit;
    return IMAGE_PAD_BIT_0 + bit;
}

int KeyRowValueImage(const GameState* game, int row) {
    // Callers keep the exit row 12 out, since 12 / 6 would name a third side.
    const PadConfig& pad = game->settings.pads[row / KEY_ROWS_PER_SIDE];
    const int item = row % KEY_ROWS_PER_SIDE;
    return item == 0 ? DeviceImage(pad.device) : MaskImage(pad.keyMask[KEYS_OF_ROW[item]]);
}

void DrawPageRow(int row, int labelImage, int valueImage, bool underCursor) {
    // Rows are 32 pixels high from y 32, so row 5 covers y 192 to 223.
    const int y1 = 32 + 32 * row, y2 = y1 + 31;
    SetRowBright(underCursor);
    DrawRect(g_options.images[labelImage], 64, y1, 191, y2);
    // A value image of -1 leaves the value column empty, as for the exit rows and for out-of-range
    // values.
    if (valueImage >= 0) DrawRect(g_options.images[valueImage], 352, y1, 479, y2);
    ResetBright();
}

void DrawPageBackground() {
    DrawFullScreen(g_options.images[IMAGE_BACKGROUND]);
    DrawDimBox(0, 0, 639, 479);
}

void PlayOptionsSound(int sound) {
    PlaySoundEffect(g_options.sounds[sound]);
}

// Up or down on either side moves the cursor, wrapping; true when it moved.
bool MoveCursor(const GameState* game, uint8_t* cursor, int rows) {
    // Up wins over down when both are pressed; because of the wrap, up on row 0 goes to the last
    // row.
    int delta = 0;
    if (EitherPressed(game, KEY_UP)) {
        delta = -1;
    } else if (EitherPressed(game, KEY_DOWN)) {
        delta = 1;
    }
    if (delta == 0) return false;
    PlayOptionsSound(MENU_SOUND_CURSOR);
    *cursor = static_cast<uint8_t>(WrapAround(*cursor, delta, rows));
    return true;
}

void ChangeValue(GameState* game, int row) {
    uint8_t max = 0;
    uint8_t* value = SettingsValue(game, row, &max);
    if (value == nullptr) return;
    if (EitherPressed(game, KEY_LEFT)) {
        // Stepping down clamps to max, so a value left above its range, such as announcer set 11
        // after max falls to 10, drops straight into range. Right never moves a value already at
        // or above max.
        if (*value > 0) {
            *value = static_cast<uint8_t>(*value - 1 < max ? *value - 1 : max);
            PlayOptionsSound(MENU_SOUND_CURSOR);
        }
    } else if (EitherPressed(game, KEY_RIGHT)) {
        if (*value < max) {
            *value += 1;
            PlayOptionsSound(MENU_SOUND_CURSOR);
        }
    }
}

// The buttons held on a device. Escape held ends the game (in this frame or the next, which
// still runs to its end), so the page never takes it: leaving must not rebind a key to it.
uint32_t HeldButtons(int32_t device) {
    // Only buttons 0 to 9 count; the keyboard's Escape bit is dropped while the Escape key itself
    // is down.
    uint32_t held = static_cast<uint32_t>(GetJoypadInputState(device)) & BUTTON_BITS;
    if (device == PAD_DEVICE_KEYBOARD && CheckHitKey(DIK_ESCAPE) == 1) held &= ~KEYBOARD_QUIT_BIT;
    return held;
}

// A held button on another device makes that device the side's own.
void ChooseDevice(GameState* game, int side) {
    PadConfig& pad = game->settings.pads[side];
    // Devices are tried in DEVICE_ORDER, so pads win over the keyboard and a lower pad wins over a
    // higher one. The side's current device is skipped, so its own buttons never change it.
    // Because this runs every frame on the row, any button held on another device switches the
    // side at once.
    for (int32_t device : DEVICE_ORDER) {
        if (device == pad.device) continue;
        if (HeldButtons(device) != 0) {
            pad.device = device;
            PlayOptionsSound(MENU_SOUND_CURSOR);
            return;
        }
    }
}

// Holding the key's own button, left and right step it; holding one other button takes it.
void ChooseButton(GameState* game, int side, int key) {
    PadConfig& pad = game->settings.pads[side];
    uint32_t& mask = pad.keyMask[key];
    const uint32_t held = HeldButtons(pad.device);
    const PlayerSlot& player = game->players[side];
    // Left and right step the binding only while exactly the bound button is held, and they come
    // from the side's slot pressed flags, not from this device's held bits. A step shifts one bit
    // and stops at button 0 (0x10) and button 9 (0x2000): 0x20 with left becomes 0x10.
    if (held == mask) {
        if (!IsOneButton(mask)) return;
        if (player.pressed[KEY_LEFT] == 1) {
            if (mask > LOWEST_BUTTON) {
                mask >>= 1;
                PlayOptionsSound(MENU_SOUND_CURSOR);
            }
        } else if (player.pressed[KEY_RIGHT] == 1) {
            if (mask < HIGHEST_BUTTON) {
                mask <<= 1;
                PlayOptionsSound(MENU_SOUND_CURSOR);
            }
        }
    } else if (IsOneButton(held)) {
        mask = held;
        PlayOptionsSound(MENU_SOUND_CURSOR);
    }
}

void LoadOptions(GameState* game) {
    LoadWholeImageArchive(ARCHIVE_OPT, g_options.images, OPTIONS_IMAGE_COUNT);
    LoadWholeSoundArchive(ARCHIVE_OPT, g_options.sounds, OPTIONS_SOUND_COUNT);
    // Every entry to the scene starts all three pages at their first row.
    g_options.menuCursor = 0;
    g_options.settingsCursor = 0;
    g_options.keyCursor = 0;
    game->fadeLevel = FADE_LEVEL_BLACK;
    game->subCounter = 0;
    PlayMusicTrack(MUSIC_TITLE);
    GoToStep(game, OPTIONS_FADE_IN);
}

}  // namespace

uint8_t OptionsMenuInput(GameState* game) {
    // The cursor moves before the confirm test, so confirm acts on the row reached in the same
    // frame; the returned row number doubles as an OptionsMenuItem.
    MoveCursor(game, &g_options.menuCursor, OPTIONS_MENU_ROWS);
    if (ConfirmPressed(game)) {
        PlayOptionsSound(MENU_SOUND_DECIDE);
        return g_options.menuCursor;
    }
    return OPTIONS_STAY;
}

uint8_t GameSettingsInput(GameState* game) {
    // Cancel is tested before anything else, so it leaves from any row and the rest of this
    // frame's input is dropped.
    if (CancelPressed(game)) {
        PlayOptionsSound(MENU_SOUND_CANCEL);
        return 0;
    }
    MoveCursor(game, &g_options.settingsCursor, OPTIONS_SETTINGS_ROWS);
    const int row = g_options.settingsCursor;
    ChangeValue(game, row);
    // Left and right have already acted on the new row; only the exit row listens to confirm.
    if (row == ROW_SETTINGS_EXIT && ConfirmPressed(game)) {
        PlayOptionsSound(MENU_SOUND_DECIDE);
        return 0;
    }
    return OPTIONS_STAY;
}

// The rows act on the row the cursor has just moved to, in the same frame.
uint8_t KeyConfigInput(GameState* game) {
    // Cancel leaves only when the cursor already sits on the exit row; elsewhere, a B or D press
    // goes on to the cursor move and the row's own handling.
    if (g_options.keyCursor == OPTIONS_KEY_EXIT_ROW && CancelPressed(game)) {
        PlayOptionsSound(MENU_SOUND_CANCEL);
        return 0;
    }
    MoveCursor(game, &g_options.keyCursor, OPTIONS_KEY_ROWS);
    const int row = g_options.keyCursor;
    if (row == OPTIONS_KEY_EXIT_ROW) {
        if (ConfirmPressed(game)) {
            PlayOptionsSound(MENU_SOUND_DECIDE);
            return 0;
        }
        return OPTIONS_STAY;
    }
    const int side = row / KEY_ROWS_PER_SIDE;
    const int item = row % KEY_ROWS_PER_SIDE;
    if (item == 0) {
        ChooseDevice(game, side);
    } else {
        ChooseButton(game, side, KEYS_OF_ROW[item]);
    }
    return OPTIONS_STAY;
}

void DrawOptionsMenu(const GameState*) {
    DrawPageBackground();
    for (int i = 0; i < OPTIONS_MENU_ROWS; ++i) {
        SetRowBright(g_options.menuCursor == i);
        DrawRect(g_options.images[IMAGE_MENU_ITEM_0 + i], 64, 32 + 64 * i, 575, 95 + 64 * i);
        ResetBright();
    }
}

void DrawGameSettings(const GameState* game) {
    DrawPageBackground();
    for (int row = 0; row < OPTIONS_SETTINGS_ROWS; ++row) {
        DrawPageRow(row, IMAGE_SETTINGS_LABEL_0 + row, SettingsValueImage(game, row),
                    g_options.settingsCursor == row);
    }
}

void DrawKeyConfig(const GameState* game) {
    DrawPageBackground();
    for (int row = 0; row < OPTIONS_KEY_ROWS; ++row) {
        const int value = row == OPTIONS_KEY_EXIT_ROW ? -1 : KeyRowValueImage(game, row);
        DrawPageRow(row, IMAGE_KEY_LABEL_0 + row, value, g_options.keyCursor == row);
    }
}

// Each page takes input before it is drawn, so the frame shows the cursor and values that the
// input has just changed.
void OptionsScene(GameState* game) {
    switch (game->subState) {
        case OPTIONS_LOAD:
            LoadOptions(game);
            break;
        case OPTIONS_FADE_IN:
            DrawOptionsMenu(game);
            if (FadeInStep(game)) GoToStep(game, OPTIONS_MENU);
            break;
        case OPTIONS_MENU: {
            const uint8_t chosen = OptionsMenuInput(game);
            DrawOptionsMenu(game);
            if (chosen == OPTIONS_ITEM_SETTINGS) {
                g_options.settingsCursor = 0;
                GoToStep(game, OPTIONS_SETTINGS);
            } else if (chosen == OPTIONS_ITEM_KEYS) {
                g_options.keyCursor = 0;
                GoToStep(game, OPTIONS_KEYS);
            } else if (chosen == OPTIONS_ITEM_EXIT) {
                GoToStep(game, OPTIONS_FADE_OUT);
            }
            break;
        }
        case OPTIONS_SETTINGS: {
            const uint8_t result = GameSettingsInput(game);
            DrawGameSettings(game);
            if (result != OPTIONS_STAY) GoToStep(game, OPTIONS_MENU);
            break;
        }
        case OPTIONS_KEYS: {
            const uint8_t result = KeyConfigInput(game);
            DrawKeyConfig(game);
            if (result != OPTIONS_STAY) GoToStep(game, OPTIONS_MENU);
            break;
        }
        case OPTIONS_FADE_OUT:
            DrawOptionsMenu(game);
            if (FadeOutStep(game)) ChangeScene(game, SCENE_TITLE, 1);
            break;
        default:
            FatalCheck(1);
            break;
    }
}
