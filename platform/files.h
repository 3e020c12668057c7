// Every file the game opens goes through here: "\" becomes "/", and when the exact
// name is missing each path component is matched without regard to case.
#pragma once

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

// Why a file could not be opened or saved, for a message a player can act on.
struct FileFailure {
    bool missing = false;   // no such file: the only failure that means "not there yet"
    bool tooLarge = false;  // larger than the reader takes; refused before it was read
    std::string path;       // the name as resolved
    std::string reason;     // "Permission denied", "not a regular file", ...
};

std::string ResolveGamePath(const char* path);

// Opens a regular file only: a folder, FIFO or device in its place is refused without blocking,
// as is any existing non-regular file for the writing modes. Modes as fopen's ("rb", "ab", ...).
FILE* OpenRegularFile(const std::string& path, const char* mode, FileFailure* failure = nullptr);
FILE* OpenGameFile(const char* path, const char* mode, FileFailure* failure = nullptr);

// Writes the whole buffer through a temporary file, synced, then renamed into place, so the old
// file stays whole until the new one is. Where the folder takes no new file but the file itself
// may be written, the file is rewritten in place instead (whole, then cut to size and synced).
// A symbolic link is followed and its target saved (the link stays a link); a write-protected or
// non-regular file is left alone and the save fails. Creates the parent folder when missing.
// Returns true on success.
bool WriteGameFileAtomic(const char* path, const void* data, size_t size, FileFailure* failure = nullptr);

// Reads the whole file into out. False when it cannot be opened or read, or is larger than
// maxBytes (a larger file is refused before it is read).
bool ReadGameFile(const char* path, std::vector<uint8_t>* out, size_t maxBytes,
                  FileFailure* failure = nullptr);
// The same without the game's path resolution, for tools given paths on their command line.
bool ReadRegularFile(const std::string& path, std::vector<uint8_t>* out, size_t maxBytes,
                     FileFailure* failure = nullptr);
