// The stand-in sounds: short 16-bit PCM tones, integer synthesis only so every run writes the
// same bytes. Menu sounds are blips, effects noisy thumps, voices longer warbling tones whose
// pitch follows the voice number, and announcer calls a beep pattern per call in the timbre of
// their voice set.
#include <algorithm>

#include "assets/archive_writer.h"
#include "tools/standin/standin.h"

namespace {

constexpr uint32_t RATE = 22050;

enum Wave { WAVE_SQUARE, WAVE_TRIANGLE, WAVE_SAW, WAVE_NOISE };

struct Synth {
    std::vector<int16_t> samples;
    uint32_t noise = 12345;
};

int WaveValue(Wave wave, uint32_t phase, Synth* s) {
    const int p = static_cast<int>(phase >> 16);  // 0 to 65535
    switch (wave) {
        case WAVE_SQUARE:
            return p < 32768 ? 8000 : -8000;
        case WAVE_TRIANGLE:
            return p < 32768 ? -12000 + p * 24000 / 32768 : 12000 - (p - 32768) * 24000 / 32768;
        case WAVE_SAW:
            return -9000 + p * 18000 / 65536;
        case WAVE_NOISE:
            s->noise = s->noise * 1103515245u + 12345u;
            return static_cast<int>((s->noise >> 16) & 0x3FFF) - 8192;
    }
    return 0;
}

// A tone from `startMs` for `lengthMs`, its frequency gliding from f0 to f1 (Hz), with a short
// attack and a linear fade; vibrato in tenths of a percent.
void AddTone(Synth* s, int startMs, int lengthMs, int f0, int f1, Wave wave, int vibrato = 0) {
    const size_t start = static_cast<size_t>(startMs) * RATE / 1000;
    const size_t length = static_cast<size_t>(lengthMs) * RATE / 1000;
    if (s->samples.size() < start + length) s->samples.resize(start + length, 0);
    uint32_t phase = 0;
    const size_t attack = RATE / 200;
    for (size_t i = 0; i < length; ++i) {
        int64_t f =
            f0 + (static_cast<int64_t>(f1) - f0) * static_cast<int64_t>(i) / static_cast<int64_t>(length);
        if (vibrato != 0) {
            const int lfo = static_cast<int>((i * 6 * 4 / RATE) % 4);  // a coarse 6 Hz wobble
            f += f * vibrato * (lfo < 2 ? 1 : -1) / 1000;
        }
        phase += static_cast<uint32_t>(f * 65536 * 65536 / RATE);
        int64_t v = WaveValue(wave, phase, s);
        const int64_t fade = static_cast<int64_t>(length - i);
        v = v * std::min<int64_t>(static_cast<int64_t>(i), static_cast<int64_t>(attack)) /
            static_cast<int64_t>(attack);
        v = v * fade / static_cast<int64_t>(length);
        const int64_t mixed = s->samples[start + i] + v;
        s->samples[start + i] = static_cast<int16_t>(std::clamp<int64_t>(mixed, -32767, 32767));
    }
}

void MenuSound(int archive, int which, Synth* s) {
    const int base = 660 + archive * 20;
    switch (which) {
        case 0:
            AddTone(s, 0, 60, base * 2, base * 2, WAVE_SQUARE);
            break;  // cursor
        case 1:     // decide
            AddTone(s, 0, 70, base, base, WAVE_SQUARE);
            AddTone(s, 60, 90, base * 3 / 2, base * 3 / 2, WAVE_SQUARE);
            break;
        default:  // cancel, undo
            AddTone(s, 0, 70, base, base, WAVE_TRIANGLE);
            AddTone(s, 60, 90, base * 2 / 3, base * 2 / 3, WAVE_TRIANGLE);
            break;
    }
}

void EffectSound(int id, Synth* s) {
    const int pitch = 90 + (id % 16) * 25;
    AddTone(s, 0, 120, pitch * 3, pitch, static_cast<Wave>(id % 3), 0);
    AddTone(s, 0, 60 + (id % 5) * 12, 0, 0, WAVE_NOISE);
}

// A voice: two or three warbling syllables; the number moves the pitch in whole steps.
void VoiceSound(int archive, int number, Synth* s) {
    const int base = 140 + static_cast<int>(StandinHash(archive, 7) % 120);
    const int pitch = base + (number % 40) * 12;
    const int syllables = 2 + number % 2;
    for (int i = 0; i < syllables; ++i) {
        const int f = pitch + (i % 2 ? pitch / 6 : 0);
        AddTone(s, i * 90, 100, f, f * 9 / 10, WAVE_TRIANGLE, 30);
    }
}

// An announcer call: call c is c + 1 beeps (calls above 4 a long-short figure), the voice set
// picks the pitch and the timbre.
void AnnouncerSound(int call, int voiceSet, Synth* s) {
    const int pitch = 110 + voiceSet * 23;
    const Wave wave = static_cast<Wave>(voiceSet % 3);
    const int beeps = call < 5 ? call + 1 : call - 3;
    for (int i = 0; i < beeps; ++i) AddTone(s, i * 70, 60, pitch * (4 + i % 3) / 4, pitch, wave, 15);
    if (call >= 5) AddTone(s, beeps * 70, 160, pitch * 2, pitch, wave, 20);
}

}  // namespace

void MakeStandinSound(int archive, int entry, const SoundEntryInfo& info, std::vector<uint8_t>* wav) {
    Synth s;
    switch (info.kind) {
        case SOUND_MENU:
            MenuSound(archive, info.group, &s);
            break;
        case SOUND_EFFECT:
            EffectSound(info.group, &s);
            break;
        case SOUND_VOICE:
            VoiceSound(archive, entry, &s);
            break;
        case SOUND_ANNOUNCER:
            if (archive == ARCHIVE_SEL) {
                VoiceSound(ARCHIVE_COUNT + info.variant, info.group, &s);  // a fighter's name in voice set v
            } else {
                AnnouncerSound(info.group, info.variant, &s);
            }
            break;
        case SOUND_UNUSED:
            AddTone(&s, 0, 30, 440, 440, WAVE_TRIANGLE);
            break;
    }
    WaveFormat format;
    format.formatTag = 1;
    format.channels = 1;
    format.samplesPerSec = RATE;
    format.bitsPerSample = 16;
    format.blockAlign = 2;
    format.avgBytesPerSec = RATE * 2;
    std::vector<uint8_t> bytes(s.samples.size() * 2);
    for (size_t i = 0; i < s.samples.size(); ++i) {
        bytes[2 * i] = static_cast<uint8_t>(s.samples[i]);
        bytes[2 * i + 1] = static_cast<uint8_t>(static_cast<uint16_t>(s.samples[i]) >> 8);
    }
    MakeWav(format, bytes.data(), bytes.size(), wav);
}
