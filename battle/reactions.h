// The three reaction records of an attack (standing, crouching, air), checked for consistency
// with each other and with the attack's hit level; shared by fighters' and objects' attacks.
#pragma once

#include <cstdint>

#include "battle/battle_record.h"

// The fields of an attack after its class (the bounce and counter-hit records back to none, no
// on-hit event); shared by fighters' and objects' attacks.
void DeclareAttack(AttackBlock* attack, int32_t attackClass, uint8_t hits, uint16_t damage, uint8_t hitLevel,
                   int32_t hitstopKind, int32_t sparkKind, int32_t tintKind);

void DeclareReactions(AttackBlock* attack, int32_t standKind, uint8_t standKnockX, uint8_t standKnockY,
                      int32_t standLength, int32_t crouchKind, uint8_t crouchKnockX, uint8_t crouchKnockY,
                      int32_t crouchLength, int32_t airKind, uint8_t airKnockX, uint8_t airKnockY,
                      int32_t airLength);
