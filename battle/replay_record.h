// The image of one replay file: recorded keys of both sides for one versus match.
#pragma once

#include <cstdint>

constexpr int REPLAY_MAX_FRAMES = 10800;
constexpr int REPLAY_FILE_SIZE = 43220;
constexpr int REPLAY_SLOT_COUNT = 100;
constexpr uint8_t REPLAY_SLOT_NONE = 255;

struct ReplayRecord {
    int32_t p1Character;
    int32_t p2Character;
    uint8_t p1Colour;
    uint8_t p2Colour;
    uint8_t reserved[2];
    int32_t stage;
    uint8_t lifeLevel;   // 0 to 10: thousands of life points, 0 = no refill
    uint8_t gaugeLevel;  // 0 to 9: thousands of gauge, 0 = no refill
    uint16_t p1Input[REPLAY_MAX_FRAMES];
    uint16_t p2Input[REPLAY_MAX_FRAMES];
    uint16_t frameCount;
};
