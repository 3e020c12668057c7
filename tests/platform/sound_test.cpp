/*
 * Checks the headless sound layer against its event log and a clock that the tests set by hand.
 * Sounds are made from PCM data, get the lowest free handle and play for their length in clock
 * milliseconds. Music is read from files and restarted by the frame loop in ProcessMessage. PCM
 * conversion to the 44,100 Hz 16-bit stereo device format is tested directly, without a fixture.
 */
#include "platform/core/sound.h"

#include <unistd.h>

#include <cstdio>
#include <string>
#include <vector>

#include "platform_fixture.h"
#include "tests/support/midi_pieces.h"
#include "tests/support/temp_folder.h"

namespace {

class PlatformSoundTest : public PlatformFixture {};

// Derives the block and byte rates from the other fields. For example, 2 channels of 8 bits at
// 22,050 Hz give a blockAlign of 2 and 44,100 bytes a second.
WaveFormat Format(int channels, int bits, uint32_t rate) {
    WaveFormat f;
    f.formatTag = 1;
    f.channels = static_cast<uint16_t>(channels);
    f.bitsPerSample = static_cast<uint16_t>(bits);
    f.samplesPerSec = rate;
    f.blockAlign = static_cast<uint16_t>(channels * bits / 8);
    f.avgBytesPerSec = rate * f.blockAlign;
    return f;
}

// 10 ms of 16-bit mono silence at the device rate.
int TenMsSound(const char* name) {
    const WaveFormat f = Format(1, 16, 44100);
    // 441 frames at 44,100 Hz are 10 ms; the byte size is twice the sample count.
    const std::vector<int16_t> samples(441, 0);
    return CreateSoundFromPCM(&f, samples.data(), samples.size() * 2, name);
}

TEST_F(PlatformSoundTest, HandlesAreLowestFreeFirstAndInvalidOnesFail) {
    EXPECT_EQ(SoundDeviceAvailable(), 1);
    EXPECT_EQ(TenMsSound("a"), 0);
    EXPECT_EQ(TenMsSound("b"), 1);
    EXPECT_EQ(DeleteSoundMem(0), 0);
    // Handle 0, freed just before, is taken again ahead of any higher handle.
    EXPECT_EQ(TenMsSound("c"), 0);
    // Fills the remaining handles so that one more sound has no free slot.
    for (int i = 2; i < PLATFORM_MAX_SOUNDS; ++i) ASSERT_EQ(TenMsSound("fill"), i);
    EXPECT_EQ(TenMsSound("over"), -1);
    EXPECT_EQ(headless::LiveSoundCount(), PLATFORM_MAX_SOUNDS);

    // InitSoundMem frees every sound, so handles 0 and 1 become invalid alongside the out-of-range
    // -1 and PLATFORM_MAX_SOUNDS.
    EXPECT_EQ(InitSoundMem(), 0);
    EXPECT_EQ(headless::LiveSoundCount(), 0);
    for (int handle : {-1, 0, 1, PLATFORM_MAX_SOUNDS}) {
        EXPECT_EQ(PlaySoundMem(handle, DX_PLAYTYPE_BACK), -1) << handle;
        EXPECT_EQ(StopSoundMem(handle), -1) << handle;
        EXPECT_EQ(CheckSoundMem(handle), -1) << handle;
        EXPECT_EQ(DeleteSoundMem(handle), -1) << handle;
    }
    // Failed calls add nothing to the log.
    EXPECT_TRUE(headless::AudioLog().empty());
}

TEST_F(PlatformSoundTest, PlayingLastsTheSoundsLengthAndAReplayRestartsIt) {
    const int handle = TenMsSound("hit");
    EXPECT_EQ(CheckSoundMem(handle), 0);
    EXPECT_EQ(PlaySoundMem(handle, DX_PLAYTYPE_BACK), 0);
    EXPECT_EQ(CheckSoundMem(handle), 1);
    headless::SetClock(headless::Clock() + 6);
    // The replay restarts the length: 6 + 6 = 12 ms after the first start it still plays, and it
    // ends 10 ms after the replay.
    EXPECT_EQ(PlaySoundMem(handle, DX_PLAYTYPE_BACK), 0);  // restarts: 10 ms from here
    headless::SetClock(headless::Clock() + 6);
    EXPECT_EQ(CheckSoundMem(handle), 1);
    headless::SetClock(headless::Clock() + 4);
    EXPECT_EQ(CheckSoundMem(handle), 0);

    const auto& log = headless::AudioLog();
    ASSERT_EQ(log.size(), 2u);
    EXPECT_EQ(log[0].kind, headless::AudioEvent::SOUND_PLAY);
    EXPECT_EQ(log[1].kind, headless::AudioEvent::SOUND_PLAY);
    EXPECT_EQ(log[1].handle, handle);
    EXPECT_EQ(log[1].name, "hit");
    EXPECT_EQ(log[1].playType, DX_PLAYTYPE_BACK);
    EXPECT_EQ(log[1].time - log[0].time, 6u);

    // A looped sound keeps playing however far the clock moves, until StopSoundMem, which logs
    // SOUND_STOP.
    EXPECT_EQ(PlaySoundMem(handle, DX_PLAYTYPE_LOOP), 0);
    headless::SetClock(headless::Clock() + 100000);
    EXPECT_EQ(CheckSoundMem(handle), 1);
    EXPECT_EQ(StopSoundMem(handle), 0);
    EXPECT_EQ(CheckSoundMem(handle), 0);
    EXPECT_EQ(headless::AudioLog().back().kind, headless::AudioEvent::SOUND_STOP);
}

// A soak plays sounds without end: the log keeps its latest events in bounded memory.
TEST_F(PlatformSoundTest, TheSoundLogStaysBoundedAndKeepsTheLatestEvents) {
    const int handle = TenMsSound("hit");
    const size_t plays = 3 * headless::AUDIO_LOG_LIMIT + 5;
    for (size_t i = 0; i < plays; ++i) {
        // Each play gets time i, so a log entry's time tells which play it records.
        headless::SetClock(static_cast<uint32_t>(i));
        ASSERT_EQ(PlaySoundMem(handle, DX_PLAYTYPE_BACK), 0);
        ASSERT_LE(headless::AudioLog().size(), headless::AUDIO_LOG_LIMIT);
    }
    const auto& log = headless::AudioLog();
    // The log may drop old events in batches but keeps at least half its limit; the entries it
    // keeps are the newest ones, in order.
    ASSERT_GE(log.size(), headless::AUDIO_LOG_LIMIT / 2);
    for (size_t k = 0; k < log.size(); ++k) {
        ASSERT_EQ(log[log.size() - 1 - k].time, plays - 1 - k) << "the log is the latest events, in order";
    }
    // Bounded capacity checks the memory itself, not just the element count.
    EXPECT_LE(log.capacity(), headless::AUDIO_LOG_LIMIT);
}

TEST_F(PlatformSoundTest, WithoutASoundDeviceEverySoundCallFails) {
    const int handle = TenMsSound("before");
    headless::SetAudioAvailable(false);
    EXPECT_EQ(SoundDeviceAvailable(), 0);
    EXPECT_EQ(TenMsSound("after"), -1);
    // Even a handle made while the device was present fails once it is gone.
    EXPECT_EQ(PlaySoundMem(handle, DX_PLAYTYPE_BACK), -1);
    EXPECT_EQ(CheckSoundMem(handle), -1);
    EXPECT_EQ(PlayMusic("music\\title.dat", DX_PLAYTYPE_LOOP), -1);
    // The device is restored so that later tests in this process find it present.
    headless::SetAudioAvailable(true);
}

TEST(PlatformSoundConversion, FormatsConvertToTheDeviceFormat) {
    // 8-bit stereo at half the device rate: twice the frames, centred and scaled to 16 bits.
    const WaveFormat f8 = Format(2, 8, 22050);
    const uint8_t pcm8[] = {128, 255, 128, 255};
    platform::SampleBuffer out;
    // Two stereo frames at half the rate give four device frames of two samples each. Unsigned
    // 8-bit centres on 128, so 128 becomes 0 and 255 becomes 127 * 256.
    ASSERT_TRUE(platform::ConvertPcmToDevice(f8, pcm8, sizeof pcm8, &out));
    ASSERT_EQ(out.size(), 4u * 2);
    EXPECT_EQ(out[0], 0);
    EXPECT_EQ(out[1], 127 * 256);
    // 16-bit mono: both channels carry it.
    const WaveFormat f16 = Format(1, 16, 44100);
    const int16_t pcm16[] = {-1234, 5678};
    // The odd extra byte is not a whole frame, so only the two mono samples are kept, each copied
    // to both channels.
    ASSERT_TRUE(platform::ConvertPcmToDevice(f16, pcm16, sizeof pcm16 + 1, &out));  // half a frame dropped
    ASSERT_EQ(out.size(), 4u);
    EXPECT_EQ(out[0], -1234);
    EXPECT_EQ(out[1], -1234);
    EXPECT_EQ(out[3], 5678);

    struct Bad {
        const char* name;
        WaveFormat format;
    };
    WaveFormat notPcm = f16;
    notPcm.formatTag = 2;
    Bad bad[] = {{"not PCM", notPcm},
                 {"three channels", Format(3, 16, 44100)},
                 {"12 bits", Format(1, 12, 44100)},
                 {"rate 0", Format(1, 16, 0)},
                 {"rate too high", Format(1, 16, 1000000)}};
    for (const Bad& b : bad)
        EXPECT_FALSE(platform::ConvertPcmToDevice(b.format, pcm16, sizeof pcm16, &out)) << b.name;
}

// Linear resampling to 44,100 Hz stereo: 8 and 16 bits, mono and stereo, at half and at the
// device rate. Halfway frames take half the step, rounded down; the last frame repeats.
TEST(PlatformSoundConversion, ResamplingGivesKnownFrames) {
    struct Case {
        const char* name;
        int channels, bits;
        uint32_t rate;
        std::vector<uint8_t> pcm;
        std::vector<int16_t> expected;  // left, right per device frame
    };
    // Builds little-endian bytes: the low byte first, then the high byte.
    const auto le16 = [](std::initializer_list<int16_t> values) {
        std::vector<uint8_t> bytes;
        for (int16_t v : values) {
            bytes.push_back(static_cast<uint8_t>(v));
            bytes.push_back(static_cast<uint8_t>(static_cast<uint16_t>(v) >> 8));
        }
        return bytes;
    };
    // At 22,050 Hz each source frame is followed by a midpoint. In the first case that is (0 +
    // 1001) / 2 = 500, and 1001 + (-2001 / 2 rounded down) = 0. The last frame has no successor,
    // so it repeats.
    const Case cases[] = {
        {"16-bit mono 22050",
         1,
         16,
         22050,
         le16({0, 1001, -1000}),
         {0, 0, 500, 500, 1001, 1001, 0, 0, -1000, -1000, -1000, -1000}},
        {"16-bit stereo 22050",
         2,
         16,
         22050,
         le16({0, -1000, 1000, 1001}),
         {0, -1000, 500, 0, 1000, 1001, 1000, 1001}},
        {"8-bit mono 22050",
         1,
         8,
         22050,
         {128, 255, 0},
         {0, 0, 16256, 16256, 32512, 32512, -128, -128, -32768, -32768, -32768, -32768}},
        {"8-bit stereo 22050",
         2,
         8,
         22050,
         {0, 255, 128, 129},
         {-32768, 32512, -16384, 16384, 0, 256, 0, 256}},
        {"16-bit mono 44100", 1, 16, 44100, le16({-1234, 5678}), {-1234, -1234, 5678, 5678}},
        {"16-bit stereo 44100",
         2,
         16,
         44100,
         le16({-1234, 5678, 32767, -32768}),
         {-1234, 5678, 32767, -32768}},
        {"8-bit mono 44100", 1, 8, 44100, {0, 255}, {-32768, -32768, 32512, 32512}},
        {"8-bit stereo 44100", 2, 8, 44100, {0, 255, 128, 129}, {-32768, 32512, 0, 256}},
    };
    for (const Case& c : cases) {
        platform::SampleBuffer out;
        ASSERT_TRUE(platform::ConvertPcmToDevice(Format(c.channels, c.bits, c.rate), c.pcm.data(),
                                                 c.pcm.size(), &out))
            << c.name;
        EXPECT_EQ(std::vector<int16_t>(out.begin(), out.end()), c.expected) << c.name;
    }
}

// However long the sound, output frame j stays at source position j * rate / 44100: the
// position never drifts at rates that do not divide the device rate.
TEST(PlatformSoundConversion, LongSoundsKeepTheirPosition) {
    // The ramp wraps round within int16_t, but the check below uses the same wrapped values.
    std::vector<int16_t> ramp(300000);
    for (size_t k = 0; k < ramp.size(); ++k) ramp[k] = static_cast<int16_t>(k * 7);
    for (uint32_t rate : {8000u, 11025u, 48000u, 383999u}) {
        platform::SampleBuffer out;
        ASSERT_TRUE(platform::ConvertPcmToDevice(Format(1, 16, rate), ramp.data(), ramp.size() * 2, &out));
        const uint64_t frames = out.size() / 2;
        // The frame count is n * 44100 / rate rounded up. The product exceeds 32 bits, hence the
        // 64-bit arithmetic.
        ASSERT_EQ(frames, (ramp.size() * 44100 + rate - 1) / rate) << rate;
        for (uint64_t j = frames - 3; j < frames; ++j) {
            const uint64_t i = j * rate / 44100;
            // The position within the source frame is computed as a 16-bit fraction, as the
            // converter interpolates with a >> 16.
            const int64_t frac = static_cast<int64_t>(j * rate % 44100 * 65536 / 44100);
            // Past the last source frame, the next sample falls back to the last one.
            const int64_t a = ramp[i], b = ramp[i + 1 < ramp.size() ? i + 1 : i];
            EXPECT_EQ(out[2 * j], static_cast<int16_t>(a + (((b - a) * frac) >> 16)))
                << rate << " frame " << j;
        }
    }
}

TEST_F(PlatformSoundTest, MusicPlaysFromFilesAndMissingFilesFailQuietly) {
    EXPECT_EQ(PlayMusic("music\\nothere.dat", DX_PLAYTYPE_LOOP), -1);
    EXPECT_EQ(CheckMusic(), 0);
    // A missing file fails, yet its attempt is still logged under the name as given.
    ASSERT_EQ(headless::AudioLog().size(), 1u);
    EXPECT_EQ(headless::AudioLog()[0].kind, headless::AudioEvent::MUSIC_PLAY);
    EXPECT_EQ(headless::AudioLog()[0].name, "music\\nothere.dat");

    char folder[] = "/tmp/quelvar-music-XXXXXX";
    ASSERT_NE(mkdtemp(folder), nullptr);
    const std::string path = std::string(folder) + "/Title.dat";
    FILE* f = std::fopen(path.c_str(), "wb");
    const std::vector<uint8_t> piece = MidiPiece();
    std::fwrite(piece.data(), 1, piece.size(), f);
    std::fclose(f);
    // The file is written as "Title.dat" and asked for with a backslash and lower case, so the
    // lookup must match despite the different separator and case.
    EXPECT_EQ(PlayMusic((std::string(folder) + "\\title.dat").c_str(), DX_PLAYTYPE_BACK), 0);
    EXPECT_EQ(CheckMusic(), 1);
    EXPECT_EQ(headless::AudioLog().back().playType, DX_PLAYTYPE_BACK);
    EXPECT_EQ(StopMusic(), 0);
    EXPECT_EQ(CheckMusic(), 0);
    EXPECT_EQ(headless::AudioLog().back().kind, headless::AudioEvent::MUSIC_STOP);
    std::remove(path.c_str());
    rmdir(folder);
}

// The device plays each piece once. The frame loop starts a looped piece again in the frame
// after it has played its last event, and until then it still counts as playing; a piece played
// once stays ended.
TEST_F(PlatformSoundTest, TheFrameLoopStartsALoopedPieceAgainAndOnlyThatOne) {
    TempFolder folder;
    const std::vector<uint8_t> piece = MidiPiece();  // its last event at 10 s
    FILE* f = std::fopen("piece.dat", "wb");
    ASSERT_NE(f, nullptr);
    std::fwrite(piece.data(), 1, piece.size(), f);
    std::fclose(f);
    const auto replays = [] {
        int count = 0;
        for (const headless::AudioEvent& event : headless::AudioLog()) {
            if (event.kind == headless::AudioEvent::MUSIC_REPLAY) {
                EXPECT_EQ(event.name, "piece.dat");
                EXPECT_EQ(event.playType, DX_PLAYTYPE_LOOP);
                ++count;
            }
        }
        return count;
    };
    ASSERT_EQ(PlayMusic("piece.dat", DX_PLAYTYPE_LOOP), 0);
    for (int loop = 1; loop <= 3; ++loop) {
        headless::SetClock(headless::Clock() + 9999);
        ProcessMessage();
        // At 9999 ms the piece has not reached its last event, so no replay happens yet.
        EXPECT_EQ(replays(), loop - 1);
        headless::SetClock(headless::Clock() + 1);
        // At 10 s the piece still counts as playing before the frame loop runs; ProcessMessage
        // then logs the replay and restarts the piece's timing.
        EXPECT_EQ(CheckMusic(), 1);
        ProcessMessage();
        EXPECT_EQ(replays(), loop);
        EXPECT_EQ(CheckMusic(), 1);
    }
    EXPECT_EQ(StopMusic(), 0);
    headless::SetClock(headless::Clock() + 20000);
    ProcessMessage();
    // After StopMusic no frame restarts the piece, however much time passes.
    EXPECT_EQ(replays(), 3);
    EXPECT_EQ(CheckMusic(), 0);

    ASSERT_EQ(PlayMusic("piece.dat", DX_PLAYTYPE_BACK), 0);
    headless::SetClock(headless::Clock() + 9999);
    ProcessMessage();
    EXPECT_EQ(CheckMusic(), 1);
    headless::SetClock(headless::Clock() + 1);
    // A piece played once ends at its last event, without waiting for a frame, and the frame loop
    // never restarts it.
    EXPECT_EQ(CheckMusic(), 0);
    ProcessMessage();
    EXPECT_EQ(CheckMusic(), 0);
    EXPECT_EQ(replays(), 3);
}

}  // namespace
