// Which function runs the current scene.
#include "app/game_state.h"
#include "battle/engine.h"
#include "scenes/scenes.h"

// Ids without a case (1, 2, negatives, 13 and up) get nullptr, which RunOneFrame skips, so that
// frame shows only a cleared screen under the fade overlay.
SceneFunction SceneFunctionFor(int32_t sceneId) {
    switch (sceneId) {
        // A new scene needs a case here; without one, its id draws nothing.
        case SCENE_BOOT:
            return BootScene;
        case SCENE_BATTLE:
            return BattleScene;
        case SCENE_TITLE:
            return TitleScene;
        case SCENE_REPLAY_MENU:
            return ReplayMenuScene;
        case SCENE_SELECT:
            return SelectScene;
        case SCENE_PRE_FIGHT:
            return PreFightScene;
        case SCENE_AFTER_MATCH:
            return AfterMatchScene;
        case SCENE_ENDING:
            return EndingScene;
        case SCENE_GALLERY:
            return GalleryScene;
        case SCENE_OPTIONS:
            return OptionsScene;
        case SCENE_EXTRAS:
            return ExtrasScene;
        default:
            return nullptr;
    }
}
