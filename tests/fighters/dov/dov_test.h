// Dov on the fighter rig: both sides dov.
#pragma once

#include "fighters/dov/dov.h"
#include "support/fighter_rig.h"

namespace dovtest {

using namespace rig;

inline void ResetDovs() {
    ResetFighters(ROSTER_DOV, ROSTER_DOV);
}

class DovMatch : public FighterMatch {
  protected:
    DovMatch() : FighterMatch(ROSTER_DOV) {}
};

}  // namespace dovtest
