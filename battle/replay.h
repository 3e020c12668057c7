// Replay-mode matches: how the battle feeds, records and ends on the key words so a
// recording plays back as the match that was recorded, to its deciding frame.
#pragma once

#include <cstdint>

#include "battle/battle_record.h"

// Every replay-mode match, recorded or played, starts the generator from this seed.
constexpr uint32_t REPLAY_RANDOM_SEED = 1;

// At the start of a replay-mode match: seeds the generator and clears what earlier battles
// left behind (fighters but for their loaded image and voice handles, the projectile pool,
// the effect ring, the ring and channel counters), so recording and playback start from the
// same state as the first battle after start-up. Does nothing in other modes.
void PrepareReplayMatch(GameState* game, BattleRecord* battle);

// Only fight frames carry keys in the replay mode: intro and round-out frames get no keys
// while recording and while playing, so both see the same frames.
bool ReplayKeysLive(const GameState* game);
bool ReplayPlaying(const GameState* game);
bool ReplayRecording(const GameState* game);
// The key word of a side for the current frame; nullptr (and a failed check) when the frame
// index has left the words.
uint16_t* ReplayKeyWord(GameState* game, int side);

// Logical keys (bit k for key k) from pad bits under a side's key masks, and back.
uint16_t KeyWordFromPadBits(const PadConfig* pad, uint32_t padBits);
uint32_t PadBitsFromKeyWord(const PadConfig* pad, uint16_t word);

// Ends a replay-mode fight frame: the frame index goes up by one; returns true when the
// recording's frames have run out (the index reached the stored count, kept to 1 to 10,800).
bool AdvanceReplayFrame(GameState* game);
