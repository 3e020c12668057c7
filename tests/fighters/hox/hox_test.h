// Hox on the fighter rig: both sides hox.
#pragma once

#include "fighters/hox/hox.h"
#include "support/fighter_rig.h"

namespace hoxtest {

using namespace rig;

inline void ResetHoxes() {
    ResetFighters(ROSTER_HOX, ROSTER_HOX);
}

class HoxMatch : public FighterMatch {
  protected:
    HoxMatch() : FighterMatch(ROSTER_HOX) {}
};

}  // namespace hoxtest
