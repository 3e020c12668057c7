// Wox on the fighter rig: both sides wox.
#pragma once

#include "fighters/wox/wox.h"
#include "support/fighter_rig.h"

namespace woxtest {

using namespace rig;

inline void ResetWoxes() {
    ResetFighters(ROSTER_WOX, ROSTER_WOX);
}

class WoxMatch : public FighterMatch {
  protected:
    WoxMatch() : FighterMatch(ROSTER_WOX) {}
};

}  // namespace woxtest
