// Fuzzes the sound side of the archive readers: an index entry and the masked WAV image it
// names, and the WAV parser on raw bytes.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "assets/archive.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    WaveImage wave;
    ReadWaveImage("fuzz", data, size, &wave);
    if (size < 1 + 2 * SOUND_ENTRY_SIZE) return 0;
    const ArchiveFileImage dat{data + 1, 2 * SOUND_ENTRY_SIZE};
    const ArchiveFileImage bin{data + 1 + 2 * SOUND_ENTRY_SIZE, size - 1 - 2 * SOUND_ENTRY_SIZE};
    std::vector<uint8_t> image;
    if (DecodeSoundEntry(&bin, &dat, data[0] & 1, &image) == 0) {
        ReadWaveImage("fuzz", image.data(), image.size(), &wave);
        // Touch every sample the parser hands out.
        volatile uint8_t sum = 0;
        for (size_t i = 0; i < wave.length; ++i) sum = static_cast<uint8_t>(sum + wave.samples[i]);
    }
    return 0;
}
