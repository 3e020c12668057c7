#include "scenes/menu_scene.h"

#include "app/game_state.h"
#include "app/wrappers.h"
#include "assets/archive.h"
#include "assets/asset_table.h"
#include "platform/platform.h"

bool PressedEither(const GameState* game, int key) {
    return game->players[0].pressed[key] == 1 || game->players[1].pressed[key] == 1;
}

bool ConfirmPressed(const GameState* game) {
    return PressedEither(game, KEY_A) || PressedEither(game, KEY_C);
}

bool CancelPressed(const GameState* game) {
    return PressedEither(game, KEY_B) || PressedEither(game, KEY_D);
}

void LoadMenuArchives(int archive, int* images, int imageCapacity, int* sounds, int soundCapacity) {
    const ArchiveInfo* info = GetArchiveInfo(archive);
    for (int i = 0; i < imageCapacity; ++i) images[i] = -1;
    for (int i = 0; i < soundCapacity; ++i) sounds[i] = -1;
    if (info == nullptr) {
        FatalCheck(1);
        return;
    }
    FatalCheck(info->imageCount > imageCapacity || info->soundCount > soundCapacity);
    ArchivePaths paths;
    GetArchivePaths(archive, &paths);
    LoadImageArchive(images, paths.imageBin, paths.imageDat, paths.imagePal,
                     info->imageCount < imageCapacity ? info->imageCount : imageCapacity, 0);
    LoadSoundArchive(sounds, paths.soundBin, paths.soundDat,
                     info->soundCount < soundCapacity ? info->soundCount : soundCapacity);
}

void DrawImageRect(int x1, int y1, int x2, int y2, int handle) {
    DrawImageQuad(x1, y1, x2, y1, x2, y2, x1, y2, handle, 1);
}

void DrawFullScreen(int handle) {
    DrawImageRect(0, 0, 639, 479, handle);
}

void DrawDimBox(int x1, int y1, int x2, int y2) {
    SetBlend(1, 128);
    DrawBoxInclusive(x1, y1, x2, y2, GetColor(0, 0, 0), 1);
    SetBlend(0, 255);
}

bool FadeInStep(GameState* game) {
    game->fadeLevel -= 1;
    return game->fadeLevel <= 0;
}

bool FadeOutStep(GameState* game) {
    game->fadeLevel += 1;
    return game->fadeLevel >= FADE_BLACK;
}

void SetRowBright(bool underCursor, bool enabled) {
    if (enabled) {
        if (underCursor) SetBright(255, 0, 0);
    } else {
        SetBright(128, underCursor ? 0 : 128, underCursor ? 0 : 128);
    }
}

void ResetBright() {
    SetBright(255, 255, 255);
}

int WrapAround(int value, int delta, int count) {
    return ((value + delta) % count + count) % count;
}
