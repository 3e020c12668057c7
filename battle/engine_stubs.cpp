// Stand-ins for engine steps whose code has not been written yet. Each is removed when its
// real definition lands; until then the pipeline runs with it doing nothing.
#include "battle/engine.h"
#include "battle/fighter_api.h"

namespace {
template <typename T> T Nothing() { return T(); }
}  // namespace

void TrainingRefill(GameState* game, BattleRecord* battle) {}
void ReplayRefill(GameState* game, BattleRecord* battle) {}
void RecordInputHistory(GameState* game, BattleRecord* battle) {}
void RunTrainingDummy(BattleRecord* battle, Fighter* fighter) {}
int PauseMenuInput(GameState* game, BattleRecord* battle) { return Nothing<int>(); }
void DrawPauseMenu(GameState* game, BattleRecord* battle) {}
void DrawDamageDisplay(GameState* game, BattleRecord* battle) {}
void DrawInputHistory(GameState* game, BattleRecord* battle) {}
void WriteReplayFile(GameState* game) {}
