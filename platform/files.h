// Every file the game opens goes through here: "\" becomes "/", and when the exact
// name is missing each path component is matched without regard to case.
#pragma once

#include <sys/types.h>

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

// What a save that failed left where the file goes, so the message can say what is true.
enum class SaveLeft : uint8_t {
    NOTHING,      // there was no file, and none was made
    OLD_FILE,     // whatever stood there is as it was
    CUT_SHORT,    // rewritten in place and stopped partway: shorter than a whole file, so refused when read
    UNCONFIRMED,  // the new content is all there, but syncing or closing it failed: the disk may not keep it
};

// Why a file could not be opened or saved, for a message a player can act on.
struct FileFailure {
    bool missing = false;               // no such file: the only failure that means "not there yet"
    bool tooLarge = false;              // larger than the reader takes; refused before it was read
    int error = 0;                      // the errno behind reason; 0 where reason is the game's own words
    std::string path;                   // the name as resolved
    std::string reason;                 // "Permission denied", "not a regular file", ...
    SaveLeft left = SaveLeft::NOTHING;  // saves only
};

std::string ResolveGamePath(const char* path);

// Opens a regular file only: a folder, FIFO or device in its place is refused without blocking,
// as is any existing non-regular file for the writing modes. Modes as fopen's ("rb", "ab", ...).
FILE* OpenRegularFile(const std::string& path, const char* mode, FileFailure* failure = nullptr);
FILE* OpenGameFile(const char* path, const char* mode, FileFailure* failure = nullptr);

// Writes the whole buffer through a temporary file, synced, then renamed into place and the
// folder synced, so the old file stays whole until the new one is. Where that cannot be done but
// the file itself may be written (a folder that takes no new file, or a shared sticky folder that
// refuses the rename over another user's file), the file is rewritten in place: room for it is
// taken first (a full disk then leaves the file as it was), then it is cut to nothing and synced,
// then everything but its last byte is written and synced, then that byte. Until the save is done
// the file is shorter than a whole one, so a reader that refuses a short file never takes half of
// one save and half of another. A symbolic link is followed and its target saved (the link stays
// a link); a write-protected or non-regular file is left alone and the save fails. Creates the
// parent folder when missing. Returns true on success; on failure, failure->left says what is on
// disk. A rewrite in place holds a lock on the file, so two at once take turns; the temporary
// files that killed saves of the file left are removed first.
bool WriteGameFileAtomic(const char* path, const void* data, size_t size, FileFailure* failure = nullptr);

// Whether a save to path would be allowed, judged from what stands there and the permissions
// alone: nothing is written or made. It cannot foresee a full disk.
bool CanSaveGameFile(const char* path, FileFailure* failure = nullptr);

// A save failure in a player's words: the file, why, that what it was to keep (`kept`, "this
// run's unlocks and options") is not kept, what the file holds now and what to do. `ifCutShort`
// says what a file left cut short means to its reader.
std::string SaveFailureText(const FileFailure& failure, const char* kept, const char* ifCutShort);
// The same said before the save, from what CanSaveGameFile found.
std::string SaveRefusalText(const FileFailure& failure, const char* kept);
// A file that is only appended to (a log) and could not be: that `kept` is lost, and what to do.
std::string AppendFailureText(const FileFailure& failure, const char* kept);

// Reads the whole file into out. False when it cannot be opened or read, or is larger than
// maxBytes (a larger file is refused before it is read).
bool ReadGameFile(const char* path, std::vector<uint8_t>* out, size_t maxBytes,
                  FileFailure* failure = nullptr);
// The same without the game's path resolution, for tools given paths on their command line.
bool ReadRegularFile(const std::string& path, std::vector<uint8_t>* out, size_t maxBytes,
                     FileFailure* failure = nullptr);

// The calls a save makes. Tests put others in their place to fail one step (a full disk, an
// I/O error, a process killed partway); SystemSaveCalls() puts the real ones back.
struct SaveCalls {
    ssize_t (*write)(int fd, const void* data, size_t size);
    int (*fallocate)(int fd, int mode, off_t offset, off_t size);
    int (*ftruncate)(int fd, off_t size);
    int (*fsync)(int fd);
    int (*close)(int fd);
    int (*rename)(const char* from, const char* to);
    int (*mkstemp)(char* pattern);
};
SaveCalls SystemSaveCalls();
SaveCalls& SaveCallsInUse();
