// The scene functions the frame loop dispatches to, one per scene id.
#pragma once

struct GameState;

void BootScene(GameState* game);
void ReplayMenuScene(GameState* game);
void GalleryScene(GameState* game);
void OptionsScene(GameState* game);
void ExtrasScene(GameState* game);
// Later scenes join here as they are written, each with its case in app/scene_table.cpp:
// TitleScene, SelectScene, PreFightScene, AfterMatchScene, EndingScene. BattleScene is the battle's own
// (battle/engine.h).
