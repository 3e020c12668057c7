// Small helpers the front-end scenes share: rectangles drawn through the four-corner wrapper,
// blended boxes, single-entry loads by archive id, confirm and the step switch.
#pragma once

#include <cstdint>

#include "app/game_state.h"
#include "app/random.h"
#include "app/wrappers.h"
#include "assets/archive.h"
#include "assets/asset_table.h"
#include "platform/platform.h"

constexpr int32_t FADE_LEVEL_BLACK = 25;
constexpr int ALPHA_NONE = 255;

// An image stretched into the rectangle (x1, y1) to (x2, y2), corners inclusive, transparent.
inline void DrawRect(int handle, int x1, int y1, int x2, int y2) {
    DrawImageQuad(x1, y1, x2, y1, x2, y2, x1, y2, handle, 1);
}

// The same rectangle with the image mirrored: its corners given right to left.
inline void DrawRectMirrored(int handle, int x1, int y1, int x2, int y2) {
    DrawImageQuad(x2, y1, x1, y1, x1, y2, x2, y2, handle, 1);
}

inline void DrawRectAlpha(int handle, int alpha, int x1, int y1, int x2, int y2) {
    SetBlend(1, alpha);
    DrawRect(handle, x1, y1, x2, y2);
    SetBlend(0, ALPHA_NONE);
}

inline void DrawRectMirroredAlpha(int handle, int alpha, int x1, int y1, int x2, int y2) {
    SetBlend(1, alpha);
    DrawRectMirrored(handle, x1, y1, x2, y2);
    SetBlend(0, ALPHA_NONE);
}

// A filled box of one colour, unblended.
inline void DrawFilledBox(int x1, int y1, int x2, int y2, int r, int g, int b) {
    DrawBoxInclusive(x1, y1, x2, y2, GetColor(r, g, b), 1);
}

inline void DrawBlackBand(int x1, int y1, int x2, int y2) {
    DrawFilledBox(x1, y1, x2, y2, 0, 0, 0);
}

inline void DrawBlackBandAlpha(int alpha, int x1, int y1, int x2, int y2) {
    SetBlend(1, alpha);
    DrawBlackBand(x1, y1, x2, y2);
    SetBlend(0, ALPHA_NONE);
}

inline void DrawWhiteScreen() {
    DrawFilledBox(0, 0, 639, 479, 255, 255, 255);
}

// KEY_A or KEY_C pressed on either side.
inline bool ConfirmPressed(const GameState* game) {
    for (const PlayerSlot& slot : game->players) {
        if (slot.pressed[KEY_A] != 0 || slot.pressed[KEY_C] != 0) return true;
    }
    return false;
}

inline bool EitherPressed(const GameState* game, int key) {
    return game->players[0].pressed[key] != 0 || game->players[1].pressed[key] != 0;
}

inline void GoToStep(GameState* game, int32_t step) {
    game->subState = step;
    game->subCounter = 0;
}

// A roster slot read from the game record before it indexes a table: anything outside the
// roster is a fault of ours, reported, and read as slot 0.
inline int32_t CheckedRosterSlot(int32_t character) {
    if (character < 0 || character >= ROSTER_SIZE) {
        FatalCheckBecause(1, "fighter id %d is outside the roster (0 to %d)", character, ROSTER_SIZE - 1);
        return 0;
    }
    return character;
}

// The roster slot a side plays, checked.
inline int32_t SideFighter(const GameState* game, int side) {
    return CheckedRosterSlot(game->players[side].character);
}

// One frame of a timed step counted in subCounter: true once `frames` frames have passed.
inline bool StepFramesDone(GameState* game, int frames) {
    game->subCounter += 1;
    return game->subCounter >= frames;
}

// One picture (palette 0) or one sound of an archive, by entry.
inline int LoadArchiveImage(int archive, int entry) {
    ArchivePaths paths;
    GetArchivePaths(archive, &paths);
    return LoadPackGraph(paths.imageBin, paths.imageDat, paths.imagePal, entry, 0);
}

inline int LoadArchiveSound(int archive, int entry) {
    ArchivePaths paths;
    GetArchivePaths(archive, &paths);
    return LoadPackSoundMem(paths.soundBin, paths.soundDat, entry);
}

// A whole archive into a handle table of `capacity` entries; the count comes from the asset
// table, and a table that says more than the scene holds is refused.
inline void LoadWholeImageArchive(int archive, int* handles, int capacity) {
    const ArchiveInfo* info = GetArchiveInfo(archive);
    ArchivePaths paths;
    GetArchivePaths(archive, &paths);
    const int count = info != nullptr ? info->imageCount : 0;
    FatalCheck(count != capacity);
    for (int i = 0; i < capacity; ++i) handles[i] = -1;
    LoadImageArchive(handles, paths.imageBin, paths.imageDat, paths.imagePal,
                     count < capacity ? count : capacity, 0);
}

inline void LoadWholeSoundArchive(int archive, int* handles, int capacity) {
    const ArchiveInfo* info = GetArchiveInfo(archive);
    ArchivePaths paths;
    GetArchivePaths(archive, &paths);
    const int count = info != nullptr ? info->soundCount : 0;
    FatalCheck(count != capacity);
    for (int i = 0; i < capacity; ++i) handles[i] = -1;
    LoadSoundArchive(handles, paths.soundBin, paths.soundDat, count < capacity ? count : capacity);
}

// Side 2's colour for a computer opponent: a random one of the four, moved on by one (3 to 0)
// when it would copy side 1's fighter and colour.
inline uint8_t RandomOpponentColour(const GameState* game) {
    int colour = GameRandom() % 4;
    if (colour == game->players[0].colour && game->players[1].character == game->players[0].character) {
        colour = (colour + 1) % 4;
    }
    return static_cast<uint8_t>(colour);
}
