// The effects a run of hits leaves, shared by the drawing benchmarks: each hit one large spark
// with a spray of particles, needles and streaks (and heavy ones debris), so about one effect
// in ten is a large picture.
#pragma once

#include <cstdint>

constexpr int32_t EFFECT_MIX[] = {7, 11, 13, 15, 24, 26, 28, 45, 47, 49,
                                  9, 12, 14, 16, 25, 27, 29, 57, 58, 69};
constexpr int EFFECT_MIX_SIZE = sizeof EFFECT_MIX / sizeof EFFECT_MIX[0];
