// The look over a music file before it is played: whole pieces pass, damaged ones are named.
#include "platform/core/midi_check.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "platform_fixture.h"
#include "tests/support/midi_pieces.h"
#include "tests/support/temp_folder.h"

namespace {

using Bytes = std::vector<uint8_t>;

// Returns the reason the piece is refused, or an empty string for a whole piece.
std::string Damage(const Bytes& smf) {
    return platform::MidiFileDamage(smf.data(), smf.size());
}

// 5,000 bytes of noise, the same every run.
Bytes Noise() {
    // A xorshift generator with shifts 13, 17 and 5 from a fixed seed, keeping the low byte of
    // each state.
    Bytes bytes(5000);
    uint32_t x = 0x2545F491u;
    for (uint8_t& b : bytes) {
        x ^= x << 13;
        x ^= x >> 17;
        x ^= x << 5;
        b = static_cast<uint8_t>(x);
    }
    return bytes;
}

Bytes Edited(const std::function<void(Bytes*)>& edit) {
    // Starts from a fresh copy of the shared piece each time, so one case's edit never reaches
    // another.
    Bytes smf = MidiPiece();
    edit(&smf);
    return smf;
}

// 14 bytes of header chunk, the first track's 8-byte chunk header and its 11 bytes of events.
constexpr size_t NOTE_TRACK = 14 + 8 + 11;  // where the second track chunk begins

void SetTrackLength(Bytes* smf, size_t chunk, uint32_t length) {
    // Writes the length big-endian into the four bytes after the chunk's tag. Nothing else
    // changes, so callers set it to match bytes they added or removed.
    for (int i = 0; i < 4; ++i) (*smf)[chunk + 4 + i] = static_cast<uint8_t>(length >> (24 - 8 * i));
}

// One track of the given events, 96 ticks a quarter.
Bytes OneTrack(const Bytes& events) {
    // MThd, length 6, format 0, one track, 96 ticks a quarter.
    Bytes smf = {'M', 'T', 'h', 'd', 0, 0, 0, 6, 0, 0, 0, 1, 0, 96};
    AppendTrack(&smf, events);
    return smf;
}

Bytes WithChunk(const Bytes& smf, size_t at, const Bytes& chunk) {
    Bytes out = smf;
    // Inserts raw bytes at a byte offset without touching any length field; a whole chunk fits in
    // because each chunk carries its own length.
    out.insert(out.begin() + static_cast<std::ptrdiff_t>(at), chunk.begin(), chunk.end());
    return out;
}

// `count` General MIDI resets at tick 0, then a quarter note's rest.
Bytes Resets(int count) {
    Bytes events;
    for (int i = 0; i < count; ++i)
        events.insert(events.end(), {0x00, 0xF0, 0x05, 0x7E, 0x7F, 0x09, 0x01, 0xF7});
    // 96 ticks, one quarter at division 96, then end of track, so the piece has time in it.
    events.insert(events.end(), {0x60, 0xFF, 0x2F, 0x00});
    return OneTrack(events);
}

// `notes` notes struck `gap` ticks apart, at the default tempo (5.2 ms a tick).
Bytes Notes(int notes, uint8_t gap) {
    Bytes events;
    // Note on for key 60 on channel 0 after `gap` ticks each. At 5.2 ms a tick, 4,097 notes a tick
    // apart span about 21 s, and no 100 ms window holds more than about 20 of them.
    for (int i = 0; i < notes; ++i) events.insert(events.end(), {gap, 0x90, 60, 0x40});
    events.insert(events.end(), {0x60, 0xFF, 0x2F, 0x00});
    return OneTrack(events);
}

// `opening` at tick 0, a tick at a tempo of 1 microsecond a quarter note (with `fastTick`), then
// `slowTempo` microseconds a quarter note and `count` events a tick apart, 32,767 ticks a quarter.
// The player's step at the fast tempo runs far past the change to the slow one.
Bytes AfterOneFastTick(const Bytes& opening, uint32_t slowTempo, int count,
                       const std::function<Bytes(int)>& event, bool fastTick = true) {
    Bytes events = opening;
    // A tempo event of 1 microsecond a quarter at tick 0.
    if (fastTick) events.insert(events.end(), {0x00, 0xFF, 0x51, 0x03, 0x00, 0x00, 0x01});
    // The slow tempo comes one tick later, or at tick 0 without the fast tick, so no tick then
    // plays at 1 us.
    events.insert(events.end(), {static_cast<uint8_t>(fastTick ? 1 : 0), 0xFF, 0x51, 0x03,
                                 static_cast<uint8_t>(slowTempo >> 16), static_cast<uint8_t>(slowTempo >> 8),
                                 static_cast<uint8_t>(slowTempo)});
    for (int i = 0; i < count; ++i) {
        events.push_back(0x01);
        const Bytes one = event(i);
        events.insert(events.end(), one.begin(), one.end());
    }
    events.insert(events.end(), {0x00, 0xFF, 0x2F, 0x00});
    // Format 0, one track, division 0x7FFF: 32,767 ticks a quarter, so a slow tempo of 0xFFFFFF is
    // about 512 us a tick.
    Bytes smf = {'M', 'T', 'h', 'd', 0, 0, 0, 6, 0, 0, 0, 1, 0x7F, 0xFF};
    AppendTrack(&smf, events);
    return smf;
}

// An organ holding all 128 keys, then pitch bends.
Bytes HeldBends(uint32_t slowTempo, bool fastTick = true) {
    // A program change on channel 0, then note on for every key from 0 to 127 at tick 0, none
    // released.
    Bytes organ = {0x00, 0xC0, 0x13};
    for (int key = 0; key < 128; ++key)
        organ.insert(organ.end(), {0x00, 0x90, static_cast<uint8_t>(key), 100});
    return AfterOneFastTick(
        organ, slowTempo, 99000,
        [](int i) {
            // Pitch bend on channel 0: i * 97 split into its low seven bits and the next seven, so
            // successive bends carry different values.
            return Bytes{0xE0, static_cast<uint8_t>(i * 97 & 0x7F), static_cast<uint8_t>(i * 97 >> 7 & 0x7F)};
        },
        fastTick);
}

// A General MIDI reset as a system-exclusive event, without a delta.
const Bytes GM_RESET = {0xF0, 0x05, 0x7E, 0x7F, 0x09, 0x01, 0xF7};

// One note, then General MIDI resets.
Bytes NoteThenResets(uint32_t slowTempo, bool fastTick = true) {
    return AfterOneFastTick(
        {0x00, 0x90, 60, 100}, slowTempo, 99000, [](int) { return GM_RESET; }, fastTick);
}

// 250 resets on each of 20 ticks of `tickUs` microseconds, the piece ending on the last.
Bytes ResetsOnTicks(uint32_t tickUs) {
    // Tempo `tickUs` microseconds a quarter at tick 0. With division 1 below, a quarter is one
    // tick, so tickUs is the length of each tick.
    Bytes events = {0x00,
                    0xFF,
                    0x51,
                    0x03,
                    static_cast<uint8_t>(tickUs >> 16),
                    static_cast<uint8_t>(tickUs >> 8),
                    static_cast<uint8_t>(tickUs)};
    for (int tick = 1; tick <= 20; ++tick) {
        for (int i = 0; i < 250; ++i) {
            // The first reset of each group comes one tick after the last; the other 249 share its
            // tick, giving 250 on each of ticks 1 to 20.
            events.push_back(i == 0 ? 1 : 0);
            events.insert(events.end(), GM_RESET.begin(), GM_RESET.end());
        }
    }
    events.insert(events.end(), {0x00, 0xFF, 0x2F, 0x00});
    Bytes smf = {'M', 'T', 'h', 'd', 0, 0, 0, 6, 0, 0, 0, 1, 0, 1};
    AppendTrack(&smf, events);
    return smf;
}

// `count` notes struck over the 16 channels.
Bytes ChannelNotes(int count) {
    return AfterOneFastTick({}, 0xFFFFFF, count, [](int i) {
        // Note i on channel i % 16 with key i * 7 % 128.
        return Bytes{static_cast<uint8_t>(0x90 | i % 16), static_cast<uint8_t>(i * 7 % 128), 100};
    });
}

TEST(MidiCheckTest, WholePiecesPassAndDamagedOnesAreRefused) {
    struct Case {
        const char* what;
        Bytes smf;
        const char* damage;  // part of the reason; nullptr for a whole piece
    };
    const Bytes extra = {'X', 'F', 'I', 'H', 0, 0, 0, 2, 1, 2};
    const Bytes junk = {'J', 'U', 'N', 'K', 0, 0, 0, 0};
    // Puts an end-of-track event at delta 0 as the second track's first event, just after its
    // 8-byte chunk header. It then sets that track's length to every byte after the header, which
    // takes the second track to run to the end of the file.
    const Bytes eotFirst = Edited([](Bytes* s) {
        const Bytes eot = {0x00, 0xFF, 0x2F, 0x00};
        s->insert(s->begin() + NOTE_TRACK + 8, eot.begin(), eot.end());
        SetTrackLength(s, NOTE_TRACK, static_cast<uint32_t>(s->size() - NOTE_TRACK - 8));
    });
    Bytes longTrack;
    // Each delta FF FF FF 7F is the largest 4-byte value, 268,435,455 ticks. Nine of them reach
    // 2,415,919,095, past 2,147,483,647, while eight would stop just short at 2,147,483,640.
    for (int i = 0; i < 9; ++i) longTrack.insert(longTrack.end(), {0xFF, 0xFF, 0xFF, 0x7F, 0x90, 60, 0x40});
    longTrack.insert(longTrack.end(), {0x00, 0xFF, 0x2F, 0x00});
    const Case cases[] = {
        {"a whole piece", MidiPiece(), nullptr},
        {"bytes after the last track", Edited([](Bytes* s) { s->insert(s->end(), 100, 0xEE); }), nullptr},
        {"a chunk of another kind after the last track", WithChunk(MidiPiece(), MidiPiece().size(), extra),
         nullptr},
        {"a chunk of another kind between the tracks", WithChunk(MidiPiece(), NOTE_TRACK, extra),
         "a chunk \"XFIH\" before track 2 of 2, which the player cannot skip"},
        {"an empty chunk of another kind before the first track", WithChunk(MidiPiece(), 14, junk),
         "a chunk \"JUNK\" before track 1 of 2"},
        {"an end-of-track event alone (the 26-byte piece)", OneTrack({0x00, 0xFF, 0x2F, 0x00}),
         "no time in it"},
        {"an empty track", OneTrack({}), "no time in it"},
        {"a chord struck and released at tick 0", OneTrack({0x00, 0x90, 60, 0x40, 0x00, 0x80, 60, 0x00}),
         "no time in it"},
        {"an end-of-track event at tick 0 before the notes", eotFirst, "no time in it"},
        {"a chord whose only time is its end-of-track event",
         OneTrack({0x00, 0x90, 60, 0x40, 0x00, 0x90, 64, 0x40, 0x60, 0xFF, 0x2F, 0x00}), nullptr},
        {"time carried by a marker to the end-of-track event",
         OneTrack({0x00, 0x90, 60, 0x40, 0x60, 0xFF, 0x06, 0x00, 0x00, 0xFF, 0x2F, 0x00}), nullptr},
        {"4,097 notes at one moment", Notes(4097, 0), "more than 4096 events within 100 ms"},
        {"4,096 notes at one moment", Notes(4096, 0), nullptr},
        {"4,097 notes a tick apart", Notes(4097, 1), nullptr},
        {"100,000 notes a tick apart and the end of the track", Notes(100000, 1), "more than 100000 events"},
        {"257 resets at one moment", Resets(257), "more than 256 system-exclusive events within 100 ms"},
        {"256 resets at one moment", Resets(256), nullptr},
        {"a track past tick 2^31", OneTrack(longTrack), "runs past tick 2147483647"},
        {"a quarter note at a tempo of 1 microsecond",
         OneTrack({0x00, 0xFF, 0x51, 0x03, 0x00, 0x00, 0x01, 0x00, 0x90, 60, 0x40, 0x60, 0xFF, 0x2F, 0x00}),
         "no time in it: all of it plays within 10 ms"},
        {"a tempo of 0",
         OneTrack({0x00, 0xFF, 0x51, 0x03, 0x00, 0x00, 0x00, 0x00, 0x90, 60, 0x40, 0x60, 0xFF, 0x2F, 0x00}),
         "no time in it"},
        {"cut at 150 bytes", Edited([](Bytes* s) { s->resize(150); }), "track 2 of 2 runs past the end"},
        {"5,000 random bytes", Noise(), "no MIDI header"},
        {"a track length of 0x7FFFFFFF", Edited([](Bytes* s) { SetTrackLength(s, NOTE_TRACK, 0x7FFFFFFF); }),
         "runs past the end"},
        {"a bad header name", Edited([](Bytes* s) { (*s)[3] = 'x'; }), "no MIDI header"},
        {"a header of 0 bytes", Edited([](Bytes* s) { (*s)[7] = 0; }), "header of 0 bytes"},
        {"format 3", Edited([](Bytes* s) { (*s)[9] = 3; }), "format 3"},
        {"no tracks", Edited([](Bytes* s) { (*s)[11] = 0; }), "no tracks"},
        {"format 0 with two tracks", Edited([](Bytes* s) { (*s)[9] = 0; }), "format 0 with 2 tracks"},
        {"a time division of 0", Edited([](Bytes* s) { (*s)[13] = 0; }), "division of 0"},
        {"SMPTE time", Edited([](Bytes* s) { (*s)[12] = 0xE7; }), "SMPTE"},
        {"more tracks counted than there are", Edited([](Bytes* s) { (*s)[11] = 3; }),
         "track 3 of 3 is missing"},
        {"only the header", Edited([](Bytes* s) { s->resize(14); }), "track 1 of 2 is missing"},
        {"a cut header", Edited([](Bytes* s) { s->resize(12); }), "header is cut off"},
        {"a track ending without its end-of-track event", Edited([](Bytes* s) {
             // Drops the last four bytes, the second track's end-of-track event, and shrinks that
             // track's length to match.
             s->resize(s->size() - 4);
             SetTrackLength(s, NOTE_TRACK, static_cast<uint32_t>(s->size() - NOTE_TRACK - 8));
         }),
         nullptr},
        {"a tempo of four bytes", Edited([](Bytes* s) {
             Bytes tempo;
             // A whole tempo track whose FF 51 event gives a length of 4 and carries four data
             // bytes, then end of track.
             AppendTrack(&tempo, {0x00, 0xFF, 0x51, 0x04, 0x07, 0xA1, 0x20, 0x00, 0x00, 0xFF, 0x2F, 0x00});
             // Replaces the first track, bytes 14 up to NOTE_TRACK, with that tempo track, leaving
             // the second track as it was.
             s->erase(s->begin() + 14, s->begin() + NOTE_TRACK);
             s->insert(s->begin() + 14, tempo.begin(), tempo.end());
         }),
         "meta event 81 of 4 bytes, not 3"},
        {"an escaped event, which the player cannot read",
         Edited([](Bytes* s) { (*s)[NOTE_TRACK + 9] = 0xF7; }), "status byte 247"},
        {"129 tracks", Edited([](Bytes* s) { (*s)[11] = 129; }), "129 tracks, more than 128"},
        {"a data byte with no status before it", Edited([](Bytes* s) { (*s)[NOTE_TRACK + 9] = 0x40; }),
         "without a status"},
        {"a meta event longer than its track", Edited([](Bytes* s) { (*s)[14 + 8 + 3] = 0x7F; }),
         "runs past its track"},
        {"a chunk where a track should begin", Edited([](Bytes* s) { (*s)[NOTE_TRACK] = 0x01; }),
         "not where a chunk should begin"},
        // The player sends these at once, though the tempo map spreads them over seconds.
        {"99,000 pitch bends over 128 held notes after one fast tick, 512 us a tick", HeldBends(0xFFFFFF),
         "more than 4096 events within 100 ms (at 1 ms, where the player runs on at the old tempo past the "
         "change at tick 1)"},
        {"99,000 pitch bends after one fast tick, 27 us a tick", HeldBends(27 * 0x7FFF),
         "more than 4096 events within 100 ms (at 1 ms"},
        {"99,000 resets after one fast tick, 512 us a tick", NoteThenResets(0xFFFFFF),
         "more than 256 system-exclusive events within 100 ms (at 1 ms, where the player runs on"},
        {"99,000 resets after one fast tick, 400 us a tick", NoteThenResets(400 * 0x7FFF),
         "more than 256 system-exclusive events within 100 ms (at 1 ms"},
        {"99,000 notes after one fast tick", ChannelNotes(99000), "more than 4096 events within 100 ms"},
        {"5,000 notes after one fast tick", ChannelNotes(5000), "more than 4096 events within 100 ms"},
        {"4,000 notes after one fast tick", ChannelNotes(4000), nullptr},
        {"the same pitch bends without the fast tick", HeldBends(27 * 0x7FFF, false), nullptr},
        {"the same resets without the fast tick", NoteThenResets(400 * 0x7FFF, false), nullptr},
        // Still on the last tick when it counts the piece as over, the player starts the replay there.
        {"5,000 resets over 20 ticks of 16.7 s", ResetsOnTicks(0xFFFFFF),
         "more than 256 system-exclusive events at once when played again"},
        {"5,000 resets over 20 ticks of a second", ResetsOnTicks(1000000), nullptr},
    };
    for (const Case& c : cases) {
        // Names the case in any failure message from this round.
        SCOPED_TRACE(c.what);
        const std::string damage = Damage(c.smf);
        if (c.damage == nullptr) {
            EXPECT_EQ(damage, "");
        } else {
            // Reasons carry detail such as positions and counts, so only the expected part has to
            // appear in them.
            EXPECT_NE(damage.find(c.damage), std::string::npos) << damage;
        }
    }
    // A null buffer of length 0 is read as having no MIDI header.
    EXPECT_EQ(platform::MidiFileDamage(nullptr, 0), "no MIDI header");
}

// When the last event plays, with the tempo wherever a track sets it.
TEST(MidiCheckTest, LengthFollowsTheTempoOfEveryTrack) {
    uint64_t length = 0;
    const Bytes piece = MidiPiece();  // 40 notes of an eighth at 120 beats a minute
    // The third argument receives the time of the last event in microseconds: 40 eighths at 120
    // beats a minute are 40 x 0.25 s = 10 s.
    ASSERT_EQ(platform::MidiFileDamage(piece.data(), piece.size(), &length), "");
    EXPECT_EQ(length, 10000000u);
    // Half the tempo's microseconds from tick 960 on, set by the first track: the last 960 ticks
    // take half as long.
    Bytes faster = {'M', 'T', 'h', 'd', 0, 0, 0, 6, 0, 1, 0, 2, 0, 96};
    // The delta 0x87 0x40 is 7 x 128 + 64 = 960 ticks, and tempo 0x03D090 is 250,000 us a quarter,
    // half of 500,000. The first 960 ticks take 10 quarters x 0.5 s = 5 s and the last 960 take
    // 2.5 s, 7.5 s in all.
    AppendTrack(&faster, {0x87, 0x40, 0xFF, 0x51, 0x03, 0x03, 0xD0, 0x90, 0x00, 0xFF, 0x2F, 0x00});
    // Appends the piece's note track as the second track, so the tempo change comes only from the
    // first.
    faster.insert(faster.end(), piece.begin() + NOTE_TRACK, piece.end());
    ASSERT_EQ(platform::MidiFileDamage(faster.data(), faster.size(), &length), "");
    EXPECT_EQ(length, 7500000u);
}

class MusicFileTest : public PlatformFixture {};

// A damaged piece is silence and one line naming the file, and it stops what played before;
// a whole one plays.
TEST_F(MusicFileTest, DamagedPiecesPlayAsSilenceWithOneLine) {
    TempFolder folder;
    // ASSERT inside the lambda only returns from the lambda, and the test goes on.
    auto write = [](const char* name, const Bytes& bytes) {
        FILE* f = std::fopen(name, "wb");
        ASSERT_NE(f, nullptr);
        std::fwrite(bytes.data(), 1, bytes.size(), f);
        std::fclose(f);
    };
    write("good.dat", MidiPiece());
    write("cut.dat", Edited([](Bytes* s) { s->resize(150); }));
    write("noise.dat", Noise());
    write("long.dat", Edited([](Bytes* s) { SetTrackLength(s, NOTE_TRACK, 0x7FFFFFFF); }));
    write("header.dat", Edited([](Bytes* s) { (*s)[0] = 'm'; }));
    write("timeless.dat", OneTrack({0x00, 0xFF, 0x2F, 0x00}));
    write("junk.dat", WithChunk(MidiPiece(), 14, {'J', 'U', 'N', 'K', 0, 0, 0, 0}));
    write("burst.dat", HeldBends(0xFFFFFF));
    // Each round starts the whole piece first, so the damaged one has playing music to stop.
    for (const char* bad :
         {"cut.dat", "noise.dat", "long.dat", "header.dat", "timeless.dat", "junk.dat", "burst.dat"}) {
        SCOPED_TRACE(bad);
        ASSERT_EQ(PlayMusic("good.dat", DX_PLAYTYPE_LOOP), 0);
        ASSERT_EQ(CheckMusic(), 1);
        // Captures stderr so the single line printed for the refused piece can be checked.
        testing::internal::CaptureStderr();
        EXPECT_EQ(PlayMusic(bad, DX_PLAYTYPE_LOOP), -1);
        const std::string said = testing::internal::GetCapturedStderr();
        EXPECT_EQ(CheckMusic(), 0);
        // The line must start with quelvar: and the file's name, say the music stays silent,
        // mention `make play`, and be the only line printed.
        EXPECT_EQ(said.find(std::string("quelvar: ") + bad), 0u) << said;
        EXPECT_NE(said.find("that music stays silent"), std::string::npos) << said;
        EXPECT_NE(said.find("`make play`"), std::string::npos) << said;
        EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;
        // The refused play still shows as the last MUSIC_PLAY entry of the audio log, under the
        // damaged file's name.
        EXPECT_EQ(headless::AudioLog().back().kind, headless::AudioEvent::MUSIC_PLAY);
        EXPECT_EQ(headless::AudioLog().back().name, bad);
    }
}

}  // namespace
