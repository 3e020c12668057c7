// The rows of the command table (the engine's 54 special-move patterns) the fighters' checks
// and CPU routines name, by the motion they recognise: 236 is down, down-forward, forward.
#pragma once

#include <cstdint>

#include "fighters/toolkit/input_checks.h"

constexpr int32_t ROW_DASH = 0;              // forward, neutral, forward
constexpr ButtonRows ROWS_DASH = {1, 2, 3};  // the same + A, B, C: the dash attacks
constexpr int32_t ROW_BACKDASH = 4;          // back, neutral, back
constexpr int32_t ROW_DOWN_DOWN_D = 5;       // down, neutral, down + D: the burst
constexpr ButtonRows ROWS_236 = {6, 7, 8};
constexpr ButtonRows ROWS_214 = {9, 10, 11};
constexpr int32_t ROW_214_D = 12;  // down, down-back, back + D: the guard point
constexpr ButtonRows ROWS_623 = {13, 14, 15};
constexpr ButtonRows ROWS_421 = {16, 17, 18};    // back, down, down-back
constexpr int32_t ROW_TECH_B = 19;               // forward, down-forward, down + D
constexpr int32_t ROW_TECH_A = 20;               // back, down-back, down + D
constexpr int32_t ROW_FULL_CIRCLE_B_FIRST = 29;  // the eight full rotations + B: rows 29 to 36
constexpr int32_t ROW_FULL_CIRCLE_B_LAST = 36;
constexpr ButtonRows ROWS_CIRCLE = {21, 29, 37};  // the first of the eight full rotations + A, B, C
constexpr int32_t CIRCLE_ROWS = 8;                // one from each of the four ends, either way round
constexpr ButtonRows ROWS_41236 = {45, 46, 47};
constexpr int32_t ROW_63214_C = 48;
constexpr int32_t ROW_236236_C = 50;
constexpr int32_t ROW_632146_C = 51;
constexpr int32_t ROW_TAP_FORWARD = 52;  // neutral, then forward
constexpr int32_t ROW_TAP_DOWN = 53;     // neutral, then down
