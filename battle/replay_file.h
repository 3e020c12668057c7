// Replay files: replay\dataNN.rep, one per slot, the exact 43,220-byte image of a
// ReplayRecord, little-endian, written and read field by field.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "app/game_state.h"
#include "platform/files.h"

// Byte offsets of the fields in the file image.
constexpr size_t REPLAY_OFFSET_P1_CHARACTER = 0;
constexpr size_t REPLAY_OFFSET_P2_CHARACTER = 4;
constexpr size_t REPLAY_OFFSET_P1_COLOUR = 8;
constexpr size_t REPLAY_OFFSET_P2_COLOUR = 9;
constexpr size_t REPLAY_OFFSET_RESERVED = 10;
constexpr size_t REPLAY_OFFSET_STAGE = 12;
constexpr size_t REPLAY_OFFSET_LIFE_LEVEL = 16;
constexpr size_t REPLAY_OFFSET_GAUGE_LEVEL = 17;
constexpr size_t REPLAY_OFFSET_P1_INPUT = 18;
constexpr size_t REPLAY_OFFSET_P2_INPUT = REPLAY_OFFSET_P1_INPUT + 2 * REPLAY_MAX_FRAMES;
constexpr size_t REPLAY_OFFSET_FRAME_COUNT = REPLAY_OFFSET_P2_INPUT + 2 * REPLAY_MAX_FRAMES;
static_assert(REPLAY_OFFSET_FRAME_COUNT + 2 == REPLAY_FILE_SIZE);

constexpr int REPLAY_MAX_COLOUR = 5;
constexpr int REPLAY_MAX_STAGE = 13;
constexpr int REPLAY_MAX_LIFE_LEVEL = 10;
constexpr int REPLAY_MAX_GAUGE_LEVEL = 9;

// "replay\data07.rep" for slot 7; an empty name for a slot outside 0 to 99.
std::string ReplayFileName(int slot);

// The file image of a record (the reserved bytes written as 0), and back. The reader takes
// only an image of exactly REPLAY_FILE_SIZE bytes whose header passes ReplayHeaderValid;
// otherwise it returns false and leaves *out untouched.
void EncodeReplayRecord(const ReplayRecord* record, uint8_t* bytes);
bool DecodeReplayRecord(const uint8_t* bytes, size_t size, ReplayRecord* out);
// Two fighters a person picks (slots 0 to 11: a replay is a match of two players), colours 0
// to 5, stage 0 to 13, life level up to 10, gauge level up to 9 and a frame count of 1 to 10,800.
bool ReplayHeaderValid(const ReplayRecord* record);

// Whole files. A missing, short, long or malformed file reads as false (an empty slot); one that
// is there but is no whole recording (a save cut short leaves it short) is named on stderr.
bool ReadReplayFile(int slot, ReplayRecord* out);
bool ReadReplayRecordFile(const char* path, ReplayRecord* out);
// Saved as WriteGameFileAtomic saves, the folder made when missing. False when it could not be
// saved, with *failure saying why and what the file holds now; nothing is printed.
bool WriteReplayRecordFile(const char* path, const ReplayRecord* record, FileFailure* failure);
// A recording that could not be saved, in a player's words: what is lost, what the slot holds
// now and what to do.
std::string RecordingNotSavedText(const FileFailure& failure);
// Said at start-up when recordings into some or all of the slots could not be saved, with what
// to do about it. Writes nothing.
void TellIfRecordingsCannotBeSaved();

// The header the match end stores: both sides' fighters and colours, the stage, the pause
// menu's refill levels and the frames recorded.
void FillReplayHeader(GameState* game, const uint8_t* trainingValues);
