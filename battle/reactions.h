// The three reaction records of an attack (standing, crouching, air), checked for consistency
// with each other and with the attack's hit level; shared by fighters' and objects' attacks.
#pragma once

#include <cstdint>

#include "battle/battle_record.h"

void DeclareReactions(AttackBlock* attack, int32_t standKind, uint8_t standKnockX, uint8_t standKnockY,
                      int32_t standLength, int32_t crouchKind, uint8_t crouchKnockX, uint8_t crouchKnockY,
                      int32_t crouchLength, int32_t airKind, uint8_t airKnockX, uint8_t airKnockY,
                      int32_t airLength);
