// kub on the fighter rig: both sides kub.
#pragma once

#include "fighters/kub/kub.h"
#include "support/fighter_rig.h"

namespace kubtest {

using namespace rig;

inline void ResetKubs() {
    ResetMirror(ROSTER_KUB);
}

using KubMatch = MatchOf<ROSTER_KUB>;

}  // namespace kubtest
