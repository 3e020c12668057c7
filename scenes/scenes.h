// The scene functions the frame loop dispatches to, one per scene id.
#pragma once

struct GameState;

void BootScene(GameState* game);
void TitleScene(GameState* game);
void ReplayMenuScene(GameState* game);
void SelectScene(GameState* game);
void PreFightScene(GameState* game);
void AfterMatchScene(GameState* game);
void EndingScene(GameState* game);
void GalleryScene(GameState* game);
void OptionsScene(GameState* game);
void ExtrasScene(GameState* game);
// BattleScene is the battle's own (battle/engine.h).
