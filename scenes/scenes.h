// The scene functions the frame loop dispatches to, one per scene id.
#pragma once

struct GameState;

void BootScene(GameState* game);
// Later scenes join here as they are written, each with its case in app/scene_table.cpp:
// TitleScene, ReplayMenuScene, SelectScene, PreFightScene, AfterMatchScene,
// EndingScene, GalleryScene, OptionsScene, ExtrasScene. BattleScene is the battle's own (battle/engine.h).
