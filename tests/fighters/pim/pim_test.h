// Pim on the fighter rig: both sides pim.
#pragma once

#include "fighters/pim/pim.h"
#include "support/fighter_rig.h"

namespace pimtest {

using namespace rig;

inline void ResetPims() {
    ResetFighters(ROSTER_PIM, ROSTER_PIM);
}

class PimMatch : public FighterMatch {
  protected:
    PimMatch() : FighterMatch(ROSTER_PIM) {}
};

}  // namespace pimtest
