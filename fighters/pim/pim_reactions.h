// Helpers the reaction routines of pim share between their files.
#pragma once

#include "fighters/pim/pim.h"

// value x percent / 100, worked out in 32 bits and kept within a 16-bit motion field.
int16_t PimPercentOf(int32_t value, int32_t percent);
// The pain voice of a hit or launch, by the strength of the knock-back.
void PimHitVoice(Fighter* fighter);
