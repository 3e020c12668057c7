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

std::string Damage(const Bytes& smf) {
    return platform::MidiFileDamage(smf.data(), smf.size());
}

// 5,000 bytes of noise, the same every run.
Bytes Noise() {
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
    Bytes smf = MidiPiece();
    edit(&smf);
    return smf;
}

constexpr size_t NOTE_TRACK = 14 + 8 + 11;  // where the second track chunk begins

void SetTrackLength(Bytes* smf, size_t chunk, uint32_t length) {
    for (int i = 0; i < 4; ++i) (*smf)[chunk + 4 + i] = static_cast<uint8_t>(length >> (24 - 8 * i));
}

TEST(MidiCheckTest, WholePiecesPassAndDamagedOnesAreRefused) {
    struct Case {
        const char* what;
        Bytes smf;
        const char* damage;  // part of the reason; nullptr for a whole piece
    };
    Bytes alien = MidiPiece();
    const Bytes extra = {'X', 'F', 'I', 'H', 0, 0, 0, 2, 1, 2};
    alien.insert(alien.begin() + NOTE_TRACK, extra.begin(), extra.end());
    const Case cases[] = {
        {"a whole piece", MidiPiece(), nullptr},
        {"bytes after the last track", Edited([](Bytes* s) { s->insert(s->end(), 100, 0xEE); }), nullptr},
        {"a chunk of another kind between the tracks", alien, nullptr},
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
             s->resize(s->size() - 4);
             SetTrackLength(s, NOTE_TRACK, static_cast<uint32_t>(s->size() - NOTE_TRACK - 8));
         }),
         nullptr},
        {"a tempo of four bytes", Edited([](Bytes* s) {
             Bytes tempo;
             AppendTrack(&tempo, {0x00, 0xFF, 0x51, 0x04, 0x07, 0xA1, 0x20, 0x00, 0x00, 0xFF, 0x2F, 0x00});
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
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string damage = Damage(c.smf);
        if (c.damage == nullptr) {
            EXPECT_EQ(damage, "");
        } else {
            EXPECT_NE(damage.find(c.damage), std::string::npos) << damage;
        }
    }
    EXPECT_EQ(platform::MidiFileDamage(nullptr, 0), "no MIDI header");
}

class MusicFileTest : public PlatformFixture {};

// A damaged piece is silence and one line naming the file, and it stops what played before;
// a whole one plays.
TEST_F(MusicFileTest, DamagedPiecesPlayAsSilenceWithOneLine) {
    TempFolder folder;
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
    for (const char* bad : {"cut.dat", "noise.dat", "long.dat", "header.dat"}) {
        SCOPED_TRACE(bad);
        ASSERT_EQ(PlayMusic("good.dat", DX_PLAYTYPE_LOOP), 0);
        ASSERT_EQ(CheckMusic(), 1);
        testing::internal::CaptureStderr();
        EXPECT_EQ(PlayMusic(bad, DX_PLAYTYPE_LOOP), -1);
        const std::string said = testing::internal::GetCapturedStderr();
        EXPECT_EQ(CheckMusic(), 0);
        EXPECT_EQ(said.find(bad), 0u) << said;
        EXPECT_NE(said.find("the music stays silent"), std::string::npos) << said;
        EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;
        EXPECT_EQ(headless::AudioLog().back().kind, headless::AudioEvent::MUSIC_PLAY);
        EXPECT_EQ(headless::AudioLog().back().name, bad);
    }
}

}  // namespace
