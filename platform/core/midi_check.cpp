#include "platform/core/midi_check.h"

#include <cstring>

namespace platform {
namespace {

constexpr size_t CHUNK_HEAD = 8;  // four letters and a big-endian length
constexpr uint32_t HEADER_LENGTH = 6;
constexpr uint16_t MAX_TRACKS = 128;  // the synthesiser's player takes no more

// Meta events the player reads with a fixed length; any other length fails the whole piece.
struct MetaLength {
    uint8_t type;
    uint32_t length;
};
constexpr MetaLength FIXED_META_LENGTHS[] = {{0x2F, 0}, {0x51, 3}, {0x54, 5}, {0x58, 4}, {0x59, 2}};

uint32_t BigEndian32(const uint8_t* p) {
    return (uint32_t{p[0]} << 24) | (uint32_t{p[1]} << 16) | (uint32_t{p[2]} << 8) | p[3];
}

uint16_t BigEndian16(const uint8_t* p) {
    return static_cast<uint16_t>((p[0] << 8) | p[1]);
}

bool IsLetters(const uint8_t* id) {
    for (int i = 0; i < 4; ++i) {
        if (id[i] < 0x20 || id[i] > 0x7E) return false;
    }
    return true;
}

// A variable-length number of at most four bytes, read from [*at, end).
bool ReadVarLen(const uint8_t* end, const uint8_t** at, uint32_t* value) {
    uint32_t v = 0;
    for (int i = 0; i < 4; ++i) {
        if (*at >= end) return false;
        const uint8_t b = *(*at)++;
        v = (v << 7) | (b & 0x7Fu);
        if ((b & 0x80) == 0) {
            *value = v;
            return true;
        }
    }
    return false;
}

// Walks one track's events; empty when every event fits inside the track. The track ends at
// its end-of-track event, or at its last byte.
std::string TrackDamage(const uint8_t* at, const uint8_t* end) {
    uint8_t running = 0;  // the last channel status, for data bytes that come without one
    while (at < end) {
        uint32_t delta = 0;
        if (!ReadVarLen(end, &at, &delta)) return "an event time is cut off";
        if (at >= end) return "an event is cut off";
        uint8_t status = *at;
        if (status & 0x80) {
            ++at;
        } else if (running != 0) {
            status = running;
        } else {
            return "a data byte comes without a status";
        }
        if (status == 0xFF || status == 0xF0) {
            // Meta and system-exclusive events carry their own length; they end running status.
            running = 0;
            uint8_t type = 0;
            if (status == 0xFF) {
                if (at >= end) return "a meta event is cut off";
                type = *at++;
            }
            uint32_t length = 0;
            if (!ReadVarLen(end, &at, &length)) return "an event length is cut off";
            if (length > static_cast<size_t>(end - at)) return "an event runs past its track";
            at += length;
            if (status != 0xFF) continue;
            for (const MetaLength& fixed : FIXED_META_LENGTHS) {
                if (fixed.type == type && fixed.length != length) {
                    return "meta event " + std::to_string(type) + " of " + std::to_string(length) +
                           " bytes, not " + std::to_string(fixed.length);
                }
            }
            if (type == 0x2F) return std::string();
            continue;
        }
        if (status >= 0xF0) return "status byte " + std::to_string(status) + ", which the player cannot read";
        running = status;
        const size_t dataBytes = (status & 0xF0) == 0xC0 || (status & 0xF0) == 0xD0 ? 1 : 2;
        if (dataBytes > static_cast<size_t>(end - at)) return "an event runs past its track";
        for (size_t i = 0; i < dataBytes; ++i) {
            if (at[i] & 0x80) return "a data byte is out of range";
        }
        at += dataBytes;
    }
    return std::string();
}

}  // namespace

std::string MidiFileDamage(const uint8_t* data, size_t size) {
    if (data == nullptr || size < CHUNK_HEAD || std::memcmp(data, "MThd", 4) != 0) {
        return "no MIDI header";
    }
    const uint32_t headerLength = BigEndian32(data + 4);
    if (headerLength != HEADER_LENGTH) return "a header of " + std::to_string(headerLength) + " bytes, not 6";
    if (size < CHUNK_HEAD + HEADER_LENGTH) return "the header is cut off";
    const uint16_t format = BigEndian16(data + 8);
    const uint16_t tracks = BigEndian16(data + 10);
    const uint16_t division = BigEndian16(data + 12);
    if (format > 2) return "format " + std::to_string(format) + ", not 0, 1 or 2";
    if (tracks == 0) return "no tracks";
    if (tracks > MAX_TRACKS) return std::to_string(tracks) + " tracks, more than 128";
    if (format == 0 && tracks != 1) return "format 0 with " + std::to_string(tracks) + " tracks";
    if (division == 0) return "a time division of 0";
    if (division & 0x8000) return "SMPTE time, which the player does not take";

    size_t at = CHUNK_HEAD + HEADER_LENGTH;
    int found = 0;
    while (found < tracks) {
        const std::string which = "track " + std::to_string(found + 1) + " of " + std::to_string(tracks);
        if (size - at < CHUNK_HEAD) return which + " is missing";
        const uint8_t* chunk = data + at;
        const uint32_t length = BigEndian32(chunk + 4);
        if (length > size - at - CHUNK_HEAD) {
            return which + " runs past the end of the file (" + std::to_string(length) + " bytes, " +
                   std::to_string(size - at - CHUNK_HEAD) + " there)";
        }
        const uint8_t* body = chunk + CHUNK_HEAD;
        if (std::memcmp(chunk, "MTrk", 4) == 0) {
            const std::string damage = TrackDamage(body, body + length);
            if (!damage.empty()) return which + ": " + damage;
            ++found;
        } else if (!IsLetters(chunk)) {
            return which + " is not where a chunk should begin";
        }
        // Chunks of other kinds are skipped, as players do.
        at += CHUNK_HEAD + length;
    }
    return std::string();
}

}  // namespace platform
