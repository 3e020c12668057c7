// WAV parsing and sound creation: PCM only, every chunk checked against the image it lies in.
#include <cstring>

#include "assets/archive.h"
#include "assets/byte_io.h"

// Checks a PCM WAVE image. On success it returns 0, points out's samples into image itself, and
// cuts the length to whole frames; any rejection returns -1 and leaves out unwritten. The fmt
// chunk must come first, right after the 12-byte RIFF header.
int ReadWaveImage(const char* name, const uint8_t* image, size_t size, WaveImage* out) {
    (void)name;  // the platform log that would name the file is switched off
    // 20 bytes cover the RIFF header and the fmt chunk header read below.
    if (image == nullptr || out == nullptr || size < 20) return -1;
    if (std::memcmp(image, "RIFF", 4) != 0 || std::memcmp(image + 8, "WAVE", 4) != 0) return -1;
    if (std::memcmp(image + 12, "fmt ", 4) != 0) return -1;
    const uint64_t formatSize = ReadLE32(image + 16);
    // Keeps the format body inside the image; size is at least 20 here, so size - 20 cannot wrap.
    if (formatSize < 16 || formatSize > size - 20) return -1;

    const uint8_t* f = image + 20;
    WaveFormat format;
    format.formatTag = ReadLE16(f);
    format.channels = ReadLE16(f + 2);
    format.samplesPerSec = ReadLE32(f + 4);
    format.avgBytesPerSec = ReadLE32(f + 8);
    format.blockAlign = ReadLE16(f + 12);
    format.bitsPerSample = ReadLE16(f + 14);
    format.extraSize = formatSize >= 18 ? ReadLE16(f + 16) : 0;
    if (format.formatTag != 1) return -1;
    if (format.channels < 1 || format.channels > 2) return -1;
    if (format.bitsPerSample != 8 && format.bitsPerSample != 16) return -1;
    if (format.samplesPerSec < 1000 || format.samplesPerSec > 384000) return -1;
    // For example, 2 channels of 16 bits need a blockAlign of 4.
    if (format.blockAlign != format.channels * format.bitsPerSample / 8) return -1;

    // Chunks are padded to even length: a 17- or 18-byte format body both put the next chunk at
    // 38.
    uint64_t pos = 20 + formatSize + (formatSize & 1);
    while (pos + 8 <= size) {
        const uint8_t* chunk = image + pos;
        const uint64_t chunkSize = ReadLE32(chunk + 4);
        if (std::memcmp(chunk, "data", 4) == 0) {
            // A data chunk that runs past the image is refused, not truncated.
            if (chunkSize > size - pos - 8) return -1;
            const uint64_t whole = chunkSize - chunkSize % format.blockAlign;  // whole sample frames only
            if (whole == 0) return -1;
            out->format = format;
            out->samples = chunk + 8;
            out->length = static_cast<size_t>(whole);
            return 0;
        }
        // Any other chunk is skipped, its padding byte included.
        pos += 8 + chunkSize + (chunkSize & 1);
    }
    return -1;
}

// Returns -1 when no sound device is available or the image is rejected, and otherwise whatever
// CreateSoundFromPCM returns.
int AddSoundData(const char* name, const uint8_t* image, size_t size) {
    if (!SoundDeviceAvailable()) return -1;
    WaveImage wave;
    if (ReadWaveImage(name, image, size, &wave) != 0) return -1;
    return CreateSoundFromPCM(&wave.format, wave.samples, wave.length, name);
}
