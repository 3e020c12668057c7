/*
 * Produces test inputs for a standard MIDI file player: the originals as given, then a fixed
 * hand-made set derived from the first original, then an unbounded stream of mutants chosen by a
 * seed and an index. Mutants come from three paths: byte edits inside one chunk's body, structural
 * edits on a Song that Parse builds and Write serializes, or a chunk of another kind spliced
 * between chunks. Each Event keeps its status byte explicitly, so Write can apply running status
 * or leave it out. A Random seeded from the seed and index makes every mutant reproducible, and
 * each Piece pairs a category and a description with the bytes.
 */
#include "tools/midiharness/pieces.h"

#include <algorithm>
#include <cstddef>

#include "assets/byte_io.h"

namespace harness {
namespace {

// Deterministic 64-bit generator: each Next adds a fixed increment to the state and mixes the sum
// with xor-shifts and multiplies, so one seed always yields one sequence.
class Random {
  public:
    explicit Random(uint64_t seed) : state_(seed) {}
    uint64_t Next() {
        uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }
    // Reduces by modulo, so n of zero divides by zero; every caller here passes a constant, a size
    // plus one, or a size it has checked is nonzero.
    uint32_t Below(uint32_t n) { return static_cast<uint32_t>(Next() % n); }
    uint8_t Byte() { return static_cast<uint8_t>(Next()); }
    // Draws one element of a fixed array; N comes from the array's type.
    template <typename T, size_t N>
    T Pick(const T (&values)[N]) {
        return values[Below(N)];
    }

  private:
    uint64_t state_;
};

// One track event; bytes always begin with the status, even where the file used running status, so
// Write can decide afresh whether to omit it.
struct Event {
    uint32_t delta = 0;
    Bytes bytes;  // the status byte and what follows it
};
using Track = std::vector<Event>;
// Header fields as Parse reads them from bytes 8-9 and 12-13, plus one Track per chunk.
struct Song {
    uint16_t format = 1;
    uint16_t division = 96;
    std::vector<Track> tracks;
};

// Reads four bytes most significant first; the caller must make sure all four exist.
uint32_t BigEndian32(const uint8_t* p) {
    return (uint32_t{p[0]} << 24) | (uint32_t{p[1]} << 16) | (uint32_t{p[2]} << 8) | p[3];
}

// A chunk: its four letters, its length and its body.
void AppendChunk(Bytes* out, const char* letters, const Bytes& body) {
    // Copies exactly four characters and no terminator, so letters must hold at least four.
    out->insert(out->end(), letters, letters + 4);
    AppendBE32(out, static_cast<uint32_t>(body.size()));
    out->insert(out->end(), body.begin(), body.end());
}

// Reads up to four 7-bit groups, most significant first; a set high bit means another byte
// follows, so 0x81 0x00 gives 128. Returns false when the limit or end is reached with the high
// bit still set, leaving *value untouched; *at is advanced past every byte read either way.
bool GetVarLen(const Bytes& in, size_t* at, size_t end, uint32_t* value) {
    uint32_t v = 0;
    for (int i = 0; i < 4 && *at < end; ++i) {
        const uint8_t b = in[(*at)++];
        v = (v << 7) | (b & 0x7F);
        if ((b & 0x80) == 0) {
            *value = v;
            return true;
        }
    }
    return false;
}

// Offsets into the whole file: body is start plus the 8-byte head, end is one past the body.
struct Chunk {
    size_t start;  // of its head
    size_t body;
    size_t end;
};

// The chunks of a whole file, after its header.
std::vector<Chunk> Chunks(const Bytes& smf) {
    std::vector<Chunk> chunks;
    // Skips the 8-byte "MThd" head and its 6-byte body, taking the header length as 6 without
    // reading it.
    size_t at = 14;
    while (at + 8 <= smf.size()) {
        // A head at 14 declaring 20 bytes gives end 42; a declared length that runs past the file
        // stops the scan, dropping that chunk and everything after it.
        const size_t end = at + 8 + BigEndian32(smf.data() + at + 4);
        if (end > smf.size()) break;
        chunks.push_back(Chunk{at, at + 8, end});
        at = end;
    }
    return chunks;
}

// The originals passed the game's check as they were loaded: no check is needed here.
Song Parse(const Bytes& smf) {
    Song song;
    // Reads the header without bounds checks, so smf must hold at least 14 bytes. Every chunk,
    // whatever its letters, becomes a track.
    song.format = static_cast<uint16_t>((smf[8] << 8) | smf[9]);
    song.division = static_cast<uint16_t>((smf[12] << 8) | smf[13]);
    for (const Chunk& chunk : Chunks(smf)) {
        Track track;
        size_t at = chunk.body;
        // Running status starts at 0 in each track.
        uint8_t running = 0;
        while (at < chunk.end) {
            Event event;
            // The track ends when a delta cannot be read or no status byte follows it.
            if (!GetVarLen(smf, &at, chunk.end, &event.delta) || at >= chunk.end) break;
            uint8_t status = smf[at];
            // A byte below 0x80 is data under running status: the previous status is reused and
            // the byte is not consumed.
            if (status & 0x80) {
                ++at;
            } else {
                status = running;
            }
            event.bytes.push_back(status);
            size_t length = 0;
            // A meta event has its type byte before the length, a system-exclusive does not. For
            // FF 51 03 t t t, at points to 0x51, the length is read at at+1, after lands at at+2,
            // and length = 2 + 3 = 5.
            if (status == 0xFF || status == 0xF0) {
                const size_t lengthAt = at + (status == 0xFF ? 1 : 0);
                size_t after = lengthAt;
                uint32_t value = 0;
                // Its result is ignored: on failure value stays 0 and after stops where reading
                // ended.
                GetVarLen(smf, &after, chunk.end, &value);
                length = after - at + value;
            } else {
                // Every status other than FF and F0 becomes the running status and gets two data
                // bytes, or one when its high nibble is C or D.
                running = status;
                length = (status & 0xF0) == 0xC0 || (status & 0xF0) == 0xD0 ? 1 : 2;
            }
            // A last event cut short takes only what is left of the chunk, and at then reaches the
            // end, ending the loop.
            length = std::min(length, chunk.end - at);
            event.bytes.insert(event.bytes.end(), smf.begin() + static_cast<std::ptrdiff_t>(at),
                               smf.begin() + static_cast<std::ptrdiff_t>(at + length));
            at += length;
            track.push_back(event);
        }
        song.tracks.push_back(track);
    }
    return song;
}

Bytes Write(const Song& song, bool runningStatus) {
    // "MThd" head with a body length of 6, followed by format, track count and division, each
    // big-endian; the count keeps only its low 16 bits.
    Bytes smf = {'M', 'T', 'h', 'd', 0, 0, 0, 6};
    const size_t count = song.tracks.size();
    smf.insert(smf.end(), {static_cast<uint8_t>(song.format >> 8), static_cast<uint8_t>(song.format),
                           static_cast<uint8_t>(count >> 8), static_cast<uint8_t>(count),
                           static_cast<uint8_t>(song.division >> 8), static_cast<uint8_t>(song.division)});
    for (const Track& track : song.tracks) {
        Bytes body;
        uint8_t running = 0;
        for (const Event& event : track) {
            AppendVarLen(&body, event.delta);
            // An event with no bytes writes only its delta.
            const uint8_t status = event.bytes.empty() ? 0 : event.bytes[0];
            const bool channel = status >= 0x80 && status < 0xF0;
            // With running status, a channel status equal to the previous one is omitted: 90 3C 64
            // then 90 3E 64 writes the second as 3E 64. Meta and system-exclusive events reset
            // running to 0, so the next channel event repeats its status.
            const size_t skip = runningStatus && channel && status == running ? 1 : 0;
            body.insert(body.end(), event.bytes.begin() + static_cast<std::ptrdiff_t>(skip),
                        event.bytes.end());
            running = channel ? status : 0;
        }
        // The chunk length comes from the body just built, so every length Write emits matches its
        // track, whatever the edits did.
        AppendChunk(&smf, "MTrk", body);
    }
    return smf;
}

// Meta layout: FF, the type, the data length as a variable-length number, then the data.
Event Meta(uint8_t type, const Bytes& data, uint32_t delta = 0) {
    Event event{delta, {0xFF, type}};
    AppendVarLen(&event.bytes, static_cast<uint32_t>(data.size()));
    event.bytes.insert(event.bytes.end(), data.begin(), data.end());
    return event;
}

// Keeps the low 24 bits as three big-endian bytes; higher bits are dropped.
Event Tempo(uint32_t tempo) {
    return Meta(0x51, {static_cast<uint8_t>(tempo >> 16), static_cast<uint8_t>(tempo >> 8),
                       static_cast<uint8_t>(tempo)});
}

Event EndOfTrack(uint32_t delta = 0) {
    return Meta(0x2F, {}, delta);
}

// F0 and the length, then data as given; no F7 is added, so the data carries its own terminator if
// any.
Event SysEx(const Bytes& data) {
    Event event{0, {0xF0}};
    AppendVarLen(&event.bytes, static_cast<uint32_t>(data.size()));
    event.bytes.insert(event.bytes.end(), data.begin(), data.end());
    return event;
}

// `notes` notes on and off at one moment, over the channels.
Track Storm(Random* r, int notes, uint8_t kind) {
    Track track;
    for (int i = 0; i < notes; ++i) {
        const uint8_t channel = static_cast<uint8_t>(i % 16);
        const uint8_t key = static_cast<uint8_t>(24 + r->Below(80));
        switch (kind % 3) {
            case 0:
                track.push_back(Event{0, {static_cast<uint8_t>(0x90 | channel), key, 0x64}});
                track.push_back(Event{0, {static_cast<uint8_t>(0x80 | channel), key, 0x40}});
                break;
            case 1:
                track.push_back(Event{0, {static_cast<uint8_t>(0x90 | channel), key, 0x64}});
                break;
            default:
                track.push_back(Event{0, {static_cast<uint8_t>(0xB0 | channel), 0x07, key}});
                track.push_back(Event{0, {static_cast<uint8_t>(0xE0 | channel), key, key}});
                break;
        }
    }
    return track;
}

void InsertAt(Track* track, size_t at, const Track& events) {
    // A position past the end is clamped, so the events are appended.
    at = std::min(at, track->size());
    track->insert(track->begin() + static_cast<std::ptrdiff_t>(at), events.begin(), events.end());
}

size_t Anywhere(Random* r, const Track& track) {
    // Returns 0..size inclusive, so the end of the track is a possible position.
    return r->Below(static_cast<uint32_t>(track.size() + 1));
}

// One change to the piece's structure; the piece is then written whole, its lengths right.
std::string EditSong(Random* r, Song* song) {
    // Guarantees a track so the Below call that picks one never gets 0.
    if (song->tracks.empty()) song->tracks.emplace_back();
    Track& track = song->tracks[r->Below(static_cast<uint32_t>(song->tracks.size()))];
    // Sixteen outcomes: 0 to 14 have their own cases, with 5 and 6 sharing the storm so it comes
    // twice as often, and 15 removes one event.
    switch (r->Below(16)) {
        case 0: {
            static const uint32_t deltas[] = {0, 1, 0x7F, 0x80, 0x3FFF, 0x1FFFFF, 0x0FFFFFFF};
            if (track.empty()) return "nothing";
            // A quarter of the time any value below 0x10000000, the most four variable-length
            // bytes can hold; otherwise values at the byte-count edges, such as 0x7F and 0x80,
            // which need one and two bytes.
            const uint32_t delta = r->Below(4) == 0 ? r->Below(0x10000000) : r->Pick(deltas);
            track[r->Below(static_cast<uint32_t>(track.size()))].delta = delta;
            return "delta " + std::to_string(delta);
        }
        case 1: {
            static const uint32_t tempos[] = {0, 1, 2, 3, 1000, 0xFFFFFF};
            const uint32_t tempo = r->Below(3) == 0 ? r->Below(0x1000000) : r->Pick(tempos);
            InsertAt(&track, Anywhere(r, track), {Tempo(tempo)});
            return "tempo " + std::to_string(tempo);
        }
        case 2: {
            static const uint32_t lengths[] = {0, 1, 2, 100, 5000};
            const uint32_t length = r->Pick(lengths);
            Bytes data(length);
            // Data bytes keep 7 bits; half the time a nonempty block ends in F7 and otherwise has
            // no terminator.
            for (uint8_t& b : data) b = r->Byte() & 0x7F;
            if (length > 0 && r->Below(2)) data.back() = 0xF7;
            InsertAt(&track, Anywhere(r, track), {SysEx(data)});
            return "system-exclusive of " + std::to_string(length);
        }
        case 3: {
            static const Bytes resets[] = {
                {0x7E, 0x7F, 0x09, 0x01, 0xF7},
                {0x41, 0x10, 0x42, 0x12, 0x40, 0x00, 0x7F, 0x00, 0x41, 0xF7},
                {0x43, 0x10, 0x4C, 0x00, 0x00, 0x7E, 0x00, 0xF7},
                {0x7E, 0x7F, 0x08, 0x02, 0x00, 0x01, 0x45, 0x00, 0x00, 0x00, 0xF7}};
            // A quarter of the time 1..3000 copies, otherwise 1..4, all of one randomly chosen
            // block.
            const int count = 1 + static_cast<int>(r->Below(r->Below(4) == 0 ? 3000 : 4));
            Track events(static_cast<size_t>(count), SysEx(resets[r->Below(4)]));
            InsertAt(&track, Anywhere(r, track), events);
            return std::to_string(count) + " resets";
        }
        case 4: {
            const uint8_t type = r->Byte() & 0x7F;
            // Type 0..127; the data is 0..5 bytes half the time and 0..299 otherwise.
            const uint32_t length = r->Below(2) ? r->Below(6) : r->Below(300);
            Bytes data(length);
            for (uint8_t& b : data) b = r->Byte();
            InsertAt(&track, Anywhere(r, track), {Meta(type, data)});
            return "meta " + std::to_string(type) + " of " + std::to_string(length);
        }
        case 5:
        case 6: {
            static const int sizes[] = {100, 1000, 2000, 4000, 5000, 20000, 60000};
            const int notes = r->Pick(sizes);
            const uint8_t kind = r->Byte();
            InsertAt(&track, Anywhere(r, track), Storm(r, notes, kind));
            std::string what = "storm of " + std::to_string(notes) + " kind " + std::to_string(kind % 3);
            if (r->Below(2)) {
                // Tempo 1 or 2 goes at the very start of the first track, which need not be the
                // track that received the storm.
                const uint32_t tempo = 1 + r->Below(2);
                InsertAt(&song->tracks[0], 0, {Tempo(tempo)});
                what += " at tempo " + std::to_string(tempo);
            }
            return what;
        }
        case 7:
            // Every event of every track is put at tick 0.
            for (Track& each : song->tracks) {
                for (Event& event : each) event.delta = 0;
            }
            return "no time";
        case 8:
            InsertAt(&track, 0, {EndOfTrack()});
            return "end of track first";
        case 9:
            for (Track& each : song->tracks) {
                // Removes each event whose second byte is 0x2F: end-of-track metas, and also any
                // channel event whose first data byte is 0x2F.
                each.erase(
                    std::remove_if(each.begin(), each.end(),
                                   [](const Event& e) { return e.bytes.size() >= 2 && e.bytes[1] == 0x2F; }),
                    each.end());
            }
            return "no end of track";
        case 10: {
            // Copies of the chosen track are appended until there are want tracks, 2..128; if
            // there are already that many, none are added, but the format still becomes 1.
            const size_t want = 2 + r->Below(127);
            const Track copy = track;
            while (song->tracks.size() < want) song->tracks.push_back(copy);
            song->format = 1;
            return std::to_string(want) + " tracks";
        }
        case 11: {
            static const uint16_t divisions[] = {1, 2, 0x7FFF, 0x7FFE};
            // Every value drawn is 1..0x7FFF, so bit 15 stays clear.
            song->division =
                r->Below(3) == 0 ? static_cast<uint16_t>(1 + r->Below(0x7FFF)) : r->Pick(divisions);
            return "division " + std::to_string(song->division);
        }
        case 12: {
            static const char* const shapes[] = {"empty track", "end-of-track track", "tempo track"};
            // Shape 0 adds an empty track, 1 an end-of-track alone, 2 a tempo then an
            // end-of-track; the new track goes at any position, including first or last.
            const uint32_t shape = r->Below(3);
            Track added;
            if (shape == 2) added.push_back(Tempo(r->Below(0x1000000)));
            if (shape >= 1) added.push_back(EndOfTrack());
            song->tracks.insert(
                song->tracks.begin() + r->Below(static_cast<uint32_t>(song->tracks.size() + 1)), added);
            song->format = 1;
            return shapes[shape];
        }
        case 13: {
            // 1..200 pairs, each a program change 0..3 ticks after the previous event and then a
            // controller on the same channel at the same tick.
            const int count = 1 + static_cast<int>(r->Below(200));
            Track events;
            for (int i = 0; i < count; ++i) {
                const uint8_t channel = r->Byte() & 0x0F;
                events.push_back(
                    Event{r->Below(4),
                          {static_cast<uint8_t>(0xC0 | channel), static_cast<uint8_t>(r->Byte() & 0x7F)}});
                events.push_back(
                    Event{0,
                          {static_cast<uint8_t>(0xB0 | channel), static_cast<uint8_t>(r->Byte() & 0x7F),
                           static_cast<uint8_t>(r->Byte() & 0x7F)}});
            }
            InsertAt(&track, Anywhere(r, track), events);
            return std::to_string(count) + " programs and controllers";
        }
        case 14: {
            // Notes spread over time: long ones, and ones left sounding at the end.
            const int count = 1 + static_cast<int>(r->Below(300));
            Track events;
            for (int i = 0; i < count; ++i) {
                const uint8_t channel = r->Byte() & 0x0F;
                const uint8_t key = static_cast<uint8_t>(r->Byte() & 0x7F);
                events.push_back(Event{r->Below(200),
                                       {static_cast<uint8_t>(0x90 | channel), key,
                                        static_cast<uint8_t>(1 + (r->Byte() & 0x7E))}});
                // Two times in three a note-off follows 0..1999 ticks later; the other notes are
                // left on.
                if (r->Below(3))
                    events.push_back(Event{r->Below(2000), {static_cast<uint8_t>(0x80 | channel), key, 0}});
            }
            InsertAt(&track, Anywhere(r, track), events);
            return std::to_string(count) + " notes";
        }
        default: {
            if (track.empty()) return "nothing";
            track.erase(track.begin() + r->Below(static_cast<uint32_t>(track.size())));
            return "an event less";
        }
    }
}

// Format 0, one track, division 96, around the given track body.
Bytes HandMadeTrackOnly(const Bytes& events) {
    Bytes smf = {'M', 'T', 'h', 'd', 0, 0, 0, 6, 0, 0, 0, 1, 0, 96};
    AppendChunk(&smf, "MTrk", events);
    return smf;
}

// A chunk of another kind put in at `at`, with `length` bytes of body.
Bytes WithForeignChunk(const Bytes& smf, size_t at, const char* letters, const Bytes& body) {
    // at is a byte offset into smf: 14 puts the chunk straight after the header, smf.size() at the
    // end; the original is copied, never changed.
    Bytes chunk;
    AppendChunk(&chunk, letters, body);
    Bytes out = smf;
    out.insert(out.begin() + static_cast<std::ptrdiff_t>(at), chunk.begin(), chunk.end());
    return out;
}

// `opening` at tick 0, a tick at a tempo of 1 microsecond a quarter note, then `slowTempo` and
// 99,000 events a tick apart, 32,767 ticks a quarter: the tempo map spreads them over seconds, and
// the player's step at the fast tempo runs past the change and reaches them all at once.
Bytes AfterOneFastTick(const Track& opening, uint32_t slowTempo, Event (*event)(int)) {
    // Written without running status. The opening events and the first tempo sit at tick 0, the
    // slow tempo one tick later, then each generated event one tick after the last, so 99,000
    // events take 99,000 ticks.
    Song song;
    song.format = 0;
    song.division = 0x7FFF;
    Track track = opening;
    track.push_back(Tempo(1));
    track.push_back(Tempo(slowTempo));
    track.back().delta = 1;
    for (int i = 0; i < 99000; ++i) {
        track.push_back(event(i));
        track.back().delta = 1;
    }
    track.push_back(EndOfTrack());
    song.tracks.push_back(track);
    return Write(song, false);
}

Event Bend(int i) {
    // Channel 0 bend whose 14-bit value is the low 14 bits of i * 97, split into low and high 7
    // bits: i = 2 gives 194, written as 0x42 then 0x01.
    return Event{0, {0xE0, static_cast<uint8_t>(i * 97 & 0x7F), static_cast<uint8_t>(i * 97 >> 7 & 0x7F)}};
}

// The same block for every index; the argument is ignored.
Event Reset(int) {
    return SysEx({0x7E, 0x7F, 0x09, 0x01, 0xF7});
}

Event ChannelNote(int i) {
    // Note-on on channel i % 16, key i * 7 % 128, velocity 100.
    return Event{0, {static_cast<uint8_t>(0x90 | i % 16), static_cast<uint8_t>(i * 7 % 128), 100}};
}

Event Volume(int i) {
    // Controller 7 on channel i % 16 with value i % 128.
    return Event{0, {static_cast<uint8_t>(0xB0 | i % 16), 0x07, static_cast<uint8_t>(i % 128)}};
}

// 250 resets and 3,000 controller changes on each of 6 ticks of 5 s. The player reaches a tick half
// way to it, so it is done with the piece while its clock is still on the last tick; stopped
// there, it starts the next play at that tick and sends all that comes before at once.
Bytes StillOnTheLastTick() {
    Song song;
    song.format = 0;
    // With division 1 each tick is one quarter note, here 5,000,000 microseconds.
    song.division = 1;
    Track track = {Tempo(5000000)};
    for (int tick = 0; tick < 6; ++tick) {
        for (int i = 0; i < 250; ++i) track.push_back(Reset(i));
        // Only the first reset of each group gets delta 1, so each group of 3,250 events starts
        // one tick after the previous one; 6 groups make 19,500 events.
        track[track.size() - 250].delta = 1;
        for (int i = 0; i < 3000; ++i) track.push_back(Volume(i));
    }
    track.push_back(EndOfTrack());
    song.tracks.push_back(track);
    return Write(song, false);
}

// Order and count are fixed, since MakePiece indexes this list and FixedPieceCount counts it. The
// edits below assume the original's first chunk starts at byte 14, so its length field is at 18
// and its body at 22.
std::vector<Piece> HandMade(const Bytes& original) {
    std::vector<Piece> pieces;
    const auto add = [&](const char* what, const Bytes& smf) {
        pieces.push_back(Piece{"hand-made", what, smf});
    };
    add("an end-of-track event alone", HandMadeTrackOnly({0x00, 0xFF, 0x2F, 0x00}));
    add("an empty track", HandMadeTrackOnly({}));
    add("a tempo event alone",
        HandMadeTrackOnly({0x00, 0xFF, 0x51, 0x03, 0x07, 0xA1, 0x20, 0x00, 0xFF, 0x2F, 0x00}));
    add("a chord at tick 0", HandMadeTrackOnly({0x00, 0x90, 60,   100,  0x00, 0x90, 64,   100,  0x00, 0x80,
                                                60,   0,    0x00, 0x80, 64,   0,    0x00, 0xFF, 0x2F, 0x00}));
    add("an empty JUNK chunk before the track", WithForeignChunk(original, 14, "JUNK", {}));
    add("a JUNK chunk of 10 bytes before the track", WithForeignChunk(original, 14, "JUNK", Bytes(10, 0x55)));
    add("a JUNK chunk after the last track",
        WithForeignChunk(original, original.size(), "JUNK", Bytes(10, 0x55)));
    // The player takes the bytes after a chunk it does not know for lengths to skip: -4 takes it
    // back to the same four bytes.
    Bytes spin = WithForeignChunk(original, 14, "JUNK", {});
    const Bytes back = {0xFF, 0xFF, 0xFF, 0xFC};
    spin.insert(spin.begin() + 22, back.begin(), back.end());
    add("an empty JUNK chunk, then a length of -4", spin);
    Bytes eotFirst = original;
    {
        const Bytes eot = {0x00, 0xFF, 0x2F, 0x00};
        // Puts an end-of-track at the start of the first chunk's body, then adds 4 to that chunk's
        // length so the file stays consistent: a length of 100 becomes 104, written big-endian.
        eotFirst.insert(eotFirst.begin() + 22, eot.begin(), eot.end());
        const uint32_t length = BigEndian32(eotFirst.data() + 18) + 4;
        for (int i = 0; i < 4; ++i) eotFirst[18 + i] = static_cast<uint8_t>(length >> (24 - 8 * i));
    }
    add("an end-of-track event before the notes", eotFirst);
    // A fixed seed makes these storms identical on every call.
    Random r(1);
    for (int notes : {2000, 4000, 5000, 20000}) {
        Song song = Parse(original);
        // Tempo 1 goes first and the storm right after it, at index 1.
        InsertAt(&song.tracks[0], 0, {Tempo(1)});
        InsertAt(&song.tracks[0], 1, Storm(&r, notes, 0));
        pieces.push_back(Piece{"hand-made", "storm of " + std::to_string(notes) + " notes at tempo 1",
                               Write(song, false)});
    }
    Bytes many;
    // Each note-on is 01 90 k 40: one tick apart on channel 0, key 40..79, and never turned off.
    for (int i = 0; i < 200000; ++i)
        many.insert(many.end(), {0x01, 0x90, static_cast<uint8_t>(40 + i % 40), 0x40});
    many.insert(many.end(), {0x00, 0xFF, 0x2F, 0x00});
    add("200,000 notes a tick apart", HandMadeTrackOnly(many));
    Song tempoZero = Parse(original);
    InsertAt(&tempoZero.tracks[0], 0, {Tempo(0)});
    add("tempo 0", Write(tempoZero, false));
    // A program change, then all 128 keys on at tick 0 on channel 0.
    Track organ = {Event{0, {0xC0, 0x13}}};
    for (int key = 0; key < 128; ++key) organ.push_back(Event{0, {0x90, static_cast<uint8_t>(key), 100}});
    const Track note = {Event{0, {0x90, 60, 100}}};
    add("99,000 pitch bends over 128 held notes after one fast tick",
        AfterOneFastTick(organ, 0xFFFFFF, Bend));
    // At division 0x7FFF a tempo of 27 * 0x7FFF makes each tick 27 microseconds, so 99,000 ticks
    // last about 2.67 s; with 400 * 0x7FFF below they last 39.6 s.
    add("99,000 pitch bends after one fast tick, 2.7 s in all", AfterOneFastTick(organ, 27 * 0x7FFF, Bend));
    add("99,000 resets after one fast tick", AfterOneFastTick(note, 0xFFFFFF, Reset));
    add("99,000 resets after one fast tick, 40 s in all", AfterOneFastTick(note, 400 * 0x7FFF, Reset));
    add("99,000 notes over 16 channels after one fast tick", AfterOneFastTick({}, 0xFFFFFF, ChannelNote));
    add("19,500 resets and controllers before a last tick the player stays on", StillOnTheLastTick());
    return pieces;
}

Piece Mutate(const Bytes& original, Random* r) {
    // Rolls 0..39 edit bytes, 40..84 edit structure, 85..99 add a chunk.
    const uint32_t roll = r->Below(100);
    if (roll < 40) {
        // Bytes changed inside one track; its length kept right seven times in ten.
        Bytes smf = original;
        const std::vector<Chunk> chunks = Chunks(smf);
        if (chunks.empty()) return Piece{"bytes", "nothing", smf};
        const Chunk chunk = chunks[r->Below(static_cast<uint32_t>(chunks.size()))];
        Bytes body(smf.begin() + static_cast<std::ptrdiff_t>(chunk.body),
                   smf.begin() + static_cast<std::ptrdiff_t>(chunk.end));
        std::string what;
        const int ops = 1 + static_cast<int>(r->Below(4));
        for (int op = 0; op < ops; ++op) {
            // at may equal the body size: flip and set then change nothing but are still named in
            // the description.
            const size_t at = r->Below(static_cast<uint32_t>(body.size() + 1));
            switch (r->Below(5)) {
                case 0:
                    if (at < body.size()) body[at] ^= static_cast<uint8_t>(1u << r->Below(8));
                    what += "flip ";
                    break;
                case 1: {
                    static const uint8_t specials[] = {0x00, 0xFF, 0x2F, 0x80, 0x7F, 0xF0, 0xF7, 0x51};
                    if (at < body.size()) body[at] = r->Below(2) ? r->Byte() : r->Pick(specials);
                    what += "set ";
                    break;
                }
                case 2: {
                    Bytes added(1 + r->Below(16));
                    for (uint8_t& b : added) b = r->Byte();
                    // One time in four the inserted bytes are replaced by an end-of-track event.
                    if (r->Below(4) == 0) added = {0x00, 0xFF, 0x2F, 0x00};
                    body.insert(body.begin() + static_cast<std::ptrdiff_t>(at), added.begin(), added.end());
                    what += "insert ";
                    break;
                }
                case 3: {
                    // The count is clamped to the bytes left after at, so the erase stays inside
                    // the body.
                    const size_t count =
                        std::min<size_t>(1 + r->Below(16), body.size() - std::min(at, body.size()));
                    body.erase(body.begin() + static_cast<std::ptrdiff_t>(at),
                               body.begin() + static_cast<std::ptrdiff_t>(at + count));
                    what += "delete ";
                    break;
                }
                default: {
                    if (body.empty()) break;
                    const size_t from = r->Below(static_cast<uint32_t>(body.size()));
                    // Up to 32 bytes starting at from are copied and inserted at at.
                    const size_t count = std::min<size_t>(1 + r->Below(32), body.size() - from);
                    const Bytes copy(body.begin() + static_cast<std::ptrdiff_t>(from),
                                     body.begin() + static_cast<std::ptrdiff_t>(from + count));
                    body.insert(body.begin() + static_cast<std::ptrdiff_t>(at), copy.begin(), copy.end());
                    what += "copy ";
                    break;
                }
            }
        }
        // Seven times in ten the new body size is written; otherwise the old length stays, which
        // may now be shorter or longer than the body. The chunk's four letters are kept.
        const bool lengthRight = r->Below(10) < 7;
        Bytes out(smf.begin(), smf.begin() + static_cast<std::ptrdiff_t>(chunk.start + 4));
        AppendBE32(&out, lengthRight ? static_cast<uint32_t>(body.size()) : chunk.end - chunk.body);
        out.insert(out.end(), body.begin(), body.end());
        // Everything after the edited chunk follows unchanged.
        out.insert(out.end(), smf.begin() + static_cast<std::ptrdiff_t>(chunk.end), smf.end());
        return Piece{"bytes", what + (lengthRight ? "(length right)" : "(length kept)"), out};
    }
    if (roll < 85) {
        Song song = Parse(original);
        std::string what;
        const int edits = 1 + static_cast<int>(r->Below(3));
        // 1..3 edits on one parsed song, their descriptions joined by commas.
        for (int edit = 0; edit < edits; ++edit) what += (edit ? ", " : "") + EditSong(r, &song);
        // Half the pieces are written with running status.
        const bool running = r->Below(2) == 0;
        return Piece{"structure", what + (running ? " (running status)" : ""), Write(song, running)};
    }
    // A chunk of another kind between two chunks, now and then with a length that does not fit.
    const std::vector<Chunk> chunks = Chunks(original);
    const uint32_t slot = r->Below(static_cast<uint32_t>(chunks.size() + 1));
    // The last slot appends at the very end of the file, after any bytes that follow the last
    // chunk.
    const size_t at = slot < chunks.size() ? chunks[slot].start : original.size();
    static const char alphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789 ";
    char letters[5] = {};
    // Four characters from the alphabet, leaving out its terminator; letters[4] stays 0 so it can
    // be appended to a string.
    for (int i = 0; i < 4; ++i) letters[i] = alphabet[r->Below(sizeof alphabet - 1)];
    // One time in eight the letters are "MTrk", so the chunk reads as a track.
    if (r->Below(8) == 0) std::copy_n("MTrk", 4, letters);
    // A quarter of the time the body is empty, otherwise 0..300 random bytes.
    Bytes body(r->Below(4) == 0 ? 0 : r->Below(301));
    for (uint8_t& b : body) b = r->Byte();
    Bytes smf = WithForeignChunk(original, at, letters, body);
    std::string what =
        std::string("\"") + letters + "\" of " + std::to_string(body.size()) +
        (slot < chunks.size() ? " before track " + std::to_string(slot + 1) : " after the last track");
    if (r->Below(10) == 0) {
        // The declared length is off by -32..+31 and wraps when it goes below zero: a body of 0
        // with an offset of -5 gives 0xFFFFFFFB. It is written over the new chunk's length field
        // at at+4.
        const uint32_t length = static_cast<uint32_t>(body.size()) + r->Below(64) - 32;
        for (int i = 0; i < 4; ++i) smf[at + 4 + i] = static_cast<uint8_t>(length >> (24 - 8 * i));
        what += " (length off)";
    }
    return Piece{"chunk", what, smf};
}

}  // namespace

uint64_t FixedPieceCount(const std::vector<Bytes>& originals) {
    // Builds the whole hand-made set just to count it.
    return originals.size() + (originals.empty() ? 0 : HandMade(originals[0]).size());
}

// Indexes run through the originals, then the hand-made set, then mutants: with 3 originals, index
// 3 gives the first hand-made piece and 3 plus the set's size the first mutant.
Piece MakePiece(const std::vector<Bytes>& originals, uint64_t seed, uint64_t index) {
    if (index < originals.size()) return Piece{"original", "as written", originals[index]};
    index -= originals.size();
    // With no originals, every index past them yields an empty piece.
    if (originals.empty()) return Piece{"original", "none", {}};
    // Built once, from the first originals this function sees; later calls reuse that set.
    static const std::vector<Piece> handMade = HandMade(originals[0]);  // one set of originals a run
    if (index < handMade.size()) return handMade[index];
    // The seed and the remaining index are combined so each index gets its own repeatable
    // sequence; the same generator picks the original and then drives the mutation.
    Random r(seed * 0x100000001B3ull + index);
    const Bytes& original = originals[r.Below(static_cast<uint32_t>(originals.size()))];
    return Mutate(original, &r);
}

}  // namespace harness
