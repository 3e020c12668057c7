// The stand-in music: a small Standard MIDI file per track, four bars of melody over a bass line,
// each track with its own tune, key, tempo and instrument.
#include <algorithm>
#include <iterator>

#include "assets/byte_io.h"
#include "tools/standin/standin.h"

namespace {

// Builds a one-track Standard MIDI file for a track number: melody notes on channel 0 and bass
// notes on channel 1 are gathered as absolute-tick events, sorted, then written as delta-timed
// messages after tempo, metre and program setup. The track number picks the scale, root, tempo and
// instrument and seeds the hashed melody, so a given track always yields the same bytes.
constexpr int TICKS_PER_QUARTER = 96;
constexpr int EIGHTH = TICKS_PER_QUARTER / 2;
constexpr int BARS = 4;

struct Event {
    int tick;
    int order;  // note-offs before note-ons at the same tick
    uint8_t bytes[3];
};

void AddNote(std::vector<Event>* events, int channel, int note, int start, int length, int velocity) {
    events->push_back(Event{
        start,
        1,
        {static_cast<uint8_t>(0x90 | channel), static_cast<uint8_t>(note), static_cast<uint8_t>(velocity)}});
    events->push_back(
        Event{start + length, 0, {static_cast<uint8_t>(0x80 | channel), static_cast<uint8_t>(note), 0}});
}

}  // namespace

void MakeMusicPiece(int track, std::vector<uint8_t>* smf) {
    static const int kMajor[7] = {0, 2, 4, 5, 7, 9, 11};
    static const int kMinor[7] = {0, 2, 3, 5, 7, 8, 10};
    static const int kPrograms[] = {0, 4, 11, 19, 24, 40, 48, 56, 65, 68, 73, 80, 81, 88, 104, 108, 114};
    static const int kProgression[BARS] = {0, 5, 3, 4};
    const int* scale = track % 2 ? kMinor : kMajor;
    const int root = 50 + (track * 5) % 12;
    const int bpm = 84 + (track * 17) % 80;
    const int program = kPrograms[track % static_cast<int>(std::size(kPrograms))];

    std::vector<Event> events;
    // The melody starts in the upper octave of the scale, degree 7 to 11.
    int degree = 7 + static_cast<int>(StandinHash(track, 1) % 5);
    for (int step = 0; step < BARS * 8;) {
        const uint32_t h = StandinHash(track, step, 2);
        // A random walk of -2 to +2 degrees, held within two octaves; degree 13 plays scale[6]
        // plus 12 semitones.
        degree = std::clamp(degree + static_cast<int>(h % 5) - 2, 0, 13);
        // A quarter note is only allowed before the bar's last eighth, so no note crosses a bar
        // line.
        const int length = (h & 8) && step % 8 < 7 ? 2 : 1;
        if ((h & 0x30) != 0x30) {  // now and then a rest
            // Four ticks are cut from each note so repeated pitches stay separate.
            AddNote(&events, 0, root + 12 + scale[degree % 7] + 12 * (degree / 7), step * EIGHTH,
                    length * EIGHTH - 4, 80 + static_cast<int>(h % 32));
        }
        step += length;
    }
    for (int bar = 0; bar < BARS; ++bar) {
        for (int beat = 0; beat < 4; ++beat) {
            // Beats 2 and 4 play the fifth above the bar's chord root.
            const int note = root - 12 + scale[kProgression[bar] % 7] + (beat % 2 ? 7 : 0);
            AddNote(&events, 1, note, (bar * 4 + beat) * TICKS_PER_QUARTER, TICKS_PER_QUARTER - 8, 70);
        }
    }
    // At equal ticks, note-offs come first, so a note ending where the same pitch restarts cannot
    // cut off the new one.
    std::stable_sort(events.begin(), events.end(), [](const Event& a, const Event& b) {
        return a.tick != b.tick ? a.tick < b.tick : a.order < b.order;
    });

    std::vector<uint8_t> body;
    // Microseconds per quarter: 84 bpm gives 714285.
    const uint32_t tempo = 60000000u / static_cast<uint32_t>(bpm);
    body.insert(body.end(), {0x00, 0xFF, 0x51, 0x03, static_cast<uint8_t>(tempo >> 16),
                             static_cast<uint8_t>(tempo >> 8), static_cast<uint8_t>(tempo)});
    body.insert(body.end(), {0x00, 0xFF, 0x58, 0x04, 0x04, 0x02, 0x18, 0x08});
    body.insert(body.end(), {0x00, 0xC0, static_cast<uint8_t>(program), 0x00, 0xC1, 33});
    int now = 0;
    for (const Event& e : events) {
        // Each event's delta is its distance from the previous event.
        AppendVarLen(&body, static_cast<uint32_t>(e.tick - now));
        body.insert(body.end(), e.bytes, e.bytes + 3);
        now = e.tick;
    }
    body.insert(body.end(), {0x00, 0xFF, 0x2F, 0x00});

    smf->clear();
    smf->insert(smf->end(), {'M', 'T', 'h', 'd', 0, 0, 0, 6, 0, 0, 0, 1, 0, TICKS_PER_QUARTER});
    smf->insert(smf->end(), {'M', 'T', 'r', 'k'});
    AppendBE32(smf, static_cast<uint32_t>(body.size()));
    smf->insert(smf->end(), body.begin(), body.end());
}
