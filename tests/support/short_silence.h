// A short silent sound handle, for tests and benchmarks that play battle sounds by name.
#pragma once

#include <vector>

#include "platform/platform.h"

inline int MakeShortSilence(const char* name) {
    static const std::vector<unsigned char> samples(64, 128);
    WaveFormat format = {};
    format.formatTag = 1;
    format.channels = 1;
    format.samplesPerSec = 22050;
    format.avgBytesPerSec = 22050;
    format.blockAlign = 1;
    format.bitsPerSample = 8;
    return CreateSoundFromPCM(&format, samples.data(), samples.size(), name);
}
