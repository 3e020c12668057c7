// Groups of the fight pipeline's steps that the pause frame and the tools run as well.
#pragma once

#include "battle/battle_record.h"

// Steps 21 to 25: every per-frame declaration reset (or its timer ticked) before the actions run,
// so each must be made again by the frame's action.
void ResetFrameDeclarations(BattleRecord* battle);
// Step 33: the end-of-frame checks of the declarations.
void RunEndOfFrameChecks(BattleRecord* battle);
// Step 35 without the camera, cut-in and effect updates: the picture of the battle.
void DrawBattlePicture(GameState* game, BattleRecord* battle);
// Step 37: the HUD, notices and training displays.
void DrawBattleHud(GameState* game, BattleRecord* battle);
// Step 38: the announcer and the voices of the frame.
void PlayFrameVoices(GameState* game, BattleRecord* battle);
// The pipeline without its drawing steps 35 and 37, for measuring the battle's logic.
void RunFightPipelineWithoutDrawing(GameState* game, BattleRecord* battle, int selectCommands);
