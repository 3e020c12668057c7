// Hox on the fighter rig: both sides hox.
#pragma once

#include "fighters/hox/hox.h"
#include "support/fighter_rig.h"

namespace hoxtest {

using namespace rig;

constexpr int32_t HOX = 6;

inline void ResetHoxes() {
    ResetFighters(HOX, HOX);
}

class HoxMatch : public FighterMatch {
  protected:
    HoxMatch() : FighterMatch(HOX) {}
};

}  // namespace hoxtest
