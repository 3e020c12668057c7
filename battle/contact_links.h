// Operations of the motion and command topics that contact resolution calls.
#pragma once

#include "battle/battle_record.h"

// Applies the fighter's own motion record once, at once (frozen or not).
void ApplyOwnMotion(Fighter* fighter);
