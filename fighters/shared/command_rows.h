// The rows of the command table (the engine's 54 special-move patterns) the fighters' checks
// and CPU routines name, by the motion they recognise: 236 is down, down-forward, forward.
#pragma once

#include <cstdint>

constexpr int32_t ROW_DASH = 0;    // forward, neutral, forward
constexpr int32_t ROW_DASH_A = 1;  // the same + A, B, C: the dash attacks
constexpr int32_t ROW_DASH_B = 2;
constexpr int32_t ROW_DASH_C = 3;
constexpr int32_t ROW_BACKDASH = 4;     // back, neutral, back
constexpr int32_t ROW_DOWN_DOWN_D = 5;  // down, neutral, down + D: the burst
constexpr int32_t ROW_236_A = 6;
constexpr int32_t ROW_236_B = 7;
constexpr int32_t ROW_236_C = 8;
constexpr int32_t ROW_214_A = 9;
constexpr int32_t ROW_214_B = 10;
constexpr int32_t ROW_214_C = 11;
constexpr int32_t ROW_623_A = 13;
constexpr int32_t ROW_623_B = 14;
constexpr int32_t ROW_623_C = 15;
constexpr int32_t ROW_421_A = 16;  // back, down, down-back
constexpr int32_t ROW_421_B = 17;
constexpr int32_t ROW_421_C = 18;
constexpr int32_t ROW_TECH_B = 19;               // forward, down-forward, down + D
constexpr int32_t ROW_TECH_A = 20;               // back, down-back, down + D
constexpr int32_t ROW_FULL_CIRCLE_B_FIRST = 29;  // the eight full rotations + B: rows 29 to 36
constexpr int32_t ROW_FULL_CIRCLE_B_LAST = 36;
constexpr int32_t ROW_41236_A = 45;
constexpr int32_t ROW_41236_B = 46;
constexpr int32_t ROW_41236_C = 47;
constexpr int32_t ROW_236236_C = 50;
constexpr int32_t ROW_632146_C = 51;
constexpr int32_t ROW_TAP_FORWARD = 52;  // neutral, then forward
constexpr int32_t ROW_TAP_DOWN = 53;     // neutral, then down
