// Every file the game opens goes through here: "\" becomes "/", and when the exact
// name is missing each path component is matched without regard to case.
#pragma once

#include <cstdio>
#include <string>

std::string ResolveGamePath(const char* path);
FILE* OpenGameFile(const char* path, const char* mode);
// Writes the whole buffer to path through a temporary file renamed into place.
// Creates the parent folder when missing. Returns true on success.
bool WriteGameFileAtomic(const char* path, const void* data, size_t size);
