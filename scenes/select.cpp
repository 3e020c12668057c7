// Character select.
#include "scenes/select.h"

#include "app/random.h"
#include "battle/roster.h"
#include "scenes/scene_draw.h"
#include "scenes/scenes.h"

// The one instance SelectScene works on across frames.
SelectSceneData g_selectScene;

// Icon spots on the grid, drawn 200 pixels to the right; slots 12 and 13 share the spots of slots
// 0 and 8.
const SelectIconPosition SelectIconPositions[ROSTER_SIZE] = {
    {57, 88},   {142, 88}, {87, 123},  {124, 123}, {60, 133},  {144, 133}, {84, 169},
    {124, 169}, {83, 208}, {123, 208}, {85, 259},  {122, 259}, {57, 88},   {83, 208},
};

// The table is indexed by direction, then by current slot. No entry is 12 or 13, so moving never
// lands on those slots, and their columns copy those of 0 and 8. From slot 0, down gives 4 and up
// gives 10.
const uint8_t SelectNeighbourTable[4][ROSTER_SIZE] = {
    {10, 11, 0, 1, 0, 1, 2, 3, 6, 7, 8, 9, 10, 6},  // up
    {4, 5, 6, 7, 6, 7, 8, 9, 10, 11, 0, 1, 4, 10},  // down
    {1, 0, 4, 2, 5, 3, 7, 6, 9, 8, 11, 10, 1, 9},   // left
    {1, 0, 3, 5, 2, 4, 7, 6, 9, 8, 11, 10, 1, 9},   // right
};

namespace {

constexpr int IMAGE_CURSOR_SIDE1 = 0;
constexpr int IMAGE_CURSOR_SIDE2 = 1;
constexpr int IMAGE_PULSE = 2;
constexpr int IMAGE_FRAME = 3;
constexpr int IMAGE_GRID = 4;
constexpr int IMAGE_PORTRAIT = 17;
constexpr int IMAGE_ICON = 29;
constexpr int IMAGE_NAME_PLATE = 41;

constexpr int SOUND_CURSOR = 0;
constexpr int SOUND_DECIDE = 1;
constexpr int SOUND_UNDO = 2;
constexpr int SOUND_NAME_CALL = 3;
constexpr int SOUND_SELECT_VOICE = 15;
// Each fighter has twelve name-call entries, one per announcer set, at entry 3 + 12c + set;
// fighter 2 under set 5 is entry 32.
constexpr int ENTRY_NAME_CALL = 3;
// 147 is 3 + 12 × 12, the entry after twelve fighters' name calls; each fighter then has two
// select voices.
constexpr int ENTRY_SELECT_VOICE = 147;
constexpr int ANNOUNCER_SETS = 12;
constexpr uint8_t ANNOUNCER_DEFAULT = 10;

constexpr int NAME_CALL_FRAME = 1;
constexpr int SELECT_VOICE_FRAME = 30;
constexpr int PULSE_SPEED = 4;
constexpr int ICON_X_OFFSET = 200;

bool SidePicks(const SelectSceneData* select, int side) {
    // SELECT_NO_INPUT marks a side that no player picks, such as side 2 in story mode.
    return select->sides[side].inputSlot != SELECT_NO_INPUT;
}

// The side's slot can be shown with its portrait and lit icon.
bool SideOnAvailable(const GameState* game, const SelectSceneData* select, int side) {
    const int32_t c = game->players[side].character;
    // character is also the cursor, which can rest on a locked slot; only an in-range, open slot
    // shows its portrait and lit icon.
    return SidePicks(select, side) && c >= 0 && c < ROSTER_SIZE && select->available[c] == 1;
}

void LoadSelectSounds(const GameState* game, SelectSceneData* select) {
    uint8_t set = game->settings.announcerSet;
    // An out-of-range setting is reported and falls back to set 10.
    if (set >= ANNOUNCER_SETS) {
        FatalCheck(1);
        set = ANNOUNCER_DEFAULT;
    }
    // Every handle starts at -1, so entries not loaded below stay -1; the first three sounds load
    // from archive entries 0 to 2.
    for (int i = 0; i < SELECT_SOUND_COUNT; ++i) select->sounds[i] = -1;
    for (int i = 0; i < SOUND_NAME_CALL; ++i) select->sounds[i] = LoadArchiveSound(ARCHIVE_SEL, i);
    for (int c = 0; c < SELECT_PICKABLE_SLOTS; ++c) {
        select->sounds[SOUND_NAME_CALL + c] =
            LoadArchiveSound(ARCHIVE_SEL, ENTRY_NAME_CALL + ANNOUNCER_SETS * c + set);
        for (int v = 0; v < 2; ++v) {
            select->sounds[SOUND_SELECT_VOICE + 2 * c + v] =
                LoadArchiveSound(ARCHIVE_SEL, ENTRY_SELECT_VOICE + 2 * c + v);
        }
    }
}

void SetSideInputs(int32_t mode, SelectSceneData* select) {
    // Story lets only player 1 pick. Arcade and training let player 1 pick both sides, and versus
    // and replay give each player one side. Any other mode keeps the old values.
    switch (mode) {
        case MODE_STORY:
            select->sides[0].inputSlot = 0;
            select->sides[1].inputSlot = SELECT_NO_INPUT;
            break;
        case MODE_ARCADE:
        case MODE_TRAINING:
            select->sides[0].inputSlot = 0;
            select->sides[1].inputSlot = 0;
            break;
        case MODE_VERSUS:
        case MODE_REPLAY:
            select->sides[0].inputSlot = 0;
            select->sides[1].inputSlot = 1;
            break;
        default:
            break;
    }
}

void DrawSelectScreen(const GameState* game, SelectSceneData* select) {
    // The pulse bounces between 0 and 255. At alpha 252 going up, the sum 256 clamps to 255 and
    // the step turns to -1, so the next frame gives 251. Every call advances it, the fades
    // included.
    const int v = select->pulseAlpha + PULSE_SPEED * select->pulseStep;
    if (v < 0) {
        select->pulseAlpha = 0;
        select->pulseStep = 1;
    } else if (v > 255) {
        select->pulseAlpha = 255;
        select->pulseStep = -1;
    } else {
        select->pulseAlpha = static_cast<uint8_t>(v);
    }
    SetBlend(1, select->pulseAlpha);
    DrawGraph(0, 0, select->images[IMAGE_PULSE], 0);
    SetBlend(0, ALPHA_NONE);
    DrawGraph(0, 0, select->images[IMAGE_FRAME], 1);

    if (SideOnAvailable(game, select, 1)) {
        const int32_t c = game->players[1].character;
        // Side 2's portrait is mirrored by giving its corners right to left, and it is drawn first
        // so side 1's portrait covers it where they overlap.
        DrawImageQuad(639, 0, 128, 0, 128, 511, 639, 511, select->images[IMAGE_PORTRAIT + c], 1);
        DrawGraph(384, 416, select->images[IMAGE_NAME_PLATE + c], 1);
    }
    if (SideOnAvailable(game, select, 0)) {
        const int32_t c = game->players[0].character;
        DrawRect(select->images[IMAGE_PORTRAIT + c], 0, 0, 511, 511);
        DrawGraph(0, 416, select->images[IMAGE_NAME_PLATE + c], 1);
    }
    DrawGraph(200, 0, select->images[IMAGE_GRID], 1);

    // Open icons are drawn at half brightness, then each side's slot is redrawn at full
    // brightness. Side 2 goes first, so side 1's icon is on top when both sides share a slot.
    SetBright(128, 128, 128);
    for (int c = 0; c < ROSTER_SIZE; ++c) {
        if (select->available[c] != 1) continue;
        DrawGraph(SelectIconPositions[c].x + ICON_X_OFFSET, SelectIconPositions[c].y,
                  select->images[IMAGE_ICON + c], 1);
    }
    SetBright(255, 255, 255);
    for (int side = 1; side >= 0; --side) {
        if (!SideOnAvailable(game, select, side)) continue;
        const int32_t c = game->players[side].character;
        DrawGraph(SelectIconPositions[c].x + ICON_X_OFFSET, SelectIconPositions[c].y,
                  select->images[IMAGE_ICON + c], 1);
    }
    // The cursors show on any slot, a locked one too.
    const int cursorOffsets[2] = {180, 220};
    // Each cursor sits 20 pixels above its icon, side 1's cursor 20 pixels to the left and side
    // 2's 20 pixels to the right.
    const int cursorImages[2] = {IMAGE_CURSOR_SIDE1, IMAGE_CURSOR_SIDE2};
    for (int side = 1; side >= 0; --side) {
        const int32_t c = game->players[side].character;
        if (!SidePicks(select, side) || c < 0 || c >= ROSTER_SIZE) continue;
        DrawGraph(SelectIconPositions[c].x + cursorOffsets[side], SelectIconPositions[c].y - 20,
                  select->images[cursorImages[side]], 1);
    }
}

// Holding exactly two of the four buttons A to D.
bool HoldsExactly(const PlayerSlot* keys, int first, int second) {
    // Each of A to D must be held exactly when it is one of the pair; holding A, B and C fails at
    // B.
    for (int key = KEY_A; key <= KEY_D; ++key) {
        const bool wanted = key == first || key == second;
        if ((keys->held[key] != 0) != wanted) return false;
    }
    return true;
}

void SelectUndecidedInput(GameState* game, SelectSceneData* select, int side, const PlayerSlot* keys) {
    PlayerSlot* own = &game->players[side];
    const PlayerSlot* other = &game->players[1 - side];
    SelectSideState* state = &select->sides[side];
    static constexpr int kMoves[4][2] = {
        {KEY_UP, SELECT_UP}, {KEY_LEFT, SELECT_LEFT}, {KEY_DOWN, SELECT_DOWN}, {KEY_RIGHT, SELECT_RIGHT}};
    // The first pressed direction, checked in the order up, left, down, right, moves the cursor.
    // The return keeps a move and a decision off the same frame.
    for (const auto& move : kMoves) {
        if (keys->pressed[move[0]] == 0) continue;
        own->character = SelectNeighbourTable[move[1]][CheckedRosterSlot(own->character)];
        PlaySoundEffect(select->sounds[SOUND_CURSOR]);
        return;
    }
    for (int button = KEY_A; button <= KEY_D; ++button) {
        if (keys->pressed[button] == 0) continue;
        const int32_t c = own->character;
        // A button pressed on a locked or out-of-range slot does nothing.
        if (c < 0 || c >= ROSTER_SIZE || select->available[c] != 1) return;
        own->colour = static_cast<uint8_t>(button - KEY_A);
        state->decided = 1;
        PlaySoundEffect(select->sounds[SOUND_DECIDE]);
        // If the other side already has this fighter and colour, the colour steps on modulo 3, so
        // 2 becomes 0 and 3 becomes 1.
        if (other->character == own->character && other->colour == own->colour) {
            own->colour = static_cast<uint8_t>((own->colour + 1) % 3);
        }
        return;
    }
}

void SelectDecidedInput(GameState* game, SelectSceneData* select, int side, const PlayerSlot* keys) {
    PlayerSlot* own = &game->players[side];
    SelectSideState* state = &select->sides[side];
    if (keys->pressed[KEY_START] != 0) {
        // Start undoes the pick and zeroes the counter, so the name call plays again on the next
        // decision.
        own->colour = COLOUR_NONE;
        state->decided = 0;
        state->framesSinceDecided = 0;
        PlaySoundEffect(select->sounds[SOUND_UNDO]);
        return;
    }
    // With title item 7 unlocked, holding exactly A+C or B+D inside the window gives colour 4 or
    // 5. The check runs every frame, so the last pair held wins.
    if (game->unlock.titleItem[7] == 1 && state->framesSinceDecided < SELECT_HIDDEN_COLOUR_FRAMES) {
        if (HoldsExactly(keys, KEY_A, KEY_C)) {
            own->colour = 4;
        } else if (HoldsExactly(keys, KEY_B, KEY_D)) {
            own->colour = 5;
        }
    }
}

void PlayDecisionSounds(const GameState* game, SelectSceneData* select, int side) {
    SelectSideState* state = &select->sides[side];
    // The counter rises by one per frame while decided and stops at SELECT_HOLD_FRAMES. Input runs
    // first, so the deciding frame itself moves it from 0 to 1 and plays the name call.
    if (state->decided == 1 && state->framesSinceDecided < SELECT_HOLD_FRAMES) state->framesSinceDecided += 1;
    const int32_t c = game->players[side].character;
    // Only a pickable slot is ever decided; the check keeps the sound index inside the table.
    const bool inTable = c >= 0 && c < SELECT_PICKABLE_SLOTS;
    if (state->framesSinceDecided == NAME_CALL_FRAME && inTable) {
        PlaySoundEffect(select->sounds[SOUND_NAME_CALL + c]);
    } else if (state->framesSinceDecided == SELECT_VOICE_FRAME && inTable) {
        // At frame 30 one of the fighter's two voices is picked at random: index 15 + 2c, or the
        // one after it.
        PlaySoundEffect(select->sounds[SOUND_SELECT_VOICE + 2 * c + GameRandom() % 2]);
    }
}

bool SideDone(const SelectSceneData* select, int side) {
    const SelectSideState* state = &select->sides[side];
    // A side that nobody picks counts as done at once.
    return !SidePicks(select, side) ||
           (state->decided == 1 && state->framesSinceDecided >= SELECT_HOLD_FRAMES);
}

void SwapEntries(int32_t* order, int a, int b) {
    const int32_t kept = order[a];
    order[a] = order[b];
    order[b] = kept;
}

}  // namespace

bool SelectSlotPickable(const GameState* game, int32_t character) {
    return FighterPickable(character) && game->unlock.characterAvailable[character] == 1;
}

void SelectLoad(GameState* game, SelectSceneData* select) {
    LoadWholeImageArchive(ARCHIVE_SEL, select->images, SELECT_IMAGE_COUNT);
    LoadSelectSounds(game, select);
    for (int c = 0; c < ROSTER_SIZE; ++c) select->available[c] = SelectSlotPickable(game, c) ? 1 : 0;
    SetSideInputs(game->gameMode, select);
    for (int side = 0; side < 2; ++side) {
        select->sides[side].decided = 0;
        select->sides[side].framesSinceDecided = 0;
        game->players[side].colour = COLOUR_NONE;
        // The previous fighter is kept as the cursor's start; an out-of-range one is reported and
        // becomes 0.
        game->players[side].character = CheckedRosterSlot(game->players[side].character);
    }
    select->pulseAlpha = 0;
    select->pulseStep = 1;
    // subState is set directly because GoToStep would zero subCounter, which SelectDraw counts
    // down from 25 as the fade level.
    game->subCounter = FADE_LEVEL_BLACK;
    game->subState = SELECT_FADE_IN;
    PlayMusicTrack(MUSIC_SELECT);
}

void SelectDraw(GameState* game, SelectSceneData* select, int direction) {
    // The fade in counts from 25 down to 0, and the fade out counts from 0 up to 25. Either end
    // moves on to the step numbered one higher.
    game->subCounter += direction;
    game->fadeLevel = game->subCounter;
    DrawSelectScreen(game, select);
    if (game->subCounter <= 0 || game->subCounter >= FADE_LEVEL_BLACK) game->subState += 1;
}

void SelectSideInput(GameState* game, SelectSceneData* select, int side, const PlayerSlot* keys) {
    if (select->sides[side].decided == 0) {
        SelectUndecidedInput(game, select, side, keys);
    } else {
        SelectDecidedInput(game, select, side, keys);
    }
}

void SelectInput(GameState* game, SelectSceneData* select) {
    const SelectSideState& side1 = select->sides[0];
    const SelectSideState& side2 = select->sides[1];
    // A player who picks both sides picks side 2 from the tenth frame after side 1's decision.
    if (SidePicks(select, 1) &&
        (side2.inputSlot != side1.inputSlot ||
         (side1.decided == 1 && side1.framesSinceDecided > SELECT_SECOND_PICK_DELAY))) {
        // In arcade and training both sides read player 1's keys here.
        SelectSideInput(game, select, 1, &game->players[side2.inputSlot & 1]);
    }
    if (SidePicks(select, 0)) SelectSideInput(game, select, 0, &game->players[side1.inputSlot & 1]);
    DrawSelectScreen(game, select);
    PlayDecisionSounds(game, select, 0);
    PlayDecisionSounds(game, select, 1);
    if (SideDone(select, 0) && SideDone(select, 1)) GoToStep(game, SELECT_FADE_OUT);
}

void SelectSetupMatch(GameState* game) {
    PlayerSlot* side1 = &game->players[0];
    PlayerSlot* side2 = &game->players[1];
    switch (game->gameMode) {
        case MODE_STORY: {
            game->stageNumber = 0;
            // Story pits side 1 against NAV, or against KUB when side 1 is KUB, for the first
            // eight entries of the order. The rest hold ROSTER_SIZE, an id past the roster.
            const int32_t opponent = side1->character == ROSTER_KUB ? ROSTER_NAV : ROSTER_KUB;
            for (int i = 0; i < ROSTER_SIZE; ++i) game->opponentOrder[i] = i < 8 ? opponent : ROSTER_SIZE;
            side2->character = opponent;
            side2->colour = 0;
            game->stageId = opponent;
            break;
        }
        case MODE_ARCADE: {
            game->stageNumber = 0;
            int32_t* order = game->opponentOrder;
            for (int i = 0; i < ROSTER_SIZE; ++i) order[i] = i;
            // Only the first twelve entries are shuffled, each swapped with a random one of them;
            // entries 12 and 13 are overwritten below.
            for (int i = 0; i < 12; ++i) SwapEntries(order, i, GameRandom() % 12);
            // The player's pick for side 2 is the first opponent.
            for (int i = 0; i < ROSTER_SIZE; ++i) {
                if (order[i] == side2->character) {
                    SwapEntries(order, 0, i);
                    break;
                }
            }
            // Fighter 8 in last place is replaced by 13.
            if (order[11] == 8) order[11] = 13;
            order[12] = ROSTER_SIZE;
            order[13] = ROSTER_SIZE;
            side2->character = order[0];
            // This runs after side 2's fighter is set because the colour helper compares that
            // fighter with side 1's.
            side2->colour = RandomOpponentColour(game);
            game->stageId = order[0];
            break;
        }
        case MODE_VERSUS:
        case MODE_REPLAY:
            // Versus and replay use the stage of a random side's fighter; training uses side 2's.
            game->stageId = game->players[GameRandom() % 2].character;
            break;
        case MODE_TRAINING:
            game->stageId = side2->character;
            break;
        default:
            FatalCheck(1);
            break;
    }
    GoToStep(game, SELECT_END);
}

void SelectEnd(GameState* game) {
    ChangeScene(game, SCENE_PRE_FIGHT, 1);
}

// Steps run LOAD, FADE_IN, INPUT, FADE_OUT, SETUP and END; each fade moves on by one step number
// when it ends.
void SelectScene(GameState* game) {
    SelectSceneData* select = &g_selectScene;
    switch (game->subState) {
        case SELECT_LOAD:
            SelectLoad(game, select);
            break;
        case SELECT_FADE_IN:
            SelectDraw(game, select, -1);
            break;
        case SELECT_INPUT:
            SelectInput(game, select);
            break;
        case SELECT_FADE_OUT:
            SelectDraw(game, select, 1);
            break;
        case SELECT_SETUP:
            SelectSetupMatch(game);
            break;
        case SELECT_END:
            SelectEnd(game);
            break;
        default:
            FatalCheck(1);
            break;
    }
}
