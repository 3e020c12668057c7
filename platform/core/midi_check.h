// A music file is looked over before it reaches the synthesiser: a piece cut short or damaged is
// found here, while loading, rather than by the player in the middle of the sound output, and so
// is a piece the player would spin on or choke on there, where nothing can stop it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace platform {

// Empty when data is a whole Standard MIDI file the synthesiser's player can load and play to
// its end in bounded work: its header chunk, format and track count; every counted track chunk,
// with no chunk of another kind before one, and its events inside the data; some time before
// its end; and no crowd of events too dense for the sound output to play in time.
// Otherwise a short reason, as "track 2 of 3 runs past the end of the file".
// *lengthUs, when given and the piece is whole: when its last event plays, in microseconds from
// its start.
std::string MidiFileDamage(const uint8_t* data, size_t size, uint64_t* lengthUs = nullptr);

}  // namespace platform
