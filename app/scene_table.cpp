// Which function runs the current scene.
#include "app/game_state.h"
#include "battle/engine.h"
#include "scenes/scenes.h"

SceneFunction SceneFunctionFor(int32_t sceneId) {
    switch (sceneId) {
        case SCENE_BOOT:
            return BootScene;
        case SCENE_BATTLE:
            return BattleScene;
        case SCENE_REPLAY_MENU:
            return ReplayMenuScene;
        case SCENE_GALLERY:
            return GalleryScene;
        case SCENE_OPTIONS:
            return OptionsScene;
        case SCENE_EXTRAS:
            return ExtrasScene;
        case SCENE_TITLE:
        case SCENE_SELECT:
        case SCENE_PRE_FIGHT:
        case SCENE_AFTER_MATCH:
        case SCENE_ENDING:
            return nullptr;  // not written yet: the frame shows black
        default:
            return nullptr;
    }
}
