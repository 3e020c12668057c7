// Gak on the fighter rig: bare records of gak against gak, and matches on the real pipeline.
#pragma once

#include "fighters/gak/gak.h"
#include "support/fighter_rig.h"

namespace gaktest {

using namespace rig;

inline void ResetGaks() {
    ResetFighters(ROSTER_GAK, ROSTER_GAK);
}

// Gak on side 1 against pim, whose reactions show what gak's attacks do.
class GakMatch : public FighterMatch {
  protected:
    GakMatch() : FighterMatch(ROSTER_GAK, ROSTER_PIM) {}
};

}  // namespace gaktest
