// Pim on the fighter rig: both sides pim.
#pragma once

#include "fighters/pim/pim.h"
#include "support/fighter_rig.h"

namespace pimtest {

using namespace rig;

constexpr int32_t PIM = 5;

inline void ResetPims() {
    ResetFighters(PIM, PIM);
}

class PimMatch : public FighterMatch {
  protected:
    PimMatch() : FighterMatch(PIM) {}
};

}  // namespace pimtest
