// Fighter input helpers shared by the pad reader and the CPU driver.
#pragma once

#include <cstdint>

#include "battle/battle_record.h"

// Forward and back from left and right by the opponent's side, and neutral (held: no direction
// held; pressed: no direction pressed). Expects keys 14 to 17 cleared.
void DeriveDirectionKeys(InputState* input, int8_t opponentDir);
