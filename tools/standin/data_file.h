// How the stand-in set lands in a run folder: each file whole, replacing whatever stands under
// its name, never written through a link a player made there.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

// Writes bytes as the file path through a temporary file beside it that is then renamed over the
// name: a symbolic link there is replaced by the file, and what it points at stays as it is
// (*replacedLink says so). A folder, a write-protected file or any other non-regular file in its
// place is left alone. False with "cannot write PATH (REASON)" in *error.
bool WriteDataFile(const std::string& path, const std::vector<uint8_t>& bytes, std::string* error,
                   bool* replacedLink = nullptr);
