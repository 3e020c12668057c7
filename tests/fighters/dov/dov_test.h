// Dov on the fighter rig: both sides dov.
#pragma once

#include "fighters/dov/dov.h"
#include "support/fighter_rig.h"

namespace dovtest {

using namespace rig;

constexpr int32_t DOV = 1;

inline void ResetDovs() {
    ResetFighters(DOV, DOV);
}

class DovMatch : public FighterMatch {
  protected:
    DovMatch() : FighterMatch(DOV) {}
};

}  // namespace dovtest
