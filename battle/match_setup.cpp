/*
 * Copies each side's character, colour and CPU flag into game->players, setting playerIndex to the
 * side, then copies the stage, mode, CPU level and rounds, and enters the battle with no replay
 * recorded or played, starting from frame 0.
 */
#include "battle/match_setup.h"

void PrepareBattleMatch(GameState* game, const MatchSetup* setup) {
    for (int side = 0; side < 2; ++side) {
        PlayerSlot& slot = game->players[side];
        slot.playerIndex = static_cast<uint8_t>(side);
        slot.character = setup->character[side];
        slot.colour = setup->colour[side];
        slot.cpuControlled = setup->cpuControlled[side];
    }
    game->stageId = setup->stageId;
    game->gameMode = setup->gameMode;
    game->settings.cpuLevel = setup->cpuLevel;
    game->settings.roundsToWinMinusOne = setup->roundsToWinMinusOne;
    game->replayRecordSlot = REPLAY_SLOT_NONE;
    game->replayPlaySlot = REPLAY_SLOT_NONE;
    game->replayFrame = 0;
    ChangeScene(game, SCENE_BATTLE, 0);
}
