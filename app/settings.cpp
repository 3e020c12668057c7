// The settings file "Quelvar.ini": the unlock flags and the options block, 166 bytes,
// little-endian, read and written field by field.
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>

#include "app/game_state.h"
#include "platform/files.h"

namespace {

// The one name used for reading, saving and the start-up check, and in each repair message on
// stderr.
constexpr const char* SETTINGS_FILE_NAME = "Quelvar.ini";
// Only a read error repeats the read; a clean pass, complete or short, ends the loop at once, so
// there are at most ten passes.
constexpr int SETTINGS_READ_TRIES = 10;
constexpr const char* SETTINGS_KEPT = "this run's unlocks and options";
// It follows the path and the problem directly, hence its leading semicolon; both load failures
// use it.
constexpr const char* SETTINGS_DAMAGED_ADVICE =
    "; the game ends and leaves it as it is. Delete it to start again from the default settings "
    "(this loses the unlocks), or put back a copy";

// Serves both as the defaults and as the repair value of any title-item byte above 1.
constexpr uint8_t DEFAULT_TITLE_ITEMS[10] = {1, 0, 1, 1, 1, 1, 0, 0, 1, 0};
// Slots 0 to 9 (kub to bex) start pickable; 10 to 13 start locked.
constexpr int DEFAULT_PICKABLE_FIGHTERS = ROSTER_BEX + 1;  // kub to bex
constexpr uint8_t DEFAULT_CPU_LEVEL = 1;
constexpr uint8_t DEFAULT_ROUNDS_MINUS_ONE = 1;
constexpr uint8_t DEFAULT_VOICES = 1;
constexpr uint8_t DEFAULT_ANNOUNCER = 10;
// Side 1 on the keyboard, side 2 on pad device 1.
constexpr int32_t DEFAULT_DEVICES[2] = {PAD_DEVICE_KEYBOARD, PAD_DEVICE_1};
// One bit per logical key: up 0x8, down 0x1, left 0x2, right 0x4, then A to EXTRA5 on 0x10 to
// 0x2000 in order; both sides start with these.
constexpr uint32_t DEFAULT_KEY_MASKS[PAD_KEY_COUNT] = {0x8,  0x1,   0x2,   0x4,   0x10,  0x20,   0x40,
                                                       0x80, 0x100, 0x200, 0x400, 0x800, 0x1000, 0x2000};
// Bits 0 to 13, exactly the bits the default masks use.
constexpr uint32_t VALID_PAD_BITS = 0x3FFF;  // four directions and buttons 0 to 9

// Little-endian cursor over the file image.
struct ByteReader {
    // Advances with every read and checks no bounds: the fixed field order reads 38 flag bytes, 8
    // option bytes and two pads of 4 + 14 × 4 = 60 bytes, 166 in all.
    const uint8_t* at;
    uint8_t U8() { return *at++; }
    uint32_t U32() {
        // Lowest byte first whatever the host's order: bytes 01 00 00 10 give 0x10000001.
        const uint32_t v =
            uint32_t{at[0]} | uint32_t{at[1]} << 8 | uint32_t{at[2]} << 16 | uint32_t{at[3]} << 24;
        at += 4;
        return v;
    }
    void Bytes(uint8_t* out, size_t n) {
        std::memcpy(out, at, n);
        at += n;
    }
};

struct ByteWriter {
    uint8_t* at;
    void U8(uint8_t v) { *at++ = v; }
    void U32(uint32_t v) {
        for (int i = 0; i < 4; ++i) {
            *at++ = static_cast<uint8_t>(v >> (8 * i));
        }
    }
    void Bytes(const uint8_t* in, size_t n) {
        std::memcpy(at, in, n);
        at += n;
    }
};

// Reads fields in the same order EncodeSettings writes them; a field added to one must be added to
// the other at the same place.
void DecodeSettings(const uint8_t* bytes, UnlockFlags* unlock, SettingsBlock* settings) {
    ByteReader in{bytes};
    in.Bytes(unlock->titleItem, sizeof unlock->titleItem);
    in.Bytes(unlock->characterAvailable, sizeof unlock->characterAvailable);
    in.Bytes(unlock->gallery, sizeof unlock->gallery);
    settings->cpuLevel = in.U8();
    settings->roundsToWinMinusOne = in.U8();
    settings->battleVoices = in.U8();
    settings->storyVoices = in.U8();
    settings->announcerSet = in.U8();
    in.Bytes(settings->zero, sizeof settings->zero);
    for (PadConfig& pad : settings->pads) {
        pad.device = static_cast<int32_t>(in.U32());
        for (uint32_t& mask : pad.keyMask) {
            mask = in.U32();
        }
    }
}

void EncodeSettings(const UnlockFlags* unlock, const SettingsBlock* settings, uint8_t* bytes) {
    ByteWriter out{bytes};
    out.Bytes(unlock->titleItem, sizeof unlock->titleItem);
    out.Bytes(unlock->characterAvailable, sizeof unlock->characterAvailable);
    out.Bytes(unlock->gallery, sizeof unlock->gallery);
    out.U8(settings->cpuLevel);
    out.U8(settings->roundsToWinMinusOne);
    out.U8(settings->battleVoices);
    out.U8(settings->storyVoices);
    out.U8(settings->announcerSet);
    out.Bytes(settings->zero, sizeof settings->zero);
    for (const PadConfig& pad : settings->pads) {
        out.U32(static_cast<uint32_t>(pad.device));
        for (uint32_t mask : pad.keyMask) {
            out.U32(mask);
        }
    }
}

// The option pages, the battle and the sound tables index arrays with these values, so a
// value out of its range (a hand-edited or damaged file) is replaced by its default.
void ReplaceIfOutOfRange(uint8_t* value, bool inRange, uint8_t fallback, const char* field) {
    // For example a cpuLevel of 7 prints "Quelvar.ini: cpuLevel 7 is out of range; using 1" and
    // becomes 1.
    if (!inRange) {
        std::fprintf(stderr, "%s: %s %d is out of range; using %d\n", SETTINGS_FILE_NAME, field, *value,
                     fallback);
        *value = fallback;
    }
}

// All fields are unsigned, so only an upper bound is tested: cpuLevel and roundsToWinMinusOne 0 to
// 2, the voice flags 0 to 1, announcerSet 0 to 11.
void RepairSettings(SettingsBlock* s) {
    ReplaceIfOutOfRange(&s->cpuLevel, s->cpuLevel <= 2, DEFAULT_CPU_LEVEL, "cpuLevel");
    ReplaceIfOutOfRange(&s->roundsToWinMinusOne, s->roundsToWinMinusOne <= 2, DEFAULT_ROUNDS_MINUS_ONE,
                        "roundsToWinMinusOne");
    ReplaceIfOutOfRange(&s->battleVoices, s->battleVoices <= 1, DEFAULT_VOICES, "battleVoices");
    ReplaceIfOutOfRange(&s->storyVoices, s->storyVoices <= 1, DEFAULT_VOICES, "storyVoices");
    ReplaceIfOutOfRange(&s->announcerSet, s->announcerSet <= 11, DEFAULT_ANNOUNCER, "announcerSet");
    for (int side = 0; side < 2; ++side) {
        PadConfig& pad = s->pads[side];
        // Devices 1 to 4 and the keyboard are accepted; a device of 0 on side 2, say, becomes 1.
        const bool knownDevice =
            (pad.device >= PAD_DEVICE_1 && pad.device <= PAD_DEVICE_4) || pad.device == PAD_DEVICE_KEYBOARD;
        if (!knownDevice) {
            std::fprintf(stderr, "%s: device %d of side %d is unknown; using %d\n", SETTINGS_FILE_NAME,
                         pad.device, side + 1, DEFAULT_DEVICES[side]);
            pad.device = DEFAULT_DEVICES[side];
        }
        for (int key = 0; key < PAD_KEY_COUNT; ++key) {
            // A mask such as 0x4008 has bit 14 set and takes the default for its key; a mask of 0
            // passes, leaving that key never held.
            if ((pad.keyMask[key] & ~VALID_PAD_BITS) != 0) {
                std::fprintf(stderr, "%s: key mask 0x%X of side %d key %d has unknown bits; using 0x%X\n",
                             SETTINGS_FILE_NAME, pad.keyMask[key], side + 1, key, DEFAULT_KEY_MASKS[key]);
                pad.keyMask[key] = DEFAULT_KEY_MASKS[key];
            }
        }
    }
}

// A flag is 0 or 1, and the menus unlock only on 1: any other byte (a damaged file) would lock
// every title item, options and exit included, so such flags take their defaults.
void RepairFlags(uint8_t* flags, int count, const uint8_t* defaults, const char* field) {
    int repaired = 0;
    for (int i = 0; i < count; ++i) {
        if (flags[i] > 1) {
            flags[i] = defaults[i];
            ++repaired;
        }
    }
    if (repaired > 0) {
        std::fprintf(stderr, "%s: %d of the %s flags are neither 0 nor 1; those use their defaults\n",
                     SETTINGS_FILE_NAME, repaired, field);
    }
}

void RepairUnlocks(UnlockFlags* unlock) {
    uint8_t pickable[ROSTER_SIZE];
    const uint8_t hidden[ROSTER_SIZE] = {};
    for (int slot = 0; slot < ROSTER_SIZE; ++slot) pickable[slot] = slot < DEFAULT_PICKABLE_FIGHTERS ? 1 : 0;
    RepairFlags(unlock->titleItem, static_cast<int>(sizeof unlock->titleItem), DEFAULT_TITLE_ITEMS,
                "titleItem");
    RepairFlags(unlock->characterAvailable, ROSTER_SIZE, pickable, "characterAvailable");
    RepairFlags(unlock->gallery, ROSTER_SIZE, hidden, "gallery");
}

}  // namespace

// Sets every field of both records but not settingsLoaded; each caller decides that.
void SetDefaultSettings(GameState* game) {
    UnlockFlags& unlock = game->unlock;
    std::memcpy(unlock.titleItem, DEFAULT_TITLE_ITEMS, sizeof unlock.titleItem);
    for (int slot = 0; slot < ROSTER_SIZE; ++slot) {
        unlock.characterAvailable[slot] = slot < DEFAULT_PICKABLE_FIGHTERS ? 1 : 0;
        unlock.gallery[slot] = 0;
    }
    SettingsBlock& s = game->settings;
    s.cpuLevel = DEFAULT_CPU_LEVEL;
    s.roundsToWinMinusOne = DEFAULT_ROUNDS_MINUS_ONE;
    s.battleVoices = DEFAULT_VOICES;
    s.storyVoices = DEFAULT_VOICES;
    s.announcerSet = DEFAULT_ANNOUNCER;
    std::memset(s.zero, 0, sizeof s.zero);
    for (int side = 0; side < 2; ++side) {
        s.pads[side].device = DEFAULT_DEVICES[side];
        std::memcpy(s.pads[side].keyMask, DEFAULT_KEY_MASKS, sizeof DEFAULT_KEY_MASKS);
    }
}

void LoadSettingsFile(GameState* game) {
    FileFailure failure;
    // When no file comes back, failure says whether it is missing or there but unreadable.
    if (FILE* file = OpenGameFile(SETTINGS_FILE_NAME, "rb", &failure)) {
        uint8_t bytes[SETTINGS_FILE_SIZE];
        bool complete = false;
        for (int attempt = 0; attempt < SETTINGS_READ_TRIES; ++attempt) {
            // Read as the two records the file holds; got is their sum, 166 for a whole file.
            size_t got = std::fread(bytes, 1, UNLOCK_FLAGS_SIZE, file);
            got += std::fread(bytes + UNLOCK_FLAGS_SIZE, 1, SETTINGS_BLOCK_SIZE, file);
            const bool readError = std::ferror(file) != 0;
            const bool shortFile = std::feof(file) != 0;
            // Said once, with what to do: a later try follows a read error, which has ended the
            // run already.
            if (attempt == 0) {
                // Absolute, so the message names where the file stands whatever the working
                // directory.
                const std::string where = std::filesystem::absolute(ResolveGamePath(SETTINGS_FILE_NAME));
                FatalCheckTellPlayer(readError, "%s cannot be read (a read error)%s", where.c_str(),
                                     SETTINGS_DAMAGED_ADVICE);
                // A 100-byte file, for instance, prints that it holds 100 of its 166 bytes.
                FatalCheckTellPlayer(!readError && shortFile, "%s is damaged: it holds %zu of its %d bytes%s",
                                     where.c_str(), got, SETTINGS_FILE_SIZE, SETTINGS_DAMAGED_ADVICE);
            }
            // End-of-file is set only by reading past the end, so a 166-byte file is complete; a
            // longer one is too, and its extra bytes go unread.
            complete = !readError && !shortFile && got == SETTINGS_FILE_SIZE;
            if (!readError) {
                break;
            }
            // Clears the error and rewinds so the next pass starts again from byte 0.
            std::clearerr(file);
            std::fseek(file, 0, SEEK_SET);
        }
        std::fclose(file);
        if (complete) {
            // Repairs run after decoding, so the checked fields never reach the game out of range.
            DecodeSettings(bytes, &game->unlock, &game->settings);
            RepairUnlocks(&game->unlock);
            RepairSettings(&game->settings);
            // Set only here and for a missing file: it marks a run whose settings shut-down saves
            // and start-up checks can be saved.
            game->settingsLoaded = 1;
        } else {
            // The run ends after this frame and the file is left as it is; the frame itself
            // runs on the defaults rather than on half a file.
            SetDefaultSettings(game);
        }
    } else if (failure.missing) {
        // A missing file is a first run: defaults, and shut-down writes a new file.
        SetDefaultSettings(game);
        game->settingsLoaded = 1;
    } else {
        // A file that is there but cannot be read holds the player's unlocks: it is not taken
        // for a missing one, and the exit leaves it as it is.
        std::fprintf(stderr,
                     "%s cannot be read (%s): this run uses the default settings and leaves the file "
                     "as it is\n",
                     failure.path.c_str(), failure.reason.c_str());
        // settingsLoaded stays unset, so GameShutdown does not save and
        // TellIfSettingsCannotBeSaved stays silent.
        SetDefaultSettings(game);
    }
    game->players[0].playerIndex = 0;
    game->players[1].playerIndex = 1;
    // Moves the calling scene on to its next sub-state with a fresh counter.
    game->subState += 1;
    game->subCounter = 0;
}

bool SaveSettingsFile(const GameState* game) {
    uint8_t bytes[SETTINGS_FILE_SIZE];
    // Encodes the values as they stand in memory, in the same field order the loader reads.
    EncodeSettings(&game->unlock, &game->settings, bytes);
    FileFailure failure;
    if (WriteGameFileAtomic(SETTINGS_FILE_NAME, bytes, sizeof bytes, &failure)) return true;
    FatalCheckTellPlayer(
        1, "%s",
        SaveFailureText(failure, SETTINGS_KEPT,
                        "the next start refuses it, and the unlocks it held are lost with it: delete it "
                        "to start again from the default settings, or put back a copy")
            .c_str());
    return false;
}

void TellIfSettingsCannotBeSaved(const GameState* game) {
    // A file the run does not save (one that could not be read) is left as it is anyway.
    FileFailure failure;
    // Silent when the run will not save the file or the save is possible; the refusal text goes to
    // stderr without ending the run.
    if (game->settingsLoaded != 1 || CanSaveGameFile(SETTINGS_FILE_NAME, &failure)) return;
    std::fprintf(stderr, "quelvar: %s\n", SaveRefusalText(failure, SETTINGS_KEPT).c_str());
}
