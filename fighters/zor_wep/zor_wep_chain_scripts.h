// The chain of 101 and 103 after its sliding strike: phases 1 to 7 time alike for zor and wep
// (only phase 0, the slide, differs between them). Indexed [0] light, [1] heavy, then phase - 1;
// phase 6 runs the hop of phase 3.
#pragma once

#include "fighters/zor_wep/zor_wep_art.h"

namespace zor_wep_chain {
// Light and heavy versions of each phase share every step length except the long step before the
// last (15 against 25, 20 against 30). LIGHT_HOP and HEAVY_HOP also differ in their first step (7
// against 9). THROUGH has a last step of 5 against 15. Worked total: LIGHT_LOW runs 5+2+2+2+2+15+5
// = 33 frames and HEAVY_LOW runs 43.
inline constexpr TimedSteps<7> LIGHT_LOW({5, 2, 2, 2, 2, 15, 5}, ZW_CHAIN_LOW);
inline constexpr TimedSteps<7> HEAVY_LOW({5, 2, 2, 2, 2, 25, 5}, ZW_CHAIN_LOW);
inline constexpr TimedSteps<8> LIGHT_OVERHEAD({5, 5, 17, 2, 2, 2, 20, 5}, ZW_CHAIN_OVERHEAD);
inline constexpr TimedSteps<8> HEAVY_OVERHEAD({5, 5, 17, 2, 2, 2, 30, 5}, ZW_CHAIN_OVERHEAD);
inline constexpr TimedSteps<9> LIGHT_HOP({7, 2, 3, 5, 5, 5, 5, 15, 9}, ZW_CHAIN_HOP);
inline constexpr TimedSteps<9> HEAVY_HOP({9, 2, 3, 5, 5, 5, 5, 25, 9}, ZW_CHAIN_HOP);
// The step lengths are THROUGH's six steps {3, 5, 5, 5, 3, 5} followed by LOW's steps without
// LOW's opening 5. THROUGH_OVERHEAD is built the same way from OVERHEAD.
inline constexpr TimedSteps<12> LIGHT_THROUGH_LOW({3, 5, 5, 5, 3, 5, 2, 2, 2, 2, 15, 5},
                                                  ZW_CHAIN_THROUGH_LOW);
inline constexpr TimedSteps<12> HEAVY_THROUGH_LOW({3, 5, 5, 5, 3, 5, 2, 2, 2, 2, 25, 5},
                                                  ZW_CHAIN_THROUGH_LOW);
inline constexpr TimedSteps<13> LIGHT_THROUGH_OVERHEAD({3, 5, 5, 5, 3, 5, 5, 17, 2, 2, 2, 20, 5},
                                                       ZW_CHAIN_THROUGH_OVERHEAD);
inline constexpr TimedSteps<13> HEAVY_THROUGH_OVERHEAD({3, 5, 5, 5, 3, 5, 5, 17, 2, 2, 2, 30, 5},
                                                       ZW_CHAIN_THROUGH_OVERHEAD);
inline constexpr TimedSteps<6> LIGHT_THROUGH({3, 5, 5, 5, 3, 5}, ZW_CHAIN_THROUGH);
inline constexpr TimedSteps<6> HEAVY_THROUGH({3, 5, 5, 5, 3, 15}, ZW_CHAIN_THROUGH);
}  // namespace zor_wep_chain

// Only phases 1 to 7 fit here, so phase 0 must never be looked up and any phase above 7 lands
// outside the row. Index 2 and index 5 hold the same hop script, so phases 3 and 6 look identical.
inline constexpr FrameScript ZW_CHAIN_LATER_PHASES[2][7] = {
    {zor_wep_chain::LIGHT_LOW.Script(), zor_wep_chain::LIGHT_OVERHEAD.Script(),
     zor_wep_chain::LIGHT_HOP.Script(), zor_wep_chain::LIGHT_THROUGH_LOW.Script(),
     zor_wep_chain::LIGHT_THROUGH_OVERHEAD.Script(), zor_wep_chain::LIGHT_HOP.Script(),
     zor_wep_chain::LIGHT_THROUGH.Script()},
    {zor_wep_chain::HEAVY_LOW.Script(), zor_wep_chain::HEAVY_OVERHEAD.Script(),
     zor_wep_chain::HEAVY_HOP.Script(), zor_wep_chain::HEAVY_THROUGH_LOW.Script(),
     zor_wep_chain::HEAVY_THROUGH_OVERHEAD.Script(), zor_wep_chain::HEAVY_HOP.Script(),
     zor_wep_chain::HEAVY_THROUGH.Script()},
};
