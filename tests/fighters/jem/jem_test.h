// jem on the fighter rig: both sides jem.
#pragma once

#include "fighters/jem/jem.h"
#include "support/fighter_rig.h"

namespace jemtest {

using namespace rig;

constexpr int32_t JEM = 2;

inline void ResetJems() {
    ResetFighters(JEM, JEM);
}

class JemMatch : public FighterMatch {
  protected:
    JemMatch() : FighterMatch(JEM) {}
};

}  // namespace jemtest
