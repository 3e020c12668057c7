// Every file the game opens goes through here: "\" becomes "/", and when the exact
// name is missing each path component is matched without regard to case.
#pragma once

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

std::string ResolveGamePath(const char* path);
FILE* OpenGameFile(const char* path, const char* mode);
// Writes the whole buffer to path through a temporary file renamed into place.
// Creates the parent folder when missing. Returns true on success.
bool WriteGameFileAtomic(const char* path, const void* data, size_t size);
// Reads the whole file into out. False when it cannot be opened or read, or is larger than
// maxBytes.
bool ReadGameFile(const char* path, std::vector<uint8_t>* out, size_t maxBytes);
