// Gak's throws' box sets: reach on the throwing step alone.
#include <gtest/gtest.h>

#include "battle/fighter_data.h"
#include "fighters/gak/gak_test.h"
#include "fighters/toolkit/art_generator.h"
#include "fighters/toolkit/normal_move.h"

namespace gaktest {
namespace {

// The throws reach their victim on their throwing step alone.
TEST(GakArtTest, TheThrowsReachOnTheirThrowingStep) {
    for (const auto& [script, hitStep] :
         {std::pair<const FrameScript*, int>{&GAK_THROW, 7}, {&GAK_AIR_THROW, 4}}) {
        for (int32_t step = 0; step < script->count; ++step) {
            const ArtRange range = BoxSetArtRange(ROSTER_GAK, script->steps[step].box);
            EXPECT_EQ(range.reach != REACH_NONE, step == hitStep) << "step " << step;
        }
    }
}

}  // namespace
}  // namespace gaktest
