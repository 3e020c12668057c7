// Pim on the fighter rig: both sides pim.
#pragma once

#include "fighters/pim/pim.h"
#include "support/fighter_rig.h"

namespace pimtest {

using namespace rig;

inline void ResetPims() {
    ResetMirror(ROSTER_PIM);
}

using PimMatch = MatchOf<ROSTER_PIM>;

}  // namespace pimtest
