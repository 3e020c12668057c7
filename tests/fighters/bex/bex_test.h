// Bex on the fighter rig: both sides bex.
#pragma once

#include "fighters/bex/bex.h"
#include "support/fighter_rig.h"

namespace bextest {

using namespace rig;

inline void ResetBexes() {
    ResetFighters(ROSTER_BEX, ROSTER_BEX);
}

class BexMatch : public FighterMatch {
  protected:
    BexMatch() : FighterMatch(ROSTER_BEX) {}
};

}  // namespace bextest
