// Gak on the fighter rig: bare records of gak against gak, and matches on the real pipeline.
#pragma once

#include "fighters/gak/gak.h"
#include "support/fighter_rig.h"

namespace gaktest {

using namespace rig;

constexpr int32_t PIM = 5;

inline void ResetGaks() {
    ResetFighters(GAK, GAK);
}

// Gak on side 1 against pim, whose reactions show what gak's attacks do.
class GakMatch : public FighterMatch {
  protected:
    GakMatch() : FighterMatch(GAK, PIM) {}
};

}  // namespace gaktest
