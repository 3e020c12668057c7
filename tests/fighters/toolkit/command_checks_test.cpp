// The air-special rule every fighter's special checks read: in the air, above the line, with the
// air special's stock; a fighter on the line is already too low.
#include "fighters/toolkit/command_checks.h"

#include <gtest/gtest.h>

namespace {

struct AirCase {
    const char* name;
    uint8_t airborne;
    int16_t y;
    uint8_t stock;
    bool allowed;
};

constexpr AirCase AIR_CASES[] = {
    {"just above the line", 1, AIR_SPECIAL_LINE - 1, 1, true},
    {"on the line", 1, AIR_SPECIAL_LINE, 1, false},
    {"without the stock", 1, AIR_SPECIAL_LINE - 1, 0, false},
    {"on the ground", 0, AIR_SPECIAL_LINE - 1, 1, false},
};

TEST(AirSpecialRuleTest, NeedsTheAirTheHeightAndTheStock) {
    EXPECT_EQ(AIR_SPECIAL_LINE, 7280);
    for (const AirCase& c : AIR_CASES) {
        Fighter fighter{};
        fighter.airborne = c.airborne;
        fighter.y = c.y;
        fighter.stocks[3] = c.stock;
        EXPECT_EQ(AirSpecialAllowed(&fighter), c.allowed) << c.name;
    }
}

}  // namespace
