// jem on the fighter rig: both sides jem.
#pragma once

#include "fighters/jem/jem.h"
#include "support/fighter_rig.h"

namespace jemtest {

using namespace rig;

inline void ResetJems() {
    ResetFighters(ROSTER_JEM, ROSTER_JEM);
}

class JemMatch : public FighterMatch {
  protected:
    JemMatch() : FighterMatch(ROSTER_JEM) {}
};

}  // namespace jemtest
