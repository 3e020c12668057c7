// Small Standard MIDI files for the music tests: a whole piece, and the ways one gets damaged.
#pragma once

#include <cstdint>
#include <vector>

inline void AppendBigEndian32(std::vector<uint8_t>* out, uint32_t v) {
    for (int shift = 24; shift >= 0; shift -= 8) out->push_back(static_cast<uint8_t>(v >> shift));
}

inline void AppendTrack(std::vector<uint8_t>* out, const std::vector<uint8_t>& events) {
    out->insert(out->end(), {'M', 'T', 'r', 'k'});
    AppendBigEndian32(out, static_cast<uint32_t>(events.size()));
    out->insert(out->end(), events.begin(), events.end());
}

// Format 1: a tempo track and a track of `notes` notes, the note-offs in running status.
inline std::vector<uint8_t> MidiPiece(int notes = 40) {
    std::vector<uint8_t> smf = {'M', 'T', 'h', 'd', 0, 0, 0, 6, 0, 1, 0, 2, 0, 96};
    AppendTrack(&smf, {0x00, 0xFF, 0x51, 0x03, 0x07, 0xA1, 0x20, 0x00, 0xFF, 0x2F, 0x00});
    std::vector<uint8_t> events = {0x00, 0xC0, 0x05};
    for (int i = 0; i < notes; ++i) {
        const uint8_t key = static_cast<uint8_t>(60 + i % 12);
        events.insert(events.end(), {0x00, 0x90, key, 0x60, 0x30, key, 0x00});
    }
    events.insert(events.end(), {0x00, 0xFF, 0x2F, 0x00});
    AppendTrack(&smf, events);
    return smf;
}
