// Pim's art against its specials: an attack's active steps reach out.
#include <gtest/gtest.h>

#include "battle/fighter_data.h"
#include "fighters/pim/pim_test.h"
#include "fighters/toolkit/art_generator.h"
#include "fighters/toolkit/normal_move.h"

namespace pimtest {
namespace {

// Each entry pairs a special's script with the index of one step in its steps array, and that
// step's box set must have an art range whose reach is not REACH_NONE; PIM_DIVE_COMBO has six
// active steps, listed one by one.
TEST(PimArtTest, TheSpecialsReachOutWhereTheyAttack) {
    const std::pair<const FrameScript*, int32_t> activeSteps[] = {
        {&PIM_STRIKE_LIGHT, 3}, {&PIM_STRIKE_HEAVY, 3}, {&PIM_GAUGE_STRIKE, 14}, {&PIM_DIVE_COMBO, 2},
        {&PIM_DIVE_COMBO, 8},   {&PIM_DIVE_COMBO, 9},   {&PIM_DIVE_COMBO, 10},   {&PIM_DIVE_COMBO, 18},
        {&PIM_DIVE_COMBO, 19},  {&PIM_SUPER_OPENER, 4}, {&PIM_SUPER_FOLLOW, 7},
    };
    for (const auto& [script, step] : activeSteps) {
        EXPECT_NE(BoxSetArtRange(ROSTER_PIM, script->steps[step].box).reach, REACH_NONE) << "step " << step;
    }
    // The dive is checked through the box on PIM_DIVE itself, not through a step of a script.
    EXPECT_NE(BoxSetArtRange(ROSTER_PIM, PIM_DIVE.box).reach, REACH_NONE);
}

}  // namespace
}  // namespace pimtest
