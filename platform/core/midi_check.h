// A music file is looked over before it reaches the synthesiser: a piece cut short or damaged is
// found here, while loading, rather than by the player in the middle of the sound output.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace platform {

// Empty when data is a whole Standard MIDI file the synthesiser's player can load: its header
// chunk, format and track count, and every track chunk with its events inside the data.
// Otherwise a short reason, as "track 2 of 3 runs past the end of the file".
std::string MidiFileDamage(const uint8_t* data, size_t size);

}  // namespace platform
