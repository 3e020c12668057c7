// The picture gallery: 24 cells, two per fighter 0 to 11, unlocked by the fighters' story endings.
#pragma once

#include <cstdint>

struct GameState;

enum GalleryStep : int32_t {
    GALLERY_LOAD = 0,
    GALLERY_FADE_IN = 1,
    GALLERY_GRID = 2,
    GALLERY_FULL_VIEW = 3,
    GALLERY_FADE_OUT = 4,
};

constexpr int GALLERY_CELL_COUNT = 24;
constexpr int GALLERY_ROWS = 4;
constexpr int GALLERY_COLUMNS = 6;
constexpr int GALLERY_IMAGE_COUNT = 25;
constexpr int GALLERY_SOUND_COUNT = 3;

struct GallerySceneData {
    uint8_t cursor;  // kept between visits
    int images[GALLERY_IMAGE_COUNT];
    int sounds[GALLERY_SOUND_COUNT];
};
extern GallerySceneData g_gallery;

void GalleryScene(GameState* game);
// Cell i shows fighter i / 2's picture once that fighter's gallery flag is set.
bool GalleryCellUnlocked(const GameState* game, int cell);
