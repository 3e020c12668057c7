// kub on the fighter rig: both sides kub.
#pragma once

#include "fighters/kub/kub.h"
#include "support/fighter_rig.h"

namespace kubtest {

using namespace rig;

inline void ResetKubs() {
    ResetFighters(ROSTER_KUB, ROSTER_KUB);
}

class KubMatch : public FighterMatch {
  protected:
    KubMatch() : FighterMatch(ROSTER_KUB) {}
};

}  // namespace kubtest
