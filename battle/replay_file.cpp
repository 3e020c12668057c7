/*
 * Converts ReplayRecord to and from its fixed-size little-endian file image, and reads and writes
 * the slot files. Fields go one by one through the offset constants and the Put/Get helpers, so
 * the struct's padding and the host's byte order do not matter. Reading rejects any size but
 * REPLAY_FILE_SIZE, then decodes and validates. Writing encodes into a buffer and saves it
 * atomically, and WriteReplayFile first fills the header from the match.
 */
#include "battle/replay_file.h"

#include <cstdio>
#include <memory>
#include <string>

#include "battle/battle_record.h"
#include "battle/engine.h"
#include "battle/roster.h"
#include "platform/files.h"

namespace {

void PutU16(uint8_t* at, uint16_t v) {
    at[0] = static_cast<uint8_t>(v);
    at[1] = static_cast<uint8_t>(v >> 8);
}

// Converting to unsigned before shifting keeps a negative value's two's-complement bytes, so -1
// becomes four 0xFF bytes.
void PutI32(uint8_t* at, int32_t v) {
    const uint32_t u = static_cast<uint32_t>(v);
    for (int i = 0; i < 4; ++i) {
        at[i] = static_cast<uint8_t>(u >> (8 * i));
    }
}

uint16_t GetU16(const uint8_t* at) {
    return static_cast<uint16_t>(at[0] | at[1] << 8);
}

int32_t GetI32(const uint8_t* at) {
    return static_cast<int32_t>(uint32_t{at[0]} | uint32_t{at[1]} << 8 | uint32_t{at[2]} << 16 |
                                uint32_t{at[3]} << 24);
}

}  // namespace

std::string ReplayFileName(int slot) {
    if (slot < 0 || slot >= REPLAY_SLOT_COUNT) {
        return std::string();
    }
    // Two digits from slot / 10 and slot % 10, so slot 7 gives data07 and slot 42 gives data42.
    std::string name = "replay\\data";
    name += static_cast<char>('0' + slot / 10);
    name += static_cast<char>('0' + slot % 10);
    name += ".rep";
    return name;
}

void EncodeReplayRecord(const ReplayRecord* record, uint8_t* bytes) {
    PutI32(bytes + REPLAY_OFFSET_P1_CHARACTER, record->p1Character);
    PutI32(bytes + REPLAY_OFFSET_P2_CHARACTER, record->p2Character);
    bytes[REPLAY_OFFSET_P1_COLOUR] = record->p1Colour;
    bytes[REPLAY_OFFSET_P2_COLOUR] = record->p2Colour;
    bytes[REPLAY_OFFSET_RESERVED] = 0;
    bytes[REPLAY_OFFSET_RESERVED + 1] = 0;
    PutI32(bytes + REPLAY_OFFSET_STAGE, record->stage);
    bytes[REPLAY_OFFSET_LIFE_LEVEL] = record->lifeLevel;
    bytes[REPLAY_OFFSET_GAUGE_LEVEL] = record->gaugeLevel;
    // All 10,800 frames of both sides are written whatever frameCount says, so every image is the
    // same size. p2's words start at 18 + 2 × 10,800 = 21,618, and the count sits at 43,218.
    for (int i = 0; i < REPLAY_MAX_FRAMES; ++i) {
        PutU16(bytes + REPLAY_OFFSET_P1_INPUT + 2 * i, record->p1Input[i]);
        PutU16(bytes + REPLAY_OFFSET_P2_INPUT + 2 * i, record->p2Input[i]);
    }
    PutU16(bytes + REPLAY_OFFSET_FRAME_COUNT, record->frameCount);
}

bool ReplayHeaderValid(const ReplayRecord* record) {
    // Colours and levels are unsigned bytes, so only their upper bounds are checked; stage is
    // signed and gets both bounds.
    return FighterPickable(record->p1Character) && FighterPickable(record->p2Character) &&
           record->p1Colour <= REPLAY_MAX_COLOUR && record->p2Colour <= REPLAY_MAX_COLOUR &&
           record->stage >= 0 && record->stage <= REPLAY_MAX_STAGE &&
           record->lifeLevel <= REPLAY_MAX_LIFE_LEVEL && record->gaugeLevel <= REPLAY_MAX_GAUGE_LEVEL &&
           record->frameCount >= 1 && record->frameCount <= REPLAY_MAX_FRAMES;
}

bool DecodeReplayRecord(const uint8_t* bytes, size_t size, ReplayRecord* out) {
    if (size != REPLAY_FILE_SIZE) {
        return false;
    }
    // The record, with its two 10,800-word arrays, is built on the heap. It is copied to *out only
    // after validation, so *out is unchanged on any failure.
    auto record = std::make_unique<ReplayRecord>();
    record->p1Character = GetI32(bytes + REPLAY_OFFSET_P1_CHARACTER);
    record->p2Character = GetI32(bytes + REPLAY_OFFSET_P2_CHARACTER);
    record->p1Colour = bytes[REPLAY_OFFSET_P1_COLOUR];
    record->p2Colour = bytes[REPLAY_OFFSET_P2_COLOUR];
    record->reserved[0] = bytes[REPLAY_OFFSET_RESERVED];
    record->reserved[1] = bytes[REPLAY_OFFSET_RESERVED + 1];
    record->stage = GetI32(bytes + REPLAY_OFFSET_STAGE);
    record->lifeLevel = bytes[REPLAY_OFFSET_LIFE_LEVEL];
    record->gaugeLevel = bytes[REPLAY_OFFSET_GAUGE_LEVEL];
    record->frameCount = GetU16(bytes + REPLAY_OFFSET_FRAME_COUNT);
    // The header is checked before the 43,200 bytes of keys are decoded.
    if (!ReplayHeaderValid(record.get())) {
        return false;
    }
    for (int i = 0; i < REPLAY_MAX_FRAMES; ++i) {
        record->p1Input[i] = GetU16(bytes + REPLAY_OFFSET_P1_INPUT + 2 * i);
        record->p2Input[i] = GetU16(bytes + REPLAY_OFFSET_P2_INPUT + 2 * i);
    }
    *out = *record;
    return true;
}

bool ReadReplayRecordFile(const char* path, ReplayRecord* out) {
    FileFailure failure;
    FILE* file = OpenGameFile(path, "rb", &failure);
    if (file == nullptr) {
        // A missing file is an empty slot and prints nothing; any other open failure is reported.
        if (!failure.missing)
            std::fprintf(stderr, "%s cannot be read (%s)\n", failure.path.c_str(), failure.reason.c_str());
        return false;
    }
    // One byte more than the image, so a longer file shows itself in the count.
    auto bytes = std::make_unique<uint8_t[]>(REPLAY_FILE_SIZE + 1);
    const size_t got = std::fread(bytes.get(), 1, REPLAY_FILE_SIZE + 1, file);
    // The error flag is read before fclose, since a closed stream can no longer be asked.
    const bool streamOk = std::ferror(file) == 0;
    std::fclose(file);
    if (!streamOk) {
        std::fprintf(stderr, "%s cannot be read (a read error)\n", ResolveGamePath(path).c_str());
        return false;
    }
    // A file of 43,221 bytes or more reads as 43,221 here and is reported as longer; a shorter one
    // gives its exact byte count.
    if (got != REPLAY_FILE_SIZE) {
        const std::string held =
            got > REPLAY_FILE_SIZE
                ? "more than its " + std::to_string(REPLAY_FILE_SIZE) + " bytes"
                : std::to_string(got) + " of its " + std::to_string(REPLAY_FILE_SIZE) + " bytes";
        std::fprintf(stderr,
                     "quelvar: %s is not a whole recording (it holds %s): the replay menu shows its slot as "
                     "empty, and a new recording into it replaces it\n",
                     ResolveGamePath(path).c_str(), held.c_str());
        return false;
    }
    // A whole-size image with a failing header still returns false, and nothing is printed.
    return DecodeReplayRecord(bytes.get(), got, out);
}

bool ReadReplayFile(int slot, ReplayRecord* out) {
    const std::string name = ReplayFileName(slot);
    // An out-of-range slot gives an empty name, and the short-circuit keeps it from the file
    // layer.
    return !name.empty() && ReadReplayRecordFile(name.c_str(), out);
}

bool WriteReplayRecordFile(const char* path, const ReplayRecord* record, FileFailure* failure) {
    auto bytes = std::make_unique<uint8_t[]>(REPLAY_FILE_SIZE);
    EncodeReplayRecord(record, bytes.get());
    return WriteGameFileAtomic(path, bytes.get(), REPLAY_FILE_SIZE, failure);
}

std::string RecordingNotSavedText(const FileFailure& failure) {
    return SaveFailureText(failure, "the recorded match",
                           "the replay menu shows the slot as empty, and the recording it held is lost");
}

void TellIfRecordingsCannotBeSaved() {
    int refused = 0;
    FileFailure first;
    // Every slot is probed. The post-increment keeps only the first refusal's failure for the
    // message.
    for (int slot = 0; slot < REPLAY_SLOT_COUNT; ++slot) {
        FileFailure failure;
        if (!CanSaveGameFile(ReplayFileName(slot).c_str(), &failure) && refused++ == 0) first = failure;
    }
    if (refused == 0) return;
    // With all 100 refused the text is "recordings"; with 3 refused it is "recordings into 3 of
    // the 100 replay slots".
    const std::string kept = refused == REPLAY_SLOT_COUNT
                                 ? std::string("recordings")
                                 : "recordings into " + std::to_string(refused) + " of the " +
                                       std::to_string(REPLAY_SLOT_COUNT) + " replay slots";
    // As any failed save does, one at the end of a recorded match ends the game.
    std::fprintf(stderr, "quelvar: %s Recording a match there ends the game when the match is over.\n",
                 SaveRefusalText(first, kept.c_str()).c_str());
}

void FillReplayHeader(GameState* game, const uint8_t* trainingValues) {
    ReplayRecord* record = &game->replay;
    record->p1Character = game->players[0].character;
    record->p2Character = game->players[1].character;
    record->p1Colour = game->players[0].colour;
    record->p2Colour = game->players[1].colour;
    record->stage = game->stageId;
    record->lifeLevel = trainingValues[TRAIN_LIFE];
    record->gaugeLevel = trainingValues[TRAIN_GAUGE];
    // The frame index at match end is stored as the number of frames recorded.
    record->frameCount = game->replayFrame;
}

void WriteReplayFile(GameState* game) {
    if (game->gameMode != MODE_REPLAY || game->replayRecordSlot == REPLAY_SLOT_NONE) {
        return;
    }
    FillReplayHeader(game, g_battle.training);
    const std::string name = ReplayFileName(game->replayRecordSlot);
    // A record slot outside 0 to 99 gives an empty name; the check flags it and the save is
    // skipped.
    FatalCheck(name.empty());
    FileFailure failure;
    if (!name.empty() && !WriteReplayRecordFile(name.c_str(), &game->replay, &failure)) {
        // A failed save reaches the player with text saying what was lost and what the slot now
        // holds.
        FatalCheckTellPlayer(1, "%s", RecordingNotSavedText(failure).c_str());
    }
}
