// The fixed transforms that scramble our image and sound archives. The readers and the
// packing tool both take them from here, so the two can never disagree.
#pragma once

#include <cstdint>

constexpr uint32_t ImageOffsetKey = 0x5A3C9E17u;  // XOR of an image entry's data offset
constexpr uint32_t ImageCountsKey = 0x1F2E3D4Cu;  // XOR of an image entry's run-count stream length
constexpr uint32_t ImageRunsKey = 0x6B8A7C95u;    // XOR of an image entry's number of runs
constexpr uint8_t ImageByteKey = 0x4D;            // subtracted from count bytes, XORed into value bytes
constexpr uint32_t SoundIndexKey = 0x3E9D5A21u;   // XOR of both words of a sound entry
constexpr uint8_t SoundByteMask = 0xA7;           // XOR of every stored sound byte

constexpr uint8_t SwapNibbles(uint8_t b) {
    return static_cast<uint8_t>((b << 4) | (b >> 4));
}

constexpr uint8_t DecodeCountByte(uint8_t stored) {
    return SwapNibbles(static_cast<uint8_t>(stored - ImageByteKey));
}
constexpr uint8_t DecodeValueByte(uint8_t stored) {
    return SwapNibbles(static_cast<uint8_t>(stored ^ ImageByteKey));
}
constexpr uint8_t EncodeCountByte(uint8_t count) {
    return static_cast<uint8_t>(SwapNibbles(count) + ImageByteKey);
}
constexpr uint8_t EncodeValueByte(uint8_t value) {
    return static_cast<uint8_t>(SwapNibbles(value) ^ ImageByteKey);
}
