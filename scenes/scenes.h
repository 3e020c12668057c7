// The scene functions the frame loop dispatches to, one per scene id.
#pragma once

struct GameState;

void BootScene(GameState* game);
void TitleScene(GameState* game);
void SelectScene(GameState* game);
void PreFightScene(GameState* game);
void AfterMatchScene(GameState* game);
void EndingScene(GameState* game);
// Later scenes join here as they are written, each with its case in app/scene_table.cpp:
// ReplayMenuScene, GalleryScene, OptionsScene, ExtrasScene. BattleScene is the battle's own
// (battle/engine.h).
